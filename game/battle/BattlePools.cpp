/*
 * Creates sub-pools on demand, so callers can ask before every spawn.
 */
#include "game/battle/BattlePools.h"

#include "engine/pool/Pool.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/foundation/log/Log.h"

bool EnsureSubPool(eng::Pool& pool, std::string_view name, const std::string& path,
                   const eng::SubPoolOptions& options) {
    // An existing sub-pool keeps its first options; those passed now are ignored.
    if (pool.HasSubPool(name)) return true;
    auto prototype = eng::Resources::Load<eng::Template>(path);
    if (!prototype) {
        Log::Error("pooled template is missing:" + path);
        return false;
    }
    return pool.CreateSubPool(std::move(prototype), options);
}

std::string_view TemplateName(std::string_view path) {
    const auto slash = path.rfind('/');
    // "a/b/Hit" gives "Hit", a path without a slash comes back whole, and one ending in a slash
    // gives an empty name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
