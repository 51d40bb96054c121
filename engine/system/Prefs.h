#pragma once

#include <string>
#include <string_view>

namespace eng {

// Small integer and text settings kept in "prefs.json" in the data folder. Every change is
// written to disk at once (atomically), so a crash never loses a setting that was already set;
// Save() exists for callers that want to say so explicitly. A damaged file is set aside as
// "prefs.json.damaged-<unix time>" and the settings start empty.
class Prefs {
  public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int v);
    // Values must be UTF-8 text; anything else is refused with an error log.
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view v);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();
    // Drops what is in memory and reads the file again.
    static void Reload();
};

}  // namespace eng
