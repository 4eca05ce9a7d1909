#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "ShellTestSupport.h"
#include "shell/platform/Application.h"

using namespace klotzfall::shell;

namespace {

Application* app = nullptr;

}  // namespace

Application& testApp() { return *app; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The settings store lives in a folder of this run, never in the real home.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    app = &application;
    useSteppingBoxClock();
    return RUN_ALL_TESTS();
}
