#pragma once

#include "tests/support/simulator/firmware.h"
#include "tests/support/simulator/usb_serial_port.h"

#include <climits>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sim {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kAlways = INT_MAX;

// Something that goes wrong with a request, which is logged all the same:
//     controller.inject({.kind = sim::Fault::Silence, .command = sim::kExport, .after = 7});
struct Fault {
    enum Kind {
        Silence,   // The request is ignored.
        LostReply, // It is carried out, but not answered.
        Delay,     // The reply comes `delay` late. Later ones may overtake it.
        Hold,      // The reply waits for release(). Later ones overtake it.
        Doubled,   // The reply comes twice.
        Split,     // The reply comes in three pieces, `delay` apart.
        Damaged,   // The reply's CRC is wrong.
        Short,     // A sound frame that has no data.
        Truncated, // Only the first half of the reply comes.
        Refused,   // Not carried out. The reply has result 0 and the request's first 8 data bytes.
        Unplug,    // The cable is pulled before the request is carried out.
        Replug,    // The same, and it is put back after `delay`.
    };

    Kind kind = Silence;
    std::uint16_t command = kAnyCommand;
    int after = 0; // How many matching requests pass unharmed first.
    int times = 1; // Or kAlways.
    milliseconds delay{20};
};

// A flight controller on USB that answers from a thread of its own. It starts unplugged, with the
// values of blocks.cpp, and keeps them across unplugging. Any thread may call any function.
class Controller {
public:
    Controller();
    ~Controller();

    // The cable. Replies that are under way or held are lost with it.
    void plug();
    void unplug();
    void replugUnderNewName();
    bool plugged() const;
    bool portOpen() const;
    std::string portName() const; // "ttyACM..."
    std::string portPath() const; // "/dev/ttyACM..."

    // The requests received, oldest first. One that shows here has been dealt with.
    std::vector<Request> requests(std::uint16_t command = kAnyCommand) const;
    int count(std::uint16_t command = kAnyCommand) const;
    // The data of the newest such request; empty when there is none.
    Bytes lastData(std::uint16_t command) const;
    // The command ids in order, without the polls that a test does not care about.
    std::vector<int> commands(const std::vector<int>& without = {kPing}) const;
    void clearRequests();
    // Blocks until count(command) has reached `atLeast`. It runs no event loop meanwhile.
    bool waitFor(std::uint16_t command, int atLeast = 1,
                 milliseconds timeout = milliseconds(30000)) const;
    // For long runs, in which the log would grow without end.
    void stopLogging();
    // Runs on the controller's thread, before the request is dealt with. It may call the
    // controller, but must not wait for a thread that does.
    void onRequest(std::function<void(const Request&)> hook);

    // Parameters and live values. Fewer bytes than the block holds change only its start.
    Bytes block(Block block) const;
    void setBlock(Block block, const Bytes& bytes) { patchBlock(block, 0, bytes); }
    void patchBlock(Block block, std::size_t offset, const Bytes& bytes);
    void setChannel(Channel channel, int position); // Moves the stick in Block::Sticks too.
    void setSwitchByte(std::uint8_t modes) { setBlock(Block::Radio, {modes}); }
    std::uint8_t switchByte() const { return block(Block::Radio)[0]; }
    bool reversed(Channel channel) const { return block(Block::Radio)[1 + channel] != 0; }
    void setSticksAvailable(bool available);
    void setVoltage(int millivolts) { setBlock(Block::LiveVoltage, pack(millivolts)); }
    void setPackedVersion(std::uint32_t word) { patchBlock(Block::DeviceInfo, 44, pack(word)); }
    // From now on a pilot stirs the sticks, and goes to Manual for a moment after the output check.
    void moveSticks();

    // The head of every reply: changeStatus([](sim::Status& s) { s.errorCode = 7; });
    Status status() const;
    void changeStatus(const std::function<void(Status&)>& change);

    // kEepromPages * kEepromPageSize bytes that hold the parameters.
    Bytes eeprom() const;
    void setEeprom(const Bytes& image);
    void factoryReset();

    // kEnterBoot starts the boot loader and kFirmwareEnd ends it. In between, only the ping, the
    // two version reads and the transfer are answered.
    bool inLoader() const;
    void setInLoader(bool inLoader);
    // On entering the loader, leaves USB for that long.
    void dropOffUsbForLoader(milliseconds absence = milliseconds(50));
    Upload upload() const;

    // An output step reports progress 0, 50 and 100, and the IMU check its end, at this pace
    // (10 ms at first). With std::nullopt the test makes the reports after the first itself.
    void setCheckPace(std::optional<milliseconds> pace);
    void reportOutputProgress(int step, int percent);
    void finishImuCheck() { send({kImuChecked}); }

    // Unasked traffic. Whatever is sent while the port is closed is lost.
    void send(const Reply& reply);
    void sendRaw(const Bytes& bytes);
    void sendText(const std::string& text);

    // Every fault counts requests for itself. Of several that are due, the oldest strikes.
    void inject(const Fault& fault);
    void clearFaults();
    // Holds every reply to the command until release().
    void hold(std::uint16_t command) { inject({Fault::Hold, command, 0, kAlways}); }
    // Sends the held replies and ends all holding.
    void release();
    // The time from a request to its reply. None at first.
    void setLatency(microseconds latency);

private:
    using Lock = std::unique_lock<std::recursive_mutex>;

    struct Piece {
        Bytes bytes;
        milliseconds pauseAfter{0};
    };

    void run();
    void sleep(Lock& lock);
    void wake() const;
    void schedule(Clock::duration delay, std::function<void()> action);
    void runDueActions();
    void receive();
    void transmit();
    std::optional<Fault> dueFault(const Request& request);
    void serve(const Request& request, const std::optional<Fault>& fault);
    void deliver(Reply reply, const std::optional<Fault>& fault);
    void followUp(const Request& request);
    void restartIntoLoader(milliseconds absence);
    void leaveUsbFor(milliseconds absence);
    void stir();
    void flickToManual();

    mutable std::recursive_mutex mutex_;
    mutable std::condition_variable_any logged_;
    Firmware firmware_;
    UsbSerialPort port_{0xFFF0, 0x0008};
    Bytes incoming_;
    std::deque<Piece> outgoing_;
    std::vector<Bytes> held_;
    std::multimap<Clock::time_point, std::function<void()>> agenda_;
    std::vector<Request> log_;
    std::vector<Fault> faults_;
    std::function<void(const Request&)> hook_;
    microseconds latency_{0};
    std::optional<milliseconds> checkPace_ = milliseconds(10);
    std::optional<milliseconds> loaderAbsence_;
    bool logging_ = true;
    bool lively_ = false;
    bool restarting_ = false;
    bool pausing_ = false;
    bool stopping_ = false;
    int wakeUp_;
    std::thread thread_;
};

} // namespace sim
