#include "game/battle/TipsManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/ui/LabelBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BaseTip.h"
#include "game/battle/BattlePools.h"
#include "game/battle/NormalTip.h"
#include "game/foundation/config/ConfigTip.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/util/NumberText.h"

void TipsManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("tipRoot", tipRoot);
    fields.Ref("tipFullRoot", tipFullRoot);
}

const ConfigTip* TipsManager::ConfigTipByType(TipType tipType) {
    return ConfigTip::GetByKey(static_cast<int>(tipType));
}

void TipsManager::ShowTip(TipType tipType, eng::Vec2 pos, int number) {
    // A damage number's text is made once and moved into its label: hits come by the thousand.
    Show(tipType, pos, NumberText::Integer(number));
}

void TipsManager::ShowTip(TipType tipType, eng::Vec2 pos, std::string_view args) {
    Show(tipType, pos, std::string(args));
}

void TipsManager::Show(TipType tipType, eng::Vec2 pos, std::string&& args) {
    const ConfigTip* config = ConfigTipByType(tipType);
    if (!config) return;
    const Kind* kind = KindOf(*config);
    if (!kind) return;
    if (eng::LabelBatch* labels = kind->labels.Get()) {
        labels->Add(pos, args.empty() ? kind->text : std::move(args));
        BaseTip::PlaySound(kind->audioType);
        return;
    }
    BaseTip* tip = Spawn(*config);
    if (!tip) return;
    tip->transform().SetLocalPosition({pos.x, pos.y, 0});
    tip->Show(args);
}

const eng::LabelBatch* TipsManager::Labels(TipType tipType) const {
    for (const Kind& kind : kinds) {
        if (kind.id == static_cast<int>(tipType)) return kind.labels.Get();
    }
    return nullptr;
}

const TipsManager::Kind* TipsManager::KindOf(const ConfigTip& config) {
    // Keyed by what the row says rather than where it is: a table read again moves its rows.
    for (const Kind& kind : kinds) {
        if (kind.id == config.Id && kind.path == config.Path) return &kind;
    }
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    if (!EnsureSubPool(pool, config.Name, config.Path)) return nullptr;
    std::erase_if(kinds, [&](const Kind& kind) { return kind.id == config.Id; });
    Kind kind;
    kind.id = config.Id;
    kind.path = config.Path;
    kind.labels = MakeLabels(pool, config, kind);
    return &kinds.emplace_back(std::move(kind));
}

namespace {

// Nothing but its transform and, on the object, the one component.
bool HoldsOnly(const eng::GameObject& object, const eng::Component& component) {
    return object.components().size() == 1 && object.components().front().get() == &component;
}

// A tip that shows only a text: the tip on its own object, whose one child holds only the text.
bool IsPlainText(const NormalTip& tip, const eng::Text& text) {
    const eng::Transform& root = tip.transform();
    return !tip.skeletonGraphic.Get() && HoldsOnly(tip.gameObject(), tip) && root.childCount() == 1 &&
           text.transform().parent() == &root && text.transform().childCount() == 0 &&
           HoldsOnly(text.gameObject(), text);
}

}  // namespace

eng::LabelBatch* TipsManager::MakeLabels(eng::Pool& pool, const ConfigTip& config, Kind& kind) {
    // The full-screen warning has a place of its own, whatever its template holds.
    if (!tipRoot || static_cast<TipType>(config.TipType) == TipType::BOSSTip) return nullptr;
    eng::GameObject* prototype = pool.Spawn(config.Name, tipRoot);
    if (!prototype) return nullptr;
    const auto* tip = prototype->GetComponent<NormalTip>();
    const eng::Text* text = tip ? tip->Text.Get() : nullptr;
    eng::LabelBatch* labels = nullptr;
    if (text && IsPlainText(*tip, *text)) {
        // The text's box as it sits around the tip's point, the tip placed at the root's origin.
        prototype->transform().SetLocalPosition({0, 0, 0});
        prototype->transform().SetLocalScale(eng::Vec3::One());
        eng::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (eng::Vec2 corner : static_cast<const eng::RectTransform&>(text->transform()).GetWorldCorners()) {
            const eng::Vec2 p = tipRoot->InverseTransformPoint(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        eng::GameObject* holder =
            eng::GameObject::Create(config.Name + "Labels", tipRoot, eng::TransformKind::Rect);
        labels = holder->AddComponent<eng::LabelBatch>();
        labels->CopyStyle(*text, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        labels->SetLifetime(tip->duration);
        kind.text = text->text();
        kind.audioType = tip->audioType;
    }
    pool.Despawn(prototype);
    return labels;
}

BaseTip* TipsManager::Spawn(const ConfigTip& config) {
    eng::Pool& pool = eng::PoolManager::Pools(poolName);
    if (!EnsureSubPool(pool, config.Name, config.Path)) return nullptr;
    // The full-screen warning fills the layer above its root and lies beneath that layer's
    // other children; every other tip floats under the tip root.
    const bool fullScreen = static_cast<TipType>(config.TipType) == TipType::BOSSTip;
    eng::Transform* root = tipRoot;
    if (fullScreen) root = tipFullRoot ? tipFullRoot->parent() : nullptr;
    eng::GameObject* object = pool.Spawn(config.Name, root);
    if (!object) {
        Log::Info([&] { return "tran is null itemName:" + config.Name; });
        return nullptr;
    }
    if (fullScreen) {
        if (auto* rect = dynamic_cast<eng::RectTransform*>(&object->transform())) rect->SetSizeDelta({0, 0});
        object->transform().SetAsFirstSibling();
    }
    object->transform().SetLocalScale(eng::Vec3::One());
    BaseTip* tip = object->GetComponent<BaseTip>();
    if (!tip) {
        Log::Error("tip template has no tip component:" + config.Path);
        pool.Despawn(object);
        return nullptr;
    }
    tip->Init(config);
    tipsList.push_back(tip);
    return tip;
}

void TipsManager::Despawn(BaseTip* tip) {
    const auto it = std::find(tipsList.begin(), tipsList.end(), tip);
    if (it != tipsList.end()) tipsList.erase(it);
    eng::PoolManager::Pools(poolName).Despawn(&tip->gameObject());
}
