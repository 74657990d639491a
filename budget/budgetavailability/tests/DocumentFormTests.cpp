// The document form: its three parts loaded in one call, the adjustment's look, closing
// that needs a line and hands the closed header back to the list row, the paste of lines with its
// refused-row log, and the registration links.
#include "budget/budgetavailability/tests/BudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>

namespace budgetavailability {
namespace {

const QStringList kRegCols{"ReservaId:I", "FechaDoc:D", "NombreTerc", "Concepto", "ValorREG:C", "ValorPAG:C", "ValorAJS:C"};

class DocumentFormTest : public BudgetFixture {
protected:
    void SetUp() override
    {
        BudgetFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        picklists::installDouble(QStringLiteral("TfrmBudgetRegistrationsDocm"));
        picklists::reset();
        reply("TPresupto.getDisponibilidades", Reply().table("result", kDocCols, {doc(12, 1, "AC"), doc(9, 1, "CE")}));
        detail({line(1, 1000, 400)});
    }

    void detail(const QList<QVariantList>& lines, const char* estado = "AC", const char* tipo = "D")
    {
        QVariantList header = doc(12, 1, estado);
        header[3] = tipo;
        reply("TPresupto.getDetalleDisponibilidad",
              Reply()
                  .table("result", kLineCols, lines)
                  .table("Documento", kDocCols, {header})
                  .table("Registros", kRegCols, {{7, naive::dateTime(QDate(2024, 3, 2)), "PROVEEDOR SAS", "COMPRA", 400, 100, -50}}));
    }

    void TearDown() override
    {
        BudgetFixture::TearDown();
        ClipboardService::setInstance(nullptr);
    }

    // The list, and the document of certificate 12 opened from it in the list's tab.
    TfrmBase* openDocument()
    {
        list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetAvailabilityView"));
        if (!list)
            return nullptr;
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row);
            if (list->documentos()->FieldByName("DisponId")->AsInteger() == 12)
                break;
        }
        list->acManager->updateNow();
        run(list, "acDetalle");
        const auto* r = request("TfrmBudgetAvailabilityDocm");
        if (!r || !r->form)
            return nullptr;
        EXPECT_TRUE(r->sameForm);
        EXPECT_EQ(r->params, (QStringList{"Vigencia=2024", "DisponId=12"}));
        return r->form;
    }

    static TClientDataSet* table(TfrmBase* f, const char* name) { return find<TClientDataSet>(f, QString::fromLatin1(name)); }

    BudgetDocListForm* list = nullptr;
    MemoryClipboardService clipboard;
};

TEST_F(DocumentFormTest, OneCallFillsTheLinesTheHeaderAndTheRegistrationsWithTheirBalances)
{
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f) << messages.texts().join("|").toStdString();
    EXPECT_EQ(lastParams("TPresupto.getDetalleDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
    ASSERT_EQ(table(f, "tbDetalle")->RecordCount(), 1);
    EXPECT_EQ(table(f, "tbDetalle")->FieldByName("SaldoDSP")->AsCurrency(), Currency::fromInt(600));
    EXPECT_EQ(table(f, "tbRegistro")->FieldByName("SaldoREG")->AsCurrency(), Currency::fromInt(250));
    EXPECT_EQ(table(f, "tbDocumento")->FieldByName("DisponId")->AsInteger(), 12);
    EXPECT_EQ(f->Caption(), QStringLiteral("Disponibilidad Presupuestal"));
    EXPECT_TRUE(find<GridView>(f, "tvDetalle")->columnByName("tvDetalleSaldoDSP")->Visible());

    // An adjustment shows its value as "Valor Ajuste" without the registrations' columns.
    detail({line(1, -500)}, "AC", "A");
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ajuste Disponibilidad"));
    GridView* lines = find<GridView>(f, "tvDetalle");
    EXPECT_EQ(lines->columnByName("tvDetalleValorDSP")->Caption(), QStringLiteral("Valor Ajuste"));
    for (const char* c : {"tvDetalleValorREG", "tvDetalleValorAJS", "tvDetalleSaldoDSP"})
        EXPECT_FALSE(lines->columnByName(c)->Visible()) << c;
    EXPECT_TRUE(find<QWidget>(f, "dbValorReg")->isHidden());
}

TEST_F(DocumentFormTest, ClosingNeedsALineThenHandsTheClosedHeaderToTheListRowAndCloses)
{
    detail({});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    Action* cerrar = action(f, "acContabilizar");
    ActionList* actions = find<ActionList>(f, "acManager");
    actions->updateNow();
    EXPECT_EQ(cerrar->text(), QStringLiteral("Cerrar Documento"));
    EXPECT_FALSE(cerrar->isEnabled());

    detail({line(1, 1000)});
    StringList none;
    f->doUpdateForm(none);
    actions->updateNow();
    ASSERT_TRUE(cerrar->isEnabled());
    QVariantList closed = doc(12, 1, "CE");
    reply("TPresupto.AsentarDisponibilidad", Reply().table("result", kDocCols, {closed}));
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.AsentarDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
    fd::processEvents();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    // The list's row took the closed header.
    ASSERT_TRUE(list->documentos()->Locate("DisponId", 12));
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
}

TEST_F(DocumentFormTest, APasteUploadsTheLinesAndOffersTheLogOfTheRefusedRows)
{
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    clipboard.setText(QString::fromUtf8("A\tñ\nB"));
    StandInReply load = StandInReply::object(
        Reply()
            .table("result", kLineCols, {line(2, 1), line(3, 1), line(4, 1)})
            .table("Errados", {"CodigoSuc:S10", "RubroId:S30", "msgError"},
                   {{"001", "2101", "Rubro no existe"}, {"001", "2102", "Valor no valido"}}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TPresupto.cargarRegistrosDispon"), load);
    messages.answerDialog(mrYes);
    const int loads = calls("TPresupto.getDetalleDisponibilidad").size();
    find<ActionList>(f, "acManager")->updateNow();
    ASSERT_TRUE(run(f, "acPegar"));
    const StandInRequest sent = calls("TPresupto.cargarRegistrosDispon").value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"Vigencia=2024", "DisponId=12"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("A\t\xF1\r\nB\r\n"));
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("Se cargaron 3 registros correctamente y se intento cargar 2 registro(s) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de los registros que presentan Errores?"));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Registros_1.txt");
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << log.toStdString();
    EXPECT_EQ(file.readAll(), QByteArray("001-2101 => Rubro no existe\r\n001-2102 => Valor no valido\r\n"));
    EXPECT_EQ(desktop.opened.value(0), log);
    EXPECT_EQ(calls("TPresupto.getDetalleDisponibilidad").size(), loads + 1);
    EXPECT_TRUE(clipboard.text().isEmpty());

    // A server error keeps the text and does not reload.
    clipboard.setText(QStringLiteral("C"));
    server.on(QStringLiteral("TPresupto.cargarRegistrosDispon"), StandInReply::exception("Documento cerrado"));
    run(f, "acPegar");
    EXPECT_EQ(clipboard.text(), QStringLiteral("C"));
    EXPECT_EQ(calls("TPresupto.getDetalleDisponibilidad").size(), loads + 1);

    // Stored, then the document cannot be read again: told as stored, and no header goes
    // back to the list.
    server.on(QStringLiteral("TPresupto.cargarRegistrosDispon"), load);
    server.on(QStringLiteral("TPresupto.getDetalleDisponibilidad"), StandInReply::exception("sin conexión"));
    messages.clear();
    messages.answerDialog(mrNo);
    f->Results().clear();
    ASSERT_TRUE(run(f, "acPegar"));
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_EQ(messages.lastText(), QStringLiteral("3 registro(s) pegado(s) quedaron cargados, pero no fue posible leer de "
                                                  "nuevo la lista: Server Error: sin conexión"));
    EXPECT_EQ(f->Results().count(), 0);
}

TEST_F(DocumentFormTest, ARegistrationCellIsALinkToItsDocumentInThisTab)
{
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    GridView* regs = find<GridView>(f, "tvRegistro");
    ASSERT_EQ(regs->recordCount(), 1);
    GridColumn* link = regs->columnByName("tvRegistroReservaId");
    EXPECT_EQ(regs->OnGetContentStyle(GridRecord(regs, 0), link), dm->getStyle("LinkStyle"));
    EXPECT_EQ(regs->OnGetCellCursor(GridRecord(regs, 0), link), Qt::PointingHandCursor);
    EXPECT_EQ(regs->OnGetCellCursor(GridRecord(regs, 0), regs->columnByName("tvRegistroConcepto")), Qt::ArrowCursor);
    focusCell(regs, 0);
    regs->OnDblClick();
    const auto* r = request("TfrmBudgetRegistrationsDocm");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("BUDGETREGISTRATIONS.BPL"));
    EXPECT_EQ(r->params, (QStringList{"Vigencia=2024", "ReservaId=7"}));
    EXPECT_TRUE(r->sameForm);
}

} // namespace
} // namespace budgetavailability
