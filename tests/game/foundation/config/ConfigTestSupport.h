#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"
#include "game/foundation/config/MyJsonData.h"

// A small table for loader tests. Each N is its own table with its own static state, so every
// case starts unloaded; the resource is "Configs/ConfigCase<N>".
template <int N>
struct ConfigCase : ConfigTable<ConfigCase<N>> {
    static inline const std::string jsonName = "ConfigCase" + std::to_string(N);

    int Id = 0;
    std::string Name;
    float Speed = 0.0f;

    static ConfigCase FromJson(const nlohmann::json::object_t& inDict) {
        ConfigCase row;
        row.Id = MyJsonData::GetInt(inDict, "Id");
        row.Name = MyJsonData::GetString(inDict, "Name");
        row.Speed = MyJsonData::GetFloat(inDict, "Speed");
        return row;
    }
};

// A fresh, empty resource root for one test, with the loader's salt set to a test value.
class ConfigResourceRoot {
  public:
    static constexpr std::string_view kTestSalt = "TestSalt0123456789abcdefghijklmnopqrstuvwxyz";

    ConfigResourceRoot();
    // Writes "<root>/<path>" (parent folders created), replacing what was there.
    void Write(std::string_view path, std::string_view text) const;
    // A fixture file of tests/fixtures/config without its final line end.
    static std::string FixtureBody(std::string_view name);

  private:
    std::filesystem::path root_;
};
