#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// An affine map of points, a 3×3 linear part and a translation, for mapping many points through
// one chain of transforms at the cost of one. Composed maps round differently from applying each
// node in turn, so they serve drawing; values that feed the board take the node-by-node path.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    // p ↦ rotation · (scale ∘ p) + position, for a unit rotation.
    static Affine FromLocal(Vector3 position, Quaternion q, Vector3 scale) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Affine a;
        a.m[0][0] = (1 - 2 * (yy + zz)) * scale.x;
        a.m[0][1] = 2 * (xy - wz) * scale.y;
        a.m[0][2] = 2 * (xz + wy) * scale.z;
        a.m[1][0] = 2 * (xy + wz) * scale.x;
        a.m[1][1] = (1 - 2 * (xx + zz)) * scale.y;
        a.m[1][2] = 2 * (yz - wx) * scale.z;
        a.m[2][0] = 2 * (xz - wy) * scale.x;
        a.m[2][1] = 2 * (yz + wx) * scale.y;
        a.m[2][2] = (1 - 2 * (xx + yy)) * scale.z;
        a.t = position;
        return a;
    }

    Vector3 Apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }

    // This map after `inner`: p ↦ this(inner(p)).
    Affine After(const Affine& inner) const {
        Affine a;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) a.m[r][c] = m[r][0] * inner.m[0][c] + m[r][1] * inner.m[1][c] + m[r][2] * inner.m[2][c];
        }
        a.t = Apply(inner.t);
        return a;
    }
};

}  // namespace Engine
