// The program while its main window cannot be built yet: an empty window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Talvex"));
    QApplication::setApplicationName(QStringLiteral("quorla"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("quorla"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
