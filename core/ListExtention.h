#pragma once

#include <cstddef>
#include <utility>

#include "core/ThreadSafeRandom.h"

namespace Kovra::Verivi {

class ListExtention {
public:
    // Every order is equally likely; draws come from the calling thread's generator, so lists may be
    // shuffled on any thread.
    template <class List>
    static void Shuffle(List& list) {
        auto& random = ThreadSafeRandom::ThisThreadsRandom();
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace Kovra::Verivi
