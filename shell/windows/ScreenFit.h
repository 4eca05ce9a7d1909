// Keeps the game's dialogs on the screen they open on: no larger than its free area, frame
// included, and placed inside it; what does not fit then scrolls inside the dialog.
#pragma once

#include <QRect>
#include <QScrollArea>
#include <QSize>

class QWidget;

namespace klotzfall::shell {

// The free area of the screen a window opens on, less the frame the window will have. A dialog
// opens over its parent, so the parent's screen and frame count until the dialog has its own.
QRect screenRoom(const QWidget& window);

// Gives a window wanted as its size, or less where the screen has no room for it, and moves it
// inside the screen's free area. A window of fixed size keeps a fixed size. Called as a dialog is
// about to show, each time: a kept one may come back on another screen.
void fitToScreen(QWidget& window, QSize wanted);
// The same for the size the window has, or its size hint before it has been given one.
void fitToScreen(QWidget& window);

// A frameless scroll area as large as its content wants: on a screen with room it shows the
// content whole and looks like no scroll area at all; cut to a smaller screen, it scrolls.
class ContentScrollArea final : public QScrollArea {
public:
    explicit ContentScrollArea(QWidget* content, QWidget* parent);

    QSize sizeHint() const override;
};

// Fits a box laid out in fixed places, its parts its own children, natural its size: where the
// screen has room it stays as it is, to the eye and to a screen reader; where it has not, its parts
// move onto a content of that size in a ContentScrollArea, which the box opens scrolled to its
// start, and the box takes the room there is.
void fitFixedBox(QWidget& box, QSize natural);

// A text cut short to at most width pixels of font, with an ellipsis; the text itself when it fits.
QString elidedTo(const QString& text, const QFont& font, int width);

}  // namespace klotzfall::shell
