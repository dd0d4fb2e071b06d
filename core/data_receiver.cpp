#include "core/data_receiver.h"

#include "common/link_frame.h"
#include "core/host_log.h"
#include "platform/native_text.h"

#include <algorithm>
#include <memory>

namespace kiv_core {
namespace {

// The text follows its length byte, which is believed only as far as the payload goes.
std::wstring deviceText(Bytes frame)
{
    const std::size_t trailer = std::min(frame.size(), LinkFrame::kTrailerSize);
    ByteReader in(frame.first(frame.size() - trailer), LinkFrame::kReplyDataAt);
    const Bytes text = in.bytes(in.u8());
    return platform::widen(std::string(text.begin(), text.end()));
}

} // namespace

DataReceiver::DataReceiver(AbstractSender& link, const kiv_module::PluginRegistry& plugins,
                           CoreCallback callback)
    : link_(link), plugins_(plugins), callback_(callback)
{
    idle_.set();
    instance_ = this;
}

int DataReceiver::OnData(int, const std::uint8_t* data, int length)
{
    if (DataReceiver* receiver = instance_) {
        receiver->idle_.reset();
        receiver->Receive(data, length);
        receiver->idle_.set();
    }
    return 0;
}

void DataReceiver::WaitIdle()
{
    idle_.wait(std::chrono::milliseconds(100));
}

void DataReceiver::Receive(const std::uint8_t* data, int length)
{
    const auto arrivedAfter = link_.LatestSend();
    ProductId productId = 0;
    DecodedFrames frames;
    plugins_.analyzeRawData(data, length, &productId, &frames);
    for (const DecodedFrame& decoded : frames) {
        std::uint8_t* const bytes = decoded.frame;
        const std::unique_ptr<std::uint8_t[]> owner(bytes);
        Dispatch(decoded.type, {bytes, decoded.length}, arrivedAfter);
    }
}

void DataReceiver::Dispatch(int type, Bytes frame, AbstractSender::SendNumber arrivedAfter)
{
    if (type == CMDCLASS_DEVICE_TEXT) {
        logFormat(kDeviceText, L"%ls", deviceText(frame).c_str());
        return;
    }
    callback_(type, reinterpret_cast<std::intptr_t>(frame.data()), std::ssize(frame));
    link_.SignalReply(ByteReader(frame, LinkFrame::kCommandIdAt).u16(), arrivedAfter);
    link_.SetDeviceAnswered();
}

} // namespace kiv_core
