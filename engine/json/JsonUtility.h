#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonTypes.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"

namespace Engine {

// The engine JSON form: a record's fields in declaration order, enumerations as numbers, texts
// never null, nested records always objects, lists as arrays; no dictionaries, dates or nullable
// values (a record holding one does not compile with this form). Reading matches keys by exact
// name, keeps a field's value for a missing key and ignores unknown keys.
class JsonUtility {
public:
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        JsonWriter<JsonForm::Engine> writer;
        return JsonDocument::Dump(*writer.Write(record));
    }

    // Reads the text over the record's current values. On failure (malformed text, a value of the
    // wrong kind) the error is logged, false is returned and the record is left as it was.
    template <JsonRecord T>
    static bool FromJsonOverwrite(std::string_view json, T& record) {
        static_assert(std::is_copy_constructible_v<T>, "engine-form records are plain copyable data");
        Json tree;
        std::string error;
        if (!JsonDocument::Parse(json, tree, error)) return Failed("malformed JSON: " + error);
        if (!tree.is_object()) return Failed("expected an object, found " + std::string(JsonDocument::Describe(tree)));
        T copy = record;
        JsonReader<JsonForm::Engine> reader;
        if (!reader.Read(tree, copy)) return Failed(reader.Error());
        record = std::move(copy);
        return true;
    }

    // A new record read from the text, or nothing on failure (logged).
    template <JsonRecord T>
    static std::optional<T> FromJson(std::string_view json) {
        T record{};
        if (!FromJsonOverwrite(json, record)) return std::nullopt;
        return record;
    }

private:
    static bool Failed(const std::string& why) {
        Debug::LogError("JsonUtility: cannot read JSON: " + why);
        return false;
    }
};

}  // namespace Engine
