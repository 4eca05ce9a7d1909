// What assistive technology sees of the game view. The view draws its buttons, banner and well as
// pictures, so nothing names them to a screen reader; these interfaces do, one per part, and press
// a part as a click on it would.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace klotzfall::shell {

class GameView;

// The parts of the view, in the order assistive technology lists them.
enum class ViewPart { Well, NewGame, Pause, Banner };
inline constexpr int kViewPartCount = 4;
// After the parts: the notice, a notification a screen reader speaks each time one is shown.
inline constexpr int kNoticeIndex = kViewPartCount;
inline constexpr int kViewChildCount = kViewPartCount + 1;

// Makes Qt build the view's interface with ViewAccessible; once per program, later calls do nothing.
void installViewAccessibility();

// Where the game stands, as the well's description names it.
enum class WellState { Running, Paused, Over };

// What the well's description tells: the score and the best score, the level, the game's state,
// and which game it is (a count of the games begun), so that a new game is told from the last.
struct WellFacts {
    std::uint32_t score = 0;
    std::uint32_t best = 0;
    int level = 1;
    WellState state = WellState::Running;
    unsigned game = 0;
    bool operator==(const WellFacts&) const = default;
};

// The well's description, the answer to a screen reader's "where am I": the numbers as the panel
// shows them (its last seven digits), the level, then whether the game runs, is paused or is over.
QString wellDescription(const WellFacts& facts);

// What a screen reader announces as the facts change from before to now: a new game, the game's
// end with its score, the pause and its end, a new level. Empty when nothing of that changed: a
// score alone is no news, it would be spoken at every landing.
QString announcement(const WellFacts& before, const WellFacts& now);

// Tells assistive technology when the well's description has changed, and announces a change of
// the game's state; nothing when none listens.
void notifyViewChanged(GameView& view);

// The view as one element whose children are its parts and, after them, the notice of the last
// announcement; Qt's cache owns it and its children. Its own description is the well's, so
// that a screen reader on the view hears where the game stands.
class ViewAccessible final : public QAccessibleWidget {
public:
    explicit ViewAccessible(GameView* view);
    ~ViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // Sends DescriptionChanged for the well when its text is not what was last announced, and
    // shows the notice anew when the change is one to announce; answers that announcement, or an
    // empty text when there was none.
    QString announceChanges();

private:
    GameView* view() const;

    mutable std::array<QAccessible::Id, kViewPartCount> childIds_{};
    // Each announcement is a notice of its own, the newest last: a reader that reads a notice
    // after the next one was made still finds its own words. The oldest go once there are more.
    mutable std::deque<QAccessible::Id> noticeIds_;
    std::optional<WellFacts> announced_;
};

}  // namespace klotzfall::shell
