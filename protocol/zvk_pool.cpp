#include "protocol/zvk_pool.h"

#include "protocol/frame_crc.h"

namespace kiv_zvk {

ZvkPool::ZvkPool(std::unique_ptr<kiv_protocol::FrameBuilder> builder, bool crcOn)
    : CommandPool(std::move(builder)), crcOn_(crcOn)
{}

bool ZvkPool::Acquire(int cmdClass, CommandRecord* out) const
{
    const bool acquired = CommandPool::Acquire(cmdClass, out);
    if (acquired && crcOn_)
        kiv_protocol::SealRecord(*out);
    return acquired;
}

} // namespace kiv_zvk
