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

// The lines read for one print are not printed as those of the next one whose reply
// brings none (the evolutions as the orders, the orders as the materials, ...); the print
// still runs on its design, without lines.
TEST_F(StaleRepliesRecordsEncounterPrint, APrintAnsweredWithoutLinesPrintsNoneOfThePrintBefore)
{
    const char* const kMethods[] = {"THospitalInf.getEvolucionesIngrImpr", "THospitalInf.getOrdenesIngrImpr",
                                    "THospitalInf.getMaterialesIngrImpr"};
    TfrmBase* f = open(QStringLiteral("TfrmPatientAdmissionAten"), {"IngresoId=1521", "AtencionId=77"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    const struct {
        const char* before;
        const char* action;
        const char* method;
        bool company;   // the reply without lines still names the company
    } cases[] = {
        {"acPrelimEvol", "acPrelimOrdn", "THospitalInf.getOrdenesIngrImpr", true},
        {"acPrelimEvol", "acPrelimMat", "THospitalInf.getMaterialesIngrImpr", false},
        {"acPrelimOrdn", "acPrelimMat", "THospitalInf.getMaterialesIngrImpr", true},
        {"acPrelimMat", "acPrelimOrdn", "THospitalInf.getOrdenesIngrImpr", true},
        {"acPrelimOrdn", "acPrelimEvol", "THospitalInf.getEvolucionesIngrImpr", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " > " + c.action);
        for (const char* method : kMethods)
            reply(QString::fromLatin1(method),
                  table("result", kLineas, {{{"NovedadId", 2201}, {"NombreProd", "PACIENTE ESTABLE"}}}, empresa()));
        ASSERT_TRUE(run(f, QString::fromLatin1(c.before)));
        TClientDataSet* lineas = dataset(f, "tbDetalle");
        ASSERT_EQ(lineas->RecordCount(), 1);
        reply(QString::fromLatin1(c.method), c.company ? empresa() : Reply());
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

// ---------------------------------------------------------------- the earlier admissions

class StaleRepliesRecordsHistory : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce("TfrmPatientAdmissionSign");
        picklists::stayOpen(QString::fromLatin1(kEventProbe));
        reply("THospital.getHistoriaAtencion",
              Reply()
                  .table("result", {"IngresoId:I", "FechaEnt:D", "NombreTSer:S60", "NombreEsp:S60"},
                         {{1300, dateTime(2023, 11, 2, 10, 0), "CONSULTA EXTERNA", "PEDIATRIA"},
                          {1400, dateTime(2024, 3, 5, 9, 30), "URGENCIAS", "MEDICINA GENERAL"},
                          {1520, dateTime(2024, 3, 20, 8, 0), "URGENCIAS", "MEDICINA GENERAL"}})
                  .table("Historia", {"HistoriaId:I", "NombreBen:S120"}, {{12, "ANA PEREZ"}}));
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1400}}), {{1, "URGENCIAS"}},
                                                            eventosDemo()));
    }
    static ImageComboBox* combo(QObject* form) { return at<ImageComboBox>(form, "cbAtencion"); }
};

// Another admission answered without its episodes or events (or without anything) shows
// none of the admission chosen before: no episode or event of it in the tree, and no
// record of it docked as this admission's.
TEST_F(StaleRepliesRecordsHistory, AnAdmissionAnsweredWithoutItsEventsShowsNoneOfTheOneBefore)
{
    const struct {
        const char* name;
        QByteArray reply;
        QString paciente;
    } cases[] = {
        {"only the admission",
         Reply().member("result",
                        rowsJson(kHubIngresoColumns, {hubIngreso({{"IngresoId", 1300}, {"TipoSerOt", "C"}})})),
         QStringLiteral("ANA PEREZ (52123456)")},
        {"nothing", Reply(), QStringLiteral(" ()")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"IngresoId", 1400}}), {{1, "URGENCIAS"}},
                                                            eventosDemo()));
        TfrmBase* form = open(QStringLiteral("TfrmPatientAdmissionHist"), {"IngresoId=1520", "HistoriaId=12"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        ASSERT_TRUE(outline(form).contains(QStringLiteral("  Consulta Médica [0:101]")));
        ASSERT_NE(docked(form), nullptr);

        reply("THospital.getIngresoDetalle", c.reply);
        combo(form)->setItemIndex(0);
        fd::processEvents();
        EXPECT_EQ(lastParams("THospital.getIngresoDetalle"), QStringList{"IngresoId=1300"});
        QStringList earlier;   // episodes ([-1:id]) and events ([0:id]) left in the tree
        for (const QString& line : outline(form))
            if (line.contains(QStringLiteral("[0:")) || line.contains(QStringLiteral("[-1:")))
                earlier << line;
        EXPECT_TRUE(earlier.isEmpty()) << s(earlier.join('\n'));
        EXPECT_EQ(docked(form), nullptr);
        EXPECT_EQ(at<Label>(form, "lbPaciente")->text(), c.paciente);
        form->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace stalerepliesrecords
} // namespace padm
