#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/MapType.h"
#include "game/foundation/util/SceneSingleton.h"

struct ConfigMap;
class MapBlock;

// Keeps copies of the level's map block around the character so the floor never ends, and holds
// the level's walk rectangle, inside which spawns and drops are placed.
class MapManager : public SceneSingleton<MapManager> {
  public:
    void ReadFields(const eng::Fields& fields) override;

    // Per run: clears the floor and lays the level's blocks around the origin.
    void Init();
    // Per battle step: while the player steers, re-tiles once the character has walked a third
    // of a block since the last look.
    void Tick(float delta);

    static bool IsRightPos(eng::Vec3 p);
    static float ClampWalkX(float x);
    static float ClampWalkY(float y);
    static float MinWalkX() { return minWalkX; }
    static float MaxWalkX() { return maxWalkX; }
    static float MinWalkY() { return minWalkY; }
    static float MaxWalkY() { return maxWalkY; }

    MapType CurrentMapType() const { return currentMapType; }
    const ConfigMap* CurrentConfigMap() const { return configMap; }
    // The live blocks, in the order they were laid.
    const std::vector<eng::Weak<MapBlock>>& MapBlocks() const { return mapBlocksList; }

  private:
    void ClearBlocks();
    // Sets the block size; false (logged) when the row's size cannot tile.
    bool ReadBlockSize();
    void RegisterBlockTemplate();
    void CreateMapBlocks(int blockX, int blockY);
    void CreateMapBlockIfMissing(int blockX, int blockY);
    void CreateMapBlock(int blockX, int blockY);
    void DespawnBlock(MapBlock* block);

    static inline float minWalkX = -10000;
    static inline float maxWalkX = 10000;
    static inline float minWalkY = -10000;
    static inline float maxWalkY = 10000;

    MapType currentMapType = MapType::Grid;
    const ConfigMap* configMap = nullptr;
    float mapBlockWidth = 0;
    float mapBlockHeight = 0;
    // The character's object, whose transform the blocks follow.
    eng::Weak<eng::GameObject> playerTran;
    float tempMoveX = 0;
    float tempMoveY = 0;
    std::vector<eng::Weak<MapBlock>> mapBlocksList;
    eng::Weak<eng::GameObject> mapRoot;
    static constexpr std::string_view mapPoolName = "Map";
};
