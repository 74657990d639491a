// The program: starts the shell's main window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Talvex"));
    QApplication::setApplicationName(QStringLiteral("Quorla"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Quorla"));
    w.setCentralWidget(new QLabel(QStringLiteral("Quorla")));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
