// The skill book's texts: the save text of the records, and the icons, names and descriptions
// the screens show.
#include <string>

#include "game/combat/SkillManager.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/RecordText.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/util/ResourceManager.h"
#include "game/foundation/util/Utils.h"

namespace {

// All skill icons are looked up in this one atlas, so an icon name has to exist there.
constexpr const char* kSkillAtlas = "SpriteAtlas/SkillSpriteAtlas";

// Rates are held as fractions and the wording decides how they show: 0.15 becomes 15 when the text
// has a percent sign and stays 0.15 otherwise.
float Percent(float value, std::string_view text) {
    return text.find('%') != std::string_view::npos ? value * 100 : value;
}

}  // namespace

std::string SkillManager::SkillDataDictionaryToString() const {
    // Types are written by member name, not by number, so renumbering the enum leaves old saves
    // readable, while renaming a member makes loading drop its record.
    return RecordText::JoinList(PlayerSkillDataDic, [](const SkillData& data) {
        return std::string(ToString(static_cast<SkillType>(data.skillTypeId))) + "|" + data.ToString();
    });
}

void SkillManager::SkillDataToDictionary(std::string_view text) {
    PlayerSkillDataDic.clear();
    const auto parts = RecordText::Split(text, '|');
    // Parts come in pairs, name then record: five parts give two records and the fifth is ignored.
    // A record's own text must therefore contain no bar, or every later pair would shift.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        SkillType type{};
        // An unknown name skips its whole pair, so the pairs after it stay aligned.
        if (!TryParse(parts[i], type)) continue;
        SkillData data;
        data.FromString(parts[i + 1]);
        // The member name decides the type, whatever the record's own field says.
        data.skillTypeId = static_cast<int>(type);
        // A repeated name overwrites the earlier record in its place, which keeps one record per
        // type.
        if (SkillData* existing = Find(type))
            *existing = data;
        else
            PlayerSkillDataDic.push_back(data);
    }
}

std::shared_ptr<eng::Sprite> SkillManager::SkillIcon(const std::string& iconName) {
    return ResourceManager::Instance().LoadSprite(iconName, kSkillAtlas);
}

std::string SkillManager::SkillTypeString(int type) {
    switch (static_cast<SkillType>(type)) {
        case SkillType::AttackRate:
            return Localization::GetString("Attack");
        case SkillType::ReduceDamage:
            return Localization::GetString("ReduceDamageSkill");
        case SkillType::MoveSpeedRate:
            return Localization::GetString("MovementSpeed");
        default:
            return {};
    }
}

std::string SkillManager::SkillDescString(std::string_view skillDescId, std::string_view valueString) {
    const std::string text = Localization::GetString(skillDescId);
    // Without a placeholder there is nothing to fill in, so the value text is not even parsed.
    if (text.find('{') == std::string::npos) return text;
    const std::vector<float> values = Utils::StrToFloatList(valueString);
    if (valueString.find('|') == std::string_view::npos)
        return Localization::GetString(skillDescId, Percent(values.empty() ? 0 : values[0], text));
    // A bonus to an attribute: which attribute, then how much.
    const std::string name = SkillTypeString(TruncToInt(values[0]));
    return Localization::GetString(skillDescId, name, Percent(values[1], text));
}
