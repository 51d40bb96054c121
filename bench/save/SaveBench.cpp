// Saving a late-game profile (hundreds of backpack pieces, every record filled), beside writing
// the same file bytes with a plain write, flush and rename: the cost of the entry texts, the
// digest and keeping the backup over the disk's own cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/common/RatioReporter.h"
#include "bench/common/SideBySide.h"
#include "engine/system/Files.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/foundation/save/SaveFile.h"

namespace {

constexpr std::string_view kSalt = "BenchSalt0123456789abcdefghijklmnopqrstuvwxy";

std::string Joined(int count, char separator, std::string (*item)(int)) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += item(i);
    }
    return text;
}

// A player after months: a full backpack and every slot worn, every item and skill counted, each
// manager's record at its largest (their texts as the managers would give them).
void FillLateGameProfile(PlayerInfo& profile) {
    using Key = PlayerInfo::Key;
    profile.SetUserId("8f14e45fceea167a5a36dedd4bea2543");
    profile.SetUserName("Nightwalker");
    profile.AddCoins(1843290);
    profile.AddGems(52310);
    profile.SetEnergyTime(1766830000);
    profile.SetPlayerLevel(74);
    for (PlayerAttrType type : {PlayerAttrType::Attack, PlayerAttrType::Life, PlayerAttrType::Defense,
                                PlayerAttrType::MoveSpeed, PlayerAttrType::CriticalHitProb}) {
        profile.AddEquipAtrrData(type, 412.5f);
        profile.AddPlayerUpgradeAttrData(type, 96.25f);
    }
    for (EquipType slot : {EquipType::Weapon, EquipType::Wrister, EquipType::Ring, EquipType::Cloth,
                           EquipType::Belt, EquipType::Shoe})
        profile.SetWearEquip(slot, std::make_shared<EquipItemData>(31 + static_cast<int>(slot) * 100, 12));
    for (int i = 0; i < 400; ++i)
        profile.AddEquipToBackpack(std::make_shared<EquipItemData>(31 + i % 600, 1 + i % 12));
    for (int i = 0; i < 60; ++i)
        profile.SetItemData(1000 + i, 17 * i + 3);
    for (int i = 0; i < 40; ++i)
        profile.SkillStatDic[100 + i] = 98765 * (i + 1);

    const auto record = [&profile](Key key, std::string text) {
        profile.RegisterEntry(
            key, [text] { return text; }, [](std::string_view) {});
    };
    record(Key::ShopItemData, Joined(40, '|', [](int i) {
               return std::to_string(i + 1) + ",3,1766800000," + std::to_string(i % 2) + ",";
           }));
    record(Key::GameLevelData, Joined(120, '|', [](int i) {
               return std::to_string(i + 1) + ",3,1,1,1," + std::to_string(900 + i * 7) + ",";
           }));
    record(Key::PickUpItemData,
           Joined(30, '|', [](int i) { return std::to_string(1000 + i) + "," + std::to_string(i + 1); }));
    record(Key::SignAllData, Joined(7, '|', [](int i) { return std::to_string(i + 1) + ",2,1001,5"; }));
    record(Key::SignTotal, "25,1766800000,2,2,1,0,");
    record(Key::DailyTaskData, Joined(12, '|', [](int i) { return std::to_string(i + 1) + ",3,5,0"; }));
    record(Key::GuideData, Joined(20, '|', [](int i) { return std::to_string(i + 1) + ",1"; }));
    record(Key::ShareData, "3,1766800000,1");
    record(Key::PlayerInfoData, Joined(74, '|', [](int i) { return std::to_string(i + 1) + ",1,"; }));
    record(Key::OfflineData, "1766830000,4210,88");
    record(Key::DailyInstance, Joined(6, '|', [](int i) { return std::to_string(i + 1) + ",2,1766800000"; }));
    record(Key::AllSkillData, Joined(60, '|', [](int i) {
               return std::to_string(100 + i) + "," + std::to_string(i % 6) + ",1.5,2,0.25";
           }));
}

// A folder of its own on the same disk as the build, removed afterwards.
struct BenchFolder {
    std::filesystem::path dir;
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "bench-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        eng::Files::SetDataDir(dir);
        IntegritySettings::SetSalt(kSalt);
        Log::SetHelper(nullptr);  // the save's info line is not what is measured
    }
    ~BenchFolder() {
        eng::Files::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
};

PlayerInfo& LateGameProfile() {
    static PlayerInfo& profile = []() -> PlayerInfo& {
        PlayerInfo& p = PlayerInfo::Instance();
        p.LoadData();  // no file yet: a new profile, loaded
        FillLateGameProfile(p);
        return p;
    }();
    return profile;
}

void BM_SaveProfile(benchmark::State& state) {
    BenchFolder folder;
    PlayerInfo& profile = LateGameProfile();
    for (auto _ : state) {
        if (!profile.SaveData()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(eng::Files::Read("PlayerInfo").value_or("").size()));
}

// The same bytes written the plain way into `dir`: write, flush, rename. With syncFolder, the
// folder is flushed after the rename as well, which is what makes the rename itself last through a
// power cut.
bool PlainWrite(const std::filesystem::path& dir, const std::string& bytes, bool syncFolder) {
    const std::string temp = (dir / "PlayerInfo.tmp").string();
    const std::string target = (dir / "PlayerInfo").string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) return false;
    if (!syncFolder) return true;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    const bool synced = ::fsync(dirFd) == 0;
    return ::close(dirFd) == 0 && synced;
}

// The profile's save and the plain writes of its bytes, side by side: vs_plain and vs_plain_sync
// are the save's time over each.
void BM_SaveBesidePlainWrite(benchmark::State& state) {
    BenchFolder folder;
    PlayerInfo& profile = LateGameProfile();
    if (!profile.SaveData()) std::abort();
    const std::string bytes = eng::Files::Read("PlayerInfo").value_or("");
    // The plain writes get a folder of their own, so that the save finds only its own files.
    const std::filesystem::path plainDir = folder.dir / "plain";
    std::filesystem::create_directory(plainDir);
    bool failed = false;
    RunSideBySide(state, {{"save", [&] { failed |= !profile.SaveData(); }},
                          {"plain", [&] { failed |= !PlainWrite(plainDir, bytes, false); }},
                          {"plain_sync", [&] { failed |= !PlainWrite(plainDir, bytes, true); }}});
    if (failed) state.SkipWithError("a save or a plain write failed");
}

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBesidePlainWrite)->Repetitions(kSideBySideRepetitions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintPairedRatio("BM_SaveBesidePlainWrite", "vs_plain", 1.3);
    reporter.PrintPairedRatio("BM_SaveBesidePlainWrite", "vs_plain_sync", 1.3);
    benchmark::Shutdown();
    return 0;
}
