#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

// The look of one multiplier value on a flying score: its colour, the trail that flies with it and
// the badge it shows.
struct CriketScoreMultiplier {
    int MultiplierNum = 1;
    Engine::Color MultiplierColor = Engine::Color::white();
    Engine::Ref<Engine::GameObject> particleSystem;
    Engine::SpritePtr sprite;
};
