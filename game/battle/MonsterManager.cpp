#include "game/battle/MonsterManager.h"

void MonsterManager::Init() {}

void MonsterManager::Tick(float /*delta*/) {}
