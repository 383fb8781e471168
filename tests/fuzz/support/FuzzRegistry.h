#pragma once

#include <string_view>
#include <vector>

namespace VeriviFuzz {

// The readers of outside text under fuzzing. A target takes any bytes at all; its FUZZ_CHECKs
// state what must hold whatever they were, and a crash, a leak or undefined behaviour is a failure
// by itself. Each target runs in two harnesses: a libFuzzer program of its own (clang, sanitizers),
// and the replay of its committed corpus as ordinary tests in every preset.
class FuzzRegistry {
public:
    using Target = void (*)(std::string_view input);
    using FailureHandler = void (*)(const char* check, const char* file, int line);

    struct Entry {
        const char* name;
        Target run;
    };

    // Called by VERIVI_FUZZ_TARGET at start-up.
    static bool Add(const char* name, Target run);
    static const std::vector<Entry>& All();

    // What a failed check does: abort under libFuzzer (the default), a test failure in the replay.
    static void OnFailure(FailureHandler handler);
    static void Fail(const char* check, const char* file, int line);
};

}  // namespace VeriviFuzz

// Defines a target: VERIVI_FUZZ_TARGET(name) { ... uses `input` ... }
#define VERIVI_FUZZ_TARGET(name)                                                                   \
    static void VeriviFuzz_##name(std::string_view input);                                         \
    [[maybe_unused]] static const bool kVeriviFuzzAdded_##name =                                   \
        ::VeriviFuzz::FuzzRegistry::Add(#name, &VeriviFuzz_##name);                                \
    static void VeriviFuzz_##name(std::string_view input)

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) ::VeriviFuzz::FuzzRegistry::Fail(#condition, __FILE__, __LINE__);        \
    } while (false)
