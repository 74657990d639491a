// The program: the main window and nothing else; everything it needs is found
// beside it (ini file, Modules/, Images/).
#include "shell/program/ProgramUpdateUnt.h"
#include "shell/program/StartupProbe.h"
#include "shell/program/frmMainUnt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    StartupProbe::mark("main");
    QApplication app(argc, argv);
    StartupProbe::mark("application");
    QApplication::setOrganizationName(QStringLiteral("Talvex"));
    QApplication::setApplicationName(QStringLiteral("quorla"));
    QApplication::setApplicationDisplayName(QStringLiteral("quorla"));
    TfrmMain::setUpdateTaskStarter(&ProgramUpdate::start);
    TfrmMain main;
    main.showMaximized();
    return app.exec();
}
