#pragma once

#include "common/command_record.h"
#include "common/decoded_frame.h"
#include "common/export.h"

namespace kiv_log {
class Log;
}

// What a protocol plug-in exports.
extern "C" {
TOLVAR_EXPORT int AcquireProdureID();
// With `build` the frame is new, unsealed and the caller's. Without, it is sealed and the
// plug-in's, and stays as it is until this thread acquires the same class again.
TOLVAR_EXPORT bool AcquireCommand(int cmdClass, CommandRecord* out, bool build);
// Appends the frames that these bytes complete; false when there are none.
TOLVAR_EXPORT bool AnalyzeRawData(const std::uint8_t* data, int count, int* productIdOut,
                                  DecodedFrames* frames);
TOLVAR_EXPORT int PluginInitial(std::uint8_t crcOn, std::uint16_t crcSeed, kiv_log::Log* log);
TOLVAR_EXPORT void PluginRelease();
// Seals the frame with its CRC. There is no cipher.
TOLVAR_EXPORT int PluginEncrypt(CommandRecord* record);
}
