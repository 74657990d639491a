// The start-up benchmark's anchor: a bare main window, built like the program and
// measured by the same probe (the first paint of the window ends it).
#include "shell/program/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    StartupProbe::mark("main");
    QApplication app(argc, argv);
    StartupProbe::mark("application");
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("quorla"));
    w.showMaximized();
    StartupProbe::mark("window");
    StartupProbe::quitOnFirstPaint(&w);
    return app.exec();
}
