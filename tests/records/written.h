#pragma once

#include "common/byte_io.h"

#include <vector>

using Data = std::vector<std::uint8_t>;

// Bytes that a record leaves alone keep this value.
constexpr std::uint8_t kKept = 0xAA;

template <typename Record>
Data written(const Record& record, std::size_t size)
{
    Data data(size, kKept);
    record.write(ByteWriter(data));
    return data;
}
