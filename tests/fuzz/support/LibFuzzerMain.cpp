// The libFuzzer entry of a program built from exactly one target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/log/Debug.h"
#include "tests/fuzz/support/FuzzRegistry.h"

// The readers log every refusal; millions of log lines would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& targets = VeriviFuzz::FuzzRegistry::All();
    if (targets.size() != 1) {
        std::fprintf(stderr, "a fuzz program holds exactly one target, this one %zu\n", targets.size());
        std::abort();
    }
    targets.front().run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
