#pragma once

#include <string>

// Analytics reports: an action name and two text parameters, logged and handed to the host.
class EventManager {
  public:
    static constexpr const char* ACTION_LOADING_BEGIN = "loading_begin";
    static constexpr const char* ACTION_LOADING_END = "loading_end";
    static constexpr const char* ACTION_HOME_UI = "home_ui";
    static constexpr const char* ACTION_GAME_START = "game_start";
    static constexpr const char* ACTION_LEVEL_END = "level_end";
    static constexpr const char* ACTION_VIDEO_PLAY = "video_play";

    static void DataReport(const std::string& action, const std::string& param1, const std::string& param2);
};
