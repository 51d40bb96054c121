#pragma once

#include <string>
#include <string_view>

namespace eng {

enum class SystemLanguage : int {
    English = 0,
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    Chinese = 3,
    Other = 4
};
const char* ToString(SystemLanguage language);

enum class Platform : int { Desktop = 0, Android = 1 };
const char* ToString(Platform platform);

// What the game may ask about the machine it runs on.
class Device {
  public:
    // From LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
    static SystemLanguage Language();
    // A POSIX locale name such as "zh_CN.UTF-8", "zh_TW", "en_US" or "C".
    static SystemLanguage ParseLanguage(std::string_view locale);
    static Platform GetPlatform();
    static std::string AppVersion();
    // A random id made on first use and kept in the data folder as "device_id".
    static const std::string& DeviceId();

    static void SetScreenSize(int w, int h);
    static int ScreenWidth();
    static int ScreenHeight();

    // Opens an http:// or https:// address in the user's browser (xdg-open, no shell in between);
    // false for any other address or when the browser could not be started.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
};

}  // namespace eng
