/*
 * Checks how AssignComPorts maps the system's serial devices and a list of named devices onto COM
 * numbers, and the NaturalLess ordering used to sort them. The result has nine entries: entry 0
 * must be empty and entries 1 to 8 are COM1 to COM8, compared with each row's expected list.
 */
#include <QtTest>

#include "core/link/PortCatalog.h"
#include "support/TestMain.h"

using namespace orvex;

using Devices = std::vector<std::string>;
// Registers the device list type so QTest data columns can hold it.
Q_DECLARE_METATYPE(Devices)

class PortCatalogTest : public QObject {
    Q_OBJECT

  private slots:
    void assignment_data() {
        QTest::addColumn<Devices>("system");
        QTest::addColumn<Devices>("named");
        QTest::addColumn<Devices>("com");  // COM1 to COM8
        QTest::newRow("nothing") << Devices{} << Devices{} << Devices(8, "");
        // System devices fill upward from COM1, USB and ACM adapters before the rest and each
        // group in natural order, so ttyUSB2 comes before ttyUSB10.
        QTest::newRow("usb first, natural order")
            << Devices{"/dev/ttyS0", "/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyUSB2"} << Devices{}
            << Devices{
                   "/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0", "", "", "", ""};
        // Named devices fill downward from COM8 in list order, leaving the slots between them
        // empty.
        QTest::newRow("named take COM8 down")
            << Devices{"/dev/ttyUSB0"} << Devices{"/dev/pts/3", "/dev/pts/4"}
            << Devices{"/dev/ttyUSB0", "", "", "", "", "", "/dev/pts/4", "/dev/pts/3"};
        // A device that is both found and named keeps only its named slot.
        QTest::newRow("a named system device is not listed twice")
            << Devices{"/dev/ttyUSB0", "/dev/ttyUSB1"} << Devices{"/dev/ttyUSB1"}
            << Devices{"/dev/ttyUSB0", "", "", "", "", "", "", "/dev/ttyUSB1"};
        // Nine system devices and one named: the named one takes COM8, the first seven system
        // devices fill COM1 to COM7, and ttyS8 and ttyS9 get no number.
        QTest::newRow("more devices than numbers")
            << Devices{"/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyS4", "/dev/ttyS5",
                       "/dev/ttyS6", "/dev/ttyS7", "/dev/ttyS8", "/dev/ttyS9"}
            << Devices{"/dev/pts/1"}
            << Devices{"/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyS4",
                       "/dev/ttyS5", "/dev/ttyS6", "/dev/ttyS7", "/dev/pts/1"};
        // The usbserial adapter counts as USB and goes ahead of the Bluetooth port.
        QTest::newRow("mac adapters")
            << Devices{"/dev/cu.Bluetooth-Incoming-Port", "/dev/cu.usbserial-1410"} << Devices{}
            << Devices{"/dev/cu.usbserial-1410",
                       "/dev/cu.Bluetooth-Incoming-Port",
                       "",
                       "",
                       "",
                       "",
                       "",
                       ""};
    }
    void assignment() {
        QFETCH(Devices, system);
        QFETCH(Devices, named);
        QFETCH(Devices, com);
        const ComAssignment assigned = AssignComPorts(system, named);
        QVERIFY(assigned[0].empty());
        QCOMPARE(Devices(assigned.begin() + 1, assigned.end()), com);
    }

    // Digit runs compare by value, so 2 < 10 and 01 < 2, while letters compare by character, so
    // ttyS9 < ttyUSB0 because S precedes U; equal strings are not less.
    void naturalOrder() {
        QVERIFY(NaturalLess("ttyUSB2", "ttyUSB10"));
        QVERIFY(!NaturalLess("ttyUSB10", "ttyUSB2"));
        QVERIFY(NaturalLess("ttyS9", "ttyUSB0"));
        QVERIFY(NaturalLess("a01", "a2"));
        QVERIFY(!NaturalLess("same", "same"));
    }
};

ORVEX_TEST_APPLESS_MAIN(PortCatalogTest)
#include "tst_port_catalog.moc"
