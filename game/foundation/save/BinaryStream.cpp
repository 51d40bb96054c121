/*
 * Encodes and decodes integers and length-prefixed strings with shifts, so the bytes do not depend
 * on the machine's byte order. Reads all go through BinaryReader::Bytes, which checks the bounds
 * and moves the position, so Int32 and String fail with its Error on short input.
 */
#include "game/foundation/save/BinaryStream.h"

#include <limits>

namespace {
// Five groups of seven bits hold every byte count up to the int32 maximum.
constexpr int kMaxLengthBytes = 5;
}  // namespace

void BinaryWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void BinaryWriter::String(std::string_view text) {
    std::uint64_t length = text.size();
    // The body runs at least once, so an empty string still writes a zero length byte. A length of
    // 300 becomes AC 02: the low group 44 with the high bit set, then 2.
    do {
        auto group = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0) group |= 0x80;
        bytes_.push_back(static_cast<char>(group));
    } while (length != 0);
    bytes_.append(text);
}

std::string_view BinaryReader::Bytes(std::size_t count) {
    // Comparing with what is left, not adding count to position_, cannot wrap around for a huge
    // count.
    if (count > remaining())
        throw Error("wanted " + std::to_string(count) + " bytes, " + std::to_string(remaining()) + " left");
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
}

std::int32_t BinaryReader::Int32() {
    const std::string_view raw = Bytes(4);
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<std::uint8_t>(raw[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(bits);
}

std::string BinaryReader::String() {
    // Five groups can reach 35 bits; 64 bits hold them whole, so the range check below sees the
    // real length.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == kMaxLengthBytes) throw Error("string length runs past five bytes");
        const auto group = static_cast<std::uint8_t>(Bytes(1)[0]);
        length |= static_cast<std::uint64_t>(group & 0x7F) << (7 * i);
        if ((group & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw Error("string length " + std::to_string(length) + " is out of range");
    return std::string(Bytes(static_cast<std::size_t>(length)));
}
