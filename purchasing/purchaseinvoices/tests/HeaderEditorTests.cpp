// The header editor: a new document's defaults, the checks of type, supplier, warehouse
// and cost centre as they are typed, what accepting requires, the save and the void
// with what they hand back, and a document that can no longer be changed.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPushButton>

namespace pitest {
namespace {

class HeaderEditor : public PurchaseFixture {
protected:
    QWidget* editor(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QVariant field(TfrmBase& f, const char* name)
    {
        return dataset(&f, QStringLiteral("tbFactura"))->FieldByName(QLatin1String(name))->Value();
    }
};

TEST_F(HeaderEditor, ANewInvoiceRefusesAnotherScopesTypeAndSavesWithOperacion0)
{
    replyParams({});
    reply(QStringLiteral("TInventar.getTerceroXNitBod"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"},
                        {{9, "LABORATORIOS ANDINOS", 4, "B04", "BODEGA FARMACIA"}}));
    reply(QStringLiteral("TInventar.ActualizarCompra"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}})}));
    const QStringList got = runModal(
        QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=0", "TipoDocId=FC1", "Documento=15"},
        [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Factura de Compra");
            // One call answers the header, the company, branches, currencies and types.
            EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaCompraParams")).size(), 1);
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraParams")),
                      (QStringList{"Alcance=FC", "TipoDocId=FC1", "Documento=15"}));
            EXPECT_EQ(field(f, "TipoDocId").toString(), "FC1");
            EXPECT_EQ(field(f, "FechaDoc").toDateTime(), naive::dateTime(2024, 3, 1));
            EXPECT_EQ(field(f, "Estado").toString(), "AC");
            EXPECT_EQ(field(f, "MonedaId").toString(), "COP");
            EXPECT_EQ(field(f, "SucursalId").toInt(), 1);
            EXPECT_FALSE(editor(f, "pnAnular")->isVisibleTo(&f));
            // The type is a fixed list of the scope's types the server sent.
            auto* tipo = fd::find<LookupComboBox>(&f, QStringLiteral("dbTipoDocId"));
            ASSERT_TRUE(tipo->Properties().ListSource);
            EXPECT_EQ(tipo->Properties().ListSource->DataSet(), dataset(&f, QStringLiteral("tbTiposDoc")));
            EXPECT_EQ(tipo->Properties().DropDownListStyle, lsFixedList);
            EXPECT_FALSE(tipo->Properties().ListColumns.isEmpty());

            replyTipo(QStringLiteral("RE1"), QStringLiteral("RE"));
            EXPECT_EQ(enter(editor(f, "dbTipoDocId"), "RE1"),
                      "El tipo de documento especificado no corresponde a Factura de Compra");
            replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"Numeracion", "M"}});
            EXPECT_EQ(enter(editor(f, "dbTipoDocId"), "FC1"), "");
            EXPECT_TRUE(editor(f, "dbDocumento")->isEnabled());
            EXPECT_EQ(field(f, "NombreTDoc").toString(), "TIPO FC1");

            // A manual number is required, then the supplier.
            EXPECT_EQ(accept(f), "No se ha especificado el número de Documento para la factura de Compra");
            EXPECT_EQ(enter(editor(f, "dbDocumento"), 501), "");
            EXPECT_EQ(accept(f), "No se ha especificado el Proveedor para la factura de Compra");
            EXPECT_EQ(enter(editor(f, "dbNumeroNit"), "900100200"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTerceroXNitBod")), QStringList{"NumeroNit=900100200"});
            EXPECT_EQ(field(f, "NombreTerc").toString(), "LABORATORIOS ANDINOS");
            EXPECT_EQ(field(f, "CodigoBod").toString(), "B04");   // the supplier's: the document had none
            EXPECT_EQ(accept(f), "");
        });
    const StandInRequest saved = calls(QStringLiteral("TInventar.ActualizarCompra")).value(0);
    EXPECT_EQ(saved.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saved.param(QStringLiteral("Operacion")), "0");
    const QList<QVariantMap> record = fd::tableRows(saved.param(QStringLiteral("Registro")));
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record.first().value(QStringLiteral("Documento")).toInt(), 501);
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=0"}));
    EXPECT_EQ(returned.value(QStringLiteral("Factura")).value(QStringLiteral("Documento")).toInt(), 77);
}

// A save whose reply names no document hands none back: never the supplier checked last,
// which the list would add as the new purchase.
TEST_F(HeaderEditor, ASaveWithoutTheDocumentHandsBackNoOtherRow)
{
    replyParams({});
    reply(QStringLiteral("TInventar.getTerceroXNitBod"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"},
                        {{9, "LABORATORIOS ANDINOS", 4, "B04", "BODEGA FARMACIA"}}));
    reply(QStringLiteral("TInventar.ActualizarCompra"), Reply().value(QStringLiteral("result"), QVariant()));
    const QStringList got = runModal(
        QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=0", "TipoDocId=FC1", "Documento=15"},
        [&](TfrmBase& f) {
            replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"Numeracion", "M"}});
            EXPECT_EQ(enter(editor(f, "dbTipoDocId"), "FC1"), "");
            EXPECT_EQ(enter(editor(f, "dbDocumento"), 501), "");
            EXPECT_EQ(enter(editor(f, "dbNumeroNit"), "900100200"), "");
            EXPECT_EQ(accept(f), "");
        });
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompra")).size(), 1);
    EXPECT_TRUE(got.contains("Operacion=0"));
    EXPECT_FALSE(returned.contains("Factura"));
}

TEST_F(HeaderEditor, ANewInvoiceTakesTheSessionsDefaultWarehouseFromTheWorkParameters)
{
    // The session parameters name the work place's warehouse; the same names in the
    // session row are not the work place's.
    sessionRow(QStringLiteral("BodegaId"), 8);
    sessionRow(QStringLiteral("CodigoBod"), QStringLiteral("B08"));
    workParam(QStringLiteral("BodegaId"), 3);
    workParam(QStringLiteral("CodigoBod"), QStringLiteral("B03"));
    workParam(QStringLiteral("NombreBod"), QStringLiteral("BODEGA CENTRAL"));
    replyParams({});
    bool ran = false;
    runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=0", "TipoDocId=FC1", "Documento=15"},
             [&](TfrmBase& f) {
                 ran = true;
                 EXPECT_EQ(field(f, "BodegaId").toInt(), 3);
                 EXPECT_EQ(field(f, "CodigoBod").toString(), "B03");
                 EXPECT_EQ(field(f, "NombreBod").toString(), "BODEGA CENTRAL");
             });
    EXPECT_TRUE(ran);
}

TEST_F(HeaderEditor, CostCentreWarehouseAndCurrencyChecks)
{
    replyParams({header({{"NivelProy", 2}, {"MonedaTDoc", ""}})});
    reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {}));
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table(QStringLiteral("result"), {"ProyectoId:I", "NombreProy"}, {{12, "URGENCIAS"}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=1", "TipoDocId=FC1", "Documento=15"},
             [&](TfrmBase& f) {
                 EXPECT_TRUE(editor(f, "dbCodigoProy")->isVisibleTo(&f));
                 EXPECT_FALSE(editor(f, "dbTipoDocId")->isEnabled());
                 EXPECT_EQ(enter(editor(f, "dbCodigoProy"), "01"),
                           "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite "
                           "captura de registros");
                 EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
                 EXPECT_EQ(enter(editor(f, "dbCodigoProy"), "01.02"), "");
                 EXPECT_EQ(field(f, "ProyectoId").toInt(), 12);
                 EXPECT_EQ(enter(editor(f, "dbCodigoBod"), "ZZ"), "La bodega especificada no es una bodega válida");
                 reply(QStringLiteral("TInventar.getBodegaXCod"),
                       Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {{5, "BODEGA SUR"}}));
                 EXPECT_EQ(enter(editor(f, "dbCodigoBod"), "B05"), "");
                 EXPECT_EQ(field(f, "BodegaId").toInt(), 5);

                 // A foreign currency shows the rate and requires it.
                 EXPECT_FALSE(editor(f, "dbTasaCambio")->isVisibleTo(&f));
                 EXPECT_EQ(enter(editor(f, "dbMonedaId"), "USD"), "");
                 EXPECT_TRUE(editor(f, "dbTasaCambio")->isVisibleTo(&f));
                 // None, or one below zero, is refused alike.
                 for (const double tasa : {0.0, -4000.0}) {
                     SCOPED_TRACE(tasa);
                     EXPECT_EQ(enter(editor(f, "dbTasaCambio"), tasa), "");
                     EXPECT_EQ(accept(f), "No se ha especificado la Tasa de Cambio para la factura de Compra");
                 }
                 EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompra")).isEmpty());
                 fd::clickButton(&f, QStringLiteral("btCancelar"));
             });
}

// A supplier, warehouse or cost centre refused when typed over the stored one stays in
// its box while the record keeps the earlier ids: accepting checks it again and stops,
// so the header is never saved for another party or warehouse than the one shown.
TEST_F(HeaderEditor, ACodeRefusedWhenTypedIsNotSavedUnderTheEarlierOne)
{
    const struct {
        const char* box;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"dbNumeroNit", "555", "El Número de Identificación especificado no es válido"},
        {"dbCodigoBod", "ZZ", "La bodega especificada no es una bodega válida"},
        {"dbCodigoProy", "01",
         "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        replyParams({header({{"NivelProy", 2}, {"CodigoProy", "01.02"}, {"ProyectoId", 12}})});
        reply(QStringLiteral("TInventar.getTerceroXNitBod"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"}, {}));
        reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {}));
        runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=1", "TipoDocId=FC1", "Documento=15"},
                 [&](TfrmBase& f) {
                     EXPECT_EQ(enter(editor(f, c.box), c.typed), QString::fromUtf8(c.refusal));
                     EXPECT_EQ(accept(f), QString::fromUtf8(c.refusal));
                     EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompra")).isEmpty());
                     fd::clickButton(&f, QStringLiteral("btCancelar"));
                 });
    }
}

TEST_F(HeaderEditor, VoidSendsTheCauseAndHandsBackOperacion1)
{
    replyParams({header()});
    reply(QStringLiteral("TInventar.AnularCompra"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "AN"}})}));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"),
                                     {"Alcance=FC", "Operacion=3", "TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
                                         EXPECT_EQ(f.Caption(), "Anular Factura de Compra?");
                                         EXPECT_TRUE(editor(f, "pnAnular")->isVisibleTo(&f));
                                         EXPECT_EQ(accept(f), "No se ha especificado la Causa de la Anulación");
                                         EXPECT_EQ(enter(editor(f, "dbCausaAnul"), "MAL DIGITADA"), "");
                                         EXPECT_EQ(accept(f), "");
                                     });
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.AnularCompra")),
              (QStringList{"TipoDocId=FC1", "Documento=15", "CausaAnul=MAL DIGITADA"}));
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
    EXPECT_EQ(returned.value(QStringLiteral("Factura")).value(QStringLiteral("Estado")).toString(), "AN");
}

// A purchase saved or voided is never offered for a second Aceptar: an opener that fails
// to take it has its error shown, and the editor closes all the same.
TEST_F(HeaderEditor, ASavedOrVoidedPurchaseClosesItsEditorWhenItsOpenerFailsToTakeIt)
{
    replyParams({header()});
    reply(QStringLiteral("TInventar.getTerceroXNitBod"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"},
                        {{9, "LABORATORIOS ANDINOS", 4, "B04", "BODEGA FARMACIA"}}));
    reply(QStringLiteral("TInventar.ActualizarCompra"), Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}})}));
    reply(QStringLiteral("TInventar.AnularCompra"), Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "AN"}})}));
    const struct {
        const char* operacion;
        const char* store;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"Operacion=0", "TInventar.ActualizarCompra",
         [this](TfrmBase& f) {
             replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"Numeracion", "M"}});
             EXPECT_EQ(enter(editor(f, "dbTipoDocId"), "FC1"), "");
             EXPECT_EQ(enter(editor(f, "dbDocumento"), 501), "");
             EXPECT_EQ(enter(editor(f, "dbNumeroNit"), "900100200"), "");
         }},
        {"Operacion=3", "TInventar.AnularCompra",
         [this](TfrmBase& f) { EXPECT_EQ(enter(editor(f, "dbCausaAnul"), "MAL DIGITADA"), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operacion);
        const int stores = calls(QLatin1String(c.store)).size();
        runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"),
                 {"Alcance=FC", QLatin1String(c.operacion), "TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
                     c.fill(f);
                     f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
                     EXPECT_EQ(accept(f), "Server Error: sin conexión");
                     EXPECT_FALSE(f.isVisible()) << "the editor of a purchase stored stayed open";
                     if (f.isVisible())
                         fd::clickButton(&f, QStringLiteral("btCancelar"));
                 });
        EXPECT_EQ(calls(QLatin1String(c.store)).size(), stores + 1);
    }
}

// A header to change or void whose read brings no header opens no editor: an empty one
// would save or void a document with no type or number.
TEST_F(HeaderEditor, AHeaderReadWithoutItsRowOpensNoEditorToChangeOrVoidIt)
{
    replyList({doc()});
    TfrmBase* list = openList();
    for (bool table : {true, false}) {
        for (const char* a : {"acEditar", "acAnularDoc"}) {
            SCOPED_TRACE(std::string(a) + (table ? " empty" : " no table"));
            Reply r;
            if (table)
                r.table(QStringLiteral("result"), kHeaderCols, {});
            r.table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc"}, {{"FC1", "FACTURA DE COMPRA"}});
            reply(QStringLiteral("TInventar.getFacturaCompraParams"), r);
            bool shown = false;
            onModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), [&](TfrmBase& f) {
                shown = true;
                fd::clickButton(&f, QStringLiteral("btCancelar"));
            });
            select(list, {0});
            messages.clear();
            run(list, QLatin1String(a));
            fd::processEvents();
            EXPECT_FALSE(shown);
            EXPECT_EQ(s(messages.lastText()), "El servidor no devolvió el documento de compra.");
        }
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompra")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.AnularCompra")).isEmpty());
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15"}));
}

TEST_F(HeaderEditor, AClosedDocumentOrAUserWithoutModOpensReadOnly)
{
    // The currency is free (the type fixes none), so only the state or the missing right
    // keeps it off: the currency rule never switches it on again on a tab that is off.
    const struct {
        const char* estado;
        const char* rights;
        const char* operacion;
    } cases[] = {{"CE", "RUN=S,MOD=S", "Operacion=1"},
                 {"AN", "RUN=S,MOD=S", "Operacion=1"},
                 {"AC", "RUN=S", "Operacion=1"},
                 {"AC", "RUN=S", "Operacion=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + ' ' + c.rights + ' ' + c.operacion);
        // The program's options are kept a minute: each case asks them afresh.
        clock.advanceSecs(180);
        permisos(QLatin1String(c.rights));
        replyParams({header({{"Estado", c.estado}, {"MonedaId", "COP"}, {"MonedaTDoc", ""}})});
        runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"),
                 {"Alcance=DC", QLatin1String(c.operacion), "TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
                     EXPECT_EQ(f.Caption(), "Devolución Compra");
                     EXPECT_TRUE(editor(f, "dbConceptoDIAN")->isVisibleTo(&f));
                     EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
                     EXPECT_FALSE(editor(f, "dbNumeroNit")->isEnabled());
                     EXPECT_FALSE(editor(f, "dbMonedaId")->isEnabled());
                     EXPECT_FALSE(editor(f, "lbMoneda")->isEnabled());
                     fd::clickButton(&f, QStringLiteral("btCancelar"));
                 });
    }
    // With the right, an open document's free currency can be changed.
    clock.advanceSecs(180);
    permisos(QStringLiteral("RUN=S,MOD=S"));
    replyParams({header({{"MonedaId", "COP"}, {"MonedaTDoc", ""}})});
    runModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), {"Alcance=FC", "Operacion=1", "TipoDocId=FC1", "Documento=15"},
             [&](TfrmBase& f) {
                 EXPECT_TRUE(editor(f, "dbMonedaId")->isEnabled());
                 fd::clickButton(&f, QStringLiteral("btCancelar"));
             });
}

} // namespace
} // namespace pitest
