// The application: names the settings store, creates the one main window with its document and
// view, shows it, and handles the About and Exit commands.
#pragma once

#include <QApplication>
#include <memory>

namespace klotzfall::shell {

class CMainFrame;

class CStakkoApp final : public QApplication {
    Q_OBJECT
public:
    // The program defines no command-line options: the arguments go to Qt alone.
    CStakkoApp(int& argc, char** argv);
    ~CStakkoApp() override;

    // Creates and shows the main window; its first paint starts the first game.
    bool InitInstance();
    // Destroys the main window, and with it the view and its game.
    void ExitInstance();

    CMainFrame* mainFrame() const { return mainFrame_.get(); }

    void OnAbout();

    // Once the main window has closed, no input or tick reaches anything: whatever the player
    // queued meanwhile, and whatever menu or box was open, the program only ends.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void OnCommand(int commandId);
    void onMainFrameClosed();

    bool closing_ = false;

    std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace klotzfall::shell
