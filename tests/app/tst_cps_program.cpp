/*
 * Runs the built orvex-cps binary at ORVEX_CPS_PATH with each argument list in an environment
 * stripped of display settings, then checks its exit code and the start of what it printed to
 * standard output and standard error.
 */
#include <QProcess>
#include <QtTest>

#include "ProgramVersion.h"
#include "support/TestMain.h"

// orvex-cps as a user starts it from a terminal: the options that only print are answered
// before the window system is reached, so they work without a display.
class CpsProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void printsWithoutADisplay_data() {
        const QString version = QString::fromUtf8(orvex::kProgramVersion.data(),
                                                  qsizetype(orvex::kProgramVersion.size()));
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // the beginning of standard output
        QTest::addColumn<QString>("err");  // the beginning of standard error
        // An empty expected text means that stream must stay empty; --help-all is not among the
        // options, so it is refused with exit code 2 like any unknown option.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: orvex-cps [options]\n"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "orvex-cps " + version + "\n"
                                 << "";
        QTest::newRow("unknown option") << QStringList{"--help-all"} << 2 << ""
                                        << "Unknown option 'help-all'.";
    }
    void printsWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these variables removed no display is named to the program, so the rows can only
        // pass if it prints and exits without one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(ORVEX_CPS_PATH, arguments);
        // Waits up to 30 seconds, so a program that hangs fails the test here instead of blocking
        // it.
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QString complained = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
                 qPrintable(complained));
    }
};

ORVEX_TEST_GUILESS_MAIN(CpsProgramTest)
#include "tst_cps_program.moc"
