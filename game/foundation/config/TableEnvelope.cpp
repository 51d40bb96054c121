/*
 * Packs a table body behind its salted checksum and opens such a text again. Both directions hash
 * the trimmed body, so a final line break added or lost on the way does not change the checksum.
 */
#include "game/foundation/config/TableEnvelope.h"

#include "engine/system/Digest.h"

std::string TableEnvelope::Checksum(std::string_view body, std::string_view salt) {
    std::string salted;
    salted.reserve(body.size() + salt.size());
    salted.append(body).append(salt);
    return eng::Digest::Md5Hex(salted);
}

std::string_view TableEnvelope::TrimBody(std::string_view body) {
    // The order matters: "x\n\r\n" loses both endings, while "x\r\n\n" loses just the last LF.
    if (body.ends_with("\r\n")) body.remove_suffix(2);
    if (body.ends_with('\n')) body.remove_suffix(1);
    return body;
}

std::string TableEnvelope::Pack(std::string_view body, std::string_view salt) {
    std::string text = Checksum(TrimBody(body), salt);
    text.append(kSeparator).append(body);
    return text;
}

TableEnvelope::Opened TableEnvelope::Open(std::string_view text, std::string_view salt) {
    const std::size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos) return {Status::NoSeparator, {}};
    std::string_view prefix = text.substr(0, separator);
    // A 3-byte mark before the checksum makes the prefix 35 long, so 35 - 32 = 3 characters go.
    if (prefix.size() > kChecksumLength) prefix.remove_prefix(prefix.size() - kChecksumLength);
    const std::string_view body = TrimBody(text.substr(separator + kSeparator.size()));
    if (Checksum(body, salt) != prefix) return {Status::ChecksumMismatch, {}};
    // The body is a view into text, which must outlive the result.
    return {Status::Ok, body};
}
