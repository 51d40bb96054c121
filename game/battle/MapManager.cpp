#include "game/battle/MapManager.h"

void MapManager::Init() {}

void MapManager::Tick(float /*delta*/) {}
