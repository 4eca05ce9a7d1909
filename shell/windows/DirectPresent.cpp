#include "shell/windows/DirectPresent.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QSysInfo>
#include <QWindow>

#include "render/ImageCopy.h"

#ifdef KLOTZFALL_HAVE_XCB
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <array>
#include <memory>
#endif

namespace klotzfall::shell {

#ifdef KLOTZFALL_HAVE_XCB

namespace {

xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The depth of visual when its pixels are the 32-bit words 0xAARRGGBB in this machine's byte order,
// as an RGB32 image holds them; 0 otherwise.
int plainWordDepth(xcb_connection_t* c, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleHost = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleHost) return 0;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem > 0; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem > 0; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != visual) continue;
                const int depth = depths.data->depth;
                const bool rgb =
                    v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
                if (!rgb || (depth != 24 && depth != 32)) return 0;
                for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f))
                    if (f.data->depth == depth)
                        return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32 ? depth : 0;
                return 0;
            }
        }
    }
    return 0;
}

// The most rows one request names one by one: each is a part of the connection's write, and a
// write takes a bounded number of parts.
constexpr int kRowsPerRequest = 256;

}  // namespace

DirectPresenter::DirectPresenter() : onX_(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    if (onX_) connection_ = xConnection();
    onX_ = connection_ != nullptr;
}

DirectPresenter::~DirectPresenter()
{
    if (gc_ != 0) xcb_free_gc(static_cast<xcb_connection_t*>(connection_), gc_);
}

bool DirectPresenter::prepareWindow(unsigned window)
{
    if (window == window_) return depth_ != 0;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    if (gc_ != 0) xcb_free_gc(c, gc_);
    gc_ = 0;
    depth_ = 0;
    window_ = window;
    // Asked once per window: its visual decides whether the image's words can go as they are.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!attributes) return false;
    depth_ = plainWordDepth(c, attributes->visual);
    if (depth_ == 0) return false;
    const uint32_t noExposures = 0;
    gc_ = xcb_generate_id(c);
    xcb_create_gc(c, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

bool DirectPresenter::present(QWidget& widget, const QImage& image, const QRect& rect)
{
    if (!onX_ || rect.isEmpty() || rect.width() * rect.height() > kMaxPixels) return false;
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(rect)) return false;
    QWidget* top = widget.window();
    QWindow* handle = top->windowHandle();
    QBackingStore* store = widget.backingStore();
    if (handle == nullptr || store == nullptr || !widget.isVisible() || handle->devicePixelRatio() != 1.0) return false;
    const QRect onTop(widget.mapTo(top, rect.topLeft()), rect.size());
    if (!QRect(QPoint(0, 0), store->size()).contains(onTop)) return false;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    if (!prepareWindow(static_cast<unsigned>(handle->winId()))) return false;
    const qsizetype rowBytes = qsizetype(rect.width()) * render::kPixelBytes;
    const qsizetype bytes = rowBytes * std::min(rect.height(), kRowsPerRequest);
    if (qsizetype(sizeof(xcb_put_image_request_t)) + bytes > qsizetype(xcb_get_maximum_request_length(c)) * 4)
        return false;

    // The backing store gets the same pixels, so that Qt shows them again on an expose. Qt waits
    // here only if its own last flush still covers these pixels.
    store->beginPaint(QRegion(onTop));
    QPaintDevice* device = store->paintDevice();
    if (device != nullptr && device->devType() == QInternal::Image && static_cast<QImage*>(device)->isDetached()) {
        render::copyImageRect(*static_cast<QImage*>(device), onTop.topLeft(), image, rect);
    } else if (device != nullptr) {
        QPainter painter(device);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(onTop.topLeft(), image, rect);
    }
    store->endPaint();

    sendRows(image, rect, onTop.topLeft());
    xcb_flush(c);
    return true;
}

void DirectPresenter::sendRows(const QImage& image, const QRect& rect, QPoint onTop)
{
    static const xcb_protocol_request_t kPutImage = {.count = 0, .ext = nullptr, .opcode = XCB_PUT_IMAGE, .isvoid = 1};
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * render::kPixelBytes;
    for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerRequest) {
        const int rows = std::min(kRowsPerRequest, rect.bottom() + 1 - top);
        xcb_put_image_request_t header{};
        header.format = XCB_IMAGE_FORMAT_Z_PIXMAP;
        header.drawable = window_;
        header.gc = gc_;
        header.width = static_cast<uint16_t>(rect.width());
        header.height = static_cast<uint16_t>(rows);
        header.dst_x = static_cast<int16_t>(onTop.x());
        header.dst_y = static_cast<int16_t>(onTop.y() + (top - rect.top()));
        header.depth = static_cast<uint8_t>(depth_);
        // Two parts ahead of the request are the library's own; then the header, then a row each.
        std::array<iovec, 3 + kRowsPerRequest> parts{};
        parts[2] = {&header, sizeof(header)};
        for (int row = 0; row < rows; ++row) {
            const uchar* first = image.constScanLine(top + row) + rect.left() * render::kPixelBytes;
            parts[3 + static_cast<std::size_t>(row)] = {const_cast<uchar*>(first), rowBytes};
        }
        xcb_protocol_request_t request = kPutImage;
        request.count = 1 + static_cast<std::size_t>(rows);
        xcb_send_request(static_cast<xcb_connection_t*>(connection_), 0, parts.data() + 2, &request);
    }
}

#else

// Without X (Wayland, Windows) there is no such wait to skip: the caller's update presents.
DirectPresenter::DirectPresenter() = default;
DirectPresenter::~DirectPresenter() = default;
bool DirectPresenter::prepareWindow(unsigned) { return false; }
void DirectPresenter::sendRows(const QImage&, const QRect&, QPoint) {}
bool DirectPresenter::present(QWidget&, const QImage&, const QRect&) { return false; }

#endif

}  // namespace klotzfall::shell
