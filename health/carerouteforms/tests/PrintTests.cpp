// The adult record's print: the print call, the report's datasets in their order, the
// ecomap drawn into the report's picture "ecomapa" with the shipped design, and the
// designer only with "DSG".
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace careroute {
namespace {

// The ecomap's picture as the report holds it when it is output.
struct PictureUi : report::RecordingReportUi {
    QImage ecomapa;
    void preview(report::Report& r) override
    {
        ecomapa = r.picture(QStringLiteral("ecomapa"));
        RecordingReportUi::preview(r);
    }
    bool print(report::Report& r, const QString& printer, bool dialog) override
    {
        ecomapa = r.picture(QStringLiteral("ecomapa"));
        return RecordingReportUi::print(r, printer, dialog);
    }
};

class Impresion : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSADLT")).isEmpty());
        reply("THospital.getParamsFormAdultez",
              adultezParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}, dateTime(2024, 3, 1, 9, 0)));
        // A saved record holds a row for every value of the form.
        QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
        for (const char* name : {"enfermedadactual", "ocupacion", "nombreocupacion", "procedencia", "telefono", "direccion",
                                 "peso", "talla", "temperatura", "frecuenciacard", "frecuenciaresp", "presionarts",
                                 "presionartd", "cintura", "cadera", "muneca", "oximetría", "diagnosticoppal",
                                 "nomdiagnosticoppal", "diagnosticorel1", "diagnosticorel2", "diagnosticorel3",
                                 "diagnosticomedico"})
            rows.append({QString::fromUtf8(name), QString()});
        reply("THospital.getNovedadDataAdultez", datosForm(rows));
        reply("THospital.getNovedadConsultaImpr",
              Reply()
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
                  .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA ADULTEZ"}}));
    }
};

TEST_F(Impresion, TheRecordPrintsWithItsDatasetsAndTheEcomapsPicture)
{
    PictureUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kAdlt, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool printed = fd::trigger(view, QStringLiteral("acImprimir"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSADLT"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Detalle", "Laboratorio"}));
    // The ecomap at 1000 x 700 with the patient drawn, into a page of the PDF.
    ASSERT_EQ(ui.ecomapa.size(), QSize(1000, 700));
    int dark = 0;
    for (int x = 350; x <= 440; ++x)
        dark += qGray(ui.ecomapa.pixel(x, 215)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 0);
    EXPECT_GE(ui.entries.back().pages, 1);
    EXPECT_TRUE(ui.entries.back().pdf.contains("/Image")) << "the PDF holds no picture";

    // The designer needs "DSG".
    EXPECT_TRUE(enabled(view, "acDiseno"));
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* other = open(kAdlt, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
}

} // namespace
} // namespace careroute
