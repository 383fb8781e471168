/*
 * Runs the lobby's mode buttons on a simulated phone, checking what decides whether one is locked
 * and what a click on a locked one does. The first test reads buttons the home page already holds
 * and opens the rooms through one of them. The second builds its own buttons under the UI root,
 * where activation sets the lock and a click brings up the shared single-button popup.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "menus/lobby/ModeButton.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "tests/menus/lobby/support/LobbyPhone.h"

namespace {

using namespace Kovra::Verivi;
using LobbyTest::LobbyPhone;

TEST(ModeButton, TheHomeVariantButtonsAreOpenFromTheFirstGame) {
    LobbyPhone lobby({500, 10, 1});
    Engine::Transform* page = UIManager::Instance->panelMainView->transform()->Find("Pages/Content/HomePage");
    ASSERT_NE(page, nullptr);
    for (const char* name : {"Verivi", "Disc Pool", "Free Style", "Cricket", "Cricket Style"}) {
        Engine::Transform* button = page->Find(name);
        ASSERT_NE(button, nullptr) << name;
        const auto* mode = button->gameObject()->GetComponent<ModeButton>();
        ASSERT_NE(mode, nullptr) << name;
        EXPECT_TRUE(mode->IsUnlocked()) << name;
    }
    // The flags above come from the component, whereas this goes through a real tap on the button
    // and waits for the room screen.
    ASSERT_TRUE(lobby.OpenRooms("Cricket Style"));
}

// A button asking for games of a kind: the lock's objects show, and a click names the games,
// all of them, as none are counted.
TEST(ModeButton, ARequirementAboveZeroKeepsTheButtonLockedAndSaysHowManyGames) {
    LobbyPhone lobby({500, 10, 1});
    struct Case {
        int verivi;
        int cricket;
        const char* message;
    };
    // With both counts set, the Verivi one is named: {4, 5} asks for 4 Verivi games and leaves the
    // 5 Cricket ones out.
    for (const Case& c : {Case{3, 0, "Play <color=#AE48E7>3</color> More Verivi Games to Unlock."},
                          Case{0, 2, "Play <color=#AE48E7>2</color> More Cricket Games to Unlock."},
                          Case{4, 5, "Play <color=#AE48E7>4</color> More Verivi Games to Unlock."}}) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("LockedMode", UIManager::Instance->transform());
        // Kept inactive until the fields are filled in, because the activation below reads them
        // and switches the lock and face objects within that call.
        object->SetActive(false);
        auto* lockCover = Engine::GameObject::Create("Lock", object->transform());
        auto* face = Engine::GameObject::Create("Face", object->transform());
        auto* button = object->AddComponent<Engine::Button>();
        auto* mode = object->AddComponent<ModeButton>();
        mode->veriviMatches = c.verivi;
        mode->cricketMatches = c.cricket;
        mode->_modeButton = Engine::Ref<Engine::Button>(button);
        mode->lockedObjs = {Engine::Ref<Engine::GameObject>(lockCover)};
        mode->unlockedObjs = {Engine::Ref<Engine::GameObject>(face)};
        bool ran = false;
        mode->actionToCall = [&ran] { ran = true; };
        object->SetActive(true);
        EXPECT_TRUE(lockCover->activeSelf());
        EXPECT_FALSE(face->activeSelf());
        lobby.phone->app->StepWith([button] { button->onClick.Raise(); });
        PopupSingleButton* box = PopupManager::Instance->popupSingleButton.get();
        ASSERT_TRUE(lobby.phone->Wait([box] { return box->IsShown(); }, 3.0));
        EXPECT_EQ(box->textTitle->text, "Locked!");
        EXPECT_EQ(box->textMessage->text, c.message);
        EXPECT_FALSE(ran);
        // All three cases share this box, so one left open would satisfy the next case's wait
        // before its own click had been answered.
        box->HideView();
        Engine::Object::DestroyImmediate(object);
        lobby.phone->app->Step(2);
    }
}

}  // namespace
