#pragma once

#include <string>
#include <string_view>

// The game's integrity salt, read once from the resource "Settings/Integrity" and then kept.
class IntegritySettings {
  public:
    // Throws ConfigLoadError when the setting is missing or malformed; a later call reads again.
    static const std::string& Salt();
    // Replaces the salt (tools and tests that pack their own tables); throws on an invalid salt.
    static void SetSalt(std::string_view salt);
    // md5hex(text + salt): the checksum of the data tables and of the profile's digest helper.
    static std::string Checksum(std::string_view text);
};
