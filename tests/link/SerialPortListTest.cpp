/*
 * Checks how the list of serial ports is built and how tty names map to COM numbers. EnumerateList
 * takes the highest number for the fixed or added ports, then switches for existing ports only,
 * for free ports only, and for adding the numbers the walk missed. It asks the program's port
 * source for devices, reads the number from the "(COMn)" in each friendly name, and falls back to
 * COM1 up to the limit when the walk fails. Most tests replace the source with a prepared one; the
 * filter test uses the fixture's simulated port. The last test checks the fixed numbering without
 * a list.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/Failure.h"
#include "link/SerialPortList.h"
#include "support/LinkFixture.h"

namespace {

using boxlink::clsSerialPortList;
using boxlink::PortDevice;
using testing_support::LinkFixture;

// Existence is a device file on disk: the simulator is on a pseudo-terminal.
class PortList : public LinkFixture {
protected:
    PortList() : LinkFixture(testing_support::BoxLine::Pty) {}
    // Replaces the fixture's listing with `source`.
    boxlink::ListedPortSource &freshSource() {
        auto s = std::make_unique<boxlink::ListedPortSource>();
        auto *raw = s.get();
        app().port.portSource = std::move(s);
        return *raw;
    }
    static QStringList names(clsSerialPortList &list) {
        QStringList out;
        // Ports are numbered from 1 to PortCount(); 0 and PortCount() + 1 throw.
        for (int i = 1; i <= list.PortCount(); ++i)
            out << list.port(i).COMxString();
        return out;
    }
};

TEST_F(PortList, DevicesInWalkOrderWithNameDescriptionAndNumber) {
    auto &src = freshSource();
    src.add(7, "/dev/ttyUSB2");
    src.add(1, "/dev/ttyS0", "Communications Port", false);
    // Given as friendly name, description and location. The number 12 comes from the name, the USB
    // mark from the end of the location.
    src.addDevice({"Adapter (COM12)", "USB Serial Port", "Port_#0001.Hub_#0004 USB"});
    clsSerialPortList list;
    list.EnumerateList(16, false, false, false);
    ASSERT_EQ(list.PortCount(), 3);
    EXPECT_EQ(names(list), (QStringList{"COM7", "COM1", "COM12"}));
    EXPECT_EQ(list.port(1).Name, "USB Serial Port (COM7)");
    EXPECT_EQ(list.port(1).Description, "USB Serial Port");
    EXPECT_EQ(list.port(1).DevPath, "/dev/ttyUSB2");
    EXPECT_TRUE(list.port(1).IsUsb);
    EXPECT_FALSE(list.port(2).IsUsb);
    EXPECT_EQ(list.port(2).Description, "Communications Port");
    EXPECT_EQ(list.port(3).COMx, 12);
    EXPECT_TRUE(list.port(3).IsUsb);
    EXPECT_FALSE(list.port(3).IsBusy);
    EXPECT_FALSE(list.port(3).WasBusy);
    EXPECT_THROW(list.port(0), core::Failure);
    EXPECT_THROW(list.port(4), core::Failure);
}

TEST_F(PortList, FriendlyNamesWithoutAPortNumberAreSkipped) {
    auto &src = freshSource();
    // Each name but the last breaks the "(COMn)" form: no bracket, no digits, a letter for the
    // number, no closing bracket, or stray characters around the digit. Such a device is left out
    // without ending the walk.
    for (const char *name :
         {"Modem", "Adapter (COM)", "Adapter (COMx)", "Adapter (COM3", "Adapter (COM 4x)", "Good (COM4)"})
        src.addDevice({name, "USB Serial Port", ""});
    clsSerialPortList list;
    list.EnumerateList(16, false, false, false);
    EXPECT_EQ(names(list), QStringList{"COM4"});
}

TEST_F(PortList, FailedWalkGivesTheFixedList) {
    auto &src = freshSource();
    src.add(3, "/dev/ttyUSB0");
    // The device added above must not matter: a failed walk gives COM1 to COM4 with bare names and
    // no descriptions, and a limit of 0 gives an empty list.
    src.walkFails = true;
    clsSerialPortList list;
    list.EnumerateList(4, false, false, false);
    EXPECT_EQ(names(list), (QStringList{"COM1", "COM2", "COM3", "COM4"}));
    EXPECT_EQ(list.port(2).Name, "COM2");
    EXPECT_TRUE(list.port(2).Description.isEmpty());
    list.EnumerateList(0, false, false, false);
    EXPECT_EQ(list.PortCount(), 0);
}

TEST_F(PortList, AWalkThatFindsNothingStaysEmpty) {
    // A walk that succeeds and finds nothing differs from one that fails: it does not bring in the
    // fixed list.
    freshSource();
    clsSerialPortList list;
    list.EnumerateList(16, false, false, false);
    EXPECT_EQ(list.PortCount(), 0);
}

TEST_F(PortList, OtherPortsAreAppendedAfterTheWalk) {
    auto &src = freshSource();
    src.add(3, "/dev/ttyUSB0");
    src.add(5, "/dev/ttyUSB1");
    clsSerialPortList list;
    list.EnumerateList(16, false, false, true);
    // Found ports keep their walk order, then the missing numbers from 1 to 16 follow in ascending
    // order. COM3 and COM5 are not repeated, so there are 16 entries.
    QStringList expected{"COM3", "COM5", "COM1", "COM2", "COM4"};
    for (int i = 6; i <= 16; ++i)
        expected << "COM" + QString::number(i);
    EXPECT_EQ(names(list), expected);
    EXPECT_EQ(list.port(3).Name, "COM1");
}

TEST_F(PortList, OtherPortsOnlyJoinANonEmptyWalk) {
    // The limit n bounds only the added numbers: with 20 and 2 found and n = 3, COM20 stays and
    // just COM1 and COM3 are added. With nothing found, nothing is added either.
    const struct {
        const char *name;
        std::vector<int> walk; // COM numbers the device walk finds
        bool walkFails;
        int n;
        QStringList expected;
    } cases[] = {
        {"walk found nothing", {}, false, 4, {}},
        {"walk failed: the fixed list once", {3}, true, 3, {"COM1", "COM2", "COM3"}},
        {"no other ports", {3}, false, 0, {"COM3"}},
        {"every other port found", {2, 1}, false, 2, {"COM2", "COM1"}},
        {"numbers beyond n", {20, 2}, false, 3, {"COM20", "COM2", "COM1", "COM3"}},
    };
    for (const auto &c : cases) {
        // Devices add up within a source, so each row needs its own.
        auto &src = freshSource();
        for (int com : c.walk)
            src.addDevice({"Port (COM" + QString::number(com) + ")", "USB Serial Port", ""});
        src.walkFails = c.walkFails;
        clsSerialPortList list;
        list.EnumerateList(c.n, false, false, true);
        EXPECT_EQ(names(list), c.expected) << c.name;
    }
}

TEST_F(PortList, OnlyALocationEndingInUsbMarksAUsbPort) {
    auto &src = freshSource();
    // "USB hub 2" has the word at the wrong end and does not count. All five devices carry the
    // same number and still give five entries, so the walk does not merge duplicates.
    for (const char *location : {"Port_#0002.Hub_#0001 USB", "USB", "USB hub 2", "PCI bus 0", ""})
        src.addDevice({"Port (COM1)", "", location});
    clsSerialPortList list;
    list.EnumerateList(16, false, false, false);
    ASSERT_EQ(list.PortCount(), 5);
    const bool expected[] = {true, true, false, false, false};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(list.port(i).IsUsb, expected[i - 1]) << i;
}

TEST_F(PortList, ExistenceAndBusyFilters) {
    // The fixture lists the simulator's pseudo-terminal as COM kSimCom.
    ports->add(9, "/dev/no-such-serial-device");
    clsSerialPortList list;
    list.EnumerateList(16, false, false, false);
    EXPECT_EQ(names(list), (QStringList{"COM5", "COM9"}));
    // The existence filter drops COM9, which has no device file behind it.
    list.EnumerateList(16, true, false, false);
    EXPECT_EQ(names(list), QStringList{"COM5"});
    list.EnumerateList(16, false, true, false);
    EXPECT_EQ(names(list), QStringList{"COM5"}) << "an absent port cannot be opened either";

    // A copy, because the enumeration below empties the list while this port is still queried.
    const boxlink::clsSerialPort simPort = list.port(1);
    EXPECT_FALSE(simPort.checkIfOpen());
    openPort();
    EXPECT_TRUE(simPort.checkIfOpen()) << "held by the program";
    // The port exists but is now held, so the two filters together leave nothing.
    list.EnumerateList(16, true, true, false);
    EXPECT_EQ(list.PortCount(), 0);
    port().setPortOpen(false);
    EXPECT_FALSE(simPort.checkIfOpen());
}

// The first devices of each family share 1 to 16: ttyS0-3 are 1-4, ttyUSB0-7 are 5-12 and
// ttyACM0-3 are 13-16. Later ones get 1000, 2000 or 3000 plus their own number, so ttyUSB8 is
// 2008.
TEST(TtyNumbering, FixedBlocksPerFamilyBothWays) {
    struct Case {
        const char *tty;
        int com;
        const char *description;
    } cases[] = {
        {"ttyS0", 1, "Communications Port"},    {"ttyS3", 4, "Communications Port"},
        {"ttyUSB0", 5, "USB Serial Port"},      {"ttyUSB7", 12, "USB Serial Port"},
        {"ttyACM0", 13, "USB Serial Port"},     {"ttyACM3", 16, "USB Serial Port"},
        {"ttyS4", 1004, "Communications Port"}, {"ttyUSB8", 2008, "USB Serial Port"},
        {"ttyACM999", 3999, "USB Serial Port"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(boxlink::comNumberOfTty(c.tty), c.com) << c.tty;
        EXPECT_EQ(boxlink::ttyOfComNumber(c.com), c.tty) << c.com;
        EXPECT_EQ(boxlink::descriptionOfTty(c.tty), c.description) << c.tty;
        boxlink::SystemPortSource system;
        // The path follows from the number alone, whether or not this machine has such a device.
        EXPECT_EQ(system.devicePath(c.com), QString("/dev/") + c.tty);
    }
    // ttyUSB1000 would give 3000 and run into the ttyACM block, so device numbers end at 999.
    for (const char *other : {"ttyAMA0", "tty0", "ttyS", "ttyUSB1000", "pts/3", "ttyusb0"})
        EXPECT_EQ(boxlink::comNumberOfTty(other), 0) << other;
    // 1003 and 2007 would be second numbers for ttyS3 and ttyUSB7, which already have 4 and 12.
    // They stay unassigned so that the mapping is the same both ways.
    for (int com : {0, 17, 1000, 1003, 2007, 4000, -1})
        EXPECT_TRUE(boxlink::ttyOfComNumber(com).isEmpty()) << com;
}

} // namespace
