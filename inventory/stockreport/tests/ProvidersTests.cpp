// Medicines by provider: grouped by warehouse or not, the design, the order of the
// rows and the columns of the data view change together.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

TEST_F(StockFormsTest, ProvidersGroupedByWarehouseOrNotChangeDesignOrderAndColumnsTogether)
{
    struct Case {
        bool grouped;
        const char *design, *order;
        QStringList shown;
    };
    const QStringList probe{"tvDatosCodigoBod", "tvDatosNombreUsr", "tvDatosCodigoBod2", "tvDatosCantidadItems",
                            "tvDatosFormulas", "tvDatosTotalFac"};
    const Case cases[] = {
        {true, "STOCKREPORTPRG", "NombreBod;NombreUsr", {"tvDatosCodigoBod", "tvDatosNombreUsr", "tvDatosCantidadItems"}},
        {false, "STOCKREPORTPRE", "NombreUsr;NombreBod",
         {"tvDatosNombreUsr", "tvDatosCodigoBod2", "tvDatosFormulas", "tvDatosTotalFac"}},
    };
    rows("TInventar.getInformeMedPrestador",
         {"CodigoBod", "NombreBod", "NombreUsr", "CantidadItems:C", "Formulas:C", "CostoProm:C", "TotalFac:C"},
         {{"B03", "CENTRAL", "ANA PEREZ", 4.0, 2.0, 100.0, 180.0}});
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmStockReportVPre");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QStringLiteral("Medicamentos Por Prestador"));
        tick(form, "cbBod", c.grouped);
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.design;
        expectRecord(sent("TInventar.getInformeMedPrestador"),
                     {{"Bodegas", ""}, {"IndBodega", c.grouped ? "S" : "N"}, {"FechaIni", day(0)}, {"FechaFin", day(1)},
                      {"Estado", "AC"}},
                     c.design);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order));
        ASSERT_EQ(run(form, "acDatos"), QStringList());
        ReportResultGridForm* v = view("TfrmStockReportDPre");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Medicamentos Por Prestador"));
        EXPECT_EQ(shownColumns(v, probe), c.shown) << c.design;
        // Neither count offers a filter.
        for (const char* name : {"tvDatosCantidadItems", "tvDatosFormulas"})
            EXPECT_FALSE(v->column(QLatin1String(name))->Options.Filtering) << c.design << " " << name;
        EXPECT_TRUE(v->column(QStringLiteral("tvDatosNombreUsr"))->Options.Filtering) << c.design;
        form->Close();
        fd::processEvents();
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STOCKREPORTPRE")));
}

} // namespace
