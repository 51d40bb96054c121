#include "game/battle/BattleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterHpManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapBlock.h"
#include "game/battle/MapManager.h"
#include "game/battle/MonsterManager.h"

void RegisterBattleComponents() {
    eng::ComponentRegistry::Register<GameManager>("GameManager");
    eng::ComponentRegistry::Register<Character>("Character");
    eng::ComponentRegistry::Register<CameraFollow>("CameraFollow");
    eng::ComponentRegistry::Register<CharacterHpManager>("CharacterHpManager");
    eng::ComponentRegistry::Register<MapManager>("MapManager");
    eng::ComponentRegistry::Register<MapBlock>("MapBlock");
    eng::ComponentRegistry::Register<MonsterManager>("MonsterManager");
    eng::ComponentRegistry::Register<ItemManager>("ItemManager");
}
