/*
 * Fills the two award windows from the record passed in at opening. Each UpdateUI starts with
 * ReadAward and returns before changing a widget when that fails; otherwise the items in Datas go
 * to cells. The popup adds its texts, while the tip moves WindowRoot to the record's screen point
 * and then sizes it around the cells.
 */
#include "game/meta/AwardItemDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/UIManager.h"
#include "game/meta/AwardItemCell.h"
#include "game/meta/AwardItems.h"

namespace {

void PlaySound(AudioType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(sound);
}

}  // namespace

// A missing key returns before ReadRecord, so datas keeps whatever it held; go by the result, not
// by datas.
bool ReadAward(const std::optional<UIArgs>& args, std::optional<AwardItemData>& datas) {
    if (!args || !args->contains("AwardItemData")) return false;
    ReadRecord(args, "AwardItemData", datas);
    return datas.has_value();
}

void AwardItemDialog::UpdateUI() {
    if (!ReadAward(Args, Datas)) return;
    PlaySound(AudioType::upgrade);
    if (titleText)
        titleText->SetText(Datas->Title.empty() ? Localization::GetString("AwardTitle") : Datas->Title);
    if (descText) descText->SetText(Datas->Desc.empty() ? Localization::GetString("AwardDesc") : Datas->Desc);
    cells.Show(Datas->ItemCellDatas, name());
}

void AwardItemDialog::OnOKBtnClick() {
    PlaySound(AudioType::ButtonClick);
    Close();
}

void AwardItemDialog::ReadFields(const eng::Fields& fields) {
    fields.Ref("titleText", titleText);
    fields.Ref("descText", descText);
    cells.ReadFields(fields);
}

void AwardItemTipDialog::UpdateUI() {
    if (!ReadAward(Args, Datas)) return;
    cells.Show(Datas->ItemCellDatas, name());
    if (!WindowRoot) return;
    WindowRoot->SetLocalPosition({0, -140, 0});
    const UIManager* ui = UIManager::Instance();
    const eng::Vec2 local = ui ? ui->ScreenPointToUILocalPoint(*WindowRoot, Datas->Pos) : eng::Vec2{};
    Log::Info([&] {
        return "Datas screenPos:" + AwardItems::PointText(Datas->Pos) +
               "/uipos:" + AwardItems::PointText(local);
    });
    // Must come before the fit, which reads this position back to pull it inside the parent.
    WindowRoot->SetAnchoredPosition(local);
    FitAndKeepOnScreen();
}

// Needs a non-null WindowRoot, which UpdateUI checks, and cells already shown, since ShownSize
// sets the box size.
void AwardItemTipDialog::FitAndKeepOnScreen() {
    constexpr float kMargin = 20;
    const eng::Vec2 items = cells.ShownSize();
    // The margin counts on both sides: items of 300 by 100 give a box of 340 by 140.
    WindowRoot->SetSizeDelta({items.x + 2 * kMargin, items.y + 2 * kMargin});
    if (cells.AwardItemCellRoot) {
        if (auto* root = eng::AsRect(*cells.AwardItemCellRoot)) root->SetSizeDelta(items);
    }
    // A box near the edge of the screen still shows all it holds.
    const eng::RectTransform* parent = WindowRoot->parent() ? eng::AsRect(*WindowRoot->parent()) : nullptr;
    if (!parent) return;
    // A parent 1080 wide and a box 340 wide leave 370, so x stays between -370 and 370.
    const eng::Vec2 room = (parent->size() - WindowRoot->sizeDelta()) * 0.5f;
    const eng::Vec2 at = WindowRoot->anchoredPosition();
    // Room is negative for a box larger than its parent; the floor of 0 keeps the bounds in the
    // order std::clamp requires and puts such a box at 0 on that axis.
    WindowRoot->SetAnchoredPosition({std::clamp(at.x, -std::max(0.0f, room.x), std::max(0.0f, room.x)),
                                     std::clamp(at.y, -std::max(0.0f, room.y), std::max(0.0f, room.y))});
}

void AwardItemTipDialog::OnOKBtnClick() {
    PlaySound(AudioType::ButtonClick);
    Close();
}

void AwardItemTipDialog::ReadFields(const eng::Fields& fields) {
    cells.ReadFields(fields);
    fields.Ref("WindowRoot", WindowRoot);
}
