#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DWorld.h"

using namespace physics_test;

namespace {

using Parallelism = eng::TriggerContacts::Parallelism;

constexpr int kSteps = 60;
constexpr int kIgnoredLayer = 9;

// Sixteen trigger circles sweep back and forth over a grid of static boxes and through each
// other, leaving their fattened boxes most steps, so pairs come, go (the last pair taking the
// hole) and flip all over the pairs list. One switches off and on, one trades layers with an
// ignored one, one is destroyed, and a box stops flush against a static one, where only Box2D's
// own test can tell.
class Crowd : public PhysicsTest {
  public:
    void TestBody() override {}

    Log Play(const Parallelism& parallelism, bool& threadsStarted) {
        eng::TriggerContacts& triggers = eng::PhysicsWorld::Current()->box2d().triggers;
        triggers.SetParallelism(parallelism);
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column)
                Make("Box" + std::to_string(row * 8 + column), {1.2f * column, 1.2f * row}, kStaticBox);
        }
        std::vector<GameObject*> movers;
        for (int i = 0; i < 16; ++i)
            movers.push_back(Make("Mover" + std::to_string(i), Sweep(i, 0), kKinematicTrigger));
        GameObject* flush = Make("Flush", {-5, 0}, {Kind::Box, true, RigidbodyType2D::Kinematic});

        for (int step = 1; step <= kSteps; ++step) {
            for (int i = 0; i < 16; ++i) {
                if (movers[static_cast<std::size_t>(i)]) {
                    movers[static_cast<std::size_t>(i)]->transform().SetPosition(Sweep(i, step));
                }
            }
            if (step == 10) movers[3]->SetActive(false);
            if (step == 20) movers[3]->SetActive(true);
            if (step == 15) {
                eng::Physics2D::IgnoreLayerCollision(0, kIgnoredLayer);
                movers[5]->SetLayer(kIgnoredLayer);
            }
            if (step == 30) movers[5]->SetLayer(0);
            if (step == 25) {
                eng::Destroy(movers[7]);
                movers[7] = nullptr;
            }
            if (step == 40) flush->transform().SetPosition({1.2f * 8 - 0.2f, 0});  // flush with Box7
            Step();
            ReadLog(step);
            for (int i = 0; i < 16; ++i) {
                GameObject* mover = movers[static_cast<std::size_t>(i)];
                bool onIgnoredLayer = i == 5 && step >= 15 && step < 30;
                if (mover && mover->activeSelf() && !onIgnoredLayer) ExpectTouchingWhatOverlaps(*mover, step);
            }
        }
        threadsStarted = triggers.pool().started();
        return log;
    }

  private:
    // Takes the new entries of the log into the contacts each side holds entered and not exited.
    void ReadLog(int step) {
        for (; read_ < log.size(); ++read_) {
            const std::string& entry = log[read_];
            std::size_t first = entry.find(':'), second = entry.find(':', first + 1);
            std::multiset<std::string>& held = entered_[entry.substr(0, first)];
            std::string other = entry.substr(second + 1);
            if (entry.compare(first, second - first, ":enter") == 0) held.insert(other);
            if (entry.compare(first, second - first, ":exit") != 0) continue;
            auto match = held.find(other);
            if (match == held.end()) {
                ADD_FAILURE() << entry << " without an enter, step " << step;
                continue;
            }
            held.erase(match);
        }
    }

    // The contacts the mover holds are the colliders it overlaps (but for the one on the ignored
    // layer).
    void ExpectTouchingWhatOverlaps(GameObject& mover, int step) {
        std::multiset<std::string> overlapping;
        eng::Vec3 at = mover.transform().position();
        for (Collider2D* other :
             eng::Physics2D::OverlapCircleAll({at.x, at.y}, 0.5f, ~(1 << kIgnoredLayer))) {
            if (&other->gameObject() != &mover) overlapping.insert(other->gameObject().name());
        }
        EXPECT_EQ(entered_[mover.name()], overlapping) << mover.name() << ", step " << step;
    }

    // Along a row or a column of the grid and back, each mover at its own pace and phase.
    static Vec2 Sweep(int mover, int step) {
        float along = 4.2f + 5.0f * std::sin(0.15f * static_cast<float>(step) * (1 + 0.1f * mover) + mover);
        float across = 1.2f * static_cast<float>(mover % 8) + 0.3f;
        return mover < 8 ? Vec2{along, across} : Vec2{across, along};
    }

    std::map<std::string, std::multiset<std::string>> entered_;  // by the side that holds them
    std::size_t read_ = 0;                                       // the log's entries read so far
};

Log PlayCrowd(const Parallelism& parallelism, bool& threadsStarted) {
    Crowd crowd;
    return crowd.Play(parallelism, threadsStarted);
}

TEST(TriggerParallel, WorkersReportTheSameContactsInTheSameOrder) {
    bool serialStarted = true;
    const Log serial = PlayCrowd({0, 0, 0}, serialStarted);
    EXPECT_FALSE(serialStarted);
    ASSERT_GT(std::count_if(serial.begin(), serial.end(),
                            [](const std::string& e) { return e.find(":exit:") != std::string::npos; }),
              100)
        << "the crowd should part often";
    EXPECT_NE(std::find(serial.begin(), serial.end(), "Flush:enter:Box7"), serial.end())
        << "boxes flush with each other touch";

    struct Case {
        const char* label;
        Parallelism parallelism;
        bool threadsStarted;
    };
    const Case cases[] = {
        {"every step spread over workers", {3, 0, 0}, true},
        {"only the verdicts spread", {2, 0, 1 << 30}, true},
        {"a small world stays on the main thread", Parallelism{}, false},
    };
    for (const Case& c : cases) {
        bool started = !c.threadsStarted;
        EXPECT_EQ(PlayCrowd(c.parallelism, started), serial) << c.label;
        EXPECT_EQ(started, c.threadsStarted) << c.label;
    }
}

}  // namespace
