/*
 * Runs the built orvex-cli binary end to end against simulated radios that PtyRadioHost serves on
 * pseudo-terminals, reading and writing image files in temporary folders. Each test starts its
 * radios, sometimes seeds their memory with FillKnown or sets faults on them, runs one or more
 * commands through RunCli, and then checks the exit code, standard output and error, the files
 * left behind, and the radios' memory and transcripts. The radios are served by this test's event
 * loop, so waiting on a running process goes through ServeUntil in Finish.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include "core/fivetone/FiveToneImage.h"
#include "core/image/RadioImage.h"
#include "e2e/PtyLink.h"
#include "platform/sim/PtyRadioHost.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// The limit, in milliseconds, for one CLI run and for the progress wait in the interrupt test: 90
// seconds.
constexpr int kCliPatienceMs = 90'000;

// What one run produced. exitCode stays -1 when the run was killed for taking too long, and is -2
// when the process did not exit normally.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts orvex-cli; the radios are served by this test's event loop while it runs.
std::unique_ptr<QProcess> StartCli(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->start(ORVEX_CLI_PATH, arguments);
    return process;
}

CliRun Finish(QProcess& process) {
    CliRun run;
    // Turns the event loop so the simulated radios can answer until the process has ended. Past
    // kCliPatienceMs the process is killed, and the run is returned with exit code -1 and no
    // output.
    if (!ServeUntil([&] { return process.state() == QProcess::NotRunning; }, kCliPatienceMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

CliRun RunCli(const QStringList& arguments) {
    auto process = StartCli(arguments);
    return Finish(*process);
}

// Starts a simulated radio whose band is low to high MHz, 400-470 unless given. A null result
// means the host could not start, which each test checks with QVERIFY before use.
std::unique_ptr<PtyRadioHost> StartRadio(int low = 400, int high = 470) {
    RadioConfig config;
    config.bandLowMHz = low;
    config.bandHighMHz = high;
    auto host = std::make_unique<PtyRadioHost>(config);
    if (!host->start()) return nullptr;
    return host;
}

// Gives every address a value that follows from it, so a byte in the wrong place shows up. a*13
// alone would repeat every 256 bytes, and adding a/256 shifts each 256-byte page. For address
// 0x0233 (563): 563*13 + 2 = 7321, and 7321 & 0xFF = 0x99.
void FillKnown(SimulatedRadio& radio) {
    for (std::size_t a = 0; a < radio.memory().size(); ++a)
        radio.memory()[a] = static_cast<std::uint8_t>((a * 13 + a / 256) & 0xFF);
}

// Scans the bytes the radio received for 0x06 followed directly by 0x58; the band-mismatch test
// takes the absence of that pair to mean no write reached the radio.
bool WroteAnything(const SimulatedRadio& radio) {
    const auto bytes = Wire(radio, WireDirection::ToRadio);
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0x06 && bytes[i + 1] == 0x58) return true;
    return false;
}

// Reads and parses an image file. An unreadable file and a parse error both give nullopt, so the
// caller cannot tell them apart.
std::optional<RadioImage> Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.readAll();
    auto parsed = ParseRadioImage(std::string_view(text.constData(), size_t(text.size())));
    if (!std::holds_alternative<RadioImage>(parsed)) return std::nullopt;
    return std::get<RadioImage>(parsed);
}

// Hidden entries are included and the list is sorted by name, so a stray temporary file left
// beside the target shows up as a difference in the comparisons below.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The progress lines of a log: "<port>: <what> (<step>/<steps>)".
QStringList ProgressLines(const QString& err, const QString& port) {
    QStringList lines;
    // Keeps only lines that begin with the port and end with ')', and drops the port prefix:
    // "<port>: identified (1/1)" becomes "identified (1/1)".
    for (const QString& line : err.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith(port + ": ") && line.endsWith(')')) lines << line.mid(port.size() + 2);
    return lines;
}

void Save(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace

// orvex-cli as a user runs it, against simulated radios on pseudo-terminals in real time.
class CliEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The tests that call path() share this one temporary folder for the whole test object; the
    // tests that check a folder's contents make their own.
    QString path(const QString& name) const { return dir.filePath(name); }

  private slots:
    void readKnownRadioAndWriteItToABlankOne() {
        auto source = StartRadio();
        auto target = StartRadio();
        QVERIFY(source && target);
        FillKnown(source->radio());
        const QString image = path("known.orvex");

        const CliRun read =
            RunCli({"read", "--port", source->devicePath(), "--output", image, "--json"});
        QCOMPARE(read.exitCode, 0);
        QVERIFY2(read.out.contains("\"result\": \"succeeded\""), qPrintable(read.out));
        // A read with no --areas reports six progress steps, one per area of the full set.
        QVERIFY(read.err.contains("fm read (6/6)"));
        const auto loaded = Load(image);
        QVERIFY(loaded.has_value());
        QCOMPARE(loaded->bandLowerMHz, 400);
        QCOMPARE(loaded->familyByte, std::uint8_t(0xA0));
        for (RadioArea area : kRadioAreas)
            QCOMPARE(loaded->areas.at(area), ExtractArea(source->radio().memory(), area));

        const CliRun write = RunCli({"write", "--port", target->devicePath(), image, "--verify"});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        QVERIFY(write.out.contains("written and verified"));
        const auto& from = source->radio().memory();
        const auto& to = target->radio().memory();
        for (RadioArea area : kRadioAreas)
            QCOMPARE(ExtractArea(to, area), ExtractArea(from, area));
        // The five-tone area is not copied byte for byte. The source holds it at 0x2400 in read
        // form, and the target must hold FiveToneWriteImage of those bytes from 0x2000 up to
        // 0x2400.
        FiveToneReadImage fiveTone{};
        std::copy_n(from.begin() + 0x2400, fiveTone.size(), fiveTone.begin());
        const FiveToneImage planes = FiveToneWriteImage(fiveTone);
        QVERIFY(std::equal(to.begin() + 0x2000, to.begin() + 0x2400, planes.begin()));

        const CliRun verify = RunCli({"verify", "--port", target->devicePath(), image});
        QCOMPARE(verify.exitCode, 0);
    }

    void verifyNamesTheAddressesARadioGotWrong() {
        auto radio = StartRadio();
        QVERIFY(radio);
        FillKnown(radio->radio());
        const QString image = path("options.orvex");
        QCOMPARE(
            RunCli({"read", "--port", radio->devicePath(), "--output", image, "--areas", "options"})
                .exitCode,
            0);

        // The options area starts at 0x0220, so byte 0x13 of it is address 0x0233. With
        // FillKnown's data the image holds 0x99 there, the fault makes the radio give back 0x66
        // (0x99 ^ 0xFF), and the expected line is "0233: image 99, radio 66".
        radio->radio().faults().wrongByteAt = 0x0233;
        const CliRun write = RunCli(
            {"write", "--port", radio->devicePath(), image, "--verify", "--areas", "options"});
        QCOMPARE(write.exitCode, 2);
        const auto loaded = Load(image);
        QVERIFY(loaded.has_value());
        const int stored = loaded->areas.at(RadioArea::options)[0x13];
        const auto hex = [](int v) { return QString("%1").arg(v, 2, 16, QChar('0')).toUpper(); };
        const QString expected = "0233: image " + hex(stored) + ", radio " + hex(stored ^ 0xFF);
        QVERIFY2(write.out.contains(expected), qPrintable(write.out + " / " + expected));
        QCOMPARE(write.out.count('\n'), 1);  // the one difference
        QVERIFY2(write.err.contains("did not verify (1 bytes differ)"), qPrintable(write.err));

        radio->radio().faults().wrongByteAt.reset();
        radio->radio().memory()[0x0250] ^= 0x5A;
        // After the fault is cleared, 0233 is still reported beside the new 0250 difference, so
        // the test expects the faulty byte to have stayed in the radio's memory.
        const CliRun verify = RunCli({"verify", "--port", radio->devicePath(), image});
        QCOMPARE(verify.exitCode, 2);
        QVERIFY(verify.out.contains("0250: image "));
        QVERIFY(verify.out.contains("0233: image "));
    }

    void aDroppedWriteFailsAndShowsWhatIsMissing() {
        auto radio = StartRadio();
        QVERIFY(radio);
        FillKnown(radio->radio());
        const QString image = path("options2.orvex");
        QCOMPARE(
            RunCli({"read", "--port", radio->devicePath(), "--output", image, "--areas", "options"})
                .exitCode,
            0);
        // Blanks the whole 64-byte options area, so bytes from frames that never go keep 0xFF and
        // show in the difference. With 16-byte frames, 0220 and 0230 are stored while 0240 and
        // 0250 are not.
        std::fill(radio->radio().memory().begin() + 0x0220,
                  radio->radio().memory().begin() + 0x0260, 0xFF);
        // Frame 2 of every attempt is stored but never acknowledged: frames 3 and 4 never go.
        radio->radio().faults().withholdAckOfWriteFrame = 2;
        radio->radio().faults().withholdAckEveryTime = true;
        const CliRun write = RunCli(
            {"write", "--port", radio->devicePath(), image, "--verify", "--areas", "options"});
        QCOMPARE(write.exitCode, 2);
        QVERIFY2(write.err.contains("did not answer (options)"), qPrintable(write.err));
        // No area counts as written because options did not finish, yet the differences found
        // afterwards are still listed on standard output.
        QVERIFY(write.err.contains("areas written: none"));
        QVERIFY(write.out.contains("0240: image "));
        QVERIFY(!write.out.contains("0230: image "));
    }

    void cloneGoesOnPastASilentRadio() {
        auto source = StartRadio();
        QVERIFY(source);
        FillKnown(source->radio());
        const QString image = path("clone.orvex");
        QCOMPARE(RunCli({"read", "--port", source->devicePath(), "--output", image, "--areas",
                         "options,dtmf"})
                     .exitCode,
                 0);
        std::vector<std::unique_ptr<PtyRadioHost>> radios;
        for (int i = 0; i < 3; ++i) {
            radios.push_back(StartRadio());
            QVERIFY(radios.back());
        }
        // The middle of three radios never answers. The clone must still write the third, and
        // report each radio on its own line in port order.
        radios[1]->radio().faults().silent = true;
        const CliRun clone = RunCli({"clone", image, "--port", radios[0]->devicePath(), "--port",
                                     radios[1]->devicePath(), "--port", radios[2]->devicePath(),
                                     "--verify", "--areas", "options,dtmf"});
        QCOMPARE(clone.exitCode, 2);
        const QStringList lines = clone.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(radios[0]->devicePath()));
        QVERIFY(lines[0].contains("written and verified"));
        QVERIFY(lines[1].contains("did not answer"));
        // The silent radio is never identified, so its line names the band as unknown.
        QVERIFY(lines[1].contains("unknown band"));
        QVERIFY(lines[2].contains("written and verified"));
        QVERIFY2(clone.err.contains("clone: 1 of 3 radios failed: " + radios[1]->devicePath() +
                                    " (did not answer"),
                 qPrintable(clone.err));
        for (int r : {0, 2})
            for (RadioArea area : {RadioArea::options, RadioArea::dtmf})
                QCOMPARE(ExtractArea(radios[size_t(r)]->radio().memory(), area),
                         ExtractArea(source->radio().memory(), area));
    }

    void bandMismatchIsRefusedWithoutAByteWritten() {
        auto radio = StartRadio(136, 174);
        QVERIFY(radio);
        const QString image = path("uhf.orvex");
        RadioImage uhf;
        uhf.bandLowerMHz = 400;
        uhf.bandUpperMHz = 470;
        uhf.familyByte = 0xA0;
        uhf.programVersion = "test";
        uhf.time = "2026-12-10T00:00:00Z";
        uhf.areas[RadioArea::options] = std::vector<std::uint8_t>(64, 0x01);
        const std::string text = FormatRadioImage(uhf);
        Save(image, QByteArray::fromStdString(text));
        // A copy of the memory taken before the write, compared afterwards to show that not one
        // byte changed.
        const auto before = radio->radio().memory();
        const CliRun write =
            RunCli({"write", "--port", radio->devicePath(), image, "--areas", "options"});
        // Exit code 3 sets a band refusal apart from 2, the code the failed radio runs here give,
        // and from 1, the code for refused files.
        QCOMPARE(write.exitCode, 3);
        QVERIFY2(write.err.contains("136-174"), qPrintable(write.err));
        QVERIFY(write.err.contains("nothing written"));
        QVERIFY(!WroteAnything(radio->radio()));
        QVERIFY(radio->radio().memory() == before);
    }

    void badImageFilesAreRefusedWithTheirLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        const QByteArray header =
            "orvex-radio-image 1\nband-lower = 400\nband-upper = 470\nfamily = A0\n"
            "program-version = t\ntime = 2026-12-10T00:00:00Z\n";
        const QByteArray line = " 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
        const QByteArray options =
            "[options]\n0220:" + line + "0230:" + line + "0240:" + line + "0250:" + line;
        QTest::newRow("unknown version") << QByteArray("orvex-radio-image 7\n") << "Line 1";
        QTest::newRow("missing field")
            << QByteArray("orvex-radio-image 1\nband-lower = 400\n[options]\n") << "Line 3";
        QTest::newRow("truncated line") << header + "[options]\n0220: 00 01 02\n"
                                        << "Line 8";
        QTest::newRow("value above FF")
            << header + "[options]\n0220: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 100\n"
            << "Line 8";
        QTest::newRow("bad address") << header + "[options]\n02Z0:" + line << "Line 8";
        QTest::newRow("duplicated area") << header + options + options << "Line 12";
        // With the header alone, the error names its last line, 6.
        QTest::newRow("no area at all") << header << "Line 6";
        QTest::newRow("an area asked for is missing") << header + options << "no dtmf area";
    }
    void badImageFilesAreRefusedWithTheirLine() {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        auto radio = StartRadio();
        QVERIFY(radio);
        const QString image = path("bad.orvex");
        Save(image, text);
        const CliRun write =
            RunCli({"write", "--port", radio->devicePath(), image, "--areas", "options,dtmf"});
        // Exit code 1, one line of error and an empty transcript show that the file was refused
        // before anything was exchanged with the radio.
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(write.err.contains(says), qPrintable(write.err));
        QCOMPARE(write.err.count('\n'), 1);
        QVERIFY(radio->radio().transcript().empty());
    }

    void ctrlCEndsAWriteCleanly() {
        auto radio = StartRadio();
        QVERIFY(radio);
        FillKnown(radio->radio());
        const QString image = path("all.orvex");
        QCOMPARE(RunCli({"read", "--port", radio->devicePath(), "--output", image, "--areas",
                         "channels,twotone"})
                     .exitCode,
                 0);
        auto process = StartCli(
            {"write", "--port", radio->devicePath(), image, "--areas", "channels,twotone"});
        QString progress;
        QVERIFY(ServeUntil(
            [&] {
                // Standard error is drained here as it arrives, so the run that Finish returns
                // holds only what came after this point.
                progress += QString::fromUtf8(process->readAllStandardError());
                return progress.contains("channels written");
            },
            kCliPatienceMs));
        ::kill(static_cast<pid_t>(process->processId()), SIGINT);
        const CliRun run = Finish(*process);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("interrupted"), qPrintable(run.err));
        QVERIFY(run.err.contains("areas written: channels"));
        // The port was closed: another program can open it at once.
        QCOMPARE(RunCli({"identify", "--port", radio->devicePath()}).exitCode, 0);
    }

    // An output that cannot be written is refused before a byte goes to the radio, with the
    // words a failed save uses, and nothing is left behind.
    void readRefusesAnOutputItCannotWrite_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("json");
        QTest::newRow("folder that does not exist") << "missing/radio.orvex" << false;
        QTest::newRow("folder that does not exist, json") << "missing/radio.orvex" << true;
        QTest::newRow("output is a folder") << "folder" << false;
    }
    void readRefusesAnOutputItCannotWrite() {
        QFETCH(QString, output);
        QFETCH(bool, json);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkdir("folder"));
        const QStringList before = Entries(scratch.path());
        auto radio = StartRadio();
        QVERIFY(radio);
        const QString target = scratch.filePath(output);

        QStringList arguments{"read", "--port", radio->devicePath(), "--output", target};
        if (json) arguments << "--json";
        const CliRun read = RunCli(arguments);

        QCOMPARE(read.exitCode, 1);
        // Both missing-folder rows, with and without --json, and the row whose output is a folder
        // all give the same single line and nothing on standard output.
        QVERIFY2(read.err.startsWith(target + ": Cannot create the file \"" + target + "\": "),
                 qPrintable(read.err));
        QCOMPARE(read.err.count('\n'), 1);
        QVERIFY(read.out.isEmpty());
        // The radio's transcript stays empty and no file or folder is added, so the output must be
        // checked before the radio is touched, without leaving anything behind to test it.
        QVERIFY(radio->radio().transcript().empty());
        QCOMPARE(Entries(scratch.path()), before);
        QVERIFY(Entries(scratch.filePath("folder")).isEmpty());
    }

    // The old file stays as it was until a read has succeeded.
    void aFailedReadKeepsTheOldFile() {
        QTemporaryDir scratch;
        const QString target = scratch.filePath("radio.orvex");
        Save(target, "the old image\n");
        // The port is a path that does not exist in the scratch folder, so the read fails at
        // opening; only the old file may remain, unchanged.
        const CliRun read =
            RunCli({"read", "--port", scratch.filePath("no-such-device"), "--output", target});
        QCOMPARE(read.exitCode, 2);
        QVERIFY2(read.err.contains("did not open"), qPrintable(read.err));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old image\n"));
        QCOMPARE(Entries(scratch.path()), QStringList{"radio.orvex"});
    }

    void identifyReportsAnIdentification() {
        auto radio = StartRadio(136, 174);
        QVERIFY(radio);
        const CliRun run = RunCli({"identify", "--port", radio->devicePath(), "--json"});
        QCOMPARE(run.exitCode, 0);
        // With --json, standard output is one JSON object: the command and a radios array holding
        // a report for each port.
        const QJsonObject summary = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(summary["command"].toString(), QString("identify"));
        const QJsonObject report = summary["radios"].toArray().at(0).toObject();
        QCOMPARE(report["result"].toString(), QString("succeeded"));
        QCOMPARE(report["description"].toString(), QString("identified"));
        QCOMPARE(report["bandLowerMHz"].toInt(), 136);
        QVERIFY(report["read"].toArray().isEmpty());
        QCOMPARE(ProgressLines(run.err, radio->devicePath()), QStringList{"identified (1/1)"});
        // Besides the progress line, standard error names the identified band and family.
        QVERIFY2(run.err.contains("136-174 MHz  family A0"), qPrintable(run.err));
    }

    // One line per finished step, counted from 1: the identification before a write is one.
    void progressCountsEveryStep() {
        auto radio = StartRadio();
        QVERIFY(radio);
        FillKnown(radio->radio());
        const QString image = path("progress.orvex");
        const CliRun read = RunCli(
            {"read", "--port", radio->devicePath(), "--output", image, "--areas", "options,dtmf"});
        QCOMPARE(read.exitCode, 0);
        // Areas run in a fixed order, dtmf before options, whatever order --areas gives.
        QCOMPARE(ProgressLines(read.err, radio->devicePath()),
                 (QStringList{"dtmf read (1/2)", "options read (2/2)"}));

        const CliRun write = RunCli({"write", "--port", radio->devicePath(), image, "--verify",
                                     "--json", "--areas", "options,dtmf"});
        QCOMPARE(write.exitCode, 0);
        // Five steps: the identification, one write per area, then one read per area for --verify.
        QCOMPARE(ProgressLines(write.err, radio->devicePath()),
                 (QStringList{"identified (1/5)", "dtmf written (2/5)", "options written (3/5)",
                              "dtmf read (4/5)", "options read (5/5)"}));
        const QJsonObject report =
            QJsonDocument::fromJson(write.out.toUtf8())["radios"].toArray().at(0).toObject();
        QCOMPARE(report["description"].toString(), QString("written and verified"));
    }

    void identifyWithoutARadio() {
        // No radio is started. The port names a file that does not exist in the test folder, and
        // the failure is a single line with exit code 2.
        const CliRun run = RunCli({"identify", "--port", path("no-such-device")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("did not open"));
        QCOMPARE(run.err.count('\n'), 1);
    }
};

ORVEX_TEST_GUILESS_MAIN(CliEndToEndTest)
#include "tst_cli_e2e.moc"
