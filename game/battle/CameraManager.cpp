/*
 * Turns config rows into calls on the scene's CameraFollow, which does the actual moving and
 * zooming. Init needs the player's character and the follower to exist, and it leaves the static
 * limits equal to those it hands over. Later zoom requests change the size alone.
 */
#include "game/battle/CameraManager.h"

#include "engine/render/Camera.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/Character.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigCamera.h"
#include "game/foundation/config/ConfigCameraSize.h"
#include "game/foundation/profile/PlayerInfo.h"

CameraManager& CameraManager::Instance() {
    static CameraManager instance;
    return instance;
}

CameraFollow* CameraManager::Follower() {
    // The manager is a static that can outlive a scene's follower, so the weak reference is looked
    // up again once it is empty.
    if (!cameraFollow_) cameraFollow_ = CameraFollow::Instance();
    return cameraFollow_.Get();
}

void CameraManager::Init() {
    Character* character = PlayerManager::Instance().character.Get();
    CameraFollow* follower = Follower();
    if (!character || !follower) return;
    if (const ConfigCamera* row = ConfigCamera::GetByKey(PlayerInfo::Instance().CurrentGameLevel())) {
        minX = row->minX;
        maxX = row->maxX;
        minY = row->minY;
        maxY = row->maxY;
        follower->SetPlayerTransform(character->transform(), minX, maxX, minY, maxY);
        follower->UpdateCameraSize(row->InitSize, false);
        return;
    }
    // A level without a camera row gets limits wide enough to act as none.
    minX = minY = -kNoLimit;
    maxX = maxY = kNoLimit;
    follower->SetPlayerTransform(character->transform(), minX, maxX, minY, maxY);
    follower->UpdateCameraSize(kDefaultSize, false);  // also ends a running zoom
}

void CameraManager::UpdateCameraSize(int sizeId) {
    const ConfigCameraSize* row = ConfigCameraSize::GetByKey(sizeId);
    CameraFollow* follower = Follower();
    if (row && follower) follower->UpdateCameraSize(row->Size, true);
}

eng::Vec2 CameraManager::Center() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the view.
    eng::Vec3 center = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
    return {center.x, center.y};
}
