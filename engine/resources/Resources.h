#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace eng {

// Assets by extensionless path under one root ("Configs/ConfigMonster", "Prefabs/UI/Home/HomeUI").
// Load<T> caches what loaded; a missing resource gives null and is looked for again next time.
// A type T loads itself with `static std::shared_ptr<T> LoadResource(std::string_view path)`.
class Resources {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The first of path + extension that exists under the root ("" tries the path as it is).
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions);
    // Uncached text of a resource, trying ".txt", ".csv", ".json" and no extension.
    static std::optional<std::string> ReadText(std::string_view path);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> loaded = T::LoadResource(path);
        if (loaded) cache.emplace(std::move(key), loaded);
        return loaded;
    }

    static void ClearCache() { Cache().clear(); }

  private:
    using CacheMap = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;
    static CacheMap& Cache();
};

}  // namespace eng
