/*
 * Fills the engine's component registry with the battle's classes, then tells PlayerInfo which
 * manager owns each of three saved records. The registry gets a type and a name for each class,
 * and PlayerInfo gets callbacks to run later, so the managers are not made by the registration
 * itself. It has to run before a scene or template that names these components is loaded, and
 * before the records are first loaded or saved.
 */
#include "game/battle/BattleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/battle/Box1Item.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/Character.h"
#include "game/battle/CharacterBoxCollider.h"
#include "game/battle/CharacterHpManager.h"
#include "game/battle/CharacterModel.h"
#include "game/battle/Effect.h"
#include "game/battle/EffectManager.h"
#include "game/battle/EquipPickups.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/InstantPickups.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapBlock.h"
#include "game/battle/MapManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/NormalTip.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/RoulettePickups.h"
#include "game/battle/StateAction.h"
#include "game/battle/TipsManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"

void RegisterBattleComponents() {
    // The strings are what scenes and templates refer to. A class can be renamed freely in code as
    // long as its string stays, but a changed string must be changed in the data too.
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
    // Each kind of pickup has its own entry and BaseItem has none: its Take is pure virtual, so a
    // template must name a concrete kind.
    eng::ComponentRegistry::Register<EnergyItem>("EnergyItem");
    eng::ComponentRegistry::Register<CoinItem>("CoinItem");
    eng::ComponentRegistry::Register<LifeItem>("LifeItem");
    eng::ComponentRegistry::Register<MagnetItem>("MagnetItem");
    eng::ComponentRegistry::Register<BombItem>("BombItem");
    eng::ComponentRegistry::Register<Box1Item>("Box1Item");
    eng::ComponentRegistry::Register<Box2Item>("Box2Item");
    eng::ComponentRegistry::Register<CoinBoxItem>("CoinBoxItem");
    eng::ComponentRegistry::Register<EquipItem>("EquipItem");
    eng::ComponentRegistry::Register<FragmentItem>("FragmentItem");
    eng::ComponentRegistry::Register<EffectManager>("EffectManager");
    eng::ComponentRegistry::Register<Effect>("Effect");
    eng::ComponentRegistry::Register<TipsManager>("TipsManager");
    eng::ComponentRegistry::Register<NormalTip>("NormalTip");
    RegisterStateActions();
    // The player and level managers are made on first use; a load or save that needs their records
    // makes them.
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::PlayerInfoData, [] { PlayerManager::Instance(); });
    // Two keys share this owner, and each needs its own entry. Whichever record is needed first
    // makes the manager.
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::PickUpItemData,
                                         [] { GameLevelManager::Instance(); });
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::GameLevelData,
                                         [] { GameLevelManager::Instance(); });
}
