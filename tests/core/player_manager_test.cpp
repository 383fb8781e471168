/*
 * Builds a player manager with three switched-off templates and checks that generating a player
 * copies the first template of the asked kind. A static counter in a component on each template
 * tells whether a template or a copy has woken.
 */
#include <gtest/gtest.h>

#include "core/PlayerManager.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "tests/support/TestApp.h"

using Kovra::Verivi::PlayerManager;
using Kovra::Verivi::PlayerType;

namespace {

// Counts how often a copy of it woke; a template must never wake.
class Waker : public Engine::Cloneable<Waker> {
public:
    // Static, so a test must set it back to zero before it builds its templates.
    static inline int wakes = 0;

protected:
    void Awake() override { ++wakes; }
};

TEST(PlayerManager, GeneratesCopiesOfTheFirstTemplateOfAKindAndNeverRunsTheTemplates) {
    Testing::TestApp app;
    Waker::wakes = 0;
    PlayerManager* manager = nullptr;
    {
        Engine::ConstructionScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("PlayerManager");
        manager = root->AddComponent<PlayerManager>();
        Engine::GameObject* holder = Engine::GameObject::Create("Templates", root->transform());
        // Switched off before a template is put under it, so the templates sit in an inactive
        // hierarchy and do not wake when the scope ends.
        holder->SetActive(false);
        for (auto [type, name] : {std::pair{PlayerType::OFFLINE, "OfflinePlayer"}, {PlayerType::AI, "AIPlayer"},
                                  {PlayerType::AI, "SecondAIPlayer"}}) {
            Engine::GameObject* t = Engine::GameObject::Create(name, holder->transform());
            t->AddComponent<Waker>();
            manager->prefabPlayers.push_back({type, t});
        }
    }
    EXPECT_EQ(PlayerManager::Instance.get(), manager);
    EXPECT_EQ(Waker::wakes, 0);

    Engine::GameObject* ai = manager->GeneratePlayer(PlayerType::AI);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->name(), "AIPlayer(Clone)");
    EXPECT_TRUE(ai->activeInHierarchy());
    // One wake for one copy, and the second AI template plays no part.
    EXPECT_EQ(Waker::wakes, 1);
    EXPECT_EQ(manager->GetPlayer(PlayerType::AI)->name(), "AIPlayer") << "the template itself, not a copy";

    Engine::LogCapture log;
    // No template was added for this kind, so the result is null and a line is logged.
    EXPECT_EQ(manager->GeneratePlayer(PlayerType::ONLINE), nullptr);
    EXPECT_EQ(manager->GetPlayer(PlayerType::ONLINE), nullptr);
    EXPECT_TRUE(log.Contains("no player template"));
}

}  // namespace
