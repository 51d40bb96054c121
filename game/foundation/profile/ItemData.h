#pragma once

#include <string>
#include <string_view>

// A record that the save file keeps as one text, or that a list view hands to its cells. The
// base has no text of its own.
class ItemData {
  public:
    virtual ~ItemData() = default;

    virtual std::string ToString() const { return {}; }
    // Reads what it can; a reader that fails logs and keeps the fields it had read by then.
    virtual void FromString(std::string_view /*text*/) {}
};
