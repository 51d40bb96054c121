/*
 * Computes MD5 and SHA-1 digests through OpenSSL's EVP interface, as raw bytes or as hex text. The
 * hex forms call the raw ones and spell out their result, and both raw forms go through one
 * template that takes the algorithm and the digest length. A failure surfaces as an exception.
 */
#include "engine/system/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace eng {
namespace {

// N must equal the digest size of md, since OpenSSL writes that many bytes into the array before
// the length is compared.
template <std::size_t N>
std::array<std::uint8_t, N> Compute(const EVP_MD* md, std::string_view data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    // These only fail when OpenSSL is out of memory or misconfigured; a wrong digest must never
    // pass silently as a right one.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1 || length != N) {
        throw std::runtime_error("digest computation failed");
    }
    return out;
}

template <std::size_t N>
std::string ToHex(const std::array<std::uint8_t, N>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(N * 2);
    for (std::uint8_t b : bytes) {
        // High half first, so 0x3a becomes "3a".
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

}  // namespace

std::array<std::uint8_t, 16> Digest::Md5(std::string_view data) {
    return Compute<16>(EVP_md5(), data);
}

std::array<std::uint8_t, 20> Digest::Sha1(std::string_view data) {
    return Compute<20>(EVP_sha1(), data);
}

std::string Digest::Md5Hex(std::string_view data) {
    return ToHex(Md5(data));
}

std::string Digest::Sha1Hex(std::string_view data) {
    return ToHex(Sha1(data));
}

}  // namespace eng
