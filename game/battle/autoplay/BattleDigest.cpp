/*
 * Writes the battle's state as text, one record a line, and hashes it, so that two runs can be
 * compared by one short string. StateText joins the counters, the hero, the monsters and the
 * pickups in that fixed order, and a missing manager or hero leaves its lines out. The monsters
 * and pickups follow their managers' lists unsorted, so the same objects in another order give
 * another digest.
 */
#include "game/battle/autoplay/BattleDigest.h"

#include "engine/core/GameObject.h"
#include "engine/system/Digest.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Positions in their exact shortest form: a last-bit difference is a different run.
void AppendPosition(std::string& text, const eng::GameObject& object) {
    // Only x and y count: a change of z alone leaves the digest as it was.
    const eng::Vec3 p = object.transform().position();
    text += NumberText::Float(p.x);
    text += ' ';
    text += NumberText::Float(p.y);
}

// A run at 12.5 s with 3 kills, 40 coins, 7 experience, 2 skill energy, level 4 and one of two
// bosses dead reads "run 12.5 3 40 7 2 4 1/2".
void AppendCounters(std::string& text) {
    const PlayerInfo& profile = PlayerInfo::Instance();
    const GameManager* battle = GameManager::Instance();
    text += "run " + NumberText::Float(battle ? battle->GameTime() : 0.0f);
    // The space before each number keeps neighbours apart; without it, 1 and 12 would read the
    // same as 11 and 2.
    for (int counter : {profile.CurrentKilled(), profile.CurrentCoin(), profile.CurrentExp(),
                        profile.CurrentSkillEnergy(), profile.CurrentSkillEnergyLevel()})
        text += ' ' + NumberText::Integer(counter);
    if (const MonsterManager* monsters = MonsterManager::Instance())
        text +=
            ' ' + NumberText::Integer(monsters->bossDeadNum) + '/' + NumberText::Integer(monsters->bossNum);
    text += '\n';
}

void AppendCharacter(std::string& text) {
    const Character* hero = PlayerManager::Instance().GetCharacter();
    if (!hero) return;
    text += "hero ";
    AppendPosition(text, hero->gameObject());
    // The life comes from the profile, not from the character object.
    text += ' ' + NumberText::Integer(PlayerInfo::Instance().CurrentLife()) + '\n';
}

void AppendMonsters(std::string& text) {
    const MonsterManager* monsters = MonsterManager::Instance();
    if (!monsters) return;
    for (const auto& weak : monsters->MonsterList) {
        const Monster* monster = weak.Get();
        // An entry whose object is gone adds no line, so the text does not depend on when the list
        // is cleaned up.
        if (!monster) continue;
        // A monster without a row is written with id 0 and still counts with its place and life.
        text += "monster " + NumberText::Integer(monster->Config() ? monster->Config()->Id : 0) + ' ';
        AppendPosition(text, monster->gameObject());
        // A dead monster that is still listed keeps its line and is marked, so dying and vanishing
        // are two different states.
        text += ' ' + NumberText::Integer(monster->Life()) + (monster->HasDead() ? " dead\n" : "\n");
    }
}

void AppendPickups(std::string& text) {
    const ItemManager* items = ItemManager::Instance();
    if (!items) return;
    for (const auto& weak : items->DropItemList) {
        const BaseItem* item = weak.Get();
        if (!item) continue;
        text += "pickup " + NumberText::Integer(item->_ConfigItem ? item->_ConfigItem->Id : 0) + ' ';
        AppendPosition(text, item->gameObject());
        text += '\n';
    }
}

// One record a line.
std::string StateText() {
    std::string text;
    AppendCounters(text);
    AppendCharacter(text);
    AppendMonsters(text);
    AppendPickups(text);
    return text;
}

}  // namespace

// A change to the wording or order of the records changes the digests, so they compare only
// between runs that write the same format.
std::string BattleDigest::Now() {
    return eng::Digest::Sha1Hex(StateText());
}
