// The main window: a fixed 500 x 500 view below a one-line menu bar, at the screen's top-left
// corner. It builds the menus, routes their commands and applies the activation rule.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <span>
#include <vector>

#include "control/GameFlow.h"
#include "game/Choices.h"
#include "shell/CStakkoDoc.h"
#include "shell/HelpWindow.h"

class CStakkoView;
class QAction;
class QMenu;

class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    CStakkoView* View() const { return view_; }
    const CStakkoDoc& Document() const { return document_; }
    int activationCount() const { return activation_.activationCount(); }
    // The help window once it has been opened, else null.
    HelpWindow* Help() const { return help_; }
    // The menu action of a command id, or null.
    QAction* CommandAction(int commandId) const;

    void OnHelpContents();

signals:
    // Commands that the application handles: About and Exit.
    void applicationCommand(int commandId);
    // The window has accepted a close request (File > Exit or the close box).
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    QAction* AddCommand(QMenu* menu, const QString& text, int commandId);
    QMenu* AddChoiceMenu(QMenu* options, const QString& title, std::span<const Choice> choices);
    void OnCommand(int commandId);
    void RefreshChecks();

    CStakkoDoc document_;
    CStakkoView* view_;
    ActivationRule activation_;
    std::vector<QAction*> optionActions_;
    QPointer<HelpWindow> help_;
};
