/*
 * Computes world placement from local position, rotation and scale by walking the parent chain,
 * and converts world values back to local ones when they are set. No world value is cached, so a
 * change to a parent shows at the next read. The hierarchy itself lives in GameObject and World;
 * parenting and sibling order are passed on to the current World.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Engine {

namespace {
// A zero scale axis cannot be inverted; it yields 0 instead of an infinity or NaN.
Vector3 Divide(Vector3 v, Vector3 s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p != nullptr ? p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        // Scale, then rotate, then move, from this node up to the root. Under an unrotated parent
        // at x = 5 with scale 2, a local x of 1 becomes 1 * 2 + 5 = 7.
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

Affine Transform::LocalToWorldForDrawing() const {
    Affine map = Affine::FromLocal(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) {
        map = Affine::FromLocal(t->localPosition_, t->localRotation_, t->localScale_).After(map);
    }
    return map;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Transform* p0 = parent();
    // Ancestors are undone first, from the root down, then this node's own move, rotation and
    // scale in reverse order. World x = 7 under a parent at 5 with scale 2 gives (7 - 5) / 2 = 1.
    if (p0 != nullptr) p = p0->InverseTransformPoint(p);
    return Divide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    const Transform* p = parent();
    localRotation_ = p != nullptr ? Quaternion::Inverse(p->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, Space space) {
    // Only the rotation is applied, so the distance moved is in world units whatever the scale.
    if (space == Space::Self) delta = TransformDirection(delta);
    setPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    const Quaternion r = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world case multiplies on
        // the left of the world rotation.
        localRotation_ = localRotation_ * r;
    } else {
        setRotation(r * rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    setRotation(Quaternion::LookRotation(worldPoint - position(), worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // IsChildOf also accepts the node itself, so parenting a node to itself stops here too.
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before Reparent, because these values come from the old parent chain.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    World::Current().Reparent(gameObject(), newParent != nullptr ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        const Transform* p = parent();
        // Along an axis where the new parent's world scale is 0, the local scale becomes 0.
        localScale_ = p != nullptr ? Divide(ws, p->lossyScale()) : ws;
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& c = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[static_cast<std::size_t>(index)]->transform();
}

// Each path step looks at direct children only. For "a/b", when the first child named "a" has no
// "b", later siblings named "a" are tried as well.
Transform* Transform::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : gameObject()->children()) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child->transform();
        if (Transform* t = child->transform()->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const { return World::Current().SiblingIndex(gameObject()); }
void Transform::SetSiblingIndex(int index) { World::Current().SetSiblingIndex(gameObject(), index); }
// Larger than a realistic child count; World clamps it to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent() != nullptr) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace Engine
