/*
 * Plays one level frame by frame with no person at the controls and turns its settlement into a
 * summary. Start puts the level into the profile and begins the battle; each Step advances the
 * application by one fixed delta, counts the frame and lets AutoPlayer react. The result does not
 * travel back through those calls: GameManager's settling event reaches OnRunSettling, which fills
 * settled_, and that value ends the loop in Finish. OpenMainScene comes before Start, which needs
 * the scene's GameManager.
 */
#include "game/battle/autoplay/AutoplayRun.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/resources/SceneManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/autoplay/AutoPlayer.h"
#include "game/battle/autoplay/BattleDigest.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/loading/LoadScene.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"

std::string AutoplaySummary::JsonLine() const {
    // The ordered variant keeps the keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json line;
    line["level"] = level;
    line["seed"] = seed;
    line["outcome"] = won ? "win" : "loss";
    // Hundredths are what the clock shows; the float's own digits would only be noise.
    line["gameTime"] = std::round(static_cast<double>(gameTime) * 100) / 100;
    line["kills"] = kills;
    line["coins"] = coins;
    line["playerLevel"] = playerLevel;
    line["frames"] = frames;
    line["digest"] = digest;
    return line.dump();
}

bool AutoplayRun::OpenMainScene(eng::Application& app, std::string& error) {
    // The profile is read first, so components that wake in the scene's first frame find it
    // loaded.
    PlayerInfo::Instance().LoadData();
    if (!eng::SceneManager::LoadScene(LoadScene::kMainScene)) {
        error = "the main scene is missing";
        return false;
    }
    // Its components wake and start, as on the frame after a load.
    app.Frame(0);
    // The learnable skill lines, as the home screen's start-up reads them.
    SkillManager::Instance().StartInit();
    return true;
}

AutoplayRun::AutoplayRun(eng::Application& app) : app_(app) {
    // The handler holds a plain `this`, so the token is kept for the destructor to take it off
    // again.
    settling_ = GameManager::RunSettlingEvent.Add([this] { OnRunSettling(); });
}

AutoplayRun::~AutoplayRun() {
    // Left in the static event, the handler would run on a destroyed object at the next
    // settlement.
    GameManager::RunSettlingEvent.Remove(settling_);
}

// An object plays one run: frames_ and settled_ start out with it and are not cleared here.
bool AutoplayRun::Start(int level, std::string& error) {
    const ConfigGameLevel* row = ConfigGameLevel::GetByKey(level);
    GameManager* battle = GameManager::Instance();
    // Both checks come before anything is changed, so a failed start leaves the profile and the
    // battle as they were.
    if (!row || !battle) {
        error = !row ? "there is no level " + NumberText::Integer(level) : "the scene has no battle";
        return false;
    }
    level_ = level;
    // The row counts minutes: a LevelTime of 15 becomes 900 seconds.
    levelSeconds_ = static_cast<float>(row->LevelTime) * 60;
    // Set before the HUD opens, because the HUD looks its level row up by the profile's current
    // level.
    PlayerInfo::Instance().SetCurrentGameLevel(level);
    // The clock of an interrupted run may be in the save file; a new run starts from nothing.
    battle->SetGameTime(0);
    battle->StartGame();
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::InGameUI);
    return true;
}

bool AutoplayRun::Step() {
    if (settled_) return false;
    app_.Frame(eng::Time::kFixedDeltaTime);
    // Counted between the frame and the answer: a settlement raised inside Frame records the count
    // without this frame, one raised by the player's answer includes it.
    ++frames_;
    // The answer may settle the run itself: giving up at the revive dialog fills the results.
    AutoPlayer::Act(forced_ ? &*forced_ : nullptr);
    return !settled_;
}

std::optional<AutoplaySummary> AutoplayRun::Finish(std::string& error) {
    // The limit is in frames rather than game time, so a battle whose own clock stands still
    // reaches it too. With a step of 0.02 s, a 10-minute level would get (600 + 300) / 0.02 =
    // 45000 frames.
    const auto limit =
        static_cast<std::int64_t>((levelSeconds_ + kMarginSeconds) / eng::Time::kFixedDeltaTime);
    // A run that settles on the last allowed frame still counts, since Step returns false before
    // the limit is looked at.
    while (Step()) {
        if (frames_ >= limit) {
            error = StuckReason();
            return std::nullopt;
        }
    }
    return settled_;
}

// Copies the figures during the settlement, because the profile no longer has them once the run is
// settled. An end state other than OverSuccess is recorded as a loss.
void AutoplayRun::OnRunSettling() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    const GameManager* battle = GameManager::Instance();
    settled_ = AutoplaySummary{
        .level = level_,
        .won = GameManager::GetGameState() == GameState::OverSuccess,
        .gameTime = battle ? battle->GameTime() : 0.0f,
        .kills = profile.CurrentKilled(),
        .coins = profile.CurrentCoin(),
        .playerLevel = profile.CurrentSkillEnergyLevel(),
        .frames = frames_,
        .digest = BattleDigest::Now(),
    };
}

std::string AutoplayRun::StuckReason() const {
    const GameState state = GameManager::GetGameState();
    const GameManager* battle = GameManager::Instance();
    std::string reason = "level " + NumberText::Integer(level_) + " did not settle within " +
                         NumberText::Fixed(levelSeconds_ + kMarginSeconds, 0) + " s of play: the battle is " +
                         ToString(state) + " at game time " +
                         NumberText::Fixed(battle ? battle->GameTime() : 0.0f, 2) + " s";
    // GameOverUI settles the run as it fills, so a battle that is over yet unsettled points to the
    // results screen rather than to the fight.
    if (state == GameState::OverSuccess || state == GameState::OverFail)
        reason += ", and the results never settled it";
    if (const UIManager* ui = UIManager::Instance(); ui && !ui->OpenedUIs().empty()) {
        const BaseUI* front = ui->OpenedUIs().front();
        // The list may hold a hidden screen, so the front one is named only while it is shown.
        if (front->IsShow()) reason += std::string(", ") + ToString(front->ID) + " in front";
    }
    return reason;
}
