/*
 * Converts a wave entry to one comma-separated text and back. Fields are read by position, so
 * writer and reader must keep the same order, and both row pointers are restored from their ids at
 * the end.
 */
#include "game/foundation/profile/MonsterData.h"

#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigMonster.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/util/NumberText.h"

namespace {
const char* Flag(bool value) {
    return value ? "1" : "0";
}
}  // namespace

// A row that is set supplies its own id; the stored id serves when the pointer is null, so an id
// the table lacks still survives a load and save.
std::string MonsterData::ToString() const {
    const int rowId = gamelevelMonster ? gamelevelMonster->Id : configGameLevelMonsterId;
    const int monsterId = configMonster ? configMonster->Id : configMonsterId;
    return std::string(Flag(isEnterGame)) + "," + Flag(isTip) + "," + Flag(isLerpCamera) + "," +
           NumberText::Float(tempCreateTime) + "," + NumberText::Integer(rowId) + "," +
           NumberText::Integer(monsterId) + "," + NumberText::Integer(HP);
}

void MonsterData::FromString(std::string_view text) {
    RecordText::Read("MonsterData", [&] {
        const auto parts = RecordText::Split(text, ',');
        // Only 1 reads as true; any other number gives false.
        isEnterGame = RecordText::WholeNumber(parts, 0) == 1;
        isTip = RecordText::WholeNumber(parts, 1) == 1;
        isLerpCamera = RecordText::WholeNumber(parts, 2) == 1;
        tempCreateTime = RecordText::Number(parts, 3);
        configGameLevelMonsterId = RecordText::WholeNumber(parts, 4);
        configMonsterId = RecordText::WholeNumber(parts, 5);
        HP = RecordText::WholeNumber(parts, 6);
        gamelevelMonster = ConfigGameLevelMonster::GetByKey(configGameLevelMonsterId);
        configMonster = ConfigMonster::GetByKey(configMonsterId);
    });
}
