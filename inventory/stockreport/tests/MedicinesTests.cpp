// Medicines: the details opening and shutting each other's filters, the ranges, state
// and purchase filters sent, the look-ups refused, and each layout's design, order and columns.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

const QStringList kMedicineFields{"CodigoBod", "CodigoProd", "NombreProd", "LoteNro", "Cantidad:C", "CostoProm:C",
                                  "FechaDoc:D", "TipoDocId", "Documento:I", "ItemId:I"};

TEST_F(StockFormsTest, TheWarehousesCheckedShowTheirCodesInTheBox)
{
    for (const char* cls : {"TfrmStockReportVMed", "TfrmStockReportVPre"}) {
        ReportLauncherForm* form = launcher(cls);
        ASSERT_TRUE(form) << cls;
        auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
        ASSERT_EQ(bodegas->ItemCount(), 2) << cls;
        EXPECT_EQ(bodegas->itemText(1), QStringLiteral("B12 - NORTE")) << cls;
        EXPECT_EQ(bodegas->ItemTag(1), 12) << cls;
        EXPECT_EQ(bodegas->ItemShortText(1), QStringLiteral("B12")) << cls;
    }
}

TEST_F(StockFormsTest, MedicineDetailsOpenAndShutEachOthersFilters)
{
    struct Step {
        const char* box;
        bool on;
        // enabled: cbMedVenc, cbCompra, the expiry range, the purchase filters; checked: cbMedVenc, cbCompra
        bool venc, compra, expiry, purchase, vencOn, compraOn;
    };
    const Step steps[] = {
        {nullptr, false, false, false, false, false, false, false},
        {"cbDetalle", true, true, true, false, false, false, false},
        {"cbMedVenc", true, true, true, true, false, true, false},
        {"cbCompra", true, true, true, false, true, false, true},
        {"cbMedVenc", true, true, true, true, false, true, false},
        {"cbMedVenc", false, true, true, false, false, false, false},
        {"cbCompra", true, true, true, false, true, false, true},
        {"cbDetalle", false, false, false, false, false, false, false},
    };
    ReportLauncherForm* form = launcher("TfrmStockReportVMed");
    ASSERT_TRUE(form);
    int n = 0;
    for (const Step& s : steps) {
        if (s.box)
            tick(form, s.box, s.on);
        const std::string at = "step " + std::to_string(n++);
        EXPECT_EQ(fd::find<QWidget>(form, "cbMedVenc")->isEnabled(), s.venc) << at;
        EXPECT_EQ(fd::find<QWidget>(form, "cbCompra")->isEnabled(), s.compra) << at;
        EXPECT_EQ(fd::find<CheckBox>(form, "cbMedVenc")->Checked(), s.vencOn) << at;
        EXPECT_EQ(fd::find<CheckBox>(form, "cbCompra")->Checked(), s.compraOn) << at;
        for (const char* w : {"edFechaVenIni", "edFechaVenFin"})
            EXPECT_EQ(fd::find<QWidget>(form, w)->isEnabled(), s.expiry) << at << " " << w;
        for (const char* w : {"edTipoDocId", "edDocumento", "edDocFinal", "dbSoporte"})
            EXPECT_EQ(fd::find<QWidget>(form, w)->isEnabled(), s.purchase) << at << " " << w;
    }
}

TEST_F(StockFormsTest, MedicinesSendTheRangesStateAndPurchaseFilters)
{
    const QList<RecordCase> cases{
        {"defaults", [](ReportLauncherForm*) {},
         {{"Bodegas", ""}, {"IndSaldo", "N"}, {"OrdGrup", "N"}, {"Bodega", "N"}, {"Detalle", "N"}, {"IndFecVen", "N"},
          {"IndCompra", "N"}, {"ProdIni", ""}, {"ProdFin", "ZZZZZZ"}, {"GrupoIni", ""}, {"GrupoFin", "ZZZZZZ"},
          {"FamiliaIni", ""}, {"FamiliaFin", "ZZZZZZ"}, {"NombreFmlI", ""}, {"FechaCorte", day(0)},
          {"FechaIni", day(0)}, {"FechaFin", day(1)}, {"TipoDocId", QVariant()}, {"Documento", QVariant()},
          {"DocFinal", QVariant()}, {"Soporte", QVariant()}, {"Estado", "AC"}, {"NomBodegas", QVariant()}}},
        {"a family, a warehouse and every product",
         [&](ReportLauncherForm* f) {
             accepted(f, "edFamiliaIni", "F1");
             fd::find<CheckComboBox>(f, "edBodega")->setChecked(1, true);
             choose(f, "cbEstado", 0);
         },
         {{"FamiliaIni", "F1"}, {"FamiliaFin", "F1ZZZZZZ"}, {"NombreFmlI", "MEDICAMENTOS"}, {"NombreFmlF", ""},
          {"Bodegas", "12"}, {"Estado", QVariant()}}},
        {"purchase filters typed, then the detail switched off",
         [&](ReportLauncherForm* f) {
             tick(f, "cbDetalle");
             tick(f, "cbCompra");
             accepted(f, "edTipoDocId", "FC");
             fd::find<SpinEdit>(f, "edDocumento")->setValue(120);
             fd::find<TextEdit>(f, "dbSoporte")->setText(QStringLiteral("FAC-9"));
             tick(f, "cbCompra", false);
             choose(f, "cbEstado", 2);
         },
         {{"Detalle", "S"}, {"IndCompra", "N"}, {"TipoDocId", "FC"}, {"Documento", 120}, {"DocFinal", QVariant()},
          {"Soporte", "FAC-9"}, {"Estado", "SU"}}},
    };
    for (const RecordCase& c : cases) {
        rows("TInventar.getInformeMedicamentos", kMedicineFields, {});
        ReportLauncherForm* form = launcher("TfrmStockReportVMed");
        ASSERT_TRUE(form);
        c.set(form);
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.name;
        expectRecord(sent("TInventar.getInformeMedicamentos"), c.expected, c.name);
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodega")) << c.name;
        form->Close();
        fd::processEvents();
    }
    EXPECT_EQ(lastParams("TContable.getTipoDocumento"), QStringList{"TipoDocId=FC"});
}

TEST_F(StockFormsTest, MedicineLookUpsRefuseUnknownProductsFamiliesAndDocumentTypes)
{
    ReportLauncherForm* form = launcher("TfrmStockReportVMed");
    ASSERT_TRUE(form);
    tick(form, "cbDetalle");
    tick(form, "cbCompra");
    const std::pair<const char*, const char*> refused[] = {
        {"edProdIni", "El producto especificado no es válido"},
        {"edFamiliaFin", "La Familia especificado no es válido"},
        {"edTipoDocId", "El Tipo de Documento especificado no es válido"},
    };
    for (const auto& [box, message] : refused) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(box), QStringLiteral("ZZ")), QString::fromUtf8(message)) << box;
        EXPECT_EQ(typeAndLeave(form, QLatin1String(box), QString()), QString()) << box;
    }
    // An unknown group only leaves its name empty.
    EXPECT_EQ(typeAndLeave(form, "edGrupoIni", "G9"), QString());
    EXPECT_EQ(typeAndLeave(form, "edTipoDocId", "FC"), QString());
    EXPECT_EQ(form->nameLabel(QStringLiteral("edTipoDocId"))->text(), QStringLiteral("FACTURA COMPRA"));
    EXPECT_EQ(typeAndLeave(form, "edProdIni", "ZZ"), QStringLiteral("El producto especificado no es válido"));
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprime"), QStringList{"El producto especificado no es válido"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeMedicamentos")));
}

TEST_F(StockFormsTest, MedicinesPrintEachLayoutWithItsDesignOrderAndColumns)
{
    struct Case {
        const char* name;
        bool detalle, venc, compra;
        const char *design, *order;
        QStringList shown;
    };
    const QStringList probe{"tvDatosTipoDocId", "tvDatosCodigoBod", "tvDatosPrincipio", "tvDatosLoteNro",
                            "tvDatosNombreProd", "tvDatosInvimaComp"};
    const QList<Case> cases{
        {"summary", false, false, false, "STOCKREPORTMED", "NombreProd", {"tvDatosNombreProd"}},
        {"laboratory", true, false, false, "STOCKREPORTMLT", "NombreProd",
         {"tvDatosCodigoBod", "tvDatosPrincipio", "tvDatosLoteNro", "tvDatosNombreProd", "tvDatosInvimaComp"}},
        {"expiry", true, true, false, "STOCKREPORTMVL", "CodigoBod;NombreProd;LoteNro",
         {"tvDatosCodigoBod", "tvDatosPrincipio", "tvDatosLoteNro", "tvDatosNombreProd", "tvDatosInvimaComp"}},
        {"purchase", true, false, true, "STOCKREPORTFCT", "FechaDoc;TipoDocId;Documento;ItemId",
         {"tvDatosTipoDocId", "tvDatosCodigoBod", "tvDatosPrincipio", "tvDatosLoteNro", "tvDatosNombreProd",
          "tvDatosInvimaComp"}},
    };
    rows("TInventar.getInformeMedicamentos", kMedicineFields,
         {{"B03", "A1", "ACETAMINOFEN", "L1", 3.0, 1250.5, 1767571200, "FC", 12, 1}});
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmStockReportVMed");
        ASSERT_TRUE(form);
        tick(form, "cbDetalle", c.detalle);
        tick(form, "cbMedVenc", c.venc);
        tick(form, "cbCompra", c.compra);
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().kind, K::Preview) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.name;
        EXPECT_EQ(form->tbInforme()->FieldByName("ValorTotal")->AsCurrency(), Currency::fromText("3751.5")) << c.name;
        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.name;
        ReportResultGridForm* v = view("TfrmStockReportDMed");
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(shownColumns(v, probe), c.shown) << c.name;
        // The lot, its expiry and the quantity offer no filter.
        for (const char* name : {"tvDatosLoteNro", "tvDatosVencimiento", "tvDatosCantidad"})
            EXPECT_FALSE(v->column(QLatin1String(name))->Options.Filtering) << c.name << " " << name;
        EXPECT_TRUE(v->column(QStringLiteral("tvDatosNombreProd"))->Options.Filtering) << c.name;
        form->Close();
        fd::processEvents();
    }
    // The design right is asked on the medicines' own program from server version 4.0 on.
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STOCKREPORTMED")));
}

} // namespace
