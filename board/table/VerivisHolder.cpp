/*
 * Switches boards on by type, dresses the shared board sprite and fades its colour for aim assist.
 * Enabling one board does not disable another, so ResetVerivis has to run first when only one
 * should show. While enabled, the holder listens for sprite updates and aim assist events; the two
 * colour methods share one routine handle and the isColoredIn flag.
 */
#include "board/table/VerivisHolder.h"

#include <algorithm>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/player/AimAssistManager.h"
#include "board/table/Verivi.h"
#include "core/EventManager.h"
#include "core/GamePlaySpritesUtilityManager.h"
#include "core/IGameManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CameraManager.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void VerivisHolder::OnEnable() {
    EventManager::onGameplaySpriteUpdate.Add(this, &VerivisHolder::SetVeriviSprite);
    AimAssistManager::onAimAssistEnable.Add(this, &VerivisHolder::ColorIn);
    AimAssistManager::onAimAssistConsumed.Add(this, &VerivisHolder::ColorOut);
}

// Must mirror OnEnable entry for entry, or an event would still call into a disabled holder.
void VerivisHolder::OnDisable() {
    EventManager::onGameplaySpriteUpdate.Remove(this, &VerivisHolder::SetVeriviSprite);
    AimAssistManager::onAimAssistEnable.Remove(this, &VerivisHolder::ColorIn);
    AimAssistManager::onAimAssistConsumed.Remove(this, &VerivisHolder::ColorOut);
}

// The first match wins, and the pointer refers to the holder's own entry; an unlisted type gives
// null.
const VeriviData* VerivisHolder::GetVeriviData(VeriviType type) const {
    for (const VeriviData& data : veriviDatas) {
        if (data.veriviType == type) return &data;
    }
    return nullptr;
}

void VerivisHolder::EnableVerivi(VeriviType type) {
    const VeriviData* data = GetVeriviData(type);
    if (data == nullptr) return;
    if (data->veriviObject) data->veriviObject->SetActive(true);
    if (CameraManager* cam = CameraManager::Instance.get()) {
        cam->worldWidth = data->worldWidth;
        cam->MakeSetup();
    }
}

Verivi* VerivisHolder::GetVerivi(VeriviType type) const {
    const VeriviData* data = GetVeriviData(type);
    if (data == nullptr || !data->veriviObject) return nullptr;
    return data->veriviObject->GetComponent<Verivi>();
}

void VerivisHolder::ResetVerivis() {
    for (const VeriviData& data : veriviDatas) {
        if (data.veriviObject && data.veriviObject->activeInHierarchy()) data.veriviObject->SetActive(false);
    }
}

void VerivisHolder::SetVeriviSprite() {
    AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr || !spriteVerivi) return;
    const IMatchVariant* game = IMatchHost::Variant();
    // With no variant running, cricket is false and the ordinary board list is used.
    const bool cricket = game != nullptr && (game->VariantType() == VeriviGame::CRICKET ||
                                             game->VariantType() == VeriviGame::CRICKET_STYLE);
    spriteVerivi->setSprite(assets->GetSpriteFromList(cricket ? assets->cricketBoards : assets->veriviBoards));
}

void VerivisHolder::SetNext() {
    AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr || !spriteVerivi) return;
    const int index = GamePlaySpritesUtilityManager::boardIndex;
    if (index >= 0 && index < static_cast<int>(assets->veriviBoards.size())) {
        spriteVerivi->setSprite(assets->veriviBoards[static_cast<std::size_t>(index)]);
    }
}

void VerivisHolder::ColorIn() {
    isColoredIn = true;
    // A fade still running is stopped first; otherwise two routines would both write the sprite's
    // colour.
    if (colorChangeCoroutine.IsRunning()) StopCoroutine(colorChangeCoroutine);
    colorChangeCoroutine = StartCoroutine(VeriviSpriteColorChangeCoroutine(startColor, darkColor));
}

void VerivisHolder::ColorOut() {
    // A consumed event without an earlier ColorIn is ignored; otherwise the board would jump to
    // darkColor and fade back.
    if (!isColoredIn) return;
    isColoredIn = false;
    if (colorChangeCoroutine.IsRunning()) StopCoroutine(colorChangeCoroutine);
    colorChangeCoroutine = StartCoroutine(VeriviSpriteColorChangeCoroutine(darkColor, startColor));
}

Engine::Routine VerivisHolder::VeriviSpriteColorChangeCoroutine(Engine::Color initial, Engine::Color end) {
    float t = 0.0f;
    const float rate = 1.0f / animationTime;
    while (true) {
        // The end colour is written on a pass of its own, so the fade finishes exactly there even
        // if the curve does not reach 1. With animationTime 0.5 and frames of 0.2 s, t runs 0.4,
        // 0.8, 1.2, and the fourth pass sets end.
        if (t > 1.0f) {
            if (spriteVerivi) spriteVerivi->setColor(end);
            co_return;
        }
        t += rate * Engine::Time::deltaTime();
        const float f = std::clamp(animationCurve.Evaluate(t), 0.0f, 1.0f);
        if (spriteVerivi) spriteVerivi->setColor(Engine::Color::Lerp(initial, end, f));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
