#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// What every data table shares: where its resource lives and how its envelope is opened.
// Everything is static; a table class derives from ConfigTable<Row>, which derives from this.
class ConfigBase {
  public:
    static constexpr std::string_view kPathPattern = "Configs/{0}";

    // The checked JSON body of the table resource "Configs/<jsonName>"; throws ConfigLoadError
    // naming the table and the cause (missing resource, no separator, checksum mismatch).
    static std::string JsonStr(std::string_view jsonName);
    static std::string fromResources(std::string_view jsonName) { return JsonStr(jsonName); }
    // The body of a resource text when its checksum matches, else nullopt.
    static std::optional<std::string> CheckAndReturn(std::string_view text);

  protected:
    static std::string ResourcePath(std::string_view jsonName);
    // The body parsed as a JSON array; throws ConfigLoadError for malformed JSON or another kind.
    static nlohmann::json ParseRows(std::string_view jsonName, std::string_view body);
    [[noreturn]] static void Fail(std::string_view jsonName, std::string_view cause);
};
