/*
 * Keeps the process-wide list of targets and the one handler for failed checks. Targets add
 * themselves during static initialisation; a harness then reads the list and runs them. A failed
 * check goes to the handler if one is set, otherwise it is printed and the process aborts.
 */
#include "tests/fuzz/support/FuzzRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace VeriviFuzz {

namespace {

// Function-local, so that targets may register from static initialisers in any order.
std::vector<FuzzRegistry::Entry>& Entries() {
    static std::vector<FuzzRegistry::Entry> entries;
    return entries;
}

FuzzRegistry::FailureHandler& Handler() {
    static FuzzRegistry::FailureHandler handler = nullptr;
    return handler;
}

}  // namespace

bool FuzzRegistry::Add(const char* name, Target run) {
    Entries().push_back({name, run});
    return true;
}

const std::vector<FuzzRegistry::Entry>& FuzzRegistry::All() { return Entries(); }

void FuzzRegistry::OnFailure(FailureHandler handler) { Handler() = handler; }

void FuzzRegistry::Fail(const char* check, const char* file, int line) {
    if (Handler() != nullptr) return Handler()(check, file, line);
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, check);
    std::abort();
}

}  // namespace VeriviFuzz
