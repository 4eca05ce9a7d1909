#include "shell/CStakkoView.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <chrono>
#include <string>

#include "render/BoardRenderer.h"
#include "render/SidePanelRenderer.h"
#include "settings/LoadSettings.h"
#include "shell/BuildSettings.h"
#include "shell/CGameOver.h"
#include "shell/KeyMapping.h"
#ifdef KLOTZFALL_MEASURE
#include "shell/FirstFrameReport.h"
#include "shell/TickLog.h"
#endif

namespace {

const QRect kPanelRect(kPanelX, 0, kPanelWidth, kViewHeight);

// What DrawNextPreview covers at (x, y): the caption, and the frame beside it reaching 5 px higher.
QRect PreviewRect(int x, int y)
{
    const QSize label = ArtRoleSize(ArtRole::NextLabel);
    const QSize frame = ArtRoleSize(ArtRole::NextFrame);
    return QRect(x, y, label.width(), label.height()) | QRect(x + label.width(), y - 5, frame.width(), frame.height());
}

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

CStakkoView::CStakkoView(QWidget* parent) : QWidget(parent), flow_(state_, *this)
{
    setFixedSize(kViewWidth, kViewHeight);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel from the window image, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    window_ = MakeWindowImage(palette().color(QPalette::Window));
    LoadSettings(state_, settings_);
}

CStakkoView::~CStakkoView() = default;

void CStakkoView::paintEvent(QPaintEvent* event)
{
    const QRegion asked = event->region();
    const bool fromSystem = repaintRequested_ || !HasOffscreen() || !asked.subtracted(ownDrawing_).isEmpty();
    ownDrawing_ -= asked;
    if (fromSystem) {
        repaintRequested_ = false;
        // The flow draws into the window image; this paint shows it, so the draws present nothing.
        insidePaint_ = true;
        flow_.OnDraw();
        insidePaint_ = false;
        const QRegion rest = QRegion(rect()).subtracted(asked);
        if (!rest.isEmpty()) {
            ownDrawing_ += rest;
            update(rest);
        }
    }
    QPainter painter(this);
    for (const QRect& r : asked) painter.drawImage(r, window_, r);
#ifdef KLOTZFALL_MEASURE
    ReportFirstFrame();
#endif
    if (!sound_) QTimer::singleShot(0, this, [this] {
        if (!sound_) sound_ = std::make_unique<SoundEffects>();
    });
}

void CStakkoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
}

void CStakkoView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == tickTimer_.timerId()) {
#ifdef KLOTZFALL_MEASURE
        LogTick();
#endif
        flow_.Tick();
    } else {
        QWidget::timerEvent(event);
    }
}

void CStakkoView::keyPressEvent(QKeyEvent* event)
{
    // Every key-down acts once, auto-repeats included.
    flow_.OnKeyDown(GameKeyFor(event->key()));
    QWidget::keyPressEvent(event);
}

void CStakkoView::keyReleaseEvent(QKeyEvent* event)
{
    // X reports a held key as release and press pairs; only the real release ends the fast fall.
    if (!event->isAutoRepeat()) flow_.OnKeyUp(GameKeyFor(event->key()));
    QWidget::keyReleaseEvent(event);
}

void CStakkoView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        flow_.OnLeftButtonDown(at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

void CStakkoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no press of its own: Qt's default would make it one.
    event->accept();
}

void CStakkoView::StartTickTimer() { tickTimer_.start(kTickMs, Qt::PreciseTimer, this); }

void CStakkoView::StopTickTimer() { tickTimer_.stop(); }

void CStakkoView::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

std::uint32_t CStakkoView::TickCount()
{
    // steady_clock is the monotonic clock since boot on Linux.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

void CStakkoView::SetTitle(std::string_view title) { window()->setWindowTitle(FromView(title)); }

void CStakkoView::CreateOffscreen() { offscreen_ = std::make_unique<OffscreenBuffer>(); }

bool CStakkoView::HasOffscreen() const { return offscreen_ != nullptr; }

void CStakkoView::DrawBoard()
{
    if (!offscreen_) return;
    // Between ticks only the rows the piece passed through change; only those go to the screen.
    const QRect changed = ::DrawBoard(state_, *offscreen_, window_, art_);
    if (!changed.isEmpty()) Present(changed);
}

void CStakkoView::DrawSidePanel()
{
    if (!offscreen_) return;
    ::DrawSidePanel(state_, static_cast<std::uint32_t>(ReadBestScore(settings_)), *offscreen_, window_, art_);
    Present(kPanelRect);
}

void CStakkoView::DrawNextPreview(int x, int y)
{
    {
        QPainter painter(&window_);
        ::DrawNextPreview(state_, painter, x, y, art_);
    }
    Present(PreviewRect(x, y));
}

void CStakkoView::DrawNumber(std::uint32_t value, int x, int y)
{
    {
        QPainter painter(&window_);
        ::DrawNumber(state_, painter, value, x, y, art_);
    }
    Present(QRect(x, y, kNumberDigits * kDigitSize, kDigitSize));
}

void CStakkoView::RepaintView()
{
    repaintRequested_ = true;
    update();
}

void CStakkoView::PlaySoundEffect(std::string_view name)
{
    if (sound_) sound_->PlaySoundEffect(name, state_.soundOff);
}

bool CStakkoView::StoreBestScore(int score)
{
    return ::StoreBestScore(score, settings_, [this] { PlaySoundEffect("BEST"); });
}

void CStakkoView::WriteSetting(std::string_view key, std::string_view text) { settings_.WriteSetting(key, text); }

void CStakkoView::ShowGameOver(int score, bool isNewBest)
{
    CGameOver box(score, isNewBest, window());
    box.exec();
}

void CStakkoView::OpenMakerPage()
{
    // Each click would start a browser; a burst of clicks starts one.
    constexpr qint64 kMinMakerPageIntervalMs = 1000;
    if (makerPageOpened_.isValid() && makerPageOpened_.elapsed() < kMinMakerPageIntervalMs) return;
    makerPageOpened_.start();
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerPageAddress)));
}

void CStakkoView::Present(const QRect& rect)
{
    if (insidePaint_) return;
    ownDrawing_ += rect;
    update(rect);
}
