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
    // A canvas inside another one is part of its parent's drawing unless it overrides the sorting;
    // then its subtree is drawn (and hit) at its own sort order, lifted above or below the rest.
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // Whether this canvas starts a drawing of its own (a root, or a nested one with its own sorting).
    bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    float scaleFactor() const;
    // Sizes and places the root for the current screen, then every rect below it.
    void Refresh();
    RectTransform* rectTransform() const;

    // Enabled canvases that draw on their own, lowest sort order first (ties in creation order).
    static std::vector<Canvas*> AllInDrawOrder();
    // Whether a walk of the canvas `from` should leave out `node`'s subtree (drawn on its own turn).
    static bool StartsOwnDrawing(const GameObject* node, const GameObject* from);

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
