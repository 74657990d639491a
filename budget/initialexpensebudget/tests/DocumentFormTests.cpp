// The document form of an expense budget document: the amount columns by type, a line
// saved by the editor applied to the lines and the header, close (the form closes and the
// list row follows) and reopen (the form stays), the print dialog with its button
// previewing, and the lines imported from a file or pasted.
#include "budget/common/tests/InitialBudgetFixture.h"

#include "budget/common/BudgetDocForm.h"
#include "budget/common/BudgetDocListForm.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace initialexpensebudget {
namespace {

using namespace initialbudgettest;

class ExpenseDocumentTest : public InitialBudgetFixture {
protected:
    ExpenseDocumentTest() : InitialBudgetFixture("INITIALEXPENSEBUDGET.BPL", "", "TfrmInitialExpenseBudget") {}
    BudgetDocForm* openDocument() { return dynamic_cast<BudgetDocForm*>(open("TfrmInitialExpenseBudgetDocm", {"Vigencia=2024", "Documento=5"})); }
    static TClientDataSet* lineas(QObject* f) { return find<TClientDataSet>(f, "tbDetalle"); }
    static TClientDataSet* cabecera(QObject* f) { return find<TClientDataSet>(f, "tbDocumento"); }
};

struct ColumnCase {
    const char* tipo;
    const char* debit;
    const char* credit;
    bool creditShown;
};

class ExpenseDocumentColumns : public ExpenseDocumentTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ExpenseDocumentColumns, TheTypeNamesTheAmountColumns)
{
    const ColumnCase& c = GetParam();
    detail(doc(5, c.tipo, "AC"), {line(1, "2101", 1200)});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleDocm"), (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Modificación al Presupuesto"));
    EXPECT_EQ(f->tvDetalle->columnByName("tvDetalleDebito")->Caption(), QString::fromUtf8(c.debit));
    EXPECT_EQ(f->tvDetalle->columnByName("tvDetalleCredito")->Caption(), QString::fromUtf8(c.credit));
    EXPECT_EQ(f->tvDetalle->columnByName("tvDetalleCredito")->Visible(), c.creditShown);
    EXPECT_EQ(find<QLabel>(f, "dbDebitos")->text(), QStringLiteral("1,000,000.00"));
    EXPECT_EQ(find<QLabel>(f, "lbResolucion")->text(), QStringLiteral("Resolución :"));
}

INSTANTIATE_TEST_SUITE_P(Types, ExpenseDocumentColumns,
                         ::testing::Values(ColumnCase{"IN", "Presupuesto", "Reducción", false},
                                           ColumnCase{"TR", "Crédito", "Contra-Crédito", true},
                                           ColumnCase{"MD", "Incorporación", "Reducción", true}));

TEST_F(ExpenseDocumentTest, ASavedLineIsAppendedAndTheHeaderTakesTheServersTotals)
{
    detail(doc(5, "MD", "AC"), {line(1, "2101", 1200)});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    reply("TPresupto.getRegistroDocm", Reply().table("result", lineCols(), {line(1, "2101", 0)})
                                           .table("Documento", kDocCols, {doc(5, "MD", "AC")}));
    onModal("TfrmInitialExpenseBudgetMovt", [&](TfrmBase& e) {
        EXPECT_EQ(lastParams("TPresupto.getRegistroDocm"), (QStringList{"Vigencia=2024", "Documento=5", "RegistroId=1"}));
        reply("TPresupto.ActualizarRegistro", Reply().table("result", lineCols(), {line(2, "2102", 600)})
                                                  .table("Documento", kDocCols, {doc(5, "MD", "AC", 1, 2, 0, 1800)}));
        reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}));
        typeAndLeave(&e, "dbRubroId", "2102");
        auto* debito = find<QLineEdit>(&e, "dbDebito");
        fd::focus(debito);
        fd::typeText(debito, QStringLiteral("600"));
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(lineas(f)->RecordCount(), 2);
    EXPECT_EQ(cabecera(f)->FieldByName("Debitos")->AsCurrency(), Currency::fromInt(1800));
    EXPECT_EQ(f->Results().values("Operacion"), QStringLiteral("1"));
    EXPECT_TRUE(TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Documento")));
}

TEST_F(ExpenseDocumentTest, ClosingClosesTheFormAndTheListRowFollowsReopeningKeepsIt)
{
    reply("TPresupto.getDocumentos", Reply().table("result", kDocCols, {doc(5, "MD", "AC")}));
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmInitialExpenseBudgetView"));
    ASSERT_TRUE(list);
    detail(doc(5, "MD", "AC"), {line(1, "2101", 1200)});
    focusCell(list->tvDatos, 0);
    ASSERT_TRUE(run(list, "acDetalle"));
    const auto* opened = request("TfrmInitialExpenseBudgetDocm");
    ASSERT_TRUE(opened && opened->form);
    QPointer<TfrmBase> f(opened->form);
    EXPECT_FALSE(action(f, "acImprimir")->isEnabled());
    reply("TPresupto.AsentarDocumento", Reply().table("result", kDocCols, {doc(5, "MD", "CE")}));
    ASSERT_TRUE(run(f, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.AsentarDocumento"), (QStringList{"Vigencia=2024", "Documento=5"}));
    fd::processEvents();
    EXPECT_TRUE(f.isNull() || f->isHidden());
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));

    detail(doc(5, "MD", "CE"), {line(1, "2101", 1200)});
    BudgetDocForm* g = openDocument();
    ASSERT_TRUE(g);
    EXPECT_EQ(action(g, "acContabilizar")->text(), QStringLiteral("Abrir Documento"));
    EXPECT_TRUE(action(g, "acImprimir")->isEnabled());
    EXPECT_FALSE(action(g, "acNuevo")->isEnabled());
    EXPECT_FALSE(action(g, "acImportar")->isEnabled());
    reply("TPresupto.DesAsentarDocumento", Reply().table("result", kDocCols, {doc(5, "MD", "AC")}));
    ASSERT_TRUE(run(g, "acContabilizar"));
    fd::processEvents();
    EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(cabecera(g)->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(g->Results().values("Operacion"), QStringLiteral("1"));
}

class ExpensePrintTest : public ExpenseDocumentTest {
protected:
    void SetUp() override
    {
        ExpenseDocumentTest::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TPresupto.getDocumentoImpr", Reply()
                                               .table("result", kDocCols, {doc(5, "IN", "CE")})
                                               .table("Detalle", lineCols(), {line(1, "2101", 1200)})
                                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "HOSPITAL SAN RAFAEL ESE"}}));
        shipDesign(QStringLiteral("InitialExpenseBudget"), QStringLiteral("INITIALEXPENSEBUDGETDOCM"));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ExpenseDocumentTest::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_F(ExpensePrintTest, TheButtonPreviewsTheDocumentWithItsDatasetsInOrder)
{
    TfrmBase* f = open("TfrmInitialExpenseBudgetIDoc", {"Vigencia=2024", "Documento=5"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Documento"));
    EXPECT_EQ(lastParams("TPresupto.getDocumentoImpr"), (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_EQ(find<QLabel>(f, "lbDocumento")->text(), QStringLiteral("5 del 02/01/2024"));
    EXPECT_EQ(find<QLabel>(f, "lbResolucion")->text(), QStringLiteral("ACU-12"));
    EXPECT_EQ(find<QLabel>(f, "lbDescripcion")->text(), QStringLiteral("PRESUPUESTO 2024"));
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, "acImprimir"));
    fd::processEvents();
    ASSERT_FALSE(guard.isNull());
    EXPECT_FALSE(guard->isHidden());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("INITIALEXPENSEBUDGETDOCM"));
    auto* dmPrint = f->findChild<TdmPrint*>();
    ASSERT_TRUE(dmPrint);
    QStringList order;
    for (const auto& slot : dmPrint->frInforme->dataSets())
        order << slot->objectName() + "=" + slot->userName();
    EXPECT_EQ(order, (QStringList{"dbDatos1=Documento", "dbDatos2=Detalle", "dbEmpresa=Empresa"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

class ExpenseImportTest : public ExpenseDocumentTest {
protected:
    // The load's reply: `stored` lines of document 5, the refused items each with their reason.
    void loadReply(int stored, const QStringList& refused)
    {
        QList<QVariantList> rows, errados;
        for (int i = 0; i < stored; ++i)
            rows.append(line(10 + i, "2201", 3000));
        for (const QString& code : refused)
            errados.append({code, "RUBRO NO EXISTE"});
        StandInReply r = StandInReply::object(Reply().table("result", lineCols(), rows).table("Errados", kErrCols, errados).json());
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TPresupto.cargarPresuptoEgresos"), r);
    }
    static QString question(int stored, int refused)
    {
        return (stored > 0 ? QStringLiteral("Se cargaron %1 registros correctamente y ").arg(stored)
                           : QStringLiteral("No se cargo ningún registro de Presupuesto y ")) +
               QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el detalle "
                              "de los registros que no fueron cargados?")
                   .arg(refused);
    }
    CatalogImportForm* openImport(BudgetDocForm* f)
    {
        if (!run(f, "acImportar"))
            return nullptr;
        const auto* r = request("TfrmInitialExpenseBudgetCarg");
        return r ? qobject_cast<CatalogImportForm*>(r->form.data()) : nullptr;
    }
    QString writeFile(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("presupuesto.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

TEST_F(ExpenseImportTest, AFileIsSentAsItIsAndTheStoredLinesAreAppendedWithTheHeaderAsItWas)
{
    detail(doc(5, "IN", "AC"), {line(1, "2101", 1200)});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    CatalogImportForm* carg = openImport(f);
    ASSERT_TRUE(carg);
    EXPECT_EQ(request("TfrmInitialExpenseBudgetCarg")->params, (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Presupuesto"));
    EXPECT_EQ(carg->btCargar->text(), QStringLiteral("Cargar Rubros"));
    EXPECT_FALSE(carg->acCargar->isEnabled());
    loadReply(2, {"2101", "2199"});
    const QByteArray bytes("2201;3000\r\n\xD1;1\r\n");
    carg->edOrigen->setText(writeFile(bytes));
    messages.answerDialog(mrYes);
    carg->acCargar->execute();
    const StandInRequest sent = calls("TPresupto.cargarPresuptoEgresos").last();
    EXPECT_EQ(sent.paramLines(), (QStringList{"Vigencia=2024", "Documento=5"}));
    EXPECT_EQ(sent.uploads.value(0).first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.value(0).second, bytes);
    EXPECT_EQ(messages.entries().back().text, question(2, 2));
    const QString log = GetTempDirectory() + QStringLiteral("Presupto_Egresos_1.txt");
    EXPECT_EQ(desktop.opened, QStringList{log});
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("2101  => RUBRO NO EXISTE\r\n2199  => RUBRO NO EXISTE\r\n"));
    fd::processEvents();
    EXPECT_EQ(lineas(f)->RecordCount(), 3);
    EXPECT_EQ(cabecera(f)->FieldByName("Debitos")->AsCurrency(), Currency::fromInt(1000000));
    EXPECT_EQ(sentMethods().count(QStringLiteral("TPresupto.getDetalleDocm")), 1);
}

TEST_F(ExpenseImportTest, AllRefusedAddsNoLineAndNoWritesNoFile)
{
    detail(doc(5, "IN", "AC"), {line(1, "2101", 1200)});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    CatalogImportForm* carg = openImport(f);
    ASSERT_TRUE(carg);
    loadReply(0, {"2101", "2199"});
    carg->edOrigen->setText(writeFile("x\r\n"));
    messages.answerDialog(mrNo);
    carg->acCargar->execute();
    EXPECT_EQ(messages.entries().back().text, question(0, 2));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Presupto_Egresos_1.txt")));
    fd::processEvents();
    EXPECT_EQ(lineas(f)->RecordCount(), 1);
}

TEST_F(ExpenseImportTest, AFileOverTheUploadCapIsRefusedUnsentAndTheFormStays)
{
    detail(doc(5, "IN", "AC"), {});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    CatalogImportForm* carg = openImport(f);
    ASSERT_TRUE(carg);
    const QString path = folder.filePath(QStringLiteral("grande.txt"));
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(50LL * 1024 * 1024 + 1));
    big.close();
    carg->edOrigen->setText(path);
    carg->btCargar->click();
    EXPECT_TRUE(calls("TPresupto.cargarPresuptoEgresos").isEmpty());
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("El archivo %1 supera el tamaño máximo permitido de 50 MB").arg(path));
    EXPECT_FALSE(carg->isHidden());
}

TEST_F(ExpenseImportTest, TheTemplateGoesToTempAsPresupuestoBesideAnOpenCopy)
{
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    detail(doc(5, "IN", "AC"), {});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    CatalogImportForm* carg = openImport(f);
    ASSERT_TRUE(carg);
    EXPECT_EQ(carg->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Presupuesto_1.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=InitialExpenseBudgetCarg.xlsx"});
    // Still open in the spreadsheet (its lock file beside it): the next number.
    QFile lock(GetTempDirectory() + QStringLiteral(".~lock.Presupuesto_1.xlsx#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_EQ(carg->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Presupuesto_2.xlsx"));
    // Closed again: number 1 is replaced.
    QFile::remove(lock.fileName());
    EXPECT_EQ(carg->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Presupuesto_1.xlsx"));
}

TEST_F(ExpenseImportTest, PasteSendsTheClipboardAndEmptiesItOnlyOnceTheServerAnswered)
{
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    detail(doc(5, "IN", "AC"), {line(1, "2101", 1200)});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->acPegar->text(), QStringLiteral("Pegar Presupuesto"));
    EXPECT_EQ(f->acPegar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_FALSE(action(f, "acPegar")->isEnabled());
    clipboard.setText(QStringLiteral("2201\t3000\n2202\t500"));
    ASSERT_TRUE(action(f, "acPegar")->isEnabled());

    // A server that fails keeps the text and adds nothing.
    server.on(QStringLiteral("TPresupto.cargarPresuptoEgresos"), StandInReply::exception(QStringLiteral("Formato no válido")));
    ASSERT_TRUE(run(f, "acPegar"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("2201\t3000\n2202\t500"));
    EXPECT_EQ(lineas(f)->RecordCount(), 1);

    loadReply(2, {});
    messages.clear();
    ASSERT_TRUE(run(f, "acPegar"));
    EXPECT_EQ(calls("TPresupto.cargarPresuptoEgresos").last().uploads.value(0).second, QByteArray("2201\t3000\r\n2202\t500\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(lineas(f)->RecordCount(), 3);
    EXPECT_EQ(cabecera(f)->FieldByName("Debitos")->AsCurrency(), Currency::fromInt(1000000));
    ClipboardService::setInstance(nullptr);
}

TEST_F(ExpenseImportTest, PasteAndImportNeedCRGAndAnOpenDocument)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    detail(doc(5, "IN", "AC"), {});
    BudgetDocForm* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_FALSE(action(f, "acImportar")->isEnabled());
    EXPECT_FALSE(f->acPegar->hasExecuteHandler());
    EXPECT_TRUE(action(f, "acNuevo")->isEnabled());
    QStringList tools;
    for (QAction* a : f->mnHerramientas->actions())
        tools << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(tools, (QStringList{"Copiar a Excel", "-", "Pegar Presupuesto", "Importar Presupuesto"}));
}

} // namespace
} // namespace initialexpensebudget
