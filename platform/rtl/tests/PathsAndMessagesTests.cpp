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
