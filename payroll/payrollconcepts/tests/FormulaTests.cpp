// The concept formula and the account formula: the script loaded (and its template),
// the compile check against the server's names with the caret on the first error, the
// rights, and the script stored in the workstation's code page.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace formulatest {
namespace {

using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

class FormulaTest : public moduletest::ModuleFixture {
protected:
    FormulaTest() : ModuleFixture(QStringLiteral("PAYROLLCONCEPTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,PRC=S,CTA=S"));
        formula(QStringLiteral("TNomina.getFormulaConcepto"), QByteArray());
        formula(QStringLiteral("TNomina.getFormulaCuenta"), QByteArray());
        StandInReply saved = StandInReply::object("{}");
        saved.askUploads = QStringList{QStringLiteral("Formula")};
        for (const char* m : {"TNomina.ActualizarFormulaConcepto", "TNomina.ActualizarFormulaCuenta"})
            server.on(QLatin1String(m), saved);
    }

    // The stored script the load method hands over as the file "Formula".
    void formula(const QString& method, const QByteArray& bytes)
    {
        StandInReply r = StandInReply::object(R"({"files":1})");
        r.files[QStringLiteral("Formula")] = bytes;
        server.on(method, r);
    }

    TfrmBase* openScript(const char* cls, const QString& nombre = QStringLiteral("HORAS EXTRA"))
    {
        TfrmBase* f = open(QLatin1String(cls), {QStringLiteral("ConceptoId=55"), QStringLiteral("NombreConc=") + nombre});
        if (f)
            editor = find<CodeEditor>(f, QStringLiteral("fsFormula"));
        return f;
    }

    CodeEditor* editor = nullptr;
};

TEST_F(FormulaTest, TheStoredScriptOpensWithoutItsLeadingEmptyLine)
{
    formula(QStringLiteral("TNomina.getFormulaConcepto"),
            QByteArray("\r\nbegin\r\n  // a\xF1o\r\n\r\n  ValorTotal := Sueldo / 30;\r\nend.\r\n"));
    TfrmBase* f = openScript("TfrmPayrollConceptsProc");
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("HORAS EXTRA"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFormulaConcepto")), QStringList{"ConceptoId=55"});
    EXPECT_EQ(calls(QStringLiteral("TNomina.getFormulaConcepto")).last().downloads, QStringList{"Formula"});
    // Only the first empty line goes; the others stay.
    EXPECT_EQ(editor->lines(),
              (QStringList{"begin", "  // año", "", "  ValorTotal := Sueldo / 30;", "end."}));

    // Stored empty: a concept formula opens empty, an account formula with its template.
    formula(QStringLiteral("TNomina.getFormulaConcepto"), QByteArray());
    TfrmBase* proc = openScript("TfrmPayrollConceptsProc", QString());
    EXPECT_EQ(proc->Caption(), QStringLiteral("Procedimiento"));
    EXPECT_EQ(editor->text(), QString());
    openScript("TfrmPayrollConceptsPCta");
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFormulaCuenta")), QStringList{"ConceptoId=55"});
    EXPECT_EQ(editor->lines(), (QStringList{"begin", "  CuentaId := ''; ", "  CuentaEmp := ''; ", "end."}));
    // A stored account formula is shown as it is.
    formula(QStringLiteral("TNomina.getFormulaCuenta"), QByteArray("begin\r\n  CuentaId := '510506.01';\r\nend.\r\n"));
    openScript("TfrmPayrollConceptsPCta");
    EXPECT_EQ(editor->lines(), (QStringList{"begin", "  CuentaId := '510506.01';", "end."}));
}

TEST_F(FormulaTest, AConceptThatIsNoNumberStopsBeforeAnyCall)
{
    for (const char* cls : {"TfrmPayrollConceptsProc", "TfrmPayrollConceptsPCta"}) {
        SCOPED_TRACE(cls);
        const int before = server.requestCount();
        QString error;
        try {
            open(QLatin1String(cls), {QStringLiteral("ConceptoId=abc")});
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(sentMethods(before).filter(QStringLiteral("Formula")).isEmpty()) << s(sentMethods(before).join(','));
    }
}

TEST_F(FormulaTest, ValidarCompilesAgainstTheServersNamesAndPointsAtTheFirstError)
{
    struct Case {
        const char* cls;
        const char* text;
        bool ok;
        int line, column;
        const char* message;
    } const cases[] = {
        {"TfrmPayrollConceptsProc",
         "begin\n  ValorTotal := Sueldo / 30 * Cantidad;\n    Desconocido := 1;\nend.", false, 3, 5,
         "Identificador no declarado: 'Desconocido'"},
        {"TfrmPayrollConceptsProc", "var x: Currency;\nbegin\n  x := PromedioConcepto(12, 3);\n  ValorTotal := x;\nend.", true, 0, 0,
         nullptr},
        // A name of the script's own is declared like any other.
        {"TfrmPayrollConceptsProc", "begin\n  x := PromedioConcepto(12, 3);\nend.", false, 2, 3,
         "Identificador no declarado: 'x'"},
        {"TfrmPayrollConceptsProc",
         "begin\n  if EsFinMes and (TotalDevengadoMes() > SalarioMin) then\n    ValorTotal := HistoricoConcepto('01;02', 3) + "
         "ParametroAnual('UVT');\n  DatoCont5 := CargoId + LiquidaLog;\n  FechaFin := FechaIni + DiasContratoMes;\nend.",
         true, 0, 0, nullptr},
        // Nothing runs: an endless loop compiles and the check returns.
        {"TfrmPayrollConceptsProc", "begin\n  while true do;\nend.", true, 0, 0, nullptr},
        {"TfrmPayrollConceptsPCta", "begin\n  CuentaId := '510506.01';\n  if TipoContrato = 1 then CuentaEmp := CodigoProy;\nend.",
         true, 0, 0, nullptr},
        // The value of the concept belongs to the concept formula only.
        {"TfrmPayrollConceptsPCta", "begin\n  CuentaId := ValorTotal;\nend.", false, 2, 15,
         "Identificador no declarado: 'ValorTotal'"},
        {"TfrmPayrollConceptsPCta", "begin\n  x := PromedioConcepto(12, 3);\nend.", false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TfrmBase* f = openScript(c.cls);
        ASSERT_NE(f, nullptr);
        editor->setText(QString::fromUtf8(c.text));
        const int before = server.requestCount();
        ASSERT_TRUE(run(f, QStringLiteral("acValidar")));
        EXPECT_EQ(server.requestCount(), before);   // the check asks the server nothing
        if (c.ok) {
            EXPECT_EQ(editor->message(), QStringLiteral("La rutina ha sido validada. No presenta errores."));
            continue;
        }
        EXPECT_NE(editor->message(), QStringLiteral("La rutina ha sido validada. No presenta errores."));
        EXPECT_FALSE(editor->message().isEmpty());
        if (c.line) {
            EXPECT_EQ(editor->caretLine(), c.line);
            EXPECT_EQ(editor->caretColumn(), c.column);
        }
        if (c.message)
            EXPECT_EQ(editor->message(), QString::fromUtf8(c.message));
        f->Close();
    }
}

TEST_F(FormulaTest, WithoutTheRightTheScriptIsOnlyLookedAt)
{
    struct Case {
        const char* cls;
        const char* rights;
    } const cases[] = {{"TfrmPayrollConceptsProc", "RUN=S,CTA=S"}, {"TfrmPayrollConceptsPCta", "RUN=S,PRC=S"}};
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // The session keeps an answer for a minute.
        clock.advanceMs(61 * 1000);
        permisos(QLatin1String(c.rights));
        QPointer<TfrmBase> f = openScript(c.cls);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(action(f, QStringLiteral("acValidar"))->isEnabled());
        EXPECT_FALSE(action(f, QStringLiteral("acAceptar"))->isEnabled());
        EXPECT_FALSE(run(f, QStringLiteral("acAceptar")));
        ASSERT_TRUE(run(f, QStringLiteral("acCancelar")));
        fd::processEvents();
        EXPECT_TRUE(f.isNull() || !f->isVisible());
    }
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarFormulaConcepto")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarFormulaCuenta")).isEmpty());
}

TEST_F(FormulaTest, AceptarStoresTheScriptAsCrLfLinesInTheCodePageCheckedOrNot)
{
    struct Case {
        const char* cls;
        const char* method;
    } const cases[] = {{"TfrmPayrollConceptsProc", "TNomina.ActualizarFormulaConcepto"},
                       {"TfrmPayrollConceptsPCta", "TNomina.ActualizarFormulaCuenta"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        QPointer<TfrmBase> f = openScript(c.cls);
        ASSERT_NE(f, nullptr);
        // It does not compile, and is stored all the same.
        editor->setText(QStringLiteral("begin\n  Año := 'ñ€';\nend."));
        ASSERT_TRUE(run(f, QStringLiteral("acAceptar"))) << s(messages.texts().join('\n'));
        const auto sent = calls(QLatin1String(c.method));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().paramLines(), QStringList{"ConceptoId=55"});
        ASSERT_EQ(sent.first().uploads.size(), 1);
        EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Formula"));
        EXPECT_EQ(sent.first().uploads.first().second, QByteArray("begin\r\n  A\xF1o := '\xF1\x80';\r\nend.\r\n"));
        fd::processEvents();
        EXPECT_TRUE(f.isNull() || !f->isVisible());
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(FormulaTest, WhatTheCodePageCannotHoldIsAskedAndAFailedSaveKeepsTheText)
{
    QPointer<TfrmBase> f = openScript("TfrmPayrollConceptsProc");
    ASSERT_NE(f, nullptr);
    editor->setText(QStringLiteral("begin\n  LiquidaLog := '\u4E2D\u0101';\nend."));
    // Declined: nothing is sent and the text stays.
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("La rutina tiene 2 caracter(es) que no se pueden guardar y se guardarán como \"?\". "
                             "Desea guardarla de todas formas?"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarFormulaConcepto")).isEmpty());
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());

    // The server refuses: its error is raised and the form stays with the text.
    server.on(QStringLiteral("TNomina.ActualizarFormulaConcepto"), StandInReply::exception(QStringLiteral("Bloqueado")));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Bloqueado"));
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(editor->lines().at(1), QStringLiteral("  LiquidaLog := '\u4E2D\u0101';"));

    // Accepted: sent with "?" where the characters were.
    StandInReply saved = StandInReply::object("{}");
    saved.askUploads = QStringList{QStringLiteral("Formula")};
    server.on(QStringLiteral("TNomina.ActualizarFormulaConcepto"), saved);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acAceptar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarFormulaConcepto"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().uploads.first().second, QByteArray("begin\r\n  LiquidaLog := '?" "?';\r\nend.\r\n"));
}

} // namespace
} // namespace formulatest
