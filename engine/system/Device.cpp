/*
 * Answers questions about the machine the program runs on: language, platform, screen size, a
 * persistent device id, and opening web addresses. Language comes from locale variables, and the
 * id from a file that is created when it holds no usable id. The screen size, the id and the list
 * of started browser processes live in function-local statics, so they last for the whole run.
 * OpenURL accepts only what IsOpenableUrl accepts, and each call first reaps browsers that have
 * finished.
 */
#include "engine/system/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

extern char** environ;

namespace eng {
namespace {

constexpr const char* kDeviceIdFile = "device_id";
// An id is 37 bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxDeviceIdFileBytes = 4096;

// Folds ASCII letters only, so the result does not depend on the C locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first: std::equal reads as many characters of text as the prefix
    // has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char a, char b) { return Lower(a) == Lower(b); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

struct ScreenSize {
    // These sizes are reported until SetScreenSize is called.
    int width = 720;
    int height = 1280;
};

ScreenSize& Screen() {
    static ScreenSize size;
    return size;
}

// A version 4 UUID. Taken from the OS's entropy, not from eng::Random: a seeded game must still
// give two devices two ids.
std::string MakeDeviceId() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(entropy() & 0xff);
    // The high four bits become the version, 4, and the low four stay random: 0xab turns into
    // 0x4b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    // The top two bits become binary 10, the UUID variant: 0xff turns into 0xbf, so this byte's
    // first digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits, 36 characters in
        // all, the length IsDeviceId expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
        id.push_back(kDigits[bytes[i] >> 4]);
        id.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return id;
}

// Accepts lowercase hex digits only, as MakeDeviceId writes them; an id in capitals counts as
// malformed and would be replaced.
bool IsDeviceId(std::string_view text) {
    return text.size() == 36 && std::all_of(text.begin(), text.end(), [](char c) {
               return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Browsers started earlier are reaped here so that they do not stay behind as zombies; waiting
// for them would block the frame for as long as the browser runs.
void ReapFinishedChildren(std::vector<pid_t>& children) {
    // With WNOHANG, waitpid gives 0 while the child still runs. It gives the pid once the child is
    // reaped and -1 on an error, and in both cases there is nothing left to wait for, so the entry
    // goes.
    std::erase_if(children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

const char* ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Other:
            return "Other";
    }
    return "?";
}

const char* ToString(Platform platform) {
    switch (platform) {
        case Platform::Desktop:
            return "Desktop";
        case Platform::Android:
            return "Android";
    }
    return "?";
}

SystemLanguage Device::Language() {
    // The order is the POSIX precedence for messages. An empty variable counts as unset, and the
    // first non-empty one decides even when it parses to Other.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return ParseLanguage(value);
    }
    return SystemLanguage::Other;
}

SystemLanguage Device::ParseLanguage(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write "-" for "_" (zh-Hant).
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "zh_TW.UTF-8" has been cut to "zh_TW" and splits into "zh" and "TW", giving
    // ChineseTraditional. Without a separator the region is empty, so plain "zh" matches neither
    // list and ends as Chinese.
    const std::size_t split = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, split);
    const std::string_view region = split == std::string_view::npos ? "" : locale.substr(split + 1);
    if (EqualsNoCase(language, "en")) return SystemLanguage::English;
    if (!EqualsNoCase(language, "zh")) return SystemLanguage::Other;
    for (std::string_view simplified : {"CN", "SG", "Hans"}) {
        if (EqualsNoCase(region, simplified)) return SystemLanguage::ChineseSimplified;
    }
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (EqualsNoCase(region, traditional)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

Platform Device::GetPlatform() {
#ifdef __ANDROID__
    return Platform::Android;
#else
    return Platform::Desktop;
#endif
}

std::string Device::AppVersion() {
    return NS_APP_VERSION;
}

const std::string& Device::DeviceId() {
    static std::string id;
    static std::filesystem::path from;
    const std::filesystem::path file = Files::Resolve(kDeviceIdFile);
    // The cached id holds only for the file it came from; if the name resolves to another path,
    // the id is read again from there.
    if (!id.empty() && from == file) return id;
    from = file;
    const Files::FileRead stored = Files::ReadAtMost(file, kMaxDeviceIdFileBytes);
    const std::string_view text(stored.bytes);
    // The id is written with a newline after it, so only the text before the first line break is
    // compared.
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (stored.status == Files::ReadStatus::Read && IsDeviceId(firstLine)) return id = std::string(firstLine);
    // A missing file needs no line, and one that is no file was logged by Files.
    if (stored.status == Files::ReadStatus::Read || stored.status == Files::ReadStatus::TooLarge)
        Log::Warning("Device: the stored device id is malformed; making a new one");
    // Reached for a missing, unreadable, oversized or malformed file. The id is set before the
    // write, so later calls return the same one even if the write fails.
    id = MakeDeviceId();
    // Still usable for this run when it cannot be kept; the write logs why.
    Files::WriteAtomic(file, id + "\n");
    return id;
}

void Device::SetScreenSize(int w, int h) {
    Screen() = {w, h};
}
int Device::ScreenWidth() {
    return Screen().width;
}
int Device::ScreenHeight() {
    return Screen().height;
}

bool Device::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    // A host is required; control characters and spaces have no place in an address and only
    // serve to confuse whatever reads it next.
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and pass for a control
        // character; unsigned, it is 195 and is allowed.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Device: refusing to open '" + std::string(url) + "': only http and https addresses");
        return false;
    }
    // Kept between calls, so a browser that has finished is reaped at the next accepted OpenURL.
    static std::vector<pid_t> children;
    ReapFinishedChildren(children);
    std::string program = "xdg-open";
    std::string argument(url);
    // The argument list needs writable, null-terminated strings, hence the local copies. The
    // address is a single argument and no shell parses it.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The program is searched for on PATH. The error number is the return value, not errno.
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Device: could not start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    children.push_back(pid);
    // True means that the process was started, not that a page was shown; its exit status is not
    // looked at.
    return true;
}

}  // namespace eng
