/*
 * Turns the transform a little each frame, in proportion to the frame's length.
 */
#include "menus/anim/Rotation.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void Rotation::Update() { transform()->Rotate(direction * (speed * Engine::Time::deltaTime())); }
