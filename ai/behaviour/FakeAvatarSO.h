#pragma once

#include <memory>
#include <vector>

#include "ai/behaviour/FakeAvatarData.h"
#include "core/ISheetConnection.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// The faces and names of bots shown as online players. The names come from the spreadsheet's
// "FakeAvatarNames" table, row i taking picture i.
class FakeAvatarSO : public ISheetConnection {
public:
    static constexpr const char* kTableName = "FakeAvatarNames";
    // Pictures painted for the table; the spreadsheet may not hold more rows than this.
    static constexpr int kPictureCount = 32;

    std::vector<FakeAvatarData> fakeAvatarDataList;
    std::vector<Engine::SpritePtr> fakeAvatarSprites;

    // The painted pictures with the shipped table's answer read in; null (logged) when the table
    // cannot be read or gives no opponent.
    static std::shared_ptr<FakeAvatarSO> LoadFromAssets();

    // Refills the table from a table answer; other answers are ignored, and an answer with more
    // rows than pictures is refused (logged) and leaves the table as it was.
    void GoogleSheetResponse(const DataContainer& dataContainer) override;
};

}  // namespace Kovra::Verivi
