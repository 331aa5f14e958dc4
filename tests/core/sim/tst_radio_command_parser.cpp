/*
 * Tests RadioCommandParser, which takes received bytes one at a time with their arrival times and
 * yields a command once an opening, a read or a write is complete. parse feeds a byte string to a
 * new parser, one kWireByteTime apart except for one optional longer gap, and writes each command
 * as text. The rows cover stray bytes, restarted openings, rejected lengths and write data that
 * looks like commands. They also cover the rule that a pause of more than 100 ms drops a partial
 * command.
 */
#include <QtTest>

#include "core/sim/RadioCommandParser.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Commands as text, for readable comparisons: "open", "read 0220", "write 0010 <16 bytes>".
QStringList parse(const QByteArray& bytes, int gapAfter = -1, int gapMs = 0) {
    RadioCommandParser parser;
    QStringList commands;
    WireTime at = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Bytes follow each other on the wire, except that `gapMs` separate the arrivals of
        // bytes gapAfter - 1 and gapAfter.
        at += i == gapAfter ? static_cast<WireTime>(gapMs) * 3000 : kWireByteTime;
        const auto command = parser.feed(static_cast<std::uint8_t>(bytes[i]), at);
        if (!command) continue;
        // Four lowercase hex digits with leading zeros, so 0x220 gives "0220" and 0xFFC0 gives
        // "ffc0".
        const QString address = QString::number(command->address, 16).rightJustified(4, '0');
        switch (command->kind) {
            case RadioCommand::Kind::Opening:
                commands << "open";
                break;
            case RadioCommand::Kind::Read:
                commands << "read " + address;
                break;
            case RadioCommand::Kind::Write:
                // Only 16 data bytes are shown, since a write is only accepted with length 10 hex.
                commands << "write " + address + " " +
                                QByteArray(reinterpret_cast<const char*>(command->data.data()), 16)
                                    .toHex();
                break;
        }
    }
    return commands;
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

const QByteArray kOpening = hex("50AABB4752414D02");
const QByteArray kData = hex("000102030405060708090A0B0C0D0E0F");

}  // namespace

class RadioCommandParserTest : public QObject {
    Q_OBJECT

  private slots:
    void commandsAreAssembled_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("opening") << kOpening << QStringList{"open"};
        // A read is 53, high and low address bytes, and length 40 hex; the 06 before it produces
        // no command.
        QTest::newRow("first read with its 06") << hex("0653022040") << QStringList{"read 0220"};
        QTest::newRow("later read") << hex("53FFC040") << QStringList{"read ffc0"};
        // A write is 58, the address, length 10 hex, then 16 data bytes.
        QTest::newRow("write frame")
            << hex("0658001010") + kData << QStringList{"write 0010 " + kData.toHex()};
        QTest::newRow("a whole exchange")
            << kOpening + hex("0653000040") + hex("06") + hex("53100040") + hex("06")
            << QStringList{"open", "read 0000", "read 1000"};
        QTest::newRow("stray bytes before and between")
            << hex("FF00") + kOpening + hex("AA0006") + hex("53000040")
            << QStringList{"open", "read 0000"};
        QTest::newRow("broken opening, then a whole one")
            << hex("50AABB00") + kOpening << QStringList{"open"};
        // The second 50 starts a new opening, so the rest of the command completes it.
        QTest::newRow("opening restarted on its own first byte")
            << hex("50AA50") + kOpening.mid(1) << QStringList{"open"};
        // Reads are only accepted with length 40 hex, so 41 yields nothing.
        QTest::newRow("read of another length") << hex("53000041") << QStringList{};
        // Once the length 0F is refused, the 16 bytes after it, starting 00 01, must not be taken
        // as a command either.
        QTest::newRow("write of another length, data then ignored")
            << hex("5800000F") + kData << QStringList{};
        QTest::newRow("write data may look like commands")
            << hex("58000010") + kOpening + kOpening
            << QStringList{"write 0000 " + (kOpening + kOpening).toHex()};
    }
    void commandsAreAssembled() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, commands);
        QCOMPARE(parse(bytes), commands);
    }

    void pauseOfMoreThan100MsDropsAHalfCommand_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<QStringList>("commands");
        // The stale "53 01" swallows the new request: 53 01 53 00 has no valid length byte.
        QTest::newRow("half read, 100 ms")
            << hex("5301") << hex("53000040") << 100 << QStringList{};
        // At 101 ms the stale "53 01" is dropped, so the new read parses.
        QTest::newRow("half read, 101 ms")
            << hex("5301") << hex("53000040") << 101 << QStringList{"read 0000"};
        // Split after 4 bytes, the opening survives a pause of exactly 100 ms, so only a pause of
        // more than 100 ms drops a command.
        QTest::newRow("slow opening, 100 ms")
            << kOpening.left(4) << kOpening.mid(4) << 100 << QStringList{"open"};
        QTest::newRow("slow opening, 101 ms")
            << kOpening.left(4) << kOpening.mid(4) << 101 << QStringList{};
        // The unfinished write with 9 of its 16 data bytes is dropped, and only the second write,
        // to 0020, comes out.
        QTest::newRow("half write, 101 ms")
            << hex("58001010") + kData.left(9) << hex("58002010") + kData << 101
            << QStringList{"write 0020 " + kData.toHex()};
    }
    void pauseOfMoreThan100MsDropsAHalfCommand() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, gapMs);
        QFETCH(QStringList, commands);
        // The gap falls just before the first byte of `after`, since gapAfter is the size of
        // `before`.
        QCOMPARE(parse(before + after, static_cast<int>(before.size()), gapMs), commands);
    }
};

ORVEX_TEST_APPLESS_MAIN(RadioCommandParserTest)
#include "tst_radio_command_parser.moc"
