#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

// Sprites by atlas and name, kept once found, and fresh copies of templates.
class ResourceManager {
  public:
    static ResourceManager& Instance();

    // The sprite iconName of the atlas at path; null (and looked for again next time) when the
    // atlas or the sprite is missing.
    std::shared_ptr<eng::Sprite> LoadSprite(const std::string& iconName, const std::string& path);
    // A new copy of the template at path (under parent); null and logged when it is missing.
    eng::GameObject* LoadObject(std::string_view path, eng::Transform* parent = nullptr);

  private:
    std::map<std::string, std::shared_ptr<eng::Sprite>, std::less<>> SpriteDic;
};
