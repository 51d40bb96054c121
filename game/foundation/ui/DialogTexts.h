#pragma once

#include <string>
#include <string_view>

namespace eng {
class Text;
}

// Shows `text` on the label, or the localized text of `defaultKey` when it is empty (nothing when
// the key is empty too). A missing label is skipped.
void SetTextOr(eng::Text* label, const std::string& text, std::string_view defaultKey);
