#include "app/transfer_requests.h"

#include "app/epprom_model.h"
#include "common/link_frame.h"

#include <QIODevice>

using kiv_app::EppromModel;

namespace {

constexpr std::size_t kImageBlockSize = 256;
// Progress counts all the commands of a transaction in 16 bits.
constexpr std::size_t kMostImageBlocks = 0xFFFF - kLoaderCommands - 1;

enum ImageSource : std::uint8_t { kLocalFile, kDownloaded };
using ImageBlock = std::array<std::uint8_t, kImageBlockSize>;

Request eepromRequest(CmdClass cmdClass, int index, Bytes block)
{
    return Request::write(cmdClass, [index, block](CommandRecord* record) {
        record->intervalMs = 0;
        ByteWriter out = requestData(record);
        out.u32(static_cast<std::uint32_t>(index * EppromModel::kBlockSpan));
        out.u32(EppromModel::kBlockSpan);
        out.bytes(block);
    });
}

Request::Fill retrying(std::uint16_t retries, std::uint16_t intervalMs)
{
    return [=](CommandRecord* record) {
        record->retries = retries;
        record->intervalMs = intervalMs;
    };
}

Request loaderRequest(CmdClass cmdClass, std::uint16_t retries)
{
    return Request::read(cmdClass)
        .then(retrying(retries, 1000))
        .orLog(L"Acquire CMDCLASS_ENTERBOOT\n");
}

// The block's index travels in place of the frame's sequence number.
Request blockRequest(std::size_t index, ImageSource source, const ImageBlock& block)
{
    return Request::write(CMDCLASS_FIRMWARE_BLOCK, [=](CommandRecord* record) {
        ByteWriter({record->frame, record->frameLength}, LinkFrame::kSequenceAt)
            .u16(static_cast<std::uint16_t>(index));
        ByteWriter out = requestData(record);
        out.u8(source);
        out.bytes(block);
    });
}

Request closingRequest(ProductId productId, std::size_t blockCount)
{
    const auto writeByteCount = [blockCount](CommandRecord* record) {
        requestData(record).u32(static_cast<std::uint32_t>(blockCount * kImageBlockSize));
    };
    const Request request = productId == kEarlierProductId
                                ? Request::read(CMDCLASS_FIRMWARE_END)
                                : Request::write(CMDCLASS_FIRMWARE_END, writeByteCount);
    return request.then(retrying(20, 500));
}

} // namespace

std::vector<Request> exportRequests(int blockCount)
{
    std::vector<Request> requests;
    requests.reserve(blockCount);
    for (int index = 0; index < blockCount; ++index) {
        requests.push_back(eepromRequest(CMDCLASS_EXPORT, index, {})
                               .orLog(L"cannot Acquire CMDCLASS_EXPORT Command\n"));
    }
    return requests;
}

std::vector<Request> importRequests(int blockCount, Bytes image)
{
    ByteReader in(image);
    std::vector<Request> requests;
    requests.reserve(blockCount);
    for (int index = 0; index < blockCount; ++index) {
        requests.push_back(eepromRequest(CMDCLASS_IMPORT, index, in.bytes(EppromModel::kBlockSize))
                               .orLog(L"cannot Acquire CMDCLASS_IMPORT Command\n"));
    }
    return requests;
}

std::optional<std::vector<Request>> firmwareRequests(QIODevice& image, bool local,
                                                     ProductId productId)
{
    std::vector requests{loaderRequest(CMDCLASS_ENTERBOOT, 30),
                         loaderRequest(CMDCLASS_ENTERBOOT2, 100)};
    std::size_t blockCount = 0;
    while (!image.atEnd()) {
        ImageBlock block{};
        const qint64 length = image.read(reinterpret_cast<char*>(block.data()), block.size());
        // Only the last block may be short; zeros in the middle would be flashed.
        const bool whole = length == std::ssize(block) || (length > 0 && image.atEnd());
        if (!whole || blockCount == kMostImageBlocks)
            return std::nullopt;
        requests.push_back(blockRequest(blockCount++, local ? kLocalFile : kDownloaded, block));
    }
    if (blockCount == 0)
        return std::nullopt;
    if (productId == kProductId || productId == kEarlierProductId)
        requests.push_back(closingRequest(productId, blockCount));
    return requests;
}
