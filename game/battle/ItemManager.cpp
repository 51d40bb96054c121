#include "game/battle/ItemManager.h"

void ItemManager::Init() {}

void ItemManager::Tick(float /*delta*/) {}
