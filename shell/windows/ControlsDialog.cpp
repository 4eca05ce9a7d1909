#include "shell/windows/ControlsDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "shell/windows/ScreenFit.h"
#include "shell/windows/TableText.h"

namespace klotzfall::shell {

using namespace control;

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString pressAKey() { return QCoreApplication::translate("ControlsDialog", "Press a key..."); }
QString pressAButton() { return QCoreApplication::translate("ControlsDialog", "Press a button..."); }

std::size_t rowOf(const Binding& binding) { return static_cast<std::size_t>(&binding - kBindings.data()); }

// The fields' widths in average characters of the dialog's font: with the actions' names wrapped,
// the dialog is no wider than the game's window in any language.
constexpr int kNameChars = 20;
constexpr int kKeyChars = 12;
constexpr int kPadChars = 22;

// What a push button adds around its text, as Qt's styles size one.
int buttonMargins(const QWidget& field)
{
    const QStyle* style = field.style();
    return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &field) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
}

// The widest a field's text is shown, inside its frame: a key's name or a hand-edited list of
// buttons may be any length.
int textWidth(const QWidget& field) { return field.minimumWidth() - buttonMargins(field); }

// The few words a waiting field shows; the whole request is its tooltip and accessible name.
QString shortRequest(KeyField::Takes takes)
{
    return takes == KeyField::Takes::Key ? QCoreApplication::translate("ControlsDialog", "Key?")
                                         : QCoreApplication::translate("ControlsDialog", "Button?");
}

// A field is as wide as its characters, or as its language's short request where that is wider.
void sizeField(KeyField& field, int chars)
{
    field.setMinimumWidth(
        std::max(chars * field.fontMetrics().averageCharWidth(),
                 field.fontMetrics().horizontalAdvance(shortRequest(field.takes())) + buttonMargins(field)));
}

QString keyName(const QKeySequence& sequence) { return sequence.toString(QKeySequence::NativeText); }

QString padButtonLabels(const QStringList& buttons)
{
    QStringList labels;
    for (const QString& button : buttons) labels << padButtonLabel(button);
    return labels.join(QStringLiteral(", "));
}

// A row's keys with key in a field: the one key the field shows replaced, or, for a field that
// shows none, added after the others.
QList<QKeySequence> withKeyAt(QList<QKeySequence> keys, int slot, const QKeySequence& key)
{
    if (slot < keys.size())
        keys[slot] = key;
    else
        keys.append(key);
    return keys;
}

}  // namespace

KeyField::KeyField(Takes takes, QWidget* parent) : QPushButton(parent), takes_(takes)
{
    // Return and Space pressed here are keys to take, not clicks of the dialog's default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &KeyField::startTaking);
}

void KeyField::showList(const QString& list, const QStringList& kept)
{
    const QString cut = list.isEmpty() ? QCoreApplication::translate("ControlsDialog", "(none)")
                                       : elidedTo(list, font(), textWidth(*this));
    shown_ = kept.isEmpty() ? cut : QStringLiteral("%1 +%2").arg(cut).arg(kept.size());
    QStringList note;
    if (!list.isEmpty() && cut != list) note << list;
    if (!kept.isEmpty())
        note << QCoreApplication::translate("ControlsDialog", "Also kept: %1").arg(kept.join(QStringLiteral(", ")));
    note_ = note.join(QStringLiteral("; "));
    if (taking_) return;
    setToolTip(note_);
    setAccessibleName(note_);
    // A lone ampersand of a key's name is shown, not made a mnemonic.
    setText(QString(shown_).replace(u'&', QStringLiteral("&&")));
}

void KeyField::startTaking()
{
    taking_ = true;
    // The field is narrow: it asks in a word, its tooltip and a screen reader in a sentence.
    const QString ask = takes_ == Takes::Key ? pressAKey() : pressAButton();
    setText(shortRequest(takes_));
    setToolTip(ask);
    setAccessibleName(ask);
    emit startedTaking();
}

void KeyField::stopTaking()
{
    taking_ = false;
    setText(QString(shown_).replace(u'&', QStringLiteral("&&")));
    setToolTip(note_);
    setAccessibleName(note_);
}

bool KeyField::event(QEvent* event)
{
    // While taking a key, every key is this field's: no shortcut, Tab or mnemonic takes it first.
    if (taking_ && takes_ == Takes::Key && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (taking_ && takes_ == Takes::Key && event->type() == QEvent::KeyPress) {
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
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        stopTaking();
        return;
    }
    // A controller field waits for a button; the keyboard still moves on from it.
    if (takes_ == Takes::PadButton) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A modifier is held on the way to the key it modifies.
    if (event->isAutoRepeat() || isModifierKey(event->key()) || event->key() == Qt::Key_unknown) return;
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
    grid->setHorizontalSpacing(8);
    const auto header = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Action")), 0, 0);
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Keys")), 0, 1, 1, kKeyFields);
    grid->addWidget(header(QCoreApplication::translate("ControlsDialog", "Controller")), 0, 1 + kKeyFields);
    const int unit = fontMetrics().averageCharWidth();
    for (const Binding& binding : kBindings) {
        const int line = int(rowOf(binding)) + 1;
        const QString name =
            binding.actsWhileHeld
                ? QCoreApplication::translate("ControlsDialog", "%1 (held)").arg(bindingText(binding.name))
                : bindingText(binding.name);
        auto* label = new QLabel(name, this);
        // A long name wraps, a short one keeps its line: a wrapped label would wrap at any width.
        label->setWordWrap(true);
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(name), kNameChars * unit));
        label->setMaximumWidth(kNameChars * unit);
        grid->addWidget(label, line, 0);
        const QString storeKey = fromView(binding.storeKey);
        for (int slot = 0; slot < kKeyFields; ++slot) {
            auto* field = new KeyField(KeyField::Takes::Key, this);
            field->setObjectName(QStringLiteral("keys-%1-%2").arg(storeKey).arg(slot + 1));
            sizeField(*field, kKeyChars);
            // Without a name of its own a field says whose key it is.
            field->setAccessibleDescription(QCoreApplication::translate("ControlsDialog", "Key %1 of %2")
                                                .arg(slot + 1)
                                                .arg(bindingText(binding.name)));
            connect(field, &KeyField::keyPressed, this,
                    [this, &binding, slot](const QKeySequence& sequence) { onKeyPressed(binding, slot, sequence); });
            connect(field, &KeyField::startedTaking, this, &ControlsDialog::declineOffer);
            grid->addWidget(field, line, 1 + slot);
            keyFields_[rowOf(binding)][std::size_t(slot)] = field;
        }
        auto* pad = new KeyField(KeyField::Takes::PadButton, this);
        pad->setObjectName(QStringLiteral("pad-") + storeKey);
        sizeField(*pad, kPadChars);
        pad->setAccessibleDescription(
            QCoreApplication::translate("ControlsDialog", "Controller buttons of %1").arg(bindingText(binding.name)));
        connect(pad, &KeyField::startedTaking, this, &ControlsDialog::declineOffer);
        grid->addWidget(pad, line, 1 + kKeyFields);
        padFields_[rowOf(binding)] = pad;
        label->setBuddy(keyFields_[rowOf(binding)][0]);
    }

    // The left stick moves as the d-pad does, whatever buttons the rows have.
    auto* stick =
        new QLabel(QCoreApplication::translate("ControlsDialog", "The left stick moves the piece too."), this);
    stick->setObjectName(QStringLiteral("stick"));
    stick->setWordWrap(true);

    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    // Room for the line and the offer's buttons before there are any, so that the dialog keeps its
    // size as they come and go.
    refusal_->setMinimumHeight(2 * refusal_->fontMetrics().lineSpacing());
    swap_ = new QPushButton(this);
    swap_->setObjectName(QStringLiteral("swap"));
    keep_ = new QPushButton(QCoreApplication::translate("ControlsDialog", "Keep as it was"), this);
    keep_->setObjectName(QStringLiteral("keep"));
    auto* offerButtons = new QHBoxLayout;
    offerButtons->addStretch(1);
    for (QPushButton* button : {swap_, keep_}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->hide();
        offerButtons->addWidget(button);
    }
    connect(swap_, &QPushButton::clicked, this, &ControlsDialog::acceptOffer);
    connect(keep_, &QPushButton::clicked, this, &ControlsDialog::declineOffer);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &ControlsDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ContentScrollArea(rows, this), 1);
    layout->addWidget(stick);
    layout->addWidget(refusal_);
    layout->addLayout(offerButtons);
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

void ControlsDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape while a swap is offered declines it rather than closing the dialog.
    if (offer_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        declineOffer();
        return;
    }
    QDialog::keyPressEvent(event);
}

KeyField* ControlsDialog::keyField(const Binding& binding, int slot) const
{
    return keyFields_[rowOf(binding)][std::size_t(slot)];
}

KeyField* ControlsDialog::padField(const Binding& binding) const { return padFields_[rowOf(binding)]; }

QString ControlsDialog::refusal() const { return refusal_->text(); }

void ControlsDialog::restoreDefaults()
{
    declineOffer();
    bindings_ = KeyBindings();
    for (const auto& fields : keyFields_)
        for (KeyField* field : fields) field->stopTaking();
    for (KeyField* field : padFields_) field->stopTaking();
    showBindings();
}

void ControlsDialog::onKeyPressed(const Binding& binding, int slot, const QKeySequence& sequence)
{
    if (const QString why = keyRefusal(sequence); !why.isEmpty()) {
        refuse(QCoreApplication::translate("ControlsDialog", "%1 cannot be used: %2").arg(keyName(sequence), why));
        return;
    }
    QList<QKeySequence> keys = bindings_.keys(binding);
    const Binding* holder = bindings_.bindingOfKey(sequence);
    if (holder == &binding) {
        // A key the row already has changes places with the one of this field.
        if (const qsizetype at = keys.indexOf(sequence); slot < keys.size() && at != slot) keys.swapItemsAt(at, slot);
    } else if (holder != nullptr) {
        const std::optional<QKeySequence> own =
            slot < keys.size() ? std::optional<QKeySequence>(keys[slot]) : std::nullopt;
        QList<QKeySequence> others = bindings_.keys(*holder);
        const qsizetype at = others.indexOf(sequence);
        if (own)
            others[at] = *own;
        else
            others.removeAt(at);
        const QString holderName = bindingText(holder->name);
        // [Controls] cannot keep an action with default keys at none: it would read them back.
        if (others.isEmpty() && !splitKeys(holder->defaultKeys).empty()) {
            refuse(QCoreApplication::translate("ControlsDialog", "%1 is the only key of %2: give %2 another key first.")
                       .arg(keyName(sequence), holderName));
            return;
        }
        KeyBindings after = bindings_;
        after.setKeys(binding, withKeyAt(keys, slot, sequence));
        after.setKeys(*holder, others);
        if (own)
            offer(std::move(after),
                  QCoreApplication::translate("ControlsDialog",
                                              "%1 is the key of %2 already. Swap the two, so that %2 gets %3?")
                      .arg(keyName(sequence), holderName, keyName(*own)),
                  QCoreApplication::translate("ControlsDialog", "Swap"));
        else
            offer(std::move(after),
                  QCoreApplication::translate("ControlsDialog", "%1 is the key of %2 already. Take it from %2?")
                      .arg(keyName(sequence), holderName),
                  QCoreApplication::translate("ControlsDialog", "Take it"));
        return;
    } else {
        keys = withKeyAt(keys, slot, sequence);
    }
    refusal_->clear();
    bindings_.setKeys(binding, keys);
    showBindings();
    keyField(binding, slot)->stopTaking();
}

void ControlsDialog::takePadButton(const QString& sdlName)
{
    const auto waiting =
        std::find_if(padFields_.begin(), padFields_.end(), [](const KeyField* field) { return field->isTaking(); });
    // A button of a newer SDL than the table knows could not be stored: the field waits on.
    const QByteArray name = sdlName.toLatin1();
    if (waiting == padFields_.end() || !isPadButtonName(std::string_view(name.constData(), std::size_t(name.size()))))
        return;
    const Binding& binding = kBindings[std::size_t(waiting - padFields_.begin())];
    (*waiting)->stopTaking();
    // The field names the row's buttons: the one pressed becomes the row's button.
    const QStringList own = bindings_.padButtons(binding);
    const Binding* holder = bindings_.bindingOfPadButton(sdlName);
    if (holder == nullptr || holder == &binding) {
        refusal_->clear();
        bindings_.setPadButtons(binding, QStringList{sdlName});
        showBindings();
        return;
    }
    // The other action gets this one's buttons in the place of the one taken from it.
    QStringList others = bindings_.padButtons(*holder);
    const qsizetype at = others.indexOf(sdlName);
    others.removeAt(at);
    for (qsizetype i = 0; i < own.size(); ++i) others.insert(at + i, own[i]);
    KeyBindings after = bindings_;
    after.setPadButtons(binding, QStringList{sdlName});
    after.setPadButtons(*holder, others);
    const QString holderName = bindingText(holder->name);
    if (own.isEmpty())
        offer(std::move(after),
              QCoreApplication::translate("ControlsDialog", "%1 is the button of %2 already. Take it from %2?")
                  .arg(padButtonLabel(sdlName), holderName),
              QCoreApplication::translate("ControlsDialog", "Take it"));
    else
        offer(std::move(after),
              QCoreApplication::translate("ControlsDialog",
                                          "%1 is the button of %2 already. Swap the two, so that %2 gets %3?")
                  .arg(padButtonLabel(sdlName), holderName, padButtonLabels(own)),
              QCoreApplication::translate("ControlsDialog", "Swap"));
}

void ControlsDialog::offer(KeyBindings after, const QString& line, const QString& taken)
{
    offer_ = std::move(after);
    refusal_->setText(line);
    swap_->setText(taken);
    // The question is what a screen reader tells with the button that answers it.
    swap_->setAccessibleDescription(line);
    keep_->setAccessibleDescription(line);
    swap_->show();
    keep_->show();
    swap_->setFocus(Qt::OtherFocusReason);
}

void ControlsDialog::acceptOffer()
{
    if (!offer_) return;
    bindings_ = *offer_;
    declineOffer();
    showBindings();
}

void ControlsDialog::declineOffer()
{
    const bool offered = offer_.has_value();
    offer_.reset();
    if (!offered) return;
    refusal_->clear();
    swap_->hide();
    keep_->hide();
}

void ControlsDialog::refuse(const QString& line)
{
    declineOffer();
    refusal_->setText(line);
}

void ControlsDialog::showBindings()
{
    for (const Binding& binding : kBindings) {
        const QList<QKeySequence>& keys = bindings_.keys(binding);
        for (int slot = 0; slot < kKeyFields; ++slot) {
            QStringList kept;
            if (slot == kKeyFields - 1)
                for (qsizetype i = kKeyFields; i < keys.size(); ++i) kept << keyName(keys[i]);
            keyField(binding, slot)->showList(slot < keys.size() ? keyName(keys[slot]) : QString(), kept);
        }
        padField(binding)->showList(padButtonLabels(bindings_.padButtons(binding)));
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
