/*
 * Checks what text JsonSerializer makes of a record, what text it reads back, and how it reports
 * text it refuses. Records describe themselves through a Reflect method that hands a key and a
 * member to a visitor, and that one method serves both writing and reading. The tests compare
 * either the exact text or the record after a round trip. Deserialize fills the caller's object
 * and returns Read, NoObject or Failed, while DeserializeObject returns an optional that is empty
 * for the last two. A LogCapture must exist before the read whose messages it counts.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "tests/engine/json/support/JsonTestRecords.h"

namespace Engine::JsonTest {
namespace {

TEST(JsonSerializer, WritesNullsDictionariesDatesAndSpans) {
    Chests c;
    // Inserted as b, then a, but std::map iterates in key order, so the expected text has a first.
    c.texts = {{"b", "2"}, {"a", "1"}};
    // The last part counts 100 ns ticks: 5'000'000 of them are half a second, written as ".5"
    // without trailing zeros. The Utc kind adds the "Z".
    c.unlockAt = *DateTime::FromParts(2024, 3, 1, 12, 30, 5, 5'000'000, DateTimeKind::Utc);
    c.duration = TimeSpan(5, 30, 0);
    c.grid = {{1, 2}, {}};
    c.coin = CoinType::AB;
    EXPECT_EQ(JsonSerializer::SerializeObject(c),
              R"({"owner":null,"slot":null,"bonus":null,"texts":{"a":"1","b":"2"},)"
              R"("unlockAt":"2024-03-01T12:30:05.5Z","duration":"05:30:00","grid":[[1,2],[]],"coin":3,"unnamed":0})");
}

TEST(JsonSerializer, RoundTripsNullableValuesDictionariesAndNestedLists) {
    Chests c;
    c.owner = "";
    c.slot = 0;
    c.bonus = std::make_unique<Skill>(Skill{9, 0.75f});
    c.texts = {{"offer", "x"}, {"", "empty key"}};
    // 9'999'999 ticks is one short of a full second, so any rounding of the fraction would roll
    // the date into 2024. No kind is given, hence the Unspecified expected below.
    c.unlockAt = *DateTime::FromParts(2023, 12, 31, 23, 59, 59, 9'999'999);
    // Negative, longer than a day and one tick off a whole number of days, so the sign, the day
    // part and the last fractional digit all have to survive.
    c.duration = TimeSpan(-(2 * TimeSpan::TicksPerDay + 1));
    c.grid = {{}, {5}, {1, 2, 3}};
    c.coin = CoinType::NONE;
    c.unnamed = Unnamed::Seven;
    const auto back = JsonSerializer::DeserializeObject<Chests>(JsonSerializer::SerializeObject(c));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->owner, std::optional<std::string>(""));  // an empty text is not a missing one
    EXPECT_EQ(back->slot, std::optional<int>(0));
    ASSERT_NE(back->bonus, nullptr);
    // Compares the pointed-to records, because the copy read back owns its own Skill at another
    // address.
    EXPECT_EQ(*back->bonus, *c.bonus);
    EXPECT_EQ(back->texts, c.texts);
    EXPECT_EQ(back->unlockAt, c.unlockAt);
    EXPECT_EQ(back->unlockAt.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back->duration, c.duration);
    EXPECT_EQ(back->grid, c.grid);
    EXPECT_EQ(back->coin, CoinType::NONE);
    EXPECT_EQ(back->unnamed, Unnamed::Seven);
}

// One row of the enum table. The text is spliced in as raw JSON after "coin":, so a row that means
// a string carries its own quotes. The expected value is ignored when reads is false.
struct EnumCase {
    const char* text;
    bool reads;
    CoinType expected;
};

class JsonSerializerEnum : public ::testing::TestWithParam<EnumCase> {};

TEST_P(JsonSerializerEnum, ReadsNumbersAndNames) {
    const EnumCase& c = GetParam();
    Chests out;
    LogCapture log;
    const auto status = JsonSerializer::Deserialize(std::string(R"({"coin":)") + c.text + "}", out);
    EXPECT_EQ(status, c.reads ? JsonReadStatus::Read : JsonReadStatus::Failed);
    if (c.reads) {
        EXPECT_EQ(out.coin, c.expected);
    }
    // A refused value must log something and an accepted one must log nothing.
    EXPECT_EQ(log.Lines().empty(), c.reads);
}

// Names match without regard to case, and a quoted number counts as a number: "\"3\"" gives AB. An
// unknown name, a fraction, a bool and null are refused instead of falling back to the default A.
INSTANTIATE_TEST_SUITE_P(Table, JsonSerializerEnum,
                         ::testing::Values(EnumCase{"2", true, CoinType::KING}, EnumCase{"\"KING\"", true, CoinType::KING},
                                           EnumCase{"\"king\"", true, CoinType::KING},
                                           EnumCase{"\"Ab\"", true, CoinType::AB}, EnumCase{"\"3\"", true, CoinType::AB},
                                           EnumCase{"\"QUEEN\"", false, CoinType::A},
                                           EnumCase{"2.5", false, CoinType::A}, EnumCase{"true", false, CoinType::A},
                                           EnumCase{"null", false, CoinType::A}));

// Unnamed has no EnumNames table, so the quoted digits "7" still convert but the word "Seven"
// cannot. The single log line belongs to the second read, which shows that the first one was
// silent.
TEST(JsonSerializer, UnnamedEnumReadsNumbersOnly) {
    LogCapture log;
    EXPECT_EQ(JsonSerializer::DeserializeObject<Chests>(R"({"unnamed":"7"})")->unnamed, Unnamed::Seven);
    EXPECT_FALSE(JsonSerializer::DeserializeObject<Chests>(R"({"unnamed":"Seven"})").has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The exact key wins in either position. Taking the first match would give 1 in the first case,
// and letting the last one overwrite would give 1 in the second. Only without an exact key does
// ALPHA fill alpha.
TEST(JsonSerializer, KeysMatchExactlyFirstThenIgnoringCase) {
    EXPECT_EQ(JsonSerializer::DeserializeObject<Progress>(R"({"Alpha":1,"alpha":2})")->alpha, 2);
    EXPECT_EQ(JsonSerializer::DeserializeObject<Progress>(R"({"alpha":2,"ALPHA":1})")->alpha, 2);
    EXPECT_EQ(JsonSerializer::DeserializeObject<Progress>(R"({"ALPHA":3,"NoAds":true})")->alpha, 3);
    EXPECT_TRUE(JsonSerializer::DeserializeObject<Progress>(R"({"NOADS":true})")->noAds);
}

TEST(JsonSerializer, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The skill object is present but holds only an unknown key, so its level and accuracy stay at
    // 1 and 0.5, just like the members that are absent altogether.
    const auto p = JsonSerializer::DeserializeObject<Progress>(R"({"name":"n","more":[1,2],"skill":{"x":1}})");
    ASSERT_TRUE(p.has_value());
    Progress expected;
    expected.name = "n";
    EXPECT_EQ(*p, expected);
}

// Having no object is a result of its own, not an error: the caller's record keeps its 42 and
// nothing is logged. Whitespace around null makes no difference.
TEST(JsonSerializer, AbsentEmptyOrNullTextIsNoObject) {
    for (const char* text : {"", "   ", "null", " null\n", "\tnull "}) {
        LogCapture log;
        Progress out;
        out.alpha = 42;
        EXPECT_EQ(JsonSerializer::Deserialize(text, out), JsonReadStatus::NoObject) << '"' << text << '"';
        EXPECT_EQ(out.alpha, 42);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_FALSE(JsonSerializer::DeserializeObject<Progress>(text).has_value());
    }
}

TEST(JsonSerializer, NullEmptiesNullableValuesAndIsRefusedForNumbers) {
    Chests out;
    ASSERT_EQ(JsonSerializer::Deserialize(R"({"owner":null,"bonus":null,"texts":null,"grid":null})", out),
              JsonReadStatus::Read);
    EXPECT_FALSE(out.owner.has_value());
    EXPECT_EQ(out.bonus, nullptr);

    // These members have no null state of their own, yet null is accepted for them: the text and
    // the list end up empty and the skill holds its defaults.
    const auto p = JsonSerializer::DeserializeObject<Progress>(R"({"name":null,"levels":null,"skill":null})");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->name, "");
    EXPECT_TRUE(p->levels.empty());
    EXPECT_EQ(p->skill, Skill{});

    // The capture starts here so that it counts just the two refusals below, one line for each.
    LogCapture log;
    EXPECT_EQ(JsonSerializer::Deserialize(R"({"coin":null})", out), JsonReadStatus::Failed);
    EXPECT_EQ(JsonSerializer::Deserialize(R"({"unlockAt":null})", out), JsonReadStatus::Failed);
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The texts cover broken syntax, an extra closing brace after a complete object, values of the
// wrong type, a day and an hour out of range, and nesting 5000 levels deep. Each must leave the
// slot at 3 and log exactly one error.
TEST(JsonSerializer, MalformedTextFailsWithALoggedError) {
    for (const std::string& text :
         {std::string("{"), std::string("{\"alpha\":}"), std::string("[1,"), std::string("{\"alpha\":1}}"),
          std::string("{\"slot\":\"x\"}"), std::string("{\"unlockAt\":\"2024-02-30T00:00:00\"}"),
          std::string("{\"duration\":\"24:00:00\"}"), std::string("{\"texts\":[\"a\"]}"),
          std::string("{\"grid\":[[1],[\"x\"]]}"), std::string(5000, '{')}) {
        LogCapture log;
        Chests out;
        out.slot = 3;
        EXPECT_EQ(JsonSerializer::Deserialize(text, out), JsonReadStatus::Failed) << text.substr(0, 40);
        EXPECT_EQ(out.slot, std::optional<int>(3));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].type, LogType::Error);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(log.Lines()[0].text.rfind("JsonSerializer: cannot read JSON: ", 0), 0u) << log.Lines()[0].text;
    }
}

// Holds its neighbours by shared_ptr, so records can be shared or form loops, which the writer has
// to cope with.
struct Node {
    std::string name;
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> links;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("next", next);
        v("links", links);
    }
};

// Writing a enters b, whose next points back to a. That key is dropped entirely, while the next of
// s, which really is null, is written as null. In b's list the items a and b vanish and only s
// remains.
TEST(JsonSerializer, AReferenceBackToARecordBeingWrittenIsLeftOut) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    auto shared = std::make_shared<Node>();
    a->name = "a";
    b->name = "b";
    shared->name = "s";
    a->next = b;
    b->next = a;                  // loop through a member
    b->links = {a, shared, b};    // loops through list items, beside an item that is no loop
    a->links = {shared};          // the same record twice without a loop is written twice
    EXPECT_EQ(JsonSerializer::SerializeObject(*a),
              R"({"name":"a","next":{"name":"b","links":[{"name":"s","next":null,"links":[]}]},)"
              R"("links":[{"name":"s","next":null,"links":[]}]})");
    // a and b own each other, and b also owns itself through its list. Without cutting these links
    // the reference counts would not reach zero and the nodes would leak.
    b->next.reset();
    b->links.clear();
}

struct RejoinData {
    int turn = 0;
    std::string room;
    template <class V>
    void Reflect(V& v) {
        v("turn", turn);
        v("room", room);
    }
};

struct CricketRejoinData : RejoinData {
    int overs = 0;
    std::vector<int> runs;
    template <class V>
    void Reflect(V& v) {
        // Visiting the base first puts turn and room ahead of overs and runs in the text. Leaving
        // the call out would drop the base members from both writing and reading.
        RejoinData::Reflect(v);
        v("overs", overs);
        v("runs", runs);
    }
};

TEST(JsonSerializer, ADerivedRecordReadsAsItsBaseOrAsItself) {
    CricketRejoinData d;
    d.turn = 3;
    d.room = "r1";
    d.overs = 2;
    d.runs = {4, 6};
    const std::string text = JsonSerializer::SerializeObject(d);
    EXPECT_EQ(text, R"({"turn":3,"room":"r1","overs":2,"runs":[4,6]})");
    // Read as the base, the text still has overs and runs in it. They count as unknown keys and
    // are skipped.
    const auto base = JsonSerializer::DeserializeObject<RejoinData>(text);
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(base->turn, 3);
    EXPECT_EQ(base->room, "r1");
    const auto self = JsonSerializer::DeserializeObject<CricketRejoinData>(text);
    ASSERT_TRUE(self.has_value());
    EXPECT_EQ(self->overs, 2);
    EXPECT_EQ(self->runs, d.runs);
}

TEST(JsonSerializer, ReadsTheEngineForm) {
    Progress p;
    p.name = "x";
    p.coin = CoinType::B;
    p.history = {{3, 0.2f}};
    EXPECT_EQ(JsonSerializer::DeserializeObject<Progress>(JsonUtility::ToJson(p)), std::optional<Progress>(p));
    // For a record made only of kinds both forms support, the two writers must agree byte for
    // byte, including key order and the spelling of 0.2f.
    EXPECT_EQ(JsonSerializer::SerializeObject(p), JsonUtility::ToJson(p));
}

struct NameRow {
    std::string name1, name2, name3;
    template <class V>
    void Reflect(V& v) {
        v("name1", name1);
        v("name2", name2);
        v("name3", name3);
    }
};

struct NameTable {
    std::vector<NameRow> data;
    template <class V>
    void Reflect(V& v) {
        v("data", data);
    }
};

TEST(JsonSerializer, ReadsAnAuthoringTable) {
    // The second row has no name2, which must leave that field empty without shifting name3 into
    // it.
    const auto t = JsonSerializer::DeserializeObject<NameTable>(
        R"({"data":[{"name1":"Asha","name2":"Bo","name3":"Cy"},{"name1":"D","name3":"F"}]})");
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(t->data.size(), 2u);
    EXPECT_EQ(t->data[0].name3, "Cy");
    EXPECT_EQ(t->data[1].name2, "");
}

// The top-level value need not be a record: a span, a list, a map or an empty pointer works by
// itself.
TEST(JsonSerializer, ReadsAndWritesPlainValues) {
    EXPECT_EQ(JsonSerializer::DeserializeObject<TimeSpan>("\"05:30:00\""), std::optional<TimeSpan>(TimeSpan(5, 30, 0)));
    EXPECT_EQ(JsonSerializer::SerializeObject(TimeSpan(5, 30, 0)), "\"05:30:00\"");
    EXPECT_EQ(JsonSerializer::SerializeObject(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonSerializer::SerializeObject(std::unique_ptr<Progress>()), "null");
    using Map = std::map<std::string, int>;
    EXPECT_EQ(JsonSerializer::DeserializeObject<Map>(R"({"k":1})"), std::optional<Map>(Map{{"k", 1}}));
}

}  // namespace
}  // namespace Engine::JsonTest
