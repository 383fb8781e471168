#pragma once

namespace Kovra::Verivi {

// The placement and aim record of the last shot set-up in a realtime room. Online play defines its
// fields and fills it; the scene flow and the match snapshot only carry it.
struct TrajectoryData {
    template <class V>
    void Reflect(V&) {}
};

}  // namespace Kovra::Verivi
