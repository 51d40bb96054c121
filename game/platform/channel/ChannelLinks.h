#pragma once

#include <string>

// The web pages the channels link to, kept in the setting "Settings/ChannelLinks".
struct ChannelLinks {
    std::string privacyEnglish;
    std::string privacyChinese;
    // The maker's developer page in each store that has one.
    std::string moreGamesIOS;
    std::string moreGamesGoogle;
    std::string moreGamesTAPTAP;
    std::string moreGamesHaoyou;

    static constexpr const char* kSettingPath = "Settings/ChannelLinks";

    // A missing or malformed setting is logged and leaves the pages empty.
    static ChannelLinks Load();
    // The pages of a setting text; empty where the text has none.
    static ChannelLinks Parse(const std::string& text);
};
