// The program: the main window and nothing else; everything it needs is found
// beside it (ini file, Modules/, Images/).
#include "shell/program/ProgramUpdateUnt.h"
#include "shell/program/StartupProbe.h"
#include "shell/program/frmMainUnt.h"

#include <QApplication>

#include <dlfcn.h>

#include <thread>

namespace {

// Reading the machine's font configuration is the longest single step before the first
// paint, and it needs nothing of Qt: where fonts come from fontconfig (loaded with the
// GUI library, before main), a helper thread reads it while the application and the main
// window are built, and the window waits for it before its first layout. Whoever asks
// fontconfig first reads the configuration, once; were the helper still reading when a
// font is needed, both would read and the library would keep one, so the order changes
// only the time.
class FontConfigReader {
public:
    FontConfigReader()
    {
        using InitFn = int (*)();
        if (auto init = reinterpret_cast<InitFn>(::dlsym(RTLD_DEFAULT, "FcInit")))
            m_thread = std::thread([init] { init(); });
    }
    ~FontConfigReader() { wait(); }
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;

    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

} // namespace

int main(int argc, char** argv)
{
    StartupProbe::mark("main");
    FontConfigReader fonts;
    QApplication app(argc, argv);
    StartupProbe::mark("application");
    QApplication::setOrganizationName(QStringLiteral("Talvex"));
    QApplication::setApplicationName(QStringLiteral("quorla"));
    QApplication::setApplicationDisplayName(QStringLiteral("quorla"));
    TfrmMain::setUpdateTaskStarter(&ProgramUpdate::start);
    TfrmMain main;
    fonts.wait();
    main.showMaximized();
    return app.exec();
}
