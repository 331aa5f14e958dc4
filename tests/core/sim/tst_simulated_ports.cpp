/*
 * Checks the simulated serial-port hub: which COM numbers open, that only one control can hold a
 * port, how radio bytes reach a control's receive queue, overflow, pulled cables and detached
 * radios. Each test builds a VirtualClock, a SimulatedRadio and a SimulatedPorts hub, or uses the
 * RadioLink that holds them, then makes Control objects from the hub's port factory. Bytes move
 * only when the clock is advanced. So each test sends, advances a number of milliseconds, then
 * looks at event counts, waiting bytes, the radio's transcript and the hub's per-port stats.
 */
#include <QtTest>

#include "RadioLink.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// A serial control that only counts its events; its bytes stay waiting.
struct Control {
    // ports.factory() yields a callable that makes a new port each time it is called. The handler
    // captures this, so a Control must stay where it was built; Received events add to received
    // and every other event adds to failed.
    explicit Control(const SimulatedPorts& ports) : port(ports.factory()()) {
        port->setEventHandler(
            [this](PortEvent event) { (event == PortEvent::Received ? received : failed) += 1; });
    }
    void send(const QByteArray& bytes) {
        port->write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));
    }
    QByteArray takeAll() {
        QByteArray bytes;
        // Drains the queue one byte at a time; readByte gives 0 on an empty queue, so bytesWaiting
        // guards the loop.
        while (port->bytesWaiting() > 0)
            bytes.append(static_cast<char>(port->readByte()));
        return bytes;
    }

    std::unique_ptr<SerialPort> port;
    int received = 0;
    int failed = 0;
};

const QByteArray kIdentification = QByteArray::fromHex("AA040000040700A000");

}  // namespace

class SimulatedPortsTest : public QObject {
    Q_OBJECT

  private slots:
    void openFindsOnlyExistingPorts_data() {
        QTest::addColumn<int>("com");
        QTest::addColumn<OpenFailure>("result");
        QTest::newRow("radio on COM3") << 3 << OpenFailure::None;
        QTest::newRow("empty COM5") << 5 << OpenFailure::None;
        // An attached radio and an empty port both open; numbers the hub never had give NoSuchPort
        // and are counted as refused opens.
        QTest::newRow("absent COM1") << 1 << OpenFailure::NoSuchPort;
        QTest::newRow("absent COM8") << 8 << OpenFailure::NoSuchPort;
    }
    void openFindsOnlyExistingPorts() {
        QFETCH(int, com);
        QFETCH(OpenFailure, result);
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(3, radio);
        ports.addEmptyPort(5);
        Control control(ports);
        QCOMPARE(control.port->open(com, LineSettings{}), result);
        QCOMPARE(control.port->isOpen(), result == OpenFailure::None);
        QCOMPARE(ports.isHeldOpen(com), result == OpenFailure::None);
        QCOMPARE(ports.stats(com).opens, result == OpenFailure::None ? 1 : 0);
        QCOMPARE(ports.stats(com).refusedOpens, result == OpenFailure::None ? 0 : 1);
    }

    void secondControlFindsThePortBusy() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(2, radio);
        Control first(ports);
        Control second(ports);
        QCOMPARE(first.port->open(2, LineSettings{}), OpenFailure::None);
        QCOMPARE(second.port->open(2, LineSettings{}), OpenFailure::Busy);
        QVERIFY(!second.port->isOpen());
        // Reopening a port this same control already holds gives Other, and the port stays open.
        QCOMPARE(first.port->open(2, LineSettings{}), OpenFailure::Other);  // already open
        QVERIFY(first.port->isOpen());

        first.port->close();
        QCOMPARE(second.port->open(2, LineSettings{}), OpenFailure::None);
        // Two opens succeeded over the port's life, one by each control, and only one refusal was
        // counted.
        QCOMPARE(ports.stats(2).opens, 2);
        QCOMPARE(ports.stats(2).refusedOpens, 1);

        // A control that goes away releases the port.
        second.port.reset();
        // Destroying second's port, with no close call, frees it so first can open it again.
        QCOMPARE(first.port->open(2, LineSettings{}), OpenFailure::None);
    }

    void radioBytesReachOnlyTheOpenControl() {
        RadioLink link;
        Control other(link.ports);
        // RadioLink already holds its COM port open, so this second control is refused.
        QCOMPARE(other.port->open(RadioLink::kCom, LineSettings{}), OpenFailure::Busy);
        QCOMPARE(link.identify(), kIdentification);
        QCOMPARE(static_cast<int>(link.events.size()), 9);  // one event per byte
        QCOMPARE(other.received, 0);
        QCOMPARE(other.port->bytesWaiting(), 0);
    }

    void eachArrivalRaisesAnEventAndWaits() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        Control control(ports);
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        control.send(RadioLink::kOpeningCommand);
        // 500 ms is far more than the 17 byte times, about 17.7 ms, that the exchange needs.
        clock.advanceMs(500);
        QCOMPARE(control.received, 9);
        QCOMPARE(control.port->bytesWaiting(), 9);
        QCOMPARE(static_cast<int>(control.port->readByte()), 0xAA);
        QCOMPARE(control.port->bytesWaiting(), 8);
        control.port->clearInput();
        QCOMPARE(control.port->bytesWaiting(), 0);
        QCOMPARE(static_cast<int>(control.port->readByte()), 0);  // nothing waits
    }

    void openEmptiesTheReceiveQueue() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        Control control(ports);
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        control.send(RadioLink::kOpeningCommand);
        clock.advanceMs(500);
        QCOMPARE(control.port->bytesWaiting(), 9);
        control.port->close();
        // Closing and reopening throws away the 9 queued bytes.
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        QCOMPARE(control.port->bytesWaiting(), 0);
    }

    void bytesWithNoOpenControlAreLost() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        Control control(ports);
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        control.send(RadioLink::kOpeningCommand);
        // At 1041.67 us per byte the 8 command bytes end at about 8333 us and the first reply byte
        // at 9375 us; the second would end at about 10417 us, past 10 ms.
        clock.advanceMs(10);  // the command is in, one reply byte has arrived
        control.port->close();
        clock.advanceMs(500);
        // 17 is the 8 command bytes heard plus the 9 reply bytes the radio sent while the port was
        // closed.
        QCOMPARE(radio.transcript().size(), std::size_t(17));  // the radio did answer
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        clock.advanceMs(500);
        QCOMPARE(control.received, 1);  // only the byte that arrived before the close
        QCOMPARE(control.port->bytesWaiting(), 0);
    }

    void writesGoNowhereWithoutAnOpenPortOrRadio() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        ports.addEmptyPort(6);
        Control closed(ports);
        // closed was never opened, so its write is dropped; onEmpty is open, but on port 6, where
        // no radio is attached.
        closed.send(RadioLink::kOpeningCommand);
        Control onEmpty(ports);
        QVERIFY(onEmpty.port->open(6, LineSettings{}) == OpenFailure::None);
        onEmpty.send(RadioLink::kOpeningCommand);
        clock.advanceMs(500);
        QVERIFY(radio.transcript().empty());
        QCOMPARE(onEmpty.received + closed.received, 0);
    }

    void receiveBufferOverflowLosesBytes() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        Control control(ports);
        LineSettings small;
        small.receiveBufferSize = 4;
        QVERIFY(control.port->open(4, small) == OpenFailure::None);
        control.send(RadioLink::kOpeningCommand);
        clock.advanceMs(500);
        // With a 4-byte receive buffer only the first four reply bytes are kept; the other 5 of
        // the 9 count as overrun.
        QCOMPARE(control.takeAll(), kIdentification.left(4));
        QCOMPARE(ports.stats(4).overrunBytes, 5);
    }

    void pulledCableFailsTheOpenControl() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        Control holder(ports);
        Control bystander(ports);
        QVERIFY(holder.port->open(4, LineSettings{}) == OpenFailure::None);
        holder.send(RadioLink::kOpeningCommand);
        clock.advanceMs(10);  // one reply byte has arrived
        // Pulled after one reply byte: only the control holding the port open gets a failure
        // event.
        ports.pullCable(4);
        QCOMPARE(holder.failed, 1);
        QCOMPARE(bystander.failed, 0);
        QVERIFY(!holder.port->isOpen());
        QVERIFY(!ports.exists(4));
        QCOMPARE(ports.stats(4).failures, 1);
        QCOMPARE(holder.port->open(4, LineSettings{}), OpenFailure::NoSuchPort);

        clock.advanceMs(500);  // the rest of the reply is lost with the cable
        QCOMPARE(holder.received, 1);
        QVERIFY(!radio.isPluggedIn());
    }

    void pulledCableOfAClosedPortRaisesNothing() {
        SimulatedPorts ports;
        ports.addEmptyPort(7);
        Control control(ports);
        // Pulling a cable no control holds open raises no event but still removes the port and
        // counts one failure; a second pull of a missing port changes nothing.
        ports.pullCable(7);
        QCOMPARE(control.failed, 0);
        QCOMPARE(control.port->open(7, LineSettings{}), OpenFailure::NoSuchPort);
        ports.pullCable(7);  // already gone
        QCOMPARE(ports.stats(7).failures, 1);
    }

    void detachedRadioLeavesAnEmptyPort() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        SimulatedPorts ports;
        ports.attach(4, radio);
        // Detaching keeps the port number in the hub with nothing behind it, while pullCable
        // removes the port.
        ports.detach(4);
        QVERIFY(ports.exists(4));
        Control control(ports);
        QVERIFY(control.port->open(4, LineSettings{}) == OpenFailure::None);
        control.send(RadioLink::kOpeningCommand);
        clock.advanceMs(500);
        QVERIFY(radio.transcript().empty());
    }

    void controlsMayOutliveTheHub() {
        VirtualClock clock;
        SimulatedRadio radio(clock);
        std::unique_ptr<Control> control;
        {
            // The hub lives only in this block, and the control made from it is used after the hub
            // is destroyed.
            SimulatedPorts ports;
            ports.attach(4, radio);
            control = std::make_unique<Control>(ports);
            QVERIFY(control->port->open(4, LineSettings{}) == OpenFailure::None);
        }
        // With the hub gone, writes reach no radio and the port cannot be opened again.
        control->send(RadioLink::kOpeningCommand);
        clock.advanceMs(500);
        QVERIFY(radio.transcript().empty());
        control->port->close();
        QCOMPARE(control->port->open(4, LineSettings{}), OpenFailure::NoSuchPort);
    }
};

ORVEX_TEST_APPLESS_MAIN(SimulatedPortsTest)
#include "tst_simulated_ports.moc"
