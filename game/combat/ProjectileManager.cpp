#include "game/combat/ProjectileManager.h"

void ProjectileManager::Init() {}
