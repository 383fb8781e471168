#pragma once

// The chest system lives in inventory/chests/; this path stays for the callers that name it.
#include "inventory/chests/AdPassChest.h"
#include "inventory/chests/Chest.h"
