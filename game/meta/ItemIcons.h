#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Sprite;
}

// The icons of items, from the items' atlas: the pickups of a battle and the cells of the
// reward screens show the same pictures.
namespace ItemIcons {

inline constexpr std::string_view kAtlas = "SpriteAtlas/ItemsSpriteAtlas";

std::shared_ptr<eng::Sprite> Icon(const std::string& iconName);

}  // namespace ItemIcons
