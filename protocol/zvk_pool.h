#pragma once

#include "protocol/command_pool.h"

namespace kiv_zvk {

// A pool whose prebuilt requests come sealed.
class ZvkPool : public kiv_orvoone::CommandPool {
public:
    ZvkPool(std::unique_ptr<kiv_protocol::FrameBuilder> builder, bool crcOn);

    bool Acquire(int cmdClass, CommandRecord* out) const override;

private:
    bool crcOn_;
};

} // namespace kiv_zvk
