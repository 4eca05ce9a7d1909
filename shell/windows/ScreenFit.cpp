#include "shell/windows/ScreenFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace klotzfall::shell {

namespace {

QMargins frameOf(const QWidget& window)
{
    // Known only once the window is shown; until then, its parent's is the best guess.
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && handle->isVisible())
        return handle->frameMargins();
    if (const QWidget* parent = window.parentWidget(); parent != nullptr)
        if (const QWindow* handle = parent->window()->windowHandle(); handle != nullptr) return handle->frameMargins();
    return {};
}

QScreen* openingScreen(const QWidget& window)
{
    if (window.isVisible() || window.parentWidget() == nullptr) return window.screen();
    const QWidget* parent = window.parentWidget()->window();
    if (QScreen* screen = QGuiApplication::screenAt(parent->geometry().center())) return screen;
    return parent->screen();
}

}  // namespace

QRect screenRoom(const QWidget& window)
{
    const QScreen* screen = openingScreen(window);
    // With no screen at all (the last one gone), the smallest the game is laid out for.
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    return free.marginsRemoved(frameOf(window));
}

void fitToScreen(QWidget& window, QSize wanted)
{
    const QRect room = screenRoom(window);
    QSize size = wanted.boundedTo(room.size());
    // A side cut short brings a scroll bar, which takes its room from the other side.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    if (wanted.width() > room.width()) size.setHeight(std::min(room.height(), wanted.height() + bar));
    if (wanted.height() > room.height()) size.setWidth(std::min(room.width(), wanted.width() + bar));
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(size);
    } else {
        window.setMinimumSize(window.minimumSize().boundedTo(size));
        window.resize(size);
    }
    // Qt centres a dialog over its parent the first time and keeps it inside the screen; one shown
    // again, or moved by the player, is kept inside here.
    if (!window.testAttribute(Qt::WA_Moved)) return;
    QRect placed(window.pos() + QPoint(frameOf(window).left(), frameOf(window).top()), size);
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    window.move(placed.topLeft() - QPoint(frameOf(window).left(), frameOf(window).top()));
}

void fitToScreen(QWidget& window)
{
    fitToScreen(window, window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint());
}

void fitFixedBox(QWidget& box, QSize natural)
{
    const QRect room = screenRoom(box);
    auto* area = box.findChild<ContentScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (area == nullptr && (natural.width() > room.width() || natural.height() > room.height())) {
        auto* content = new QWidget;
        content->setFixedSize(natural);
        for (QWidget* part : box.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (part->isWindow()) continue;
            // A new parent hides a part; one the box hides itself stays hidden.
            const bool shown = !part->isHidden();
            part->setParent(content);
            if (shown) part->show();
        }
        auto* layout = new QVBoxLayout(&box);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new ContentScrollArea(content, &box);
        layout->addWidget(area);
    }
    box.setFixedSize(natural);
    fitToScreen(box, natural);
    if (area != nullptr) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    }
}

ContentScrollArea::ContentScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
}

QSize ContentScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a few dozen lines of text; this one wants the whole content.
    const QWidget* content = widget();
    if (content == nullptr) return QScrollArea::sizeHint();
    return content->sizeHint().expandedTo(content->minimumSize()) + QSize(2 * frameWidth(), 2 * frameWidth());
}

QString elidedTo(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

}  // namespace klotzfall::shell
