#include "game/battle/CameraManager.h"

CameraManager& CameraManager::Instance() {
    static CameraManager instance;
    return instance;
}

void CameraManager::Init() {}
