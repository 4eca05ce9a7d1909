/*
 * Turns the stored texts of keys and controller buttons into a complete set of bindings, and
 * writes changed rows back in the same form. Reading takes two passes over kBindings: the first
 * settles the rows whose stored text is usable, the second gives the remaining rows whatever
 * defaults the settled ones left free. Keys are gathered in a separate set that starts empty,
 * while buttons go straight into the result, so for buttons the flags of the settled rows tell a
 * stored choice from a default. If the second pass leaves a row that has default keys without any,
 * all keys return to the defaults.
 */
#include "shell/input/StoredBindings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "control/Bindings.h"
#include "logging/Logging.h"

namespace klotzfall::shell {

using namespace control;
using logging::lcKlotzfall;

namespace {

// The size is passed along because a string_view need not end in a null character.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string padKey(const Binding& binding) { return std::string(kPadKeyPrefix) + std::string(binding.storeKey); }

std::string controlsKey(std::string_view key) { return std::string(kControlsGroup) + "/" + std::string(key); }

const Binding* bindingNamed(std::string_view storeKey)
{
    const auto found = std::find_if(kBindings.begin(), kBindings.end(),
                                    [storeKey](const Binding& binding) { return binding.storeKey == storeKey; });
    return found != kBindings.end() ? &*found : nullptr;
}

// A controller key counts as known only if what follows the prefix is itself a row's storeKey; the
// prefix alone or before an unknown name does not pass.
bool isKnownKey(const std::string& key)
{
    if (bindingNamed(key) != nullptr) return true;
    return key.starts_with(kPadKeyPrefix) && bindingNamed(std::string_view(key).substr(kPadKeyPrefix.size()));
}

// Keeps an absent key apart from an empty text: absent gives nullopt and leaves the row its
// defaults, while an empty text is a stored value that the caller has to judge.
std::optional<std::string> storedText(const std::map<std::string, std::string>& texts, const std::string& key)
{
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

// Whether a row already given its stored keys (or buttons) holds what holds asks about.
template <class Holds>
bool heldBySettled(const std::array<bool, kBindings.size()>& settled, const Holds& holds)
{
    // The row number is the distance of the reference from the start of the table, so the loop
    // must run by reference; a copy of the row would have an unrelated address.
    for (const Binding& binding : kBindings)
        if (settled[std::size_t(&binding - kBindings.data())] && holds(binding)) return true;
    return false;
}

// Every row without a key or a button: the stored rows are given theirs one by one.
KeyBindings withoutKeys()
{
    KeyBindings none;
    for (const Binding& binding : kBindings) none.setKeys(binding, QList<QKeySequence>{});
    return none;
}

// The keys of a stored text that the Controls dialog would take, beside those the stored rows
// before it hold.
QList<QKeySequence> soundKeys(const Binding& binding, std::string_view text, const KeyBindings& stored)
{
    QList<QKeySequence> sequences;
    for (const std::string_view part : splitKeys(text)) {
        const QString name = fromView(part);
        QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        // The keyboard gives Shift with Tab as Backtab, which is what the Controls dialog takes.
        if (sequence.count() == 1 && sequence[0].key() == Qt::Key_Tab &&
            sequence[0].keyboardModifiers().testFlag(Qt::ShiftModifier))
            sequence = QKeySequence(QKeyCombination(sequence[0].keyboardModifiers(), Qt::Key_Backtab));
        // A name Qt cannot read gives an empty sequence or Key_unknown, and several chords in a
        // row give a count above 1. The count is tested first because sequence[0] means something
        // only when there is one.
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
            qCWarning(lcKlotzfall) << "Controls:" << name << "of" << fromView(binding.storeKey)
                                   << "is no key Qt knows; it is passed over";
            continue;
        }
        if (const QString refusal = stored.refusal(binding, sequence); !refusal.isEmpty()) {
            qCWarning(lcKlotzfall) << "Controls:" << name << "of" << fromView(binding.storeKey)
                                   << "is passed over:" << refusal;
            continue;
        }
        // A repeat within the row is dropped without a warning. It is compared after the change to
        // Backtab, so Shift+Tab and Shift+Backtab in one text end as a single key.
        if (!sequences.contains(sequence)) sequences << sequence;
    }
    return sequences;
}

// The set in taken still holds the default buttons of rows not yet settled, so only settled rows
// are asked. Otherwise a stored button would be refused merely for being the default of a row that
// comes later or has its own text.
QStringList soundButtons(const Binding& binding, std::string_view text, const KeyBindings& taken,
                         const std::array<bool, kBindings.size()>& settled)
{
    QStringList buttons;
    for (const std::string_view part : splitKeys(text)) {
        const QString name = fromView(part);
        // Unlike a repeated key, a button named twice in one text is warned about; its first
        // mention stays.
        if (!isPadButtonName(part) || buttons.contains(name) ||
            heldBySettled(settled, [&](const Binding& other) { return taken.padButtons(other).contains(name); })) {
            qCWarning(lcKlotzfall) << "Controls: the button" << name << "of" << fromView(binding.storeKey)
                                   << "is no controller button or another action's; it is passed over";
            continue;
        }
        buttons << name;
    }
    return buttons;
}

}  // namespace

// Take a row A with default key J and a row B with default key K. If the texts give A the K and B
// the J, both rows are settled in the first pass and the swap holds. If only B is stored, with J,
// A's sole default is gone in the second pass, A is keyless, and both rows go back to their
// defaults.
KeyBindings bindingsFromTexts(const std::map<std::string, std::string>& texts)
{
    for (const auto& [key, text] : texts)
        if (!isKnownKey(key))
            qCWarning(lcKlotzfall) << "Controls: no action is called" << QString::fromStdString(key)
                                   << "; it is passed over";

    // Stored rows first, in table order, so that a default never takes a key the player gave away.
    KeyBindings bindings, stored = withoutKeys();
    // One flag for each row of kBindings, kept apart for keys and buttons since either may be
    // stored without the other.
    std::array<bool, kBindings.size()> keysSettled{}, buttonsSettled{};
    for (const Binding& binding : kBindings) {
        const std::size_t row = std::size_t(&binding - kBindings.data());
        if (const auto text = storedText(texts, std::string(binding.storeKey))) {
            QList<QKeySequence> sequences = soundKeys(binding, *text, stored);
            // A row without a default key may be stored without one too: its default.
            if (!sequences.isEmpty() || splitKeys(binding.defaultKeys).empty()) {
                // Has to happen before the next row is read, since soundKeys checks that row
                // against this set: of two rows storing the same key, the earlier in the table
                // keeps it.
                stored.setKeys(binding, std::move(sequences));
                keysSettled[row] = true;
            } else {
                qCWarning(lcKlotzfall) << "Controls: no key of" << fromView(binding.storeKey)
                                       << "can be used; its default stays";
            }
        }
        // An empty text leaves the action without a button, as one can choose to.
        if (const auto text = storedText(texts, padKey(binding))) {
            QStringList buttons = soundButtons(binding, *text, bindings, buttonsSettled);
            // Tells a text that names no button, which is a choice, from one whose names were all
            // passed over, which leaves the defaults in place.
            if (!buttons.isEmpty() || splitKeys(*text).empty()) {
                bindings.setPadButtons(binding, std::move(buttons));
                buttonsSettled[row] = true;
            } else {
                qCWarning(lcKlotzfall) << "Controls: no button of" << fromView(binding.storeKey)
                                       << "can be used; its default stays";
            }
        }
    }
    // What the stored rows took is no longer a default's.
    QStringList keyless;
    for (const Binding& binding : kBindings) {
        const std::size_t row = std::size_t(&binding - kBindings.data());
        if (keysSettled[row]) {
            bindings.setKeys(binding, stored.keys(binding));
        } else {
            QList<QKeySequence> kept;
            // An unsettled row still has its default keys in bindings here; each stays unless a
            // settled row holds it.
            for (const QKeySequence& sequence : bindings.keys(binding))
                if (stored.bindingOfKey(sequence) == nullptr) kept << sequence;
            // A row with no default keys is not counted as keyless, since it lost nothing.
            if (kept.isEmpty() && !bindings.keys(binding).isEmpty())
                keyless << fromView(binding.storeKey);
            else if (kept.size() != bindings.keys(binding).size())
                qCWarning(lcKlotzfall) << "Controls: a default key of" << fromView(binding.storeKey)
                                       << "is another action's now; it is left out";
            bindings.setKeys(binding, kept);
        }
        if (!buttonsSettled[row]) {
            QStringList kept;
            for (const QString& button : bindings.padButtons(binding))
                if (!heldBySettled(buttonsSettled,
                                   [&](const Binding& other) { return bindings.padButtons(other).contains(button); }))
                    kept << button;
            bindings.setPadButtons(binding, kept);
        }
    }
    // A key the player cannot use for an action leaves it unplayable: rather the keys as they came.
    if (!keyless.isEmpty()) {
        qCWarning(lcKlotzfall) << "Controls: the stored keys would leave" << keyless.join(QStringLiteral(", "))
                               << "without a key, since other actions have their default keys; every key of"
                               << qUtf8Printable(QStringLiteral("[%1]").arg(fromView(kControlsGroup)))
                               << "is passed over for the defaults (the buttons stay)";
        const KeyBindings defaults;
        // Resets settled rows too: giving back only the keyless rows' defaults would put one key
        // on two actions.
        for (const Binding& binding : kBindings) bindings.setKeys(binding, defaults.keys(binding));
    }
    return bindings;
}

KeyBindings loadBindings(settings::Store& store) { return bindingsFromTexts(store.readTexts(kControlsGroup)); }

// A row that did not change is not written, so one that was never stored goes on following the
// defaults. A row whose buttons were all removed is written as an empty text, which
// bindingsFromTexts reads back as no button and not as the default.
void storeChangedBindings(const KeyBindings& before, const KeyBindings& now, settings::SettingsWriter& store)
{
    for (const Binding& binding : kBindings) {
        if (now.keys(binding) != before.keys(binding))
            store.writeSetting(controlsKey(binding.storeKey), keysText(now.keys(binding)).toStdString());
        if (now.padButtons(binding) != before.padButtons(binding))
            store.writeSetting(controlsKey(padKey(binding)),
                               now.padButtons(binding).join(fromView(kKeySeparator)).toStdString());
    }
}

}  // namespace klotzfall::shell
