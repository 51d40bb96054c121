/*
 * Keeps the battle HUD in step with the run. Open subscribes its handlers to the profile's, the
 * boss's and the fight state's events, and Close takes them off. UpdateUI fills the labels and
 * bars through those same handlers, so the first picture and the later changes take one path. The
 * clock is the exception: Update polls it while the battle plays.
 */
#include "game/battle/screens/InGameUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/MonsterManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"

namespace {

void SetText(eng::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetFill(eng::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// Adds a handler to an event, or takes it off; adding takes an earlier copy off first, so the
// handler is there once however often the HUD opens.
template <class Event, class Handler>
void Follow(Event& event, InGameUI* hud, Handler handler, bool subscribe) {
    event.Remove(hud, handler);
    if (subscribe) event.Add(hud, handler);
}

}  // namespace

void InGameUI::ReadFields(const eng::Fields& fields) {
    fields.Ref("imageEnergy", imageEnergy);
    fields.Ref("imageBoss", imageBoss);
    fields.Ref("textEnergyLevel", textEnergyLevel);
    fields.Ref("textCoin", textCoin);
    fields.Ref("textKilled", textKilled);
    fields.Ref("textGameTime", textGameTime);
    fields.Ref("textGameTimeRate", textGameTimeRate);
    fields.Ref("energyObj", energyObj);
    fields.Ref("bossObj", bossObj);
}

void InGameUI::Open(std::optional<UIArgs> /*args*/) {
    // The HUD has no use for arguments, so the base gets none whatever the caller passed.
    BaseUI::Open(std::nullopt);
    Subscribe(true);
}

void InGameUI::Close() {
    // The handlers go first, so an event raised while the screen closes no longer reaches it.
    Subscribe(false);
    BaseUI::Close();
}

// One list serves both directions: a handler added here is also taken off by Close.
void InGameUI::Subscribe(bool subscribe) {
    PlayerInfo& profile = PlayerInfo::Instance();
    Follow(profile.onSkillEnergyChanged, this, &InGameUI::SkillEnergyChanged, subscribe);
    Follow(profile.onSkillEnergyLevelChanged, this, &InGameUI::SkillEnergyLevelChanged, subscribe);
    Follow(profile.onCurrentCoinChanged, this, &InGameUI::UpdateCurrentCoin, subscribe);
    Follow(profile.onCurrentKilledChanged, this, &InGameUI::UpdateKilled, subscribe);
    // This event belongs to the MonsterManager instance; without one there is nothing to join or
    // to leave.
    if (MonsterManager* monsters = MonsterManager::Instance())
        Follow(monsters->BossLifeRateEvent, this, &InGameUI::BossLifeChanged, subscribe);
    Follow(GameManager::FightStateEvent, this, &InGameUI::UpdateBar, subscribe);
}

void InGameUI::UpdateUI() {
    PlayerInfo& profile = PlayerInfo::Instance();
    SkillEnergyChanged(profile.CurrentSkillEnergy());
    SkillEnergyLevelChanged(profile.CurrentSkillEnergyLevel());
    UpdateBar(GameManager::GetFightState());
    UpdateKilled(profile.CurrentKilled());
    UpdateCurrentCoin(profile.CurrentCoin());
    tempTime = 0;
    Config = ConfigGameLevel::GetByKey(profile.CurrentGameLevel());
    // Stored in the profile as well, because the results screen takes the level's name from there.
    profile.SetCurrentConfigGameLevel(Config);
    if (Config) maxTime = static_cast<float>(Config->LevelTime) * 60;
    // The clock reads zero until the first refresh in Update brings the battle's own time.
    ShowClock(0);
}

void InGameUI::Update(float dt) {
    // Outside play the refresh timer stands still along with the label.
    if (GameManager::GetGameState() != GameState::Play) return;
    // The sum of the frame times only decides when to refresh. The label takes its value from the
    // battle, so dropping the remainder at each reset makes the clock no less exact.
    tempTime += dt;
    if (tempTime < kClockRefreshSeconds) return;
    tempTime = 0;
    const GameManager* battle = GameManager::Instance();
    ShowClock(battle ? battle->GameTime() : 0);
}

// With a 900-second level, 450 seconds read 50.0%. The share is not capped: a fight that runs on
// to 990 seconds reads 110.0%.
void InGameUI::ShowClock(float seconds) {
    SetText(textGameTime, Utils::GetMSTime(seconds));
    // A level row without a length has no share to show.
    const float share = maxTime > 0 ? seconds / maxTime * 100 : 0;
    SetText(textGameTimeRate, NumberText::Fixed(share, 1) + "%");
}

void InGameUI::OnPauseBtnClick() {
    // Only the screen is opened here; the battle's state is not touched by this handler.
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::PauseUI);
}

// The bar needs a share and not the amount the event carries, so the rate is read from the
// profile.
void InGameUI::SkillEnergyChanged(int /*num*/) {
    SetFill(imageEnergy, PlayerInfo::Instance().CurrentSkillEnergyRate());
}

void InGameUI::SkillEnergyLevelChanged(int num) {
    SetText(textEnergyLevel, NumberText::Integer(num));
}

// The label shows the profile's total, so it is right whatever number the caller passes.
void InGameUI::UpdateCurrentCoin(int /*num*/) {
    SetText(textCoin, NumberText::Integer(PlayerInfo::Instance().CurrentCoin()));
}

void InGameUI::UpdateKilled(int /*num*/) {
    SetText(textKilled, NumberText::Integer(PlayerInfo::Instance().CurrentKilled()));
}

// The rate goes straight in as the fill amount. UpdateUI does not set this bar, so it keeps its
// last fill until the event comes.
void InGameUI::BossLifeChanged(float rate) {
    SetFill(imageBoss, rate);
}

// Each bar is compared with its own state, so a state other than Normal and Boss hides both.
void InGameUI::UpdateBar(FightState state) {
    if (energyObj) energyObj->SetActive(state == FightState::Normal);
    if (bossObj) bossObj->SetActive(state == FightState::Boss);
}
