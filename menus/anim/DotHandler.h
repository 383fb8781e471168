#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "menus/anim/rawList.h"

namespace UIEffects {

// A wave of pulsing dots: on its first frame it starts the rows one after another, a short wait
// apart; after their first pulse the dots keep pulsing by themselves.
class DotHandler : public Engine::Component {
public:
    static constexpr float ROW_DELAY = 0.08f;

    // The grid the wave is authored for: `row` rows of `col` dots.
    int row = 18;
    int col = 10;
    // The rows in wave order.
    std::vector<rawList> rawlist;

    // Starts another wave over the rows.
    void diagonalOrder();

protected:
    void Start() override;

private:
    Engine::Routine Wave();
};

}  // namespace UIEffects
