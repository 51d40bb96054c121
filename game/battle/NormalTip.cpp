/*
 * Fills in a shown tip's text and, when it has a skeleton, plays its animation once.
 */
#include "game/battle/NormalTip.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/battle/SkeletalAnimHelp.h"

void NormalTip::ReadFields(const eng::Fields& fields) {
    BaseTip::ReadFields(fields);
    fields.Get("animName", animName);
    fields.Ref("skeletonGraphic", skeletonGraphic);
    fields.Ref("Text", Text);
}

void NormalTip::Show(std::string_view args) {
    BaseTip::Show(args);
    // With empty args the label keeps the text it already holds.
    if (eng::Text* text = Text.Get(); text && !args.empty()) text->SetText(std::string(args));
    if (eng::SkeletonGraphic* graphic = skeletonGraphic.Get()) {
        // A 0.8 s animation makes duration 0.8; without a skeleton duration stays as it was.
        duration = SkeletalAnimHelp::GetAnimationDuration(graphic, animName);
        SkeletalAnimHelp::PlayAnimation(graphic, animName, false);
    }
}
