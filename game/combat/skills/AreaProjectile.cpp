/*
 * Keeps a list of the monsters inside a field and hurts them on entry and then at intervals. The
 * trigger callbacks add and remove entries, Tick times the passes, and HurtAll walks the list.
 * Subclasses supply the period and must end a use through ReturnArea, which empties the list.
 */
#include "game/combat/skills/AreaProjectile.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Monster.h"
#include "game/foundation/log/Log.h"

namespace {

Monster* MonsterOf(eng::Collider2D& other) {
    return dynamic_cast<Monster*>(other.gameObject().GetComponent<Damagedable>());
}

}  // namespace

void AreaProjectile::Tick(float delta) {
    if (!isPlaying) return;
    tempHurtTime += delta;
    if (tempHurtTime > HurtPeriod()) {
        HurtAll();
        // The excess is dropped, not carried over: with a period of 0.5 and steps of 0.2, a pass
        // comes every third step, at 0.6.
        tempHurtTime = 0;
    }
}

void AreaProjectile::HurtAll() {
    // Walking backwards lets an entry be erased without skipping one not yet visited.
    for (auto i = MonsterList.size(); i-- > 0;) {
        Monster* monster = MonsterList[i].Get();
        if (!monster || !monster->gameObject().activeInHierarchy()) {
            MonsterList.erase(MonsterList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ApplyDamage(*monster);
        Log::Info([&] {
            return std::string(LogName()) + " ApplyAllDamage monster:" + monster->gameObject().name();
        });
    }
}

void AreaProjectile::OnTriggerEnter2D(eng::Collider2D& other) {
    Monster* monster = MonsterOf(other);
    if (!monster || !config) return;
    ApplyDamage(*monster);
    // A second entry hurts again but is not listed twice, so each pass hurts a monster once.
    if (std::find(MonsterList.begin(), MonsterList.end(), monster) == MonsterList.end())
        MonsterList.emplace_back(monster);
}

void AreaProjectile::OnTriggerExit2D(eng::Collider2D& other) {
    Monster* monster = MonsterOf(other);
    if (!monster) return;
    const auto listed = std::find(MonsterList.begin(), MonsterList.end(), monster);
    if (listed != MonsterList.end()) MonsterList.erase(listed);
}

void AreaProjectile::ReturnArea(std::string_view what) {
    if (isDestroy) return;
    MonsterList.clear();
    ReturnToPool(what);
}
