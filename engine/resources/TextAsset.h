#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// A text resource (".txt", ".csv", ".json" or no extension).
class TextAsset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    static std::shared_ptr<TextAsset> LoadResource(std::string_view path);

  private:
    std::string text_;
};

// A JSON resource (".json"); a file that does not parse is logged and gives null.
class JsonAsset {
  public:
    explicit JsonAsset(nlohmann::json json) : json_(std::move(json)) {}
    const nlohmann::json& json() const { return json_; }
    static std::shared_ptr<JsonAsset> LoadResource(std::string_view path);

  private:
    nlohmann::json json_;
};

}  // namespace eng
