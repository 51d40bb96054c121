#include "game/battle/TipsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BaseTip.h"
#include "game/battle/BattlePools.h"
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
    ShowTip(tipType, pos, NumberText::Integer(number));
}

void TipsManager::ShowTip(TipType tipType, eng::Vec2 pos, std::string_view args) {
    const ConfigTip* config = ConfigTipByType(tipType);
    if (!config) return;
    BaseTip* tip = Spawn(*config);
    if (!tip) return;
    tip->transform().SetLocalPosition({pos.x, pos.y, 0});
    tip->Show(args);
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
