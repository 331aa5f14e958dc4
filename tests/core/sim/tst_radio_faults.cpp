/*
 * Checks how the simulated radio behaves when each of its fault settings is on, driving it through
 * a RadioLink that holds the radio, its virtual clock and the PC-side port. Each test first sets
 * fields of radio.faults() or radio.config(). It then sends bytes with identify, send, exchange or
 * settle. Finally it compares link.received, the transcript or the recorded times with the
 * expected bytes, acknowledgement counts or timings. Faults are set before the exchange they
 * should affect, and several tests then check that the radio recovers and answers normally.
 */
#include <QtTest>

#include "RadioLink.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Fault-free reply to the opening command; expected faulty replies are built from it by adding
// bytes in front, cutting it short or replacing it.
const QByteArray kIdentification = hex("AA040000040700A000");
// First read request, with its leading 0x06; without faults its reply is 69 bytes, a 5-byte header
// plus the 64 (0x40) bytes asked for.
const QByteArray kFirstRead = hex("0653000040");

// Builds write frame number frame: the three fixed bytes, then frame * 16 as the low address byte,
// 0x10, and sixteen copies of frame. Frame 2 fills 0x20 to 0x2F with 0x02, so the last byte of
// each 16-byte slot equals its frame number; addresses stay distinct only for frames 0 to 15.
QByteArray writeFrame(int frame) {
    QByteArray bytes = hex("065800");
    bytes.append(static_cast<char>(frame * 16)).append('\x10');
    return bytes.append(QByteArray(16, static_cast<char>(frame)));
}

// Opening command, then `frames` write frames, each sent after the previous one's
// acknowledgement time has passed. Returns the number of acknowledgements.
int writeSession(RadioLink& link, int frames) {
    link.identify();
    // Drops the identification bytes so that only replies to the write frames are counted.
    link.received.clear();
    for (int frame = 0; frame < frames; ++frame) {
        link.send(writeFrame(frame));
        link.settle();
    }
    // Each acknowledgement is one 0x06 byte, so counting them gives the number of frames answered.
    return static_cast<int>(link.received.count('\x06'));
}

}  // namespace

// Qt test class whose private slots run as test functions; each _data slot supplies the rows for
// the slot with the same name minus the suffix.
class RadioFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void identificationFaults_data() {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("reply");
        // Each row gives the faults to set and the exact bytes the PC should then get: junk goes
        // before the identification, a shorter length cuts it, and a silent radio sends nothing.
        QTest::newRow("none") << false << QByteArray() << 0xA0 << 9 << kIdentification;
        QTest::newRow("silent") << true << QByteArray() << 0xA0 << 9 << QByteArray();
        QTest::newRow("one junk byte")
            << false << hex("13") << 0xA0 << 9 << hex("13") + kIdentification;
        QTest::newRow("junk with AA in it")
            << false << hex("00AAFF") << 0xA0 << 9 << hex("00AAFF") + kIdentification;
        QTest::newRow("wrong family")
            << false << QByteArray() << 0xB0 << 9 << hex("AA040000040700B000");
        QTest::newRow("eight bytes")
            << false << QByteArray() << 0xA0 << 8 << kIdentification.left(8);
        QTest::newRow("junk then short")
            << false << hex("FF") << 0xA0 << 5 << hex("FF") + kIdentification.left(5);
        // Length 0 with junk leaves only the junk, so junk is sent even when no identification
        // byte is.
        QTest::newRow("nothing but junk") << false << hex("0102") << 0xA0 << 0 << hex("0102");
    }
    void identificationFaults() {
        QFETCH(bool, silent);
        QFETCH(QByteArray, junk);
        QFETCH(int, family);
        QFETCH(int, length);
        QFETCH(QByteArray, reply);
        RadioLink link;
        link.radio.faults().silent = silent;
        link.radio.faults().junkBeforeIdentification.assign(junk.begin(), junk.end());
        link.radio.config().familyByte = static_cast<std::uint8_t>(family);
        link.radio.faults().identificationLength = length;
        QCOMPARE(link.identify(), reply);
        // Whatever the fault, the PC sent exactly the opening command, so every difference lies in
        // the radio's reply.
        QCOMPARE(link.transcriptBytes(WireDirection::ToRadio), RadioLink::kOpeningCommand);
    }

    void silentRadioHearsNothingUntilSwitchedBack() {
        RadioLink link;
        link.identify();
        link.radio.faults().silent = true;
        // A write frame for address 0 filled with 0x22; memory starts as 0xFF, so a silent radio
        // that neither stores nor acknowledges it leaves byte 0 as it was.
        link.send(hex("0658000010") + QByteArray(16, '\x22'));
        link.settle();
        QCOMPARE(link.exchange(kFirstRead), QByteArray());
        QCOMPARE(static_cast<int>(link.radio.memory()[0]), 0xFF);  // the frame was not heard

        link.radio.faults().silent = false;
        // Clearing silent is enough: the earlier opening still holds, so the read gets its full
        // reply without a new identify.
        QCOMPARE(link.exchange(kFirstRead).size(), 69);
    }

    void shortReadReply_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("none") << 0;
        QTest::newRow("header only") << 5;
        // 68 is one byte short of the full 69-byte reply.
        QTest::newRow("one short") << 68;
    }
    void shortReadReply() {
        QFETCH(int, length);
        RadioLink link;
        fillWithPattern(link.radio);
        link.identify();
        link.radio.faults().readReplyLength = length;
        const QByteArray reply = link.exchange(kFirstRead);
        // Expected bytes are the header echoing address 0 and length 0x40, then the 64-byte block,
        // cut to length; length 5 keeps only the header and 0 gives an empty reply.
        QCOMPARE(reply, (hex("5700000040") + memoryBlock(link.radio, 0)).left(length));
    }

    void withheldAcknowledgement_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("everyTime");
        QTest::addColumn<int>("acksFirstSession");
        QTest::addColumn<int>("acksSecondSession");
        // withholdAckOfWriteFrame counts frames from 1. When it fires only once, the first session
        // gets 3 of 4 acknowledgements and the second gets all 4. Every time means 3 in both
        // sessions. Frame 9 lies past the 4 frames sent, so nothing is held back.
        QTest::newRow("first frame, once") << 1 << false << 3 << 4;
        QTest::newRow("third frame, once") << 3 << false << 3 << 4;
        QTest::newRow("third frame, every time") << 3 << true << 3 << 3;
        QTest::newRow("beyond the write") << 9 << true << 4 << 4;
    }
    void withheldAcknowledgement() {
        QFETCH(int, frame);
        QFETCH(bool, everyTime);
        QFETCH(int, acksFirstSession);
        QFETCH(int, acksSecondSession);
        RadioLink link;
        link.radio.faults().withholdAckOfWriteFrame = frame;
        link.radio.faults().withholdAckEveryTime = everyTime;
        // The same link runs two sessions, so the second shows whether the fault was used up by
        // the first.
        QCOMPARE(writeSession(link, 4), acksFirstSession);
        QCOMPARE(writeSession(link, 4), acksSecondSession);
        // Every frame was stored; only an acknowledgement went missing.
        for (int stored = 0; stored < 4; ++stored)
            QCOMPARE(static_cast<int>(link.radio.memory()[16 * stored + 15]), stored);
    }

    void withheldAcknowledgementIsTheCountedFrame() {
        RadioLink link;
        link.identify();
        // Totals after each frame come out 1, 1, 2: the second frame sent (index 1) is the one not
        // acknowledged, which shows the count starts at 1.
        link.radio.faults().withholdAckOfWriteFrame = 2;
        link.received.clear();
        QVector<int> acknowledged;
        for (int frame = 0; frame < 3; ++frame) {
            link.send(writeFrame(frame));
            link.settle();
            acknowledged.append(static_cast<int>(link.received.size()));
        }
        QCOMPARE(acknowledged, (QVector<int>{1, 1, 2}));
    }

    void acknowledgementsWithMore_data() {
        QTest::addColumn<int>("extraAcks");
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<QByteArray>("afterEachFrame");
        // afterEachFrame is the acknowledgement, then extraAcks more 0x06 bytes, then the
        // junkAfterAck bytes, repeated for every frame.
        QTest::newRow("plain") << 0 << QByteArray() << hex("06");
        QTest::newRow("two extra") << 2 << QByteArray() << hex("060606");
        QTest::newRow("noise") << 0 << hex("15AA") << hex("0615AA");
        QTest::newRow("extra and noise") << 1 << hex("00") << hex("060600");
    }
    void acknowledgementsWithMore() {
        QFETCH(int, extraAcks);
        QFETCH(QByteArray, junk);
        QFETCH(QByteArray, afterEachFrame);
        RadioLink link;
        link.identify();
        link.radio.faults().extraAcks = extraAcks;
        link.radio.faults().junkAfterAck = std::vector<std::uint8_t>(junk.begin(), junk.end());
        for (int frame = 0; frame < 2; ++frame) {
            // exchange returns only what came back for this frame, so each frame must bring the
            // whole pattern, and the extra bytes never stop the frame being stored.
            QCOMPARE(link.exchange(writeFrame(frame)), afterEachFrame);
            QCOMPARE(static_cast<int>(link.radio.memory()[16 * frame + 15]), frame);
        }
    }

    void slowRadioStartsItsRepliesLate_data() {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("none") << 0;
        QTest::newRow("300 ms") << 300;
        QTest::newRow("1200 ms, past the PC's watchdog") << 1200;
    }
    void slowRadioStartsItsRepliesLate() {
        QFETCH(int, delayMs);
        RadioLink link;
        link.radio.faults().responseDelayMs = delayMs;
        link.send(RadioLink::kOpeningCommand);
        // 2000 ms covers the longest 1200 ms delay plus about 17.7 ms for the 17 bytes of command
        // and reply on the wire.
        link.clock.advanceMs(2000);
        const auto times = link.transcriptTimes(WireDirection::ToPc);
        // With no delay the first reply byte arrives at (9 * 3125 + 2) / 3 = 9375 us, counted from
        // 0 on a fresh link; the + 2 rounds thirds of a microsecond up.
        QCOMPARE(times.size(), std::size_t(9));
        // Eight command bytes, the delay, then the first reply byte.
        QCOMPARE(times.front().count(), delayMs * 1000 + (9 * 3125 + 2) / 3);

        // Acknowledgements are late too.
        link.received.clear();
        link.send(writeFrame(0));
        const Micros sent = link.clock.now();
        // Stops as soon as the first byte comes back, or after 3 s, so the transcript's last entry
        // is the acknowledgement.
        link.clock.runUntil([&] { return !link.received.isEmpty(); }, std::chrono::seconds(3));
        // A write frame is 21 bytes, and with the 1-byte acknowledgement that is 22 byte times:
        // (22 * 3125 + 2) / 3 = 22917 us after sending when there is no delay.
        QCOMPARE(link.radio.transcript().back().time - sent,
                 Micros(delayMs * 1000 + (22 * 3125 + 2) / 3));
    }

    void pulledCableAfterSomeBytes_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("pcBytesHeard");
        QTest::addColumn<int>("radioBytesReceived");
        // The byte count covers both directions and the 8 command bytes come first, so 11 means
        // the radio heard 8 and the PC got 3 reply bytes, and 17 ends on the ninth reply byte.
        QTest::newRow("during the opening command") << 5 << 5 << 0;
        QTest::newRow("on its last byte") << 8 << 8 << 0;
        QTest::newRow("during the identification") << 11 << 8 << 3;
        QTest::newRow("on the last reply byte") << 17 << 8 << 9;
    }
    void pulledCableAfterSomeBytes() {
        QFETCH(int, bytes);
        QFETCH(int, pcBytesHeard);
        QFETCH(int, radioBytesReceived);
        RadioLink link;
        link.radio.faults().pullCableAfterBytes = bytes;
        link.identify();
        QCOMPARE(link.transcriptBytes(WireDirection::ToRadio).size(), pcBytesHeard);
        QCOMPARE(link.received, kIdentification.left(radioBytesReceived));
        // Pulling the cable happens once: the fault is cleared after it fires, and the port stays
        // missing until a radio is attached again.
        QCOMPARE(link.events.back(), PortEvent::Failed);
        QVERIFY(!link.port->isOpen());
        QVERIFY(!link.ports.exists(RadioLink::kCom));
        QVERIFY(!link.radio.isPluggedIn());
        QVERIFY(!link.radio.faults().pullCableAfterBytes.has_value());
        QCOMPARE(link.port->open(RadioLink::kCom, LineSettings{}), OpenFailure::NoSuchPort);

        // Plugged in again, the radio works as before.
        link.ports.attach(RadioLink::kCom, link.radio);
        // After attach the same COM number opens again, and the radio answers the opening as if
        // nothing had happened.
        QCOMPARE(link.port->open(RadioLink::kCom, LineSettings{}), OpenFailure::None);
        QCOMPARE(link.identify(), kIdentification);
    }

    void pulledCableCountsFromWhenTheFaultIsSet() {
        RadioLink link;
        link.identify();
        link.identify();
        link.radio.faults().pullCableAfterBytes = 10;  // 34 bytes have travelled already
        // Counting starts from when the fault is set: 10 more bytes are 8 command bytes plus 2
        // reply bytes, so only two identification bytes arrive.
        QCOMPARE(link.identify(), kIdentification.left(2));
        QCOMPARE(link.events.back(), PortEvent::Failed);
    }

    void ignoredOpeningsThenAnswers_data() {
        QTest::addColumn<int>("ignored");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void ignoredOpeningsThenAnswers() {
        QFETCH(int, ignored);
        RadioLink link;
        link.radio.faults().ignoreOpenings = ignored;
        // While ignoreOpenings is above zero each opening gets no reply and the radio stays out of
        // programming mode.
        for (int attempt = 0; attempt < ignored; ++attempt) {
            QCOMPARE(link.identify(), QByteArray());
            // Not in programming mode: reads are not answered either.
            QCOMPARE(link.exchange(kFirstRead), QByteArray());
        }
        QCOMPARE(link.identify(), kIdentification);
        QCOMPARE(link.exchange(kFirstRead).size(), 69);
        QCOMPARE(link.identify(), kIdentification);
        // Each ignored opening used up one count, so the count is back at 0 and later openings are
        // answered.
        QCOMPARE(link.radio.faults().ignoreOpenings, 0);
    }
};

ORVEX_TEST_APPLESS_MAIN(RadioFaultsTest)
#include "tst_radio_faults.moc"
