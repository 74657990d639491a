// Stock per patient admission: the session's site, the ids of the look-ups, the rows
// ordered by location and admission with the folder shown as location, and the data view.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

const QStringList kAdmissionFields{"UbicacionId:I", "CodigoUbc", "NombreUbc", "CodigoCar", "NombreCar", "BodegaId:I",
                                   "HistoriaId:I", "IngresoId:I", "ProductoId:I", "LoteNro", "Cantidad:C"};

TEST_F(StockFormsTest, AdmissionStockOpensOnTheSessionSiteOrNone)
{
    struct Case {
        int sede;
        const char *code, *name;
    };
    const Case cases[] = {{4, "S04", "SEDE NORTE"}, {0, "", ""}};
    for (const Case& c : cases) {
        workParam(QStringLiteral("SedeId"), c.sede);
        workParam(QStringLiteral("CodigoSede"), c.sede ? QString::fromLatin1(c.code) : QString());
        workParam(QStringLiteral("NombreSede"), c.sede ? QString::fromLatin1(c.name) : QString());
        const int before = int(server.requests().size());
        ReportLauncherForm* form = launcher("TfrmStockReportVSal");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QStringLiteral("Existencias por Ingresos"));
        EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("THospital.getSedeXCodigo")));
        EXPECT_EQ(form->editor(QStringLiteral("dbSedeId"))->displayValue().toString(), QLatin1String(c.code));
        EXPECT_EQ(form->nameLabel(QStringLiteral("dbSedeId"))->text(), QLatin1String(c.name));
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edUbicacionId"));
        rows("TInventar.getExistenciasBodega", kAdmissionFields, {});
        ASSERT_EQ(run(form, "acImprime"), QStringList());
        expectRecord(sent("TInventar.getExistenciasBodega"), {{"SedeId", c.sede}, {"BodegaId", 0}, {"UbicacionId", 0}},
                     c.code);
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodegaId"));
        form->Close();
        fd::processEvents();
    }
}

TEST_F(StockFormsTest, AdmissionStockSendsTheIdsFoundOrdersTheRowsAndShowsTheFolderAsLocation)
{
    ReportLauncherForm* form = launcher("TfrmStockReportVSal");
    ASSERT_TRUE(form);
    struct Look {
        const char *editor, *code, *refused, *name;
    };
    const Look looks[] = {
        {"edBodegaId", "B99", "El código de bodega especificado no es una bodega válida", ""},
        {"edBodegaId", "", "", ""},
        {"dbSedeId", "S99", "El código de sede especificado no fue encontrado", ""},
        {"dbSedeId", "", "", ""},
        {"edUbicacionId", "U99", "El código de ubicación especificado no fue encontrado", ""},
        {"edUbicacionId", "", "", ""},
        {"edBodegaId", "B12", "El código de bodega especificado no es una bodega válida", ""},
        {"edBodegaId", "B03", "", "CENTRAL"},
        {"dbSedeId", "S04", "", "SEDE NORTE"},
        {"edUbicacionId", "U7", "", "URGENCIAS"},
    };
    for (const Look& l : looks) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(l.editor), QLatin1String(l.code)), QString::fromUtf8(l.refused))
            << l.code;
        EXPECT_EQ(form->nameLabel(QLatin1String(l.editor))->text(), QLatin1String(l.name)) << l.code;
    }
    // The location is looked up by its code alone.
    EXPECT_EQ(lastParams("THospital.getUbicacionXCodigo"), QStringList{"CodigoUbc=U7"});
    rows("TInventar.getExistenciasBodega", kAdmissionFields,
         {{77, "U7", "URGENCIAS", "C1", "CARPETA 1", 3, 900, 2, 31, "L2", 4.0},
          {77, "", "", "C9", "HOSPITALIZACION", 3, 800, 1, 31, "L1", 6.0}});
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    expectRecord(sent("TInventar.getExistenciasBodega"), {{"SedeId", 4}, {"BodegaId", 3}, {"UbicacionId", 77}}, "found");
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, K::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("STOCKREPORTEXIS"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    TClientDataSet* t = form->tbInforme();
    EXPECT_EQ(t->IndexFieldNames(), QStringLiteral("UbicacionId;BodegaId;HistoriaId;IngresoId;ProductoId;LoteNro"));
    EXPECT_EQ(t->FindField(QStringLiteral("ValorTotal")), nullptr);
    t->First();
    EXPECT_EQ(t->FieldByName("CodigoUbc")->AsString(), QStringLiteral("C9"));
    EXPECT_EQ(t->FieldByName("NombreUbc")->AsString(), QStringLiteral("HOSPITALIZACION"));

    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmStockReportDSal");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Existencias"));
    EXPECT_EQ(v->column("tvDatosNombreTerc")->Caption(), QStringLiteral("Nombre"));
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("10.00"));
}

} // namespace
