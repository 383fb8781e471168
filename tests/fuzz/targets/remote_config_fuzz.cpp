// The remote-configuration fetch as the game reads it, and every section's hand-out of the text it
// gets: the answer's own section where it has one, the whole answer where it has none, so each
// section reads outside text either way.
#include <string>

#include "core/net/FirebaseRemoteConfigManager.h"
#include "engine/object/GameObject.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "tests/fuzz/support/FuzzRegistry.h"
#include "tests/support/TestApp.h"

namespace {

// The game's manager with every section, made once for the run as the game makes it once.
Kovra::Verivi::FirebaseRemoteConfigManager& Manager() {
    static Testing::TestApp* app = new Testing::TestApp();
    static Kovra::Verivi::FirebaseRemoteConfigManager* manager = [] {
        auto* m = Engine::GameObject::Create("FirebaseRemoteConfigManager")
                      ->AddComponent<Kovra::Verivi::FirebaseRemoteConfigManager>();
        m->AddGameSections();
        return m;
    }();
    (void)app;
    return *manager;
}

}  // namespace

VERIVI_FUZZ_TARGET(remote_config) {
    auto& manager = Manager();
    const auto answer = Platform::RemoteConfigClient::ReadSectionsAnswer(input);
    if (answer) {
        for (const auto& [key, text] : answer->sections) FUZZ_CHECK(!text.empty() && text.front() == '{');
    }
    for (const auto& ref : manager.baseConfigList) {
        auto* section = ref.get();
        std::string text(input);
        if (answer) {
            if (const auto own = answer->sections.find(section->Key()); own != answer->sections.end()) text = own->second;
        }
        section->Init(text);
    }
}
