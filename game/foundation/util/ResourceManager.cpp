/*
 * Serves sprites and template copies through one shared instance. A sprite request tries the cache
 * first and loads the atlas only on a miss, while each object request makes a new copy.
 */
#include "game/foundation/util/ResourceManager.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/foundation/log/Log.h"

ResourceManager& ResourceManager::Instance() {
    static ResourceManager instance;
    return instance;
}

std::shared_ptr<eng::Sprite> ResourceManager::LoadSprite(const std::string& iconName,
                                                         const std::string& path) {
    Log::Info([&] { return "LoadSprite path:" + path; });
    const std::string key = path + iconName;
    if (auto it = SpriteDic.find(key); it != SpriteDic.end()) return it->second;
    auto atlas = eng::Resources::Load<eng::SpriteAtlas>(path);
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(iconName);
    // Only hits are stored, and no entry is ever erased, so a found sprite stays alive with the
    // manager.
    if (sprite) SpriteDic.emplace(key, sprite);
    return sprite;
}

eng::GameObject* ResourceManager::LoadObject(std::string_view path, eng::Transform* parent) {
    return eng::Instantiate(path, parent);
}
