/*
 * Covers the general helpers: list cells, number and duration texts, random points on a circle and
 * the search for an object by type. Parsing and searching report problems through the log, so
 * those tests capture it and count messages beside checking results. The object search also starts
 * an app, since it creates objects in a scene.
 */
#include "game/foundation/util/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/testing/TestApp.h"

namespace {

// A broken part keeps its slot as 0, so later values stay at their index: "1||3" gives 1, 0, 3 and
// one error. A trailing separator adds an empty, broken part. Only a wholly empty cell has no
// parts and no error.
TEST(Utils, ListCellsGiveOneValuePerPartAndZeroForBrokenParts) {
    const struct {
        const char* text;
        std::vector<int> expected;
        int errors;
    } cases[] = {
        {"", {}, 0},
        {"7", {7}, 0},
        {"1|2|3", {1, 2, 3}, 0},
        {"-4|+5", {-4, 5}, 0},
        {"1|2|", {1, 2, 0}, 1},
        {"1||3", {1, 0, 3}, 1},
        {"|", {0, 0}, 2},
        {"x|2", {0, 2}, 1},
        {"1.5", {0}, 1},
        {"99999999999|1", {0, 1}, 1},
    };
    for (const auto& c : cases) {
        // A capture made for each case keeps the error count to that one text.
        eng::testing::LogCapture log;
        EXPECT_EQ(Utils::StrToIntList(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(log.Count("is not a number; 0 used"), c.errors) << '"' << c.text << '"';
    }
}

// Streams would write and read "0,5" under this locale; the lists must not care.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Utils, FloatListsReadAPointWhateverTheLocale) {
    // The new locale owns the facet and deletes it. The global locale belongs to the whole
    // process, so the previous one is put back before the test ends.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    eng::testing::LogCapture log;
    EXPECT_EQ(Utils::StrToFloatList("0.5|1.25"), (std::vector<float>{0.5f, 1.25f}));
    // The comma is neither a decimal point nor a separator, so the cell is one broken part, not
    // two values.
    EXPECT_EQ(Utils::StrToFloatList("0,5"), std::vector<float>{0.0f});
    EXPECT_EQ(Utils::StrToFloatList(""), std::vector<float>{});
    EXPECT_EQ(Utils::StringPer(0.125f), "12.5%");
    std::locale::global(previous);
    EXPECT_EQ(log.Count("StrToFloatList: \"0,5\" in \"0,5\" is not a number; 0 used"), 1);
}

TEST(Utils, NumberAndDurationTexts) {
    EXPECT_EQ(Utils::StringK(999), "999");
    EXPECT_EQ(Utils::StringK(-5000), "-5000");
    EXPECT_EQ(Utils::StringK(1000), "1.0K");
    // 1250 / 1000 is 1.25, a tie that rounds up to 1.3. Values below 1000, negative ones included,
    // are written in full.
    EXPECT_EQ(Utils::StringK(1250), "1.3K");
    EXPECT_EQ(Utils::StringK(123456), "123.5K");
    EXPECT_EQ(Utils::StringK2(123456), "123.46K");
    EXPECT_EQ(Utils::StringK2(999), "999");
    EXPECT_EQ(Utils::StringPer(0.123f), "12.3%");
    EXPECT_EQ(Utils::StringPer2(0.5f), "50.00%");
    EXPECT_EQ(Utils::StringPer2(0.00145f), "0.15%");

    EXPECT_EQ(Utils::GetMSTime(59.9f), "00:59");
    // Minutes run on past 59 because this format has no hours.
    EXPECT_EQ(Utils::GetMSTime(3600.0f), "60:00");
    EXPECT_EQ(Utils::GetMSTime(6005.5f), "100:05");
    EXPECT_EQ(Utils::GetMSTime(-1.0f), "-01:59");
    EXPECT_EQ(Utils::GetMSTime2(45.0f, "m", "s"), "45s");
    EXPECT_EQ(Utils::GetMSTime2(125.0f, "m", "s"), "2m5s");
    EXPECT_EQ(Utils::GetMSTime2(60.0f, "m", "s"), "1m0s");
}

TEST(Utils, RandomPositionsLieOnTheCircleAtWholeDegrees) {
    eng::Random::Seed(5);
    const eng::Vec2 centre{3.0f, -2.0f};
    std::set<int> degrees;
    // 500 draws from 360 degrees should hit about 270 different ones, so the bound of 200 below
    // leaves room for chance while still catching a poor spread.
    for (int i = 0; i < 500; ++i) {
        const eng::Vec2 p = Utils::GetRandomPosition(centre, 2.0f);
        EXPECT_NEAR(eng::Vec2::Distance(p, centre), 2.0f, 1e-4f);
        const double angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / 3.14159265358979323846;
        const double whole = std::round(angle);
        EXPECT_NEAR(angle, whole, 1e-3);
        // atan2 gives -180 to 180; the shift folds -90 and 270 into one entry.
        degrees.insert((static_cast<int>(whole) + 360) % 360);
    }
    EXPECT_GT(degrees.size(), 200u);
    eng::Random::Seed(5);
    const eng::Vec2 first = Utils::GetRandomPosition(centre, 2.0f);
    eng::Random::Seed(5);
    EXPECT_EQ(Utils::GetRandomPosition(centre, 2.0f), first);
}

struct Marker : eng::Component {};

TEST(Utils, FindObjectWarnsWhenThereIsNoneOrMoreThanOne) {
    eng::testing::TestApp app;
    eng::testing::LogCapture log;
    EXPECT_EQ(Utils::FindObject<Marker>(), nullptr);
    EXPECT_EQ(log.Count("Could not find object of type"), 1);

    Marker* first = eng::GameObject::Create("first")->AddComponent<Marker>();
    EXPECT_EQ(Utils::FindObject<Marker>(), first);
    // The count is still the one line from the empty search, so finding exactly one object logged
    // nothing.
    EXPECT_EQ(log.lines().size(), 1u);

    eng::GameObject::Create("second")->AddComponent<Marker>();
    EXPECT_EQ(Utils::FindObject<Marker>(), first);
    EXPECT_EQ(log.Count("More than one instance found of type"), 1);
    EXPECT_TRUE(log.Contains("(anonymous namespace)::Marker."));
}

}  // namespace
