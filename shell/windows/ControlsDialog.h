// Options > Controls...: one row per action with its keys and its controller buttons; a key field
// takes a new key by pressing it, and a key another action has, or one with Alt, is refused with a
// line that says why.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <array>

#include "shell/input/KeyBindings.h"

class QLabel;

namespace klotzfall::shell {

// A button that shows keys; once clicked it takes the next key pressed, and Escape or leaving it
// puts it back as it was.
class KeyField final : public QPushButton {
    Q_OBJECT
public:
    explicit KeyField(QWidget* parent);

    void showKeys(const QList<QKeySequence>& sequences);
    bool isTaking() const { return taking_; }
    void stopTaking();

signals:
    void keyPressed(const QKeySequence& sequence);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void startTaking();

    QString shown_;
    bool taking_ = false;
};

class ControlsDialog final : public QDialog {
    Q_OBJECT
public:
    ControlsDialog(const KeyBindings& bindings, QWidget* parent);

    // The bindings as the dialog has them now.
    const KeyBindings& bindings() const { return bindings_; }
    KeyField* keyField(const control::Binding& binding) const;
    // The line that says why a key was refused; empty when none was.
    QString refusal() const;
    void restoreDefaults();

    void setVisible(bool visible) override;

private:
    void onKeyPressed(const control::Binding& binding, const QKeySequence& sequence);
    void showBindings();

    KeyBindings bindings_;
    std::array<KeyField*, control::kBindings.size()> keyFields_{};
    std::array<QLabel*, control::kBindings.size()> padLabels_{};
    QLabel* refusal_;
};

// A controller button as the player reads it: "A", "Start", "D-pad left".
QString padButtonLabel(const QString& sdlName);

}  // namespace klotzfall::shell
