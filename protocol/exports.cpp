#include "common/plugin_api.h"
#include "protocol/frame_crc.h"
#include "protocol/zvk_decoder.h"
#include "protocol/zvk_pool.h"

namespace {

bool sealRequests = false;
std::unique_ptr<kiv_zvk::ZvkPool> pool;
std::unique_ptr<kiv_zvk::ZvkDecoder> decoder;

} // namespace

int AcquireProdureID()
{
    return kProductId;
}

int PluginInitial(std::uint8_t crcOn, std::uint16_t crcSeed, kiv_log::Log* /*log*/)
{
    sealRequests = crcOn != 0;
    decoder = std::make_unique<kiv_zvk::ZvkDecoder>(crcOn != 0);
    pool = std::make_unique<kiv_zvk::ZvkPool>(std::make_unique<kiv_protocol::FrameBuilder>(),
                                              crcOn != 0);
    kiv_protocol::SetCrcSeed(crcSeed);
    return 1;
}

void PluginRelease()
{
    pool.reset();
    decoder.reset();
}

bool AcquireCommand(int cmdClass, CommandRecord* out, bool build)
{
    return pool && (build ? pool->Build(cmdClass, out) : pool->Acquire(cmdClass, out));
}

int PluginEncrypt(CommandRecord* record)
{
    if (sealRequests)
        kiv_protocol::SealRecord(*record);
    return 1;
}

bool AnalyzeRawData(const std::uint8_t* data, int count, int* productIdOut, DecodedFrames* frames)
{
    const bool found = decoder && count > 0 && decoder->Analyze(data, count, frames);
    *productIdOut = found ? kProductId : 0;
    return found;
}
