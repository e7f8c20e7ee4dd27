/*
 * Converts a language library's raw resource table, made of C arrays with explicit counts, into a
 * CResourceSet of plain values. ImportResourceTable first checks the ABI version, then ReadTable
 * walks the strings, menus, accelerator tables, toolbars and dialogs, passing every array through
 * Entries before it is read. Menus arrive as a flat list in which a popup entry opens a nested
 * level that a later end entry closes, and ReadMenuItems rebuilds the tree recursively around one
 * shared position. Any malformed count, kind or class throws std::runtime_error, which the public
 * function turns into an empty optional, so a partly read table is never returned.
 */
#include "res/ResourceTableImport.h"

#include <span>
#include <stdexcept>

namespace {

// A library's tables are outside our control: every count is checked before it is used.
template <typename T> std::span<const T> Entries(const T* pEntries, int nEntries) {
    // A count of 0 with a null pointer passes and gives an empty span; a negative count, or a
    // positive count with no array, is rejected.
    if (nEntries < 0 || (nEntries > 0 && pEntries == nullptr)) {
        throw std::runtime_error("bad table");
    }
    return {pEntries, static_cast<size_t>(nEntries)};
}

std::string Text(const char* pszText) {
    // A null text becomes an empty string instead of being read.
    return pszText == nullptr ? std::string() : std::string(pszText);
}

// Reads entries up to the end of the current popup (or of the list at the top level).
std::vector<SMenuItem> ReadMenuItems(std::span<const QrMenuEntry> entries, size_t& nPos, bool bInPopup) {
    std::vector<SMenuItem> items;
    // nPos is shared with the recursive calls, so when a popup's call returns, nPos already points
    // past its end entry. Example: [Popup A, Command 1, End, Command 2] at the top level: index 0
    // opens A, the recursion reads Command 1 and End (nPos 3), then this loop reads Command 2.
    while (nPos < entries.size()) {
        const QrMenuEntry& entry = entries[nPos++];
        switch (entry.nKind) {
        case QR_MENU_COMMAND:
            items.push_back(SMenuItem{EMenuItemKind::Command, entry.nId, Text(entry.pszText), {}});
            break;
        case QR_MENU_SEPARATOR:
            items.push_back(SMenuItem{EMenuItemKind::Separator, 0, {}, {}});
            break;
        case QR_MENU_POPUP:
            // The popup's children are read before the popup item is pushed, consuming everything
            // up to its matching end entry.
            items.push_back(SMenuItem{EMenuItemKind::Popup, entry.nId, Text(entry.pszText),
                                     ReadMenuItems(entries, nPos, true)});
            break;
        case QR_MENU_END:
            // At the top level an end entry has no popup to close.
            if (!bInPopup) {
                throw std::runtime_error("unbalanced menu");
            }
            return items;
        default:
            throw std::runtime_error("bad menu entry");
        }
    }
    // The entries ran out inside a popup, so its end entry is missing.
    if (bInPopup) {
        throw std::runtime_error("unbalanced menu");
    }
    return items;
}

// Every item must end with '\n': "A\nB\n" gives A and B, "A\nB" gives only A, and a null or empty
// text gives no items.
std::vector<std::string> SplitItems(const char* pszItems) {
    std::vector<std::string> items;
    const std::string strItems = Text(pszItems);
    size_t nStart = 0;
    for (size_t nEnd = strItems.find('\n'); nEnd != std::string::npos; nEnd = strItems.find('\n', nStart)) {
        items.push_back(strItems.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return items;
}

EControlClass ControlClass(int nClass) {
    // The enumerators are consecutive from PushButton to Icon, so this range check admits exactly
    // the declared classes.
    if (nClass < static_cast<int>(EControlClass::PushButton) ||
        nClass > static_cast<int>(EControlClass::Icon)) {
        throw std::runtime_error("bad control class");
    }
    return static_cast<EControlClass>(nClass);
}

SDialogTemplate ReadDialog(const QrDialog& source) {
    // The fields follow SDialogTemplate's declaration order; the controls start empty and are
    // filled below.
    SDialogTemplate dialog{source.nId, Text(source.pszCaption),  source.nStyle,      source.cx,
                          source.cy,  Text(source.pszFontFace), source.nFontPoints, source.nMenu,
                          {}};
    for (const QrControl& control : Entries(source.pControls, source.nControls)) {
        dialog.controls.push_back(SDialogControl{control.nId, ControlClass(control.nClass), control.nStyle,
                                                Text(control.pszText), control.x, control.y, control.cx,
                                                control.cy, SplitItems(control.pszItems), control.nImageId});
    }
    return dialog;
}

CResourceSet ReadTable(const QrResourceTable& table) {
    CResourceSet set;
    set.m_nLanguage = table.nLanguage;
    for (const QrString& entry : Entries(table.pStrings, table.nStrings)) {
        // Entries are stored by id, so a repeated id keeps the last text.
        set.m_strings[entry.nId] = Text(entry.pszText);
    }
    for (const QrMenu& menu : Entries(table.pMenus, table.nMenus)) {
        // Each menu has its own list, read from its first entry as the top level.
        size_t nPos = 0;
        set.m_menus[menu.nId] =
            SMenuResource{menu.nId, ReadMenuItems(Entries(menu.pEntries, menu.nEntries), nPos, false)};
    }
    for (const QrAcceleratorTable& accelerators :
         Entries(table.pAcceleratorTables, table.nAcceleratorTables)) {
        // A second table with an id already seen appends its entries to the same target rather
        // than replacing them.
        SAcceleratorTable& target = set.m_accelerators[accelerators.nId];
        target.nId = accelerators.nId;
        for (const QrAccelerator& entry : Entries(accelerators.pEntries, accelerators.nEntries)) {
            target.entries.push_back(SAccelerator{Text(entry.pszKeys), entry.nCmd});
        }
    }
    for (const QrToolBar& toolBar : Entries(table.pToolBars, table.nToolBars)) {
        // Button ids are copied as they are, separators (0) included.
        const auto buttons = Entries(toolBar.pnButtons, toolBar.nButtons);
        set.m_toolBars[toolBar.nId] = SToolBarResource{toolBar.nId, toolBar.cxButton, toolBar.cyButton,
                                                      std::vector<int>(buttons.begin(), buttons.end())};
    }
    for (const QrDialog& dialog : Entries(table.pDialogs, table.nDialogs)) {
        set.m_dialogs[dialog.nId] = ReadDialog(dialog);
    }
    return set;
}

} // namespace

std::optional<CResourceSet> ImportResourceTable(const QrResourceTable& table) {
    // A table of another ABI version is refused before any of its arrays is read.
    if (table.nAbiVersion != QUARNEL_RESOURCE_ABI_VERSION) {
        return std::nullopt;
    }
    try {
        return ReadTable(table);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}
