#pragma once

#include "app/model.h"
#include "common/byte_io.h"

#include <bitset>

namespace kiv_app {

enum class EppromState { Idle, Exporting, Importing, ImportRefused };

// The controller's configuration image on its way to or from a file.
struct EppromModel : Model {
    static constexpr ModelId kId = kEppromModel;
    static constexpr std::size_t kBlockCount = 32;
    // A block covers 128 addresses, and travels with two further bytes of the controller's own.
    static constexpr std::size_t kBlockSpan = 128;
    static constexpr std::size_t kBlockSize = 130;

    void beginTransfer(EppromState direction);
    void storeExported(std::uint32_t address, Bytes block);
    void acknowledgeImported(std::uint32_t address, std::uint8_t status);

    int total = kBlockCount * kBlockSize;
    std::uint32_t exportPosition = 0;
    std::uint32_t importPosition = 0;
    int importStatus = 0;
    EppromState state = EppromState::Idle;
    std::vector<std::uint8_t> image;
    // The blocks that the running transfer has moved. A doubled reply counts once.
    std::bitset<kBlockCount> exported, imported;
};

} // namespace kiv_app
