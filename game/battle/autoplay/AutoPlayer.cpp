#include "game/battle/autoplay/AutoPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/battle/BaseItem.h"
#include "game/battle/Character.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/MapManager.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/autoplay/ForcedLevelUps.h"
#include "game/battle/screens/SkillDialog.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/UIManager.h"

namespace {

struct DefaultAnswer {
    UIID id;
    const char* button;
};

// The first button of each dialog: what a player who wants nothing extra presses.
constexpr DefaultAnswer kDefaultAnswers[] = {
    {UIID::SkillDialog, "Panel/Offer0"},
    {UIID::ReviveDialog, "Panel/ExitButton"},
    {UIID::PauseUI, "Panel/ContinueButton"},
    {UIID::OkButtonDialog, "Panel/OkButton"},
    // The one yes/no of a battle asks whether to give up.
    {UIID::YesNoButtonDialog, "Panel/NoButton"},
};

eng::Vec2 Position(const eng::GameObject& object) {
    return object.transform().position().xy();
}

// A crate opens to a projectile, not to a touch: walking to it only brings the monsters along.
bool WorthTheWalk(const BaseItem& item) {
    const int type = item._ConfigItem ? item._ConfigItem->ItemType : 0;
    return type != static_cast<int>(ItemType::BoxItem1);
}

// Grows as a monster comes nearer, pointing away from it.
eng::Vec2 AwayFromMonsters(eng::Vec2 at) {
    eng::Vec2 away;
    const MonsterManager* monsters = MonsterManager::Instance();
    if (!monsters) return away;
    constexpr float kThreat2 = AutoPlayer::kThreatRadius * AutoPlayer::kThreatRadius;
    for (const auto& weak : monsters->MonsterList) {
        const Monster* monster = weak.Get();
        if (!monster || monster->HasDead()) continue;
        const eng::Vec2 from = at - Position(monster->gameObject());
        const float d2 = from.SqrLength();
        if (d2 >= kThreat2) continue;
        // Standing on top of one: any way out will do.
        away += d2 > 1e-6f ? from / d2 : eng::Vec2{1, 0};
    }
    return away;
}

eng::Vec2 TowardNearestPickup(eng::Vec2 at) {
    const ItemManager* items = ItemManager::Instance();
    if (!items) return {};
    float best = AutoPlayer::kPickupRadius * AutoPlayer::kPickupRadius;
    eng::Vec2 toward;
    for (const auto& weak : items->DropItemList) {
        const BaseItem* item = weak.Get();
        if (!item || !WorthTheWalk(*item)) continue;
        const eng::Vec2 to = Position(item->gameObject()) - at;
        if (to.SqrLength() < best) {
            best = to.SqrLength();
            toward = to;
        }
    }
    return toward.SqrLength() > 0 ? toward.Normalized() : toward;
}

// Points inward from each edge of the walk rectangle the character is near.
eng::Vec2 AwayFromEdges(eng::Vec2 at) {
    const auto push = [](float distance) {
        return distance < AutoPlayer::kEdgeMargin
                   ? (AutoPlayer::kEdgeMargin - distance) / AutoPlayer::kEdgeMargin
                   : 0.0f;
    };
    return {push(at.x - MapManager::MinWalkX()) - push(MapManager::MaxWalkX() - at.x),
            push(at.y - MapManager::MinWalkY()) - push(MapManager::MaxWalkY() - at.y)};
}

}  // namespace

const char* AutoPlayer::DefaultButton(UIID id) {
    for (const DefaultAnswer& answer : kDefaultAnswers) {
        if (answer.id == id) return answer.button;
    }
    return nullptr;
}

std::string AutoPlayer::ButtonOf(const BaseUI& screen, const ForcedLevelUps* forced) {
    const auto* choice = forced ? dynamic_cast<const SkillDialog*>(&screen) : nullptr;
    if (choice) return "Panel/Offer" + std::to_string(forced->Choose(choice->skillConfigs));
    const char* button = DefaultButton(screen.ID);
    return button ? button : "";
}

bool AutoPlayer::AnswerFrontScreen(const ForcedLevelUps* forced) {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    for (const BaseUI* screen : ui->OpenedUIs()) {
        const std::string button = screen->IsShow() ? ButtonOf(*screen, forced) : "";
        const eng::Transform* found = button.empty() ? nullptr : screen->transform().Find(button);
        const eng::RectTransform* rect = found ? eng::AsRect(*found) : nullptr;
        eng::Vec2 point;
        if (!rect || !found->gameObject().activeInHierarchy() || !eng::RectCenterOnScreen(*rect, point))
            continue;
        // A real press: whatever is drawn over the button takes it, as under a finger.
        eng::testing::UiDriver().Tap(point);
        return true;
    }
    return false;
}

eng::Vec2 AutoPlayer::SteeringFrom(eng::Vec2 at) {
    const eng::Vec2 edges = AwayFromEdges(at);
    const eng::Vec2 away = AwayFromMonsters(at);
    // A monster nearer than two units outweighs the pull of a pickup; a farther one only bends
    // the way to it.
    const eng::Vec2 steer = away * 2.0f + TowardNearestPickup(at) + edges * 2.0f;
    return steer.SqrLength() > 1e-4f ? steer.Normalized() : eng::Vec2{};
}

void AutoPlayer::Act(const ForcedLevelUps* forced) {
    AnswerFrontScreen(forced);
    InputManager* input = InputManager::Instance();
    if (!input) return;
    const Character* hero = PlayerManager::Instance().GetCharacter();
    const eng::Vec2 steer = hero && GameManager::GetGameState() == GameState::Play
                                ? SteeringFrom(Position(hero->gameObject()))
                                : eng::Vec2{};
    input->inputMove = steer.SqrLength() > 0;
    if (input->inputMove) input->UpdateInputDirection(steer);
}
