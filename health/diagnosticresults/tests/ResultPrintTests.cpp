// The result print: the exam or the whole care as the kept choice says, the PDF mailed
// to the patient, and the download of one PDF per admission.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace diagnostic {
namespace {

const QStringList kLabIngresoCols{"IngresoId:I", "HistoriaId:I", "NumeroNit:S20", "NombreBen", "TipoDoc:S4",
                               "FechaNac:D",  "FechaEnt:D",   "SexoMF:S1"};

// Without the admission row when `nit` is null, without the results when `variables` is false.
QByteArray laboratorio(int ingreso, const char* nit, const QDateTime& entrada, bool variables = true)
{
    Reply r;
    if (variables)
        r.table("Variables", {"NovedadId:I", "GrupoVar", "OrdenId:I", "VariableId:I", "NombreVar", "Resultado:M"},
            {{71, "QUIMICA", 1, 1, "GLUCOSA", "95"}, {71, "QUIMICA", 2, 2, "UREA", "30"}});
    if (nit)
        r.table("Ingreso", kLabIngresoCols,
                {{ingreso, 300 + ingreso, nit, "ANA ROJAS", "CC", naive::dateTime(1980, 5, 11), entrada, "F"}});
    r.table("Resultado", {"NovedadId:I", "CodigoSec:S10", "PersonalId:I", "FechaAtn:D"}, {{71, "QUI", 4, entrada}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    return r.json();
}

class ResultPrintTest : public DiagnosticFixture {
protected:
    void SetUp() override
    {
        DiagnosticFixture::SetUp();
        picklists::reset();
        picklists::install();
        sessionUser(3);
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        DiagnosticFixture::TearDown();
    }
    static void item(TfrmBase* form, const char* name)
    {
        fd::find<QMenu>(form, "pmImprimir")->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    report::RecordingReportUi ui;
};

TEST_F(ResultPrintTest, TheExamOrTheWholeCareIsPrintedAndTheChoiceIsKept)
{
    reply("THospitalInf.getLaboratorioImpr", laboratorio(1520, "52123", naive::dateTime(2024, 5, 10, 7, 0)));
    struct Case {
        bool todo;
        QStringList params;
        const char* kept;
    };
    for (const Case& c : {Case{false, {"IngresoId=1520", "NovedadId=71"}, "N"}, Case{true, {"IngresoId=1520"}, "S"}}) {
        TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsIRst"), {"IngresoId=1520", "NovedadId=71"});
        ASSERT_TRUE(form);
        fd::find<QCheckBox>(form, "cbIndTodo")->setChecked(c.todo);
        item(form, "acPreliminar");
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams("THospitalInf.getLaboratorioImpr"), c.params);
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbIndTodo"), QStringLiteral("Checked")), QString::fromLatin1(c.kept));
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
        EXPECT_TRUE(ui.entries.back().dataSets.contains(QStringLiteral("Variables")));
        form->Close();
        fd::processEvents();
    }
    // The next opening starts with the kept choice.
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsIRst"), {"IngresoId=1520", "NovedadId=71"});
    ASSERT_TRUE(form);
    EXPECT_TRUE(fd::find<QCheckBox>(form, "cbIndTodo")->isChecked());
    // The designer needs the design right.
    permisos(QStringLiteral("RUN=S"));
    const size_t antes = ui.entries.size();
    item(form, "acDiseno");
    EXPECT_EQ(ui.entries.size(), antes);
}

TEST_F(ResultPrintTest, TheResultIsMailedAsAPdfToThePatient)
{
    reply("THospitalInf.getLaboratorioImpr", laboratorio(1520, "52123", naive::dateTime(2024, 5, 10, 7, 0)));
    StandInReply enviado = StandInReply::object(QByteArray("{}"));
    enviado.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), enviado);
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsIRst"), {"IngresoId=1520", "NovedadId=71"});
    ASSERT_TRUE(form);
    item(form, "acCorreo");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QList<StandInRequest> correos = calls("TConsole.NotificarXCorreo");
    ASSERT_EQ(correos.size(), 1);
    const QStringList p = correos.first().paramLines();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p.mid(0, 4), (QStringList{"HistoriaId=1820", "Plantilla=INFR_LAB", "Archivos=1", "Asunto=Resultados de Laboratorio"}));
    EXPECT_TRUE(p[4].startsWith(QStringLiteral("Documento={\"table\":[[\"IngresoId\""))) << p[4].toStdString();
    ASSERT_EQ(correos.first().uploads.size(), 1);
    EXPECT_EQ(correos.first().uploads.first().first, QStringLiteral("Archivo1"));
    EXPECT_TRUE(correos.first().uploads.first().second.startsWith("%PDF"));
}

TEST_F(ResultPrintTest, TheDownloadWritesOnePdfPerAdmissionAndOpensTheFolder)
{
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1520"}},
              StandInReply::object(laboratorio(1520, "52123", naive::dateTime(2024, 5, 10, 7, 0))));
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1533"}},
              StandInReply::object(laboratorio(1533, "../x", naive::dateTime(2024, 4, 2, 7, 0))));
    // The worklist hands its admissions over.
    reply("THospital.getEquiposLab", equipos());
    reply("THospital.getAyudasDiagnosticas", lista({{.ingresoId = 1520, .itemId = 1}, {.ingresoId = 1533, .itemId = 2},
                                                    {.ingresoId = 1520, .itemId = 3}}));
    TfrmBase* list = open(QStringLiteral("TfrmDiagnosticResultsView"));
    ASSERT_TRUE(list);
    onModal(QStringLiteral("TfrmDiagnosticResultsIRst"), [this](TfrmBase& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Descargar Resultados"));
        EXPECT_EQ(fd::find<QLabel>(&form, "lbServicio")->text(), QStringLiteral("3 Examen(es)"));
        EXPECT_EQ(fd::find<QLabel>(&form, "lbIngreso")->text(), QStringLiteral("2 Ingreso(s)"));
        // Refused once, nothing is written; then confirmed.
        messages.answerDialog(mrNo);
        fd::click(fd::find<QPushButton>(&form, "btImprimir"));
        EXPECT_TRUE(calls("THospitalInf.getLaboratorioImpr").isEmpty());
        messages.answerDialog(mrYes);
        fd::click(fd::find<QPushButton>(&form, "btImprimir"));
    });
    ASSERT_TRUE(run(list, "acDescargar"));
    EXPECT_EQ(messages.texts().first(), QStringLiteral("Confirma descargar los 2 resultados de Ayudas Diagnósticas?"));
    const QString carpeta = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("Resultados/");
    for (const QString& nombre : {QStringLiteral("52123_1520_20240510.pdf"), QStringLiteral(".._x_1533_20240402.pdf")}) {
        QFile f(carpeta + nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        EXPECT_TRUE(f.read(4) == "%PDF") << nombre.toStdString();
    }
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(calls("THospitalInf.getLaboratorioImpr").first().paramLines(), QStringList{"IngresoId=1520"});
    EXPECT_EQ(desktop.folders, QStringList{carpeta});
}

TEST_F(ResultPrintTest, AnAdmissionTheServerSendsNoRowForEndsTheDownloadWithoutTouchingTheOthersFile)
{
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1520"}},
              StandInReply::object(laboratorio(1520, "52123", naive::dateTime(2024, 5, 10, 7, 0))));
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1533"}},
              StandInReply::object(laboratorio(1533, nullptr, naive::dateTime(2024, 4, 2, 7, 0))));
    reply("THospital.getEquiposLab", equipos());
    reply("THospital.getAyudasDiagnosticas", lista({{.ingresoId = 1520, .itemId = 1}, {.ingresoId = 1533, .itemId = 2}}));
    TfrmBase* list = open(QStringLiteral("TfrmDiagnosticResultsView"));
    ASSERT_TRUE(list);
    const QString carpeta = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("Resultados/");
    onModal(QStringLiteral("TfrmDiagnosticResultsIRst"), [&](TfrmBase& form) {
        messages.answerDialog(mrYes);
        fd::click(fd::find<QPushButton>(&form, "btImprimir"));
        EXPECT_TRUE(form.isEnabled());
        EXPECT_FALSE(fd::find<QWidget>(&form, "pbDescarga")->isVisibleTo(&form));
        form.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, "acDescargar"));
    EXPECT_EQ(calls("THospitalInf.getLaboratorioImpr").size(), 2);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se encontró el ingreso 1533 para descargar su resultado"));
    // The first admission's file is the only one: the second did not overwrite it.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"52123_1520_20240510.pdf"});
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(ResultPrintTest, AnAdmissionWhoseReplyHasNoResultsIsNotPrintedWithTheResultsOfTheAdmissionBefore)
{
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1520"}},
        StandInReply::object(laboratorio(1520, "52123", naive::dateTime(2024, 5, 10, 7, 0))));
    server.on("THospitalInf.getLaboratorioImpr", {{"IngresoId", "1533"}},
        StandInReply::object(laboratorio(1533, "80777", naive::dateTime(2024, 4, 2, 7, 0), false)));
    reply("THospital.getEquiposLab", equipos());
    reply(
        "THospital.getAyudasDiagnosticas", lista({{.ingresoId = 1520, .itemId = 1}, {.ingresoId = 1533, .itemId = 2}}));
    TfrmBase* list = open(QStringLiteral("TfrmDiagnosticResultsView"));
    ASSERT_TRUE(list);
    int filas = -1;
    onModal(QStringLiteral("TfrmDiagnosticResultsIRst"), [&](TfrmBase& form) {
        messages.answerDialog(mrYes);
        fd::click(fd::find<QPushButton>(&form, "btImprimir"));
        // What the second admission's file was made of.
        auto* variables = form.findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
        ASSERT_TRUE(variables);
        filas = variables->Active() ? variables->RecordCount() : 0;
    });
    ASSERT_TRUE(run(list, "acDescargar"));
    EXPECT_EQ(calls("THospitalInf.getLaboratorioImpr").size(), 2);
    EXPECT_EQ(filas, 0);
}

} // namespace
} // namespace diagnostic
