#include "game/battle/BattleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/battle/BaseItem.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/CharacterHpManager.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/Effect.h"
#include "game/battle/EffectManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapBlock.h"
#include "game/battle/MapManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/NormalTip.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/StateAction.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"

void RegisterBattleComponents() {
    eng::ComponentRegistry::Register<GameManager>("GameManager");
    eng::ComponentRegistry::Register<Character>("Character");
    eng::ComponentRegistry::Register<CharacterBoxCollider>("CharacterBoxCollider");
    eng::ComponentRegistry::Register<CharacterModel>("CharacterModel");
    eng::ComponentRegistry::Register<CameraFollow>("CameraFollow");
    eng::ComponentRegistry::Register<CharacterHpManager>("CharacterHpManager");
    eng::ComponentRegistry::Register<MapManager>("MapManager");
    eng::ComponentRegistry::Register<MapBlock>("MapBlock");
    eng::ComponentRegistry::Register<MonsterManager>("MonsterManager");
    eng::ComponentRegistry::Register<Monster>("Monster");
    eng::ComponentRegistry::Register<ItemManager>("ItemManager");
    eng::ComponentRegistry::Register<BaseItem>("BaseItem");
    eng::ComponentRegistry::Register<EffectManager>("EffectManager");
    eng::ComponentRegistry::Register<Effect>("Effect");
    eng::ComponentRegistry::Register<TipsManager>("TipsManager");
    eng::ComponentRegistry::Register<NormalTip>("NormalTip");
    RegisterStateActions();
    // The player manager is made on first use; a load or save that needs its record makes it.
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::PlayerInfoData, [] { PlayerManager::Instance(); });
}
