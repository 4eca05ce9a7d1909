#include "shell/input/KeyBindings.h"

#include <QAction>
#include <algorithm>
#include <bit>
#include <utility>

#include "logging/Logging.h"
#include "shell/windows/TableText.h"

namespace klotzfall::shell {

using namespace control;
using logging::lcKlotzfall;

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

std::size_t rowOf(const Binding& binding) { return static_cast<std::size_t>(&binding - kBindings.data()); }

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QList<QKeySequence> readKeys(const Binding& binding, std::string_view text)
{
    QList<QKeySequence> sequences;
    for (const std::string_view key : splitKeys(text)) {
        const QKeySequence sequence = QKeySequence::fromString(fromView(key), QKeySequence::PortableText);
        // One key of a list is one chord: the separator is the one Qt puts between chords.
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
            qCWarning(lcKlotzfall) << "The key" << fromView(key) << "of" << fromView(binding.storeKey)
                                   << "is not one Qt knows; it is left out";
            continue;
        }
        sequences.push_back(sequence);
    }
    return sequences;
}

}  // namespace

KeyBindings::KeyBindings()
{
    for (const Binding& binding : kBindings) {
        // Read as they stand: a row without a default key has none.
        keys_[rowOf(binding)] = readKeys(binding, binding.defaultKeys);
        for (const std::string_view button : splitKeys(binding.defaultPadButtons))
            padButtons_[rowOf(binding)] << fromView(button);
    }
}

const QList<QKeySequence>& KeyBindings::keys(const Binding& binding) const { return keys_[rowOf(binding)]; }

void KeyBindings::setKeys(const Binding& binding, std::string_view text)
{
    QList<QKeySequence> sequences = readKeys(binding, text);
    if (sequences.isEmpty()) {
        qCWarning(lcKlotzfall) << "No key of" << fromView(binding.storeKey) << "could be read; its default keys stay";
        sequences = readKeys(binding, binding.defaultKeys);
    }
    keys_[rowOf(binding)] = sequences;
}

void KeyBindings::setKeys(const Binding& binding, QList<QKeySequence> sequences)
{
    keys_[rowOf(binding)] = std::move(sequences);
}

const QStringList& KeyBindings::padButtons(const Binding& binding) const { return padButtons_[rowOf(binding)]; }

void KeyBindings::setPadButtons(const Binding& binding, QStringList buttons)
{
    padButtons_[rowOf(binding)] = std::move(buttons);
}

QString KeyBindings::refusal(const Binding& binding, const QKeySequence& sequence) const
{
    const QString name = sequence.toString(QKeySequence::NativeText);
    if (const QString why = keyRefusal(sequence); !why.isEmpty())
        return QCoreApplication::translate("ControlsDialog", "%1 cannot be used: %2").arg(name, why);
    if (const Binding* holder = bindingOfKey(sequence); holder != nullptr && holder != &binding)
        return QCoreApplication::translate("ControlsDialog", "%1 is the key of %2 already.")
            .arg(name, bindingText(holder->name));
    return QString();
}

const Binding* KeyBindings::bindingOfKey(const QKeySequence& sequence) const
{
    for (const Binding& binding : kBindings)
        if (keys(binding).contains(sequence)) return &binding;
    return nullptr;
}

const Binding* KeyBindings::bindingOfPadButton(const QString& button) const
{
    for (const Binding& binding : kBindings)
        if (padButtons(binding).contains(button)) return &binding;
    return nullptr;
}

GameKey KeyBindings::releasedGameKey(int qtKey) const
{
    // Only a key that acts while held has anything to end; its modifiers may be let go first.
    for (const Binding& binding : kBindings) {
        if (!binding.actsWhileHeld) continue;
        for (const QKeySequence& sequence : keys(binding))
            if (int(sequence[0].key()) == qtKey) return binding.gameKey;
    }
    return GameKey::Other;
}

GameKey KeyBindings::gameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) const
{
    // With Alt held a key belongs to the menu bar, not to the piece.
    if (modifiers.testFlag(Qt::AltModifier)) return GameKey::Other;
    // Modifiers that a key does not name leave it what it is (Shift+Left moves as Left does), so
    // where several keys fit, the one naming the most of those held wins.
    GameKey found = GameKey::Other;
    int foundModifiers = -1;
    for (const Binding& binding : kBindings) {
        if (binding.gameKey == GameKey::Other) continue;
        for (const QKeySequence& sequence : keys(binding)) {
            const Qt::KeyboardModifiers named = sequence[0].keyboardModifiers();
            const int count = std::popcount(static_cast<unsigned>(named.toInt()));
            if (int(sequence[0].key()) == qtKey && (modifiers & named) == named && count > foundModifiers) {
                found = binding.gameKey;
                foundModifiers = count;
            }
        }
    }
    return found;
}

bool KeyBindings::repeats(GameKey key) const
{
    const auto binding =
        std::find_if(kBindings.begin(), kBindings.end(), [key](const Binding& b) { return b.gameKey == key; });
    return binding == kBindings.end() || binding->autoRepeat;
}

QString KeyBindings::menuText(const MenuItem& item) const
{
    const QString text = shell::menuText(item.menuText);
    const Binding* binding = bindingForCommand(item.commandId);
    if (binding == nullptr || keys(*binding).isEmpty()) return text;
    // A menu names the key with a modifier where there is one: Ctrl+N is the desktop's own key for
    // New, the plain N one of the game window.
    const QList<QKeySequence>& sequences = keys(*binding);
    const auto chorded = std::find_if(sequences.begin(), sequences.end(), [](const QKeySequence& sequence) {
        return (sequence[0].keyboardModifiers() & kChordModifiers) != Qt::NoModifier;
    });
    const QKeySequence& shown = chorded != sequences.end() ? *chorded : sequences.front();
    return text + QLatin1Char('\t') + shown.toString(QKeySequence::NativeText);
}

void KeyBindings::bindAction(QAction& action, int commandId) const
{
    const Binding* binding = bindingForCommand(commandId);
    if (binding == nullptr) return;
    action.setShortcuts(keys(*binding));
    action.setAutoRepeat(binding->autoRepeat);
}

QString keysText(const QList<QKeySequence>& sequences)
{
    QStringList texts;
    for (const QKeySequence& sequence : sequences) texts << sequence.toString(QKeySequence::PortableText);
    return texts.join(fromView(kKeySeparator));
}

QString keyRefusal(const QKeySequence& sequence)
{
    if (sequence.isEmpty()) return QCoreApplication::translate("ControlsDialog", "No key was pressed.");
    if (sequence[0].keyboardModifiers().testFlag(Qt::AltModifier))
        return QCoreApplication::translate("ControlsDialog", "Keys with Alt belong to the menus.");
    if (sequence[0].key() == Qt::Key_Escape)
        return QCoreApplication::translate("ControlsDialog", "Escape leaves a key as it was.");
    if (sequence[0] == QKeyCombination(kMenuBarKey))
        return QCoreApplication::translate("ControlsDialog", "F10 opens the menus.");
    // Qt reads a lone Shift as a key, which the game would take and the dialog never could.
    if (isModifierKey(sequence[0].key()))
        return QCoreApplication::translate("ControlsDialog",
                                           "Shift, Ctrl, Alt and Meta act only together with another key.");
    return QString();
}

bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

}  // namespace klotzfall::shell
