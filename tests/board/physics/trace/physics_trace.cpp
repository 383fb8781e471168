// Prints the golden traces of the scripted shots: to standard output, or with `--write DIR` one
// file per shot (how the checked-in files are made, and how another compiler's build is compared).
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/board/physics/support/TraceScenarios.h"

int main(int argc, char** argv) {
    const bool write = argc == 3 && std::string(argv[1]) == "--write";
    if (argc != 1 && !write) {
        std::fprintf(stderr, "usage: physics_trace [--write DIR]\n");
        return 2;
    }
    for (const auto& scenario : physics_test::Scenarios()) {
        const std::string trace = physics_test::RunScenario(scenario);
        if (!write) {
            std::fputs(trace.c_str(), stdout);
            continue;
        }
        const std::string path = std::string(argv[2]) + "/" + scenario.name + ".trace";
        std::ofstream file(path, std::ios::binary);
        file << trace;
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
