#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/foundation/ui/UIID.h"

class BaseUI;
class ForcedLevelUps;

// A cautious player for scripted runs. Between frames it answers the screen in front with its
// default button (the first offer of a level-up, giving up at the revive dialog, never a video)
// and steers through the joystick's steering state: away from monsters that come close, else
// toward the nearest pickup worth the walk, back from the walk rectangle's edges; with nothing to
// flee from or fetch it stands, so its weapon aims all around rather than only ahead. A test may
// force its level-up choices (ForcedLevelUps).
class AutoPlayer {
  public:
    // Monsters nearer than this are fled from.
    static constexpr float kThreatRadius = 3.0f;
    // Pickups farther than this are left where they lie.
    static constexpr float kPickupRadius = 6.0f;
    // How near the walk rectangle's edges the character comes before it turns back.
    static constexpr float kEdgeMargin = 1.5f;

    // The default button of the screen in front, if it has one (at a level-up the forced choice,
    // when given), then the steering for the next frame (none while the battle does not play).
    static void Act(const ForcedLevelUps* forced = nullptr);

    // Where to steer from `at`; zero means standing. Reads the battle's monsters, pickups and
    // walk rectangle.
    static eng::Vec2 SteeringFrom(eng::Vec2 at);
    // The path under the screen of its default button; null for a screen without one (the HUD,
    // the results, which settle the run as they fill).
    static const char* DefaultButton(UIID id);
    // The button to press on the screen: its default one, or the forced choice's offer at a
    // level-up; "" for a screen without one.
    static std::string ButtonOf(const BaseUI& screen, const ForcedLevelUps* forced);
    // The shown screen nearest the front that has a button to press, tapped; false with none.
    static bool AnswerFrontScreen(const ForcedLevelUps* forced = nullptr);
};
