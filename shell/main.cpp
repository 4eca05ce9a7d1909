#include "shell/CStakkoApp.h"

using namespace klotzfall::shell;

int main(int argc, char** argv)
{
    CStakkoApp app(argc, argv);
    if (!app.InitInstance()) return 0;
    const int status = app.exec();
    app.ExitInstance();
    return status;
}
