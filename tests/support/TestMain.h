#pragma once

#include <QtTest>

// The test classes of one test folder (tests/core, tests/windows, ...) are built into one
// program, and ctest runs each class in a process of its own: the program's first argument
// names the class's test, after its source file (tst_channel_record). A test file ends with
// one of the macros below instead of QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN;
// each sets up the same application object as its Qt counterpart.

namespace orvex::test_main {

using Entry = int (*)(int argc, char* argv[]);

// Registers `entry` under the base name of `sourceFile`; one per test file.
struct Registration {
    Registration(const char* sourceFile, Entry entry);
};

}  // namespace orvex::test_main

#define ORVEX_TEST_ENTRY_(TestObject, ...)                                           \
    namespace {                                                                      \
    int RunTestClass(int argc, char* argv[]) {                                       \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();           \
        __VA_ARGS__                                                                  \
        TestObject tc;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                   \
        return QTest::qExec(&tc, argc, argv);                                        \
    }                                                                                \
    const orvex::test_main::Registration kTestRegistration(__FILE__, &RunTestClass); \
    }

// The application of QTEST_MAIN: QApplication when the program links Qt Widgets,
// QGuiApplication with Qt Gui, QCoreApplication otherwise.
#define ORVEX_TEST_MAIN(TestObject) ORVEX_TEST_ENTRY_(TestObject, QTEST_MAIN_SETUP())
#define ORVEX_TEST_GUILESS_MAIN(TestObject) \
    ORVEX_TEST_ENTRY_(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define ORVEX_TEST_APPLESS_MAIN(TestObject) ORVEX_TEST_ENTRY_(TestObject)
