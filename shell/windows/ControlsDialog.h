// Options > Controls...: one row per action with two key fields and a controller field; a key field
// takes a new key by pressing it, the controller field the next button pressed on a controller. A
// key with Alt and the like is refused with a line that says why; a key or button another action has
// is offered to be swapped, the other action getting what this one had.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <array>
#include <optional>

#include "shell/input/KeyBindings.h"

class QLabel;

namespace klotzfall::shell {

// A button that shows keys or controller buttons; once clicked it takes the next key pressed (or,
// as a controller field, waits for takePadButton of its dialog), and Escape or leaving it puts it
// back as it was.
class KeyField final : public QPushButton {
    Q_OBJECT
public:
    enum class Takes { Key, PadButton };
    explicit KeyField(Takes takes, QWidget* parent);

    // Shows a text of keys or buttons, cut short where it is long, with a count of the kept keys no
    // field shows; the whole text and those keys are in the tooltip and told to a screen reader.
    void showList(const QString& list, const QStringList& kept = {});
    bool isTaking() const { return taking_; }
    Takes takes() const { return takes_; }
    void stopTaking();

signals:
    void keyPressed(const QKeySequence& sequence);
    void startedTaking();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void startTaking();

    const Takes takes_;
    QString shown_;
    QString note_;
    bool taking_ = false;
};

class ControlsDialog final : public QDialog {
    Q_OBJECT
public:
    // Each action has this many key fields; keys beyond them, which a hand-edited file may give,
    // are kept as they are and named in the last field's tooltip.
    static constexpr int kKeyFields = 2;

    ControlsDialog(const KeyBindings& bindings, QWidget* parent);

    // The bindings as the dialog has them now.
    const KeyBindings& bindings() const { return bindings_; }
    KeyField* keyField(const control::Binding& binding, int slot = 0) const;
    KeyField* padField(const control::Binding& binding) const;
    // The line that says why a key was refused, or offers to swap it; empty when there is none.
    QString refusal() const;
    // Whether a swap is offered, and the buttons that take and decline it.
    bool offersSwap() const { return offer_.has_value(); }
    QPushButton* swapButton() const { return swap_; }
    QPushButton* keepButton() const { return keep_; }
    void restoreDefaults();

    // A controller button pressed (by SDL's name) while the dialog is open: the controller field
    // that waits for one takes it; with none waiting nothing happens.
    void takePadButton(const QString& sdlName);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onKeyPressed(const control::Binding& binding, int slot, const QKeySequence& sequence);
    // Shows the offer to swap: after is what the bindings become, line says so, taken names the
    // button that does it.
    void offer(KeyBindings after, const QString& line, const QString& taken);
    void acceptOffer();
    void declineOffer();
    void refuse(const QString& line);
    void showBindings();

    KeyBindings bindings_;
    std::array<std::array<KeyField*, kKeyFields>, control::kBindings.size()> keyFields_{};
    std::array<KeyField*, control::kBindings.size()> padFields_{};
    QLabel* refusal_;
    QPushButton* swap_;
    QPushButton* keep_;
    std::optional<KeyBindings> offer_;
};

// A controller button as the player reads it: "A", "Start", "D-pad left".
QString padButtonLabel(const QString& sdlName);

}  // namespace klotzfall::shell
