// The self-update replacing the program file: at every instant the program's name
// holds a whole, runnable program, whichever step fails and wherever the process ends;
// a failure leaves the old program and says why, and the next check finishes the job.
#include "shell/common/UpdateCheckUnt.h"

#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ClientUpdate::ReplaceStep;

const QByteArray kOld = "#!/bin/sh\necho vieja\n";
const QByteArray kNew = "#!/bin/sh\necho nueva\n# " + QByteArray(200000, 'x') + "\n";

const ReplaceStep kSteps[] = {ReplaceStep::Write, ReplaceStep::Sync, ReplaceStep::KeepOld, ReplaceStep::Rename};

void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.setPermissions(mode));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
}

// What the program prints when started, or why it did not run.
QString started(const QString& program)
{
    QProcess p;
    p.start(program, {});
    if (!p.waitForFinished(10000))
        return QStringLiteral("<no arrancó: %1>").arg(p.errorString());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<falló>");
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

class ProgramReplacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("quorla-main"));
        waiting = dir.filePath(QStringLiteral("Update/quorla-main"));
        writeFile(program, kOld, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // A download is written 0644: only the replacement gives it the program's mode.
        writeFile(waiting, kNew, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    // The program is the old one, whole, runnable, with its mode; nothing half made beside it.
    void expectOldInPlace(const char* when)
    {
        EXPECT_EQ(contents(program), kOld) << when;
        EXPECT_EQ(modeOf(program), 0755) << when;
        EXPECT_EQ(started(program), QStringLiteral("vieja")) << when;
    }
    void expectNewInPlace(const char* when)
    {
        EXPECT_EQ(contents(program), kNew) << when;
        EXPECT_EQ(modeOf(program), 0755) << when;
        EXPECT_EQ(started(program), QStringLiteral("nueva")) << when;
        EXPECT_EQ(contents(program + QStringLiteral("_old")), kOld) << when;
        EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".nuevo~"))) << when;
    }

    Umask022 umask;
    QTemporaryDir dir;
    QString program, waiting;
};

const char* stepName(ReplaceStep s)
{
    switch (s) {
    case ReplaceStep::Write: return "escritura";
    case ReplaceStep::Sync: return "disco";
    case ReplaceStep::KeepOld: return "anterior";
    case ReplaceStep::Rename: return "cambio de nombre";
    }
    return "?";
}

} // namespace

TEST_F(ProgramReplacement, AFailureAtAnyStepLeavesTheOldProgramAndSaysWhy)
{
    for (ReplaceStep failing : kSteps) {
        const QString why = ClientUpdate::replaceFile(waiting, program, [&](ReplaceStep s) { return s != failing; });
        EXPECT_FALSE(why.isEmpty()) << stepName(failing);
        expectOldInPlace(stepName(failing));
        EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".nuevo~"))) << stepName(failing);
    }
    EXPECT_EQ(ClientUpdate::replaceFile(waiting, program), QString());
    expectNewInPlace("sin falla");
}

TEST_F(ProgramReplacement, AProcessEndedAtAnyStepLeavesAWholeRunnableProgram)
{
    for (ReplaceStep dying : kSteps) {
        // A child process replaces the program and is killed just before the step.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ClientUpdate::replaceFile(waiting, program, [&](ReplaceStep s) {
                if (s == dying)
                    ::raise(SIGKILL);
                return true;
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << stepName(dying);
        expectOldInPlace(stepName(dying));
    }
    // Ended right after the last step: the new program, whole.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ClientUpdate::replaceFile(waiting, program);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    expectNewInPlace("después del último paso");
}

TEST_F(ProgramReplacement, TheNextCheckFinishesWhatAnEndedOneLeft)
{
    // What an update killed before its rename leaves: the new file half made, and "_old".
    writeFile(program + QStringLiteral(".nuevo~"), kNew.left(100), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(::link(QFile::encodeName(program).constData(), QFile::encodeName(program + QStringLiteral("_old")).constData()), 0);
    QStringList lines;
    ClientUpdate::CopiarActualizacion(dir.filePath(QStringLiteral("Update/")), dir.path() + QLatin1Char('/'),
                                      [&](const QString& l) { lines << l; });
    EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
    expectNewInPlace("siguiente verificación");
    EXPECT_FALSE(QFileInfo::exists(waiting));

    // A file that cannot be replaced is reported, stays waiting, and the old one runs.
    writeFile(waiting, kNew, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(program);
    writeFile(program, kOld, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QDir().mkpath(program + QStringLiteral(".nuevo~/ocupado"));
    ClientUpdate::CopiarActualizacion(dir.filePath(QStringLiteral("Update/")), dir.path() + QLatin1Char('/'),
                                      [&](const QString& l) { lines << l; });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No se pudo actualizar ") + QDir::toNativeSeparators(program)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("sigue la versión anterior y se intentará de nuevo en la próxima verificación.")));
    expectOldInPlace("reemplazo imposible");
    EXPECT_TRUE(QFileInfo::exists(waiting));
}

TEST(UpdateNames, NamesFromTheServerAreBareAndMeanTheSameOnWindows)
{
    const struct {
        const char* name;
        const char* bare;   // nullptr: refused
    } files[] = {
        {"quorla", "quorla"}, {" HOME.BPL ", "HOME.BPL"}, {"nomina.rpt", "nomina.rpt"},
        {"a\nb.bpl", nullptr}, {"x.bpl\n", nullptr}, {"\tx.bpl", nullptr}, {"a\rb", nullptr},
        {"CON", nullptr}, {"NUL.txt", nullptr}, {"COM1", nullptr}, {"lpt9.dll", nullptr}, {"aux .rpt", nullptr},
        {"x.bpl.", nullptr}, {"a\u202Elpb.exe", nullptr}, {"a/b", nullptr}, {"..", nullptr}, {"C:x", nullptr}, {"", nullptr},
        {"CONSOLA.bpl", "CONSOLA.bpl"},
    };
    for (const auto& c : files) {
        QString why;
        const std::optional<QString> bare = ClientUpdate::bareFileName(QString::fromUtf8(c.name), &why);
        EXPECT_EQ(bare.has_value(), c.bare != nullptr) << c.name;
        if (bare && c.bare)
            EXPECT_EQ(*bare, QString::fromUtf8(c.bare)) << c.name;
        if (!bare)
            EXPECT_FALSE(why.isEmpty()) << c.name;
    }
    const struct {
        const char* folder;
        const char* relative;
    } folders[] = {
        {"Reportes\\Nomina", "Reportes/Nomina"}, {".", ""}, {"Reportes\\CON", nullptr}, {"a\tb", nullptr},
        {"Reportes\\x.", nullptr}, {"..\\x", nullptr}, {"nul\\x", nullptr},
    };
    for (const auto& c : folders) {
        const std::optional<QString> rel = ClientUpdate::relativeFolder(QString::fromUtf8(c.folder));
        EXPECT_EQ(rel.has_value(), c.relative != nullptr) << c.folder;
        if (rel && c.relative)
            EXPECT_EQ(*rel, QString::fromUtf8(c.relative)) << c.folder;
    }
}
