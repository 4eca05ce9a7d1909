// Options > Controls...: taking a new key, refusing a taken key, a key with Alt and Escape,
// restoring the defaults, and the menus and the store following an accepted dialog.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "control/Bindings.h"
#include "shell/windows/ControlsDialog.h"

using namespace klotzfall::control;

namespace {

using ControlsDialogTest = ShellTest;

const Binding& row(std::string_view storeKey)
{
    for (const Binding& b : kBindings)
        if (b.storeKey == storeKey) return b;
    ADD_FAILURE() << "no binding " << storeKey;
    return kBindings.front();
}

QPushButton* dialogButton(QWidget* box, QDialogButtonBox::StandardButton which)
{
    auto* buttons = box->findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(which) : nullptr;
}

// Clicks the row's key field and presses key in it.
void pressIn(ControlsDialog& dialog, std::string_view storeKey, QKeyCombination key)
{
    KeyField* field = dialog.keyField(row(storeKey));
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
}

TEST_F(ControlsDialogTest, ItSitsAtTheEndOfOptionsAndShowsEveryRowWithItsKeysAndButtons)
{
    const bool shown =
        withModalBox([this] { action(kControlsCommand)->trigger(); },
                     [](QWidget* box) {
                         auto* dialog = qobject_cast<ControlsDialog*>(box);
                         ASSERT_NE(dialog, nullptr);
                         EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Controls"));
                         EXPECT_EQ(dialog->keyField(row("NewGame"))->text(), QStringLiteral("N, Ctrl+N"));
                         EXPECT_EQ(dialog->keyField(row("Pause"))->text(), QStringLiteral("P, Pause"));
                         EXPECT_EQ(dialog->keyField(row("Drop"))->text(), QStringLiteral("Space"));
                         // The controller buttons stand in the same row as the keys.
                         const auto labelsInRow = [dialog](const char* action) {
                             QStringList texts;
                             for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
                             return texts.contains(QString::fromUtf8(action));
                         };
                         EXPECT_TRUE(labelsInRow("D-pad up, A"));
                         EXPECT_TRUE(labelsInRow("D-pad left, left stick"));
                         EXPECT_TRUE(labelsInRow("Fall faster (held)"));
                     },
                     [](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    EXPECT_TRUE(shown);
}

TEST_F(ControlsDialogTest, ANewKeyIsTakenATakenOneAltAndEscapeAreNot)
{
    ControlsDialog dialog(view().bindings(), &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    pressIn(dialog, "Drop", Qt::Key_Return);
    EXPECT_EQ(dialog.keyField(row("Drop"))->text(), QStringLiteral("Return"));
    EXPECT_TRUE(dialog.refusal().isEmpty());
    EXPECT_TRUE(dialog.isVisible()) << "Return in a key field closed the dialog";

    struct Case {
        const char* what;
        QKeyCombination key;
        const char* refusal;
    };
    const Case cases[] = {
        {"another action's key", QKeyCombination(Qt::ControlModifier, Qt::Key_N), "is the key of New game already"},
        {"the key of a piece action", QKeyCombination(Qt::Key_Left), "is the key of Move left already"},
        {"a key with Alt", QKeyCombination(Qt::AltModifier, Qt::Key_D), "Keys with Alt belong to the menus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressIn(dialog, "Turn", c.key);
        EXPECT_TRUE(dialog.refusal().contains(QString::fromUtf8(c.refusal))) << dialog.refusal().toStdString();
        EXPECT_EQ(dialog.bindings().keys(row("Turn")), QList<QKeySequence>{QKeySequence(Qt::Key_Up)});
        // The field waits for another key; Escape puts it back as it was.
        EXPECT_TRUE(dialog.keyField(row("Turn"))->isTaking());
        QTest::keyClick(dialog.keyField(row("Turn")), Qt::Key_Escape);
        EXPECT_FALSE(dialog.keyField(row("Turn"))->isTaking());
        EXPECT_EQ(dialog.keyField(row("Turn"))->text(), QStringLiteral("Up"));
        EXPECT_TRUE(dialog.isVisible()) << "Escape in a key field closed the dialog";
    }

    // A key the same row already has is no other action's.
    pressIn(dialog, "NewGame", Qt::Key_N);
    EXPECT_EQ(dialog.bindings().keys(row("NewGame")), QList<QKeySequence>{QKeySequence(Qt::Key_N)});

    dialog.restoreDefaults();
    EXPECT_EQ(dialog.bindings(), KeyBindings());
    EXPECT_EQ(dialog.keyField(row("Drop"))->text(), QStringLiteral("Space"));
    EXPECT_EQ(dialog.keyField(row("NewGame"))->text(), QStringLiteral("N, Ctrl+N"));
}

TEST_F(ControlsDialogTest, AnAcceptedChangeIsInForceInTheMenusAndTheStoreAndDefaultsComeBack)
{
    const auto change = [this](const std::function<void(ControlsDialog&)>& edit, bool accept) {
        return withModalBox([this] { action(kControlsCommand)->trigger(); },
                            [&edit](QWidget* box) { edit(*qobject_cast<ControlsDialog*>(box)); },
                            [accept](QWidget* box) {
                                QTest::mouseClick(
                                    dialogButton(box, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                    Qt::LeftButton);
                            });
    };
    // Cancel keeps everything as it was.
    ASSERT_TRUE(change([](ControlsDialog& d) { pressIn(d, "Pause", Qt::Key_F5); }, false));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("Pause\tP"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QString());

    ASSERT_TRUE(change(
        [](ControlsDialog& d) {
            pressIn(d, "Pause", Qt::Key_F5);
            pressIn(d, "NewGame", QKeyCombination(Qt::ControlModifier, Qt::Key_G));
            pressIn(d, "MoveLeft", Qt::Key_A);
        },
        true));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("Pause\tF5"));
    EXPECT_EQ(action(kNewGameCommand)->text(), QStringLiteral("&New\tCtrl+G"));
    EXPECT_EQ(action(kPauseCommand)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F5)});
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QStringLiteral("F5"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/MoveLeft")), QStringLiteral("A"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Drop")), QString()) << "an unchanged row was written";
    // The dialog took the activation, which pauses the game as any other window does.
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return view().hasFocus(); }));
    if (state().paused) action(kPauseCommand)->trigger();
    ASSERT_FALSE(state().paused);
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_A);
    EXPECT_EQ(state().pieceX, startX - kCellSize);
    QTest::keyClick(&view(), Qt::Key_F5);
    EXPECT_TRUE(waitFor([this] { return state().paused; }, 2000)) << "F5 did not pause";

    ASSERT_TRUE(change([](ControlsDialog& d) { d.restoreDefaults(); }, true));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("Pause\tP"));
    EXPECT_EQ(action(kNewGameCommand)->text(), QStringLiteral("&New\tCtrl+N"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QStringLiteral("P, Pause"));
    EXPECT_EQ(view().bindings(), KeyBindings());
}

}  // namespace
