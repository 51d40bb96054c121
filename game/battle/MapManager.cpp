/*
 * Tiles the floor with pooled copies of one block and keeps the level's walk limits. Init reads
 * the level and map rows, sets limits and block size, registers the template and lays the first
 * blocks; Tick later drops the blocks that fell behind and fills the gaps around the character.
 * Both depend on the block size, where 0 means that there is no map to tile. The walk limits are
 * static, so other classes can clamp positions without an instance.
 */
#include "game/battle/MapManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/battle/Character.h"
#include "game/battle/MapBlock.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigMap.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Map rows give sizes in pixels; dividing by this turns them into world units.
constexpr float kPixelsPerUnit = 100;

// Nine blocks at most are out at once; the tenth instance is the slack for a re-tile.
const eng::SubPoolOptions kBlockPoolOptions{.preloadAmount = 1,
                                            .limitInstances = true,
                                            .limitAmount = 10,
                                            .cullDespawned = true,
                                            .cullAbove = 10,
                                            .cullDelay = 5,
                                            .cullMaxPerPass = 5};

// The nearest block index, halves to the even one. Far beyond any floor the index saturates, so
// a wild position cannot make the cast (or the neighbours' index arithmetic) overflow.
int NearestBlock(float position, float blockSize) {
    constexpr double kFarthest = 1e9;
    // With blocks 10 wide, position 12 gives 1.2 and block 1, 15 gives 1.5 and block 2, and 25
    // gives 2.5 and again block 2.
    const double index = std::nearbyint(static_cast<double>(position) / blockSize);
    // std::clamp would let a NaN through, and casting that to int is undefined.
    if (std::isnan(index)) return 0;
    return static_cast<int>(std::clamp(index, -kFarthest, kFarthest));
}

}  // namespace

void MapManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("mapRoot", mapRoot);
}

void MapManager::Init() {
    // The old blocks go back to the pool before the new map's template and size are set up.
    ClearBlocks();
    // Until this level's map is known nothing tiles, so a level without one does not walk on the
    // previous level's floor.
    configMap = nullptr;
    mapBlockWidth = 0;
    mapBlockHeight = 0;
    const int gameLevel = PlayerInfo::Instance().CurrentGameLevel();
    Log::Info([&] { return "mapManager gameLevel :" + NumberText::Integer(gameLevel); });
    const ConfigGameLevel* levelRow = ConfigGameLevel::GetByKey(gameLevel);
    if (!levelRow) {
        Log::Warning("mapManager: no ConfigGameLevel row " + NumberText::Integer(gameLevel));
        return;
    }
    const ConfigMap* mapRow = ConfigMap::GetByKey(levelRow->MapId);
    if (!mapRow) {
        Log::Warning("mapManager: no ConfigMap row " + NumberText::Integer(levelRow->MapId));
        return;
    }
    configMap = mapRow;
    currentMapType = static_cast<MapType>(configMap->MapType);
    // The rectangle is centred on the origin: a WalkWidth of 2000 gives x from -10 to 10.
    maxWalkX = configMap->WalkWidth / (2 * kPixelsPerUnit);
    minWalkX = -maxWalkX;
    maxWalkY = configMap->WalkHeight / (2 * kPixelsPerUnit);
    minWalkY = -maxWalkY;

    // Has to run before CreateMapBlocks, which spawns by the name registered here.
    RegisterBlockTemplate();
    // The first blocks are laid around the origin, so the first walked distance is measured from
    // there too.
    tempMoveX = 0;
    tempMoveY = 0;
    if (!ReadBlockSize()) return;

    // The character must already be known to PlayerManager; otherwise playerTran stays empty and
    // Tick never re-tiles.
    Character* character = PlayerManager::Instance().character.Get();
    playerTran = character ? &character->gameObject() : nullptr;
    CreateMapBlocks(0, 0);
}

void MapManager::Tick(float /*delta*/) {
    const InputManager* input = InputManager::Instance();
    if (!input || !input->InputMove() || currentMapType == MapType::Fixed) return;
    const eng::GameObject* player = playerTran.Get();
    // No block size: this run has no map to tile.
    if (!player || mapBlockWidth <= 0 || mapBlockHeight <= 0) return;

    const eng::Vec3 position = player->transform().position();
    // Either axis alone can trigger a re-tile. With blocks 9 wide the character is at most 4.5
    // from the middle block's centre when the tiles are laid and walks about 3 before the next
    // look, well inside the 13.5 that a grid covers.
    if (std::abs(position.x - tempMoveX) <= mapBlockWidth / 3 &&
        std::abs(position.y - tempMoveY) <= mapBlockHeight / 3)
        return;
    tempMoveX = position.x;
    tempMoveY = position.y;
    const int blockX = NearestBlock(position.x, mapBlockWidth);
    const int blockY = NearestBlock(position.y, mapBlockHeight);
    Log::Info([&] {
        return "tempBlockX:" + NumberText::Integer(blockX) + "/tempBlockY:" + NumberText::Integer(blockY);
    });

    // Runs backwards so that erasing an entry does not shift those still to be visited. Empty weak
    // entries are erased as well.
    for (auto i = mapBlocksList.size(); i-- > 0;) {
        MapBlock* block = mapBlocksList[i].Get();
        if (block && std::abs(block->BlockX - blockX) <= 1 && std::abs(block->BlockY - blockY) <= 1) continue;
        DespawnBlock(block);
        mapBlocksList.erase(mapBlocksList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // New blocks come after the old ones are returned, because the pool is limited to 10 copies: a
    // grid moving one column over would otherwise need 9 + 3 = 12 at once.
    CreateMapBlocks(blockX, blockY);
}

bool MapManager::IsRightPos(eng::Vec3 p) {
    // Points exactly on the border count as inside.
    return p.x >= minWalkX && p.x <= maxWalkX && p.y >= minWalkY && p.y <= maxWalkY;
}

float MapManager::ClampWalkX(float x) {
    // std::clamp needs the minimum not to exceed the maximum, which holds while WalkWidth is not
    // negative, since Init sets minWalkX to -maxWalkX.
    return std::clamp(x, minWalkX, maxWalkX);
}

float MapManager::ClampWalkY(float y) {
    return std::clamp(y, minWalkY, maxWalkY);
}

void MapManager::ClearBlocks() {
    for (auto it = mapBlocksList.rbegin(); it != mapBlocksList.rend(); ++it)
        DespawnBlock(it->Get());
    // DespawnBlock leaves the list alone, so it is emptied here in one go.
    mapBlocksList.clear();
}

bool MapManager::ReadBlockSize() {
    // A width of 1080 pixels gives blocks 10.8 units wide.
    mapBlockWidth = configMap->width / kPixelsPerUnit;
    mapBlockHeight = configMap->height / kPixelsPerUnit;
    if (configMap->width <= 0 || configMap->height <= 0) {
        // A block of no size would put every position in an infinitely far block.
        Log::Error("mapManager: ConfigMap row " + NumberText::Integer(configMap->Id) +
                   " has no block size (width " + NumberText::Integer(configMap->width) + ", height " +
                   NumberText::Integer(configMap->height) + ")");
        // Tick takes the zeros as the sign that this run has nothing to tile.
        mapBlockWidth = 0;
        mapBlockHeight = 0;
        return false;
    }
    Log::Info([&] {
        return "mapManager mapBlockWidth :" + NumberText::Float(mapBlockWidth) +
               "/mapBlockHeight:" + NumberText::Float(mapBlockHeight);
    });
    return true;
}

void MapManager::RegisterBlockTemplate() {
    eng::Pool& pool = eng::PoolManager::Pools(mapPoolName);
    // The sub-pool outlasts a run, so a map played before is not loaded again.
    if (pool.HasSubPool(configMap->Name)) return;
    auto prototype = eng::Resources::Load<eng::Template>(configMap->path);
    if (!prototype) {
        Log::Error("configMap.path err0r:" + configMap->path);
        return;
    }
    // Named by the row, as the blocks are spawned by the row's Name whatever the template's file is called.
    pool.CreateSubPool(configMap->Name, std::move(prototype), kBlockPoolOptions);
}

void MapManager::CreateMapBlocks(int blockX, int blockY) {
    switch (currentMapType) {
        case MapType::Grid:
            // Lays nine blocks, column by column from the left and top to bottom: around block (2,
            // 0) that is x 1 to 3 and y 1 to -1.
            for (int x = blockX - 1; x <= blockX + 1; ++x) {
                for (int y = blockY + 1; y >= blockY - 1; --y)
                    CreateMapBlockIfMissing(x, y);
            }
            break;
        case MapType::UpAndDown:
            // One column of three blocks.
            for (int y = blockY - 1; y <= blockY + 1; ++y)
                CreateMapBlockIfMissing(blockX, y);
            break;
        default:
            // A Fixed map gets here only from Init, after ClearBlocks, since Tick leaves early for
            // it; no check for an existing block is needed.
            CreateMapBlock(0, 0);
            break;
    }
}

void MapManager::CreateMapBlockIfMissing(int blockX, int blockY) {
    const bool exists = std::any_of(mapBlocksList.begin(), mapBlocksList.end(), [&](const auto& weak) {
        const MapBlock* block = weak.Get();
        return block && block->BlockX == blockX && block->BlockY == blockY;
    });
    if (!exists) CreateMapBlock(blockX, blockY);
}

void MapManager::CreateMapBlock(int blockX, int blockY) {
    eng::GameObject* root = mapRoot.Get();
    eng::GameObject* object =
        eng::PoolManager::Pools(mapPoolName).Spawn(configMap->Name, root ? &root->transform() : nullptr);
    if (!object) return;
    // With blocks of 10.8 by 19.2, block (2, -1) stands at (21.6, -19.2).
    object->transform().SetPosition({blockX * mapBlockWidth, blockY * mapBlockHeight, 0});
    auto* block = object->GetComponent<MapBlock>();
    // A template saved without its marker still tiles; the marker stays with the pooled copy.
    if (!block) block = object->AddComponent<MapBlock>();
    // A pooled copy still carries the indices of its last place, so both are written on each use.
    block->BlockX = blockX;
    block->BlockY = blockY;
    mapBlocksList.emplace_back(block);
}

void MapManager::DespawnBlock(MapBlock* block) {
    if (block) eng::PoolManager::Pools(mapPoolName).Despawn(&block->gameObject());
}
