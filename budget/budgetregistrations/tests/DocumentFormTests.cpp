// The registration's document form: the number with the certificate it was taken from (the
// adjusted registration for an adjustment), the payment definitives taken from it, each a
// link to its own document, and reopening that needs a line.
#include "budget/budgetregistrations/tests/RegistrationFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace budgetregistrations {
namespace {

const QStringList kDefCols{"DefPagoId:I", "FechaDoc:D", "NombreTerc", "TipoDocId:S4", "Documento:I",
                           "Concepto",    "ValorPAG:C", "ValorCXP:C"};

class RegistrationDocumentTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmPaymentDefinitivesDocm"));
        picklists::reset();
    }
    void detail(const QVariantList& header, const QList<QVariantList>& lines)
    {
        reply("TPresupto.getDetalleReserva",
              Reply()
                  .table("result", kLineCols, lines)
                  .table("Documento", kDocCols, {header})
                  .table("DefsPago", kDefCols,
                         {{41, naive::dateTime(QDate(2024, 3, 10)), "PROVEEDOR SAS", "CE", 88, "PAGO", 300, 300}}));
    }
    TfrmBase* openDocument(int id = 20) { return open("TfrmBudgetRegistrationsDocm", {"Vigencia=2024", QStringLiteral("ReservaId=%1").arg(id)}); }
};

TEST_F(RegistrationDocumentTest, TheHeaderNamesTheOriginAndEachDefinitiveOpensItsDocument)
{
    detail(doc(20, 1, "CE"), {line(1, 1000, 300)});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleReserva"), (QStringList{"Vigencia=2024", "ReservaId=20"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Registro Presupuestal"));
    EXPECT_EQ(find<QLabel>(f, "dbReservaId")->text(), QStringLiteral("20  Disponibilidad : 5"));
    EXPECT_EQ(find<QLabel>(f, "dbNombreTerc")->text(), QStringLiteral("PROVEEDOR SAS"));
    TClientDataSet* lines = find<TClientDataSet>(f, "tbDetalle");
    EXPECT_EQ(lines->FieldByName("SaldoREG")->AsCurrency(), Currency::fromInt(700));
    EXPECT_EQ(find<PageControl>(f, "pcDetalle")->findChild<TabSheet*>("tsRegistro")->Caption(),
              QStringLiteral(" Definitivas de Pago "));

    GridView* defs = find<GridView>(f, "tvRegistro");
    ASSERT_EQ(defs->recordCount(), 1);
    GridColumn* link = defs->columnByName("tvRegistroDefPagoId");
    EXPECT_EQ(defs->OnGetContentStyle(GridRecord(defs, 0), link), dm->getStyle("LinkStyle"));
    focusCell(defs, 0);
    defs->OnDblClick();
    const auto* r = request("TfrmPaymentDefinitivesDocm");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("PAYMENTDEFINITIVES.BPL"));
    EXPECT_EQ(r->params, (QStringList{"Vigencia=2024", "DefPagoId=41"}));
    EXPECT_TRUE(r->sameForm);

    // Reopening needs a line, as closing does.
    EXPECT_TRUE(action(f, "acDesAsentar")->isEnabled());
    detail(doc(20, 1, "CE"), {});
    StringList none;
    f->doUpdateForm(none);
    EXPECT_FALSE(action(f, "acDesAsentar")->isEnabled());
}

TEST_F(RegistrationDocumentTest, AnAdjustmentNamesTheAdjustedRegistrationAndHidesWhatWasPaid)
{
    detail(doc(30, 2, "AC", -50, 0, 0, 21), {line(1, -50)});
    TfrmBase* f = openDocument(30);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ajuste Registro Presupuestale"));
    EXPECT_EQ(find<QLabel>(f, "dbReservaId")->text(), QStringLiteral("30  Registro Ajustado : 21"));
    GridView* lines = find<GridView>(f, "tvDetalle");
    for (const char* c : {"tvDetalleValorPAG", "tvDetalleValorAJS", "tvDetalleSaldoREG"})
        EXPECT_FALSE(lines->columnByName(c)->Visible()) << c;
    EXPECT_TRUE(lines->columnByName("tvDetalleValorREG")->Visible());
}

} // namespace
} // namespace budgetregistrations
