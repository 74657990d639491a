// Order, request and transfer types: the lists (order, rights by catalogue), the order
// type's pages by dispatch and payment forms, the code checks of the editors' combos,
// an optional code taken away, and the required values.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "framework/lookupcore/LookupBinder.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>
#include <QToolButton>

namespace inv {
namespace {

const QStringList kTipoPedCols{"TipoPedId:I",   "CodigoTPed:S10", "NombreTPed",   "Descripcion:M", "TipoDespId:S1",
                               "TipoDocId:S10", "NombreTDoc",     "FormaPagId:I", "NivelProy:I",   "CodigoBodOt:S10",
                               "BodegaOt:I",    "NombreBodOt"};
const QStringList kTipoSolCols{"TipoSolId:I",  "CodigoTSol:S10", "NombreTSol",   "Descripcion:M", "TipoMovId:S1",
                               "CodigoBod:S10", "BodegaId:I",    "NombreBod",    "CodigoTra:S10", "TipoTraId:I",
                               "NombreTTra"};
const QStringList kTipoTraCols{"TipoTraId:I",   "CodigoTra:S10", "NombreTTra", "Descripcion:M", "CodigoMot:S10",
                               "MotivoId:I",    "NombreMot",     "CodigoMotOt:S10", "MotivoOt:I", "NombreMotOt"};
const QStringList kBodegaXCod{"BodegaId:I", "CodigoBod:S10", "NombreBod"};

QVariantList tipoPed(int id, const char* code, const char* name, const char* desp)
{
    return {id, code, name, "", desp, "FV", "FACTURA DE VENTA", 2, 1, "", 0, ""};
}

class DocumentTypes : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TPedido.getTipoPedidos", Reply().table("result", kTipoPedCols,
                                                      {tipoPed(8, "CON", "CONSIGNACION", "C"),
                                                       tipoPed(2, "MOS", "MOSTRADOR", "F"), tipoPed(5, "DOM", "DOMICILIO", "F")}));
        reply("TPedido.getTipoPedido", Reply().table("result", kTipoPedCols, {}));
        reply("TInventar.getFormasPagoTipo", Reply().table("result", {"FormaPagId:I", "NombrePago"},
                                                           {{1, "CONTADO"}, {2, "CREDITO 30 DIAS"}}));
        reply("TInventar.getTiposSolicitud",
              Reply().table("result", kTipoSolCols,
                            {{4, "DEV", "DEVOLUCION", "", "D", "B01", 1, "PRINCIPAL", "T1", 6, "ENTRE BODEGAS"},
                             {3, "CON", "CONSUMO PISO", "", "C", "B02", 2, "FARMACIA", "", 0, ""}}));
        reply("TInventar.getTipoSolicitud", Reply().table("result", kTipoSolCols, {}));
        reply("TInventar.getTiposTraslado",
              Reply().table("result", kTipoTraCols,
                            {{6, "T1", "ENTRE BODEGAS", "", "S31", 31, "SALIDA TRASLADO", "E31", 32, "ENTRADA TRASLADO"},
                             {7, "T2", "A FARMACIA", "", "", 0, "", "", 0, ""}}));
        reply("TInventar.getTipoTraslado", Reply().table("result", kTipoTraCols, {}));
    }

    static void focusId(CatalogListForm& list, const char* field, int id)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QLatin1String(field), id));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }
    static bool tabShown(CatalogEditorForm& ed, const char* sheet) { return ed.sheet(QLatin1String(sheet))->TabVisible(); }
};

TEST_F(DocumentTypes, OrderTypesByIdEditableByAnyoneWhileTheEditorSavesOnlyWithTheRight)
{
    struct Case {
        const char* grants;
        bool allowed;
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : {Case{"RUN=S,MOD=S", true}, Case{"RUN=S,MOD=N,TPD=S", false}}) {
        SCOPED_TRACE(c.grants);
        clock.advanceSecs(61);
        permisos(QString::fromLatin1(c.grants));
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTipP"));
        ASSERT_TRUE(list);
        EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoTPed"), (QStringList{"MOS", "DOM", "CON"}));
        EXPECT_TRUE(programsAsked().contains("INVENTORYSETTINGSTPD"));
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), c.allowed);
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        // "Copiar a Excel" is a button of its own.
        EXPECT_TRUE(list->findChild<QToolButton*>(QStringLiteral("btExcel")));
        EXPECT_FALSE(list->findChild<QToolButton*>(QStringLiteral("btHerramientas")));
        focusId(*list, "TipoPedId", 5);
        const int from = sentMethods().size();
        bool accept = false;
        QStringList formas;
        catalog->onEditor("TfrmInventorySettingsTipE", [&](CatalogEditorForm& ed) {
            accept = ed.btAceptar()->isEnabled();
            formas = catalog->items(ed, "dbFormaPagId");
        });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_EQ(params("TfrmInventorySettingsTipE"), (QStringList{"TipoPedId=5", "Operacion=1"}));
        EXPECT_EQ(sentMethods(from).filter(QStringLiteral("get")),
                  (QStringList{"TPedido.getTipoPedido", "TInventar.getFormasPagoTipo"}));
        EXPECT_EQ(lastParams("TInventar.getFormasPagoTipo"), QStringList{"Alcance=FV"});
        EXPECT_EQ(formas, (QStringList{"1=CONTADO", "2=CREDITO 30 DIAS"}));
        EXPECT_EQ(accept, c.allowed);
        catalog->close(list);
    }
}

TEST_F(DocumentTypes, ANewOrderTypeIsInvoicedAndConsignmentSwapsThePagesWithItsWarehouseChecked)
{
    reply("TPedido.ActualizarTipoPedido", Reply().table("result", kTipoPedCols, {tipoPed(9, "CNS", "CONSIGNA", "C")}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsTipE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.tbRegistro()->FieldByName("TipoDespId")->AsString(), QStringLiteral("F"));
        EXPECT_TRUE(tabShown(ed, "tsFacturacion"));
        EXPECT_FALSE(tabShown(ed, "tsConsignacion"));
        // The invoice's type-ahead lists sales-invoice types only.
        auto* tipoDoc = ed.findChild<LookupComboBox*>(QStringLiteral("dbTipoDocId"));
        ASSERT_TRUE(tipoDoc && ed.binderOf(tipoDoc));
        const StringList* scope = ed.binderOf(tipoDoc)->params(tipoDoc);
        ASSERT_TRUE(scope);
        EXPECT_EQ(scope->values(QStringLiteral("Alcance")), QStringLiteral("'FV'"));
        reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S10", "NombreTDoc", "Alcance:S2"}, {}));
        refusals << typed(ed, "dbTipoDocId", "ZZ");
        reply("TContable.getTipoDocumento",
              Reply().table("result", {"TipoDocId:S10", "NombreTDoc", "Alcance:S2"}, {{"FV", "FACTURA DE VENTA", "FV"}}));
        refusals << typed(ed, "dbTipoDocId", "FV");
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreTDoc")->AsString(), QStringLiteral("FACTURA DE VENTA"));
        // Taken away, the document type takes its name along.
        EXPECT_EQ(typed(ed, "dbTipoDocId", ""), QString());
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreTDoc")->AsString(), QString());

        catalog->choose(ed, "dbTipoDespId", "C");
        EXPECT_FALSE(tabShown(ed, "tsFacturacion"));
        EXPECT_TRUE(tabShown(ed, "tsConsignacion"));
        EXPECT_EQ(ed.findChild<PageControl*>("pcDespacho")->ActivePage(), ed.sheet("tsConsignacion"));

        reply("TInventar.getBodegaXCod", Reply().table("result", kBodegaXCod, {}));
        refusals << typed(ed, "dbCodigoBodOt", "B99");
        reply("TInventar.getBodegaXCod", Reply().table("result", kBodegaXCod, {{4, "B04", "CLIENTES"}}));
        refusals << typed(ed, "dbCodigoBodOt", "B04");
        EXPECT_EQ(ed.tbRegistro()->FieldByName("BodegaOt")->AsInteger(), 4);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreBodOt")->AsString(), QStringLiteral("CLIENTES"));
        // A code refused keeps the warehouse found before; emptying the combo takes it away.
        reply("TInventar.getBodegaXCod", Reply().table("result", kBodegaXCod, {}));
        refusals << typed(ed, "dbCodigoBodOt", "B98");
        EXPECT_EQ(ed.tbRegistro()->FieldByName("BodegaOt")->AsInteger(), 4);
        refusals << typed(ed, "dbCodigoBodOt", "");
        EXPECT_EQ(ed.tbRegistro()->FieldByName("BodegaOt")->AsInteger(), 0);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreBodOt")->AsString(), QString());

        refusals << acceptAsFilled(ed, {{"dbCodigoTPed", "cns"}, {"dbNombreTPed", "consigna"}});
    });
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTipP"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("El valor especificado para el Tipo de Documento no es un valor "
                                                       "válido"),
                                     QString(), QString::fromUtf8("El código de bodega especificado no es una bodega válida"),
                                     QString(),
                                     QString::fromUtf8("El código de bodega especificado no es una bodega válida"),
                                     QString(), QStringLiteral("No se ha especificado el Código para el Tipo de Pedido"),
                                     QStringLiteral("No se ha especificado el Nombre para el Tipo de Pedido"), QString()}));
    EXPECT_EQ(calls("TContable.getTipoDocumento").value(0).paramLines(), QStringList{"TipoDocId=ZZ"});
    const QVariantMap saved = savedRecord("TPedido.ActualizarTipoPedido");
    EXPECT_EQ(saved.value("TipoDespId").toString(), QStringLiteral("C"));
    EXPECT_EQ(saved.value("NombreTPed").toString(), QStringLiteral("CONSIGNA"));
    EXPECT_TRUE(list->tbDatos()->Locate("TipoPedId", 9));
}

TEST_F(DocumentTypes, RequestTypesAskATransferTypeOnlyForADispatchAndCheckBothCodes)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTSol"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreTSol"), (QStringList{"CONSUMO PISO", "DEVOLUCION"}));
    EXPECT_TRUE(programsAsked().contains("INVENTORYSETTINGSTSL"));
    focusId(*list, "TipoSolId", 4);
    reply("TInventar.ActualizarTipoSolicitud",
          Reply().table("result", kTipoSolCols, {{11, "DSP", "DESPACHO", "", "D", "B01", 1, "PRINCIPAL", "", 0, ""}}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsTSlE", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("TipoMovId")->AsString(), QStringLiteral("C"));
        EXPECT_TRUE(ed.control("dbCodigoTra")->isHidden());
        catalog->choose(ed, "dbTipoMovId", "D");
        EXPECT_FALSE(ed.control("dbCodigoTra")->isHidden());
        EXPECT_FALSE(ed.findChild<QWidget*>("lbCodigoTra")->isHidden());

        reply("TInventar.getTipoTrasladoXCod", Reply().table("result", {"TipoTraId:I", "CodigoTra:S10", "NombreTTra"}, {}));
        refusals << typed(ed, "dbCodigoTra", "T9");
        reply("TInventar.getTipoTrasladoXCod",
              Reply().table("result", {"TipoTraId:I", "CodigoTra:S10", "NombreTTra"}, {{6, "T1", "ENTRE BODEGAS"}}));
        refusals << typed(ed, "dbCodigoTra", "T1");
        EXPECT_EQ(rec->FieldByName("TipoTraId")->AsInteger(), 6);
        refusals << typed(ed, "dbCodigoTra", "");
        EXPECT_EQ(rec->FieldByName("TipoTraId")->AsInteger(), 0);
        EXPECT_EQ(rec->FieldByName("NombreTTra")->AsString(), QString());

        reply("TInventar.getBodegaXCod", Reply().table("result", kBodegaXCod, {{1, "B01", "PRINCIPAL"}}));
        refusals << typed(ed, "dbCodigoBod", "B01");
        EXPECT_EQ(rec->FieldByName("BodegaId")->AsInteger(), 1);
        catalog->choose(ed, "dbTipoMovId", "C");
        EXPECT_TRUE(ed.control("dbCodigoTra")->isHidden());
        catalog->choose(ed, "dbTipoMovId", "D");

        refusals << acceptAsFilled(ed, {{"dbCodigoTSol", "dsp"}, {"dbNombreTSol", "DESPACHO"}});
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsTSlE"), (QStringList{"Operacion=0", "TipoSolId=4"}));
    EXPECT_EQ(lastParams("TInventar.getTipoTrasladoXCod"), QStringList{"CodigoTra=T1"});
    EXPECT_EQ(refusals,
              (QStringList{QStringLiteral("El Tipo de Traslado especificado no es un tipo de traslado válido"), QString(),
                           QString(), QString(), QStringLiteral("No se ha especificado el Código para el Tipo de Solicitud"),
                           QStringLiteral("No se ha especificado el Nombre para el Tipo de Solicitud"), QString()}));
    // Saved without a transfer type: it is not required, and it leaves no hidden id behind.
    const QVariantMap saved = savedRecord("TInventar.ActualizarTipoSolicitud");
    EXPECT_EQ(saved.value("TipoTraId").toInt(), 0);
    EXPECT_EQ(saved.value("BodegaId").toInt(), 1);
    EXPECT_TRUE(list->tbDatos()->Locate("TipoSolId", 11));
}

TEST_F(DocumentTypes, TransferTypesAskTheRightOfTheirOptionOnEveryServerGeneration)
{
    struct Case {
        const char* version;
        const char* grants;
        bool allowed;
    };
    const Case cases[] = {
        {"3.0", "RUN=S,TRA=S,MOD=N", true},
        {"4.0", "RUN=S,TRA=S,MOD=N", true},
        {"4.0", "RUN=S,TRA=N,MOD=S", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list =
            openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsTTra"), {"OpcionId=TRA"}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{"INVENTORYSETTINGS.BPL"});
        for (const char* action : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, action), c.allowed) << action;
        EXPECT_EQ(catalog->column(list->tbDatos(), "NombreTTra"), (QStringList{"A FARMACIA", "ENTRE BODEGAS"}));
        catalog->close(list);
    }
}

TEST_F(DocumentTypes, ATransferTypeChecksBothTransactionsAndNeedsOnlyCodeAndName)
{
    permisos(QStringLiteral("RUN=S,TRA=S"));
    reply("TInventar.ActualizarTipoTraslado",
          Reply().table("result", kTipoTraCols, {{12, "T3", "MISMA", "", "S31", 31, "SALIDA", "S31", 31, "SALIDA"}}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsTTrE", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbCodigoTra", "t3");
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbNombreTTra", "MISMA");
        const QStringList cols{"MotivoId:I", "CodigoMot:S10", "NombreMot"};
        reply("TInventar.getMotivoXCod", Reply().table("result", cols, {}));
        refusals << typed(ed, "dbCodigoMotOt", "X1");
        reply("TInventar.getMotivoXCod", Reply().table("result", cols, {{31, "S31", "SALIDA"}}));
        // The same transaction twice: only existence is checked.
        refusals << typed(ed, "dbCodigoMot", "S31") << typed(ed, "dbCodigoMotOt", "S31");
        EXPECT_EQ(rec->FieldByName("MotivoId")->AsInteger(), 31);
        EXPECT_EQ(rec->FieldByName("MotivoOt")->AsInteger(), 31);
        EXPECT_EQ(rec->FieldByName("NombreMotOt")->AsString(), QStringLiteral("SALIDA"));
        refusals << catalog->accept(ed);
    });
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTTra"), {"OpcionId=TRA"});
    ASSERT_TRUE(list);
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(refusals, (QStringList{QStringLiteral("No se ha especificado el Código para el Tipo de Traslado"),
                                     QStringLiteral("No se ha especificado el Nombre para el Tipo de Traslado"),
                                     QString::fromUtf8("La transacción de inventario especificado no es una transacción "
                                                       "válida"),
                                     QString(), QString(), QString()}));
    EXPECT_EQ(lastParams("TInventar.getMotivoXCod"), QStringList{"CodigoMot=S31"});
    EXPECT_EQ(calls("TInventar.ActualizarTipoTraslado").size(), 1);
}

} // namespace
} // namespace inv
