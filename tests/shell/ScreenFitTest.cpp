// Every dialog on the screen it opens on, whatever that screen's size (the test runs on the
// offscreen platform's screens of several sizes): the window inside the screen's free area, its
// buttons wholly shown there, a key list too long for any screen cut short with the whole list in a
// tooltip, and the Controls dialog keeping its size while a refusal line comes and goes.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "ShellTestSupport.h"
#include "control/Bindings.h"
#include "settings/SettingsStore.h"
#include "shell/windows/AboutDialog.h"
#include "shell/windows/ControlsDialog.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/LicenceWindow.h"
#include "shell/windows/ScoresDialog.h"

using namespace klotzfall::control;
using namespace klotzfall::settings;

namespace {

using ScreenFitTest = ShellTest;

// Over 8 KB of distinct keys: every letter, digit and function key with every mix of modifiers but
// Alt.
QList<QKeySequence> hugeKeyList()
{
    QList<QKeySequence> keys;
    std::vector<int> codes;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) codes.push_back(key);
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) codes.push_back(key);
    for (int key = Qt::Key_F1; key <= Qt::Key_F35; ++key) codes.push_back(key);
    for (const int code : codes)
        for (int mix = 0; mix < 16; ++mix) {
            Qt::KeyboardModifiers modifiers;
            modifiers.setFlag(Qt::ControlModifier, (mix & 1) != 0);
            modifiers.setFlag(Qt::ShiftModifier, (mix & 2) != 0);
            modifiers.setFlag(Qt::MetaModifier, (mix & 4) != 0);
            modifiers.setFlag(Qt::KeypadModifier, (mix & 8) != 0);
            keys << QKeySequence(QKeyCombination(modifiers, Qt::Key(code)));
        }
    return keys;
}

// The buttons a player needs to close the dialog or act in it; a key field is a row of its content.
QList<QAbstractButton*> buttonsOf(QWidget& dialog)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (qobject_cast<KeyField*>(button) == nullptr && button->isVisibleTo(&dialog)) buttons << button;
    return buttons;
}

// Whether a button is wholly shown: no scroll area or window edge cuts it.
bool isWhollyShown(QAbstractButton& button) { return button.visibleRegion() == QRegion(button.rect()); }

void expectOnItsScreen(QWidget& dialog)
{
    const QRect room = dialog.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(dialog.frameGeometry()))
        << "the window at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " on a screen of "
        << room.width() << "x" << room.height();
    for (QAbstractButton* button : buttonsOf(dialog)) {
        SCOPED_TRACE(button->text().toStdString());
        // The button that Return presses is shown as the dialog opens; one that a box laid out in
        // fixed places has beside it may have to be scrolled to on a small screen, as Tab does.
        const auto* push = qobject_cast<QPushButton*>(button);
        if (push == nullptr || !push->isDefault())
            for (QWidget* up = button->parentWidget(); up != &dialog; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(button, 0, 0);
        EXPECT_TRUE(isWhollyShown(*button))
            << button->visibleRegion().boundingRect().width() << " of " << button->width() << " pixels across shown";
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(room.contains(global))
            << global.x() << "," << global.y() << " " << global.width() << "x" << global.height();
    }
}

TEST_F(ScreenFitTest, EveryDialogFitsTheScreenWithItsButtonsShown)
{
    SettingsStore store;
    KeyBindings longKeys = view().bindings();
    longKeys.setKeys(kBindings.front(), hugeKeyList());
    ASSERT_GT(keysText(longKeys.keys(kBindings.front())).size(), 8000);

    struct Case {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Case cases[] = {
        {"Controls", [this] { return std::make_unique<ControlsDialog>(view().bindings(), &mainWindow()); }},
        {"Controls with an 8 KB key list",
         [&, this] { return std::make_unique<ControlsDialog>(longKeys, &mainWindow()); }},
        {"Help", [this] { return std::make_unique<HelpWindow>(view().bindings(), &mainWindow()); }},
        {"Scores", [&, this] { return std::make_unique<ScoresDialog>(store, store, std::nullopt, &mainWindow()); }},
        {"About", [this] { return std::make_unique<AboutDialog>(&mainWindow()); }},
        {"Licence",
         [this] {
             return std::make_unique<LicenceWindow>(QStringList{QStringLiteral(KLOTZFALL_SOURCE_LICENSE)},
                                                    &mainWindow());
         }},
        {"Game over with its note",
         [this] { return std::make_unique<GameOverDialog>(123456, BestScore::Pending, &mainWindow()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> dialog = c.make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        expectOnItsScreen(*dialog);
        dialog->hide();
        // Shown again (the game keeps some of its boxes), it is still on the screen.
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        expectOnItsScreen(*dialog);
    }
}

TEST_F(ScreenFitTest, ALongKeyListIsCutShortWithTheWholeListInItsTooltip)
{
    KeyBindings keys = view().bindings();
    const Binding& row = kBindings.front();
    keys.setKeys(row, hugeKeyList());
    ControlsDialog dialog(keys, &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The keys beyond the two fields are counted in the second, and named in its tooltip.
    KeyField* field = dialog.keyField(row, 1);
    EXPECT_LT(field->width(), dialog.screen()->availableGeometry().width());
    EXPECT_LT(field->text().size(), 200);
    QStringList names;
    for (const QKeySequence& sequence : keys.keys(row).mid(ControlsDialog::kKeyFields))
        names << sequence.toString(QKeySequence::NativeText);
    EXPECT_EQ(field->toolTip(), QStringLiteral("Also kept: ") + names.join(QStringLiteral(", ")));
    // A list that fits is shown whole, with no tooltip.
    const Binding& other = kBindings.back();
    EXPECT_EQ(dialog.keyField(other)->text(), keysText(keys.keys(other)));
    EXPECT_TRUE(dialog.keyField(other)->toolTip().isEmpty());
}

TEST_F(ScreenFitTest, TheControlsDialogKeepsItsSizeWhileARefusalOrAnOfferComesAndGoes)
{
    ControlsDialog dialog(view().bindings(), &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();

    const Binding& turn = *std::find_if(kBindings.begin(), kBindings.end(),
                                        [](const Binding& binding) { return binding.gameKey == GameKey::Turn; });
    const Binding& newGame = *bindingForCommand(kNewGameCommand);
    KeyField* field = dialog.keyField(turn);
    QTest::mouseClick(field, Qt::LeftButton);
    const QKeySequence taken = view().bindings().keys(newGame).back();
    QTest::keyClick(field, taken[0].key(), taken[0].keyboardModifiers());
    ASSERT_TRUE(dialog.offersSwap());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), opened) << "the offer to swap changed the size";
    // A key with Alt is refused with a line and no buttons.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_D, Qt::AltModifier);
    ASSERT_FALSE(dialog.refusal().isEmpty());
    ASSERT_FALSE(dialog.offersSwap());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), opened) << "a refusal line changed the size";

    QTest::keyClick(field, Qt::Key_F7);
    ASSERT_TRUE(dialog.refusal().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), opened) << "the refusal line's going changed the size";
    expectOnItsScreen(dialog);
}

}  // namespace
