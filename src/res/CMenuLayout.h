#pragma once

#include "res/CResourceSet.h"
#include "res/LanguageTexts.h"

#include <initializer_list>
#include <vector>

// The menus of one language: the main, OLE and detail-window menus, all of the same shape in
// every language.
class CMenuLayout {
public:
    explicit CMenuLayout(const SLanguageTexts& texts) : m_texts(texts) {}

    void AddTo(CResourceSet& set) const;

private:
    SMenuItem Command(int nId) const;
    SMenuItem InPlaceCommand(int nId) const;
    static SMenuItem Separator();
    SMenuItem Popup(EPopupText ePopup, std::vector<SMenuItem> items) const;
    std::vector<SMenuItem> Commands(std::initializer_list<int> anIds) const;
    SMenuItem FileMenu() const;
    SMenuItem EmbeddedFileMenu() const;
    SMenuItem EditMenu() const;
    SMenuItem InPlaceEditMenu() const;
    SMenuItem SensitivityMenu() const;
    SMenuItem ViewMenu() const;
    SMenuItem InPlaceViewMenu() const;
    SMenuItem HelpMenu() const;
    SMenuItem DetailFileMenu() const;
    SMenuItem DetailViewMenu() const;
    static SMenuItem Item(int nId, std::string strText);
    void AppendSection(std::vector<SMenuItem>& items, std::initializer_list<int> anIds) const;

    const SLanguageTexts& m_texts;
};
