// The game's view: owns the GameState, the off-screen image and the window image, turns Qt's
// events into calls of the game flow and gives the flow its platform services with Qt.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "control/GameFlow.h"
#include "control/GamePlatform.h"
#include "game/GameState.h"
#include "render/ArtCatalogue.h"
#include "render/OffscreenBuffer.h"
#include "settings/KeptGameStore.h"
#include "settings/ScoreTable.h"
#include "settings/Store.h"
#include "shell/input/KeyBindings.h"
#include "shell/platform/Language.h"
#include "shell/windows/DirectPresent.h"
#include "sound/SoundEffects.h"

namespace klotzfall::shell {

class GameOverDialog;
class ScoresDialog;

class GameView final : public QWidget, private control::GamePlatform {
    Q_OBJECT
public:
    explicit GameView(QWidget* parent = nullptr);
    ~GameView() override;

    control::GameFlow& flow() { return flow_; }
    const game::GameState& state() const { return state_; }
    // The keys in force: the view's piece keys and the menus' shortcuts.
    const KeyBindings& bindings() const { return bindings_; }
    // Puts new bindings in force and stores the rows that changed in [Controls].
    void setBindings(const KeyBindings& bindings);
    // What the window shows, as the program last drew it, at the device pixel ratio of its screen.
    const QImage& windowImage() const { return window_; }
    // The best score as the panel last showed it (0 before its first composition).
    std::uint32_t shownBestScore() const { return shownBest_; }
    // The games begun since the view was made (a kept game taken up counts only if it had not yet
    // ticked), and whether a game-over box shows: what a screen reader is told of as it happens.
    unsigned gamesBegun() const { return gamesBegun_; }
    bool gameOverShowing() const { return gameOverShowing_; }
    bool isTicking() const { return tickTimer_.isActive(); }

    // Fixes the view at zoom per cent of its logical size and draws it at that multiple of the
    // screen's ratio; the game itself stays in its 500 x 500 logical pixels.
    void setZoom(int zoom);
    // In full screen the view takes any size and draws the game at the largest size that fits,
    // centred, the rest black; leaving it returns to the zoom in force.
    void setFilling(bool filling);
    // Device pixels per logical pixel of the game: the screen's ratio times the size.
    qreal drawingRatio() const { return devicePixelRatioF() * scale_; }
    // The widget rectangle that shows a logical rectangle of the game.
    QRect widgetRect(const QRect& logical) const;
    // File > Scores...: the table of the best ten, modally, nothing highlighted.
    void showScores();
    // At exit, with Keep Game on: the game in progress goes to the kept game's file unless a game
    // this run did not keep lies there; with none (a game that ended) the game this run kept goes.
    // False when a game in progress could not be kept (the warnings say why); true when it was, or
    // there was none to keep.
    bool keepGameAtExit();
    // While the start could not take the kept game: another try every so often.
    static constexpr int kLateTakeRetryMs = 50;

signals:
    // Around the game-over box, so the frame can tell the box's activation changes from the player's.
    void gameOverBoxOpening();
    void gameOverBoxClosed();
    // Once, after the first frame: what may be slow to start (sound, controllers) starts then.
    void firstFrameShown();
    // After each tick of the game, and when the tick timer starts or stops.
    void ticked();
    void tickTimerChanged(bool running);
    // A Size command changed the view's size; the frame follows it.
    void zoomChanged();
    // Options > Show Status Bar flipped; the frame shows or hides the bar.
    void statusBarShownChanged(bool shown);
    // The status bar's facts changed.
    void statusChanged(const control::StatusFacts& facts);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startTickTimer() override;
    void stopTickTimer() override;
    void sleep(int ms) override;
    std::uint32_t tickCount() override;
    void setTitle(std::string_view title) override;
    void createOffscreen() override;
    bool hasOffscreen() const override;
    void drawBoard() override;
    void drawSidePanel() override;
    void drawNextPreview(int x, int y) override;
    void drawNumber(std::uint32_t value, int x, int y) override;
    void repaintView() override;
    void setStatusBarShown(bool shown) override;
    void showStatus(const control::StatusFacts& facts) override;
    void playSoundEffect(std::string_view name) override;
    control::BestScore storeBestScore(int score) override;
    void writeSetting(std::string_view key, std::string_view text) override;
    bool recordGame(const control::GameResult& game) override;
    void showGameOver(int score, control::BestScore best, bool showsScores) override;
    void openMakerPage() override;
    // The view's one table of the best ten, read afresh, for the game over or for the menu.
    ScoresDialog& scoresDialog(const std::optional<settings::ScoreRow>& highlight, bool followsGameOver);

    // Shows a rectangle of the window image that the program has just drawn.
    void present(const QRect& rect);
    // Makes the images again at the drawing ratio, to be composed whole by the next paint.
    void remakeImages();
    // The scale and the game's place for a filling view of the widget's size.
    void fitToWidget();
    // After a choice of tile set, background or theme (or the pause) changed, the cache lets go of
    // the pictures no longer in force.
    void keepPicturesInForce();
    // Makes the sound effects, loading the sound system, unless they exist or the sound is off.
    void loadSoundUnlessMuted();
    // One try for the kept game that the start found busy: it takes the place of the new game
    // while the player has not played it.
    void takeKeptGameLate();

    game::GameState state_;
    std::unique_ptr<render::OffscreenBuffer> offscreen_;
    QImage window_;
    render::ArtCache art_{gameLanguage()};  // the pictures with words in the game's language
    // Tile set, background, theme and pause as the cache last kept their pictures.
    std::array<int, 4> keptChoices_{};
    // The registry on Windows, the INI file elsewhere; every call names it settings_.
    std::unique_ptr<settings::Store> store_ = settings::makeSettingsStore();
    settings::Store& settings_ = *store_;
    // What this run put in the kept game's file, the only kept game it may replace or remove.
    settings::KeptByThisRun keptByThisRun_;
    QTimer lateTake_;
    // Made after the first frame: the sound system may be slow to answer.
    std::unique_ptr<sound::SoundEffects> sound_;  // null until the first frame, and while muted until an effect is due
    bool firstFrameHandled_ = false;
    control::GameFlow flow_;
    KeyBindings bindings_;
    QBasicTimer tickTimer_;
    // Parts of the view that wait to show what the program drew; a paint beyond them is the system's.
    QRegion ownDrawing_;
    DirectPresenter directPresenter_;
    // Until the first paint the window shows nothing of the view to draw over directly.
    bool painted_ = false;
    bool repaintRequested_ = false;
    bool insidePaint_ = false;
    bool watchesScreen_ = false;
    // The size: zoom / 100 in a window, the largest that fits in full screen.
    qreal scale_ = 1.0;
    // Where the game's top-left lies in the widget; only a filling view moves it.
    QPoint origin_;
    bool filling_ = false;
    // One game-over box for the view's life, owned by the main window as its parent.
    QPointer<GameOverDialog> gameOver_;
    // One table likewise: a table made anew at each game over built a window, its icon and its
    // backing store each time, big short-lived blocks that left the heap larger after some of them.
    QPointer<ScoresDialog> scores_;
    // When the maker's page was last handed to the browser.
    QElapsedTimer makerPageOpened_;
    std::uint32_t shownBest_ = 0;
    unsigned gamesBegun_ = 0;
    bool gameOverShowing_ = false;
    // The last game entered in the table, highlighted in the table that follows its game-over box.
    std::optional<settings::ScoreRow> recorded_;
};

}  // namespace klotzfall::shell
