#pragma once

#include <string>

namespace Kovra::Verivi {

// One row of the experience table: the points needed to leave the level equal to the row's index.
class ExperienceDetails {
public:
    std::string name;
    int experience = 0;

    bool operator==(const ExperienceDetails&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("experience", experience);
    }
};

}  // namespace Kovra::Verivi
