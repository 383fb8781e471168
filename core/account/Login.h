#pragma once

namespace Kovra::Verivi {

// The login type; the stored one is the int under "LoginPrefsKey" (absent = None).
enum class Login { None = 0, Guest = 1, FB = 2 };

}  // namespace Kovra::Verivi
