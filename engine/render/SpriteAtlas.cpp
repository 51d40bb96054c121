/*
 * Turns an atlas's JSON into a map from sprite name to Sprite, and resolves the references that
 * templates give. FindSprite splits a reference at its last slash and asks that atlas for the last
 * part through GetSprite, or else loads the whole reference as a sprite's own path. Failures are
 * logged and come back as null, while a bad entry costs the atlas no more than that entry.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"

namespace eng {
namespace {

constexpr std::string_view kAtlasFolder = "SpriteAtlas/";

// A missing key is no failure: `out` keeps the default the caller put there. False means the key
// is present but is not a pair of numbers, and `out` is untouched then too.
bool ReadVec2(const nlohmann::json& entry, const char* key, Vec2& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool ReadBorder(const nlohmann::json& entry, SpriteBorder& out) {
    auto it = entry.find("border");
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != 4) return false;
    for (const auto& v : *it) {
        if (!v.is_number()) return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadResource(std::string_view path) {
    auto json = JsonAsset::LoadResource(path);
    if (!json) {
        Log::Error("SpriteAtlas not found: " + std::string(path));
        return nullptr;
    }
    auto sprites = json->json().is_object() ? json->json().find("sprites") : json->json().end();
    if (sprites == json->json().end() || !sprites->is_array()) {
        Log::Error("SpriteAtlas " + std::string(path) + ": no \"sprites\" list");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path_ = std::string(path);
    for (const auto& entry : *sprites) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string()) {
            Log::Error("SpriteAtlas " + atlas->path_ + ": an entry lacks its name or file");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        const std::string file = entry["file"].get<std::string>();
        Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        SpriteBorder border;
        if (auto ppu = entry.find("pixelsPerUnit"); ppu != entry.end() && ppu->is_number())
            pixelsPerUnit = ppu->get<float>();
        // Not fatal: the sprite is still added, with the caller's default for the value that
        // failed.
        if (!ReadVec2(entry, "pivot", pivot) || !ReadBorder(entry, border)) {
            Log::Error("SpriteAtlas " + atlas->path_ + ": bad pivot or border for " + name);
        }
        auto found = Resources::FindFile(file, {""});
        if (!found) {
            Log::Error("SpriteAtlas " + atlas->path_ + ": missing file " + file + " for " + name);
            continue;
        }
        // A name listed twice keeps the later entry's sprite.
        atlas->sprites_[name] = Sprite::FromFile(std::move(*found), name, pivot, pixelsPerUnit, border);
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (reportedMissing_.insert(std::string(name)).second) {
        Log::Error("SpriteAtlas " + path_ + " has no sprite " + std::string(name));
    }
    return nullptr;
}

std::shared_ptr<Sprite> FindSprite(std::string_view reference) {
    // "ItemsSpriteAtlas/Coin" gives the atlas path "SpriteAtlas/ItemsSpriteAtlas" and the name
    // "Coin". "Sprites/Items/Coin" gives "SpriteAtlas/Sprites/Items", and when there is no such
    // JSON it falls through to the load by path below.
    if (auto slash = reference.rfind('/'); slash != std::string_view::npos) {
        std::string atlasPath(reference.substr(0, slash));
        if (!atlasPath.starts_with(kAtlasFolder)) atlasPath.insert(0, kAtlasFolder);
        // Looked for before loading, as LoadResource logs a missing atlas as an error and here it
        // may just mean a plain path. Once the atlas file exists its answer is final: a name it
        // lacks is not tried as a path.
        if (Resources::FindFile(atlasPath, {".json"})) {
            auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
            return atlas ? atlas->GetSprite(reference.substr(slash + 1)) : nullptr;
        }
    }
    auto sprite = Resources::Load<Sprite>(reference);
    if (!sprite) Log::Error("Sprite not found: " + std::string(reference));
    return sprite;
}

}  // namespace eng
