#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonTypes.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"

namespace Engine {

enum class JsonReadStatus {
    Read,      // the value was read
    NoObject,  // the text was absent, empty, blank or "null"
    Failed,    // malformed text or a value of the wrong kind; the error was logged
};

// The general serialiser's form: public fields by name in declaration order; enumerations written
// as numbers and read as numbers or names; null for an empty optional or pointer (a C++ text,
// list or record by value always has a value, so a field that may be missing is declared
// std::optional or as a pointer); date-times and time spans as their round-trip texts;
// dictionaries with text keys as objects. A pointer back to a record that is being written is
// left out, so reference loops end there. Reading matches keys exactly, then ignoring letter case,
// ignores unknown keys and keeps defaults for missing ones, so a record written as a derived
// type reads as its base.
class JsonSerializer {
public:
    template <class T>
    static std::string SerializeObject(const T& value) {
        JsonWriter<JsonForm::General> writer;
        auto tree = writer.Write(value);
        return tree ? JsonDocument::Dump(*tree) : "null";
    }

    // Reads a new T (defaults for missing members) and moves it into `out` only when the result is
    // Read; otherwise `out` is untouched.
    template <class T>
    static JsonReadStatus Deserialize(std::string_view text, T& out) {
        if (IsNoObject(text)) return JsonReadStatus::NoObject;
        Json tree;
        std::string error;
        if (!JsonDocument::Parse(text, tree, error)) return Failed("malformed JSON: " + error);
        if (tree.is_null()) return JsonReadStatus::NoObject;
        T value{};
        JsonReader<JsonForm::General> reader;
        if (!reader.Read(tree, value)) return Failed(reader.Error());
        out = std::move(value);
        return JsonReadStatus::Read;
    }

    // The value, or nothing when the text holds no object or cannot be read (then logged).
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) {
        T value{};
        if (Deserialize(text, value) != JsonReadStatus::Read) return std::nullopt;
        return value;
    }

private:
    static bool IsNoObject(std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return true;
        const auto last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1) == "null";
    }

    static JsonReadStatus Failed(const std::string& why) {
        Debug::LogError("JsonSerializer: cannot read JSON: " + why);
        return JsonReadStatus::Failed;
    }
};

}  // namespace Engine
