#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonDocument.h"

namespace SnapshotTesting {

// The snapshot text as a tree, to compare two snapshots or to damage one on purpose.
inline Engine::Json Tree(std::string_view text) {
    Engine::Json tree;
    std::string error;
    if (!Engine::JsonDocument::Parse(text, tree, error)) return Engine::Json();
    return tree;
}

inline std::string Text(const Engine::Json& tree) { return Engine::JsonDocument::Dump(tree); }

// Where two snapshot trees differ, as JSON pointers; numbers within `tolerance` of each other are
// equal (the board's positions), and the members named in `skipped` are not compared.
inline void Differences(const Engine::Json& a, const Engine::Json& b, const std::string& at,
                        const std::vector<std::string>& skipped, std::vector<std::string>& out, double tolerance = 1e-3) {
    using Engine::JsonDocument;
    if (JsonDocument::IsNumber(a) && JsonDocument::IsNumber(b)) {
        const auto x = JsonDocument::ToDouble(a);
        const auto y = JsonDocument::ToDouble(b);
        if (!x || !y || std::fabs(*x - *y) > tolerance) out.push_back(at + ": " + Text(a) + " against " + Text(b));
        return;
    }
    if (a.is_object() && b.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (std::find(skipped.begin(), skipped.end(), it.key()) != skipped.end()) continue;
            if (!b.contains(it.key())) out.push_back(at + "/" + it.key() + ": missing");
            else Differences(it.value(), b.at(it.key()), at + "/" + it.key(), skipped, out, tolerance);
        }
        for (auto it = b.begin(); it != b.end(); ++it)
            if (!a.contains(it.key())) out.push_back(at + "/" + it.key() + ": not expected");
        return;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) {
            out.push_back(at + ": " + std::to_string(a.size()) + " entries against " + std::to_string(b.size()));
            return;
        }
        for (std::size_t i = 0; i < a.size(); ++i) Differences(a[i], b[i], at + "/" + std::to_string(i), skipped, out, tolerance);
        return;
    }
    if (a != b) out.push_back(at + ": " + Text(a) + " against " + Text(b));
}

inline std::vector<std::string> Differences(std::string_view a, std::string_view b, const std::vector<std::string>& skipped = {}) {
    std::vector<std::string> out;
    Differences(Tree(a), Tree(b), "", skipped, out);
    return out;
}

}  // namespace SnapshotTesting
