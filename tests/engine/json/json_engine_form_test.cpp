/*
 * Checks the JsonUtility text form through one record type, Progress, which is written out, read
 * back and read from damaged text. Filled() supplies a record whose fields all differ from the
 * defaults, so a lost or overwritten field shows up in a plain comparison. Where logging matters,
 * a LogCapture is created before the call under test.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "tests/engine/json/support/JsonTestRecords.h"

namespace Engine::JsonTest {
namespace {

// The values strain the conversions: alpha is the largest 32-bit int, name needs escapes and holds
// a two-byte UTF-8 letter, and big is -(2^53 + 1), which a detour through double would change.
Progress Filled() {
    Progress p;
    p.zeta = -3;
    p.alpha = 2147483647;
    p.name = "R\xc3\xa9mi \"the\" \\ striker\n";
    p.noAds = true;
    p.coin = CoinType::KING;
    p.skill = {4, 0.1f};
    p.levels = {3, 1, 2};
    p.history = {{1, 0.25f}, {2, 1e-7f}};
    p.big = -9007199254740993;
    p.ratio = 0.1;
    return p;
}

// zeta ahead of alpha shows that the output isn't sorted by name.
TEST(JsonUtility, WritesFieldsInDeclarationOrderWithNumbersForEnumsAndNoNulls) {
    EXPECT_EQ(JsonUtility::ToJson(Progress{}),
              R"({"zeta":100,"alpha":5,"name":"","noAds":false,"coin":0,"skill":{"level":1,"accuracy":0.5},)"
              R"("levels":[],"history":[],"big":0,"ratio":0})");
}

TEST(JsonUtility, RoundTripsEveryField) {
    const Progress p = Filled();
    const std::string text = JsonUtility::ToJson(p);
    EXPECT_NE(text.find("\"coin\":2"), std::string::npos);
    const auto back = JsonUtility::FromJson<Progress>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
}

TEST(JsonUtility, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
    Progress p = Filled();
    const Progress before = p;
    LogCapture log;
    // "Zeta" differs from zeta only by case and so counts as unknown; unknown keys log nothing.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"alpha":7,"extra":{"deep":[1,{"x":null}]},"skill":{"accuracy":2.5,"unknown":1},"Zeta":1})", p));
    EXPECT_EQ(p.alpha, 7);
    EXPECT_EQ(p.skill.accuracy, 2.5f);
    EXPECT_EQ(p.skill.level, before.skill.level);  // the nested record keeps its missing field too
    EXPECT_EQ(p.zeta, before.zeta);                // keys match by exact name in this form
    EXPECT_EQ(p.name, before.name);
    EXPECT_EQ(p.history, before.history);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonUtility, NullReadsLikeAMissingKey) {
    Progress p = Filled();
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"name":null,"skill":null,"zeta":null,"levels":null})", p));
    // A null is skipped for text, record, number and list fields alike.
    EXPECT_EQ(p, Filled());
}

struct MalformedCase {
    const char* name;
    // A std::string rather than a pointer, as the nesting case is built at run time.
    std::string text;
};

class JsonUtilityMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(JsonUtilityMalformed, FailsWithALoggedErrorAndLeavesTheRecordAlone) {
    Progress p = Filled();
    LogCapture log;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(GetParam().text, p));
    // Reading is all or nothing: in levels [1,"x",3] the 1 is fine, yet the old list must survive
    // when "x" fails.
    EXPECT_EQ(p, Filled());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Error);
    EXPECT_NE(log.Lines()[0].text.find("JsonUtility: cannot read JSON: "), std::string::npos) << log.Lines()[0].text;
    // Placed after the log checks, so whatever this second read logs can't upset the count of one.
    EXPECT_FALSE(JsonUtility::FromJson<Progress>(GetParam().text).has_value());
}

// 2147483648 is one above the int maximum, and 1e39 is past float's limit of about 3.4e38. The
// brackets in deep_nesting balance, so the reader must end with an error rather than recurse until
// the stack runs out.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonUtilityMalformed,
    ::testing::Values(MalformedCase{"empty", ""}, MalformedCase{"blank", "  \n"},
                      MalformedCase{"truncated", R"({"alpha":1,)"}, MalformedCase{"missing_value", R"({"alpha":})"},
                      MalformedCase{"trailing_text", R"({"alpha":1} x)"}, MalformedCase{"single_quotes", "{'alpha':1}"},
                      MalformedCase{"bare_word", "nul"}, MalformedCase{"top_level_list", "[1,2]"},
                      MalformedCase{"top_level_null", "null"}, MalformedCase{"top_level_number", "3"},
                      MalformedCase{"text_for_int", R"({"alpha":"ten"})"},
                      MalformedCase{"fraction_for_int", R"({"alpha":1.5})"},
                      MalformedCase{"int_out_of_range", R"({"alpha":2147483648})"},
                      MalformedCase{"number_for_bool", R"({"noAds":1})"},
                      MalformedCase{"number_for_text", R"({"name":5})"},
                      MalformedCase{"number_for_record", R"({"skill":5})"},
                      MalformedCase{"bad_list_item", R"({"levels":[1,"x",3]})"},
                      MalformedCase{"enum_by_name", R"({"coin":"KING"})"},
                      MalformedCase{"float_out_of_range", R"({"skill":{"accuracy":1e39}})"},
                      MalformedCase{"invalid_utf8", "{\"name\":\"\xff\xfe\"}"},
                      MalformedCase{"deep_nesting", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(JsonUtility, ErrorNamesWhereTheBadValueIs) {
    LogCapture log;
    Progress p;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"history":[{"level":1},{"level":"x"}]})", p));
    ASSERT_EQ(log.Lines().size(), 1u);
    // The path starts at $ and counts list items from 0, so [1] is the second entry.
    EXPECT_NE(log.Lines()[0].text.find("$.history[1].level: expected a whole number"), std::string::npos)
        << log.Lines()[0].text;
}

}  // namespace
}  // namespace Engine::JsonTest
