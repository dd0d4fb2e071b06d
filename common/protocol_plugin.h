#pragma once

#include "common/cmd_class.h"
#include "common/module.h"
#include "common/plugin_api.h"

namespace kiv_module {

// One protocol plug-in. Until it is bound, every call fails without effect.
class ProtocolPlugin : public Module {
public:
    ProductId AcquireProdureID() const;
    bool AcquireCommand(int cmdClass, CommandRecord* record, bool build) const;
    bool AnalyzeRawData(const std::uint8_t* data, int length, ProductId* productId,
                        DecodedFrames* frames) const;
    int PluginInitial(bool crcOn, std::uint16_t crcSeed, kiv_log::Log* log) const;
    void PluginRelease() const;
    void PluginEncrypt(CommandRecord* record) const;

protected:
    bool bind(platform::LibraryHandle library) override;

private:
    struct Exports {
        decltype(::AcquireProdureID)* productId = nullptr;
        decltype(::AcquireCommand)* acquire = nullptr;
        decltype(::AnalyzeRawData)* analyze = nullptr;
        decltype(::PluginInitial)* initial = nullptr;
        decltype(::PluginRelease)* release = nullptr;
        decltype(::PluginEncrypt)* encrypt = nullptr;
    };
    Exports exports_;
};

} // namespace kiv_module
