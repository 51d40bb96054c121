#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace eng {

class TemplateContext;

// An object template: a JSON tree of objects with their components (format in README.md here).
class Template {
  public:
    Template(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return root_; }
    // The template's name: the last "/" segment of its path.
    std::string name() const;
    static std::shared_ptr<Template> LoadResource(std::string_view path);

  private:
    std::string path_;
    nlohmann::json root_;
};

// Builds a copy of the template under parent (its local placement as the template gives it).
GameObject* Instantiate(const Template& prototype, Transform* parent = nullptr);
// Loads the template first; a missing template is logged with its path and gives null.
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);

namespace detail {
// Builds one object node (and its children) inactive under parent; used by scenes as well.
GameObject* BuildNode(const nlohmann::json& node, Transform* parent, TemplateContext& context,
                      const std::string& source, bool* activeOut);
}  // namespace detail

}  // namespace eng
