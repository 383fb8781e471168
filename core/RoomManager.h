#pragma once

#include <memory>
#include <string_view>

#include "core/RoomData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// Finds rooms of the room table by id or by name.
class RoomManager : public Engine::Component {
public:
    static inline Engine::Ref<RoomManager> Instance;

    // The table asset; shared, as remote configuration replaces its rooms in place.
    std::shared_ptr<RoomData> roomData;

    // The first room with this id or this exact name, or nullptr.
    RoomModel* GetRoomModel(int id) const;
    RoomModel* GetRoomModel(std::string_view roomName) const;

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi
