#pragma once

#include "view/CCmdUI.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

// What an update rule says of a command's menu item or button.
struct SCommandState {
    bool bEnabled = true;
    std::optional<bool> checked;     // none leaves the check as it is
    std::optional<std::string> text; // none leaves the text as it is

    void ApplyTo(CCmdUI& cmdUI) const {
        cmdUI.Enable(bEnabled);
        if (checked)
            cmdUI.SetCheck(*checked);
        if (text)
            cmdUI.SetText(*text);
    }
};

// The usual rule: an item shows its check only while it is enabled.
inline SCommandState EnabledAndChecked(bool bEnabled, bool bChecked) {
    return {bEnabled, bEnabled && bChecked, std::nullopt};
}

// An item whose check the rule leaves alone.
inline SCommandState Enabled(bool bEnabled) {
    return {bEnabled, std::nullopt, std::nullopt};
}

// An item always enabled, checked or not.
inline SCommandState Checked(bool bChecked) {
    return {true, bChecked, std::nullopt};
}

// One row of a command table: the command's id, what it does and its update rule. A row without
// a handler only gives its item's state; one without a rule leaves the item as it is.
template <class TOwner> struct SCommandRow {
    int nId;
    void (*pRun)(TOwner& owner);
    SCommandState (*pUpdate)(TOwner& owner);
};

template <class TOwner, size_t N>
const SCommandRow<TOwner>* FindCommandRow(const SCommandRow<TOwner> (&aRows)[N], int nId) {
    const auto it = std::find_if(std::begin(aRows), std::end(aRows),
                                 [nId](const SCommandRow<TOwner>& row) { return row.nId == nId; });
    return it != std::end(aRows) ? &*it : nullptr;
}
