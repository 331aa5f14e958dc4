/*
 * Runs the radio simulator as a separate process and talks to it over the serial device it
 * announces, as a real client would. startTool launches the tool and returns the first line it
 * prints. The first test writes data, stops the tool with SIGTERM, and checks that the memory file
 * was saved. It then starts a second run on the same file and reads the data back. The second test
 * checks that each bad option makes the tool exit with code 2 without offering a device.
 */
#include <QtTest>

#include <QProcess>

#include "SerialExchange.h"
#include "support/TestMain.h"

using namespace orvex::test;

namespace {

// Starts orvex-radio-sim and returns the device it prints, or an empty string.
QString startTool(QProcess& tool, const QStringList& arguments) {
    tool.start(ORVEX_RADIO_SIM, arguments);
    // A tool that fails to start yields an empty string, so the caller's device check fails and
    // prints the empty text.
    if (!tool.waitForStarted(kPatienceMs)) return {};
    QDeadlineTimer deadline(kPatienceMs);
    // Each wait uses only what is left of one shared deadline, so the whole wait for a line stays
    // within kPatienceMs; on timeout readLine yields an empty string.
    while (!tool.canReadLine() && !deadline.hasExpired())
        tool.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    return QString::fromLocal8Bit(tool.readLine()).trimmed();
}

}  // namespace

class RadioSimToolTest : public QObject {
    Q_OBJECT

  private slots:
    void servesTheBandAndKeepsItsMemory() {
        QTemporaryDir dir;
        const QString memory = dir.filePath("radio.bin");
        const QStringList arguments{"--band", "136-174", "--no-pace", "--memory", memory};
        const QByteArray data = QByteArray::fromHex("00251445002514450000000000FFFF00");

        QProcess tool;
        const QString device = startTool(tool, arguments);
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));
        {
            QSerialPort port;
            QVERIFY(openAt9600(port, device));
            QCOMPARE(exchange(port, kOpening, 9), QByteArray::fromHex("AA010306010704A000"));
            QCOMPARE(exchange(port, QByteArray::fromHex("0658001010") + data, 1),
                     QByteArray::fromHex("06"));
        }
        tool.terminate();  // SIGTERM: the memory is saved on the way out
        QVERIFY(tool.waitForFinished(kPatienceMs));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(QFileInfo(memory).size(), 65536);

        // A new run loads it again.
        QProcess again;
        const QString secondDevice = startTool(again, arguments);
        QVERIFY(!secondDevice.isEmpty());
        QSerialPort port;
        QVERIFY(openAt9600(port, secondDevice));
        QCOMPARE(exchange(port, kOpening, 9).size(), 9);
        const QByteArray reply = exchange(port, QByteArray::fromHex("0653000040"), 69);
        // Bytes 21 to 36 of the reply must equal the data written in the first run, proving the
        // memory file was loaded.
        QCOMPARE(reply.mid(5 + 16, 16), data);
        port.close();
        again.terminate();
        QVERIFY(again.waitForFinished(kPatienceMs));
    }

    // Each row holds one malformed or unknown option the tool must refuse.
    void refusesWrongOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("band without dash") << QStringList{"--band", "400"};
        QTest::newRow("band upside down") << QStringList{"--band", "470-400"};
        QTest::newRow("family not a byte") << QStringList{"--family", "0x1A0"};
        QTest::newRow("junk not hex") << QStringList{"--junk", "0G"};
        QTest::newRow("negative delay") << QStringList{"--delay", "-5"};
        QTest::newRow("unknown option") << QStringList{"--loud"};
    }
    void refusesWrongOptions() {
        QFETCH(QStringList, arguments);
        QProcess tool;
        tool.start(ORVEX_RADIO_SIM, arguments);
        QVERIFY(tool.waitForFinished(kPatienceMs));
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY(tool.readAllStandardOutput().isEmpty());  // no device was offered
        QVERIFY(!tool.readAllStandardError().isEmpty());
    }
};

ORVEX_TEST_GUILESS_MAIN(RadioSimToolTest)
#include "tst_radio_sim_tool.moc"
