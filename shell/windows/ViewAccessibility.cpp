#include "shell/windows/ViewAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QRect>

#include "catalogue/Layout.h"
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
    // Deliberate: see docs/architecture.md, "Quirks" (the score shown as its unsigned bits).
    return {static_cast<std::uint32_t>(view.state().score), view.shownBestScore(), view.state().paused};
}

// A modal box keeps clicks from the view; it keeps assistive technology's presses off it too.
bool blockedByModalBox(const GameView& view)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != view.window();
}

// One part of the view: a row of kPartRows, read from the view as it is now.
class PartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(GameView* view, ViewPart part) : view_(view), row_(kPartRows[static_cast<std::size_t>(part)]) {}

    bool isValid() const override { return view_ != nullptr; }
    // No object of its own: an object would take the view's place in Qt's cache.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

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
    void setText(QAccessible::Text, const QString&) override {}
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
    QPointer<GameView> view_;
    const PartRow& row_;
};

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
    const QString score = QString::number(facts.score % kShownNumberModulus);
    const QString best = QString::number(facts.best % kShownNumberModulus);
    return facts.paused
               ? translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Score %1, best %2, paused")).arg(score, best)
               : translated(QT_TRANSLATE_NOOP("ViewAccessibility", "Score %1, best %2, running")).arg(score, best);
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
}

GameView* ViewAccessible::view() const { return static_cast<GameView*>(widget()); }

int ViewAccessible::childCount() const { return kViewPartCount; }

QAccessibleInterface* ViewAccessible::child(int index) const
{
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
    for (int i = 0; i < kViewPartCount; ++i)
        if (childIds_[static_cast<std::size_t>(i)] == wanted && wanted != 0) return i;
    return -1;
}

QAccessibleInterface* ViewAccessible::childAt(int x, int y) const
{
    const QPoint at = view()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < kViewPartCount; ++i)
        if (kPartRows[static_cast<std::size_t>(i)].area.contains(at)) return child(i);
    return nullptr;
}

void ViewAccessible::announceChanges()
{
    const WellFacts now = wellFactsOf(*view());
    if (announced_ == now) return;
    announced_ = now;
    QAccessibleEvent event(child(static_cast<int>(ViewPart::Well)), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace klotzfall::shell
