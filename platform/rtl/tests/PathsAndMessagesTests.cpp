#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(SafePath, StaysInsideTheRootAndIgnoresCase)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/Modules";
    touch(root + "/home.bpl");
    touch(root + "/Sub/Data.TXT");
    touch(tmp.path() + "/secret.txt");

    for (const char* bad : {"..\\..\\x", "/etc/passwd", "a/../../b", "..", "C:\\Windows\\x.dll", "\\\\srv\\share\\f", "", "  "})
        EXPECT_FALSE(SafePath::resolve(root, QString::fromUtf8(bad)).has_value()) << bad;

    EXPECT_EQ(SafePath::resolve(root, "HOME.BPL"), root + "/home.bpl");
    EXPECT_EQ(SafePath::resolve(root, "sub\\data.txt"), root + "/Sub/Data.TXT");
    EXPECT_EQ(SafePath::resolve(root, "a/../home.bpl"), root + "/home.bpl");
    EXPECT_EQ(SafePath::resolve(root, "SUB/nuevo.txt"), root + "/Sub/nuevo.txt");
    EXPECT_EQ(SafePath::resolve(root, "nueva/x.txt"), root + "/nueva/x.txt");

    // A link inside the root that leads out of it.
    ASSERT_TRUE(QFile::link(tmp.path(), root + "/fuera"));
    EXPECT_FALSE(SafePath::resolve(root, "fuera/secret.txt").has_value());

    EXPECT_EQ(SafePath::fileNameOnly("a/b\\c:d*e?.txt"), "abcde.txt");
}

TEST(SafePath, APlainNameIsOneNameThatStaysInItsFolder)
{
    const struct {
        const char* typed;
        const char* plain;
    } cases[] = {{"EPS001", "EPS001"}, {"../x", ".._x"},   {"..", "_"},       {".", "_"},  {"", "_"},
                 {"C:\\datos", "C__datos"}, {"a/b", "a_b"}, {"a\tb", "a_b"}, {"...", "___"},
                 // Names Windows reads otherwise: devices, blanks and dots at the end, direction marks.
                 {"CON", "_CON"}, {"nul.pdf", "_nul.pdf"}, {"COM1.txt", "_COM1.txt"}, {"LPT1", "_LPT1"},
                 {"aux .pdf", "_aux .pdf"}, {"COM\u00B9", "_COM\u00B9"}, {"CONSULTA", "CONSULTA"}, {"COM10", "COM10"},
                 {"EPS001. ", "EPS001__"}, {"   ", "___"}, {"a\u202Efdp.exe", "a_fdp.exe"}, {"x\x7fy", "x_y"}};
    for (const auto& c : cases)
        EXPECT_EQ(SafePath::plainName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.plain)) << c.typed;
}

TEST(SafePath, AFileNameFromDataMeansTheSameOnEverySystemOrIsNothing)
{
    const struct {
        const char* reported;
        const char* name;   // "" : nothing usable, the caller refuses it
    } cases[] = {{"informe.pdf", "informe.pdf"}, {"a/b\\c:d*e?.txt", "abcde.txt"},
                 {"CON", "_CON"}, {"NUL.pdf", "_NUL.pdf"}, {"com1.txt", "_com1.txt"}, {"LPT1", "_LPT1"}, {"aux.pdf", "_aux.pdf"},
                 {"informe.pdf. . ", "informe.pdf"}, {"  informe.pdf", "informe.pdf"}, {"a\u202Efdp.exe", "afdp.exe"},
                 {"\u2067x\u2069.pdf", "x.pdf"}, {".", ""}, {"..", ""}, {"   ", ""}, {" . ", ""}, {"", ""}, {"\n\t", ""},
                 {".bashrc", ".bashrc"}};
    for (const auto& c : cases)
        EXPECT_EQ(SafePath::fileNameOnly(QString::fromUtf8(c.reported)), QString::fromUtf8(c.name)) << c.reported;
}

TEST(SafePath, LinksLeadingOutAreRefusedWhetherTheirTargetExistsOrNot)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/Recursos";
    QDir().mkpath(root + "/sub");
    QDir().mkpath(tmp.path() + "/afuera");
    // Dangling links: writing through them would create files outside the root.
    ASSERT_TRUE(QFile::link(tmp.path() + "/afuera/nuevo.txt", root + "/colgado.txt"));
    ASSERT_TRUE(QFile::link("../../afuera/nada", root + "/sub/relativo"));
    ASSERT_TRUE(QFile::link(tmp.path() + "/no-existe/dir", root + "/carpeta"));
    // A chain: a link inside pointing to another link inside that leads out.
    ASSERT_TRUE(QFile::link(root + "/colgado.txt", root + "/cadena.txt"));
    // Links that stay inside, existing or not.
    ASSERT_TRUE(QFile::link(root + "/sub", root + "/atajo"));
    ASSERT_TRUE(QFile::link("sub/futuro.txt", root + "/pendiente.txt"));
    // A loop.
    ASSERT_TRUE(QFile::link(root + "/b", root + "/a"));
    ASSERT_TRUE(QFile::link(root + "/a", root + "/b"));

    struct Case { const char* name; bool accepted; };
    const Case cases[] = {
        {"colgado.txt", false}, {"sub/relativo", false}, {"carpeta/x.txt", false}, {"cadena.txt", false},
        {"a", false}, {"atajo/x.txt", true}, {"pendiente.txt", true}, {"sub/nuevo.txt", true},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(SafePath::resolve(root, c.name, &why).has_value(), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(why, QString("El nombre \"%1\" lleva fuera de la carpeta permitida").arg(c.name)) << c.name;
        }
    }
    EXPECT_EQ(SafePath::physicalPath(root + "/colgado.txt"), QDir::cleanPath(QFileInfo(tmp.path()).canonicalFilePath() + "/afuera/nuevo.txt"));
}

TEST(SafePath, NamesLongerThanTheFileSystemTakesAreRefusedWithTheReason)
{
    QTemporaryDir tmp;
    QString why;
    const QString longName = QString(256, QLatin1Char('a')) + ".txt";
    EXPECT_FALSE(SafePath::resolve(tmp.path(), longName, &why).has_value());
    EXPECT_TRUE(why.contains("demasiado largo")) << why.toStdString();
    // Characters of two bytes count twice on file systems that count bytes.
    EXPECT_FALSE(SafePath::resolve(tmp.path(), QString(128, QChar(0xF1)), &why).has_value());
    EXPECT_TRUE(SafePath::resolve(tmp.path(), QString(250, QLatin1Char('a')), &why).has_value());

    QString deep;
    for (int i = 0; i < 40; ++i)
        deep += QString(120, QLatin1Char('d')) + "/";
    EXPECT_FALSE(SafePath::resolve(tmp.path(), deep + "x.txt", &why).has_value());
    EXPECT_TRUE(why.contains("demasiado larga")) << why.toStdString();

    EXPECT_FALSE(SafePath::resolve(tmp.path(), "/etc/passwd", &why).has_value());
    EXPECT_EQ(why, QString::fromUtf8("El nombre \"/etc/passwd\" no puede ser una ruta completa"));

    ProgramFolder::setPath(tmp.path());
    try {
        ProgramFolder::subFolder(longName);
        ADD_FAILURE() << "a folder with a name too long";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Carpeta no válida: El nombre"))) << e.message().toStdString();
    }
    ProgramFolder::setPath(QString());
}

TEST(ProgramFolder, SubFoldersAreCreatedOrFoundWhateverTheirCase)
{
    QTemporaryDir tmp;
    ProgramFolder::setPath(tmp.path());
    QDir().mkdir(tmp.path() + "/modules");
    EXPECT_EQ(ProgramFolder::path(), tmp.path() + "/");
    EXPECT_EQ(ProgramFolder::subFolder("Modules"), tmp.path() + "/modules/");
    const QString temp = ProgramFolder::subFolder("Temp");
    EXPECT_EQ(temp, tmp.path() + "/Temp/");
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_THROW(ProgramFolder::subFolder("../x"), FileError);
    ProgramFolder::setPath(QString());
    EXPECT_NE(ProgramFolder::path(), tmp.path() + "/");
}

TEST(MessageService, RecorderAnswersFromItsScriptAndKeepsTexts)
{
    RecordingMessageService rec;
    ScopedMessageService scoped(rec);
    rec.answerDialog(mrYes);
    rec.answerInput("42");
    rec.cancelInput();
    rec.answerFile("/tmp/a.xlsx");

    ShowMessage("Hola");
    EXPECT_EQ(MessageDlg("¿Guardar?", mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(MessageDlg("¿Borrar?", mtConfirmation, mbYesNoCancel), mrCancel); // unscripted
    EXPECT_EQ(MessageDlg("¿Seguir?", mtConfirmation, mbYesNo), mrNo);
    QString v = "1";
    EXPECT_TRUE(InputQuery("Cantidad", "Digite la cantidad", v));
    EXPECT_EQ(v, "42");
    EXPECT_EQ(InputBox("Cantidad", "Otra", "9"), "9");
    EXPECT_EQ(MessageService::instance().getSaveFileName("Guardar", "", "Excel|*.xlsx"), "/tmp/a.xlsx");
    EXPECT_EQ(MessageService::instance().getOpenFileName("Abrir", "", ""), "");

    EXPECT_EQ(rec.texts(), QStringList({"Hola", "¿Guardar?", "¿Borrar?", "¿Seguir?", "Digite la cantidad", "Otra"}));
    EXPECT_EQ(rec.messages(), QStringList({"Hola"}));
    EXPECT_EQ(rec.unanswered(), 3);
    EXPECT_TRUE(rec.scriptConsumed());
}

TEST(MessageService, RecordsTheButtonEachQuestionStartsOn)
{
    RecordingMessageService rec;
    ScopedMessageService scoped(rec);
    struct Case { TMsgDlgButtons buttons; TMsgDlgBtn asked; TMsgDlgBtn expected; };
    const Case cases[] = {
        {mbYesNo, mbNo, mbNo},                  // irreversible steps start on "No"
        {mbYesNo, TMsgDlgBtn(0), mbYes},        // otherwise the first button
        {mbOKCancel, TMsgDlgBtn(0), mbOK},
        {mbYesNoCancel, mbCancel, mbCancel},
        {mbYesNo, mbCancel, mbYes},             // a button the dialog lacks is not the default
        {0, TMsgDlgBtn(0), mbOK},
    };
    for (const Case& c : cases) {
        rec.answerDialog(mrYes);
        EXPECT_EQ(c.asked ? MessageDlg("¿Seguro?", mtWarning, c.buttons, c.asked) : MessageDlg("¿Seguro?", mtWarning, c.buttons),
                  mrYes);
        EXPECT_EQ(rec.entries().back().defaultButton, c.expected) << c.buttons << " " << c.asked;
    }
}

TEST(MessageService, QtServiceNeverBlocksHeadless)
{
    QtMessageService qt;
    qt.showMessage("nadie mira");
    EXPECT_EQ(qt.messageDlg("¿Borrar?", mtConfirmation, mbYesNo), mrNo);
    QString v = "x";
    EXPECT_FALSE(qt.inputQuery("c", "p", v));
    EXPECT_EQ(v, "x");
    EXPECT_EQ(QtMessageService::toQtFilter("Excel (*.xlsx)|*.xlsx|Todos|*.*"), "Excel (*.xlsx);;Todos (*)");
    EXPECT_EQ(QtMessageService::toQtFilter("Textos (*.txt)"), "Textos (*.txt)");
}

TEST(Guarded, ShowsErrorsAndSwallowsAborts)
{
    RecordingMessageService rec;
    ScopedMessageService scoped(rec);
    guarded([] { throw AppError("No hay datos"); });
    guarded([] { throw ServerError("C0001 sin permiso"); });
    guarded([] { throw AbortError(); });
    guarded([] { throw std::runtime_error("boom"); });
    guarded([] { throw 42; });
    int sum = 0;
    auto slot = guardedSlot([&](int a, int b) { sum = a + b; if (a < 0) throw AppError("negativo"); });
    slot(2, 3);
    slot(-1, 0);
    EXPECT_EQ(sum, -1);
    EXPECT_EQ(rec.messages(), QStringList({"No hay datos", "Server Error: C0001 sin permiso", "boom",
                                           "Error inesperado", "negativo"}));
}
