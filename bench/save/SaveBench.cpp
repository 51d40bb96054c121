// Saving a late-game profile (hundreds of backpack pieces, every record filled), beside writing
// the same file bytes with a plain write, flush and rename: the cost of the entries, the digest
// and keeping the backup over the disk's own cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/common/RatioReporter.h"
#include "engine/system/Files.h"
#include "game/foundation/log/Log.h"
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

// The entries a player has after months: a full backpack, every item and skill counted, each
// manager's record at its largest.
SaveFile::Entries LateGameEntries() {
    SaveFile::Entries entries = {
        {"UserId", "8f14e45fceea167a5a36dedd4bea2543"},
        {"UserName", "Nightwalker"},
        {"CoinsNum", "1843290"},
        {"GemsNum", "52310"},
        {"EnergyNum", "27"},
        {"EnergyTime", "1766830000"},
        {"GameLevel", "58"},
        {"PlayerLevel", "74"},
        {"PlayerExp", "18342"},
        {"CurrentCharacterId", "3"},
    };
    for (const char* key : {"CurrentSkillEnergy", "CurrentSkillEnergyLevel", "CurrentCoin", "CurrentKilled",
                            "CurrentExp", "ReviveTimes", "BossDeadNum", "BossNum", "CurrentLife",
                            "SkillVideoTimes", "CurrentCharacterAttrId", "CurrentCharacterAttrLevel"})
        entries.emplace_back(key, "1234");
    entries.emplace_back("EquipAtrrData",
                         "Attack,412.5,Life,3810,Defense,96.25,MoveSpeed,0.35,CriticalHitProb,0.18");
    entries.emplace_back("PlayerUpgradeAttrData", "Attack,120,Life,900,Defense,40,MeatHeal,25,Magnet,1.5");
    entries.emplace_back("WearEquip",
                         "Weapon|31,12|Wrister|112,9|Ring|215,10|Cloth|318,11|Belt|421,8|Shoe|524,12");
    entries.emplace_back("Backpack", Joined(400, '|', [](int i) {
                             return std::to_string(31 + i % 600) + "," + std::to_string(1 + i % 12);
                         }));
    entries.emplace_back("ShopItemData", Joined(40, '|', [](int i) {
                             return std::to_string(i + 1) + ",3,1766800000," + std::to_string(i % 2) + ",";
                         }));
    entries.emplace_back("GameLevelData", Joined(120, '|', [](int i) {
                             return std::to_string(i + 1) + ",3,1,1,1," + std::to_string(900 + i * 7) + ",";
                         }));
    entries.emplace_back("ItemData", Joined(60, ',', [](int i) {
                             return std::to_string(1000 + i) + "," + std::to_string(17 * i + 3);
                         }));
    entries.emplace_back("SkillStat", Joined(40, ',', [](int i) {
                             return std::to_string(100 + i) + "," + std::to_string(98765 * (i + 1));
                         }));
    entries.emplace_back("PickUpItemData", Joined(30, '|', [](int i) {
                             return std::to_string(1000 + i) + "," + std::to_string(i + 1);
                         }));
    entries.emplace_back("SignAllData",
                         Joined(7, '|', [](int i) { return std::to_string(i + 1) + ",2,1001,5"; }));
    entries.emplace_back("SignTotal", "25,1766800000,2,2,1,0,");
    entries.emplace_back("DailyTaskData",
                         Joined(12, '|', [](int i) { return std::to_string(i + 1) + ",3,5,0"; }));
    entries.emplace_back("GuideData", Joined(20, '|', [](int i) { return std::to_string(i + 1) + ",1"; }));
    entries.emplace_back("ShareData", "3,1766800000,1");
    entries.emplace_back("PlayerInfoData",
                         Joined(74, '|', [](int i) { return std::to_string(i + 1) + ",1,"; }));
    entries.emplace_back("OfflineData", "1766830000,4210,88");
    entries.emplace_back("DailyInstance",
                         Joined(6, '|', [](int i) { return std::to_string(i + 1) + ",2,1766800000"; }));
    entries.emplace_back("AllSkillData", Joined(60, '|', [](int i) {
                             return std::to_string(100 + i) + "," + std::to_string(i % 6) + ",1.5,2,0.25";
                         }));
    return entries;
}

// A folder of its own on the same disk as the build, removed afterwards.
struct BenchFolder {
    std::filesystem::path dir;
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "bench-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        eng::Files::SetDataDir(dir);
        Log::SetHelper(nullptr);  // the save's info line is not what is measured
    }
    ~BenchFolder() {
        eng::Files::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
};

void BM_SaveProfile(benchmark::State& state) {
    BenchFolder folder;
    const SaveFile::Entries entries = LateGameEntries();
    for (auto _ : state) {
        if (!SaveFile::Save("PlayerInfo", SaveFile::EncodeEntries(entries), kSalt))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(SaveFile::EncodeEntries(entries).size()));
}

// The same bytes written the plain way; with syncFolder, the folder is flushed after the rename
// as well, which is what makes the rename itself last through a power cut.
void PlainWrite(benchmark::State& state, bool syncFolder) {
    BenchFolder folder;
    const std::string bytes = SaveFile::Pack(SaveFile::EncodeEntries(LateGameEntries()), kSalt);
    const std::string temp = (folder.dir / "PlayerInfo.tmp").string();
    const std::string target = (folder.dir / "PlayerInfo").string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0)
            state.SkipWithError("plain write failed");
        if (syncFolder) {
            const int dirFd = ::open(folder.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd < 0 || ::fsync(dirFd) != 0 || ::close(dirFd) != 0)
                state.SkipWithError("folder sync failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_PlainWriteFlushRename(benchmark::State& state) {
    PlainWrite(state, false);
}

void BM_PlainWriteFlushRenameSyncFolder(benchmark::State& state) {
    PlainWrite(state, true);
}

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFlushRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFlushRenameSyncFolder)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_SaveProfile", "BM_PlainWriteFlushRename", 1.3);
    reporter.PrintRatio("BM_SaveProfile", "BM_PlainWriteFlushRenameSyncFolder", 1.3);
    benchmark::Shutdown();
    return 0;
}
