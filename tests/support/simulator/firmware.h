#pragma once

#include "tests/support/simulator/blocks.h"

#include <map>

namespace sim {

// An EEPROM page is 128 bytes and their check word. The image is what a configuration file holds
// behind its header.
constexpr std::size_t kEepromPages = 32;
constexpr std::size_t kEepromPageSize = 130;

// What the boot loader has collected since the last kEnterBoot2.
struct Upload {
    Bytes image;               // Whole blocks of 256 bytes, each placed by its index.
    bool downloaded = false;   // The blocks' source byte.
    bool finished = false;     // kFirmwareEnd came.
    std::size_t byteCount = 0; // As kFirmwareEnd gave it.
};

// The controller's memory and its answer to each request. Knows no port, no time and no thread.
class Firmware {
public:
    Firmware();

    // Nothing for a command that is unknown, or not served in the present mode.
    std::optional<Reply> answer(const Request& request);

    Bytes block(Block block) const;
    void patchBlock(Block block, std::size_t offset, const Bytes& bytes);
    void setChannel(Channel channel, int position);
    void factoryReset();

    Status status;
    Bytes eeprom;
    Upload upload;
    bool inLoader = false;
    bool sticksAvailable = true;

private:
    std::optional<Reply> answerInAnyMode(const Request& request);
    std::optional<Reply> answerInLoader(const Request& request);
    std::optional<Reply> answerInApplication(const Request& request);
    std::optional<Reply> accessBlock(const Request& request);
    Reply transferPage(const Request& request);
    void write(Block block, Bytes data);
    void store(Block block, const Bytes& bytes);

    std::map<Block, Bytes> live_;
};

} // namespace sim
