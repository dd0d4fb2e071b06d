#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

using Bytes = std::span<const std::uint8_t>;

// Reads little-endian values one after another. Past the end everything reads as zero.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes, std::size_t from = 0) : rest_(bytes) { skip(from); }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
    std::int8_t i8() { return static_cast<std::int8_t>(take(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
    std::int16_t i16() { return static_cast<std::int16_t>(take(2)); }
    std::uint32_t u32() { return take(4); }
    std::int32_t i32() { return static_cast<std::int32_t>(take(4)); }
    float f32() { return std::bit_cast<float>(take(4)); }

    // Shorter than asked for when the end comes first.
    Bytes bytes(std::size_t count)
    {
        const Bytes taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    void skip(std::size_t count) { bytes(count); }

private:
    std::uint32_t take(std::size_t width)
    {
        const Bytes field = bytes(width);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < field.size(); ++i)
            value |= std::uint32_t{field[i]} << 8 * i;
        return value;
    }

    Bytes rest_;
};

// Writes little-endian values one after another. What does not fit is dropped.
class ByteWriter {
public:
    explicit ByteWriter(std::span<std::uint8_t> bytes, std::size_t from = 0) : rest_(bytes)
    {
        skip(from);
    }

    void u8(std::uint8_t value) { put(value, 1); }
    void i8(std::int8_t value) { put(static_cast<std::uint8_t>(value), 1); }
    void u16(std::uint16_t value) { put(value, 2); }
    void i16(std::int16_t value) { put(static_cast<std::uint16_t>(value), 2); }
    void u32(std::uint32_t value) { put(value, 4); }
    void i32(std::int32_t value) { put(static_cast<std::uint32_t>(value), 4); }
    void f32(float value) { put(std::bit_cast<std::uint32_t>(value), 4); }

    void bytes(Bytes source)
    {
        const auto field = next(source.size());
        std::copy_n(source.begin(), field.size(), field.begin());
    }

    // Leaves the bytes as they are, which in a fresh request is zero.
    void skip(std::size_t count) { next(count); }

private:
    std::span<std::uint8_t> next(std::size_t count)
    {
        const auto field = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(field.size());
        return field;
    }

    void put(std::uint32_t value, std::size_t width)
    {
        for (std::uint8_t& byte : next(width)) {
            byte = static_cast<std::uint8_t>(value);
            value >>= 8;
        }
    }

    std::span<std::uint8_t> rest_;
};
