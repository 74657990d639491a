// Consumption: the ids of the five look-ups and the consolidation sent, the unknown
// codes refused, the rows valued and ordered, and the grouped data view.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

const QStringList kConsumptionFields{"CodigoBod", "NombreBod", "GrupoMovito:I", "CodigoUbc", "NombreUbc", "CodigoCar",
                                     "NombreCar", "CodigoProd", "NombreProd", "LoteNro", "Cantidad:C", "CostoProm:C"};

TEST_F(StockFormsTest, ConsumptionSendsTheIdsOfItsLookUpsAndTheConsolidation)
{
    struct Case {
        const char* name;
        QList<std::pair<const char*, const char*>> typed;
        int consolidado;
        QVariantMap expected;
    };
    const QList<Case> cases{
        {"nothing chosen", {}, 0,
         {{"BodegaId", 0}, {"SedeId", 0}, {"UbicacionId", 0}, {"CarpetaId", 0}, {"UsuarioId", 0}, {"Consolidado", "TC"},
          {"FechaIni", day(0)}, {"FechaFin", day(0)}}},
        {"every look-up", {{"edBodegaId", "B03"}, {"dbSedeId", "S04"}, {"edUbicacionId", "U7"}, {"dbCarpetaId", "D2"},
                           {"edUsuarioId", "U1"}}, 2,
         {{"BodegaId", 3}, {"SedeId", 4}, {"UbicacionId", 77}, {"CarpetaId", 22}, {"UsuarioId", 41}, {"Consolidado", "CN"}}},
        {"a site typed, then erased", {{"dbSedeId", "S04"}, {"dbSedeId", ""}}, 1, {{"SedeId", 0}, {"Consolidado", "TR"}}},
    };
    for (const Case& c : cases) {
        rows("TInventar.getConsumosBodega", kConsumptionFields, {});
        ReportLauncherForm* form = launcher("TfrmStockReportVCns");
        ASSERT_TRUE(form);
        for (const auto& [box, code] : c.typed)
            EXPECT_EQ(typeAndLeave(form, QLatin1String(box), QLatin1String(code)), QString()) << c.name << " " << box;
        choose(form, "cbInforme", c.consolidado);
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.name;
        expectRecord(sent("TInventar.getConsumosBodega"), c.expected, c.name);
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodegaId")) << c.name;
        form->Close();
        fd::processEvents();
    }
    EXPECT_EQ(lastParams("TConsole.getCarpetaXCod"), (QStringList{"CodigoCar=D2", "ArbolId=3"}));
}

TEST_F(StockFormsTest, ConsumptionRefusesUnknownCodesAndComputesTheRowsItShowsByWarehouseAndMovement)
{
    ReportLauncherForm* form = launcher("TfrmStockReportVCns");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Informe de Consumos "));
    const std::pair<const char*, const char*> refused[] = {
        {"dbCarpetaId", "El código de la Dependencia especificado no es una Dependencia válida"},
        {"edUsuarioId", "El Número de Identificación especificado no es válido"},
        {"dbSedeId", "El código de sede especificado no fue encontrado"},
    };
    for (const auto& [box, message] : refused) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(box), QStringLiteral("ZZ")), QString::fromUtf8(message)) << box;
        EXPECT_EQ(form->editor(QLatin1String(box))->Tag(), 0) << box;
        EXPECT_EQ(typeAndLeave(form, QLatin1String(box), QString()), QString()) << box;
    }
    rows("TInventar.getConsumosBodega", kConsumptionFields,
         {{"B03", "CENTRAL", 40, "", "", "D2", "FARMACIA", "A1", "ACETAMINOFEN", "L1", 3.0, 1250.5},
          {"B03", "CENTRAL", 31, "U7", "URGENCIAS", "D2", "FARMACIA", "A1", "ACETAMINOFEN", "L1", 2.0, 1000.0}});
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    TClientDataSet* t = form->tbInforme();
    EXPECT_EQ(t->IndexFieldNames(),
              QStringLiteral("NombreBod;GrupoMovito;NombreUbc;CodigoUbc;NombreCar;CodigoCar;NombreProd;LoteNro"));
    t->First();
    EXPECT_EQ(t->FieldByName("GrupoMovito")->AsInteger(), 31);
    t->Next();
    EXPECT_EQ(t->FieldByName("ValorTotal")->AsCurrency(), Currency::fromText("3751.5"));
    EXPECT_EQ(t->FieldByName("NombreUbc")->AsString(), QStringLiteral("FARMACIA"));
    EXPECT_EQ(t->FieldByName("CodigoUbc")->AsString(), QStringLiteral("D2"));
    ReportResultGridForm* v = view("TfrmStockReportDCns");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Consumos"));
    EXPECT_FALSE(v->column("tvDatosCodigoBod")->Visible());
    EXPECT_FALSE(v->column("tvDatosGrupoMovito")->Visible());
    // The lot and the quantity offer no filter; the quantity does not sort either.
    for (const char* name : {"tvDatosLoteNro", "tvDatosCantidad"})
        EXPECT_FALSE(v->column(QLatin1String(name))->Options.Filtering) << name;
    EXPECT_TRUE(v->column("tvDatosCodigoProd")->Options.Filtering);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
}

} // namespace
