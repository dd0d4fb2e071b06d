#include "tests/support/simulator/controller.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <gmock/gmock.h>

#include <filesystem>

#include <libudev.h>
#include <poll.h>
#include <unistd.h>

namespace sim {
namespace {

using testing::ElementsAre;

constexpr int kPatienceMs = 30000;

const Bytes kPingFrame{0x55, 0xAA, 0x55, 0xAA, 0x1E, 0, 1, 0, 0, 1, 1, 0, 0x80, 0, 0, 0,    0,
                       0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0x3E, 0x33};

bool awaitInput(int descriptor)
{
    pollfd entry{descriptor, POLLIN, 0};
    return poll(&entry, 1, kPatienceMs) == 1;
}

// The PC's end of the cable.
class SimulatorLink : public testing::Test {
protected:
    void SetUp() override
    {
        controller_.plug();
        port_ = openRaw(controller_.portPath());
    }

    void TearDown() override { close(port_); }

    void write(const Bytes& bytes) const
    {
        ASSERT_EQ(::write(port_, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    Bytes read(std::size_t count) const
    {
        Bytes bytes;
        std::uint8_t byte = 0;
        while (bytes.size() < count && awaitInput(port_) && ::read(port_, &byte, 1) == 1)
            bytes.push_back(byte);
        return bytes;
    }

    void request(std::uint16_t command, const Bytes& data = {}, std::uint16_t flags = 0x8000,
                 std::uint16_t sequence = 0) const
    {
        Bytes frame = slice(kPingFrame, 0, 30);
        put(frame, 4, pack(static_cast<std::uint16_t>(30 + data.size())));
        put(frame, 7, pack(sequence, command, flags));
        put(frame, 30, data);
        put(frame, frame.size() + 2, pack(crc16(slice(frame, 4, frame.size() - 4))));
        write(frame);
    }

    // The next reply from its result byte up to its trailer.
    Bytes reply(std::uint16_t id) const
    {
        const Bytes head = read(30);
        EXPECT_EQ(valueAt<std::uint16_t>(head, 9), id);
        const std::size_t size = std::max<int>(valueAt<std::uint16_t>(head, 4) - 30, 0);
        return slice(read(size + 4), 0, size);
    }

    Controller controller_;
    int port_ = -1;
};

TEST_F(SimulatorLink, AnswersOnlyTheSoundPing)
{
    Bytes damaged = kPingFrame;
    damaged[20] = 1;
    write({0x55, 0xAA, 0x00});
    write(damaged);
    write(kPingFrame);

    EXPECT_THAT(read(35), ElementsAre(0x55, 0xAA, 0x55, 0xAA, 0x1F, 0, 1, 0, 0, 0x02, 0x01, 0xAD,
                                      0x3C, 0, 2, 4, 1, 6, 'T', 'V', '2', '4', '0', '0', '1', '7',
                                      0, 0, 0, 0, 1, 0, 0, 0xE9, 0xD8));
    EXPECT_EQ(controller_.count(), 1);
}

TEST_F(SimulatorLink, ParametersLiveInTheEeprom)
{
    request(626, {10, 20, 30});
    EXPECT_THAT(reply(625), ElementsAre(1, 10, 20, 30));
    request(624, {}, 0xC000);
    EXPECT_THAT(reply(625), ElementsAre(1, 50, 50, 50));

    const Bytes pageTen{0x00, 0x05, 0, 0, 128, 0, 0, 0};
    request(658, pageTen);
    const Bytes exported = reply(659);
    ASSERT_EQ(exported.size(), 139U);
    request(662);
    reply(663);

    controller_.inject({.kind = Fault::Refused, .command = kImport});
    request(660, slice(exported, 1, 138));
    EXPECT_THAT(reply(661), ElementsAre(0, 0x00, 0x05, 0, 0, 128, 0, 0, 0));
    EXPECT_THAT(controller_.block(Block::Notch), ElementsAre(50, 50, 50));
    request(660, slice(exported, 1, 138));
    EXPECT_EQ(reply(661).at(0), 1);
    EXPECT_THAT(controller_.block(Block::Notch), ElementsAre(10, 20, 30));
}

TEST_F(SimulatorLink, BlocksHaveTheirWidths)
{
    const int rows[][3] = {{525, 526, 28}, {521, 522, 27}, {640, 641, 35}, {547, 548, 49},
                           {567, 568, 2},  {559, 560, 11}, {627, 629, 23}, {630, 632, 20},
                           {588, 589, 22}, {553, 554, 96}, {624, 625, 3},  {643, 644, 14},
                           {610, 612, 36}, {582, 583, 20}, {615, 616, 42}, {604, 605, 50},
                           {598, 599, 48}, {540, 541, 99}, {613, 614, 10}, {586, 587, 3},
                           {596, 597, 20}, {580, 581, 4}};
    for (const auto& [command, replyId, width] : rows) {
        for (const std::uint16_t flags : {0x8000, 0xC000}) {
            request(command, {}, flags);
            EXPECT_EQ(std::ssize(reply(replyId)), 1 + width) << command;
        }
    }
}

TEST_F(SimulatorLink, FaultsStrikeInTurn)
{
    request(kReadNotch);
    const Bytes sound = read(38);
    for (const Fault::Kind kind : {Fault::Silence, Fault::Doubled, Fault::Split, Fault::Delay,
                                   Fault::Damaged, Fault::Short, Fault::Hold})
        controller_.inject({.kind = kind, .command = kReadNotch, .after = 1});

    for (int i = 0; i < 5; ++i)
        request(kReadNotch);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read(38), sound);
    request(kReadNotch);
    EXPECT_NE(read(38), sound);
    request(kReadNotch);
    EXPECT_THAT(reply(625), ElementsAre(1));
    request(kReadNotch);
    request(kPing);
    reply(258);
    controller_.release();
    EXPECT_EQ(read(38), sound);
}

TEST_F(SimulatorLink, PlaysTheSystemCheck)
{
    request(569, {2, 0});
    for (const int percent : {0, 50, 100})
        EXPECT_THAT(reply(570), ElementsAre(1, 2, 0, percent, 0));
    request(572);
    reply(573);
    reply(575);
}

TEST_F(SimulatorLink, LoaderComesBackOnUsbAndCollectsBlocksByIndex)
{
    controller_.dropOffUsbForLoader();
    request(578);
    read(1000); // Until the line hangs up.
    close(port_);
    while (!controller_.plugged())
        std::this_thread::yield();
    port_ = openRaw(controller_.portPath());
    request(257);
    EXPECT_THAT(reply(258), ElementsAre(254));

    request(563);
    reply(564);
    for (const std::uint8_t index : {0, 1, 1}) {
        request(565, Bytes(257, 1 + index), 0x8000, index);
        reply(566);
    }
    request(576, {0, 2, 0, 0});
    reply(577);

    Bytes image(256, 1);
    image.resize(512, 2);
    EXPECT_EQ(controller_.upload().image, image);
    EXPECT_EQ(controller_.upload().byteCount, 512U);
    EXPECT_FALSE(controller_.inLoader());
}

class SimulatorUsb : public testing::Test {
protected:
    void SetUp() override
    {
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "tty", nullptr);
        ASSERT_EQ(udev_monitor_enable_receiving(monitor_), 0);
    }

    void TearDown() override
    {
        udev_monitor_unref(monitor_);
        udev_unref(udev_);
    }

    bool awaitEvent(const std::string& action, const std::string& node) const
    {
        bool found = false;
        while (!found && awaitInput(udev_monitor_get_fd(monitor_))) {
            udev_device* device = udev_monitor_receive_device(monitor_);
            found = device != nullptr && udev_device_get_action(device) == action &&
                    udev_device_get_devnode(device) == node;
            udev_device_unref(device);
        }
        return found;
    }

    udev* udev_ = udev_new();
    udev_monitor* monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    Controller controller_;
};

TEST_F(SimulatorUsb, ComesAndGoesWithoutLeaking)
{
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    const auto before = openFiles();
    for (int i = 0; i < 300; ++i) {
        controller_.plug();
        ASSERT_TRUE(awaitEvent("add", controller_.portPath()));
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        ASSERT_EQ(ports.size(), 1);
        ASSERT_EQ(ports[0].vendorIdentifier(), 0xFFF0);
        ASSERT_EQ(ports[0].productIdentifier(), 0x0008);
        ASSERT_EQ(ports[0].systemLocation().toStdString(), controller_.portPath());
        close(openRaw(controller_.portPath()));
        controller_.unplug();
        ASSERT_TRUE(awaitEvent("remove", controller_.portPath()));
        ASSERT_TRUE(QSerialPortInfo::availablePorts().isEmpty());
    }
    EXPECT_LE(openFiles(), before + 5);
}

TEST_F(SimulatorUsb, ForeignPortTellsWhetherItWasOpened)
{
    UsbSerialPort modem(0x1234, 0x0008);
    modem.plug();
    QSerialPort port(QSerialPortInfo::availablePorts().value(0));
    EXPECT_FALSE(modem.wasOpened());
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    EXPECT_TRUE(modem.wasOpened());
    port.close();
    EXPECT_FALSE(modem.isOpen());
    EXPECT_TRUE(modem.wasOpened());
}

} // namespace
} // namespace sim
