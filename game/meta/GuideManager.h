#pragma once

#include "game/meta/GuideData.h"
#include "game/meta/UnlockType.h"

// The guide hands of the home screen: a hand shows from its ConfigGuide row's player level until
// the player has pressed the guided button once. The pressed steps go into the save file with
// the profile's next save.
class GuideManager {
  public:
    static GuideManager& Instance();

    GuideData guideData;

    // False without a row; else the level is reached and the step is not done.
    bool HasGuide(GuideType type) const;
    // Marks the step done (once, however often it is called); the next save stores it.
    void UpdateGuideData(GuideType type);

  private:
    GuideManager();
};
