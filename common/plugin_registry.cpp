#include "common/plugin_registry.h"

#include <algorithm>

namespace kiv_module {

void PluginRegistry::load(bool crcOn, std::uint16_t crcSeed, kiv_log::Log* log)
{
    PathList files;
    scanDllSubFolder("protocol", files);
    for (const auto& file : files) {
        auto plugin = std::make_unique<ProtocolPlugin>();
        if (!plugin->loadFile(file))
            continue;
        const ProductId id = plugin->AcquireProdureID();
        plugin->PluginInitial(crcOn, crcSeed, log);
        plugins_.try_emplace(id, std::move(plugin));
    }
}

void PluginRegistry::releaseAll()
{
    for (const auto& [id, plugin] : plugins_)
        plugin->PluginRelease();
    plugins_.clear();
}

bool PluginRegistry::acquireCommand(CommandRecord* record, ProductId productId, int cmdClass,
                                    bool build) const
{
    const auto entry = plugins_.find(productId);
    return entry != plugins_.end() && entry->second->AcquireCommand(cmdClass, record, build);
}

void PluginRegistry::encrypt(ProductId productId, CommandRecord* record) const
{
    if (const auto entry = plugins_.find(productId); entry != plugins_.end())
        entry->second->PluginEncrypt(record);
}

bool PluginRegistry::analyzeRawData(const std::uint8_t* data, int length, ProductId* productId,
                                    DecodedFrames* frames) const
{
    return std::any_of(plugins_.begin(), plugins_.end(), [&](const auto& entry) {
        return entry.second->AnalyzeRawData(data, length, productId, frames);
    });
}

} // namespace kiv_module
