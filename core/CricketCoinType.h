#pragma once

namespace Kovra::Verivi {

// The value a cricket coin carries: runs, or a wicket. Written as numbers in every JSON form.
enum class CricketCoinType {
    None = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Wicket = 11,
};

}  // namespace Kovra::Verivi
