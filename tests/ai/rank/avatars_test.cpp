/*
 * Checks the bot's made-up names and faces at three levels: how a sheet answer fills the table,
 * what the shipped table holds, and what gets painted for it. Rows and pictures are paired by
 * index throughout, so a row's face is the sprite at the same place in the picture list. The first
 * two tests feed answers to a hand-built table, while the last two read the table held by the
 * computer mode of a full run, where no match is launched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/behaviour/FakeAvatarSO.h"
#include "core/DataContainer.h"
#include "engine/log/Debug.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

DataContainer Answer(std::string payload) { return {std::string(DataContainer::getTable), std::move(payload)}; }

// Three distinct pictures, so that which row took which picture shows.
FakeAvatarSO ThreePictures() {
    FakeAvatarSO table;
    // The sprites have no texture, so only their identity tells them apart, which is enough to
    // show the pairing.
    for (int i = 0; i < 3; ++i) table.fakeAvatarSprites.push_back(Engine::Sprite::Create(nullptr));
    return table;
}

TEST(FakeAvatars, ATableAnswerGivesEachRowItsThreeNamesAndThePictureOfItsPlace) {
    FakeAvatarSO table = ThreePictures();
    // A leftover row shows that an answer replaces the rows: appending would give 3 instead of 2.
    table.fakeAvatarDataList = {{nullptr, {"stale"}}};
    table.GoogleSheetResponse(Answer(R"([{"name1": "Ravi", "name2": "RaviR", "name3": ""},
                                         {"name1": "Mina", "name2": "M1na", "name3": "MinaPlays"}])"));
    ASSERT_EQ(table.fakeAvatarDataList.size(), 2u);
    // An empty name keeps its place, so a row has three entries even when the sheet leaves one
    // blank.
    EXPECT_EQ(table.fakeAvatarDataList[0].fakeNames, (std::vector<std::string>{"Ravi", "RaviR", ""}));
    EXPECT_EQ(table.fakeAvatarDataList[1].fakeNames, (std::vector<std::string>{"Mina", "M1na", "MinaPlays"}));
    EXPECT_EQ(table.fakeAvatarDataList[0].avatarSprite, table.fakeAvatarSprites[0]);
    EXPECT_EQ(table.fakeAvatarDataList[1].avatarSprite, table.fakeAvatarSprites[1]);
}

TEST(FakeAvatars, OtherAnswersAndAnswersWithMoreRowsThanPicturesLeaveTheTableAsItWas) {
    // Four rows against three pictures is the smallest answer that is too long.
    const std::string fourRows = R"([{"name1": "a", "name2": "b", "name3": "c"}, {"name1": "d", "name2": "e", "name3": "f"},
                                     {"name1": "g", "name2": "h", "name3": "i"}, {"name1": "j", "name2": "k", "name3": "l"}])";
    FakeAvatarSO table = ThreePictures();
    table.GoogleSheetResponse(Answer(R"([{"name1": "Ravi", "name2": "RaviR", "name3": "Rav"}])"));
    ASSERT_EQ(table.fakeAvatarDataList.size(), 1u);

    // The payload is well formed and short enough, so only its tag can keep it out; had it been
    // taken, the name checked at the end would be "x".
    table.GoogleSheetResponse(DataContainer{"insertRows", R"([{"name1": "x", "name2": "y", "name3": "z"}])"});
    Engine::LogCapture log;
    table.GoogleSheetResponse(Answer(fourRows));
    EXPECT_TRUE(log.Contains("FakeAvatarSO: 4 rows but only 3 pictures; the table is kept as it was"));
    ASSERT_EQ(table.fakeAvatarDataList.size(), 1u);
    EXPECT_EQ(table.fakeAvatarDataList[0].fakeNames[0], "Ravi");
}

TEST(FakeAvatars, TheRunsComputerModeHoldsTheShippedNamesEachWithItsOwnPicture) {
    Testing::TestApp app;
    AiTesting::ComputerMatch run(app);
    const FakeAvatarSO* table = run.scene().manager().offlineAIGameMode->fakeAvatarSO.get();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->fakeAvatarDataList.size(), 20u) << "enough faces that opponents rarely repeat";
    EXPECT_GE(table->fakeAvatarSprites.size(), table->fakeAvatarDataList.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < table->fakeAvatarDataList.size(); ++i) {
        const FakeAvatarData& avatar = table->fakeAvatarDataList[i];
        EXPECT_EQ(avatar.avatarSprite, table->fakeAvatarSprites[i]);
        ASSERT_EQ(avatar.fakeNames.size(), 3u);
        for (const std::string& name : avatar.fakeNames) {
            EXPECT_FALSE(name.empty()) << "row " << i << ": an empty name would be shown as the opponent's";
            // The set spans the whole table, so a name repeated in another row fails just as one
            // repeated within a row does.
            EXPECT_TRUE(names.insert(name).second) << name << " is given twice";
        }
    }
}

// A renderer that keeps every picture painted for it, by key.
class KeepingRenderer : public Engine::HeadlessRenderer {
public:
    std::map<std::string, Engine::Image> painted;
    Engine::TexturePtr CreateTexture(const Engine::Image& image, std::string key, bool withGrey) override {
        // The copy is stored before the key is moved into the base call, which still makes the
        // texture.
        painted[key] = image;
        return HeadlessRenderer::CreateTexture(image, std::move(key), withGrey);
    }
};

TEST(FakeAvatars, WithARendererEveryRowGetsItsOwnPaintedRoundPortrait) {
    auto renderer = std::make_unique<KeepingRenderer>();
    KeepingRenderer* kept = renderer.get();
    // Built before the app so that it is in place when the run loads its pictures, and destroyed
    // after it. It owns the renderer, so the raw pointer stays good for the whole test.
    Engine::RenderSystem render(std::move(renderer));
    Testing::TestApp app;
    AiTesting::ComputerMatch run(app);
    const FakeAvatarSO* table = run.scene().manager().offlineAIGameMode->fakeAvatarSO.get();
    ASSERT_NE(table, nullptr);
    std::vector<std::vector<Engine::Color32>> faces;
    for (std::size_t i = 0; i < table->fakeAvatarDataList.size(); ++i) {
        SCOPED_TRACE(i);
        const Engine::SpritePtr& sprite = table->fakeAvatarDataList[i].avatarSprite;
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture(), nullptr);
        const auto it = kept->painted.find(sprite->texture()->key());
        ASSERT_NE(it, kept->painted.end());
        const Engine::Image& img = it->second;
        ASSERT_EQ(img.width, 192);
        // A disc: clear corners, an opaque face in the middle, an opaque background beside it.
        EXPECT_EQ(img.at(2, 2).a, 0);
        EXPECT_EQ(img.at(189, 189).a, 0);
        // With the disc centred at (96, 96) and radius 96, this point is 66 across and 89 along,
        // about 111 away, hence outside; (20, 96) is 76 away, hence inside.
        EXPECT_EQ(img.at(30, 185).a, 0) << "the shoulders stay inside the disc";
        EXPECT_EQ(img.at(96, 90).a, 255);
        EXPECT_EQ(img.at(20, 96).a, 255);
        // Pixels are compared, not keys, so one picture painted under two keys still fails.
        for (std::size_t j = 0; j < faces.size(); ++j) EXPECT_FALSE(faces[j] == img.pixels) << "the same picture as row " << j;
        faces.push_back(img.pixels);
    }
}

}  // namespace
