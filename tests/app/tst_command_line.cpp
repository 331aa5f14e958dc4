/*
 * Checks how the graphical program's command line becomes options, an error, or informational
 * text: each case builds an argument list, runs it through ParseCommandLine and inspects the
 * ParsedCommandLine it returns. A result carries options only when parsing succeeded; otherwise
 * its error field holds either a complaint or, when informational is set, help or version text to
 * print.
 */
#include <QtTest>

#include "ProgramVersion.h"
#include "app/CommandLine.h"
#include "support/TestMain.h"

using namespace orvex;

class CommandLineTest : public QObject {
    Q_OBJECT

    static ParsedCommandLine Parse(QStringList arguments) {
        // ParseCommandLine reads the first element as the program's name, so it is supplied here
        // and each test lists only the options; the help test below expects this name in its usage
        // line.
        arguments.prepend("orvex-cps");
        return ParseCommandLine(arguments);
    }

  private slots:
    void withoutOptionsNothingIsAdded() {
        const auto parsed = Parse({});
        QVERIFY(parsed.options);
        QVERIFY(parsed.options->ports.empty());
        QVERIFY(!parsed.options->virtualRadio);
    }

    void portsInTheOrderGiven() {
        const auto parsed = Parse({"--port", "/dev/ttyUSB1", "--port", "/dev/pts/4"});
        QVERIFY(parsed.options);
        QCOMPARE(parsed.options->ports, (std::vector<std::string>{"/dev/ttyUSB1", "/dev/pts/4"}));
    }

    void virtualRadioAndItsBand() {
        auto parsed = Parse({"--virtual-radio"});
        QVERIFY(parsed.options->virtualRadio);
        // Without --virtual-radio-band the virtual radio gets the 400-470 band; the second parse
        // shows that a given range, 136-174, replaces both ends.
        QCOMPARE(parsed.options->virtualBandLow, 400);
        QCOMPARE(parsed.options->virtualBandHigh, 470);
        parsed = Parse({"--virtual-radio", "--virtual-radio-band", "136-174"});
        QCOMPARE(parsed.options->virtualBandLow, 136);
        QCOMPARE(parsed.options->virtualBandHigh, 174);
    }

    void mistakesAreExplained_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("unknown option") << QStringList{"--prot", "x"} << "prot";
        QTest::newRow("port without device") << QStringList{"--port"} << "port";
        QTest::newRow("band not a range")
            << QStringList{"--virtual-radio-band", "abc"} << "LOW-HIGH";
        // A range is refused when its low end is above its high end, not only when it does not
        // parse.
        QTest::newRow("band upside down")
            << QStringList{"--virtual-radio-band", "174-136"} << "LOW-HIGH";
    }
    void mistakesAreExplained() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fragment);
        const auto parsed = Parse(arguments);
        QVERIFY(!parsed.options);
        QVERIFY(!parsed.informational);
        QVERIFY2(parsed.error.contains(fragment), qPrintable(parsed.error));
    }

    void toolkitOptionsAreLeftToTheToolkit() {
        // -platform and -reverse are not orvex options, yet the parse still succeeds and the orvex
        // option after them is still seen.
        const auto parsed = Parse({"-platform", "offscreen", "-reverse", "--virtual-radio"});
        QVERIFY(parsed.options);
        QVERIFY(parsed.options->virtualRadio);
    }

    // The help names the program and every option it takes, and nothing it does not take.
    void help_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("-h") << "-h";
        QTest::newRow("--help") << "--help";
    }
    void help() {
        QFETCH(QString, option);
        const auto parsed = Parse({option});
        QVERIFY(!parsed.options);
        QVERIFY(parsed.informational);
        const QString& text = parsed.error;
        QVERIFY2(text.startsWith("Usage: orvex-cps [options]\n"), qPrintable(text));
        for (const char* accepted : {"-h, --help", "--version", "--port <DEVICE>",
                                     "--virtual-radio ", "--virtual-radio-band <LOW-HIGH>"})
            QVERIFY2(text.contains(QLatin1String(accepted)), accepted);
        for (const char* other : {"<executable_name>", "--help-all", "platformtheme"})
            QVERIFY2(!text.contains(QLatin1String(other)), other);
    }

    // The version printed is the one the About box names.
    void version() {
        // --version wins over the other options given with it: no options are returned, only the
        // program name followed by kProgramVersion.
        const auto parsed = Parse({"--version", "--virtual-radio"});
        QVERIFY(!parsed.options);
        QVERIFY(parsed.informational);
        QCOMPARE(parsed.error, "orvex-cps " + QString::fromUtf8(kProgramVersion.data(),
                                                                qsizetype(kProgramVersion.size())));
    }
};

ORVEX_TEST_APPLESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
