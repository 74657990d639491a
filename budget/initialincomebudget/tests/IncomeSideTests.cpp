// What the income side does apart from the expense one: the "Ing" methods, its three types
// and their list texts, the attachment counted on the row, the tools menu's order, the plan
// always from January with no month closed, the branch always open, its item check and
// save, the support label, the print that prints and closes, and the import's own names.
#include "budget/common/tests/InitialBudgetFixture.h"

#include "budget/common/BudgetDocForm.h"
#include "budget/common/BudgetDocListForm.h"
#include "budget/common/BudgetPlanLineEditor.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/report/Report.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace initialincomebudget {
namespace {

using namespace initialbudgettest;

class IncomeTest : public InitialBudgetFixture {
protected:
    IncomeTest() : InitialBudgetFixture("INITIALINCOMEBUDGET.BPL", "Ing", "TfrmInitialIncomeBudget") {}

    BudgetPlanLineEditor* openEditor(const QVariantList& header)
    {
        return dynamic_cast<BudgetPlanLineEditor*>(openLineEditor(header, 0, line(1, "1101", 0)));
    }
};

TEST_F(IncomeTest, TheListUsesTheIncomeMethodsTextsAndCountsAnAttachmentOnTheRow)
{
    reply(m("getDocumentos"), Reply().table("result", kDocCols, {doc(5, "IN", "CE"), doc(6, "MD", "AC", 2, 1)}));
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmInitialIncomeBudgetView"));
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams("TPresupto.getDocumentosIng"), QStringList{"Vigencia=2024"});
    GridColumn* tipo = list->tvDatos->columnByName("tvDatosTipoDocId");
    EXPECT_EQ(tipo->ImageItems.descriptionOf("MD"), QStringLiteral("Modificaciones al Presupuesto"));
    EXPECT_EQ(tipo->ImageItems.descriptionOf("PG"), QString());
    QStringList tools;
    for (QAction* a : list->mnHerramientas->actions())
        tools << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(tools, (QStringList{"Copiar a Excel", "-", "Adjuntar Archivo", "Verificar Presupuesto"}));

    // The server's row is not used: the row counts one attachment, its mark waits for a reload.
    const QString path = folder.filePath(QStringLiteral("acta.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    StandInReply stored = StandInReply::object(Reply().table("result", kDocCols, {doc(6, "MD", "CE", 2, 1, 99)}).json());
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TPresupto.GuardarAnexoDocumentoIng"), stored);
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    EXPECT_EQ(lastParams("TPresupto.GuardarAnexoDocumentoIng"), (QStringList{"Vigencia=2024", "Documento=6", "Nombre=acta.pdf"}));
    EXPECT_EQ(calls("TPresupto.GuardarAnexoDocumentoIng").last().uploads.value(0).second, QByteArray("%PDF"));
    ASSERT_TRUE(list->documentos()->Locate("Documento", 6));
    EXPECT_EQ(list->documentos()->FieldByName("NroAnexos")->AsInteger(), 1);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(list->documentos()->FieldByName("Adjuntos")->AsInteger(), 0);

    reply("TPresupto.VerificarPresuptoIng", Reply());
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoIng"), (QStringList{"Vigencia=2024", "Documentos=PRE"}));
}

// The income side's rights are asked on its own program: each option withholds its own
// actions of the list and of the document form, and only those.
TEST_F(IncomeTest, EachRightWithholdsItsOwnActionsOfTheListAndTheDocument)
{
    struct Case {
        const char* rights;
        QStringList listOff; // list actions left without their handler
        QStringList docOff; // document form actions left without their handler
    };
    const QStringList lista{"acNuevo", "acAnular", "acAsentar", "acDesAsentar"};
    const QStringList documento{"acNuevo", "acEliminar", "acPegar", "acImportar", "acAsentar", "acDesAsentar"};
    const Case cases[] = {
        {"RUN=S,MOD=S,ANL=S,CON=S,DES=S,CRG=S", {}, {}},
        {"RUN=S,ANL=S,CON=S,DES=S,CRG=S", {"acNuevo"}, {"acNuevo", "acEliminar"}},
        {"RUN=S,MOD=S,CON=S,DES=S,CRG=S", {"acAnular"}, {}},
        {"RUN=S,MOD=S,ANL=S,DES=S,CRG=S", {"acAsentar"}, {"acAsentar"}},
        {"RUN=S,MOD=S,ANL=S,CON=S,CRG=S", {"acDesAsentar"}, {"acDesAsentar"}},
        {"RUN=S,MOD=S,ANL=S,CON=S,DES=S", {}, {"acPegar", "acImportar"}},
    };
    reply(m("getDocumentos"), Reply().table("result", kDocCols, {doc(5, "IN", "AC")}));
    detail(doc(5, "IN", "AC"), {line(1, "1101", 1200)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        // Rights are asked again once a minute has passed.
        clock.advanceSecs(61);
        permisos(QLatin1String(c.rights));
        auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmInitialIncomeBudgetView"));
        ASSERT_TRUE(list);
        for (const QString& a : lista)
            EXPECT_EQ(action(list, a)->hasExecuteHandler(), !c.listOff.contains(a)) << a.toStdString();
        list->Close();
        auto* f = dynamic_cast<BudgetDocForm*>(open("TfrmInitialIncomeBudgetDocm", {"Vigencia=2024", "Documento=5"}));
        ASSERT_TRUE(f);
        for (const QString& a : documento)
            EXPECT_EQ(action(f, a)->hasExecuteHandler(), !c.docOff.contains(a)) << a.toStdString();
        f->Close();
        fd::processEvents();
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("INITIALINCOMEBUDGET.BPL")));
    EXPECT_FALSE(programsAsked().contains(QStringLiteral("INITIALEXPENSEBUDGET.BPL")));
}

TEST_F(IncomeTest, TheHeaderEditorOffersThreeTypes)
{
    reply(m("getDocumento"), Reply().table("result", kDocCols, {doc(5, "IN", "AC")}));
    TfrmBase* f = open("TfrmInitialIncomeBudgetEdit", {"Operacion=0", "Vigencia=2024", "Documento=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Modificación al Presupuesto de Ingresos"));
    auto* tipo = find<ImageComboBox>(f, "dbTipoDocId");
    QStringList offered;
    for (int i = 0; i < tipo->Items().Count(); ++i)
        offered << tipo->Items()[i].Value;
    EXPECT_EQ(offered, (QStringList{"IN", "MD", "TR"}));
}

struct IncomePlanCase {
    const char* debito;
    const char* credito;
    const char* share;
    const char* december;
};

class IncomePlan : public IncomeTest, public ::testing::WithParamInterface<IncomePlanCase> {};

TEST_P(IncomePlan, ThePlanStartsInJanuaryWhateverTheDocumentsDate)
{
    const IncomePlanCase& c = GetParam();
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 4, 10));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Caption(), QStringLiteral("Registro Presupuesto Ingreso"));
    if (*c.debito)
        typeAndExit(e, "dbDebito", QString::fromLatin1(c.debito));
    if (*c.credito)
        typeAndExit(e, "dbCredito", QString::fromLatin1(c.credito));
    for (int m = 1; m <= 11; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(month(e, m), Currency::fromText(c.share));
        EXPECT_FALSE(e->dbMeses[size_t(m - 1)]->editorReadOnly());
    }
    EXPECT_EQ(month(e, 12), Currency::fromText(c.december));
}

INSTANTIATE_TEST_SUITE_P(Amounts, IncomePlan,
                         ::testing::Values(IncomePlanCase{"1000000", "", "83333", "83337"},
                                           IncomePlanCase{"1200.50", "", "100", "100.50"},
                                           IncomePlanCase{"", "1000", "-83", "-87"}));

TEST_F(IncomeTest, TheBranchStaysOpenAndTheItemAndSaveUseTheIncomeMethods)
{
    budgettest::budgetSession(*dm, "N");
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 4, 10));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->dbCodigoSuc->isEnabled());
    reply("TPresupto.getRubroIngreso", Reply().table("result", kRubroCols, {{"1101", "PREDIAL", "D"}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "1101"), QString());
    EXPECT_EQ(lastParams("TPresupto.getRubroIngreso"), (QStringList{"Vigencia=2024", "RubroId=1101"}));
    typeAndExit(e, "dbDebito", "1200");
    reply("TPresupto.ActualizarRegistroIng", Reply().table("result", lineCols(), {line(2, "1101", 1200)})
                                                 .table("Documento", kDocCols, {doc(5, "MD", "AC", 4, 10)}));
    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarRegistroIng"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroIng").value("ValorPAC1").toDouble(), 100);
}

TEST_F(IncomeTest, TheDocumentNamesItsSupportAndThePrintButtonPrintsAndCloses)
{
    detail(doc(5, "IN", "CE"), {line(1, "1101", 1200)});
    auto* f = dynamic_cast<BudgetDocForm*>(open("TfrmInitialIncomeBudgetDocm", {"Vigencia=2024", "Documento=5"}));
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleDocmIng"), (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_EQ(find<QLabel>(f, "lbResolucion")->text(), QStringLiteral("Soporte :"));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("TPresupto.getDocumentoIngImpr", Reply()
                                              .table("result", kDocCols, {doc(5, "IN", "CE")})
                                              .table("Detalle", lineCols(), {line(1, "1101", 1200)})
                                              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "HOSPITAL SAN RAFAEL ESE"}}));
    TfrmBase* p = open("TfrmInitialIncomeBudgetIDoc", {"Vigencia=2024", "Documento=5"});
    ASSERT_TRUE(p);
    EXPECT_EQ(lastParams("TPresupto.getDocumentoIngImpr"), (QStringList{"Vigencia=2024", "Documento=5"}));
    QPointer<TfrmBase> guard(p);
    ASSERT_TRUE(run(p, "acImprimir"));
    fd::processEvents();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("INITIALINCOMEBUDGETDOCM"));
    report::ReportUi::setInstance(nullptr);
}

TEST_F(IncomeTest, TheImportHasItsOwnCaptionsMethodTemplateAndRefusedRowFile)
{
    detail(doc(5, "IN", "AC"), {});
    auto* f = dynamic_cast<BudgetDocForm*>(open("TfrmInitialIncomeBudgetDocm", {"Vigencia=2024", "Documento=5"}));
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, "acImportar"));
    const auto* r = request("TfrmInitialIncomeBudgetCarg");
    ASSERT_TRUE(r);
    auto* carg = qobject_cast<CatalogImportForm*>(r->form.data());
    ASSERT_TRUE(carg);
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Presupuesto Ingresos"));
    ASSERT_TRUE(carg->lbTitulo);
    EXPECT_EQ(carg->lbTitulo->text(), QStringLiteral("IMPORTAR PRESUPUESTO INICIAL INGRESOS"));
    EXPECT_EQ(carg->btCargar->text(), QStringLiteral("Cargar Presupuesto"));
    EXPECT_EQ(carg->btPegar->text(), QStringLiteral("Pegar Presupusto"));
    EXPECT_EQ(carg->acCargar->text(), QStringLiteral("Cargar Rubros"));
    EXPECT_EQ(carg->acPegar->text(), QStringLiteral("Pegar Rubros"));
    // The button follows its action.
    EXPECT_FALSE(carg->btCargar->isEnabled());
    const QString path = folder.filePath(QStringLiteral("ingresos.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1101;500\r\n");
    file.close();
    carg->edOrigen->setText(path);
    carg->acManager->updateNow();
    EXPECT_TRUE(carg->btCargar->isEnabled());

    StandInReply load = StandInReply::object(Reply()
                                                 .table("result", lineCols(), {line(3, "1102", 500)})
                                                 .table("Errados", kErrCols, {{"1199", "RUBRO NO EXISTE"}})
                                                 .json());
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TPresupto.cargarPresuptoIngresos"), load);
    messages.answerDialog(mrYes);
    carg->btCargar->click();
    EXPECT_EQ(lastParams("TPresupto.cargarPresuptoIngresos"), (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Presupto_Ingresos_1.txt")));
    fd::processEvents();
    EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 1);

    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    ASSERT_TRUE(run(f, "acImportar"));
    auto* again = qobject_cast<CatalogImportForm*>(request("TfrmInitialIncomeBudgetCarg")->form.data());
    ASSERT_TRUE(again);
    again->lbPlanoClick();
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=InitialIncomeBudgetCarg.xlsx"});
}

} // namespace
} // namespace initialincomebudget
