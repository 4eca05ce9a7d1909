// The game's view: owns the GameState, the off-screen image and the window image, turns Qt's
// events into calls of the game flow and gives the flow its platform services with Qt.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "control/GameFlow.h"
#include "control/GamePlatform.h"
#include "game/GameState.h"
#include "render/ArtCatalogue.h"
#include "render/OffscreenBuffer.h"
#include "settings/SettingsStore.h"
#include "sound/SoundEffects.h"

class CStakkoView final : public QWidget, private GamePlatform {
    Q_OBJECT
public:
    explicit CStakkoView(QWidget* parent = nullptr);
    ~CStakkoView() override;

    GameFlow& Flow() { return flow_; }
    const GameState& State() const { return state_; }
    // What the window shows, as the program last drew it.
    const QImage& WindowImage() const { return window_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void StartTickTimer() override;
    void StopTickTimer() override;
    void Sleep(int ms) override;
    std::uint32_t TickCount() override;
    void SetTitle(std::string_view title) override;
    void CreateOffscreen() override;
    bool HasOffscreen() const override;
    void DrawBoard() override;
    void DrawSidePanel() override;
    void DrawNextPreview(int x, int y) override;
    void DrawNumber(std::uint32_t value, int x, int y) override;
    void RepaintView() override;
    void PlaySoundEffect(std::string_view name) override;
    bool StoreBestScore(int score) override;
    void WriteSetting(std::string_view key, std::string_view text) override;
    void ShowGameOver(int score, bool isNewBest) override;
    void OpenMakerPage() override;

    // Shows a rectangle of the window image that the program has just drawn.
    void Present(const QRect& rect);

    GameState state_;
    std::unique_ptr<OffscreenBuffer> offscreen_;
    QImage window_;
    ArtCache art_;
    SettingsStore settings_;
    // Made after the first frame: the sound system may be slow to answer.
    std::unique_ptr<SoundEffects> sound_;
    GameFlow flow_;
    QBasicTimer tickTimer_;
    // Parts of the view that wait to show what the program drew; a paint beyond them is the system's.
    QRegion ownDrawing_;
    bool repaintRequested_ = false;
    bool insidePaint_ = false;
    // When the maker's page was last handed to the browser.
    QElapsedTimer makerPageOpened_;
};
