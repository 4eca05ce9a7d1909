#include "shell/windows/ViewAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <utility>

#include "catalogue/Layout.h"
#include "game/Scoring.h"
#include "render/SidePanelRenderer.h"
#include "shell/windows/GameView.h"

namespace klotzfall::shell {

using namespace game;

namespace {

// The texts are marked for translation in the context "ViewAccessibility", spelled out at each mark
// since lupdate reads no macros.
QString translated(const char* text) { return QCoreApplication::translate("ViewAccessibility", text); }

struct PartRow {
    ViewPart part;
    QAccessible::Role role;
    const char* name;
    // In view pixels; a press lands in its middle. The buttons and the banner are the mouse regions.
    QRect area;
    bool presses;
};

constexpr std::array<PartRow, kViewPartCount> kPartRows{{
    {ViewPart::Well, QAccessible::Canvas, QT_TRANSLATE_NOOP("ViewAccessibility", "Well"),
     QRect(0, 0, kBoardWidth, kBoardHeight), false},
    {ViewPart::NewGame, QAccessible::Button, QT_TRANSLATE_NOOP("ViewAccessibility", "New Game"),
     QRect(QPoint(kButtonLeft, kNewGameTop), QPoint(kButtonRight, kNewGameBottom)), true},
    {ViewPart::Pause, QAccessible::Button, QT_TRANSLATE_NOOP("ViewAccessibility", "Pause"),
     QRect(QPoint(kButtonLeft, kPauseTop), QPoint(kButtonRight, kPauseBottom)), true},
    {ViewPart::Banner, QAccessible::Link, QT_TRANSLATE_NOOP("ViewAccessibility", "Get more games!"),
     QRect(QPoint(kBannerLeft, kBannerTop), QPoint(kBannerRight, kBannerBottom)), true},
}};

constexpr bool rowsInPartOrder()
{
    for (int i = 0; i < kViewPartCount; ++i)
        if (kPartRows[static_cast<std::size_t>(i)].part != static_cast<ViewPart>(i)) return false;
    return true;
}
static_assert(rowsInPartOrder(), "kPartRows holds one row per ViewPart, in its order");

constexpr std::uint32_t kShownNumberModulus = [] {
    std::uint32_t modulus = 1;
    for (int i = 0; i < render::kNumberDigits; ++i) modulus *= 10;
    return modulus;
}();

WellFacts wellFactsOf(const GameView& view)
{
    const GameState& state = view.state();
    const WellState play = view.gameOverShowing() ? WellState::Over
                           : state.paused         ? WellState::Paused
                                                  : WellState::Running;
    // Deliberate: see docs/architecture.md, "Quirks" (the score shown as its unsigned bits).
    return {static_cast<std::uint32_t>(state.score), view.shownBestScore(), levelOf(state.lines), play,
            view.gamesBegun()};
}

QString shownNumber(std::uint32_t value) { return QString::number(value % kShownNumberModulus); }

// A modal box keeps clicks from the view; it keeps assistive technology's presses off it too.
bool blockedByModalBox(const GameView& view)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != view.window();
}

// A leaf of the view's tree: no object of its own (an object would take the view's place in Qt's
// cache), no children, the view's window and the view as its parent.
class ViewLeafAccessible : public QAccessibleInterface {
public:
    explicit ViewLeafAccessible(GameView* view) : view_(view) {}

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<GameView> view_;
};

// One part of the view: a row of kPartRows, read from the view as it is now.
class PartAccessible final : public ViewLeafAccessible, public QAccessibleActionInterface {
public:
    PartAccessible(GameView* view, ViewPart part)
        : ViewLeafAccessible(view),
          row_(kPartRows[static_cast<std::size_t>(part)])
    {}

    QString text(QAccessible::Text t) const override
    {
        if (view_ == nullptr) return QString();
        switch (t) {
        case QAccessible::Name: return translated(row_.name);
        case QAccessible::Description:
            return row_.part == ViewPart::Well ? wellDescription(wellFactsOf(*view_)) : QString();
        default: return QString();
        }
    }
    QRect rect() const override
    {
        if (view_ == nullptr) return QRect();
        const QRect shown = view_->widgetRect(row_.area);
        return QRect(view_->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return row_.role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (view_ == nullptr || !view_->isVisible()) s.invisible = true;
        if (row_.presses && view_ != nullptr && blockedByModalBox(*view_)) s.disabled = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && row_.presses) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return row_.presses ? QStringList{pressAction()} : QStringList(); }
    void doAction(const QString& actionName) override
    {
        if (!row_.presses || actionName != pressAction() || view_ == nullptr || blockedByModalBox(*view_)) return;
        // The flow's own click handling, so that pause and game-over rules apply as to a click.
        const QPoint at = row_.area.center();
        view_->flow().onLeftPress(at.x(), at.y());
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    const PartRow& row_;
};

// A notice: a notification whose name is one announcement. A screen reader speaks a
// notification when it shows, wherever the focus is, and keeps it in its list of notifications.
class NoticeAccessible final : public ViewLeafAccessible {
public:
    NoticeAccessible(GameView* view, QString words) : ViewLeafAccessible(view), words_(std::move(words)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    // Over the well, where the news is about.
    QRect rect() const override
    {
        if (view_ == nullptr) return QRect();
        const QRect shown = view_->widgetRect(kPartRows[static_cast<std::size_t>(ViewPart::Well)].area);
        return QRect(view_->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (view_ == nullptr || !view_->isVisible() || words_.isEmpty()) s.invisible = true;
        return s;
    }

private:
    const QString words_;
};

// Enough for the news of one moment (the pause's end and the game over at its first tick).
constexpr std::size_t kKeptNotices = 4;

QAccessibleInterface* viewFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<GameView*>(object)) return new ViewAccessible(view);
    return nullptr;
}

}  // namespace

void installViewAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(viewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString wellDescription(const WellFacts& facts)
{
    const QString score = shownNumber(facts.score);
    const QString best = shownNumber(facts.best);
    const QString level = QString::number(facts.level);
    switch (facts.state) {
    case WellState::Paused:
        return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Score %1, best %2, level %3, paused"))
            .arg(score, best, level);
    case WellState::Over:
        return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Score %1, best %2, level %3, game over"))
            .arg(score, best, level);
    case WellState::Running: break;
    }
    return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Score %1, best %2, level %3, running"))
        .arg(score, best, level);
}

QString announcement(const WellFacts& before, const WellFacts& now)
{
    if (now.game != before.game) return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "New game"));
    if (now.state == WellState::Over) {
        if (before.state == WellState::Over) return QString();
        return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Game over, score %1")).arg(shownNumber(now.score));
    }
    // The box closing is followed by the next game, which is the news.
    if (before.state == WellState::Over) return QString();
    if (now.state != before.state)
        return now.state == WellState::Paused ? translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Paused"))
                                              : translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Running again"));
    if (now.level > before.level)
        return translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Level %1 reached")).arg(now.level);
    return QString();
}

void notifyViewChanged(GameView& view)
{
    if (!QAccessible::isActive()) return;
    if (auto* iface = dynamic_cast<ViewAccessible*>(QAccessible::queryAccessibleInterface(&view)))
        iface->announceChanges();
}

ViewAccessible::ViewAccessible(GameView* view)
    : QAccessibleWidget(view, QAccessible::Client, translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Game")))
{}

ViewAccessible::~ViewAccessible()
{
    for (const QAccessible::Id id : childIds_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : noticeIds_) QAccessible::deleteAccessibleInterface(id);
}

GameView* ViewAccessible::view() const { return static_cast<GameView*>(widget()); }

int ViewAccessible::childCount() const { return kViewChildCount; }

QString ViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) return wellDescription(wellFactsOf(*view()));
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* ViewAccessible::child(int index) const
{
    if (index == kNoticeIndex) {
        // Before the first announcement, a notice with nothing to say.
        if (noticeIds_.empty())
            noticeIds_.push_back(QAccessible::registerAccessibleInterface(new NoticeAccessible(view(), QString())));
        return QAccessible::accessibleInterface(noticeIds_.back());
    }
    if (index < 0 || index >= kViewPartCount) return nullptr;
    QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
    if (id != 0) {
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(id)) return known;
    }
    // Qt's cache owns the child from here; this interface deletes it with itself.
    auto* made = new PartAccessible(view(), static_cast<ViewPart>(index));
    id = QAccessible::registerAccessibleInterface(made);
    return made;
}

int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) return -1;
    const QAccessible::Id wanted = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    if (wanted == 0) return -1;
    for (int i = 0; i < kViewPartCount; ++i)
        if (childIds_[static_cast<std::size_t>(i)] == wanted) return i;
    return !noticeIds_.empty() && noticeIds_.back() == wanted ? kNoticeIndex : -1;
}

QAccessibleInterface* ViewAccessible::childAt(int x, int y) const
{
    const QPoint at = view()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < kViewPartCount; ++i)
        if (kPartRows[static_cast<std::size_t>(i)].area.contains(at)) return child(i);
    return nullptr;
}

QString ViewAccessible::announceChanges()
{
    const WellFacts now = wellFactsOf(*view());
    if (announced_ == now) return QString();
    const std::optional<WellFacts> before = std::exchange(announced_, now);
    QAccessibleEvent event(child(static_cast<int>(ViewPart::Well)), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // The first facts seen are where a listener joined, not a change.
    if (!before) return QString();
    const QString news = announcement(*before, now);
    if (news.isEmpty()) return news;
    auto* notice = new NoticeAccessible(view(), news);
    noticeIds_.push_back(QAccessible::registerAccessibleInterface(notice));
    while (noticeIds_.size() > kKeptNotices) {
        QAccessible::deleteAccessibleInterface(noticeIds_.front());
        noticeIds_.pop_front();
    }
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    return news;
}

}  // namespace klotzfall::shell
