#pragma once

#include <string>
#include <string_view>

// The packaged form of a data table: "<md5 hex of body + salt>:::<JSON body>". The packer writes
// it at build time and the loader opens it; both go through here so they cannot drift apart.
struct TableEnvelope {
    static constexpr std::string_view kSeparator = ":::";
    static constexpr std::size_t kChecksumLength = 32;

    // Lower-case hex MD5 of the body's bytes followed directly by the salt.
    static std::string Checksum(std::string_view body, std::string_view salt);
    // Drops one final CR LF, then one final LF; nothing else (spaces and other line ends count).
    static std::string_view TrimBody(std::string_view body);
    // The resource text for a body, checksummed over its trimmed form.
    static std::string Pack(std::string_view body, std::string_view salt);

    enum class Status { Ok, NoSeparator, ChecksumMismatch };
    struct Opened {
        Status status = Status::NoSeparator;
        std::string_view body;  // the trimmed body; only meaningful when status is Ok
    };
    // Splits at the first separator; of a prefix longer than a checksum only its last 32
    // characters count, so a byte-order mark or other leading bytes do not break a table.
    static Opened Open(std::string_view text, std::string_view salt);
};
