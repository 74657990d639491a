// The code editor of a server routine: the stored code as it opens, the check against
// the names a routine may use (compiled, never run, nothing sent), storing the code in
// the workstation's code page and refusing what the code page cannot hold, and the
// designer's right.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/CodeEditor.h"

#include <QPointer>

namespace processdefinitions {
namespace {

std::string txt(const QString& q) { return q.toStdString(); }

class RoutineEditorTest : public ProcessDefinitionsFixture {
protected:
    void SetUp() override
    {
        ProcessDefinitionsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        rutina(QByteArray());
        StandInReply saved = StandInReply::object("{}");
        saved.askUploads = QStringList{QStringLiteral("Rutina")};
        server.on(QStringLiteral("TProceso.ActualizarCodigoRutina"), saved);
    }
    void rutina(const QByteArray& bytes)
    {
        StandInReply r = StandInReply::object(R"({"files":1})");
        r.files[QStringLiteral("Rutina")] = bytes;
        server.on(QStringLiteral("TProceso.getCodigoRutina"), r);
    }
    TfrmBase* openServ(const QStringList& extra = {QStringLiteral("NombreSvr=CALCULAR COBRO")})
    {
        TfrmBase* f = open(QStringLiteral("TfrmProcessDefinitionsServ"),
                           QStringList{QStringLiteral("ProcesoId=5"), QStringLiteral("VersionId=2"),
                                       QStringLiteral("RutinaId=41")} + extra);
        editor = f ? find<CodeEditor>(f, QStringLiteral("fsFormula")) : nullptr;
        return f;
    }
    CodeEditor* editor = nullptr;
};

TEST_F(RoutineEditorTest, TheStoredCodeOpensWithoutOneLeadingEmptyLineAndAnEmptyOneAsTheThreeLines)
{
    struct Case {
        QByteArray stored;
        QStringList shown;
    } const cases[] = {
        {QByteArray("\r\n\r\nbegin\r\n  // a\xF1o\r\nend.\r\n"), {"", "begin", "  // año", "end."}},
        {QByteArray("begin\r\n  ExecuteSQL('x');\r\nend."), {"begin", "  ExecuteSQL('x');", "end."}},
        // The three lines of an empty routine start with no empty line: all three stay.
        {QByteArray(), {"begin", "", "end."}},
    };
    for (const Case& c : cases) {
        rutina(c.stored);
        TfrmBase* f = openServ();
        ASSERT_NE(f, nullptr) << txt(messages.texts().join('\n'));
        EXPECT_EQ(lastParams(QStringLiteral("TProceso.getCodigoRutina")),
                  (QStringList{"ProcesoId=5", "VersionId=2", "RutinaId=41"}));
        EXPECT_EQ(calls(QStringLiteral("TProceso.getCodigoRutina")).last().downloads, QStringList{"Rutina"});
        EXPECT_EQ(editor->lines(), c.shown);
        EXPECT_EQ(f->Caption(), QStringLiteral("CALCULAR COBRO"));
    }
    EXPECT_EQ(openServ({})->Caption(), QStringLiteral("Procedimiento"));
}

TEST_F(RoutineEditorTest, ARoutineThatIsNoNumberStopsBeforeAnyCall)
{
    for (const char* line : {"RutinaId=", "RutinaId=abc"}) {
        SCOPED_TRACE(line);
        const int before = server.requestCount();
        QString error;
        try {
            open(QStringLiteral("TfrmProcessDefinitionsServ"), {"ProcesoId=5", "VersionId=2", QLatin1String(line)});
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(sentMethods(before).filter(QStringLiteral("Rutina")).isEmpty()) << txt(sentMethods(before).join(','));
    }
}

TEST_F(RoutineEditorTest, ValidarCompilesAgainstTheRoutineEnvironmentAndPointsAtTheFirstError)
{
    struct Case {
        const char* text;
        bool ok;
        int line, column;
    } const cases[] = {
        {"var T: TMemoryData;\nbegin\n  OpenQuery('select 1', T);\n  Results.Add('x', T);\n  ExecuteSQL('update x set y = ' + "
         "IntToStr(EmpresaId));\nend.",
         true, 0, 0},
        {"begin\n  Foo(1);\nend.", false, 2, 3},
        // Nothing runs: an endless loop compiles and the check returns.
        {"begin\n  while true do ExecuteSQL('delete from x');\nend.", true, 0, 0},
        {"begin\n  EmpresaId := ;\nend.", false, 2, 0},
    };
    TfrmBase* f = openServ();
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor->setText(QString::fromUtf8(c.text));
        const int before = server.requestCount();
        ASSERT_TRUE(run(f, QStringLiteral("acValidar")));
        EXPECT_EQ(server.requestCount(), before);
        const bool passed = editor->message() == QStringLiteral("La rutina ha sido validada. No presenta errores.");
        EXPECT_EQ(passed, c.ok) << txt(editor->message());
        if (!c.ok) {
            EXPECT_FALSE(editor->message().isEmpty());
        }
        if (c.line) {
            EXPECT_EQ(editor->caretLine(), c.line);
            if (c.column) {
                EXPECT_EQ(editor->caretColumn(), c.column);
            }
        }
    }
}

TEST_F(RoutineEditorTest, AceptarStoresTheCodeInTheCodePageAndRefusesWhatItCannotHold)
{
    QPointer<TfrmBase> f = openServ();
    ASSERT_NE(f, nullptr);
    // A character the code page lacks: nothing is sent, the caret goes to it.
    editor->setText(QStringLiteral("begin\n  // Año\n  ExecuteSQL('Ω');\nend."));
    ASSERT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_TRUE(calls(QStringLiteral("TProceso.ActualizarCodigoRutina")).isEmpty());
    EXPECT_EQ(editor->caretLine(), 3);
    EXPECT_EQ(editor->caretColumn(), 15);
    EXPECT_TRUE(editor->message().contains(QStringLiteral("línea 3, columna 15"))) << txt(editor->message());
    EXPECT_FALSE(f.isNull());

    // Stored unchecked, as CR LF lines in Windows-1252 without byte-order mark.
    editor->setText(QStringLiteral("begin\n  // Año €\n  Foo;\nend."));
    ASSERT_TRUE(run(f, QStringLiteral("acAceptar")));
    const auto sent = calls(QStringLiteral("TProceso.ActualizarCodigoRutina"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"ProcesoId=5", "VersionId=2", "RutinaId=41"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Rutina"));
    EXPECT_EQ(sent.first().uploads.first().second, QByteArray("begin\r\n  // A\xF1o \x80\r\n  Foo;\r\nend.\r\n"));
    fd::processEvents();
    EXPECT_TRUE(f.isNull() || !f->isVisible());
}

TEST_F(RoutineEditorTest, AFailedSaveKeepsTheEditsAndCancelarStoresNothing)
{
    server.on(QStringLiteral("TProceso.ActualizarCodigoRutina"), StandInReply::exception(QStringLiteral("Bloqueada")));
    QPointer<TfrmBase> f = openServ();
    ASSERT_NE(f, nullptr);
    editor->setText(QStringLiteral("begin\n  ExecuteSQL('x');\nend."));
    run(f, QStringLiteral("acAceptar"));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Bloqueada"))) << txt(messages.lastText());
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(editor->lines(), (QStringList{"begin", "  ExecuteSQL('x');", "end."}));
    const int saves = int(calls(QStringLiteral("TProceso.ActualizarCodigoRutina")).size());
    ASSERT_TRUE(run(f, QStringLiteral("acCancelar")));
    fd::processEvents();
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    EXPECT_EQ(int(calls(QStringLiteral("TProceso.ActualizarCodigoRutina")).size()), saves);
}

TEST_F(RoutineEditorTest, WithoutTheDesignersRightTheCodeIsOnlyLookedAtAndChecked)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    QPointer<TfrmBase> ro = openServ();
    ASSERT_NE(ro, nullptr);
    EXPECT_FALSE(action(ro, QStringLiteral("acAceptar"))->isEnabled());
    EXPECT_TRUE(action(ro, QStringLiteral("acValidar"))->isEnabled());
    EXPECT_FALSE(run(ro, QStringLiteral("acAceptar")));
    EXPECT_TRUE(calls(QStringLiteral("TProceso.ActualizarCodigoRutina")).isEmpty());
}

} // namespace
} // namespace processdefinitions
