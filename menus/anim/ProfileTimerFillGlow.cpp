/*
 * Shows one value both as an image's fill amount and as a glow's z angle.
 */
#include "menus/anim/ProfileTimerFillGlow.h"

#include "engine/math/Mathf.h"

void ProfileTimerFillGlow::OnEnable() {
    if (glow) imageRotation = glow->localEulerAngles();
}

void ProfileTimerFillGlow::Fill(float value) {
    // With rotation points 0 and -360, a curve value of 0.25 gives -90 degrees.
    imageRotation.z = rotationPoints.x + (rotationPoints.y - rotationPoints.x) * Engine::Mathf::Clamp01(animationCurve.Evaluate(value));
    if (fillImage) fillImage->setFillAmount(value);
    if (glow) glow->setLocalEulerAngles(imageRotation);
}
