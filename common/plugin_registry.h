#pragma once

#include "common/protocol_plugin.h"

#include <map>
#include <memory>

namespace kiv_module {

// The protocol plug-ins by product id. It does not change after load(), so any thread may use it.
class PluginRegistry {
public:
    // Binds and initialises every plug-in in the program's sub-folder "protocol".
    void load(bool crcOn, std::uint16_t crcSeed, kiv_log::Log* log);
    void releaseAll();

    bool acquireCommand(CommandRecord* record, ProductId productId, int cmdClass, bool build) const;
    void encrypt(ProductId productId, CommandRecord* record) const;
    // Offers the bytes to each plug-in until one finds a frame.
    bool analyzeRawData(const std::uint8_t* data, int length, ProductId* productId,
                        DecodedFrames* frames) const;

private:
    std::map<ProductId, std::unique_ptr<ProtocolPlugin>> plugins_;
};

} // namespace kiv_module
