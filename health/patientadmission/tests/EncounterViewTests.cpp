// The encounter view "Atención Médica": opened by class name with an admission and a care
// (64-bit numbers, 0 when absent), the admission shown read-only with its service types
// from the server's rows, the bar printing, previewing or designing the evolutions, the
// medical orders and the material orders on the module's own designs, the designer
// behind its right, and server refusals shown in Spanish with the view kept.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "shell/program/frmMainUnt.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace padm {
namespace {

const QString kAten = QStringLiteral("TfrmPatientAdmissionAten");

const QStringList kAtencionColumns = {
    "IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1", "FechaNac:D",
    "TipoSerId:S2", "NombreTSer:S80", "FechaEnt:D", "HoraEnt:D", "NombreUsr:S80", "Motivo:M", "NombreFdo:S120",
};
const QStringList kLineasColumns = {"NovedadId:I", "FechaNov:D", "CodigoProd:S20", "NombreProd:S120",
                                    "Cantidad:C", "Indicacion:M", "NombreUsr:S80"};

class EncounterView : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        for (const char* code : {"PATIENTADMISSIONEVLS", "PATIENTADMISSIONORDS", "PATIENTADMISSIONMATS"})
            ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(code)).isEmpty()) << code;
        const QVariantMap row{{"IngresoId", 1521},
                              {"HistoriaId", 21},
                              {"TipoDoc", "CC"},
                              {"NumeroNit", "1098765"},
                              {"NombreBen", "BETO RUIZ"},
                              {"SexoMF", "M"},
                              {"FechaNac", dateTime(1980, 5, 2)},
                              {"TipoSerId", "U"},
                              {"NombreTSer", "URGENCIAS"},
                              {"FechaEnt", dateTime(2024, 2, 28)},
                              {"HoraEnt", dateTime(2024, 2, 28, 9, 15)},
                              {"NombreUsr", "DRA. LINA GOMEZ"},
                              {"Motivo", "DOLOR ABDOMINAL"},
                              {"NombreFdo", "SANITAS EPS"}};
        reply("THospital.getIngresoAtencion", table("result", kAtencionColumns, {row}));
        const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}});
        reply("THospitalInf.getEvolucionesIngrImpr",
              Reply(empresa).table("result", {"NovedadId:I", "FechaAtn:D", "NombreUsr:S80", "NombreCalc:M"},
                                   {{2201, dateTime(2024, 2, 28, 10, 0), "DRA. LINA GOMEZ", "PACIENTE ESTABLE"}}));
        const QVariantMap linea{{"NovedadId", 40}, {"FechaNov", dateTime(2024, 2, 28, 11, 0)},
                                {"CodigoProd", "M0301"}, {"NombreProd", "ACETAMINOFEN 500 MG"},
                                {"Cantidad", 2}, {"Indicacion", "CADA 8 HORAS"}, {"NombreUsr", "DRA. LINA GOMEZ"}};
        reply("THospitalInf.getOrdenesIngrImpr", table("result", kLineasColumns, {linea}, empresa));
        reply("THospitalInf.getMaterialesIngrImpr", table("result", kLineasColumns, {linea}, empresa));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }
    TfrmBase* view(const QStringList& lines = {"IngresoId=1521", "AtencionId=77"})
    {
        TfrmBase* f = open(kAten, lines);
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        return f;
    }

    report::RecordingReportUi ui;
};

TEST_F(EncounterView, TheAdmissionOfTheCareIsShownReadOnly)
{
    TfrmBase* f = view({"IngresoId=5000000001", "AtencionId=77"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams("THospital.getIngresoAtencion"), (QStringList{"IngresoId=5000000001", "AtencionId=77"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Atención Médica"));
    EXPECT_EQ(find<PageControl>(f, "pcAtencion")->tabText(0), QStringLiteral(" Atención Médica "));
    // The service types offered are the ones of the rows read.
    EXPECT_EQ(items(f, "cbTipoSerId"), QStringList{"URGENCIAS"});
    EXPECT_EQ(find<QComboBox>(f, "cbTipoSerId")->currentText(), QStringLiteral("URGENCIAS"));
    EXPECT_EQ(find<QLineEdit>(f, "dbHistoriaId")->text(), QStringLiteral("1098765"));
    EXPECT_EQ(find<QLabel>(f, "lbNombreBen")->text(), QStringLiteral("BETO RUIZ"));
    EXPECT_FALSE(find<QLabel>(f, "lbSexo")->text().isEmpty());
    EXPECT_FALSE(find<QLabel>(f, "lbEdad")->text().isEmpty());
    EXPECT_EQ(find<DateEdit>(f, "dbFechaEnt")->Date(), dateTime(2024, 2, 28));
    EXPECT_EQ(find<TimeEdit>(f, "dbHoraEnt")->Time(), QTime(9, 15));
    EXPECT_EQ(find<QLineEdit>(f, "dbNombreUsr")->text(), QStringLiteral("DRA. LINA GOMEZ"));
    EXPECT_EQ(find<QPlainTextEdit>(f, "dbMotivo")->toPlainText(), QStringLiteral("DOLOR ABDOMINAL"));

    // Nothing of it can be changed.
    for (const char* name :
         {"cbTipoSerId", "dbHistoriaId", "lbNombreBen", "lbSexo", "lbEdad", "dbFechaEnt", "dbHoraEnt", "dbNombreUsr",
          "dbMotivo"})
        EXPECT_TRUE(dynamic_cast<DataEditor*>(find<QWidget>(f, name))->editorReadOnly()) << name;
    fd::typeText(find<QWidget>(f, "dbMotivo"), QStringLiteral("OTRO MOTIVO"));
    fd::typeText(find<QWidget>(f, "dbNombreUsr"), QStringLiteral("OTRO"));
    fd::focus(find<QWidget>(f, "dbHistoriaId"));
    TClientDataSet* ingreso = dataset(f, "tbIngreso");
    EXPECT_EQ(text(ingreso, "Motivo"), QStringLiteral("DOLOR ABDOMINAL"));
    EXPECT_EQ(text(ingreso, "NombreUsr"), QStringLiteral("DRA. LINA GOMEZ"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(EncounterView, TheAdmissionAndTheCareAreAskedAsGivenOrZero)
{
    const struct {
        QStringList lines;
        QStringList sent;
    } cases[] = {
        {{}, {"IngresoId=0", "AtencionId=0"}},
        {{"IngresoId=abc", "AtencionId="}, {"IngresoId=0", "AtencionId=0"}},
        {{"IngresoId= 1521 ", "AtencionId=9000000000"}, {"IngresoId=1521", "AtencionId=9000000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.lines.join(',')));
        TfrmBase* f = view(c.lines);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(lastParams("THospital.getIngresoAtencion"), c.sent);
        f->Close(mrCancel);
    }
}

TEST_F(EncounterView, EachGroupPrintsPreviewsAndDesignsItsReport)
{
    using Kind = report::RecordingReportUi::Kind;
    const struct {
        const char* action;
        const char* method;
        const char* design;
        const char* lines;
        Kind kind;
    } cases[] = {
        {"acEvolucion", "THospitalInf.getEvolucionesIngrImpr", "PATIENTADMISSIONEVLS", "Evolucion", Kind::Print},
        {"acPrelimEvol", "THospitalInf.getEvolucionesIngrImpr", "PATIENTADMISSIONEVLS", "Evolucion", Kind::Preview},
        {"acDisenoEvol", "THospitalInf.getEvolucionesIngrImpr", "PATIENTADMISSIONEVLS", "Evolucion", Kind::Design},
        {"acOrdenes", "THospitalInf.getOrdenesIngrImpr", "PATIENTADMISSIONORDS", "Detalle", Kind::Print},
        {"acPrelimOrdn", "THospitalInf.getOrdenesIngrImpr", "PATIENTADMISSIONORDS", "Detalle", Kind::Preview},
        {"acDisenoOrdn", "THospitalInf.getOrdenesIngrImpr", "PATIENTADMISSIONORDS", "Detalle", Kind::Design},
        {"acMaterial", "THospitalInf.getMaterialesIngrImpr", "PATIENTADMISSIONMATS", "Detalle", Kind::Print},
        {"acPrelimMat", "THospitalInf.getMaterialesIngrImpr", "PATIENTADMISSIONMATS", "Detalle", Kind::Preview},
        {"acDisenoMat", "THospitalInf.getMaterialesIngrImpr", "PATIENTADMISSIONMATS", "Detalle", Kind::Design},
    };
    TfrmBase* f = view();
    ASSERT_NE(f, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ui.entries.clear();
        const qsizetype asked = calls(QString::fromLatin1(c.method)).size();
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), asked + 1);
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), QStringList{"IngresoId=1521"});
        ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries[0].kind, c.kind);
        EXPECT_EQ(ui.entries[0].design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", QString::fromLatin1(c.lines)}));
        if (c.kind != Kind::Design) {
            EXPECT_GE(ui.entries[0].pages, 1);
        }
        // The lines printed are the server's; the admission on screen stays.
        EXPECT_EQ(dataset(f, "tbDetalle")->RecordCount(), 1);
        EXPECT_EQ(find<QLabel>(f, "lbNombreBen")->text(), QStringLiteral("BETO RUIZ"));
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(EncounterView, EachButtonPrintsItsGroupAndItsMenuHoldsTheOutputs)
{
    const struct {
        const char* button;
        QStringList menu;   // "" is the separator
        const char* caption;
        const char* design;
    } cases[] = {
        {"btEvolucion", {"acEvolucion", "acPrelimEvol", "", "acDisenoEvol"}, "Imprimir Evoluciones",
         "PATIENTADMISSIONEVLS"},
        {"btOrdenes", {"acOrdenes", "acPrelimOrdn", "", "acDisenoOrdn"}, "Imprimir Ordenes Médicas",
         "PATIENTADMISSIONORDS"},
        {"btMaterial", {"acMaterial", "acPrelimMat", "", "acDisenoMat"}, "Imprimir Ordenes de Materiales",
         "PATIENTADMISSIONMATS"},
    };
    TfrmBase* f = view();
    ASSERT_NE(f, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = find<QToolButton>(f, c.button);
        ASSERT_NE(button->defaultAction(), nullptr);
        EXPECT_EQ(button->defaultAction()->text(), QString::fromUtf8(c.caption));
        QStringList menu;
        for (QAction* a : button->menu()->actions())
            menu << (a->isSeparator() ? QString() : a->objectName());
        EXPECT_EQ(menu, c.menu);
        const QStringList texts = {action(f, c.menu[1])->text(), action(f, c.menu[3])->text()};
        EXPECT_EQ(texts, (QStringList{"Presentación Preliminar", "Modificar Diseño"}));
        ui.entries.clear();
        fd::click(button);
        ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);
        EXPECT_EQ(ui.entries[0].design, QString::fromLatin1(c.design));
    }
}

TEST_F(EncounterView, WithoutTheDesignRightOnlyPrintAndPreviewAreOffered)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* f = view();
    ASSERT_NE(f, nullptr);
    for (const char* off : {"acDisenoEvol", "acDisenoOrdn", "acDisenoMat"})
        EXPECT_FALSE(enabled(f, QString::fromLatin1(off))) << off;
    for (const char* on : {"acEvolucion", "acPrelimEvol", "acOrdenes", "acPrelimOrdn", "acMaterial", "acPrelimMat"})
        EXPECT_TRUE(enabled(f, QString::fromLatin1(on))) << on;
}

TEST_F(EncounterView, ARefusedOpeningShowsTheServersWords)
{
    server.on(QStringLiteral("THospital.getIngresoAtencion"), StandInReply::exception(QStringLiteral("Ingreso no existe")));
    const QString refusal = refusedOpening(kAten, {"IngresoId=99", "AtencionId=1"});
    EXPECT_TRUE(refusal.contains(QStringLiteral("Ingreso no existe"))) << s(refusal);
    EXPECT_EQ(lastParams("THospital.getIngresoAtencion"), (QStringList{"IngresoId=99", "AtencionId=1"}));
}

TEST_F(EncounterView, AnAdmissionAnsweredWithoutItsRowIsNotShown)
{
    // The care's admission comes without its table, or with no row: the view says so
    // instead of opening blank for it.
    for (const QByteArray& answer : {Reply().value("Total", 0).json(), table("result", kAtencionColumns, {})}) {
        reply("THospital.getIngresoAtencion", answer);
        messages.clear();
        EXPECT_EQ(refusedOpening(kAten, {"IngresoId=1521", "AtencionId=77"}),
                  QStringLiteral("El servidor no devolvió el ingreso de la atención médica."));
    }
}

TEST_F(EncounterView, ARefusedPrintIsShownAndTheViewStaysReady)
{
    TfrmBase* f = view();
    ASSERT_NE(f, nullptr);
    server.on(QStringLiteral("THospitalInf.getOrdenesIngrImpr"),
              StandInReply::exception(QStringLiteral("El ingreso no tiene ordenes médicas")));
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimOrdn")));
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("El ingreso no tiene ordenes médicas")))
        << s(messages.texts().join('\n'));
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(find<QLabel>(f, "lbNombreBen")->text(), QStringLiteral("BETO RUIZ"));

    // The next print goes through.
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimEvol")));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONEVLS"));
}

// What a newcomer sees with scripts/run --standin: the encounter view of the desk's first
// admission previews its evolutions with the design the module ships.
TEST(EncounterViewDemo, TheFirstAdmissionPreviewsItsEvolutions)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.shipDesigns(QStringLiteral("PatientAdmission")));
    report::RecordingReportUi& printed = demo.recordPrints();
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(421, "Registros de Pacientes");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    StringList params{QStringLiteral("IngresoId=1520"), QStringLiteral("AtencionId=0")};
    TfrmBase* f = list->CreateNewForm(QStringLiteral("PATIENTADMISSION.BPL"), kAten, &params, TProcFrmBase{});
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    fd::processEvents();
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbNombreBen"))->text(), QStringLiteral("LUISA FERNANDA ROJAS DIAZ"));
    EXPECT_EQ(fd::find<QComboBox>(f, QStringLiteral("cbTipoSerId"))->currentText(), QStringLiteral("CONSULTA EXTERNA"));
    auto* preview = fd::find<Action>(f, QStringLiteral("acPrelimEvol"));
    preview->update();
    ASSERT_TRUE(preview->isEnabled());
    preview->execute();
    ASSERT_EQ(printed.entries.size(), 1u) << demo.shownTexts();
    EXPECT_EQ(printed.entries[0].design, QStringLiteral("PATIENTADMISSIONEVLS"));
    EXPECT_EQ(printed.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Evolucion"}));
    EXPECT_GT(printed.entries[0].pages, 0);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
} // namespace padm
