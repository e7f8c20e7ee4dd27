/*
 * Implements the resource test helpers: a depth-first walk over every text of a set, a shape that
 * blanks all those texts, and lookups over one menu level.
 */
#include "ResourceTestHelpers.h"

namespace {

// Visits each item's text before recursing into its subitems, so the order follows the menu as
// written.
void ForEachMenuText(std::vector<SMenuItem>& items, const std::function<void(std::string&)>& visit) {
    for (SMenuItem& item : items) {
        visit(item.strText);
        ForEachMenuText(item.items, visit);
    }
}

} // namespace

// Visits strings, then menu texts, then each dialog's caption followed by each control's text and
// list items. Two sets of equal shape are walked in the same order.
void ForEachText(CResourceSet& set, const std::function<void(std::string&)>& visit) {
    for (auto& [nId, strText] : set.m_strings) {
        visit(strText);
    }
    for (auto& [nId, menu] : set.m_menus) {
        ForEachMenuText(menu.items, visit);
    }
    for (auto& [nId, dialog] : set.m_dialogs) {
        visit(dialog.strCaption);
        for (SDialogControl& control : dialog.controls) {
            visit(control.strText);
            for (std::string& strItem : control.astrItems) {
                visit(strItem);
            }
        }
    }
}

// Takes the set by value, so the caller's set is left unchanged.
CResourceSet ShapeOf(CResourceSet set) {
    set.m_nLanguage = 0;
    ForEachText(set, [](std::string& strText) { strText.clear(); });
    return set;
}

// Searches only the given level and returns the first popup whose text matches exactly.
const SMenuItem* FindPopup(const std::vector<SMenuItem>& items, const std::string& strText) {
    for (const SMenuItem& item : items) {
        if (item.eKind == EMenuItemKind::Popup && item.strText == strText) {
            return &item;
        }
    }
    return nullptr;
}

std::vector<int> CommandIds(const std::vector<SMenuItem>& items) {
    std::vector<int> anIds;
    for (const SMenuItem& item : items) {
        // Popups become -1, while separators and commands keep their own ids.
        anIds.push_back(item.eKind == EMenuItemKind::Popup ? -1 : item.nId);
    }
    return anIds;
}
