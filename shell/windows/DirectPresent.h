// Shows a small rectangle of a widget's pixels on an X server without Qt's shared-memory flush.
// After each shared-memory flush Qt's xcb backing store waits for the server (a round trip) before
// the next paint may touch the same pixels; a falling piece touches them on every tick. Small
// rectangles are cheap to send in the request itself, which needs no waiting; large ones stay with
// Qt, whose shared memory is the faster way for them.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace klotzfall::shell {

class DirectPresenter {
public:
    // The largest rectangle, in pixels, sent in a request of its own: a falling piece's cells and
    // the score fit, a whole board or panel does not.
    static constexpr int kMaxPixels = 32 * 1024;

    DirectPresenter();
    ~DirectPresenter();
    DirectPresenter(const DirectPresenter&) = delete;
    DirectPresenter& operator=(const DirectPresenter&) = delete;

    // Puts rect (widget coordinates) of image, which holds the widget's pixels at their widget
    // positions, into the window's backing store and onto the screen. False when it cannot (not
    // X, not shown, scaled, too large, a pixel layout it does not know): the caller presents the
    // usual way then.
    bool present(QWidget& widget, const QImage& image, const QRect& rect);

private:
    bool prepareWindow(unsigned window);
    // Sends rows of image (already in the backing store at onTop) as put-image requests that point
    // at the image's own rows, so that only the connection's buffer copies them.
    void sendRows(const QImage& image, const QRect& rect, QPoint onTop);

    bool onX_ = false;
    void* connection_ = nullptr;  // the application's X connection, asked for once
    unsigned window_ = 0;         // the X window gc_ and depth_ belong to
    unsigned gc_ = 0;
    int depth_ = 0;  // 0: the window's pixels are not plain 32-bit 0xAARRGGBB words
};

}  // namespace klotzfall::shell
