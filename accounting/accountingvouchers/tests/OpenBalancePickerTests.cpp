// The open-balance picker: what it asks the server, the balances lowered by pending
// movement, what "Seleccionar" hands back, the receipt it can make, and how the
// voucher line editor takes a picked document.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolBar>

namespace avtest {
namespace {

class CarteraPicker : public VoucherFixture {
protected:
    void replyCartera(const QList<QVariantList>& items, const QList<QVariantList>& movimientos = {},
                      const QList<QVariantList>& formaPago = {})
    {
        reply(QStringLiteral("TContable.getDocumentosCartXTercero"),
              Reply()
                  .table(QStringLiteral("result"), kCartCols, items)
                  .table(QStringLiteral("Movimiento"), {"TipoDocId:S4", "Documento:L", "Creditos:C", "Debitos:C"},
                         movimientos)
                  .table(QStringLiteral("FormaPago"), {"TipoDocId:S4", "NombreTDoc:S60", "ConceptoId:I"}, formaPago)
                  .table(QStringLiteral("Tercero"), {"TerceroId:I", "NumeroNit:S20", "NombreTerc:S120"},
                         {{7, "900123456", "ACME S.A."}}));
    }
    static GridView* grid(TfrmBase& f) { return fd::find<GridView>(&f, QStringLiteral("tvDatos")); }
    static QWidget* nuevoButton(TfrmBase& f)
    {
        auto* bar = fd::find<QToolBar>(&f, QStringLiteral("tbMenu"));
        return bar->widgetForAction(action(&f, QStringLiteral("acNuevo")));
    }
};

TEST_F(CarteraPicker, ListsTheThirdPartysItemsWithPendingMovementTakenOff)
{
    replyCartera({cartItem("FV", 1520, 1, 1000, 1000), cartItem("FV", 1520, 2, -250, -250), cartItem("FV", 1600, 1, 90, 90)},
                 {{"FV", 1520, 300.0, 100.0}, {"NC", 77, 5.0, 0.0}});
    const QStringList results = runModal(QStringLiteral("TfrmAccountingVouchersCart"), {"TerceroId=7"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Documentos con Saldo");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                  (QStringList{"CuentasId=", "TipoCtaId=0", "TerceroId=7", "FormaPagId=0", "Movimiento=S"}));
        TClientDataSet* docs = dataset(&f, QStringLiteral("tbDocumentos"));
        // Only the first instalment of FV-1520 is lowered, and it is the current row.
        EXPECT_EQ(docs->RecNo(), 1);
        EXPECT_EQ(docs->FieldByName(QStringLiteral("SaldoDoc"))->AsCurrency(), Currency::fromInt(800));
        GridView* tv = grid(f);
        GridColumn* saldo = tv->columnByName(QStringLiteral("tvDatosSaldoDoc"));
        EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 0), saldo), dm->getStyle(QStringLiteral("StateSU")));
        EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 1), saldo), nullptr);
        EXPECT_EQ(tv->columnByName(QStringLiteral("tvDatosValorDoc"))->FieldName(), "MovtoDebMon");
        EXPECT_FALSE(nuevoButton(f)->isVisible()) << "no receipts without a payment form";
        focusCell(tv, 1);
        EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));
    });
    // Exactly these lines, in this order; the balance absolute, four decimals.
    EXPECT_EQ(results, (QStringList{"TipoDocId=FV", "Documento=1520", "CuotaNro=2", "SaldoDoc=250.0000", "Naturaleza=D"}));
}

TEST_F(CarteraPicker, OpensOnTheGivenDocumentAndPayablesShowTheirCredits)
{
    replyCartera({cartItem("FV", 1520, 1, 10, 10), cartItem("FC", 31, 1, 20, 20)});
    runModal(QStringLiteral("TfrmAccountingVouchersCart"),
             {"CuentaId=2205.01", "TipoCtaId=4", "TerceroId=7", "TipoDocId=FC", "Documento=31"}, [&](TfrmBase& f) {
                 EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                           (QStringList{"CuentasId=2205.01", "TipoCtaId=4", "TerceroId=7", "FormaPagId=0", "Movimiento=S"}));
                 EXPECT_EQ(dataset(&f, QStringLiteral("tbDocumentos"))->RecNo(), 2);
                 EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvDatosValorDoc"))->FieldName(), "MovtoCre");
                 EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvDatosMovimiento"))->FieldName(), "MovtoDeb");
                 f.Close(mrCancel);
             });
    // A document not in the list: the first row.
    runModal(QStringLiteral("TfrmAccountingVouchersCart"), {"TerceroId=7", "TipoDocId=FC", "Documento=99"}, [&](TfrmBase& f) {
        EXPECT_EQ(dataset(&f, QStringLiteral("tbDocumentos"))->RecNo(), 1);
        f.Close(mrCancel);
    });
}

TEST_F(CarteraPicker, WithoutItemsNothingIsSelected)
{
    replyCartera({});
    const QStringList results = runModal(QStringLiteral("TfrmAccountingVouchersCart"), {"TerceroId=7"}, [&](TfrmBase& f) {
        EXPECT_FALSE(run(&f, QStringLiteral("acSeleccionar")));
        fd::pressKey(grid(f), Qt::Key_Return);
        fd::doubleClick(grid(f));
        EXPECT_TRUE(f.isVisible());
        f.Close(mrCancel);
    });
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(CarteraPicker, NuevoMakesAReceiptAndOffersIt)
{
    picklists::installDouble(QStringLiteral("TfrmSalesInvoicesCFam"));
    picklists::scriptResults(QStringLiteral("TfrmSalesInvoicesCFam"),
                             {picklists::ResultLine::table(QStringLiteral("Documento"),
                                                           {"TipoDocId:S4", "Documento:L", "CuotaNro:I", "ValorDocMon:C",
                                                            "Naturaleza:S1"},
                                                           {{"RC", 88, 0, 120.0, "C"}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=0"))});
    replyCartera({cartItem("FV", 1520, 1, 10, 10)}, {}, {{"RC", "RECIBO DE CAJA", 4}});
    const QStringList results =
        runModal(QStringLiteral("TfrmAccountingVouchersCart"), {"TerceroId=7", "FormaPagId=3"}, [&](TfrmBase& f) {
            EXPECT_TRUE(nuevoButton(f)->isVisible());
            EXPECT_TRUE(run(&f, QStringLiteral("acNuevo")));
            EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSalesInvoicesCFam")),
                      QList<QStringList>{(QStringList{"FormaPago", "Tercero"})});
            const auto objects = picklists::openingObjects(QStringLiteral("TfrmSalesInvoicesCFam")).value(0);
            EXPECT_EQ(objects.value(QStringLiteral("FormaPago"))->FieldByName(QStringLiteral("TipoDocId"))->AsString(), "RC");
            EXPECT_EQ(objects.value(QStringLiteral("Tercero"))->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 7);
            TClientDataSet* docs = dataset(&f, QStringLiteral("tbDocumentos"));
            EXPECT_EQ(docs->RecordCount(), 2);
            EXPECT_EQ(docs->FieldByName(QStringLiteral("NumeroDoc"))->AsString(), "RC-88");
            EXPECT_EQ(docs->FieldByName(QStringLiteral("SaldoDoc"))->AsCurrency(), Currency::fromInt(120));
            EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));
        });
    EXPECT_EQ(results, (QStringList{"TipoDocId=RC", "Documento=88", "CuotaNro=0", "SaldoDoc=120.0000", "Naturaleza=C"}));
}

} // namespace
} // namespace avtest
