#include "shell/windows/ControlsDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "shell/windows/ScreenFit.h"
#include "shell/windows/TableText.h"

namespace klotzfall::shell {

using namespace control;

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString pressAKey() { return QCoreApplication::translate("ControlsDialog", "Press a key..."); }

std::size_t rowOf(const Binding& binding) { return static_cast<std::size_t>(&binding - kBindings.data()); }

// The widest a list of keys or buttons is shown: a hand-edited list may be any length.
int listWidth(const QWidget& widget) { return widget.fontMetrics().horizontalAdvance(pressAKey()) * 3; }

// Shows a list cut to listWidth, and the whole of it in the tooltip and to a screen reader when cut.
QString shownList(QWidget& widget, const QString& list)
{
    const QString shown = elidedTo(list, widget.font(), listWidth(widget));
    widget.setToolTip(shown != list ? list : QString());
    widget.setAccessibleName(shown != list ? list : QString());
    return shown;
}

}  // namespace

KeyField::KeyField(QWidget* parent) : QPushButton(parent)
{
    // Return and Space pressed here are keys to take, not clicks of the dialog's default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &KeyField::startTaking);
}

void KeyField::showKeys(const QList<QKeySequence>& sequences)
{
    QStringList names;
    for (const QKeySequence& sequence : sequences) names << sequence.toString(QKeySequence::NativeText);
    shown_ = names.isEmpty() ? QCoreApplication::translate("ControlsDialog", "(none)")
                             : shownList(*this, names.join(QStringLiteral(", ")));
    // A lone ampersand of a key's name is shown, not made a mnemonic.
    if (!taking_) setText(QString(shown_).replace(u'&', QStringLiteral("&&")));
}

void KeyField::startTaking()
{
    taking_ = true;
    setText(pressAKey());
}

void KeyField::stopTaking()
{
    taking_ = false;
    setText(QString(shown_).replace(u'&', QStringLiteral("&&")));
}

bool KeyField::event(QEvent* event)
{
    // While taking a key, every key is this field's: no shortcut, Tab or mnemonic takes it first.
    if (taking_ && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (taking_ && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QPushButton::event(event);
}

void KeyField::keyPressEvent(QKeyEvent* event)
{
    if (!taking_) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A modifier is held on the way to the key it modifies.
    if (event->isAutoRepeat() || isModifierKey(event->key()) || event->key() == Qt::Key_unknown) return;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        stopTaking();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    emit keyPressed(QKeySequence(QKeyCombination(modifiers, Qt::Key(event->key()))));
}

void KeyField::focusOutEvent(QFocusEvent* event)
{
    if (taking_) stopTaking();
    QPushButton::focusOutEvent(event);
}

ControlsDialog::ControlsDialog(const KeyBindings& bindings, QWidget* parent) : QDialog(parent), bindings_(bindings)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("ControlsDialog", "Controls"));

    // The rows scroll where the screen has no room for them all; the buttons stay below them.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    const auto header = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Action")), 0, 0);
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Keys")), 0, 1);
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Controller")), 0, 2);
    for (const Binding& binding : kBindings) {
        const int line = int(rowOf(binding)) + 1;
        const QString name =
            binding.actsWhileHeld
                ? QCoreApplication::translate("ControlsDialog", "%1 (held)").arg(bindingText(binding.name))
                : bindingText(binding.name);
        grid->addWidget(new QLabel(name, this), line, 0);
        auto* field = new KeyField(this);
        field->setObjectName(QStringLiteral("keys-") + fromView(binding.storeKey));
        field->setMinimumWidth(fontMetrics().horizontalAdvance(pressAKey()) * 3 / 2);
        connect(field, &KeyField::keyPressed, this,
                [this, &binding](const QKeySequence& sequence) { onKeyPressed(binding, sequence); });
        grid->addWidget(field, line, 1);
        keyFields_[rowOf(binding)] = field;
        auto* pad = new QLabel(this);
        pad->setTextFormat(Qt::PlainText);
        grid->addWidget(pad, line, 2);
        padLabels_[rowOf(binding)] = pad;
    }

    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    // Room for the line before there is one, so that the dialog keeps its size as it comes and goes.
    refusal_->setMinimumHeight(2 * refusal_->fontMetrics().lineSpacing());
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &ControlsDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ContentScrollArea(rows, this), 1);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    showBindings();
}

void ControlsDialog::setVisible(bool visible)
{
    // The dialog takes the size of its rows, or the screen's where that is less, and keeps it.
    if (visible) {
        setFixedSize(sizeHint());
        fitToScreen(*this, sizeHint());
    }
    QDialog::setVisible(visible);
}

KeyField* ControlsDialog::keyField(const Binding& binding) const { return keyFields_[rowOf(binding)]; }

QString ControlsDialog::refusal() const { return refusal_->text(); }

void ControlsDialog::restoreDefaults()
{
    bindings_ = KeyBindings();
    refusal_->clear();
    for (KeyField* field : keyFields_) field->stopTaking();
    showBindings();
}

void ControlsDialog::onKeyPressed(const Binding& binding, const QKeySequence& sequence)
{
    if (const QString why = bindings_.refusal(binding, sequence); !why.isEmpty()) {
        refusal_->setText(why);
        return;
    }
    refusal_->clear();
    bindings_.setKeys(binding, QList<QKeySequence>{sequence});
    KeyField* field = keyField(binding);
    field->showKeys(bindings_.keys(binding));
    field->stopTaking();
}

void ControlsDialog::showBindings()
{
    for (const Binding& binding : kBindings) {
        keyField(binding)->showKeys(bindings_.keys(binding));
        QStringList buttons;
        for (const QString& button : bindings_.padButtons(binding)) buttons << padButtonLabel(button);
        // The left stick moves as the d-pad does, whatever buttons the row has.
        if (binding.gameKey == GameKey::MoveLeft || binding.gameKey == GameKey::MoveRight)
            buttons << QCoreApplication::translate("ControlsDialog", "left stick");
        QLabel* pad = padLabels_[rowOf(binding)];
        pad->setText(shownList(*pad, buttons.join(QStringLiteral(", "))));
    }
}

QString padButtonLabel(const QString& sdlName)
{
    static const struct {
        const char* sdlName;
        const char* label;
    } kLabels[] = {
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"back", QT_TRANSLATE_NOOP("ControlsDialog", "Back")},
        {"guide", QT_TRANSLATE_NOOP("ControlsDialog", "Guide")},
        {"start", QT_TRANSLATE_NOOP("ControlsDialog", "Start")},
        {"leftstick", QT_TRANSLATE_NOOP("ControlsDialog", "left stick press")},
        {"rightstick", QT_TRANSLATE_NOOP("ControlsDialog", "right stick press")},
        {"leftshoulder", QT_TRANSLATE_NOOP("ControlsDialog", "left shoulder")},
        {"rightshoulder", QT_TRANSLATE_NOOP("ControlsDialog", "right shoulder")},
        {"dpup", QT_TRANSLATE_NOOP("ControlsDialog", "D-pad up")},
        {"dpdown", QT_TRANSLATE_NOOP("ControlsDialog", "D-pad down")},
        {"dpleft", QT_TRANSLATE_NOOP("ControlsDialog", "D-pad left")},
        {"dpright", QT_TRANSLATE_NOOP("ControlsDialog", "D-pad right")},
    };
    // The face buttons are named by the letters printed on them, in every language.
    for (const auto& [name, label] : kLabels)
        if (sdlName == QLatin1String(name)) return QCoreApplication::translate("ControlsDialog", label);
    return sdlName;
}

}  // namespace klotzfall::shell
