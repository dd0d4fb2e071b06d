#include "common/protocol_plugin.h"

namespace kiv_module {

bool ProtocolPlugin::bind(platform::LibraryHandle library)
{
    Exports found;
    const bool complete = resolve(library, "AcquireProdureID", found.productId) &&
                          resolve(library, "AcquireCommand", found.acquire) &&
                          resolve(library, "AnalyzeRawData", found.analyze) &&
                          resolve(library, "PluginInitial", found.initial) &&
                          resolve(library, "PluginRelease", found.release) &&
                          resolve(library, "PluginEncrypt", found.encrypt);
    exports_ = complete ? found : Exports{};
    return complete;
}

ProductId ProtocolPlugin::AcquireProdureID() const
{
    return exports_.productId ? exports_.productId() : -1;
}

bool ProtocolPlugin::AcquireCommand(int cmdClass, CommandRecord* record, bool build) const
{
    return exports_.acquire && exports_.acquire(cmdClass, record, build);
}

bool ProtocolPlugin::AnalyzeRawData(const std::uint8_t* data, int length, ProductId* productId,
                                    DecodedFrames* frames) const
{
    return exports_.analyze && exports_.analyze(data, length, productId, frames);
}

int ProtocolPlugin::PluginInitial(bool crcOn, std::uint16_t crcSeed, kiv_log::Log* log) const
{
    return exports_.initial ? exports_.initial(crcOn, crcSeed, log) : 0;
}

void ProtocolPlugin::PluginRelease() const
{
    if (exports_.release)
        exports_.release();
}

void ProtocolPlugin::PluginEncrypt(CommandRecord* record) const
{
    if (exports_.encrypt)
        exports_.encrypt(record);
}

} // namespace kiv_module
