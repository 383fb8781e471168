/*
 * Parses JSON into a tree, writes trees back as compact text and converts number nodes to C++
 * types. A number with a fraction or an exponent is held as its own text, in a binary node tagged
 * kNumberText, so it is written back character for character and rounded only once, to the type a
 * reader asks for. Parse feeds nlohmann's SAX events to TreeBuilder, Dump walks the tree with
 * DumpTo, and the To functions return empty when the value doesn't fit. Whole numbers that fit 64
 * bits stay ordinary integer nodes.
 */
#include "engine/json/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

namespace {

// 256 nested containers are accepted and the 257th is refused. DumpTo recurses once per level, so
// this also bounds its stack for parsed trees.
constexpr std::size_t kMaxDepth = 256;

// Invalid UTF-8 is written as the replacement character, where nlohmann's default would throw.
constexpr auto kReplaceInvalidUtf8 = nlohmann::detail::error_handler_t::replace;

Json NumberTextNode(const char* first, const char* last) {
    return Json::binary(Json::binary_t::container_type(first, last), JsonDocument::kNumberText);
}

// "-0" would come back as the integer 0; the fraction keeps it a number with a sign.
Json NegativeZero() {
    static constexpr char kText[] = "-0.0";
    // Four characters, leaving out the closing zero byte, which would otherwise become part of the
    // number.
    return NumberTextNode(kText, kText + 4);
}

// The node must be binary, or get_binary throws. The view points into the node and lasts only as
// long as its bytes do.
std::string_view NumberTextOf(const Json& node) {
    const auto& bytes = node.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
std::optional<T> FromText(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, and a value out of range for T fails: "1e39" is empty as a
    // float but fine as a double.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Builds the tree through nlohmann's SAX interface so that numbers with a fraction or an exponent
// keep their text (see JsonDocument) and nesting is bounded before it can exhaust the stack of a
// reader of recursive records.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)); }
    // The parsed double is ignored in favour of the source text. Integers too large for 64 bits
    // also arrive here, so they keep all their digits.
    bool number_float(Json::number_float_t, const Json::string_t& text) {
        return Add(NumberTextNode(text.data(), text.data() + text.size()));
    }
    bool string(Json::string_t& v) { return Add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& k) {
        // The key waits here until its value arrives. Place uses it at once, even for a container,
        // so keys inside a nested object can overwrite it without harm.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Puts a value where the parser stands: as the root when nothing is open, at the end of an
    // open array, or under the last key of an open object. The returned address is what Open keeps
    // as the new innermost container.
    Json* Place(Json v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // A repeated key keeps its first position and takes the later value.
        Json& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Add(Json v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Json container) {
        // Checked before Place, so the container that goes too deep is never added. Returning
        // false stops the parser without a parse_error call, which is why the message is set here.
        if (open_.size() >= kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // Pointers into the tree stay valid: only the innermost open container grows, and it
        // holds no open container.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;
    Json::string_t key_;
    std::string error_;
};

// Written by hand because nlohmann's own dump would print a number text node as a binary object
// and not as a number. Members and items keep the tree's order, and no spaces are added.
void DumpTo(const Json& node, std::string& out) {
    switch (node.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (!first) out += ',';
                first = false;
                // Dumping the key as a JSON string adds its quotes and escapes.
                out += Json(it.key()).dump(-1, ' ', false, kReplaceInvalidUtf8);
                out += ':';
                DumpTo(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : node) {
                if (!first) out += ',';
                first = false;
                DumpTo(item, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::binary:
            if (JsonDocument::IsNumberText(node)) {
                out += NumberTextOf(node);
                break;
            }
            [[fallthrough]];
        default:
            out += node.dump(-1, ' ', false, kReplaceInvalidUtf8);
    }
}

// Only A to Z change, whatever the locale; bytes of non-ASCII letters must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

// The tree is built directly in out, so after a false result it may hold a part of the input or
// its former value and should not be used. error is written only on failure.
bool JsonDocument::Parse(std::string_view text, Json& out, std::string& error) {
    TreeBuilder builder(out);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The SAX parser reports syntax errors through parse_error; this is only a net for
        // anything else nlohmann may raise, so no exception leaves a reader.
        error = e.what();
        return false;
    }
    if (!ok) error = builder.error().empty() ? "malformed JSON" : builder.error();
    return ok;
}

std::string JsonDocument::Dump(const Json& tree) {
    std::string out;
    DumpTo(tree, out);
    return out;
}

// Writes the shortest text that reads back as the same float: 0.1f gives "0.1", where going
// through double would give 0.10000000149011612. JSON has no infinity or NaN, so those become
// null.
Json JsonDocument::FloatNumber(float value) {
    if (!std::isfinite(value)) return Json(nullptr);
    // Comparing with 0 can't tell the two zeros apart, so the sign bit decides.
    if (value == 0 && std::signbit(value)) return NegativeZero();
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return NumberTextNode(buf, result.ptr);
}

// Same rules as FloatNumber, with a larger buffer for a double's longer digits.
Json JsonDocument::DoubleNumber(double value) {
    if (!std::isfinite(value)) return Json(nullptr);
    if (value == 0 && std::signbit(value)) return NegativeZero();
    char buf[40];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return NumberTextNode(buf, result.ptr);
}

bool JsonDocument::IsNumberText(const Json& node) {
    // The order matters: get_binary throws on a node that isn't binary.
    return node.is_binary() && node.get_binary().has_subtype() && node.get_binary().subtype() == kNumberText;
}

bool JsonDocument::IsNumber(const Json& node) { return node.is_number() || IsNumberText(node); }

const char* JsonDocument::Describe(const Json& node) {
    // Asked first, because a number kept as text has the binary type and would end up as unknown
    // below.
    if (IsNumber(node)) return "a number";
    switch (node.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

// An exact match wins over one that differs in case. Among several of the latter, the first in the
// object's order is taken. The node must be an object, since it.key() throws on other kinds. The
// pointer leads into the tree and is null when nothing matches.
const Json* JsonDocument::Find(const Json& object, std::string_view key, bool ignoreCase) {
    const auto exact = object.find(key);
    if (exact != object.end()) return &*exact;
    if (!ignoreCase) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), key)) return &it.value();
    }
    return nullptr;
}

std::optional<float> JsonDocument::ToFloat(const Json& node) {
    if (node.is_number_integer()) {
        // Unsigned values are read as such, because those above the int64 maximum would turn
        // negative in a signed read.
        return node.is_number_unsigned() ? static_cast<float>(node.get<std::uint64_t>())
                                         : static_cast<float>(node.get<std::int64_t>());
    }
    // Parsed straight to float, so the text is not rounded to double first. A fraction stored as a
    // plain nlohmann float gives empty here; FloatNumber and DoubleNumber make nodes that can be
    // read.
    if (IsNumberText(node)) return FromText<float>(NumberTextOf(node));
    return std::nullopt;
}

std::optional<double> JsonDocument::ToDouble(const Json& node) {
    if (node.is_number_integer()) {
        return node.is_number_unsigned() ? static_cast<double>(node.get<std::uint64_t>())
                                         : static_cast<double>(node.get<std::int64_t>());
    }
    if (IsNumberText(node)) return FromText<double>(NumberTextOf(node));
    return std::nullopt;
}

std::optional<std::int64_t> JsonDocument::ToInt64(const Json& node) {
    if (node.is_number_unsigned()) {
        const auto v = node.get<std::uint64_t>();
        // 9223372036854775807 passes and 9223372036854775808 is refused.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (node.is_number_integer()) return node.get<std::int64_t>();
    // "3.0" or "1e3" name a whole number; "2.5" does not.
    const auto d = ToDouble(node);
    // The limits are -2^63, which is allowed, and 2^63, which is not. The int64 maximum itself has
    // no exact double and would round up to 2^63, hence the >= at the upper end.
    if (!d || std::trunc(*d) != *d || *d < -9.2233720368547758e18 || *d >= 9.2233720368547758e18) return std::nullopt;
    return static_cast<std::int64_t>(*d);
}

std::optional<std::uint64_t> JsonDocument::ToUInt64(const Json& node) {
    if (node.is_number_unsigned()) return node.get<std::uint64_t>();
    if (node.is_number_integer()) {
        const auto v = node.get<std::int64_t>();
        // Negative numbers are refused, not wrapped: -1 gives empty.
        if (v < 0) return std::nullopt;
        return static_cast<std::uint64_t>(v);
    }
    const auto d = ToDouble(node);
    // The upper limit is 2^64, the first value that no longer fits, and checking it before the
    // cast matters because casting a double out of range is undefined.
    if (!d || std::trunc(*d) != *d || *d < 0 || *d >= 1.8446744073709552e19) return std::nullopt;
    return static_cast<std::uint64_t>(*d);
}

}  // namespace Engine
