#include "game/meta/TopBarUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Text.h"
#include "tests/game/foundation/profile/ProfileTestSupport.h"

namespace {

// A top bar with its energy texts, over a fresh profile that may save, on the fake clock.
class TopBarTest : public ProfileTest {
  protected:
    TopBarTest() { profile.hasLoadData = true; }

    eng::Text* Label(const char* name) {
        eng::GameObject* label = eng::GameObject::Create(name, &bar->transform(), eng::TransformKind::Rect);
        return label->AddComponent<eng::Text>();
    }

    // Energy and its stamp as the profile has them when a new top bar comes up and refreshes.
    void Show(int energy, std::int64_t stamp) {
        if (bar) bar->gameObject().SetActive(false);
        eng::GameObject* object = eng::GameObject::Create("TopBar", nullptr, eng::TransformKind::Rect);
        bar = object->AddComponent<TopBarUI>();
        bar->TextEnergyNum = Label("EnergyNum");
        bar->TextEnergyTime = Label("EnergyTime");
        profile.SetEnergy(energy);
        profile.SetEnergyTime(stamp);
        bar->UpdateUI();
    }

    // Frames of 1/60 s for that many seconds of frame time, the wall clock going along: a pass
    // runs on the last frame of each second.
    void Run(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (int frame = 0; frame < 60; ++frame)
                bar->Update(1.0f / 60.0f);
            clock.Advance(1);
        }
    }

    std::string Countdown() const { return bar->TextEnergyTime->text(); }

    eng::testing::TestApp app;
    TopBarUI* bar = nullptr;
};

TEST_F(TopBarTest, EnergyComesBackOneStepAPassFromTheStampUpToTheMaximum) {
    struct Case {
        const char* label;
        int energy;
        std::int64_t sinceStamp;  // seconds from the stamp to now when the bar comes up
        int seconds;              // of frames
        int wantEnergy;
        std::int64_t wantStampFromStart;  // where the stamp stands, from the bar's first now
        int wantSaves;
        const char* wantCountdown;
    };
    const Case cases[] = {
        {"a second short of a step", 10, 1199, 1, 10, -1199, 0, "00:01"},
        {"a step exactly one interval after the stamp", 10, 1200, 1, 15, 0, 1, "20:00"},
        {"two steps due: one this pass", 10, 2500, 1, 15, -1300, 1, ""},
        {"two steps due: the second on the next pass", 10, 2500, 2, 20, -100, 2, "18:19"},
        {"closed for three hours from empty: six steps, then the stamp is now", 0, 10800, 10, 30, 5, 6, ""},
        {"a step fills to the maximum, not over it", 28, 1300, 1, 30, 0, 1, ""},
        {"a clock set back gives nothing and shows more than an interval", 10, -100, 1, 10, 100, 0, "21:40"},
        {"full energy: no pass, no countdown", 30, 5000, 3, 30, -5000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::int64_t start = clock.UtcNowSeconds();
        Show(c.energy, start - c.sinceStamp);
        const int savesBefore = profile.saveCount();
        Run(c.seconds);
        EXPECT_EQ(profile.EnergyNum(), c.wantEnergy);
        EXPECT_EQ(profile.EnergyTime() - start, c.wantStampFromStart);
        EXPECT_EQ(profile.saveCount() - savesBefore, c.wantSaves);
        EXPECT_EQ(Countdown(), c.wantCountdown);
        EXPECT_EQ(bar->TextEnergyNum->text(), std::to_string(c.wantEnergy) + "/30");
    }
}

TEST_F(TopBarTest, EnergyAboveTheMaximumIsShownAsItIsAndStopsTheCountdown) {
    Show(10, clock.UtcNowSeconds() - 600);
    Run(1);
    EXPECT_EQ(Countdown(), "10:00");
    // A reward lifts energy over the maximum while the bar is up.
    profile.AddEnergy(25);
    EXPECT_EQ(bar->TextEnergyNum->text(), "35/30");
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(bar->needAddEnergy);
}

TEST_F(TopBarTest, SpendingFromFullStartsTheIntervalAtThatMoment) {
    Show(30, clock.UtcNowSeconds() - 99999);
    profile.RemoveEnergy(5);
    EXPECT_EQ(profile.EnergyTime(), clock.UtcNowSeconds());
    bar->UpdateUI();
    Run(1);
    EXPECT_EQ(profile.EnergyNum(), 25);
    EXPECT_EQ(Countdown(), "20:00");
}

TEST_F(TopBarTest, AHiddenBarStopsListeningUntilShownAgain) {
    Show(10, clock.UtcNowSeconds() - 1200);
    bar->gameObject().SetActive(false);
    profile.AddEnergy(1);
    EXPECT_EQ(bar->TextEnergyNum->text(), "10/30") << "no subscription while hidden";
    bar->gameObject().SetActive(true);
    profile.AddEnergy(1);
    EXPECT_EQ(bar->TextEnergyNum->text(), "12/30") << "subscribed once again";
}

}  // namespace
