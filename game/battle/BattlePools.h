#pragma once

#include <string>
#include <string_view>

#include "engine/pool/SubPoolOptions.h"

namespace eng {
class Pool;
}

// The sub-pool settings of the battle's pooled templates (effects, tips, pickups, projectiles):
// one made up front, no cap, idle copies above 20 thinned 5 at a time after 5 s.
inline constexpr eng::SubPoolOptions kBattleSubPoolOptions{
    .preloadAmount = 1, .cullDespawned = true, .cullAbove = 20, .cullDelay = 5, .cullMaxPerPass = 5};

// A template's pool name: the last "/" segment of its path.
std::string_view TemplateName(std::string_view path);

// Makes sure the pool can hand out copies named `name` of the template at `path`; false (the path
// logged as an error) when the template does not load.
bool EnsureSubPool(eng::Pool& pool, std::string_view name, const std::string& path,
                   const eng::SubPoolOptions& options = kBattleSubPoolOptions);
