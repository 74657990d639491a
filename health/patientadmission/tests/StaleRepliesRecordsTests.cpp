// Replies that leave a table out, after a reply that sent it: what the encounter view
// prints and what the earlier admissions show is this call's answer or nothing, never the
// rows the call before left in the form's tables.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace padm {
namespace stalerepliesrecords {

const QStringList kLineas = {"NovedadId:I", "FechaNov:D", "CodigoProd:S20", "NombreProd:S120", "Cantidad:C",
                             "Indicacion:M", "NombreUsr:S80"};

Reply empresa()
{
    return Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}});
}

// ---------------------------------------------------------------- the encounter view's prints

class StaleRepliesRecordsEncounterPrint : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        reply("THospital.getIngresoAtencion",
              table("result", {"IngresoId:I", "HistoriaId:I", "NumeroNit:S20", "NombreBen:S120", "TipoSerId:S2",
                               "NombreTSer:S80"},
                    {{{"IngresoId", 1521}, {"HistoriaId", 21}, {"NumeroNit", "1098765"}, {"NombreBen", "BETO RUIZ"},
                      {"TipoSerId", "U"}, {"NombreTSer", "URGENCIAS"}}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }

    report::RecordingReportUi ui;
};

// The evolutions read for one print are not printed as the orders or the materials of the
// next one whose reply brings no lines; the print still runs on its design, without lines.
TEST_F(StaleRepliesRecordsEncounterPrint, APrintAnsweredWithoutLinesPrintsNoneOfThePrintBefore)
{
    reply("THospitalInf.getEvolucionesIngrImpr",
          table("result", kLineas, {{{"NovedadId", 2201}, {"NombreProd", "PACIENTE ESTABLE"}}}, empresa()));
    reply("THospitalInf.getOrdenesIngrImpr", empresa());
    reply("THospitalInf.getMaterialesIngrImpr", Reply());
    TfrmBase* f = open(QStringLiteral("TfrmPatientAdmissionAten"), {"IngresoId=1521", "AtencionId=77"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    const struct {
        const char* action;
        const char* method;
    } cases[] = {
        {"acPrelimOrdn", "THospitalInf.getOrdenesIngrImpr"},
        {"acPrelimMat", "THospitalInf.getMaterialesIngrImpr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(run(f, QStringLiteral("acPrelimEvol")));
        TClientDataSet* lineas = dataset(f, "tbDetalle");
        ASSERT_EQ(lineas->RecordCount(), 1);
        ui.entries.clear();
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), QStringList{"IngresoId=1521"});
        EXPECT_TRUE(lineas->Active());
        EXPECT_TRUE(lineas->IsEmpty());
        EXPECT_NE(lineas->FindField(QStringLiteral("NombreProd")), nullptr);
        EXPECT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
        // The admission on screen stays.
        EXPECT_EQ(find<QLabel>(f, "lbNombreBen")->text(), QStringLiteral("BETO RUIZ"));
    }
}

// A print whose call fails leaves the lines as they were and prints nothing.
TEST_F(StaleRepliesRecordsEncounterPrint, AFailedPrintKeepsTheLinesAndPrintsNothing)
{
    reply("THospitalInf.getEvolucionesIngrImpr",
          table("result", kLineas, {{{"NovedadId", 2201}, {"NombreProd", "PACIENTE ESTABLE"}}}, empresa()));
    TfrmBase* f = open(QStringLiteral("TfrmPatientAdmissionAten"), {"IngresoId=1521", "AtencionId=77"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimEvol")));
    ui.entries.clear();
    server.on("THospitalInf.getOrdenesIngrImpr", StandInReply::exception(QStringLiteral("Servidor no disponible")));
    run(f, QStringLiteral("acPrelimOrdn"));
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(dataset(f, "tbDetalle")->RecordCount(), 1);
    EXPECT_TRUE(f->isVisible());
}

} // namespace stalerepliesrecords
} // namespace padm
