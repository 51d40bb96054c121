/*
 * Shows one level on a carousel card and lets the player claim its three reward boxes. Content
 * updates store a copy of the item and redraw the icon, lock and boxes from its record; position
 * updates only drive the animation. A box press works directly on the record's state: a claimable
 * box is marked claimed, then its items are granted and the boxes redrawn, while any other box
 * opens a preview.
 */
#include "game/home/GameLevelCell.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameLevelItemData.h"
#include "game/battle/GameLevelManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/log/Log.h"
#include "game/meta/AwardItems.h"

namespace {

// Box states. Any other value counts as not yet earned: the box is drawn closed and unlit, and a
// press only previews it.
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

// The items of a box with an item row, each with its row's amount; ids without a row are left out.
void PlayAudio(AudioType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(sound, 1, false, 1);
}

// The sprite and the light follow different states: 1 is closed and lit, 2 is opened and unlit,
// and 0 is closed and unlit. Either part may be missing from the card.
void ShowBox(eng::Image* box, eng::GameObject* light, const std::shared_ptr<eng::Sprite> (&sprites)[2],
             int state) {
    if (box) {
        box->SetSprite(sprites[state == kClaimed ? 1 : 0]);
        box->gameObject().transform().SetLocalScale({1, 1, 1});
    }
    if (light) light->SetActive(state == kClaimable);
}

}  // namespace

void GameLevelCell::ReadFields(const eng::Fields& fields) {
    fields.Ref("animator", animator);
    fields.Ref("image", image);
    fields.Ref("lockImage", lockImage);
    fields.Ref("button", button);
    fields.Ref("boxButton1", boxButton1);
    fields.Ref("boxButton2", boxButton2);
    fields.Ref("boxButton3", boxButton3);
    fields.Ref("image1", image1);
    fields.Ref("image2", image2);
    fields.Ref("image3", image3);
    fields.Ref("imagelight1", imagelight1);
    fields.Ref("imagelight2", imagelight2);
    fields.Ref("imagelight3", imagelight3);
    std::vector<std::string> sprites;
    fields.Get("Sprites", sprites);
    // Names past the second are ignored; with fewer than two, the remaining sprites keep their
    // earlier value.
    for (std::size_t i = 0; i < sprites.size() && i < 2; ++i)
        Sprites[i] = eng::FindSprite(sprites[i]);
    fields.Get("lockColor", lockColor);
}

// Must run once per card, because each call adds listeners. With two on a box, one press would
// claim the reward and then open the preview as well.
void GameLevelCell::Initialize() {
    // The listeners hold a weak handle, so a click that arrives after the card is destroyed does
    // nothing.
    eng::Weak<GameLevelCell> self = this;
    if (button) {
        button->onClick.Add([self] {
            if (GameLevelCell* cell = self.Get()) cell->OnCellClick();
        });
    }
    // Shares one listener between the three boxes; the member pointer picks the handler, and a box
    // absent from the template is skipped.
    const auto bind = [self](eng::Button* box, void (GameLevelCell::*press)()) {
        if (!box) return;
        box->onClick.Add([self, press] {
            if (GameLevelCell* cell = self.Get()) (cell->*press)();
        });
    };
    bind(boxButton1, &GameLevelCell::OnBoxButton1Click);
    bind(boxButton2, &GameLevelCell::OnBoxButton2Click);
    bind(boxButton3, &GameLevelCell::OnBoxButton3Click);
}

void GameLevelCell::UpdateContent(const ItemData& item) {
    // An item of another kind leaves the card showing what it had.
    const auto* level = dynamic_cast<const GameLevelItemData*>(&item);
    if (!level) return;
    Data = std::make_shared<GameLevelItemData>(*level);
    // The config may be null, which keeps the old icon, but the item must carry a record, since
    // the lock and the boxes are drawn from it.
    if (Data->Config && image)
        image->SetSprite(GameLevelManager::Instance().GameLevelIcon(Data->Config->Name));
    if (lockImage) lockImage->SetEnabled(!Data->Data->Unlock());
    UpdateBoxUI();
}

void GameLevelCell::UpdatePosition(float normalizedPosition, float /*localPosition*/) {
    currentPosition = normalizedPosition;
    ShowPosition();
}

void GameLevelCell::OnEnable() {
    ShowPosition();
}

void GameLevelCell::ShowPosition() {
    // An inactive animator is not played; the position stays in currentPosition until OnEnable
    // applies it.
    if (animator && animator->isActiveAndEnabled()) animator->Play(kScrollState, currentPosition);
}

void GameLevelCell::UpdateBoxUI() {
    if (!Data) return;
    const GameLevelData& record = *Data->Data;
    // The tint is set again on each redraw, so a card reused for an unlocked level loses the grey
    // of a locked one.
    if (image) image->SetColor(record.Unlock() ? eng::Color::White() : lockColor);
    ShowBox(image1, imagelight1, Sprites, record.HasAwardLevel5);
    ShowBox(image2, imagelight2, Sprites, record.HasAwardLevel10);
    ShowBox(image3, imagelight3, Sprites, record.HasAwardPassLevel);
}

void GameLevelCell::OnBoxButton1Click() {
    Log::Info("OnBoxButton1Click00000");
    // The state is passed by reference, so a claim in PressBox changes the level's record itself
    // and not a copy. Without a config there is no item list, and the press is dropped.
    if (Data && Data->Config) PressBox(Data->Data->HasAwardLevel5, Data->Config->LevelItemIds5, boxButton1);
}

void GameLevelCell::OnBoxButton2Click() {
    Log::Info("OnBoxButton2Click00000");
    if (Data && Data->Config) PressBox(Data->Data->HasAwardLevel10, Data->Config->LevelItemIds10, boxButton2);
}

void GameLevelCell::OnBoxButton3Click() {
    Log::Info("OnBoxButton3Click00000");
    if (Data && Data->Config)
        PressBox(Data->Data->HasAwardPassLevel, Data->Config->PassLevelItemIds, boxButton3);
}

void GameLevelCell::PressBox(int& state, std::string_view itemIds, eng::Button* box) {
    // Unearned and already claimed boxes both end here, so a second press on a claimed box shows
    // its contents and grants nothing.
    if (state != kClaimable) {
        PlayAudio(AudioType::ButtonClick);
        ShowBoxTip(itemIds, box);
        return;
    }
    // A box whose list names no item stays claimable: claiming it would lose the reward.
    if (AwardItems::ItemsOf(itemIds).empty()) {
        Log::Error("level box has no item rows: \"" + std::string(itemIds) + "\"");
        return;
    }
    PlayAudio(AudioType::upgrade);
    // Claimed before the grants, whose saves then store it, so that no press claims it twice.
    state = kClaimed;
    GetAward(itemIds);
}

// Does not check or change the box state; PressBox must have marked the box claimed first, or the
// redraw would show it still glowing.
void GameLevelCell::GetAward(std::string_view itemIds) {
    AwardItems::GrantWithPopup(itemIds);
    UpdateBoxUI();
}

void GameLevelCell::ShowBoxTip(std::string_view itemIds, eng::Button* box) {
    // The preview needs a rectangle to sit beside, so without a box or its rect nothing is shown.
    if (const eng::RectTransform* anchor = box ? eng::AsRect(box->gameObject().transform()) : nullptr)
        AwardItems::Preview(itemIds, *anchor);
}
