/*
 * Maps extensionless resource paths to files under one process-wide root and reads their text.
 * FindFile does the path checks and the probing, and ReadText builds on it, so both give an empty
 * optional for a path that is refused or not found.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // Cache keys hold only type and path, so entries from the old root would otherwise answer for
    // the new one.
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

Resources::CacheMap& Resources::Cache() {
    static CacheMap cache;
    return cache;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
    // Resource paths stay inside the asset root.
    std::filesystem::path relative(path);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = RootPath() / (std::string(path) + std::string(ext));
        // The extension is appended, not substituted, so "a.b" with ".json" probes "a.b.json"; the
        // error code makes a filesystem error count as not found.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    auto file = FindFile(path, {".txt", ".csv", ".json", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace eng
