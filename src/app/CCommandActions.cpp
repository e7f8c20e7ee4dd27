/*
 * Turns menu, toolbar and accelerator resources into Qt actions and shortcuts keyed by command id.
 * ActionFor makes each id's action once and hands back the same one afterwards, so a menu item and
 * a toolbar button for one id share their enabled and checked state. Triggering an action or a
 * shortcut calls the command handler with the id. UpdateAction asks the update handler for a
 * CCmdUI state and copies it onto the action. Menus refresh their items as they open; the toolbar
 * refreshes only when UpdateToolBar is called.
 */
#include "app/CCommandActions.h"

#include "app/CToolbarIcons.h"
#include "res/CResources.h"
#include "res/Resource.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace {

// A command's string holds its status-bar prompt, then after a line break its tool tip.
struct SPromptAndTip {
    QString strPrompt;
    QString strTip;
};

// For example "Open a file\nOpen" gives the prompt "Open a file" and the tip "Open"; text without
// a break is all prompt, with an empty tip.
SPromptAndTip SplitPrompt(const std::string& strText) {
    const QString str = QString::fromStdString(strText);
    const qsizetype nBreak = str.indexOf('\n');
    if (nBreak < 0)
        return {str, QString()};
    return {str.left(nBreak), str.mid(nBreak + 1)};
}

} // namespace

CCommandActions::CCommandActions(QWidget* pOwner, CommandHandler fnCommand, UpdateHandler fnUpdate)
    : QObject(pOwner), m_pOwner(pOwner), m_fnCommand(std::move(fnCommand)), m_fnUpdate(std::move(fnUpdate)) {}

QAction* CCommandActions::ActionFor(int nId, const std::string& strText) {
    // A toolbar asks with empty text, so if it made the action first, a later menu request fills
    // the text in; the tips and icon set at creation are kept.
    if (QAction* pAction = FindAction(nId)) {
        if (pAction->text().isEmpty() && !strText.empty())
            pAction->setText(QString::fromStdString(strText));
        return pAction;
    }
    auto* pAction = new QAction(QString::fromStdString(strText), m_pOwner);
    // The id is stored in the action's data so UpdateAction can read it back.
    pAction->setData(nId);
    const SPromptAndTip prompt = SplitPrompt(CResources::LoadString(static_cast<unsigned>(nId)));
    pAction->setStatusTip(prompt.strPrompt);
    if (!prompt.strTip.isEmpty())
        pAction->setToolTip(prompt.strTip);
    pAction->setIcon(CToolbarIcons::Get(nId));
    // The icon shows on the toolbar but not in menus.
    pAction->setIconVisibleInMenu(false);
    connect(pAction, &QAction::triggered, this, [this, nId] { m_fnCommand(nId); });
    m_actions[nId] = pAction;
    return pAction;
}

QAction* CCommandActions::FindAction(int nId) const {
    const auto it = m_actions.find(nId);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CCommandActions::FindPopupOf(int nId) const {
    const auto it = m_popupOf.find(nId);
    return it == m_popupOf.end() ? nullptr : it->second;
}

void CCommandActions::BuildMenuBar(const SMenuResource& menu, QMenuBar* pMenuBar) {
    for (const SMenuItem& item : menu.items) {
        QMenu* pPopup = pMenuBar->addMenu(QString::fromStdString(item.strText));
        AddItems(item.items, pPopup);
    }
}

void CCommandActions::AddItems(const std::vector<SMenuItem>& items, QMenu* pMenu) {
    // Each popup, nested ones included through the recursion below, gets its own aboutToShow
    // connection.
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { UpdateMenu(pMenu); });
    for (const SMenuItem& item : items) {
        switch (item.eKind) {
        case EMenuItemKind::Separator:
            pMenu->addSeparator();
            break;
        case EMenuItemKind::Popup:
            AddItems(item.items, pMenu->addMenu(QString::fromStdString(item.strText)));
            break;
        case EMenuItemKind::Command:
            pMenu->addAction(ActionFor(item.nId, item.strText));
            // Records the menu holding the id; an id listed in several menus keeps the last one.
            m_popupOf[item.nId] = pMenu;
            break;
        }
    }
}

void CCommandActions::BuildToolBar(const SToolBarResource& toolBar, QToolBar* pToolBar) {
    pToolBar->setIconSize(QSize(toolBar.cxButton, toolBar.cyButton));
    for (const int nId : toolBar.anButtons) {
        if (nId == ID_SEPARATOR) {
            pToolBar->addSeparator();
            continue;
        }
        QAction* pAction = ActionFor(nId, std::string());
        pToolBar->addAction(pAction);
        m_apToolBarActions.push_back(pAction);
    }
}

void CCommandActions::AddAccelerators(const SAcceleratorTable& table) {
    for (const SAccelerator& accel : table.entries) {
        // Shortcuts belong to the owner and live as long as it does; WindowShortcut makes them
        // fire anywhere in the owner's window.
        auto* pShortcut = new QShortcut(QKeySequence(QString::fromStdString(accel.strKeys)), m_pOwner);
        pShortcut->setContext(Qt::WindowShortcut);
        const int nId = accel.nCmd;
        connect(pShortcut, &QShortcut::activated, this, [this, nId] {
            // An accelerator runs only what its item would allow now.
            if (QAction* pAction = FindAction(nId)) {
                // The action is refreshed first, so a disabled command is not run; an id with no
                // action runs without this check.
                UpdateAction(pAction);
                if (!pAction->isEnabled())
                    return;
            }
            m_fnCommand(nId);
        });
    }
}

void CCommandActions::UpdateMenu(QMenu* pMenu) {
    std::vector<QAction*> apActions;
    for (QAction* pAction : pMenu->actions())
        if (!pAction->isSeparator() && pAction->menu() == nullptr)
            apActions.push_back(pAction);
    UpdateActions(apActions);
}

void CCommandActions::UpdateActions(const std::vector<QAction*>& apActions) {
    for (QAction* pAction : apActions)
        UpdateAction(pAction);
}

void CCommandActions::UpdateAction(QAction* pAction) {
    bool bIsInt = false;
    const int nId = pAction->data().toInt(&bIsInt);
    // Actions without an integer in their data are left untouched.
    if (!bIsInt)
        return;
    // The current checked state is passed in, so a handler that leaves it alone keeps it.
    CCmdUI cmdUI(nId, pAction->isChecked());
    // A command nobody handles is shown disabled, as the framework does.
    if (!m_fnUpdate(cmdUI))
        cmdUI.Enable(false);
    pAction->setEnabled(cmdUI.m_bEnabled);
    // The action is made checkable only while checked, so an unchecked item shows no check mark.
    pAction->setCheckable(cmdUI.m_bChecked);
    pAction->setChecked(cmdUI.m_bChecked);
    // The text is replaced only when the handler set one.
    if (cmdUI.m_strText)
        pAction->setText(QString::fromStdString(*cmdUI.m_strText));
}
