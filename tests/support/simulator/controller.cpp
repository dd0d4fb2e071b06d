#include "tests/support/simulator/controller.h"

#include <algorithm>
#include <cmath>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace sim {
namespace {

using namespace std::chrono_literals;

constexpr int kLastOutputStep = 4;
constexpr int kManualPosition = 800;

bool matches(const Request& request, std::uint16_t command)
{
    return command == kAnyCommand || request.command == command;
}

bool is(const std::optional<Fault>& fault, Fault::Kind kind)
{
    return fault && fault->kind == kind;
}

} // namespace

Controller::Controller()
    : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_(&Controller::run, this)
{}

Controller::~Controller()
{
    {
        const Lock lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    close(wakeUp_);
}

void Controller::plug()
{
    const Lock lock(mutex_);
    port_.plug();
}

void Controller::unplug()
{
    const Lock lock(mutex_);
    incoming_.clear();
    outgoing_.clear();
    held_.clear();
    agenda_.clear();
    restarting_ = pausing_ = false;
    port_.unplug();
}

void Controller::replugUnderNewName()
{
    const Lock lock(mutex_);
    unplug();
    port_.rename();
    plug();
}

bool Controller::plugged() const
{
    const Lock lock(mutex_);
    return port_.plugged();
}

bool Controller::portOpen() const
{
    const Lock lock(mutex_);
    return port_.isOpen();
}

std::string Controller::portName() const
{
    const Lock lock(mutex_);
    return port_.name();
}

std::string Controller::portPath() const
{
    const Lock lock(mutex_);
    return port_.path();
}

std::vector<Request> Controller::requests(std::uint16_t command) const
{
    const Lock lock(mutex_);
    std::vector<Request> found;
    std::ranges::copy_if(log_, std::back_inserter(found),
                         [=](const Request& request) { return matches(request, command); });
    return found;
}

int Controller::count(std::uint16_t command) const
{
    const Lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        log_, [=](const Request& request) { return matches(request, command); }));
}

Bytes Controller::lastData(std::uint16_t command) const
{
    const std::vector<Request> found = requests(command);
    return found.empty() ? Bytes{} : found.back().data;
}

std::vector<int> Controller::commands(const std::vector<int>& without) const
{
    const Lock lock(mutex_);
    std::vector<int> ids;
    for (const Request& request : log_)
        if (std::ranges::count(without, request.command) == 0)
            ids.push_back(request.command);
    return ids;
}

void Controller::clearRequests()
{
    const Lock lock(mutex_);
    log_.clear();
}

bool Controller::waitFor(std::uint16_t command, int atLeast, milliseconds timeout) const
{
    Lock lock(mutex_);
    return logged_.wait_for(lock, timeout, [&] { return count(command) >= atLeast; });
}

void Controller::stopLogging()
{
    const Lock lock(mutex_);
    logging_ = false;
}

void Controller::onRequest(std::function<void(const Request&)> hook)
{
    const Lock lock(mutex_);
    hook_ = std::move(hook);
}

Bytes Controller::block(Block block) const
{
    const Lock lock(mutex_);
    return firmware_.block(block);
}

void Controller::patchBlock(Block block, std::size_t offset, const Bytes& bytes)
{
    const Lock lock(mutex_);
    firmware_.patchBlock(block, offset, bytes);
}

void Controller::setChannel(Channel channel, int position)
{
    const Lock lock(mutex_);
    firmware_.setChannel(channel, position);
}

void Controller::setSticksAvailable(bool available)
{
    const Lock lock(mutex_);
    firmware_.sticksAvailable = available;
}

void Controller::moveSticks()
{
    const Lock lock(mutex_);
    lively_ = true;
}

Status Controller::status() const
{
    const Lock lock(mutex_);
    return firmware_.status;
}

void Controller::changeStatus(const std::function<void(Status&)>& change)
{
    const Lock lock(mutex_);
    change(firmware_.status);
}

Bytes Controller::eeprom() const
{
    const Lock lock(mutex_);
    return firmware_.eeprom;
}

void Controller::setEeprom(const Bytes& image)
{
    const Lock lock(mutex_);
    firmware_.eeprom = slice(image, 0, firmware_.eeprom.size());
}

void Controller::factoryReset()
{
    const Lock lock(mutex_);
    firmware_.factoryReset();
}

bool Controller::inLoader() const
{
    const Lock lock(mutex_);
    return firmware_.inLoader;
}

void Controller::setInLoader(bool inLoader)
{
    const Lock lock(mutex_);
    firmware_.inLoader = inLoader;
}

void Controller::dropOffUsbForLoader(milliseconds absence)
{
    const Lock lock(mutex_);
    loaderAbsence_ = absence;
}

Upload Controller::upload() const
{
    const Lock lock(mutex_);
    return firmware_.upload;
}

void Controller::setCheckPace(std::optional<milliseconds> pace)
{
    const Lock lock(mutex_);
    checkPace_ = pace;
}

void Controller::reportOutputProgress(int step, int percent)
{
    send({kOutputProgress,
          pack(static_cast<std::uint16_t>(step), static_cast<std::uint16_t>(percent))});
}

void Controller::send(const Reply& reply)
{
    sendRaw(frameOf(reply, status()));
}

void Controller::sendRaw(const Bytes& bytes)
{
    const Lock lock(mutex_);
    outgoing_.push_back({bytes});
    transmit();
}

void Controller::sendText(const std::string& text)
{
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255));
    Bytes data{length};
    put(data, 1, slice(toBytes(text), 0, length));
    send({kDeviceText, data});
}

void Controller::inject(const Fault& fault)
{
    const Lock lock(mutex_);
    faults_.push_back(fault);
}

void Controller::clearFaults()
{
    const Lock lock(mutex_);
    faults_.clear();
}

void Controller::release()
{
    const Lock lock(mutex_);
    std::erase_if(faults_, [](const Fault& fault) { return fault.kind == Fault::Hold; });
    for (const Bytes& frame : held_)
        sendRaw(frame);
    held_.clear();
}

void Controller::setLatency(microseconds latency)
{
    const Lock lock(mutex_);
    latency_ = latency;
}

void Controller::run()
{
    for (Lock lock(mutex_); !stopping_; sleep(lock)) {
        receive();
        runDueActions();
        transmit();
    }
}

void Controller::sleep(Lock& lock)
{
    const Clock::duration wait = agenda_.empty() ? 1h : agenda_.begin()->first - Clock::now();
    const auto nanoseconds = std::max(std::chrono::nanoseconds(wait), 0ns).count();
    const timespec timeout{nanoseconds / std::nano::den, nanoseconds % std::nano::den};
    std::array<pollfd, 2> sources{{{wakeUp_, POLLIN, 0}, {port_.activity(), POLLIN, 0}}};
    lock.unlock();
    ppoll(sources.data(), sources.size(), &timeout, nullptr);
    eventfd_t wakeUps = 0;
    eventfd_read(wakeUp_, &wakeUps);
    lock.lock();
}

void Controller::wake() const
{
    eventfd_write(wakeUp_, 1);
}

void Controller::schedule(Clock::duration delay, std::function<void()> action)
{
    agenda_.emplace(Clock::now() + delay, std::move(action));
    wake();
}

void Controller::runDueActions()
{
    while (!agenda_.empty() && agenda_.begin()->first <= Clock::now())
        agenda_.extract(agenda_.begin()).mapped()();
}

void Controller::receive()
{
    put(incoming_, incoming_.size(), port_.read());
    while (const std::optional<Request> request = takeRequest(incoming_)) {
        if (logging_)
            log_.push_back(*request);
        if (const auto hook = hook_) // A copy, as the hook may replace itself.
            hook(*request);
        if (port_.plugged() && !restarting_)
            serve(*request, dueFault(*request));
        logged_.notify_all();
    }
}

void Controller::transmit()
{
    while (!outgoing_.empty() && !pausing_) {
        auto& [bytes, pauseAfter] = outgoing_.front();
        const std::size_t written = port_.write(bytes);
        bytes = slice(bytes, written, bytes.size() - written);
        if (!bytes.empty())
            return;
        pausing_ = pauseAfter > 0ms;
        if (pausing_)
            schedule(pauseAfter, [this] { pausing_ = false; });
        outgoing_.pop_front();
    }
}

std::optional<Fault> Controller::dueFault(const Request& request)
{
    std::optional<Fault> due;
    for (Fault& fault : faults_) {
        if (!matches(request, fault.command))
            continue;
        if (fault.after > 0) {
            --fault.after;
        } else if (!due && fault.times > 0) {
            --fault.times;
            due = fault;
        }
    }
    std::erase_if(faults_, [](const Fault& fault) { return fault.times <= 0; });
    return due;
}

void Controller::serve(const Request& request, const std::optional<Fault>& fault)
{
    if (is(fault, Fault::Silence))
        return;
    if (is(fault, Fault::Unplug))
        return unplug();
    if (fault && fault->kind == Fault::Replug)
        return leaveUsbFor(fault->delay);
    if (is(fault, Fault::Refused)) {
        // A copy of the firmware tells the reply's id, and takes the request's effect with it.
        if (const std::optional<Reply> reply = Firmware(firmware_).answer(request))
            deliver({reply->id, slice(request.data, 0, 8), 0, request.sequence}, fault);
        return;
    }

    if (lively_)
        stir();
    const bool wasInLoader = firmware_.inLoader;
    const std::optional<Reply> reply = firmware_.answer(request);
    if (!reply)
        return;
    deliver(*reply, fault);
    followUp(request);
    if (loaderAbsence_ && firmware_.inLoader && !wasInLoader)
        restartIntoLoader(*loaderAbsence_);
}

void Controller::deliver(Reply reply, const std::optional<Fault>& fault)
{
    if (is(fault, Fault::Short))
        reply.data.clear();
    Bytes frame = frameOf(reply, firmware_.status);
    const std::size_t size = frame.size();
    std::vector<Piece> pieces{{frame}};
    Clock::duration delay = latency_;
    if (fault) {
        switch (fault->kind) {
        case Fault::LostReply:
            return;
        case Fault::Hold:
            return held_.push_back(frame);
        case Fault::Delay:
            delay += fault->delay;
            break;
        case Fault::Doubled:
            put(pieces[0].bytes, size, frame);
            break;
        case Fault::Split: // Inside the header, and shortly before the end of the data.
            pieces = {{slice(frame, 0, 3), fault->delay},
                      {slice(frame, 3, size - 9), fault->delay},
                      {slice(frame, size - 6, 6)}};
            break;
        case Fault::Damaged:
            pieces[0].bytes[size - 5] ^= 0x10;
            break;
        case Fault::Truncated:
            pieces[0].bytes.resize(size / 2);
            break;
        default:
            break;
        }
    }
    schedule(delay, [this, pieces] { std::ranges::copy(pieces, std::back_inserter(outgoing_)); });
}

void Controller::followUp(const Request& request)
{
    if (!checkPace_)
        return;
    const milliseconds pace = *checkPace_;
    if (request.command == kCheckImu) {
        schedule(latency_ + 2 * pace, [this] { finishImuCheck(); });
    } else if (request.command == kCheckOutput) {
        const int step = valueAt<std::uint16_t>(request.data, 0);
        for (const int half : {1, 2})
            schedule(latency_ + half * pace, [=, this] { reportOutputProgress(step, 50 * half); });
        if (lively_ && step == kLastOutputStep)
            schedule(2 * pace + 5s, [this] { flickToManual(); });
    }
}

// The reply gets a moment to be read, since a pty's unread bytes vanish with it.
void Controller::restartIntoLoader(milliseconds absence)
{
    restarting_ = true;
    schedule(latency_ + 50ms, [=, this] { leaveUsbFor(absence); });
}

void Controller::leaveUsbFor(milliseconds absence)
{
    unplug();
    schedule(absence, [this] { plug(); });
}

void Controller::stir()
{
    const double seconds = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const auto wave = [=](int index, int amplitude) {
        return static_cast<int>(amplitude * std::sin(seconds * (0.5 + 0.13 * index) + index));
    };
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channel != kModeSwitch)
            firmware_.setChannel(static_cast<Channel>(channel), wave(channel, 900));
        firmware_.patchBlock(Block::ServoPlaces, 2 * channel,
                             pack(static_cast<std::int16_t>(wave(channel, 1200))));
    }
    firmware_.patchBlock(Block::EngineLive, 0,
                         pack(static_cast<std::uint16_t>(3200 + wave(0, 600))));
}

void Controller::flickToManual()
{
    const auto moveSwitch = [this](FlightMode mode, int position) {
        firmware_.status.controlMode = mode;
        firmware_.setChannel(kModeSwitch, position);
    };
    moveSwitch(FlightMode::Manual, kManualPosition);
    schedule(3s, [=] { moveSwitch(FlightMode::Atti, 0); });
}

} // namespace sim
