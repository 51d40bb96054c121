// The record-text readers on arbitrary text. The first byte picks the reader, the rest is the
// text. Whatever the text, a reader keeps what it can, and what it kept is written and read back
// to the same text: a record never changes from one save to the next.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/system/Log.h"
#include "game/foundation/profile/EquipItemData.h"
#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/profile/MonsterData.h"
#include "game/foundation/profile/PlayerAttrType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoData.h"
#include "game/foundation/profile/RecordText.h"

namespace {

// Text after one read and write must survive a second read and write unchanged.
template <class Read, class Write>
void CheckStable(std::string_view text, Read&& read, Write&& write) {
    const std::string once = write(read(text));
    if (write(read(once)) != once) std::abort();
}

template <class Record>
Record Parsed(std::string_view text) {
    Record record;
    record.FromString(text);
    return record;
}

template <class Record>
std::string Text(const Record& record) {
    return record.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, std::string_view) {}), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    switch (data[0] % 8) {
        case 0:
            CheckStable(text, RecordText::ConvertStringToIntIntDictionary,
                        RecordText::ConvertIntIntDictionaryToString);
            break;
        case 1:
            CheckStable(text, RecordText::convertStringToEnumFloatDictionary<PlayerAttrType>,
                        RecordText::convertEnumFloatDictionaryToString<PlayerAttrType>);
            break;
        case 2:
            CheckStable(text, PlayerInfo::WearEquipStringToDictionary,
                        PlayerInfo::WearEquipDictionaryToString);
            break;
        case 3:
            CheckStable(text, PlayerInfo::GetBackpacksFromString, PlayerInfo::GetStringBackpackList);
            break;
        case 4:
            CheckStable(text, Parsed<ItemCellData>, Text<ItemCellData>);
            break;
        case 5:
            CheckStable(text, Parsed<PlayerInfoData>, Text<PlayerInfoData>);
            break;
        case 6:
            CheckStable(text, Parsed<EquipItemData>, Text<EquipItemData>);
            break;
        default:
            CheckStable(text, RecordText::ReadList<MonsterData>, [](const std::vector<MonsterData>& waves) {
                return RecordText::JoinList(waves, [](const MonsterData& wave) { return wave.ToString(); });
            });
            break;
    }
    return 0;
}
