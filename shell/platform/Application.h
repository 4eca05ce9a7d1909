// The application: names the settings store, creates the one main window with its
// view, shows it, and handles the About and Exit commands. Soon after the start it removes what an
// earlier run's broken-off settings write left behind.
#pragma once

#include <QApplication>
#include <memory>

namespace klotzfall::shell {

class MainWindow;

class Application final : public QApplication {
    Q_OBJECT
public:
    // The program's own options are answered before (CommandLine.h): the arguments go to Qt alone.
    Application(int& argc, char** argv);
    ~Application() override;

    // Creates and shows the main window; its first paint starts the first game.
    bool initInstance();
    // Destroys the main window, and with it the view and its game.
    void exitInstance();

    MainWindow* mainWindow() const { return mainWindow_.get(); }

    void onAbout();
    // File > Exit: closes the main window, and with it the help window and the program.
    void onExit();

    // Once the main window has closed, no input or tick reaches anything: whatever the player
    // queued meanwhile, and whatever menu or box was open, the program only ends.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void onCommand(int commandId);
    void onMainFrameClosed();

    // When the temporaries of an earlier run's broken-off settings write are looked for.
    static constexpr int kStaleCleanupDelayMs = 1000;

    bool closing_ = false;

    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace klotzfall::shell
