// A first launch as a person meets it: the game's own scenes in a real window against a real
// verivi-server, the terms and the log-in choice clicked through the window, then the home screen
// with its music and the player's avatar.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/DDOL.h"
#include "core/SoundManager.h"
#include "core/account/GameEntryView.h"
#include "core/assets/AssetManager.h"
#include "core/net/ServiceAddress.h"
#include "engine/audio/AudioInstall.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "menus/TopbarView.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "scenes/GameScenes.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/WindowRun.h"
#include "tests/support/Xdotool.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;

constexpr const char* kTitle = "verivi first launch window test";

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

Engine::Transform* FindUnder(Engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* found = FindUnder(child, name)) return found;
    }
    return nullptr;
}

// The window pixel at the centre of a named button under `view`, for xdotool: the window shows the
// 1080 × 1920 canvas at half size, top-down.
std::pair<std::string, std::string> ButtonInWindow(const Engine::Component& view, const std::string& name) {
    Engine::Transform* button = FindUnder(view.transform(), name);
    if (button == nullptr) return {};
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(button);
    if (rect == nullptr) return {};
    const Engine::Vector2 c = rect->ScreenRect().center();
    return {std::to_string(static_cast<int>(c.x / 2.0f)), std::to_string(static_cast<int>((1920.0f - c.y) / 2.0f))};
}

// Painted into the default avatar (its backdrop, its face), looked for in the shot.
bool IsAvatarBackdrop(Color32 c) { return c.b > 180 && c.g > 120 && c.g < 190 && c.r < 130; }
bool IsFace(Color32 c) { return c.r > 220 && c.g > 170 && c.g < 225 && c.b > 125 && c.b < 190; }

std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

class FirstLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started());
        // A fresh install: an empty data folder, no object of an earlier run kept.
        DDOL::objs().clear();
        ServiceAddress::SetHost("127.0.0.1:" + std::to_string(server.Port()));
        ASSERT_EQ(window.Open(kTitle, (dir.Path() / "game").string()), "");
        // As the game's own start installs them.
        Engine::InstallAudio(window.app->app());
        Engine::InstallInterface(window.app->app());
        Scenes::RegisterAll();
    }
    void TearDown() override { window.app.reset(); }

    // Frames of 1/60 s, each no sooner than 1/60 s of wall time after the last, until `done` or
    // `seconds` of wall time: the network's answers and the game's clock keep one pace.
    bool Wait(const std::function<bool()>& done, double seconds = 20.0) {
        const auto start = std::chrono::steady_clock::now();
        for (long frame = 1; !done(); ++frame) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
            window.app->Step(1);
            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame / 60.0));
        }
        return true;
    }

    // A person's click at the centre of a named button of a view.
    void Click(const Engine::Component& view, const std::string& button) {
        // Popups grow into place; a person clicks once it stands still.
        window.app->StepSeconds(0.6);
        const auto [x, y] = ButtonInWindow(view, button);
        ASSERT_FALSE(x.empty()) << "no button " << button;
        const pid_t xdo = Testing::Xdotool::Start({"search", "--sync", "--name", kTitle, "windowfocus", "--sync", "%1",
                                                   "mousemove", "--window", "%1", x, y, "click", "1"});
        ASSERT_GT(xdo, 0) << "xdotool could not be started";
        EXPECT_EQ(Testing::Xdotool::RunWhile(*window.app, xdo), 0);
    }

    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server{dir.Path() / "server"};
    Testing::WindowRun window;
    Engine::LogCapture log;
};

TEST_F(FirstLaunch, ReachesHomeWithTheMenuMusicPlayingAndTheDefaultAvatarDrawn) {
    Engine::SceneManager::LoadSceneAsync(0);
    ASSERT_TRUE(Wait([] { return TermsAndConditionPopup::Instance && TermsAndConditionPopup::Instance->IsShown(); }));
    Click(*TermsAndConditionPopup::Instance, "Accept");
    ASSERT_TRUE(Wait([] { return GameEntryView::Instance && GameEntryView::Instance->IsShown(); }))
        << "the log-in choice never showed after the terms were accepted";
    Click(*GameEntryView::Instance, "PlayAsGuest");
    ASSERT_TRUE(Wait(HomeShown)) << "home never showed after Play as Guest";
    // The bar has risen to its end and gone.
    window.app->StepSeconds(1.0);

    // The audio log names the clip and its bus, and the clip is still sounding.
    EXPECT_TRUE(log.Contains("Sound M_MAIN_MENU starts on bus:/Music"));
    ASSERT_TRUE(SoundManager::Instance);
    const SoundData* music = SoundManager::Instance->Find(SoundType::M_MAIN_MENU);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->_eventInstance.isPlaying());

    // The top bar shows the menus' default avatar, the one the sprite registry holds.
    auto* topbar = UIManager::Instance->panelTopbarView->GetComponent<TopbarView>();
    ASSERT_NE(topbar, nullptr);
    ASSERT_TRUE(AssetManager::Instance);
    ASSERT_NE(AssetManager::Instance->spriteDefaultAvtaar, nullptr);
    EXPECT_EQ(topbar->imagePlayerProfile->sprite, AssetManager::Instance->spriteDefaultAvtaar);
    const Engine::Image shot = window.Shot("first_launch_home.png");
    ASSERT_FALSE(shot.empty());
    const Engine::UIRect picture = topbar->imagePlayerProfile->rectTransform()->ScreenRect();
    ASSERT_GT(picture.width, 40.0f);
    int backdrop = 0, face = 0, samples = 0;
    for (float y = picture.y + 2; y < picture.y + picture.height - 2; y += 4) {
        for (float x = picture.x + 2; x < picture.x + picture.width - 2; x += 4) {
            const Color32 c = Testing::WindowRun::At(shot, {x, y});
            backdrop += IsAvatarBackdrop(c) ? 1 : 0;
            face += IsFace(c) ? 1 : 0;
            ++samples;
        }
    }
    EXPECT_GT(backdrop, samples / 20) << "the avatar's backdrop is missing; its centre shows "
                                      << Describe(Testing::WindowRun::At(shot, picture.center()));
    EXPECT_GT(face, samples / 50) << "the avatar's face is missing; its centre shows "
                                  << Describe(Testing::WindowRun::At(shot, picture.center()));
}

}  // namespace
