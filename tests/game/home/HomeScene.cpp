/*
 * Gives home screen tests a known starting state, a save folder of their own and helpers to press
 * and read the screens. A test sets the profile, calls WriteSave if it wants an earlier session,
 * and then Boot, which resets the profile and reads the file back; values set before Boot without
 * a save are lost. The managers are shared by the whole process, so the constructor and the
 * destructor both reset them. The lookups go through the UI manager and report an absent screen or
 * text by value instead of failing.
 */
#include "tests/game/home/HomeScene.h"

#include <unistd.h>

#include "app/GameComponents.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/SceneManager.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"
#include "game/home/HomeUI.h"
#include "game/meta/GuideManager.h"
#include "tests/game/foundation/ui/SettleScreens.h"

HomeScene::HomeScene() {
    // The process id separates test programs running side by side, the counter the fixtures within
    // one program.
    static int counter = 0;
    dataDir = std::filesystem::temp_directory_path() /
              ("ns_home_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(dataDir);
    // The folder is switched before the preferences are reloaded and before anything is saved.
    eng::Files::SetDataDir(dataDir);
    eng::Prefs::Reload();
    eng::Clock::SetCurrent(&clock);
    profile.RestoreInitialValues();
    profile.hasLoadData = true;
    GameManager::gameState = GameState::Idle;
    GameManager::fightState = FightState::Normal;
    GameLevelManager::Instance().ReadGameLevelData("");
    GameLevelManager::Instance().maxGameLevel = 1;
    GuideManager::Instance().guideData.ItemDataList.clear();
    RegisterGameComponents();
    eng::SortingLayers::Set({"Default", "Map", "Item", "Monster", "Player", "Effect", "Tips"});
}

// Members are destroyed after this body, so the app and the clock still exist while the shared
// state is put back.
HomeScene::~HomeScene() {
    SkillManager::Instance().ResetSkillData();
    GameManager::gameState = GameState::Idle;
    GameLevelManager::Instance().ReadGameLevelData("");
    GuideManager::Instance().guideData.ItemDataList.clear();
    profile.RestoreInitialValues();
    std::filesystem::remove_all(dataDir);
}

void HomeScene::WriteSave(float runTime, std::string_view waves) {
    using Key = PlayerInfo::Key;
    // In place of the battle of a scene that may still be there.
    profile.RegisterEntry(Key::CurrentGameTime2, [runTime] { return std::to_string(runTime); });
    // The callback owns a copy of the text, as a view could outlast what it points to.
    profile.RegisterEntry(Key::MonsterData, [text = std::string(waves)] { return text; });
    ASSERT_TRUE(profile.SaveData());
    profile.UnregisterEntry(Key::CurrentGameTime2);
    profile.UnregisterEntry(Key::MonsterData);
}

void HomeScene::Boot() {
    // The reset comes first, so without a save file the profile holds its initial values and not
    // those the test set.
    profile.RestoreInitialValues();
    profile.LoadData();
    ASSERT_TRUE(eng::SceneManager::LoadScene("MainScene"));
    app.StepFrames(2);
}

// Finds opened screens only; null when there is no UI manager or the screen is not open.
BaseUI* HomeScene::Screen(UIID id) const {
    UIManager* ui = UIManager::Instance();
    if (!ui) return nullptr;
    for (BaseUI* screen : ui->OpenedUIs()) {
        if (screen->ID == id) return screen;
    }
    return nullptr;
}

bool HomeScene::Shown(UIID id) const {
    const BaseUI* screen = Screen(id);
    return screen && screen->IsShow();
}

// Asks the manager by id and does not look at the opened screens, so a result does not mean that
// the home screen is visible; Shown tells that.
HomeUI* HomeScene::Home() const {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<HomeUI*>(ui->Get(UIID::HomeUI, false)) : nullptr;
}

// The dialog on display is counted too: a single visible dialog gives 1.
int HomeScene::QueuedDialogs(UIID id) const {
    int count = 0;
    if (UIManager* ui = UIManager::Instance()) {
        for (const auto& dialog : ui->DialogQueue())
            count += dialog.UIId == id ? 1 : 0;
    }
    return count;
}

// Needs a booted scene, since the UI manager is used unchecked. The screens are settled even when
// the press hit nothing.
bool HomeScene::Tap(std::string_view path) {
    eng::testing::UiDriver driver;
    const bool tapped = driver.Tap("UIManager/" + std::string(path));
    // A dialog's answer runs once it has left the screen.
    SettleScreens(app, UIManager::Instance()->gameObject());
    return tapped;
}

std::string HomeScene::TextAt(std::string_view path) const {
    eng::GameObject* object = eng::testing::UiDriver::Find("UIManager/" + std::string(path));
    const eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    // A missing object and an object without a text both give this marker, which makes a failed
    // comparison readable.
    return text ? text->text() : "<none>";
}

// Reads the file, not the profile in memory, so it shows what has really been saved.
std::optional<std::string> HomeScene::Stored(std::string_view name) const {
    std::string problem;
    const auto payload =
        SaveFile::Unpack(eng::Files::Read(profile.GetSavePath()).value_or(""), PlayerInfo::SECRET(), problem);
    if (!payload) return std::nullopt;
    for (const auto& [entry, text] : SaveFile::DecodeEntries(*payload)) {
        if (entry == name) return text;
    }
    return std::nullopt;
}

void HomeScene::Frames(int n) {
    app.StepFrames(n);
}
