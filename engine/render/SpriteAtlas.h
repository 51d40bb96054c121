#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace eng {

// Named sprites from one JSON file, "SpriteAtlas/<Name>.json":
// {"sprites": [{"name": "Coin", "file": "Sprites/Items/Coin.svg", "pivot": [0.5, 0.5],
//               "pixelsPerUnit": 100, "border": [l, b, r, t]}]}
class SpriteAtlas {
  public:
    // "SpriteAtlas/ItemsSpriteAtlas"; null (and logged) when the file is missing or malformed.
    static std::shared_ptr<SpriteAtlas> LoadResource(std::string_view path);

    const std::string& path() const { return path_; }
    // Null for a name the atlas lacks; each missing name is logged once.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    std::size_t spriteCount() const { return sprites_.size(); }

  private:
    std::string path_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

// A sprite by the reference a template gives: "AtlasName/SpriteName" (from
// "SpriteAtlas/AtlasName") or a sprite's own path ("Sprites/Items/Coin"). Null (logged) when
// neither exists.
std::shared_ptr<Sprite> FindSprite(std::string_view reference);

}  // namespace eng
