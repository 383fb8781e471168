/*
 * Checks the tables that style the feedback, one for the screen and one for the board. The shipped
 * values must load and report no problems, and values spoilt on purpose must each be reported
 * under their field's name. Problems come back as text, so the tests search the messages for the
 * field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/table/BoardFeedbackLook.h"
#include "hud/feedback/FeedbackLook.h"

namespace {

using namespace Kovra::Verivi;

// The spaces around the name make it match as a whole word: "times" is not found inside
// "scoreTimes". A message that begins or ends with the field name would not match.
bool Names(const std::vector<std::string>& problems, const std::string& field) {
    for (const std::string& p : problems)
        if (p.find(" " + field + " ") != std::string::npos) return true;
    return false;
}

// The shipped values are read, not the built-in ones, and none needs repairing.
TEST(FeedbackLooks, TheShippedValuesAreReadAndUsable) {
    const FeedbackLook screen = FeedbackLook::Load();
    EXPECT_TRUE(screen.Problems().empty());
    EXPECT_NE(screen.alphaCurve, FeedbackLook{}.alphaCurve) << "the asset was not read";
    const BoardFeedbackLook board = BoardFeedbackLook::Load();
    EXPECT_TRUE(board.Problems().empty());
    EXPECT_EQ(board.holeVibrationStrength.size(), 4u);
}

// A field to be named, and the change that makes it unusable.
struct BadScreen {
    const char* field;
    std::function<void(FeedbackLook&)> spoil;
};

// What would stop a popout or address a table entry that is not there is named.
TEST(FeedbackLooks, TablesAndTimesThatCouldStopAMatchAreNamed) {
    const std::vector<BadScreen> rows = {
        {"times", [](FeedbackLook& l) { l.times = 0; }},
        {"scoreTimes", [](FeedbackLook& l) { l.scoreTimes = -1; }},
        {"multiplier", [](FeedbackLook& l) { l.multiplier.erase(l.multiplier.begin() + 2); }},
        {"multiplier", [](FeedbackLook& l) { l.multiplier[0].colour = {1, 1}; }},
        {"alphaCurve", [](FeedbackLook& l) { l.alphaCurve = {}; }},
        {"whiteIcons", [](FeedbackLook& l) { l.whiteIcons = 0; }},
        {"redChip", [](FeedbackLook& l) { l.redChip = {1, 0, 0}; }},
    };
    for (const BadScreen& row : rows) {
        SCOPED_TRACE(row.field);
        FeedbackLook look;
        // Each row spoils a fresh built-in look, so an earlier row's damage cannot satisfy a later
        // one.
        row.spoil(look);
        EXPECT_TRUE(Names(look.Problems(), row.field));
    }
    BoardFeedbackLook board;
    board.holeVibrationStrength = {20, 40, 60};
    board.markerGlowColors.pop_back();
    board.glowSpeed = 0;
    const auto problems = board.Problems();
    EXPECT_TRUE(Names(problems, "holeVibrationStrength"));
    EXPECT_TRUE(Names(problems, "markerGlowColors"));
    EXPECT_TRUE(Names(problems, "glowSpeed"));
    // Three fields were spoilt in one look, so the exact count shows that checking goes on past
    // the first problem and adds none for sound fields.
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
