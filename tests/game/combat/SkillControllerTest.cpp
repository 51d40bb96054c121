// The skill controllers: the factory over every skill type, playing, ticking and stopping, the
// battle's death skills, and the player's skill start-up.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/combat/EquipSkills.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillFactory.h"
#include "game/combat/skills/ArmorSkill.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/combat/skills/FireGunSkill.h"
#include "game/combat/skills/FireSkill.h"
#include "game/combat/skills/FlyingDiskSkill.h"
#include "game/combat/skills/FusheSkill.h"
#include "game/combat/skills/GunSkill.h"
#include "game/combat/skills/MissileSkill.h"
#include "game/combat/skills/SkillComponents.h"
#include "game/foundation/config/ConfigSkill.h"
#include "tests/game/combat/CombatTables.h"

namespace {

// Counts what its controller does to it.
struct Probe : BaseSkill {
    // The overrides of PlaySkill and StopSkill call the base first, so the row, owner, duration
    // and started flag are kept as for a real skill and can be checked beside the counters.
    int plays = 0, ticks = 0, stops = 0;
    void PlaySkill(const ConfigSkill& config, BaseGameObject* owner) override {
        BaseSkill::PlaySkill(config, owner);
        ++plays;
    }
    void Tick(float /*delta*/) override { ++ticks; }
    void StopSkill() override {
        BaseSkill::StopSkill();
        ++stops;
    }
};

// A death skill: it lasts its row's Duration, then stops itself.
struct Lasting : BaseSkill {
    // Time since the last PlaySkill, which sets it back to 0 so that a replayed skill lasts its
    // full time again.
    float elapsed = 0;
    void PlaySkill(const ConfigSkill& config, BaseGameObject* owner) override {
        BaseSkill::PlaySkill(config, owner);
        elapsed = 0;
    }
    void Tick(float delta) override {
        // The started flag is tested first, so time does not add up in a stopped skill. The
        // comparison is strict: a skill of half a second is still running at exactly 0.5.
        if (isStartSkill && (elapsed += delta) > duration) StopSkill();
    }
};

// A plain function for each class, since the factory is given a function pointer to make its
// objects with.
template <class Skill>
std::unique_ptr<BaseSkill> Make() {
    return std::make_unique<Skill>();
}

// The types whose classes the fixture replaces by Probe. The constructor and the destructor both
// walk this list, so a type added here is also undone.
constexpr SkillType kProbed[] = {SkillType::BroadswordSkill,
                                 SkillType::FusheSkill,
                                 SkillType::MissileSkill,
                                 SkillType::KillMonsterSkill,
                                 SkillType::KillMonsterAddAttackSkill,
                                 SkillType::KillMonsterAddLifeSkill};

struct WornEquipment : EquipSkills {
    // Rows the equipment brings along; a test may put in ids that the table does not have.
    std::vector<int> actives;
    int WeaponSkillId() const override { return 0; }
    std::vector<int> EquipActiveSkillList() const override { return actives; }
};

class Controllers : public CombatTables {
  protected:
    // The factory's registrations are static and outlast the fixture, which is why the destructor
    // has to undo them.
    Controllers() {
        for (SkillType type : kProbed)
            SkillFactory::Register(type, &Make<Probe>);
        SkillFactory::Register(SkillType::MonsterDuyeSkill, &Make<Lasting>);
    }
    // The order matters: the test classes are cleared first and the real ones registered after
    // that. The other way round, clearing would wipe out real classes such as the broadsword's.
    ~Controllers() override {
        for (SkillType type : kProbed)
            SkillFactory::Register(type, nullptr);
        SkillFactory::Register(SkillType::MonsterDuyeSkill, nullptr);
        RegisterSkillComponents();
    }

    // An owner with a controller of its own.
    SkillController& Controller(BaseGameObject** owner = nullptr) {
        // Gives the controller an object of its own beside a plain BaseGameObject, so its skills
        // can be played without a hero or a scene. The owner is handed out through the pointer
        // because Init needs it.
        eng::GameObject* object = eng::GameObject::Create("Owner");
        auto* self = object->AddComponent<BaseGameObject>();
        if (owner) *owner = self;
        return *object->AddComponent<SkillController>();
    }
    static BaseGameObject* Other() {
        return eng::GameObject::Create("Other")->AddComponent<BaseGameObject>();
    }
    static const ConfigSkill& Row(int id) { return *ConfigSkill::GetByKey(id); }
    // The cast is to a reference, so a skill of another class throws and fails the test instead of
    // passing unnoticed.
    static Probe& ProbeOf(SkillController& controller, SkillType type) {
        return dynamic_cast<Probe&>(*controller.GetSkill(type, true));
    }
};

}  // namespace

// Runs without the Controllers fixture, whose probes would stand in for some of the classes
// checked here, and therefore sets up its own app and registrations.
TEST(SkillFactory, MakesEachTypesClassAndSaysOnceOfTheClassesNotBuiltYet) {
    eng::testing::TestApp app;
    RegisterSkillComponents();
    // The class of every type that makes an object; every other value only counts as a number.
    const std::map<int, std::string> classes = {
        {1000, "FusheSkill"},        {1001, "MissileSkill"},
        {1002, "FireSkill"},         {1003, "FlyingDiskSkill"},
        {1004, "ArmorSkill"},        {3001, "EquipGunSkill"},
        {3002, "KillMonsterSkill"},  {3003, "HighLifeSkill"},
        {3004, "LowLifeSkill"},      {3005, "KillMonsterSkill"},
        {3006, "KillMonsterSkill"},  {3007, "KillMonsterAddShieldSkill"},
        {3008, "UnmatchSkill"},      {3009, "KillMonsterAddSpeedSkill"},
        {3500, "BroadswordSkill"},   {3505, "GunSkill"},
        {3510, "FireGunSkill"},      {5002, "BombSkill"},
        {6000, "MonsterSkill"},      {6001, "MonsterSpeedSkill"},
        {6002, "MonsterGunSkill"},   {6003, "WeilanSkill"},
        {6004, "MonsterArmorSkill"}, {6005, "MonsterCircleGunSkill"},
        {6006, "MonsterDuyeSkill"},  {6007, "MonsterFireSelfSkill"}};
    // The classes built so far, each made as itself.
    using IsOfClass = bool (*)(const BaseSkill*);
    // A subset of the 26 types above: 8 are built, and the other 18 have a name but give no object
    // yet. The cast checks the real class, which the type number stored in the object could not
    // prove.
    const std::map<int, IsOfClass> built = {
        {1000, [](const BaseSkill* s) { return dynamic_cast<const FusheSkill*>(s) != nullptr; }},
        {1001, [](const BaseSkill* s) { return dynamic_cast<const MissileSkill*>(s) != nullptr; }},
        {1002, [](const BaseSkill* s) { return dynamic_cast<const FireSkill*>(s) != nullptr; }},
        {1003, [](const BaseSkill* s) { return dynamic_cast<const FlyingDiskSkill*>(s) != nullptr; }},
        {1004, [](const BaseSkill* s) { return dynamic_cast<const ArmorSkill*>(s) != nullptr; }},
        {3500, [](const BaseSkill* s) { return dynamic_cast<const BroadswordSkill*>(s) != nullptr; }},
        {3505, [](const BaseSkill* s) { return dynamic_cast<const GunSkill*>(s) != nullptr; }},
        {3510, [](const BaseSkill* s) { return dynamic_cast<const FireGunSkill*>(s) != nullptr; }},
    };
    std::vector<int> values = {7777};  // a table may hold a value that is no member
    for (int v = 0; v < 7000; ++v) {
        // A value without a member has an empty name, so testing the first character is enough to
        // leave it out.
        if (*ToString(static_cast<SkillType>(v))) values.push_back(v);
    }
    // 57 named members and the 7777 put in by hand. A new member changes this number and so has to
    // be sorted into one of the groups.
    ASSERT_EQ(values.size(), 58u);

    int numbersOnly = 0;
    for (int v : values) {
        const auto type = static_cast<SkillType>(v);
        // A new capture for each value, so the lines counted belong to the two creations below and
        // not to an earlier type.
        eng::testing::LogCapture log;
        const std::unique_ptr<BaseSkill> first = SkillFactory::CreateSkill(type);
        const std::unique_ptr<BaseSkill> second = SkillFactory::CreateSkill(type);
        const auto named = classes.find(v);
        // Built types are listed in both maps, so this test has to come before the one for named
        // classes.
        if (const auto made = built.find(v); made != built.end()) {
            ASSERT_NE(first, nullptr) << v;
            EXPECT_TRUE(made->second(first.get())) << v;
            EXPECT_EQ(first->skillType, type);
            EXPECT_NE(first, second) << v << ": every creation is a new object";
            EXPECT_TRUE(log.lines().empty()) << v;
        } else if (named != classes.end()) {
            // Both creations fail but one line is logged. The line includes the type number, so
            // types sharing a class, such as 3002 and 3005, each have their own.
            EXPECT_EQ(first, nullptr) << v;
            EXPECT_EQ(second, nullptr) << v;
            EXPECT_EQ(log.Count("the skill class " + named->second + " of skill type " + std::to_string(v)),
                      1)
                << v << ": said once";
            EXPECT_EQ(SkillFactory::ClassName(type), named->second);
        } else {
            EXPECT_EQ(first, nullptr) << v;
            EXPECT_TRUE(log.lines().empty()) << v << ": a number, nothing to say";
            EXPECT_EQ(SkillFactory::ClassName(type), nullptr);
            // What remains of the 58 values after the 26 with a class is 32, the odd 7777 among
            // them.
            ++numbersOnly;
        }
    }
    EXPECT_EQ(numbersOnly, 32);
}

TEST_F(Controllers, PlaysTicksAndStopsItsSkillsAndKeepsThemListed) {
    BaseGameObject* owner = nullptr;
    SkillController& controller = Controller(&owner);
    // Played before Init, so the object exists and counts one play, but ticking does not reach it
    // yet.
    controller.PlaySkill(Row(10001), nullptr, true);
    controller.Tick(0.02f);
    EXPECT_EQ(ProbeOf(controller, SkillType::FusheSkill).ticks, 0) << "nothing ticks before Init";

    // Unknown ids and number-only types play nothing and count for nothing.
    controller.Init(owner, {10001, 99999, 20001, 30021}, false);
    // The first and the last id make objects. 99999 has no row and 20001 is of a type that makes
    // no object, so neither is listed or counted.
    ASSERT_EQ(controller.Skills().size(), 2u);
    EXPECT_EQ(controller.SkillCount(), 2);
    Probe& aura = ProbeOf(controller, SkillType::FusheSkill);
    EXPECT_EQ(aura.configSkill, &Row(10001));
    EXPECT_EQ(aura.Owner(), owner);
    // One play before Init and one by it, on the same object: Init stops what is there and reuses
    // it.
    EXPECT_EQ(aura.plays, 2);
    for (int i = 0; i < 3; ++i)
        controller.Tick(0.02f);
    EXPECT_EQ(aura.ticks, 3);

    // The next level restarts the same object with its own row.
    controller.PlaySkill(Row(10002), nullptr, true);
    // With true as the last argument a skill is found by its type, so another level of it does not
    // lengthen the list.
    EXPECT_EQ(controller.Skills().size(), 2u);
    EXPECT_EQ(aura.configSkill, &Row(10002));
    EXPECT_EQ(aura.stops, 2) << "stopped by Init, then before the new level";
    EXPECT_EQ(aura.duration, 2);

    // The three kill types each get an object of their own.
    BaseGameObject* target = Other();
    controller.PlaySkill(Row(30051), target, true);
    controller.PlaySkill(Row(30061), nullptr, true);
    EXPECT_EQ(controller.Skills().size(), 4u);
    EXPECT_EQ(ProbeOf(controller, SkillType::KillMonsterAddAttackSkill).Owner(), target);
    // Counts the plays since Init, not the objects: two by Init, then 10002, 30051 and 30061,
    // while the list holds four.
    EXPECT_EQ(controller.SkillCount(), 5);

    controller.StopAllSkill();
    for (const auto& skill : controller.Skills())
        EXPECT_FALSE(skill->isStartSkill);
    // Gives the next Init a started skill to stop; after StopAllSkill there would be none. Init
    // with no ids then sets the count to 0 but leaves the four objects listed.
    controller.PlaySkill(Row(10001), nullptr, true);
    controller.Init(owner, {}, false);
    EXPECT_EQ(controller.Skills().size(), 4u);
    EXPECT_FALSE(aura.isStartSkill);
    EXPECT_EQ(controller.SkillCount(), 0);
}

TEST_F(Controllers, EachDeathSkillGetsAnObjectOfItsOwnThatGoesOnceItHasStopped) {
    BaseGameObject* battle = nullptr;
    SkillController& controller = Controller(&battle);
    controller.Init(battle, {}, false);
    std::vector<BaseGameObject*> dying = {Other(), Other(), Other()};
    // With false as the last argument each play makes a new object even for the same type, so
    // monsters dying together do not take over one another's skill.
    for (BaseGameObject* monster : dying)
        controller.PlaySkill(Row(60061), monster, false);
    ASSERT_EQ(controller.Skills().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(controller.Skills()[i]->Owner(), dying[i]);

    // 15 ticks of 0.02 are 0.3 seconds. The fourth skill starts then, so after the next 15 the
    // first three stand at 0.6, past their 0.5, and the fourth at 0.3.
    for (int i = 0; i < 15; ++i)
        controller.Tick(0.02f);
    controller.PlaySkill(Row(60061), Other(), false);
    EXPECT_EQ(controller.Skills().size(), 4u);
    for (int i = 0; i < 15; ++i)
        controller.Tick(0.02f);
    EXPECT_EQ(controller.Skills().size(), 1u) << "the first three lasted their half second";

    controller.Init(battle, {}, false);
    // Unlike the skills played with true, which stay listed after being stopped, these leave the
    // list.
    EXPECT_TRUE(controller.Skills().empty()) << "the battle start stops the rest";
}

TEST_F(Controllers, ANewRunRecordsTheWeaponOnceAndPlaysItAndTheWornEquipmentsSkills) {
    WornEquipment worn;
    // One id with a row and one without, which must be passed over without a play or a count.
    worn.actives = {10011, 99999};
    book.SetEquipSkills(&worn);
    BaseGameObject* hero = nullptr;
    SkillController& controller = Controller(&hero);
    int started = 0;
    const auto token = controller.onPlayerSkillInit.Add([&] { ++started; });
    controller.Init(hero, {}, true);
    // The first start is still waiting. Were both carried out, the weapon would reach level 2 and
    // the event would be raised twice.
    controller.Init(hero, {}, true);  // a second start within the delay
    app.StepSeconds(SkillController::kPlayerSkillDelay / 2);
    // Half the delay has passed, so nothing may have been played. The next wait brings the total
    // to one and a half delays, enough for the second start as well.
    EXPECT_TRUE(controller.Skills().empty());
    app.StepSeconds(SkillController::kPlayerSkillDelay);

    EXPECT_EQ(book.GetSkillDataLevel(SkillType::BroadswordSkill), 1);
    EXPECT_FLOAT_EQ(book.GetSkillDataNum(SkillType::BroadswordSkill), 1);
    // The weapon comes from the book's default, since the worn equipment names no weapon skill.
    EXPECT_EQ(ProbeOf(controller, SkillType::BroadswordSkill).configSkill, &Row(3500));
    EXPECT_EQ(ProbeOf(controller, SkillType::MissileSkill).configSkill, &Row(10011));
    EXPECT_EQ(controller.SkillCount(), 2);
    EXPECT_EQ(started, 1);
    // The handler counts into a local variable, so it is removed before that goes out of scope.
    controller.onPlayerSkillInit.Remove(token);
}

TEST_F(Controllers, AResumedRunPlaysItsSkillsAtTheLevelsTheyHadReached) {
    // Both records have reached level 3 but carry the id of their first row, as the save text
    // does, so the rows to play must be worked out from the level.
    book.SkillDataToDictionary("BroadswordSkill|3500,3500,3,1,0.2,0|FusheSkill|10001,1000,3,1,0.2,0");
    // Time already played, set before Init like the book, so that the start finds a run under way.
    profile.SetCurrentGameTime(125);
    BaseGameObject* hero = nullptr;
    SkillController& controller = Controller(&hero);
    controller.Init(hero, {}, true);
    app.StepSeconds(2 * SkillController::kPlayerSkillDelay);

    EXPECT_EQ(book.GetSkillDataLevel(SkillType::BroadswordSkill), 3) << "not recorded again";
    // Row 3500 at level 3 leads to 3502, and 10001 leads to 10003. Playing the rows stored in the
    // records would put both skills back to their first level.
    EXPECT_EQ(ProbeOf(controller, SkillType::BroadswordSkill).configSkill, &Row(3502));
    EXPECT_EQ(ProbeOf(controller, SkillType::FusheSkill).configSkill, &Row(10003));
    EXPECT_EQ(ProbeOf(controller, SkillType::FusheSkill).duration, 3);
}
