#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Little-endian 32-bit integers and strings with their UTF-8 byte count in front as an
// unsigned LEB128 number (7 bits per byte, low group first, high bit on all but the last).
class BinaryWriter {
  public:
    void Reserve(std::size_t count) { bytes_.reserve(count); }
    void Int32(std::int32_t value);
    void String(std::string_view text);
    // The bytes as they are, with nothing in front.
    void Bytes(std::string_view raw) { bytes_.append(raw); }
    const std::string& bytes() const { return bytes_; }
    std::string Release() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

// Reads what a BinaryWriter wrote. Every length is checked against the bytes that are left
// before it is used, so a damaged or hostile file fails with an Error instead of reading past
// its end or asking for gigabytes.
class BinaryReader {
  public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t Int32();
    std::string String();
    // The next count bytes as they are.
    std::string_view Bytes(std::size_t count);
    std::size_t remaining() const { return bytes_.size() - position_; }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};
