#include "game/home/HomeKeeper.h"

#include "engine/core/Application.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/PlayerManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"

void HomeKeeper::Start() {
    eng::Application::Current().SetTargetFrameRate(kTargetFrameRate);
    Log::Info([] { return "PlayerInfo UserId 00000000000:" + PlayerInfo::Instance().UserId(); });
    Init();
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::HomeUI);
}

void HomeKeeper::Init() {
    // In this order; the shop, sign-in, tasks and sharing take their places before the level
    // rewards, and the offline rewards and daily instance after the level progress, as they come;
    // the character attributes last.
    PlayerManager::Instance().StartInit();
    GameLevelManager::Instance().Init();
    SkillManager::Instance().StartInit();
    // The saved run's clock and waves are written back as they were read (the battle managers
    // keep them until the resume question is answered).
    PlayerInfo::Instance().SaveData();
}
