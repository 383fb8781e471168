/*
 * Covers text in two stages: parsing markup into styled runs, and measuring and drawing through a
 * text engine tied to a recording renderer. The parser is a plain function and its cases need no
 * font, while the fixture stops a test in SetUp if the engine has none ready. Drawing tests send
 * one string per frame and read back that frame's records. The engine lives for a whole test, so
 * its rasterisation count carries over from frame to frame.
 */
#include <gtest/gtest.h>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Text.h"

using namespace Engine;

namespace {

const Color kWhite = Color::white();
// Expected colours take the path from bytes through Color32, because the tests compare them for
// exact equality.
Color Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) { return Color32{r, g, b, a}.ToColor(); }

struct MarkupCase {
    const char* name;
    const char* text;
    bool rich;
    std::vector<TextRun> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, Runs) {
    const MarkupCase& c = GetParam();
    // White and 36 are the base style, which text has outside tags and returns to once they close.
    EXPECT_EQ(ParseRichText(c.text, c.rich, kWhite, 36), c.runs);
}

// In the nested case A takes both tags, B keeps size 70 after the colour closes, and C is back at
// the base. A tag that is unknown, malformed or closed out of turn stays in the text as written
// and does not split the run. The alpha digits 80 are hexadecimal, so they give 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"hex", "a<color=#FF0000>b</color>c", true, {{"a", kWhite, 36}, {"b", Hex(255, 0, 0), 36}, {"c", kWhite, 36}}},
        MarkupCase{"hexAlpha", "<color=#00ff0080>g</color>", true, {{"g", Hex(0, 255, 0, 128), 36}}},
        MarkupCase{"namedQuoted", "<color=\"red\">x</color><color=yellow>y</color>", true,
                   {{"x", Hex(255, 0, 0), 36}, {"y", Hex(255, 255, 0), 36}}},
        MarkupCase{"nested", "<size=70><color=#0000ff>A</color>B</size>C", true,
                   {{"A", Hex(0, 0, 255), 70}, {"B", kWhite, 70}, {"C", kWhite, 36}}},
        MarkupCase{"markupOff", "<color=#FF0000>b</color>", false, {{"<color=#FF0000>b</color>", kWhite, 36}}},
        MarkupCase{"unknownTag", "<b>x</b>", true, {{"<b>x</b>", kWhite, 36}}},
        MarkupCase{"badColour", "<color=#12>x</color>", true, {{"<color=#12>x</color>", kWhite, 36}}},
        MarkupCase{"misnestedClose", "<color=red>a</size>b", true, {{"a</size>b", Hex(255, 0, 0), 36}}},
        MarkupCase{"openHoldsToEnd", "a<color=red>b", true, {{"a", kWhite, 36}, {"b", Hex(255, 0, 0), 36}}},
        MarkupCase{"lonelyBracket", "1 < 2 >", true, {{"1 < 2 >", kWhite, 36}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& p) { return std::string(p.param.name); });

struct TextFixture : ::testing::Test {
    // The renderer is declared before the engine because the engine is constructed from it.
    HeadlessRenderer rec{1080, 1920};
    TextEngine text{rec};
    void SetUp() override { ASSERT_TRUE(text.ready()) << "font " << TextEngine::DefaultFontPath(); }
    void Frame(const std::string& s, const TextStyle& st, Rect r) {
        rec.BeginFrame(Color::black());
        text.Draw(rec, s, st, r);
        rec.EndFrame();
    }
};

TEST_F(TextFixture, MarkupOnColoursPiecesAndOffShowsTagsLiterally) {
    const std::string name = "<color=#ff0000>Red</color> rest";
    TextStyle st;
    Frame(name, st, {0, 0, 1000, 100});
    ASSERT_EQ(rec.lastFrame().size(), 2u);
    // All pieces of a string carry the whole shown text as their label, with the tags removed; the
    // part holds the piece itself, including its leading space.
    EXPECT_EQ(rec.lastFrame()[0].tag.label, "Red rest");
    EXPECT_EQ(rec.lastFrame()[0].tag.part, "Red");
    EXPECT_EQ(rec.lastFrame()[0].color, Hex(255, 0, 0));
    EXPECT_EQ(rec.lastFrame()[1].tag.part, " rest");
    EXPECT_LT(rec.lastFrame()[0].bounds.xMax(), rec.lastFrame()[1].bounds.x + 1.0f);

    st.richText = false;
    Frame(name, st, {0, 0, 1000, 100});
    ASSERT_EQ(rec.lastFrame().size(), 1u);
    EXPECT_EQ(rec.lastFrame()[0].tag.label, name);
    EXPECT_EQ(rec.lastFrame()[0].color, kWhite);
}

TEST_F(TextFixture, UnchangedTextRasterisesNothingAgain) {
    TextStyle st;
    Frame("Score 120", st, {0, 0, 500, 100});
    const auto first = text.rasterisations();
    EXPECT_GT(first, 0u);
    // The position moves by a pixel each time, which shows that placement plays no part in what is
    // kept for reuse.
    for (int i = 0; i < 5; ++i) Frame("Score 120", st, {static_cast<float>(i), 0, 500, 100});
    EXPECT_EQ(text.rasterisations(), first);
    // A new colour reuses the white glyph textures; a new string does not.
    st.color = Hex(10, 20, 30);
    Frame("Score 120", st, {0, 0, 500, 100});
    EXPECT_EQ(text.rasterisations(), first);
    Frame("Score 121", st, {0, 0, 500, 100});
    EXPECT_GT(text.rasterisations(), first);
}

TEST_F(TextFixture, WrapsAtSpacesBreaksLinesAndAligns) {
    TextStyle st;
    st.fontSize = 40;
    st.alignment = TextAnchor::UpperRight;
    const Vector2 one = text.PreferredSize("alpha", st, 0);
    const Vector2 two = text.PreferredSize("alpha\r\nbeta", st, 0);
    // The factors 1.8 here and 2.5 below stay under the line counts 2 and 3, leaving room for line
    // spacing that differs from the height of one line.
    EXPECT_GT(two.y, one.y * 1.8f);
    // One and a half times the width of "alpha" holds one word but not two, so each of the three
    // words gets its own line.
    const Vector2 wrapped = text.PreferredSize("alpha beta gamma", st, one.x * 1.5f);
    EXPECT_LE(wrapped.x, one.x * 1.5f);
    EXPECT_GT(wrapped.y, one.y * 2.5f);  // three lines
    Frame("alpha", st, {100, 200, 600, 300});
    ASSERT_EQ(rec.lastFrame().size(), 1u);
    // The rectangle spans x 100..700 and y 200..500 with y upwards, so the upper right corner is
    // (700, 500), and lower centre means x = 400 at y = 200.
    EXPECT_NEAR(rec.lastFrame()[0].bounds.xMax(), 700.0f, 1.0f);
    EXPECT_NEAR(rec.lastFrame()[0].bounds.yMax(), 500.0f, 1.0f);
    st.alignment = TextAnchor::LowerCenter;
    Frame("alpha", st, {100, 200, 600, 300});
    EXPECT_NEAR(rec.lastFrame()[0].bounds.center().x, 400.0f, 1.0f);
    EXPECT_NEAR(rec.lastFrame()[0].bounds.y, 200.0f, 1.0f);
}

}  // namespace
