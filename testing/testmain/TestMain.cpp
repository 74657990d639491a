// main() of every test executable: a headless QApplication, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

extern const char quorlaDefaultSourceDir[];

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // CTest names the build folder; a test run by hand finds it beside its own folder
    // (<build>/tests/<exe>), so the modules and libraries it loads are the ones just built.
    if (qEnvironmentVariableIsEmpty("QUORLA_TEST_BINARY_DIR"))
        qputenv("QUORLA_TEST_BINARY_DIR", QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QUORLA_SOURCE_DIR"))
        qputenv("QUORLA_SOURCE_DIR", quorlaDefaultSourceDir);
    QApplication::setOrganizationName(QStringLiteral("Talvex"));
    QApplication::setApplicationName(QStringLiteral("QuorlaTests"));
    return RUN_ALL_TESTS();
}
