/*
 * Turns the text of a file's "kind" into a new asset object. A constant table pairs each accepted
 * name with a function that builds one class, and the lookup walks the rows until a name matches.
 * Nothing is parsed here: the loader sets the new asset's name and then calls Read on it. A new
 * kind needs its header and its row, with the array's size raised to match; a size above the row
 * count would add a row with an empty name and a null function.
 */
#include "ai/AIAssetKinds.h"

#include <array>
#include <utility>

#include "ai/BotTemplateSettings.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimHuman1.h"
#include "ai/aim/TakeAimHuman2.h"
#include "ai/aim/TakeAimHuman3.h"
#include "ai/aim/TakeAimHuman4.h"
#include "ai/aim/TakeAimHuman5.h"
#include "ai/aim/TakeAimHuman6.h"
#include "ai/aim/TakeAimHuman7.h"
#include "ai/aim/TakeAimHumanConfused.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/behaviour/CarelessBehaviour.h"
#include "ai/behaviour/ConfusedBehaviour.h"
#include "ai/behaviour/DefaultJustHitBehaviour.h"
#include "ai/behaviour/LazyBehaviour.h"
#include "ai/behaviour/LeaveMatchBehaviour.h"
#include "ai/behaviour/NoHomeShotsBehaviour.h"
#include "ai/behaviour/ShowOffBehaviour.h"

namespace Kovra::Verivi {

namespace {

// Gives the makers one signature, so a single function pointer type holds them all. It compiles
// only when T derives from AIAsset and can be built without arguments.
template <class T>
std::shared_ptr<AIAsset> New() {
    return std::make_shared<T>();
}

using Maker = std::shared_ptr<AIAsset> (*)();

// The only names a file's "kind" may take.
constexpr std::array<std::pair<std::string_view, Maker>, 19> kKinds{{
    {"TakeAimHuman1", &New<TakeAimHuman1>},
    {"TakeAimHuman2", &New<TakeAimHuman2>},
    {"TakeAimHuman3", &New<TakeAimHuman3>},
    {"TakeAimHuman4", &New<TakeAimHuman4>},
    {"TakeAimHuman5", &New<TakeAimHuman5>},
    {"TakeAimHuman6", &New<TakeAimHuman6>},
    {"TakeAimHuman7", &New<TakeAimHuman7>},
    {"TakeAimHumanConfused", &New<TakeAimHumanConfused>},
    {"AIAimProfileSelector", &New<AimSelectorAsset>},
    {"BaseBehaviourProfile", &New<BaseBehaviourProfile>},
    {"AIProfiles", &New<AIProfiles>},
    {"BotTemplateSettings", &New<BotTemplateSettings>},
    {"CarelessBehaviour", &New<CarelessBehaviour>},
    {"ConfusedBehaviour", &New<ConfusedBehaviour>},
    {"DefaultJustHitBehaviour", &New<DefaultJustHitBehaviour>},
    {"LazyBehaviour", &New<LazyBehaviour>},
    {"LeaveMatchBehaviour", &New<LeaveMatchBehaviour>},
    {"NoHomeShotsBehaviour", &New<NoHomeShotsBehaviour>},
    {"ShowOffBehaviour", &New<ShowOffBehaviour>},
}};

}  // namespace

std::shared_ptr<AIAsset> MakeAIAsset(std::string_view kind) {
    // Names must match whole and in case, so "takeaimhuman1" finds nothing.
    for (const auto& [name, make] : kKinds) {
        if (name == kind) return make();
    }
    // An unknown kind does not throw here; the loader turns the null into a refusal that quotes
    // the name.
    return nullptr;
}

}  // namespace Kovra::Verivi
