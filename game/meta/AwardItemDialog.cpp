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

constexpr std::size_t kCellsPerRow = 4;

void PlaySound(AudioType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(sound);
}

}  // namespace

bool ReadAward(const std::optional<UIArgs>& args, std::optional<AwardItemData>& datas) {
    if (!args || !args->contains("AwardItemData")) return false;
    ReadRecord(args, "AwardItemData", datas);
    return datas.has_value();
}

void AwardCellList::Show(const std::vector<ItemCellData>& items, const std::string& owner) {
    if (!Grow(items.size(), owner))
        Log::Error(owner + ": no award cell template at \"" + AwardItemCellTemplate + "\"");
    for (AwardItemCell* cell : AwardItemCellList)
        cell->gameObject().SetActive(false);
    for (std::size_t i = 0; i < items.size() && i < AwardItemCellList.size(); ++i)
        AwardItemCellList[i]->Init(items[i]);
    Place();
}

bool AwardCellList::Grow(std::size_t count, const std::string& owner) {
    if (AwardItemCellList.size() >= count) return true;
    const auto prototype = eng::Resources::Load<eng::Template>(AwardItemCellTemplate);
    if (!prototype || !AwardItemCellRoot) return false;
    while (AwardItemCellList.size() < count) {
        eng::GameObject* copy = eng::Instantiate(*prototype, AwardItemCellRoot);
        copy->transform().SetLocalScale({1, 1, 1});
        copy->transform().SetLocalPosition({0, 0, 0});
        AwardItemCell* cell = copy->GetComponent<AwardItemCell>();
        if (!cell) {
            Log::Error(owner + ": the award cell template has no AwardItemCell");
            eng::Destroy(copy);
            return false;
        }
        AwardItemCellList.push_back(cell);
    }
    return true;
}

std::size_t AwardCellList::ShownCount() const {
    std::size_t shown = 0;
    for (const AwardItemCell* cell : AwardItemCellList)
        shown += cell->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

eng::Vec2 AwardCellList::ShownSize() const {
    const std::size_t shown = ShownCount();
    if (shown == 0) return {};
    const auto* rect = eng::AsRect(AwardItemCellList.front()->transform());
    const eng::Vec2 cell = rect ? rect->sizeDelta() : eng::Vec2{};
    const std::size_t rows = (shown + kCellsPerRow - 1) / kCellsPerRow;
    return {static_cast<float>(std::min(shown, kCellsPerRow)) * cell.x, static_cast<float>(rows) * cell.y};
}

void AwardCellList::Place() {
    const std::size_t shown = ShownCount();
    const std::size_t rows = (shown + kCellsPerRow - 1) / kCellsPerRow;
    for (std::size_t i = 0; i < shown; ++i) {
        eng::Transform& cell = AwardItemCellList[i]->transform();
        const auto* rect = eng::AsRect(cell);
        const eng::Vec2 size = rect ? rect->sizeDelta() : eng::Vec2{};
        const std::size_t row = i / kCellsPerRow;
        const std::size_t inRow = std::min(kCellsPerRow, shown - row * kCellsPerRow);
        const float x = (static_cast<float>(i % kCellsPerRow) - (static_cast<float>(inRow) - 1) / 2) * size.x;
        const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * size.y;
        cell.SetLocalPosition({x, y, 0});
    }
}

void AwardCellList::ReadFields(const eng::Fields& fields) {
    fields.Get("AwardItemCellTemplate", AwardItemCellTemplate);
    fields.Ref("AwardItemCellRoot", AwardItemCellRoot);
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
    WindowRoot->SetAnchoredPosition(local);
    FitAndKeepOnScreen();
}

void AwardItemTipDialog::FitAndKeepOnScreen() {
    constexpr float kMargin = 20;
    const eng::Vec2 items = cells.ShownSize();
    WindowRoot->SetSizeDelta({items.x + 2 * kMargin, items.y + 2 * kMargin});
    if (cells.AwardItemCellRoot) {
        if (auto* root = eng::AsRect(*cells.AwardItemCellRoot)) root->SetSizeDelta(items);
    }
    // A box near the edge of the screen still shows all it holds.
    const eng::RectTransform* parent = WindowRoot->parent() ? eng::AsRect(*WindowRoot->parent()) : nullptr;
    if (!parent) return;
    const eng::Vec2 room = (parent->size() - WindowRoot->sizeDelta()) * 0.5f;
    const eng::Vec2 at = WindowRoot->anchoredPosition();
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
