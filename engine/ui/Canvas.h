#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace Engine {

class RectTransform;

// A screen-space overlay canvas on a root UI node. Its rectangle in canvas units is "the screen": the
// reference resolution scaled so that width (match 0) or height (match 1), or a blend of the two in log
// space, fits the real screen. The root's world space is screen pixels from the bottom-left, so every UI
// node's world corners are screen positions.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    float scaleFactor() const;
    // Sizes and places the root for the current screen, then every rect below it.
    void Refresh();
    RectTransform* rectTransform() const;

    // Enabled canvases in play, lowest sort order first (ties in creation order).
    static std::vector<Canvas*> AllInDrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Alpha, interactability and raycast blocking for a subtree.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the groups' alphas from `node` up (stopping after a group that ignores parents).
    static float AlphaOf(const GameObject* node);
    static bool InteractableOf(const GameObject* node);
    static bool BlocksRaycastsOf(const GameObject* node);
};

}  // namespace Engine
