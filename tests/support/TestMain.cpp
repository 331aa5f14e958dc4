/*
 * Keeps a table from test name to entry function, filled by each test file's static Registration
 * before main runs. main looks up its first argument in that table and runs that entry with the
 * remaining arguments.
 */
#include "support/TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace orvex::test_main {

namespace {

// A function-local static, so the map exists before the first Registration constructor uses it,
// whichever file's static initialisation runs first.
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// Drops the directory, after either kind of slash, and everything from the first dot:
// "tests/core/tst_a.b.cpp" gives "tst_a".
std::string BaseName(const char* path) {
    std::string name = path;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

Registration::Registration(const char* sourceFile, Entry entry) {
    const std::string name = BaseName(sourceFile);
    // emplace keeps an existing entry and reports false, so two files with the same base name stop
    // the program at start-up.
    if (!Entries().emplace(name, entry).second) {
        std::fprintf(stderr, "two test classes are registered as %s\n", name.c_str());
        std::abort();
    }
}

}  // namespace orvex::test_main

// `program TEST [Qt Test options...]` runs one test class, with TEST as its program name.
int main(int argc, char* argv[]) {
    const auto& entries = orvex::test_main::Entries();
    const auto entry = argc >= 2 ? entries.find(argv[1]) : entries.end();
    // With no argument, or a name not in the table, it prints usage and every registered name,
    // then exits with 2.
    if (entry == entries.end()) {
        std::fprintf(stderr, "usage: %s TEST [test options]\ntests:\n", argv[0]);
        for (const auto& [name, run] : entries)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Shifting argv by one makes the test name argv[0] for Qt Test, so it serves as the program
    // name.
    return entry->second(argc - 1, argv + 1);
}
