#include "app/records/channel_block.h"

namespace {

constexpr unsigned kChoiceMask = 0b11;
constexpr std::size_t kChannelsOffset = 9;
constexpr std::size_t kUnusedChannelBytes = 4;

constexpr int choiceShift(ModePosition position)
{
    return position == ModePosition::Atti ? 2 : 0;
}

} // namespace

ModeChoice RemoteMode::choice(ModePosition position) const
{
    const auto choice = static_cast<ModeChoice>((bits >> choiceShift(position)) & kChoiceMask);
    return choice <= ModeChoice::Right ? choice : ModeChoice::None;
}

RemoteMode RemoteMode::with(ModePosition position, ModeChoice choice) const
{
    const int shift = choiceShift(position);
    const unsigned others = bits & ~(kChoiceMask << shift);
    return {static_cast<std::uint8_t>(others | static_cast<unsigned>(choice) << shift)};
}

RemoteMode RemoteMode::read(ByteReader in)
{
    return {in.u8()};
}

void RemoteMode::write(ByteWriter out) const
{
    out.u8(bits);
}

const ChannelRecord* ChannelBlock::find(ChannelFunction function) const
{
    const auto last =
        std::ranges::find(channels.rbegin(), channels.rend(), function, &ChannelRecord::function);
    return last == channels.rend() ? nullptr : &*last;
}

ChannelBlock ChannelBlock::read(ByteReader in)
{
    ChannelBlock block;
    block.mode = RemoteMode::read(in);
    in.skip(kChannelsOffset);
    for (ChannelRecord& channel : block.channels) {
        in.skip(kUnusedChannelBytes);
        channel.function = static_cast<ChannelFunction>(in.u16());
        channel.value = in.i16();
        channel.reversed = in.u8() != 0;
    }
    return block;
}

void ChannelReverseRecord::write(ByteWriter out) const
{
    out.u8(static_cast<std::uint8_t>(function));
    out.u8(reversed ? 1 : 0);
}
