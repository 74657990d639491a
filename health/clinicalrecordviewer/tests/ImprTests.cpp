// "Imprimir Historia Clínica": the filters as the form opens and checks them, and the
// export run: the attentions asked for, the question before a long run, each attention's
// records printed into files named by attention or by patient, and the log of failures.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

namespace {

using namespace viewer;
using naive::dateTime;

const QString kImpr = QStringLiteral("TfrmClinicalRecordViewerImpr");
const QStringList kDocCols{"TipoDoc:S2", "NumeroNit:S20", "IngresoId:I"};

QByteArray registros(const QList<QVariantList>& rows)
{
    return Reply().table("result", {"FormId:I", "ClassForm", "NovedadId:I"}, rows);
}

QByteArray atenciones(int n)
{
    QList<QVariantList> rows;
    for (int i = 0; i < n; ++i)
        rows << QVariantList{"CC", QString::number(100 + i), 1000 + i};
    return Reply().table("result", kDocCols, rows);
}

class Impr : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        sessionUser(7);
        Clock::setInstance(&clock);
        DesktopService::setInstance(&desktop);
        reply(QStringLiteral("THospital.getTiposServicio"),
              Reply().table("result", {"TipoSerId:S2", "NombreTSer"}, {{"01", "CONSULTA EXTERNA"}, {"02", "URGENCIAS"}}));
        reply(QStringLiteral("THospital.getFormsClinicaMasiva"),
              Reply().table("result", {"FormId:I", "ClassForm", "NombreFrm"},
                            {{9, "TfrmOtraForma", "Sin formato"},
                             {1, "TfrmPatientAdmissionCons", "Consulta Médica"},
                             {1, "TfrmPatientAdmissionCons", "Consulta Médica (otra fila)"}}));
        reply(QStringLiteral("THospital.getNovedadImpr"), Reply().table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}));
        reply(QStringLiteral("THospital.getNotasIngreso"), Reply().table("result", {"NotaId:I", "Nota:M"}, {{1, "NOTA"}}));
        reply(QStringLiteral("THospital.getHistoriaClinica"), registros({{1, "TfrmPatientAdmissionCons", 77}}));
        replyAll(registroCompleto());
        layout("Motivo,1,250\n");
    }
    void TearDown() override
    {
        ViewerFixture::TearDown();
        DesktopService::setInstance(nullptr);
        Clock::setInstance(nullptr);
    }
    void layout(const QByteArray& text)
    {
        StandInReply r = StandInReply::object(R"({"files":1,"result":"ok"})");
        r.files[QStringLiteral("file")] = text;
        server.on(QStringLiteral("TConsole.getFormatoFile"), r);
    }
    QString carpeta() const { return QDir(ProgramFolder::path()).filePath(QStringLiteral("Descargas/Historia")); }
    QStringList archivos() const { return QDir(carpeta()).entryList(QDir::Files, QDir::Name); }
    QString log(QObject* form) const { return find<Memo>(form, QStringLiteral("mRegistro"))->toPlainText(); }

    ManualClock clock{dateTime(2024, 3, 1, 10, 0)};
    RecordingDesktopService desktop;
};

TEST_F(Impr, OpeningListsTheServiceTypesAndThePrintableFormsWithTheUsersFlags)
{
    TfrmBase* form = open(kImpr);
    EXPECT_EQ(calls(QStringLiteral("THospital.getTiposServicio")).size(), 1);
    auto* tipos = find<ImageComboBox>(form, QStringLiteral("cbTipoSerId"));
    ASSERT_EQ(tipos->Items().Count(), 3);
    EXPECT_EQ(tipos->Items()[0].Description, QStringLiteral("Todos los Servicios"));
    EXPECT_EQ(tipos->ItemIndex(), 0);

    auto* formas = find<CheckComboBox>(form, QStringLiteral("cbFormulario"));
    ASSERT_EQ(formas->ItemCount(), 2);   // one item per form, in FormId order
    EXPECT_EQ(formas->ItemTag(0), 1);
    EXPECT_TRUE(formas->ItemEnabled(0));
    EXPECT_EQ(formas->ItemTag(1), 9);
    EXPECT_FALSE(formas->ItemEnabled(1));   // listed, but it has no printer
    EXPECT_EQ(formas->displayValue().toString(), QStringLiteral("Todos las Consultas"));

    for (const char* flag : {"cbConsulta", "cbEvolucion", "cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"})
        EXPECT_FALSE(find<QCheckBox>(form, QString::fromLatin1(flag))->isChecked()) << flag;
    EXPECT_EQ(find<DateEdit>(form, QStringLiteral("edFechaIni"))->Date().date(), QDate(2024, 3, 1));
    EXPECT_EQ(find<DateEdit>(form, QStringLiteral("edFechaFin"))->Date().date(), QDate(2024, 3, 1));
    EXPECT_FALSE(find<PageControl>(form, QStringLiteral("pgForma"))->isTabVisible(1));

    // The parameters the server gets: the fourteen fields, in their order.
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), atenciones(0));
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    ASSERT_EQ(calls(QStringLiteral("THospital.getHistoriaClinicaMasiva")).size(), 1) << messages.texts().join(" | ").toStdString();
    const QJsonArray campos =
        QJsonDocument::fromJson(calls(QStringLiteral("THospital.getHistoriaClinicaMasiva")).last().param(QStringLiteral("Params")).toUtf8())
            .object().value(QStringLiteral("table")).toArray();
    QStringList vistos;
    for (const QJsonValue& c : campos)
        vistos << QStringLiteral("%1:%2:%3").arg(c[0].toString()).arg(c[1].toInt()).arg(c[2].toInt());
    EXPECT_EQ(vistos, (QStringList{"IngresoId:3:0", "EntidadId:3:0", "HistoriaId:3:0", "FechaIni:11:0", "FechaFin:11:0",
                                   "Consulta:1:1", "NotasEnf:1:1", "PlanManejo:1:1", "Evolucion:1:1", "NotasHisCli:1:1",
                                   "ContratoId:3:0", "ProgramaId:3:0", "TipoSerId:1:2", "SedeId:3:0"}));
    // An empty list writes nothing but still shows the folder.
    EXPECT_TRUE(archivos().isEmpty());
    EXPECT_EQ(desktop.folders, QStringList{carpeta()});
}

TEST_F(Impr, CodesAreCheckedWithTheirTextsAndLabels)
{
    TfrmBase* form = open(kImpr);
    reply(QStringLiteral("THospital.getSedeXCodigo"), Reply().table("result", {"SedeId:I", "NombreSede"}, {{4, "NORTE"}}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbSedeId"), QStringLiteral("S1")), QString());
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbSedeId"))->text(), QStringLiteral("NORTE"));
    reply(QStringLiteral("THospital.getSedeXCodigo"), Reply().table("result", {"SedeId:I", "NombreSede"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbSedeId"), QStringLiteral("X9")),
              QStringLiteral("El código de sede especificado no fue encontrado"));
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbSedeId"))->text(), QStringLiteral("NORTE"));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("dbSedeId"))->Tag(), 0);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbSedeId"), QString()), QString());   // as a user must

    reply(QStringLiteral("THospital.getEntidadXCodigo"), Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbEntidadId"), QStringLiteral("EPS99")),
              QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbEntidadId"), QString()), QString());

    reply(QStringLiteral("THospital.getContratoXNumero"),
          Reply().table("result", {"ContratoId:I", "NombreFdo", "Objeto"}, {{8, "EPS SUR", "OBJETO"}}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edContratoId"), QStringLiteral("C1")), QString());
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreCon"))->text(), QStringLiteral("EPS SUR.  OBJETO"));
    reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table("result", {"ContratoId:I"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edContratoId"), QStringLiteral("C2")),
              QStringLiteral("El contrato especificado no fue encontrado"));
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreCon"))->text(), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edContratoId"), QString()), QString());

    reply(QStringLiteral("THospital.getProgPyPXCodigo"),
          Reply().table("result", {"ProgPyPId:I", "CodigoPyP", "NombrePyP"}, {{3, "CYD", "CRECIMIENTO"}}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProgramaId"), QStringLiteral("CYD")), QString());
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombrePro"))->text(), QStringLiteral("CYD.  CRECIMIENTO"));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edProgramaId"))->Tag(), 3);
}

TEST_F(Impr, ALongRunIsConfirmedFirstAndDecliningItWritesNothing)
{
    TfrmBase* form = open(kImpr);
    find<QCheckBox>(form, QStringLiteral("cbConsulta"))->setChecked(true);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), atenciones(11));
    messages.answerDialog(mrNo);
    run(form, QStringLiteral("acImprimir"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Confirme exportar historia clínica de 11 atenciones?")));
    EXPECT_FALSE(QDir(QDir(ProgramFolder::path()).filePath(QStringLiteral("Descargas"))).exists());
    EXPECT_TRUE(calls(QStringLiteral("THospital.getNovedadImpr")).isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbConsulta"), QStringLiteral("Checked")), QStringLiteral("S"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbEvolucion"), QStringLiteral("Checked")), QStringLiteral("N"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("edFechaIni"), QStringLiteral("Text")), QString());

    // Ten run without a question; the dates are kept for the next time.
    const qsizetype shown = messages.texts().size();
    reply(QStringLiteral("THospital.getHistoriaClinica"), registros({}));
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), atenciones(10));
    run(form, QStringLiteral("acImprimir"));
    EXPECT_EQ(messages.texts().size(), shown);
    EXPECT_EQ(calls(QStringLiteral("THospital.getNovedadImpr")).size(), 10);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("edFechaIni"), QStringLiteral("Text")), QStringLiteral("01/03/2024"));
    TfrmBase* otra = open(kImpr);
    EXPECT_TRUE(find<QCheckBox>(otra, QStringLiteral("cbConsulta"))->isChecked());
}

TEST_F(Impr, EachAttentionAsksForItsRecordsAndPrintsThem)
{
    TfrmBase* form = open(kImpr, {QStringLiteral("IngresoId=55")});
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", kDocCols, {{"CC", "123", 1520}}));
    const qsizetype from = server.requests().size();
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    QStringList orden;
    const QList<StandInRequest> all = server.requests();
    for (qsizetype i = from; i < all.size(); ++i)
        if (all[i].mth != QLatin1String("getPermisosPrg"))
            orden << all[i].mth;
    EXPECT_EQ(orden, (QStringList{"getHistoriaClinicaMasiva", "getNovedadImpr", "getNotasIngreso", "getHistoriaClinica",
                                  "getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr",
                                  "getFormatoFile"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getNotasIngreso")),
              (QStringList{"IngresoId=1520", "TipoNovId=19", "FechaIni=45353", "FechaFin=45353"}));
    const auto ingresoDe = [&](const char* method) {
        const QByteArray json = calls(QString::fromLatin1(method)).last().param(QStringLiteral("Params")).toUtf8();
        return QJsonDocument::fromJson(json).object().value(QStringLiteral("data")).toArray()[0].toArray()[0].toInt();
    };
    EXPECT_EQ(ingresoDe("THospital.getHistoriaClinicaMasiva"), 55);   // the form's own attention
    EXPECT_EQ(ingresoDe("THospital.getHistoriaClinica"), 1520);
    ASSERT_EQ(archivos(), QStringList{"HVE_1520.pdf"});

    // The next run lists with the form's attention again, not the last one printed.
    run(form, QStringLiteral("acImprimir"));
    EXPECT_EQ(ingresoDe("THospital.getHistoriaClinicaMasiva"), 55);
}

// A reply without rows prints nothing of what came before: neither the attentions of the
// last run nor the records of the attention printed before, which belong to another patient.
TEST_F(Impr, AReplyWithoutRowsPrintsNothingOfTheRunOrTheAttentionBefore)
{
    TfrmBase* form = open(kImpr);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", kDocCols, {{"CC", "123", 1520}}));
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    ASSERT_EQ(archivos(), QStringList{"HVE_1520.pdf"});
    const qsizetype impresos = calls(QStringLiteral("THospital.getNovedadConsultaImpr")).size();
    ASSERT_EQ(impresos, 1);

    // Another patient's attention whose records come without rows.
    QDir(carpeta()).removeRecursively();
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", kDocCols, {{"CC", "456", 1521}}));
    reply(QStringLiteral("THospital.getHistoriaClinica"), Reply());
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(calls(QStringLiteral("THospital.getNovedadConsultaImpr")).size(), impresos);
    EXPECT_TRUE(archivos().isEmpty());

    // A listing without rows exports no attention at all.
    reply(QStringLiteral("THospital.getHistoriaClinica"), registros({{1, "TfrmPatientAdmissionCons", 77}}));
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply());
    const qsizetype atendidas = calls(QStringLiteral("THospital.getNotasIngreso")).size();
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(calls(QStringLiteral("THospital.getNotasIngreso")).size(), atendidas);
    EXPECT_TRUE(archivos().isEmpty());
}

TEST_F(Impr, FilesAreNamedByAttentionOrByPatientInsideTheHistoryFolder)
{
    const struct {
        const char* name;
        QStringList cols;
        QVariantList row;
        const char* file;
    } cases[] = {
        {"sin documento", kDocCols, {"CC", "123", 1520}, "HVE_1520.pdf"},
        {"documento 0", kDocCols + QStringList{"Documento:I", "TipoDocId:S10"}, {"CC", "123", 1520, 0, "AB"}, "HVE_1520.pdf"},
        {"con documento", kDocCols + QStringList{"Documento:I", "TipoDocId:S10"}, {"CC", "123", 1520, 77, "AB"}, "HVE_AB77.pdf"},
        {"con nit", kDocCols + QStringList{"NumeroNitEmp:S20", "Documento:I", "TipoDocId:S10"},
         {"CC", "123", 1520, "555", 77, "AB"}, "HVE_555_AB77.pdf"},
        {"tipo con ruta", kDocCols + QStringList{"Documento:I", "TipoDocId:S10"}, {"CC", "123", 1520, 77, "../x"}, "HVE_.._x77.pdf"},
    };
    TfrmBase* form = open(kImpr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(carpeta()).removeRecursively();
        reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", c.cols, {c.row}));
        ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
        ASSERT_EQ(archivos(), QStringList{QString::fromLatin1(c.file)});
        QFile f(QDir(carpeta()).filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(4) == "%PDF");
    }
    EXPECT_FALSE(QFile::exists(QDir(ProgramFolder::path()).filePath(QStringLiteral("Descargas/x77.pdf"))));
}

TEST_F(Impr, OneFilePerPatientHoldsThePatientsAttentionsInOrder)
{
    TfrmBase* form = open(kImpr);
    find<ImageComboBox>(form, QStringLiteral("cbFormato"))->setItemIndex(1);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"),
          Reply().table("result", kDocCols, {{"CC", "456", 9}, {"CC", "123", 30}, {"CC", "123", 10}, {"CC", "123", 20}}));
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(archivos(), (QStringList{"HVE_CC123.pdf", "HVE_CC456.pdf"}));
    QStringList ingresos;
    for (const StandInRequest& r : calls(QStringLiteral("THospital.getNotasIngreso")))
        ingresos << r.param(QStringLiteral("IngresoId"));
    EXPECT_EQ(ingresos, (QStringList{"10", "20", "30", "9"}));
    EXPECT_EQ(desktop.folders, QStringList{carpeta()});
}

TEST_F(Impr, ARecordThatFailsIsLoggedAndTheNextOnePrints)
{
    TfrmBase* form = open(kImpr);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", kDocCols, {{"CC", "123", 1520}}));
    reply(QStringLiteral("THospital.getHistoriaClinica"),
          registros({{1, "TfrmPatientAdmissionCons", 70}, {1, "TfrmPatientAdmissionCons", 77}, {9, "TfrmOtraForma", 78}}));
    reply(QStringLiteral("THospital.getParamsFormConsulta"), Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    server.on(QStringLiteral("THospital.getParamsFormConsulta"), {StandInMatch{QStringLiteral("NovedadId"), QStringLiteral("77")}},
              registroCompleto());
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(log(form), QStringLiteral("Atención: 1520 Formulario: TFRMPATIENTADMISSIONCONS  Error: Server Error: X"));
    EXPECT_EQ(archivos(), QStringList{"HVE_1520.pdf"});
    EXPECT_TRUE(find<PageControl>(form, QStringLiteral("pgForma"))->isTabVisible(1));

    // Layouts the form cannot fill fail their record only.
    for (const auto& [text, error] : {std::pair{QByteArray("Motivo,1,250\nEdad,3,0\n"), QStringLiteral("Tipo de dato no soportado 3")},
                                      std::pair{QByteArray("Motivo,1\n"), QString()}}) {
        reply(QStringLiteral("THospital.getParamsFormConsulta"), registroCompleto());
        reply(QStringLiteral("THospital.getNovedadDataConsulta"),
              Reply().table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "DOLOR", 0}, {"Edad", "3", 3}}));
        layout(text);
        run(form, QStringLiteral("acImprimir"));
        const QStringList lineas = log(form).split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 2);
        EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Atención: 1520 Formulario: TFRMPATIENTADMISSIONCONS  Error: ")));
        if (!error.isEmpty())
            EXPECT_TRUE(lineas[0].endsWith(error)) << lineas[0].toStdString();
    }
}

TEST_F(Impr, ADesignThatDoesNotFitItsDatasetsFailsItsRecordOnlyAndTheModulesOwnIsTakenFirst)
{
    // Another module's design under the same code, flat in the designs folder: it reads a
    // field and a dataset this export does not feed.
    const QString reportes = QDir(ProgramFolder::path()).filePath(QStringLiteral("Reportes"));
    QDir().mkpath(reportes);
    const auto design = [](const char* memo) {
        return QByteArray(R"(<report name="PATIENTADMISSIONCONS"><band type="ReportTitle" height="6"><memo x="0" y="0" w="100" h="5">)")
               + memo + "</memo></band></report>";
    };
    {
        QFile f(reportes + QStringLiteral("/PATIENTADMISSIONCONS.qrep"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(design(R"([Atencion."peso"] [Otro."NombreEmp"])"));
    }
    TfrmBase* form = open(kImpr);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"),
          Reply().table("result", kDocCols, {{"CC", "123", 1520}, {"CC", "456", 1521}}));
    reply(QStringLiteral("THospital.getHistoriaClinica"), registros({{1, "TfrmPatientAdmissionCons", 77}}));
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    // Each attention's record is reported and the run goes on to the end.
    const QStringList lineas = log(form).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2) << log(form).toStdString();
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Atención: 1520 Formulario: TFRMPATIENTADMISSIONCONS  Error: ")))
        << lineas[0].toStdString();
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Atención: 1521 Formulario: TFRMPATIENTADMISSIONCONS  Error: ")))
        << lineas[1].toStdString();
    EXPECT_TRUE(archivos().isEmpty());

    // The design this module ships, in its own folder, is the one the export takes.
    QDir().mkpath(reportes + QStringLiteral("/ClinicalRecordViewer"));
    {
        QFile f(reportes + QStringLiteral("/ClinicalRecordViewer/PATIENTADMISSIONCONS.qrep"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(design(R"([Ingreso."NombreBen"])"));
    }
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(log(form), QString());
    EXPECT_EQ(archivos(), (QStringList{"HVE_1520.pdf", "HVE_1521.pdf"}));
}

TEST_F(Impr, PlansFollowTheirEventAndTheNotesCloseTheAttention)
{
    TfrmBase* form = open(kImpr);
    for (const char* flag : {"cbConsulta", "cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"})
        find<QCheckBox>(form, QString::fromLatin1(flag))->setChecked(true);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"), Reply().table("result", kDocCols, {{"CC", "123", 1520}}));
    // Two events: the first prints and has three plans (the second failing), the
    // second's class prints nothing but its plans are still asked for.
    reply(QStringLiteral("THospital.getHistoriaClinica"), registros({{1, "TfrmPatientAdmissionCons", 77}, {9, "TfrmOtraForma", 78}}));
    reply(QStringLiteral("THospital.getHistoriaClinicaPlanes"), Reply().table("result", {"NovedadId:I", "FechaAtn:D"}, {}));
    server.on(QStringLiteral("THospital.getHistoriaClinicaPlanes"), {StandInMatch{QStringLiteral("NovedadId"), QStringLiteral("77")}},
              Reply().table("result", {"NovedadId:I", "FechaAtn:D"},
                            {{201, dateTime(2024, 3, 5, 9, 0)}, {202, dateTime(2024, 3, 5, 10, 30)}, {203, dateTime(2024, 3, 6, 8, 5)}}));
    reply(QStringLiteral("THospital.getPlanManejoParams"),
          Reply().table("Ingreso", {"IngresoId:I", "NombreBen"}, {{1520, "ANA"}})
              .table("Novedad", {"NovedadId:I", "TipoOrden:S1"}, {{201, "M"}})
              .table("Consulta", {"NovedadId:I"}, {{77}}));
    server.on(QStringLiteral("THospital.getPlanManejoParams"), {StandInMatch{QStringLiteral("NovedadId"), QStringLiteral("202")}},
              Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    reply(QStringLiteral("THospital.getNovedadDataOrden"),
          Reply().table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "X", 0}})
              .table("Detalle", {"ItemId:I", "GrupoSerId:I", "EspecialId:I", "NivelComp:I"}, {{1, 1, 1, 1}}));
    const qsizetype from = server.requests().size();
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));

    QStringList orden;
    const QList<StandInRequest> all = server.requests();
    for (qsizetype i = from; i < all.size(); ++i) {
        const StandInRequest& r = all[i];
        if (r.mth == QLatin1String("getParamsFormConsulta") || r.mth == QLatin1String("getPlanManejoParams")
            || r.mth == QLatin1String("getHistoriaClinicaPlanes"))
            orden << r.mth + QLatin1Char(':') + r.param(QStringLiteral("NovedadId"));
        else if (r.mth == QLatin1String("getNotasIngreso"))
            orden << r.mth + QLatin1Char(':') + r.param(QStringLiteral("TipoNovId"));
    }
    EXPECT_EQ(orden, (QStringList{"getNotasIngreso:19",   // the columns of the notes, before the records
                                  "getParamsFormConsulta:77", "getHistoriaClinicaPlanes:77", "getPlanManejoParams:201",
                                  "getPlanManejoParams:202", "getPlanManejoParams:203", "getHistoriaClinicaPlanes:78",
                                  "getNotasIngreso:7", "getNotasIngreso:19"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getNotasIngreso")),
              (QStringList{"IngresoId=1520", "TipoNovId=19", QStringLiteral("FechaIni=%1").arg(dateTime(2024, 3, 1, 0, 0).toSecsSinceEpoch()),
                           QStringLiteral("FechaFin=%1").arg(dateTime(2024, 3, 1, 0, 0).toSecsSinceEpoch())}));
    const QString falla = QStringLiteral("No es posible generar el informe para el plan de manejo de 05/03/2024 10:30. Server Error: X");
    EXPECT_EQ(messages.texts(), QStringList{falla});
    EXPECT_EQ(log(form), falla);
    EXPECT_EQ(archivos(), QStringList{"HVE_1520.pdf"});

    // Without the flags no plan and no note of the period is asked for.
    for (const char* flag : {"cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"})
        find<QCheckBox>(form, QString::fromLatin1(flag))->setChecked(false);
    const qsizetype planes = calls(QStringLiteral("THospital.getHistoriaClinicaPlanes")).size();
    const qsizetype notas = calls(QStringLiteral("THospital.getNotasIngreso")).size();
    ASSERT_TRUE(run(form, QStringLiteral("acImprimir")));
    EXPECT_EQ(calls(QStringLiteral("THospital.getHistoriaClinicaPlanes")).size(), planes);
    EXPECT_EQ(calls(QStringLiteral("THospital.getNotasIngreso")).size(), notas + 1);
}

TEST_F(Impr, ANoteThatFailsEndsTheExport)
{
    TfrmBase* form = open(kImpr);
    find<QCheckBox>(form, QStringLiteral("cbNotasEnf"))->setChecked(true);
    reply(QStringLiteral("THospital.getHistoriaClinicaMasiva"),
          Reply().table("result", kDocCols, {{"CC", "123", 1520}, {"CC", "456", 1521}}));
    server.on(QStringLiteral("THospital.getNotasIngreso"), {StandInMatch{QStringLiteral("TipoNovId"), QStringLiteral("7")}},
              Reply().value(QStringLiteral("exception"), QStringLiteral("Z")));
    run(form, QStringLiteral("acImprimir"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Z"))) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(calls(QStringLiteral("THospital.getHistoriaClinica")).size(), 1);
    EXPECT_TRUE(archivos().isEmpty());
}

} // namespace
