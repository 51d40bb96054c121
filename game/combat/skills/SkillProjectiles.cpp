/*
 * Turns the ProjectileIds text of a skill row into projectile rows. One takes the whole cell as a
 * single id and Listed takes one place of a list. Both leave the lookup to RowOf and the row's
 * description in error messages to Named.
 */
#include "game/combat/skills/SkillProjectiles.h"

#include <vector>

#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"

namespace {

// A list part that could not be read counts as 0 and so ends here as null, with no second message.
const ConfigProjectile* RowOf(int id) {
    return id > 0 ? ConfigProjectile::GetByKey(id) : nullptr;
}

std::string Named(const ConfigSkill& row) {
    return row.Name + " (" + NumberText::Integer(row.Id) + "): ProjectileIds \"" + row.ProjectileIds + "\"";
}

}  // namespace

const ConfigProjectile* SkillProjectiles::One(const ConfigSkill& row) {
    if (row.ProjectileIds.empty()) return nullptr;
    if (const auto id = NumberText::ParseInt(row.ProjectileIds)) return RowOf(*id);
    Log::Error("PlaySkill configSkill:" + Named(row) + " is not one projectile id; it fires nothing");
    return nullptr;
}

const ConfigProjectile* SkillProjectiles::Listed(const ConfigSkill& row, std::size_t index) {
    // A part that is no number is logged by the list's reading and counts as 0.
    const std::vector<int> ids = Utils::StrToIntList(row.ProjectileIds);
    if (index < ids.size()) return RowOf(ids[index]);
    // The message counts places from 1: index 2 in a list of two ids is reported as place 3.
    Log::Error("PlaySkill configSkill:" + Named(row) + " names no projectile id at place " +
               NumberText::Integer(static_cast<int>(index) + 1));
    return nullptr;
}
