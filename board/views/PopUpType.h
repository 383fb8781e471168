#pragma once

namespace Kovra::Verivi {

// The kinds of in-match feedback. The value is the rank in the feedback queue: a waiting entry of
// a lower kind runs before one of a higher kind.
enum class PopUpType { Role = 0, Wicket = 1, Score = 2, Change_Innings = 3, Winning = 4, Center_FX = 5, In_Game_Big = 6, In_Game_Small = 7 };

}  // namespace Kovra::Verivi
