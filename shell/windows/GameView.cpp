#include "shell/windows/GameView.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <string>

#include "logging/Logging.h"
#include "render/BoardRenderer.h"
#include "render/DeviceScale.h"
#include "render/SidePanelRenderer.h"
#include "settings/GameSettings.h"
#include "settings/KeptGameStore.h"
#include "settings/QuotedText.h"
#include "settings/ScoreStore.h"
#include "shell/input/StoredBindings.h"
#include "shell/platform/MeasureHooks.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/MakerPage.h"
#include "shell/windows/ScoresDialog.h"
#include "shell/windows/ViewAccessibility.h"

namespace klotzfall::shell {

using namespace game;
using namespace control;
using namespace render;
using namespace settings;
using logging::lcKlotzfall;

namespace {

const QRect kPanelRect(kPanelX, 0, kPanelWidth, kViewHeight);

// What DrawNextPreview covers at (x, y): the caption, and the frame beside it reaching higher.
QRect previewRect(int x, int y)
{
    const QSize label = artRoleSize(ArtRole::NextLabel);
    const QSize frame = artRoleSize(ArtRole::NextFrame);
    return QRect(x, y, label.width(), label.height()) |
           QRect(x + kNextFrameDx, y + kNextFrameDy, frame.width(), frame.height());
}

}  // namespace

GameView::GameView(QWidget* parent) : QWidget(parent), flow_(state_, *this)
{
    setFixedSize(kViewWidth, kViewHeight);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel from the window image, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    window_ = makeWindowImage(palette().color(QPalette::Window), devicePixelRatioF());
    readOptions(state_, settings_);
    // With Keep Game off the kept file is left alone: the game starts as it always has.
    if (state_.keepGame != 0) {
        const KeptGameTake taken = takeKeptGame(settings_);
        if (taken.game) {
            restoreKeptGame(state_, *taken.game);
            flow_.resumeAtFirstDraw();
        } else if (taken.busy) {
            qCWarning(lcKlotzfall) << "kept game: the settings file is busy - a new game starts; a kept game is "
                                      "taken once the file is free, unless play has begun by then";
            connect(&lateTake_, &QTimer::timeout, this, &GameView::takeKeptGameLate);
            lateTake_.start(kLateTakeRetryMs);
        }
    }
    // The text as the file holds it: its number read leniently may be another ("abc" reads as 0).
    if (const auto stored = settings_.readSetting(kZoomGroup.storeKey); stored && *stored != state_.zoom) {
        const std::string text = settings_.readText(kZoomGroup.storeKey).value_or(std::to_string(*stored));
        qCWarning(lcKlotzfall) << "stored" << std::string(kZoomGroup.storeKey).c_str()
                               << settings::quotedText(text).c_str() << "is no size; the game takes" << state_.zoom;
    }
    setZoom(state_.zoom);
    installViewAccessibility();
    bindings_ = loadBindings(settings_);
}

GameView::~GameView() = default;

void GameView::paintEvent(QPaintEvent* event)
{
    // On a screen of another density the images are made again and the whole view composed.
    if (drawingRatio() != window_.devicePixelRatio()) remakeImages();
    const QRegion asked = event->region();
    const bool fromSystem = repaintRequested_ || !hasOffscreen() || !asked.subtracted(ownDrawing_).isEmpty();
    ownDrawing_ -= asked;
    if (fromSystem) {
        repaintRequested_ = false;
        // The flow draws into the window image; this paint shows it, so the draws present nothing.
        insidePaint_ = true;
        flow_.onPaintRequest();
        insidePaint_ = false;
        const QRegion rest = QRegion(rect()).subtracted(asked);
        if (!rest.isEmpty()) {
            ownDrawing_ += rest;
            update(rest);
        }
    }
    QPainter painter(this);
    if (window_.devicePixelRatio() == 1.0 && scale_ == 1.0 && origin_.isNull()) {
        for (const QRect& r : asked) painter.drawImage(r, window_, r);
    } else {
        painter.setClipRegion(asked);
        if (filling_) {
            const QRegion around = QRegion(rect()).subtracted(widgetRect(QRect(0, 0, kViewWidth, kViewHeight)));
            for (const QRect& r : around.intersected(asked)) painter.fillRect(r, Qt::black);
        }
        // The image's ratio cancels the painter's scale and the size, so its device pixels land one
        // to one.
        painter.translate(origin_);
        painter.scale(scale_, scale_);
        painter.drawImage(QPoint(0, 0), window_);
    }
    painted_ = true;
    reportFirstFrame();
    if (!firstFrameHandled_) {
        firstFrameHandled_ = true;
        QTimer::singleShot(0, this, [this] {
            loadSoundUnlessMuted();
            emit firstFrameShown();
        });
    }
}

void GameView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
    // A move to a screen of another density asks for a paint, which makes the images again.
    if (QWindow* handle = window()->windowHandle(); handle != nullptr && !watchesScreen_) {
        watchesScreen_ = true;
        connect(handle, &QWindow::screenChanged, this, [this] { update(); });
    }
}

void GameView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == tickTimer_.timerId()) {
        logTick();
        flow_.tick();
        emit ticked();
    } else {
        QWidget::timerEvent(event);
    }
}

void GameView::keyPressEvent(QKeyEvent* event)
{
    // Every key-down acts once, auto-repeats included where the binding repeats.
    const GameKey key = bindings_.gameKeyFor(event->key(), event->modifiers());
    if (!event->isAutoRepeat() || bindings_.repeats(key)) flow_.onKeyDown(key);
    QWidget::keyPressEvent(event);
}

void GameView::keyReleaseEvent(QKeyEvent* event)
{
    // X reports a held key as release and press pairs; only the real release ends the fast fall.
    if (!event->isAutoRepeat()) flow_.onKeyUp(bindings_.releasedGameKey(event->key()));
    QWidget::keyReleaseEvent(event);
}

void GameView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (scale_ == 1.0 && origin_.isNull()) {
            const QPoint at = event->position().toPoint();
            flow_.onLeftPress(at.x(), at.y());
        } else {
            // The logical pixel drawn on the device pixel under the pointer, by the drawing's own mapping.
            const qreal screenRatio = devicePixelRatioF();
            const QPointF onGame = event->position() - QPointF(origin_);
            const int x = logicalAt(static_cast<int>(std::floor(onGame.x() * screenRatio)), drawingRatio());
            const int y = logicalAt(static_cast<int>(std::floor(onGame.y() * screenRatio)), drawingRatio());
            if (x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight) flow_.onLeftPress(x, y);
        }
    }
    QWidget::mousePressEvent(event);
}

void GameView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no press of its own: Qt's default would make it one.
    event->accept();
}

void GameView::setBindings(const KeyBindings& bindings)
{
    storeChangedBindings(bindings_, bindings, settings_);
    bindings_ = bindings;
}

void GameView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (filling_) fitToWidget();
}

void GameView::setZoom(int zoom)
{
    state_.zoom = zoom;
    filling_ = false;
    scale_ = zoom / 100.0;
    origin_ = QPoint();
    setFixedSize(kViewWidth * zoom / 100, kViewHeight * zoom / 100);
    if (drawingRatio() != window_.devicePixelRatio()) remakeImages();
    update();
}

void GameView::setFilling(bool filling)
{
    if (!filling) {
        setZoom(state_.zoom);
        return;
    }
    filling_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fitToWidget();
}

void GameView::fitToWidget()
{
    // Whole device pixels for the game's side, so that its edges are sharp.
    const qreal screenRatio = devicePixelRatioF();
    const int deviceSide = static_cast<int>(std::floor(std::min(width(), height()) * screenRatio));
    if (deviceSide <= 0) return;
    scale_ = deviceSide / (kViewWidth * screenRatio);
    const int side = static_cast<int>(std::ceil(deviceSide / screenRatio));
    origin_ = QPoint((width() - side) / 2, (height() - side) / 2);
    if (drawingRatio() != window_.devicePixelRatio()) remakeImages();
    ownDrawing_ = QRegion();
    repaintRequested_ = true;
    update();
}

void GameView::remakeImages()
{
    window_ = makeWindowImage(palette().color(QPalette::Window), drawingRatio());
    if (offscreen_) offscreen_ = std::make_unique<OffscreenBuffer>(window_.devicePixelRatio());
    ownDrawing_ = QRegion();
    repaintRequested_ = true;
}

QRect GameView::widgetRect(const QRect& logical) const
{
    if (scale_ == 1.0 && origin_.isNull()) return logical;
    return toLogical(toDevice(logical, drawingRatio()), devicePixelRatioF()).translated(origin_);
}

void GameView::startTickTimer()
{
    tickTimer_.start(kTickMs, Qt::PreciseTimer, this);
    emit tickTimerChanged(true);
}

void GameView::stopTickTimer()
{
    tickTimer_.stop();
    emit tickTimerChanged(false);
}

void GameView::sleep(int ms)
{
    // The window takes no events in the designed pause before a game's first piece falls, so the
    // pictures of the draw that follows are decoded in it, and only what is left of it is slept.
    QElapsedTimer spent;
    spent.start();
    art_.decode(render::picturesInForce(state_.tilesetId, state_.backgroundId, state_.themeId, state_.paused),
                drawingRatio());
    const qint64 left = ms - spent.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
}

std::uint32_t GameView::tickCount()
{
    // steady_clock is the monotonic clock since boot on Linux.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

void GameView::setTitle(std::string_view title) { window()->setWindowTitle(QString::fromUtf8(title)); }

void GameView::createOffscreen()
{
    // A new game starts its clock at 0; a kept game taken up brings its own. One that never
    // ticked counts too, but it is taken up at the start, before there is a game to tell it from.
    if (state_.playTicks == 0) ++gamesBegun_;
    // The same images cleared: a new pair for every new game, allocated before the old pair was
    // freed, left the heap larger after some of them.
    if (offscreen_ && offscreen_->image.devicePixelRatio() == window_.devicePixelRatio())
        offscreen_->clear();
    else
        offscreen_ = std::make_unique<OffscreenBuffer>(window_.devicePixelRatio());
}

bool GameView::hasOffscreen() const { return offscreen_ != nullptr; }

void GameView::keepPicturesInForce()
{
    const std::array<int, 4> choices{state_.tilesetId, state_.backgroundId, state_.themeId, state_.paused ? 1 : 0};
    if (choices == keptChoices_) return;
    keptChoices_ = choices;
    art_.keepOnly(render::picturesInForce(state_.tilesetId, state_.backgroundId, state_.themeId, state_.paused));
}

void GameView::drawBoard()
{
    if (!offscreen_) return;
    keepPicturesInForce();
    // A paint from the system composes the whole board, as a first paint or an expose needs.
    if (insidePaint_) offscreen_->shown.valid = false;
    const QRect changed = render::drawBoard(state_, *offscreen_, window_, art_);
    if (!changed.isEmpty()) present(changed);
}

void GameView::drawSidePanel()
{
    if (!offscreen_) return;
    keepPicturesInForce();
    // Deliberate: see docs/architecture.md, "Quirks".
    shownBest_ = static_cast<std::uint32_t>(readBestScore(settings_));
    render::drawSidePanel(state_, shownBest_, *offscreen_, window_, art_);
    present(kPanelRect);
}

void GameView::drawNextPreview(int x, int y)
{
    {
        QPainter painter(&window_);
        render::drawNextPreview(state_, painter, x, y, art_);
    }
    present(previewRect(x, y));
}

void GameView::drawNumber(std::uint32_t value, int x, int y)
{
    {
        QPainter painter(&window_);
        render::drawNumber(state_, painter, value, x, y, art_);
    }
    present(QRect(x, y, kNumberDigits * kDigitSize, kDigitSize));
}

void GameView::repaintView()
{
    // A Size command sets the zoom in the state; the view takes it here.
    if (!filling_ && state_.zoom / 100.0 != scale_) {
        setZoom(state_.zoom);
        emit zoomChanged();
    }
    repaintRequested_ = true;
    update();
}

void GameView::playSoundEffect(std::string_view name)
{
    if (firstFrameHandled_) loadSoundUnlessMuted();
    if (sound_) sound_->playSoundEffect(name, state_.soundMuted);
}

void GameView::loadSoundUnlessMuted()
{
    // Muted, the sound system (4.6 MB of libraries) loads only once an effect is to be heard.
    if (!sound_ && state_.soundMuted == 0) sound_ = std::make_unique<sound::SoundEffects>();
}

BestScore GameView::storeBestScore(int score)
{
    switch (settings::storeBestScore(score, settings_)) {
    case WriteOutcome::Declined: break;
    case WriteOutcome::Written: return BestScore::Stored;
    case WriteOutcome::Queued: return BestScore::Pending;
    case WriteOutcome::Failed: return BestScore::NotSaved;
    }
    return BestScore::NotBest;
}

void GameView::writeSetting(std::string_view key, std::string_view text) { settings_.writeSetting(key, text); }

bool GameView::recordGame(const control::GameResult& game)
{
    const ScoreRow row{game.score, game.rows, game.level, game.playSeconds, endedNow()};
    switch (recordScore(row, settings_)) {
    case WriteOutcome::Written:
    case WriteOutcome::Queued: recorded_ = row; return true;
    case WriteOutcome::Declined:
    case WriteOutcome::Failed: break;
    }
    recorded_.reset();
    return false;
}

void GameView::showGameOver(int score, BestScore best, bool showsScores)
{
    if (gameOver_ == nullptr) {
        gameOver_ = new GameOverDialog(score, best, window());
    } else {
        gameOver_->setResult(score, best);
    }
    // The table is part of the hand-over: the activation rule hears of its close only, as of the box's.
    emit gameOverBoxOpening();
    // Told before the box opens: the box takes the screen reader's attention once it shows.
    gameOverShowing_ = true;
    notifyViewChanged(*this);
    gameOver_->exec();
    if (showsScores) scoresDialog(recorded_, true).exec();
    gameOverShowing_ = false;
    emit gameOverBoxClosed();
}

void GameView::showScores() { scoresDialog(std::nullopt, false).exec(); }

ScoresDialog& GameView::scoresDialog(const std::optional<settings::ScoreRow>& highlight, bool followsGameOver)
{
    if (scores_ == nullptr)
        scores_ = new ScoresDialog(settings_, settings_, highlight, window());
    else
        scores_->showRows(highlight);
    scores_->setFollowsGameOver(followsGameOver);
    return *scores_;
}

bool GameView::keepGameAtExit()
{
    lateTake_.stop();
    if (state_.keepGame == 0) return true;
    // Only what this run put in the file is its to replace or remove: a game another copy kept, or
    // one this run could not take, stays.
    if (flow_.gameInProgress()) return storeKeptGame(settings_, keptGameOf(state_), keptByThisRun_);
    dropKeptGame(settings_, keptByThisRun_);
    return true;
}

void GameView::takeKeptGameLate()
{
    // Once the player plays the new game, or has turned Keep Game off, the kept one waits for a
    // later start: the game the player is playing is never taken away.
    if (flow_.playerHasPlayed() || state_.keepGame == 0) {
        lateTake_.stop();
        qCWarning(lcKlotzfall) << "kept game: play began while the settings file was busy - a kept game stays "
                                  "for a later start";
        return;
    }
    const KeptGameTake taken = takeKeptGame(settings_, 0);
    if (taken.busy) return;
    lateTake_.stop();
    if (!taken.game) return;
    restoreKeptGame(state_, *taken.game);
    if (hasOffscreen())
        flow_.resumeNow();
    else
        flow_.resumeAtFirstDraw();
}

void GameView::setStatusBarShown(bool shown) { emit statusBarShownChanged(shown); }

void GameView::showStatus(const control::StatusFacts& facts) { emit statusChanged(facts); }

void GameView::openMakerPage()
{
    // Each click would start a browser; a burst of clicks starts one.
    constexpr qint64 kMinMakerPageIntervalMs = 1000;
    if (makerPageOpened_.isValid() && makerPageOpened_.elapsed() < kMinMakerPageIntervalMs) return;
    makerPageOpened_.start();
    launchMakerPage();
}

void GameView::present(const QRect& rect)
{
    // Every score, best score and pause the player sees passes here; a screen reader hears of it too.
    notifyViewChanged(*this);
    if (insidePaint_) return;
    const QRect shown = widgetRect(rect);
    // The window image holds the widget's pixels at their places unless the game sits off the corner.
    if (painted_ && origin_.isNull() && directPresenter_.present(*this, window_, shown)) return;
    ownDrawing_ += shown;
    update(shown);
}

}  // namespace klotzfall::shell
