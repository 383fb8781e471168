// The engine's JSON reader and writer: whatever reads, writes back to a text that reads as the
// same tree and writes as the same text.
#include <string>

#include "engine/json/JsonDocument.h"
#include "tests/fuzz/support/FuzzRegistry.h"

VERIVI_FUZZ_TARGET(json_document) {
    Engine::Json tree;
    std::string error;
    if (!Engine::JsonDocument::Parse(input, tree, error)) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    const std::string written = Engine::JsonDocument::Dump(tree);
    Engine::Json again;
    FUZZ_CHECK(Engine::JsonDocument::Parse(written, again, error));
    FUZZ_CHECK(again == tree);
    FUZZ_CHECK(Engine::JsonDocument::Dump(again) == written);
}
