// Options > Controls...: two key fields a row, taking a new key, refusing a key with Alt or one an
// action cannot give up, swapping a key another action has (or declining), keys a hand-edited file
// gives beyond the fields, restoring the defaults, and the menus and the store following an
// accepted dialog.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "control/Bindings.h"
#include "shell/input/StoredBindings.h"
#include "shell/windows/ControlsDialog.h"

using namespace klotzfall::control;

namespace {

using ControlsDialogTest = ShellTest;

// Finds the row by its store key. An unknown key fails the test but does not stop it, so the first
// row is returned to give the caller a valid reference.
const Binding& row(std::string_view storeKey)
{
    for (const Binding& b : kBindings)
        if (b.storeKey == storeKey) return b;
    ADD_FAILURE() << "no binding " << storeKey;
    return kBindings.front();
}

// Gives null when the box has no QDialogButtonBox or that one lacks the button asked for.
QPushButton* dialogButton(QWidget* box, QDialogButtonBox::StandardButton which)
{
    auto* buttons = box->findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(which) : nullptr;
}

QList<QKeySequence> keysOf(const ControlsDialog& dialog, std::string_view storeKey)
{
    return dialog.bindings().keys(row(storeKey));
}

// Clicks a key field of the row and presses key in it.
void pressIn(ControlsDialog& dialog, std::string_view storeKey, QKeyCombination key, int slot = 0)
{
    KeyField* field = dialog.keyField(row(storeKey), slot);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
}

// Opens Options > Controls... in the real window, lets edit work in it and closes it with OK or
// Cancel; whether the dialog came up.
bool changeControls(QAction* controls, const std::function<void(ControlsDialog&)>& edit, bool accept)
{
    return withModalBox([controls] { controls->trigger(); },
                        [&edit](QWidget* box) {
                            // Active, as the player's dialog is: the keys go where the focus is.
                            ASSERT_TRUE(waitFor([box] { return QApplication::activeWindow() == box; }, 5000));
                            edit(*qobject_cast<ControlsDialog*>(box));
                        },
                        [accept](QWidget* box) {
                            QTest::mouseClick(
                                dialogButton(box, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                Qt::LeftButton);
                        });
}

TEST_F(ControlsDialogTest, ItSitsAtTheEndOfOptionsAndShowsEveryRowWithItsKeysAndButtons)
{
    const bool shown =
        withModalBox([this] { action(kControlsCommand)->trigger(); },
                     [](QWidget* box) {
                         auto* dialog = qobject_cast<ControlsDialog*>(box);
                         ASSERT_NE(dialog, nullptr);
                         EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Controls"));
                         struct Case {
                             const char* action;
                             const char* first;
                             const char* second;
                             const char* buttons;
                         };
                         const Case cases[] = {
                             {"NewGame", "N", "Ctrl+N", "Back"},
                             {"Pause", "P", "Pause", "Start"},
                             {"Drop", "Space", "(none)", "B"},
                             {"Turn", "Up", "(none)", "D-pad up, A"},
                             {"MoveLeft", "Left", "(none)", "D-pad left"},
                             {"Help", "F1", "(none)", "(none)"},
                         };
                         for (const Case& c : cases) {
                             SCOPED_TRACE(c.action);
                             EXPECT_EQ(dialog->keyField(row(c.action), 0)->text(), QString::fromUtf8(c.first));
                             EXPECT_EQ(dialog->keyField(row(c.action), 1)->text(), QString::fromUtf8(c.second));
                             EXPECT_EQ(dialog->padField(row(c.action))->text(), QString::fromUtf8(c.buttons));
                         }
                         QStringList labels;
                         for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
                         EXPECT_TRUE(labels.contains(QStringLiteral("Fall faster (held)")));
                         // The stick moves as the d-pad does, which no field can change.
                         EXPECT_TRUE(labels.contains(QStringLiteral("The left stick moves the piece too.")));
                         EXPECT_FALSE(dialog->swapButton()->isVisible());
                     },
                     [](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    EXPECT_TRUE(shown);
}

TEST_F(ControlsDialogTest, ANewKeyIsTakenAKeyWithAltOrAnActionsOnlyKeyIsNot)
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
        int slot;
        QKeyCombination key;
        const char* refusal;
    };
    const Case cases[] = {
        {"a key with Alt", 0, QKeyCombination(Qt::AltModifier, Qt::Key_D), "Keys with Alt belong to the menus"},
        {"the menu bar's key", 0, QKeyCombination(Qt::Key_F10), "F10 opens the menus"},
        // Turn has no second key to give Move left in return, and Move left has no other.
        {"another action's only key, for nothing", 1, QKeyCombination(Qt::Key_Left), "is the only key of Move left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressIn(dialog, "Turn", c.key, c.slot);
        EXPECT_TRUE(dialog.refusal().contains(QString::fromUtf8(c.refusal))) << dialog.refusal().toStdString();
        EXPECT_FALSE(dialog.offersSwap());
        EXPECT_EQ(keysOf(dialog, "Turn"), QList<QKeySequence>{QKeySequence(Qt::Key_Up)});
        EXPECT_EQ(keysOf(dialog, "MoveLeft"), QList<QKeySequence>{QKeySequence(Qt::Key_Left)});
        // The field waits for another key; Escape puts it back as it was.
        KeyField* field = dialog.keyField(row("Turn"), c.slot);
        EXPECT_TRUE(field->isTaking());
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(field->isTaking());
        EXPECT_EQ(field->text(), c.slot == 0 ? QStringLiteral("Up") : QStringLiteral("(none)"));
        EXPECT_TRUE(dialog.isVisible()) << "Escape in a key field closed the dialog";
    }

    // The row's own other key changes places with the field's, and back.
    const QKeySequence n(Qt::Key_N), ctrlN(Qt::CTRL | Qt::Key_N);
    pressIn(dialog, "NewGame", QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    EXPECT_EQ(keysOf(dialog, "NewGame"), (QList<QKeySequence>{ctrlN, n}));
    EXPECT_FALSE(dialog.offersSwap());
    pressIn(dialog, "NewGame", QKeyCombination(Qt::ControlModifier, Qt::Key_N), 1);
    EXPECT_EQ(keysOf(dialog, "NewGame"), (QList<QKeySequence>{n, ctrlN}));

    dialog.restoreDefaults();
    EXPECT_EQ(dialog.bindings(), KeyBindings());
    EXPECT_EQ(dialog.keyField(row("Drop"))->text(), QStringLiteral("Space"));
    EXPECT_EQ(dialog.keyField(row("NewGame"), 1)->text(), QStringLiteral("Ctrl+N"));
}

TEST_F(ControlsDialogTest, ARowWithoutKeysTakesOneAndKeysBeyondTheFieldsAreKept)
{
    KeyBindings bindings = bindingsFromTexts({{"NewGame", "N, Ctrl+N, F6, Ctrl+F6"}});
    bindings.setKeys(row("Help"), QList<QKeySequence>{});
    ControlsDialog dialog(bindings, &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The keys no field has are counted in the last, and named in its tooltip.
    KeyField* second = dialog.keyField(row("NewGame"), 1);
    EXPECT_EQ(second->text(), QStringLiteral("Ctrl+N +2"));
    EXPECT_EQ(second->toolTip(), QStringLiteral("Also kept: F6, Ctrl+F6"));
    EXPECT_EQ(second->accessibleName(), second->toolTip());
    pressIn(dialog, "NewGame", QKeyCombination(Qt::ControlModifier, Qt::Key_G), 1);
    EXPECT_EQ(keysOf(dialog, "NewGame"),
              (QList<QKeySequence>{QKeySequence(Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_G),
                                   QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_F6)}));

    // An action with no key shows none in either field; a key pressed in the second is its first.
    EXPECT_EQ(dialog.keyField(row("Help"), 0)->text(), QStringLiteral("(none)"));
    EXPECT_EQ(dialog.keyField(row("Help"), 1)->text(), QStringLiteral("(none)"));
    pressIn(dialog, "Help", Qt::Key_F2, 1);
    EXPECT_EQ(keysOf(dialog, "Help"), QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
    EXPECT_EQ(dialog.keyField(row("Help"), 0)->text(), QStringLiteral("F2"));
}

TEST_F(ControlsDialogTest, AnAcceptedChangeIsInForceInTheMenusAndTheStoreAndDefaultsComeBack)
{
    // Cancel keeps everything as it was.
    ASSERT_TRUE(changeControls(
        action(kControlsCommand), [](ControlsDialog& d) { pressIn(d, "Pause", Qt::Key_F5); }, false));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("&Pause\tP"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QString());

    ASSERT_TRUE(changeControls(
        action(kControlsCommand),
        [](ControlsDialog& d) {
            pressIn(d, "Pause", Qt::Key_F5);
            pressIn(d, "NewGame", QKeyCombination(Qt::ControlModifier, Qt::Key_G), 1);
            pressIn(d, "MoveLeft", Qt::Key_A);
            // A second key beside the first.
            pressIn(d, "Drop", Qt::Key_Return, 1);
        },
        true));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("&Pause\tF5"));
    EXPECT_EQ(action(kNewGameCommand)->text(), QStringLiteral("&New\tCtrl+G"));
    EXPECT_EQ(action(kPauseCommand)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Pause)}));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QStringLiteral("F5, Pause"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/NewGame")), QStringLiteral("N, Ctrl+G"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/MoveLeft")), QStringLiteral("A"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Drop")), QStringLiteral("Space, Return"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Turn")), QString()) << "an unchanged row was written";
    // The dialog took the activation, which pauses the game as any other window does.
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return view().hasFocus(); }));
    if (state().paused) action(kPauseCommand)->trigger();
    ASSERT_FALSE(state().paused);
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_A);
    EXPECT_EQ(state().pieceX, startX - kCellSize);
    // Both keys of Drop drop.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        ASSERT_TRUE(waitFor([this] { return state().currentKind != kNoPiece; }));
        const GameState before = state();
        QTest::keyClick(&view(), key);
        EXPECT_NE(state().board, before.board) << QKeySequence(key).toString().toStdString() << " did not drop";
    }
    QTest::keyClick(&view(), Qt::Key_F5);
    EXPECT_TRUE(waitFor([this] { return state().paused; }, 2000)) << "F5 did not pause";

    ASSERT_TRUE(changeControls(
        action(kControlsCommand), [](ControlsDialog& d) { d.restoreDefaults(); }, true));
    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("&Pause\tP"));
    EXPECT_EQ(action(kNewGameCommand)->text(), QStringLiteral("&New\tCtrl+N"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Pause")), QStringLiteral("P, Pause"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Drop")), QStringLiteral("Space"));
    EXPECT_EQ(view().bindings(), KeyBindings());
}

TEST_F(ControlsDialogTest, AKeyAnotherActionHasIsOfferedToSwapAndTheOfferCanBeDeclined)
{
    const QKeySequence up(Qt::Key_Up), space(Qt::Key_Space), n(Qt::Key_N), ctrlN(Qt::CTRL | Qt::Key_N);
    // Declined with the button, with Escape, or by going on to another field: nothing changes,
    // and the dialog stays open.
    struct Decline {
        const char* how;
        std::function<void(ControlsDialog&)> decline;
    };
    const Decline declines[] = {
        {"Keep as it was", [](ControlsDialog& d) { QTest::mouseClick(d.keepButton(), Qt::LeftButton); }},
        {"Escape", [](ControlsDialog& d) { QTest::keyClick(d.swapButton(), Qt::Key_Escape); }},
        {"another field", [](ControlsDialog& d) { QTest::mouseClick(d.keyField(row("Help")), Qt::LeftButton); }},
    };
    for (const Decline& c : declines) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(changeControls(
            action(kControlsCommand),
            [&c, up, space](ControlsDialog& d) {
                pressIn(d, "Turn", Qt::Key_Space);
                ASSERT_TRUE(d.offersSwap());
                EXPECT_TRUE(d.refusal().contains(QStringLiteral("Space is the key of Drop already")))
                    << d.refusal().toStdString();
                EXPECT_TRUE(d.refusal().contains(QStringLiteral("Drop gets Up"))) << d.refusal().toStdString();
                // The question has the focus, and tells a screen reader what it asks.
                EXPECT_TRUE(d.swapButton()->isVisible());
                EXPECT_TRUE(d.swapButton()->hasFocus());
                EXPECT_EQ(d.swapButton()->accessibleDescription(), d.refusal());
                c.decline(d);
                EXPECT_TRUE(d.isVisible());
                EXPECT_FALSE(d.offersSwap());
                EXPECT_TRUE(d.refusal().isEmpty());
                EXPECT_FALSE(d.swapButton()->isVisible());
                EXPECT_EQ(keysOf(d, "Turn"), QList<QKeySequence>{up});
                EXPECT_EQ(keysOf(d, "Drop"), QList<QKeySequence>{space});
            },
            true));
        EXPECT_EQ(storedSetting(QStringLiteral("Controls/Turn")), QString());
        EXPECT_EQ(storedSetting(QStringLiteral("Controls/Drop")), QString());
    }

    // Taken with the keyboard: Space on the focused Swap. Then a key taken into an empty field:
    // the other action keeps its other key.
    ASSERT_TRUE(changeControls(
        action(kControlsCommand),
        [&](ControlsDialog& d) {
            pressIn(d, "Turn", Qt::Key_Space);
            ASSERT_TRUE(d.offersSwap());
            EXPECT_EQ(d.swapButton()->text(), QStringLiteral("Swap"));
            QTest::keyClick(d.swapButton(), Qt::Key_Space);
            EXPECT_FALSE(d.offersSwap());
            EXPECT_EQ(keysOf(d, "Turn"), QList<QKeySequence>{space});
            EXPECT_EQ(keysOf(d, "Drop"), QList<QKeySequence>{up});
            EXPECT_EQ(d.keyField(row("Drop"))->text(), QStringLiteral("Up"));

            pressIn(d, "Drop", Qt::Key_N, 1);
            ASSERT_TRUE(d.offersSwap());
            EXPECT_TRUE(d.refusal().contains(QStringLiteral("Take it from New game"))) << d.refusal().toStdString();
            QTest::mouseClick(d.swapButton(), Qt::LeftButton);
            EXPECT_EQ(keysOf(d, "Drop"), (QList<QKeySequence>{up, n}));
            EXPECT_EQ(keysOf(d, "NewGame"), QList<QKeySequence>{ctrlN});
        },
        true));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Turn")), QStringLiteral("Space"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/Drop")), QStringLiteral("Up, N"));
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/NewGame")), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(view().bindings().bindingOfKey(space), &row("Turn"));
    EXPECT_EQ(view().bindings().bindingOfKey(up), &row("Drop"));
}

TEST_F(ControlsDialogTest, AControllerFieldTakesOnlyAButtonTheTableKnows)
{
    const QString chosen = freePadButtons().value(0);
    ASSERT_FALSE(chosen.isEmpty()) << "every button has a binding";
    ControlsDialog dialog(view().bindings(), &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    KeyField* field = dialog.padField(row("Help"));
    QTest::mouseClick(field, Qt::LeftButton);
    // A name a newer SDL might give could not be stored: the field waits on.
    dialog.takePadButton(QStringLiteral("paddle9"));
    EXPECT_TRUE(field->isTaking());
    EXPECT_EQ(dialog.bindings(), view().bindings());
    dialog.takePadButton(chosen);
    EXPECT_FALSE(field->isTaking());
    EXPECT_EQ(dialog.bindings().padButtons(row("Help")), QStringList{chosen});
    EXPECT_FALSE(dialog.offersSwap());
}

}  // namespace
