/*
 * Plays a battle through its screens as a player and the video host would, on top of BattleScene.
 * The constructor installs the fake host, reads the skill lines, replaces the level table and
 * starts level 1 with the HUD open. A test then taps UI paths or forces events such as a death,
 * and reads the result from the window stack and from the host's list of level ends.
 */
#include "tests/game/battle/BattleScreens.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/battle/Character.h"
#include "game/battle/MonsterManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigSkillEnergy.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"
#include "game/platform/sdk/VelorinSdkController.h"

BattleScreens::BattleScreens(const char* levels) {
    auto bridge = std::make_unique<FakeVideoHost>();
    // The raw pointer is taken before the move hands ownership to the SDK manager; it is valid
    // until the destructor sets the instance to null.
    host = bridge.get();
    VelorinSdkManager::SetInstance(std::move(bridge));
    // The learnable lines, as the home start-up reads them.
    SkillManager::Instance().StartInit();
    // The rows must be in place before StartLevel, which starts the run on level 1 of this table.
    Replace<ConfigGameLevel>(levels);
    StartLevel(1);
    // The HUD opens with every battle, as the home screen's start opens it.
    UIManager::Instance()->OpenUI(UIID::InGameUI);
    Steps(1);
}

BattleScreens::~BattleScreens() {
    // The event is static, so handlers left in it would outlive this test's screens.
    VelorinSdkController::VideoADCallBackEvent.Clear();
    VelorinSdkManager::SetInstance(nullptr);
}

BaseUI* BattleScreens::Screen(UIID id) const {
    UIManager* ui = UIManager::Instance();
    eng::Transform* screen = ui ? ui->transform().Find(ToString(id)) : nullptr;
    return screen ? screen->gameObject().GetComponent<BaseUI>() : nullptr;
}

bool BattleScreens::Shown(UIID id) const {
    const BaseUI* screen = Screen(id);
    return screen && screen->IsShow() && screen->gameObject().activeSelf();
}

UIID BattleScreens::Top() const {
    const auto& stack = UIManager::Instance()->WindowStack();
    // Walks from the newest window down, passing over hidden ones, the HUD and tips. A stack of
    // InGameUI, PauseUI, SkillDialog gives SkillDialog, and PauseUI once that one is hidden.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->IsShow() && (*it)->ID != UIID::InGameUI && (*it)->ID != UIID::TipDialog) return (*it)->ID;
    }
    return UIID::NONEUI;
}

bool BattleScreens::Tap(std::string_view path) {
    return eng::testing::UiDriver().Tap(std::string("UIManager/") + std::string(path));
}

std::string BattleScreens::TextAt(std::string_view path) const {
    eng::GameObject* object = eng::testing::UiDriver::Find(std::string("UIManager/") + std::string(path));
    eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

void BattleScreens::GainLevels(int levels) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Adds up one row per level from the current one: at level 3, two levels cost the Num of rows
    // 3 and 4. Those rows must exist.
    int cost = 0;
    for (int i = 0; i < levels; ++i)
        cost += ConfigSkillEnergy::GetByKey(profile.CurrentSkillEnergyLevel() + i)->Num;
    profile.SetCurrentSkillEnergy(profile.CurrentSkillEnergy() + cost);
}

void BattleScreens::Die() {
    // The damage equals the life that is left, so one call is enough.
    Hero().UpdatePlayerLife(PlayerInfo::Instance().CurrentLife());
}

void BattleScreens::LastBossDies() {
    // With one boss expected and none dead, the single death counted next is the last one. No boss
    // needs to be spawned.
    monsters->bossNum = 1;
    monsters->bossDeadNum = 0;
    monsters->SetBossDeadNum();
}

void BattleScreens::VideoResult(bool success) {
    VelorinSdkController::VideoADCallBackEvent(success);
}

std::string BattleScreens::Reported() const {
    std::string outcomes;
    // Keeps what follows the colon: "1:0" adds "0". Two reports give two characters, which is how
    // a run settled twice shows up.
    for (const std::string& end : host->levelEnds)
        outcomes += end.substr(end.find(':') + 1);
    return outcomes;
}
