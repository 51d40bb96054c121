#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/profile/EquipItemData.h"
#include "game/foundation/profile/EquipType.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/profile/MonsterData.h"
#include "game/foundation/profile/PlayerAttrType.h"

struct ConfigCharacter;
struct ConfigGameLevel;
class SkillNumbers;
enum class SkillType : int;

// Every value a newly created profile starts with; PlayerInfo keeps them here so that all of
// them can be put back at once.
struct PlayerInfoValues {
    std::string userId_ = "0";
    std::string userName_ = "Player";
    int coinsNum_ = 0;
    int gemsNum_ = 0;
    int energyNum_ = 0;
    std::int64_t energyTime_ = 0;
    int currentGameLevel_ = 1;
    const ConfigGameLevel* currentConfigGameLevel_ = nullptr;
    int playerLevel_ = 1;
    int playerExp_ = 0;
    int currentCharacterId_ = 1;
    int currentCharacterAttrId_ = 0;
    int currentCharacterAttrLevel_ = 1;

    std::map<int, int> ItemDataDic;  // item id -> owned count
    std::map<PlayerAttrType, float> equipAtrrData;
    std::map<PlayerAttrType, float> playerUpgradeAttrData;
    std::map<int, int> UnlockCharacterAttrDic;
    std::map<EquipType, EquipItemPtr> wearEquipDic;
    std::vector<EquipItemPtr> BackpackList;  // in the order the pieces were added
    bool hasLoadData = false;                // saving is refused until the load has finished

    // The run in progress.
    float currentGameTime_ = 0;
    int currentCoin_ = 0;
    int currentKilled_ = 0;
    int currentExp_ = 0;
    int currentSkillEnergy_ = 0;
    int currentSkillEnergyLevel_ = 1;
    int currentLife_ = 0;
    int reviveTimes_ = 0;
    int skillVideoTimes_ = 0;
    int bossDeadNum = 0;
    int bossNum = 0;
    std::map<int, int> SkillStatDic;  // skill id -> damage dealt in the run
    std::vector<MonsterData> MonsterDataList;
};

// The player profile of the process: the persistent values with their rules and change events,
// the run in progress and the combat values derived from them. Setters store first and raise
// afterwards; setting a value it already has does nothing.
class PlayerInfo : private PlayerInfoValues {
  public:
    static constexpr int maxEnergyNum = 30;

    static PlayerInfo& Instance();

    // Puts every value back to what a newly created profile holds; subscriptions stay.
    void RestoreInitialValues();

    // Identity. Setting the id also names a profile still called "Player" after it.
    const std::string& UserId() const { return userId_; }
    void SetUserId(const std::string& id);
    const std::string& UserName() const { return userName_; }
    void SetUserName(const std::string& name);

    // Currencies: amounts of 0 or less do nothing. Callers check the balance before removing.
    int CoinsNum() const { return coinsNum_; }
    void AddCoins(int num);
    void RemoveCoins(int num);
    int GemsNum() const { return gemsNum_; }
    void AddGems(int num);
    void RemoveGems(int num);

    // Energy has no bounds here (rewards may lift it above the maximum).
    int EnergyNum() const { return energyNum_; }
    void SetEnergy(int num);
    void AddEnergy(int num);
    void RemoveEnergy(int num);
    // Unix second (UTC) of the last regeneration step.
    std::int64_t EnergyTime() const { return energyTime_; }
    void SetEnergyTime(std::int64_t time);

    int CurrentGameLevel() const { return currentGameLevel_; }
    void SetCurrentGameLevel(int id);
    // The row of the current game level; null when the table has none.
    const ConfigGameLevel* CurrentConfigGameLevel();
    void SetCurrentConfigGameLevel(const ConfigGameLevel* row) { currentConfigGameLevel_ = row; }

    // Setting the experience climbs as many levels as it pays for, each surplus carried over.
    int PlayerLevel() const { return playerLevel_; }
    void SetPlayerLevel(int level);
    int PlayerExp() const { return playerExp_; }
    void SetPlayerExp(int exp);
    // Share of the current level's experience reached; 0 without a row or a positive EXP.
    float CurrentPlayExpRate() const;

    int CurrentCharacterId() const { return currentCharacterId_; }
    void SetCurrentCharacterId(int id);
    int CurrentCharacterAttrId() const { return currentCharacterAttrId_; }
    void SetCurrentCharacterAttrId(int id);
    int CurrentCharacterAttrLevel() const { return currentCharacterAttrLevel_; }
    void SetCurrentCharacterAttrLevel(int level);
    void SetUnlockCharacterAttr(int id, int num);

    // Item counts; num may be negative (an item used, fragments spent).
    int GetItemData(int id) const;
    void SetItemData(int id, int num);

    // The two attribute bonus maps; their owners clear and refill them.
    using PlayerInfoValues::equipAtrrData;
    using PlayerInfoValues::playerUpgradeAttrData;
    float GetEquipAtrrData(PlayerAttrType type) const;
    void AddEquipAtrrData(PlayerAttrType type, float num);
    float GetPlayerUpgradeAttrData(PlayerAttrType type) const;
    void AddPlayerUpgradeAttrData(PlayerAttrType type, float num);

    // Equipment. Moving a piece between a slot and the backpack is the caller's pair of calls.
    using PlayerInfoValues::BackpackList;
    using PlayerInfoValues::wearEquipDic;
    EquipItemPtr GetWearEquip(EquipType slot) const;
    void SetWearEquip(EquipType slot, const EquipItemPtr& item);
    void RemoveWearEquip(EquipType slot, const EquipItemPtr& item);
    void AddEquipToBackpack(const EquipItemPtr& item);
    void RemoveEquipFromBackpack(const EquipItemPtr& item);

    using PlayerInfoValues::hasLoadData;
    using PlayerInfoValues::ItemDataDic;
    using PlayerInfoValues::UnlockCharacterAttrDic;

    // Combat values, computed afresh on every call from the character row, the bonus maps and
    // the run's skill book.
    float GetPlayerAttrData(PlayerAttrType type) const;
    // Where the combat values read the skill book's numbers; the book installs itself (null:
    // none, every number 0). It must outlive its installation.
    void SetSkillNumbers(const SkillNumbers* book) { skillNumbers_ = book; }
    int PlayerLife() const;
    int PlayerAttack() const;
    float PlayerDefense() const;
    float PlayerReduceDamage() const;
    float PlayerMoveSpeed() const;
    float PlayerMagnet() const;
    // A roll, not a probability: every call draws again and gives the probability or 0.
    float PlayerCriticalHitProb() const;
    float PlayerCriticalHitRate() const;
    // The life one hit of `damage` takes from the character.
    int PlayerHurt(int damage) const;
    // CurrentLife / PlayerLife(); 0 while PlayerLife() is 0.
    float CurrentLifeRate() const;

    // The run in progress. A non-zero game time means a saved run waits to be resumed.
    float CurrentGameTime() const { return currentGameTime_; }
    void SetCurrentGameTime(float seconds);
    int CurrentCoin() const { return currentCoin_; }
    void SetCurrentCoin(int coin);
    int CurrentKilled() const { return currentKilled_; }
    void SetCurrentKilled(int killed);
    int CurrentExp() const { return currentExp_; }
    void SetCurrentExp(int exp);
    // Setting the skill energy raises the battle level as far as it pays for.
    int CurrentSkillEnergy() const { return currentSkillEnergy_; }
    void SetCurrentSkillEnergy(int energy);
    int CurrentSkillEnergyLevel() const { return currentSkillEnergyLevel_; }
    void SetCurrentSkillEnergyLevel(int level);
    float CurrentSkillEnergyRate() const;
    // Capped at PlayerLife(); no lower bound.
    int CurrentLife() const { return currentLife_; }
    void SetCurrentLife(int life);
    int ReviveTimes() const { return reviveTimes_; }
    void SetReviveTimes(int times);
    int SkillVideoTimes() const { return skillVideoTimes_; }
    void SetSkillVideoTimes(int times);
    bool CanRevive() const { return reviveTimes_ <= 0; }
    using PlayerInfoValues::bossDeadNum;
    using PlayerInfoValues::bossNum;
    using PlayerInfoValues::MonsterDataList;
    using PlayerInfoValues::SkillStatDic;
    // Adds an award item to a display list: its count goes to every entry of the same id when
    // isMergeItemType (ItemManager::IsMergeItemType) accepts its row's item type; otherwise, or
    // when no entry has its id, the item is appended. An item without a row never merges.
    static void UpdateItemDataList(std::vector<ItemCellData>& list, const ItemCellData& item,
                                   const std::function<bool(int itemType)>& isMergeItemType);
    // Item skills: AddExp and AddCoin add to the run; other types are ignored.
    void AddItemSkillData(SkillType type, float num);
    // Pays out the run's coins and experience, then resets the run.
    void SettleGameData();
    // Puts the run back to its start without events, then saves.
    void ResetGameData();

    // The save file. Its entries are named by Key (PlayerInfoKey.h).
    enum class Key : int;
    // The integrity salt, shared with the data tables' checksums.
    static const std::string& SECRET();
    static std::string GetMD5Hash(std::string_view text);
    // md5hex(text + salt): the data tables' checksum.
    static std::string getCheckSum(std::string_view text);
    static std::string GetSavePath();
    // Reads the save file once at start-up, or starts a new profile when there is none. Loading
    // stores the values directly and raises no events.
    void LoadData();
    // Writes the whole file; false when it is refused (before the load has finished) or fails.
    bool SaveData();
    void InitNew();
    // Save requests so far, refused ones included.
    int saveCount() const { return saveCount_; }

    // A manager keeps its record in the save file under its own entry, and registers it when it
    // is created: write gives the text (nothing leaves the entry out), read takes the stored text
    // back. A manager that registers after the load gets the text that was read at once. Entries
    // whose manager has not registered are written back as they were read.
    using EntryWriter = std::function<std::optional<std::string>()>;
    using EntryReader = std::function<void(std::string_view)>;
    void RegisterEntry(Key key, EntryWriter write, EntryReader read = {});
    // For an owner that goes away (a scene's manager); its entry is then left out.
    void UnregisterEntry(Key key);
    // How to create the plain manager that owns a record entry (its singleton, which registers
    // the entry as it is made): a load that has its text or a save that needs it creates the
    // manager on first use, so an entry missing from the file is written with its default text.
    using EntryOwner = std::function<void()>;
    void SetEntryOwner(Key key, EntryOwner create);

    // Stored texts of the profile's own records.
    static std::string WearEquipDictionaryToString(const std::map<EquipType, EquipItemPtr>& slots);
    static std::map<EquipType, EquipItemPtr> WearEquipStringToDictionary(std::string_view text);
    static std::string GetStringBackpackList(const std::vector<EquipItemPtr>& pieces);
    static std::vector<EquipItemPtr> GetBackpacksFromString(std::string_view text);

    // Preferences kept outside the save file, read and written at once.
    bool MusicOn() const;
    void SetMusicOn(bool on);
    bool AudioOn() const;
    void SetAudioOn(bool on);
    int Ratetimes();
    void SetRatetimes(int times);
    // Whether the rating popup was offered today (local calendar); setting false does nothing.
    bool HasShownRatePopupToday() const;
    void SetHasShownRatePopupToday(bool shown);

    eng::Event<> onCoinsChanged;
    eng::Event<> onGemsChanged;
    eng::Event<> onEnergyChanged;
    eng::Event<> onEnergyTimeChanged;
    eng::Event<int> onGameLevelChanged;
    eng::Event<int> onPlayerLevelChanged;
    eng::Event<int> onPlayerExpChanged;
    eng::Event<int> onCurrentCharacterAttrIdChanged;
    eng::Event<int> onCurrentCharacterAttrLevelChanged;
    eng::Event<EquipItemPtr> onBackpackChanged;
    eng::Event<EquipType> onWearEquipChanged;
    eng::Event<int> onCurrentLifeChanged;
    eng::Event<int> onSkillEnergyChanged;
    eng::Event<int> onSkillEnergyLevelChanged;
    eng::Event<int> onCurrentCoinChanged;
    eng::Event<int> onCurrentKilledChanged;

  private:
    PlayerInfo() = default;

    // The current character's row, looked up once per combat value; null when the table has none.
    const ConfigCharacter* CharacterRow() const;
    static float AttrOf(const ConfigCharacter* row, PlayerAttrType type);
    float Num(SkillType type) const;
    void UpgradePlayerLevel();
    void UpgradeSkillEnergyLevel();

    struct StoredEntry {
        EntryWriter write;
        EntryReader read;
    };
    // The registration of an entry, its owner created first when one is known; null when none.
    const StoredEntry* Registration(Key key);
    // The text of an entry a manager writes (a record, or the battle's clock and waves); the text
    // read from the file while its manager has not registered.
    std::optional<std::string> ManagerText(Key key);
    void ApplyEntries(const std::map<Key, std::string>& texts);

    const SkillNumbers* skillNumbers_ = nullptr;
    int saveCount_ = 0;
    std::map<Key, StoredEntry> registered_;
    std::map<Key, EntryOwner> owners_;
    std::map<Key, std::string> unclaimed_;  // read from the file, no manager registered yet
    int ratetimes_ = 0;
};
