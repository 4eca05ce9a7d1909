// What assistive technology sees of the game view. The view draws its buttons, banner and well as
// pictures, so nothing names them to a screen reader; these interfaces do, one per part, and press
// a part as a click on it would.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace klotzfall::shell {

class GameView;

// The parts of the view, in the order assistive technology lists them.
enum class ViewPart { Well, NewGame, Pause, Banner };
inline constexpr int kViewPartCount = 4;

// Makes Qt build the view's interface with ViewAccessible; once per program, later calls do nothing.
void installViewAccessibility();

// What the well's description tells: the score and the best score, and whether the game is paused.
struct WellFacts {
    std::uint32_t score = 0;
    std::uint32_t best = 0;
    bool paused = false;
    bool operator==(const WellFacts&) const = default;
};

// The well's description: the numbers as the panel shows them (its last seven digits), then
// whether the game runs or is paused.
QString wellDescription(const WellFacts& facts);

// Tells assistive technology when the well's description has changed; nothing when none listens.
void notifyViewChanged(GameView& view);

// The view as one element whose children are its parts; Qt's cache owns it and its children.
class ViewAccessible final : public QAccessibleWidget {
public:
    explicit ViewAccessible(GameView* view);
    ~ViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Sends DescriptionChanged for the well when its text is not what was last announced.
    void announceChanges();

private:
    GameView* view() const;

    mutable std::array<QAccessible::Id, kViewPartCount> childIds_{};
    std::optional<WellFacts> announced_;
};

}  // namespace klotzfall::shell
