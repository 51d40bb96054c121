/*
 * Multiplies a graphic's own colour, its tint and the group alpha into the colour it draws with,
 * and reads the colour and raycast flag, but no tint, from fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return AsRect(transform());
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

void Graphic::ReadFields(const Fields& fields) {
    fields.Get("color", color_);
    fields.Get("raycastTarget", raycastTarget_);
}

}  // namespace eng
