// A plug-in for PRODUCT that signs its work with MARK, and accepts only bytes that begin with it.
#include "common/plugin_api.h"

extern "C" {
// The seed while initialised with the CRC on, else 0.
TOLVAR_EXPORT int seedInUse = 0;
}

int AcquireProdureID()
{
    return PRODUCT;
}

bool AcquireCommand(int cmdClass, CommandRecord* out, bool build)
{
    *out = {.ownsFrame = build, .commandId = static_cast<std::uint16_t>(cmdClass), .replyId = MARK};
    return true;
}

bool AnalyzeRawData(const std::uint8_t* data, int, int* productIdOut, DecodedFrames*)
{
    *productIdOut = *data == MARK ? PRODUCT : 0;
    return *data == MARK;
}

int PluginInitial(std::uint8_t crcOn, std::uint16_t crcSeed, kiv_log::Log*)
{
    seedInUse = crcOn ? crcSeed : 0;
    return 1;
}

void PluginRelease()
{
    seedInUse = 0;
}

#ifndef PARTIAL
int PluginEncrypt(CommandRecord* record)
{
    record->frameLength = MARK;
    return 1;
}
#endif
