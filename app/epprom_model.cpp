#include "app/epprom_model.h"

#include <optional>

namespace kiv_app {
namespace {

constexpr std::uint8_t kRefused = 0;

std::optional<std::size_t> blockAt(std::uint32_t address)
{
    const std::size_t index = address / EppromModel::kBlockSpan;
    if (address % EppromModel::kBlockSpan != 0 || index >= EppromModel::kBlockCount)
        return std::nullopt;
    return index;
}

} // namespace

void EppromModel::beginTransfer(EppromState direction)
{
    state = direction;
    image.clear();
    exported.reset();
    imported.reset();
}

void EppromModel::storeExported(std::uint32_t address, Bytes block)
{
    const auto index = blockAt(address);
    if (!index)
        return;
    exportPosition = address;
    image.resize(total);
    ByteWriter(image, *index * kBlockSize).bytes(block);
    exported.set(*index);
}

void EppromModel::acknowledgeImported(std::uint32_t address, std::uint8_t status)
{
    importPosition = address;
    importStatus = status;
    if (status == kRefused)
        state = EppromState::ImportRefused;
    else if (const auto index = blockAt(address))
        imported.set(*index);
}

} // namespace kiv_app
