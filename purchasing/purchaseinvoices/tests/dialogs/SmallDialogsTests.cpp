// The withholding rates, the discount of a whole document and the cost detail of a product.
#include "purchasing/purchaseinvoices/tests/dialogs/DialogsFixture.h"

#include <QPushButton>

namespace pitest {
namespace {

const QStringList kRetCols{"TipoDocId:S4", "Documento:I",   "CodTarRta:S4", "NomTarRta", "TarifaRetRta:I",
                           "CodTarIva:S4", "NomTarIva",     "TarifaRetIva:I", "CodTarIca:S4", "NomTarIca",
                           "TarifaRetIca:I"};

class SmallDialogs : public DialogsFixture {
protected:
    void replyRet()
    {
        reply(QStringLiteral("TInventar.getFacturaCompraRet"),
              Reply().table(QStringLiteral("result"), kRetCols,
                            {{"FC1", 15, "R25", "RENTA 2.5", 4, "RI15", "RETEIVA 15", 6, "", "", 0}}));
    }
    static QWidget* editor(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
};

TEST_F(SmallDialogs, WithholdingRatesAreCheckedByCodeAndAClearedOneIsSentAsNone)
{
    replyRet();
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table(QStringLiteral("result"), {"TarifaId:I", "NombreTarf"}, {}));
    reply(QStringLiteral("TInventar.ActualizarRetencionCompra"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "TotalRetMon:C"}, {{"FC1", 15, 25.0}}));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesRetn"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraRet")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
        EXPECT_EQ(enter(editor(f, "dbCodTarIca"), "R99"), "La tarifa de Impuesto especificada no es una tarifa válida");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTarifaImptoXCod")), (QStringList{"CodigoTar=R99"}));
        reply(QStringLiteral("TInventar.getTarifaImptoXCod"),
              Reply().table(QStringLiteral("result"), {"TarifaId:I", "NombreTarf"}, {{9, "ICA 9.66"}}));
        EXPECT_EQ(enter(editor(f, "dbCodTarIca"), "I966"), "");
        EXPECT_EQ(enter(editor(f, "dbCodTarIva"), ""), "");
        EXPECT_EQ(accept(f), "");
    });
    const QList<QVariantMap> sent = sentRows(QStringLiteral("TInventar.ActualizarRetencionCompra"), QStringLiteral("Registro"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("TarifaRetRta").toInt(), 4);
    EXPECT_EQ(sent[0].value("TarifaRetIva").toInt(), 0);
    EXPECT_EQ(sent[0].value("TarifaRetIca").toInt(), 9);
    EXPECT_EQ(sent[0].value("NomTarIca").toString(), "ICA 9.66");
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
    EXPECT_EQ(returned.value("Factura").value("TotalRetMon").toDouble(), 25.0);
}

// A code refused when typed over a stored rate stays in its box while its withholding
// is already taken away: accepting checks it again and stops, so the withholding is not
// removed behind a code the user still sees.
TEST_F(SmallDialogs, ARateRefusedWhenTypedIsNotSavedAsNoWithholding)
{
    replyRet();
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table(QStringLiteral("result"), {"TarifaId:I", "NombreTarf"}, {}));
    reply(QStringLiteral("TInventar.ActualizarRetencionCompra"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "TotalRetMon:C"}, {{"FC1", 15, 25.0}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesRetn"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        const QString refusal = QStringLiteral("La tarifa de Impuesto especificada no es una tarifa válida");
        EXPECT_EQ(enter(editor(f, "dbCodTarRta"), "R99"), refusal);
        EXPECT_EQ(accept(f), refusal);
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarRetencionCompra")).isEmpty());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A save whose reply names no document hands none back: never the rate checked last,
// which the document would take for its header.
TEST_F(SmallDialogs, ASaveWithoutTheDocumentHandsBackNoRate)
{
    replyRet();
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"),
          Reply().table(QStringLiteral("result"), {"TarifaId:I", "NombreTarf"}, {{9, "ICA 9.66"}}));
    reply(QStringLiteral("TInventar.ActualizarRetencionCompra"), Reply().value(QStringLiteral("result"), QVariant()));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesRetn"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        EXPECT_EQ(enter(editor(f, "dbCodTarIca"), "I966"), "");
        EXPECT_EQ(accept(f), "");
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarRetencionCompra")).size(), 1);
    EXPECT_TRUE(got.contains("Operacion=1"));
    EXPECT_FALSE(returned.contains("Factura"));
}

// A reply without the document's withholding record (empty or missing) opens no dialog:
// the rates typed would have no record to be stored with.
TEST_F(SmallDialogs, TheRatesDialogDoesNotOpenWithoutTheDocumentsRecord)
{
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table(QStringLiteral("result"), kRetCols, {});
        reply(QStringLiteral("TInventar.getFacturaCompraRet"), r);
        bool shown = false;
        onModal(QStringLiteral("TfrmPurchaseInvoicesRetn"), [&](TfrmBase& f) {
            shown = true;
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        if (!opener) {
            opener = new TfrmBase();
            opener->setObjectName(QStringLiteral("frmOpener"));
            shell->adopt(opener);
        }
        StringList params(QStringList{"TipoDocId=FC1", "Documento=15"});
        QString refused;
        try {
            const QString cls = QStringLiteral("TfrmPurchaseInvoicesRetn");
            if (TfrmBase* f = opener->CreateNewForm(QString::fromLatin1(kLibrary), cls, &params, {}))
                f->showModal();
        } catch (const AppError& e) {
            refused = e.message();
        }
        fd::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_EQ(s(refused), "No fue posible leer las retenciones del documento FC1-15.");
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarRetencionCompra")).isEmpty());
}

TEST_F(SmallDialogs, WithoutModifyRightTheRatesAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    replyRet();
    runModal(QStringLiteral("TfrmPurchaseInvoicesRetn"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        EXPECT_EQ(DataEditor::of(editor(f, "dbCodTarRta"))->editValue().toString(), "R25");
        for (const char* name : {"dbCodTarRta", "dbCodTarIva", "dbCodTarIca", "btAceptar"})
            EXPECT_FALSE(editor(f, name)->isEnabled()) << name;
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(SmallDialogs, TheDiscountGoesAsOneParameterRowAndAFailureKeepsTheDialog)
{
    server.on(QStringLiteral("TInventar.AplicarDescuentoFactCompra"), StandInReply::exception(QStringLiteral("Documento cerrado")));
    const QStringList lines{"TipoDocId=FC1", "Documento=15", "Alcance=FC"};
    runModal(QStringLiteral("TfrmPurchaseInvoicesDPrc"), lines, [&](TfrmBase& f) {
        EXPECT_EQ(enter(editor(f, "edPorcentaje"), 12.5), "");
        EXPECT_EQ(accept(f), "Server Error: Documento cerrado");
        EXPECT_TRUE(f.isVisible());
        QWidget* focused = f.focusWidget();
        EXPECT_TRUE(focused == editor(f, "edPorcentaje") || editor(f, "edPorcentaje")->isAncestorOf(focused));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    const QList<QVariantMap> sent = sentRows(QStringLiteral("TInventar.AplicarDescuentoFactCompra"), QStringLiteral("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("TipoDocId").toString(), "FC1");
    EXPECT_EQ(sent[0].value("Documento").toInt(), 15);
    EXPECT_EQ(sent[0].value("Descuento").toDouble(), 12.5);

    reply(QStringLiteral("TInventar.AplicarDescuentoFactCompra"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "SubTotalMon:C"}, {{"FC1", 15, 875.0}}));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesDPrc"), lines, [&](TfrmBase& f) {
        EXPECT_EQ(accept(f), "");
    });
    EXPECT_EQ(sentRows(QStringLiteral("TInventar.AplicarDescuentoFactCompra"), QStringLiteral("Params")).value(0).value("Descuento").toDouble(), 0.0);
    EXPECT_EQ(got, (QStringList{"Operacion=1", "Factura"}));
    EXPECT_EQ(returned.value("Factura").value("SubTotalMon").toDouble(), 875.0);
}

// Withholdings or a discount the server stored are never offered for a second Aceptar:
// an opener that fails to take them has its error shown, and the dialog closes.
TEST_F(SmallDialogs, ADialogWhoseChangeIsStoredClosesWhenItsOpenerFailsToTakeIt)
{
    replyRet();
    reply(QStringLiteral("TInventar.ActualizarRetencionCompra"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "TotalRetMon:C"}, {{"FC1", 15, 25.0}}));
    reply(QStringLiteral("TInventar.AplicarDescuentoFactCompra"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "SubTotalMon:C"}, {{"FC1", 15, 875.0}}));
    const struct {
        const char* form;
        const char* store;
    } cases[] = {
        {"TfrmPurchaseInvoicesRetn", "TInventar.ActualizarRetencionCompra"},
        {"TfrmPurchaseInvoicesDPrc", "TInventar.AplicarDescuentoFactCompra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const int stores = calls(QLatin1String(c.store)).size();
        runModal(QLatin1String(c.form), {"TipoDocId=FC1", "Documento=15", "Alcance=FC"}, [&](TfrmBase& f) {
            f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
            EXPECT_EQ(accept(f), "Server Error: sin conexión");
            EXPECT_FALSE(f.isVisible()) << "the dialog of a change stored stayed open";
            if (f.isVisible())
                fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        EXPECT_EQ(calls(QLatin1String(c.store)).size(), stores + 1);
    }
}

TEST_F(SmallDialogs, TheCostDetailShowsTheProductUnderItsCodeAndName)
{
    reply(QStringLiteral("TInventar.getProductoParam"),
          Reply().table(QStringLiteral("result"), {"CostoProm:C", "NumeroNit:S20", "NombreTerc", "PrecioCpra:C"},
                        {{1234.5, "800200300", "DROGUERIA CENTRAL", 1300.0}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesDpre"), {"ProductoId=9", "CodigoProd=P01", "NombreProd=ACETAMINOFEN"},
             [&](TfrmBase& f) {
                 EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoParam")), (QStringList{"ProductoId=9"}));
                 EXPECT_EQ(f.Caption(), "P01 ACETAMINOFEN");
                 EXPECT_EQ(DataEditor::of(editor(f, "dbNombreTerc"))->displayValue().toString(), "DROGUERIA CENTRAL");
                 fd::clickButton(&f, QStringLiteral("btCancelar"));
             });
}

} // namespace
} // namespace pitest
