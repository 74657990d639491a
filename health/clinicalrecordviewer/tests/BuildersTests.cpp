// The printers of recorded clinical forms, one table over every printable form: the
// server calls each makes in order, the design it loads and the datasets the design
// sees, in the order they are bound; and the members whose rules differ.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/PrintBuilders.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {

using namespace viewer;

class Builders : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        StandInReply layout = StandInReply::object(R"({"files":1,"result":"ok"})");
        layout.files[QStringLiteral("file")] = "Motivo,1,250\n";
        server.on(QStringLiteral("TConsole.getFormatoFile"), layout);
        dmv = std::make_unique<TdmClinicalRecordViewer>();
        dmv->setConexion(*dm);
        work = std::make_unique<ModuleData>();
        PrintBuilders::addWorkDataSets(*work);
        print = std::make_unique<TdmPrint>();
        print->setServerConn(dmv->svrCont, 1);
        ctx.conn = dmv->svrCont;
        ctx.dataset = [this](const QString& n) -> TClientDataSet* {
            TClientDataSet* ds = dmv->dataset(n);
            return ds ? ds : work->dataset(n);
        };
        ctx.print = print.get();
        ctx.ingresoId = 1520;
    }
    void TearDown() override
    {
        print.reset();
        work.reset();
        dmv.reset();
        ViewerFixture::TearDown();
    }
    QStringList calledSince(qsizetype from) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (qsizetype i = from; i < all.size(); ++i)
            if (all[i].mth != QLatin1String("getPermisosPrg"))
                out << (all[i].cls == QLatin1String("THospital") ? all[i].mth : all[i].cls + QLatin1Char('.') + all[i].mth);
        return out;
    }
    QStringList boundNames() const
    {
        QStringList out;
        for (const auto& slot : print->frInforme->dataSets())
            if (slot)
                out << slot->userName();
        return out;
    }

    std::unique_ptr<TdmClinicalRecordViewer> dmv;
    std::unique_ptr<ModuleData> work;
    std::unique_ptr<TdmPrint> print;
    PrintBuilders::Context ctx;
};

const char* const kFmt = "TConsole.getFormatoFile";

TEST_F(Builders, EachFormIsPrintedWithItsCallsItsDesignAndItsDatasets)
{
    replyAll(registroCompleto());
    const QStringList cons{"getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr", kFmt};
    const QStringList salida{"getParamsFormSalida", "getNovedadDataConsulta", kFmt};
    const QStringList prenatal{"getParamsFormPyPrenatal", "getNovedadDataPyPrenatal", kFmt};
    const QStringList joven{"getNovedadConsultaImpr", "getParamsFormPyPJoven", "getNovedadDataPyPJoven", kFmt};
    const QStringList eIN{"Empresa", "Ingreso", "Novedad"};
    const QStringList consDs{"Empresa", "Detalle", "Ingreso", "Novedad", "Atencion", "Sistema", "Fisico", "Notas"};
    const QStringList ordenes = eIN + QStringList{"Ordenes", "Atencion"};
    const QStringList atencion = eIN + QStringList{"Atencion"};
    const QStringList jovenDs = eIN + QStringList{"Atencion", "Fisico", "Habitos", "Tanner", "Detalle", "Laboratorio", "Vacunas"};
    const QStringList prenatalDs = eIN + QStringList{"Atencion", "Fisico", "Habitos", "Zung", "Hijos", "Laboratorio"};
    const struct {
        const char* cls;
        QStringList calls;
        const char* code;
        QStringList datasets;
    } cases[] = {
        {"TFRMPATIENTADMISSIONCONS", cons, "PATIENTADMISSIONCONS", consDs},
        {"TFRMPATIENTSAFETYFORMSCARD", cons, "PATIENTSAFETYFORMSCARD", consDs},
        {"TFRMSPECIALTYRECORDFORMSPSIC", {"getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr", "getNotaclinicaIngreso", kFmt},
         "SPECIALTYRECORDFORMSPSIC", ordenes + QStringList{"Sistema", "Fisico", "Notas"}},
        {"TFRMSPECIALTYRECORDFORMSTSOC", cons, "PATIENTADMISSIONTSOC", ordenes + QStringList{"Riesgo", "Protector"}},
        {"TFRMSPECIALTYRECORDFORMSVPSI", cons, "PATIENTADMISSIONVPSI", ordenes},
        {"TFRMCLINICALRECORDFORMSPSIC", cons, "PATIENTADMISSIONPSIC", ordenes},
        {"TFRMCLINICALRECORDFORMSFIST", cons, "PATIENTADMISSIONFIST", ordenes},
        {"TFRMCLINICALRECORDFORMSNUTR", cons, "PATIENTADMISSIONNUTR", ordenes},
        {"TFRMCLINICALRECORDFORMSOCUP", cons, "PATIENTADMISSIONOCUP", ordenes},
        {"TFRMPATIENTADMISSIONICNS", salida, "PATIENTADMISSIONICNS", atencion},
        {"TFRMPATIENTADMISSIONEVOL", salida, "PATIENTADMISSIONEVOL", atencion},
        {"TFRMPATIENTSAFETYFORMSSOAP", salida, "PATIENTSAFETYFORMSEV", atencion},
        {"TFRMSPECIALTYRECORDFORMSEVOL", salida, "PATIENTADMISSIONEVOL", atencion},
        {"TFRMMORBIDITYFORMSNEUR", {"getParamsFormSalida", "getNovedadDataForm", "getNovedadConsultaImpr", kFmt},
         "MORBIDITYFORMSNEURO", eIN + QStringList{"Detalle", "Atencion"}},
        {"TFRMPATIENTSAFETYFORMSNEUR", {"getParamsFormNovedad", "getDatosEmpresa", "getNovedadDataForm", kFmt},
         "PATIENTSAFETYFORMSNEUR", atencion + QStringList{"Hallazgo"}},
        {"TFRMCLINICALRECORDFORMSCITO", {"getParamsFormNovedad", "getNovedadDataForm", kFmt}, "PATIENTADMISSIONCITO", atencion},
        {"TFRMCLINICALHISTORYFORMSPRN2", prenatal, "CLINICALHISTORYFORMSPREN", prenatalDs},
        {"TFRMPREVENTIONFORMSPREN", prenatal, "PATIENTADMISSIONPREN", prenatalDs},
        {"TFRMPREVENTIONFORMSMEN2", {"getParamsFormMenor2", "getNovedadDataPyPMenor", kFmt}, "PATIENTADMISSIONMEN2",
         atencion + QStringList{"Fisico", "Vacunas"}},
        {"TFRMMORBIDITYFORMSCRON", {"getParamsFormDiabetes", "getNovedadDataDiabetes", "getNovedadConsultaImpr", kFmt},
         "PATIENTADMISSIONHTA2", ordenes + QStringList{"Fisico", "EduSalud", "Habitos", "Laboratorio"}},
        {"TFRMCAREROUTEFORMSVEJZ", joven, "CAREROUTEFORMSVEJZ", jovenDs},
        {"TFRMCAREROUTEFORMSAJVN", joven, "CAREROUTEFORMSJV", jovenDs},
        {"TFRMCAREROUTEFORMSPINF", {"getNovedadConsultaImpr", "getParamsFormPrimeraInf", "getNovedadDataPrimeraInf", kFmt},
         "CAREROUTEFORMSPINF", atencion + QStringList{"Fisico", "Vacunas", "Escala", "Detalle"}},
        {"TFRMCAREROUTEFORMSINFC", {"getNovedadConsultaImpr", "getParamsFormInfancia", "getNovedadDataInfancia", kFmt},
         "PATIENTADMISSIONINFC", atencion + QStringList{"Fisico", "Tanner", "Detalle", "Laboratorio", "Vacunas"}},
        {"TFRMCAREROUTEFORMSADOL", {"getNovedadConsultaImpr", "getParamsFormAdolc", "getNovedadDataAdolc", kFmt},
         "PATIENTADMISSIONADOL", atencion + QStringList{"Tanner", "Detalle", "Laboratorio"}},
        {"TFRMCAREROUTEFORMSADLT", {"getNovedadConsultaImpr", "getParamsFormAdultez", "getNovedadDataAdultez", kFmt},
         "CAREROUTEFORMSADLT", atencion + QStringList{"Fisico", "Detalle", "Laboratorio"}},
        {"TFRMCLINICALRECORDFORMSPROC", {"getParamsProcNovedad"}, "CLINICALRECORDFORMSP2",
         {"Empresa", "Ingreso", "Procedimiento", "Detalle"}},
        {"TFRMCLINICALRECORDFORMSLAB", {"getParamsFormConsulta", "THospitalInf.getLaboratorioImpr"}, "CLINICALRECORDFORMSAD",
         eIN + QStringList{"Resultado", "Variables"}},
    };
    EXPECT_EQ(PrintBuilders::builders().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        const PrintBuilders::BuilderSpec* b = PrintBuilders::findBuilder(QString::fromLatin1(c.cls));
        ASSERT_NE(b, nullptr);
        const qsizetype from = server.requests().size();
        const int pages = print->frInforme->preparedPages();
        PrintBuilders::run(*b, ctx, 77, 126);
        EXPECT_EQ(calledSince(from), c.calls);
        EXPECT_EQ(print->frInforme->designTemplate().name, QString::fromLatin1(c.code));
        EXPECT_EQ(boundNames(), c.datasets);
        EXPECT_GT(print->frInforme->preparedPages(), pages);   // pages go after the ones before
    }
    EXPECT_EQ(PrintBuilders::findBuilder(QStringLiteral("TFRMOTRAFORMA")), nullptr);
}

TEST_F(Builders, TheConsultationAsksForItsRecordAndItsLayoutAndMergesOnlyKnownRows)
{
    Reply datos;
    datos.table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "DOLOR", 0}})
        .table("Fisico", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"02", "NO", "MASA"}, {"99", "NO", "OTRA"}})
        .table("Sistema", {"Codigo:S8", "Indicador:S2"}, {});
    replyAll(registroCompleto());
    reply(QStringLiteral("THospital.getNovedadDataConsulta"), datos);
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTADMISSIONCONS")), ctx, 77, 1);
    for (const char* m : {"THospital.getParamsFormConsulta", "THospital.getNovedadDataConsulta", "THospital.getNovedadConsultaImpr"})
        EXPECT_EQ(lastParams(QString::fromLatin1(m)), (QStringList{"IngresoId=1520", "NovedadId=77"})) << m;
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")),
              (QStringList{"FileName=TfrmPatientAdmissionCons.txt", "FolderName=TablasXML"}));
    TClientDataSet* fisico = work->dataset(QStringLiteral("tbFisico"));
    ASSERT_EQ(fisico->RecordCount(), 2);
    fisico->Last();
    EXPECT_EQ(fisico->FieldByName(QStringLiteral("Resultado"))->AsString(), QStringLiteral("MASA"));
    EXPECT_EQ(dmv->tbAtencion->FieldByName(QStringLiteral("Motivo"))->AsString(), QStringLiteral("DOLOR"));

    // A second record starts from the catalogue again, not from the rows of the first.
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTADMISSIONCONS")), ctx, 78, 1);
    EXPECT_EQ(fisico->RecordCount(), 2);
}

// A record whose reply lacks one of its tables prints that table empty, never with the
// rows of the record printed before it.
TEST_F(Builders, ARecordWhoseReplyLacksATablePrintsNothingOfTheRecordBefore)
{
    const PrintBuilders::BuilderSpec* b = PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTADMISSIONCONS"));
    ASSERT_NE(b, nullptr);
    replyAll(registroCompleto());
    PrintBuilders::run(*b, ctx, 77, 1);
    ASSERT_EQ(dmv->tbNovedad->FieldByName(QStringLiteral("NovedadId"))->AsInteger(), 77);
    ASSERT_EQ(dmv->tbDetalle->RecordCount(), 1);

    Reply sinNovedad;
    sinNovedad.table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "FIEBRE", 0}})
        .table("Ingreso", {"IngresoId:I", "NombreBen", "SexoMF:S1"}, {{1520, "ANA PEREZ", "F"}})
        .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}});
    replyAll(sinNovedad);
    PrintBuilders::run(*b, ctx, 78, 1);
    for (TClientDataSet* ds : {dmv->tbNovedad, dmv->tbDetalle}) {
        SCOPED_TRACE(ds->objectName().toStdString());
        EXPECT_TRUE(!ds->Active() || ds->IsEmpty());
    }
    EXPECT_EQ(dmv->tbAtencion->FieldByName(QStringLiteral("Motivo"))->AsString(), QStringLiteral("FIEBRE"));
}

TEST_F(Builders, MembersWithTheirOwnRules)
{
    replyAll(registroCompleto());
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMCAREROUTEFORMSAJVN")), ctx, 77, 126);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getParamsFormPyPJoven")),
              (QStringList{"IngresoId=1520", "NovedadId=77", "FormId=124"}));
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMCAREROUTEFORMSVEJZ")), ctx, 77, 126);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getParamsFormPyPJoven")),
              (QStringList{"IngresoId=1520", "NovedadId=77", "FormId=126"}));
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTSAFETYFORMSNEUR")), ctx, 77, 106);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getNovedadDataForm")),
              (QStringList{"IngresoId=1520", "NovedadId=77", "TablaPrm=GASTR"}));

    // A procedure without lines prints nothing and is no error.
    replyAll(registroCompleto(false));
    const int pages = print->frInforme->preparedPages();
    PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMCLINICALRECORDFORMSPROC")), ctx, 77, 21);
    EXPECT_EQ(print->frInforme->preparedPages(), pages);
}

TEST_F(Builders, AServerErrorOrABadLayoutStopsTheRecordWithItsMessage)
{
    replyAll(registroCompleto());
    reply(QStringLiteral("THospital.getNovedadDataConsulta"), Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    const int pages = print->frInforme->preparedPages();
    const auto message = [&] {
        try {
            PrintBuilders::run(*PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTADMISSIONCONS")), ctx, 77, 1);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(message(), QStringLiteral("Server Error: X"));
    EXPECT_EQ(print->frInforme->preparedPages(), pages);

    replyAll(registroCompleto());
    StandInReply layout = StandInReply::object(R"({"files":1,"result":"ok"})");
    layout.files[QStringLiteral("file")] = "Motivo,1\n";
    server.on(QStringLiteral("TConsole.getFormatoFile"), layout);
    EXPECT_FALSE(message().isEmpty());
    EXPECT_EQ(print->frInforme->preparedPages(), pages);
}

// ---------------------------------------------------------------- notes and plans

QByteArray notas(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", {"NotaId:I", "FechaNota:D", "Nota:M", "NombreUsr"}, rows)
        .table("Ingreso", {"IngresoId:I", "NombreBen", "SexoMF:S1"}, {{1520, "ANA PEREZ", "F"}});
}

// A plan's event row (with diagnoses of its own) and the consultation it came from.
QByteArray planParams(const char* tipoOrden)
{
    return Reply()
        .table("Ingreso", {"IngresoId:I", "NombreBen", "SexoMF:S1"}, {{1520, "ANA PEREZ", "F"}})
        .table("Novedad",
               {"NovedadId:I", "FechaAtn:D", "TipoOrden:S1", "DiagnostSal:S4", "DiagnostSal1:S4", "DiagnostSal2:S4",
                "DiagnostSal3:S4", "NombreDiag", "NombreDiag1", "NombreDiag2", "NombreDiag3"},
               {{201, naive::dateTime(2024, 3, 5, 10, 30), tipoOrden, "Z000", "", "", "", "CONTROL", "", "", ""}})
        .table("Consulta",
               {"NovedadId:I", "DiagnostSal:S4", "DiagnostSal1:S4", "DiagnostSal2:S4", "DiagnostSal3:S4", "NombreDiag",
                "NombreDiag1", "NombreDiag2", "NombreDiag3"},
               {{77, "J00X", "R509", "", "E46X", "RINOFARINGITIS", "FIEBRE", "", "DESNUTRICION"}});
}

QByteArray ordenes()
{
    return Reply()
        .table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "CONTROL", 0}})
        .table("Detalle", {"ItemId:I", "GrupoSerId:I", "EspecialId:I", "NivelComp:I", "NombreProd"},
               {{1, 2, 1, 1, "HEMOGRAMA"}, {2, 1, 1, 1, "ACETAMINOFEN"}});
}

QString errorOf(const std::function<void()>& AStep)
{
    try {
        AStep();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST_F(Builders, NotesOfEachTypePrintWithTheirDesignOverThePrintingPeriodAndNoneAddNoPage)
{
    ctx.fechaIni = naive::dateTime(2024, 3, 1, 0, 0);
    ctx.fechaFin = naive::dateTime(2024, 3, 2, 0, 0);
    reply(QStringLiteral("THospital.getNotasIngreso"), notas({{1, naive::dateTime(2024, 3, 1, 9, 0), "CONTROL DE SIGNOS", "ENF"}}));
    const struct {
        int tipo;
        const char* code;
    } cases[] = {{7, "PATIENTADMISSIONNOTE"}, {19, "PATIENTADMISSIONNOTM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        const PrintBuilders::BuilderSpec* b = PrintBuilders::notesBuilder(c.tipo);
        ASSERT_NE(b, nullptr);
        const qsizetype from = server.requests().size();
        const int pages = print->frInforme->preparedPages();
        PrintBuilders::run(*b, ctx, 0, 0);
        EXPECT_EQ(calledSince(from), QStringList{"getNotasIngreso"});
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getNotasIngreso")),
                  (QStringList{"IngresoId=1520", QStringLiteral("TipoNovId=%1").arg(c.tipo),
                               QStringLiteral("FechaIni=%1").arg(ctx.fechaIni.toSecsSinceEpoch()),
                               QStringLiteral("FechaFin=%1").arg(ctx.fechaFin.toSecsSinceEpoch())}));
        EXPECT_EQ(print->frInforme->designTemplate().name, QString::fromLatin1(c.code));
        EXPECT_EQ(boundNames(), (QStringList{"Empresa", "Ingreso", "Notas"}));
        EXPECT_GT(print->frInforme->preparedPages(), pages);
        // The notes carry the detail lines' own columns.
        EXPECT_NE(dmv->tbDetalle->FindField(QStringLiteral("Resultado")), nullptr);
    }
    EXPECT_EQ(PrintBuilders::notesBuilder(8), nullptr);

    // No notes of the type in the period: no design, no page.
    reply(QStringLiteral("THospital.getNotasIngreso"), notas({}));
    print->CargarInforme(QStringLiteral("OTRO"));
    const int pages = print->frInforme->preparedPages();
    PrintBuilders::run(*PrintBuilders::notesBuilder(7), ctx, 0, 0);
    EXPECT_EQ(print->frInforme->designTemplate().name, QStringLiteral("OTRO"));
    EXPECT_EQ(print->frInforme->preparedPages(), pages);
}

TEST_F(Builders, APlanPrintsAsMedicinesOrAsOrdersWithTheConsultationsDiagnoses)
{
    reply(QStringLiteral("THospital.getNovedadDataOrden"), ordenes());
    const struct {
        const char* tipoOrden;
        const char* code;
    } cases[] = {{"M", "PATIENTADMISSIONMATR"}, {"", "PATIENTADMISSIONORDN"}, {"P", "PATIENTADMISSIONORDN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipoOrden);
        reply(QStringLiteral("THospital.getPlanManejoParams"), planParams(c.tipoOrden));
        const qsizetype from = server.requests().size();
        const int pages = print->frInforme->preparedPages();
        PrintBuilders::run(PrintBuilders::planBuilder(), ctx, 201, 0);
        EXPECT_EQ(calledSince(from), (QStringList{"getPlanManejoParams", "getNovedadDataOrden", kFmt}));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getNovedadDataOrden")), (QStringList{"IngresoId=1520", "NovedadId=201"}));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")),
                  (QStringList{"FileName=TfrmPatientAdmissionOrdn.txt", "FolderName=TablasXML"}));
        EXPECT_EQ(print->frInforme->designTemplate().name, QString::fromLatin1(c.code));
        EXPECT_EQ(boundNames(), (QStringList{"Empresa", "Ingreso", "Atencion", "Novedad", "Detalle"}));
        EXPECT_GT(print->frInforme->preparedPages(), pages);
        EXPECT_EQ(dmv->tbDetalle->IndexFieldNames(), QString());
        EXPECT_NE(dmv->tbDetalle->FindField(QStringLiteral("NombreCalc")), nullptr);
        EXPECT_EQ(dmv->tbTrabajo->FieldByName(QStringLiteral("Motivo"))->AsString(), QStringLiteral("CONTROL"));
    }
    // The plan's row shows the consultation's four diagnoses, the empty one included.
    const QStringList dx{"DiagnostSal", "DiagnostSal1", "DiagnostSal2", "DiagnostSal3",
                         "NombreDiag", "NombreDiag1", "NombreDiag2", "NombreDiag3"};
    QStringList vistos;
    for (const QString& f : dx)
        vistos << dmv->tbNovedad->FieldByName(f)->AsString();
    EXPECT_EQ(vistos, (QStringList{"J00X", "R509", "", "E46X", "RINOFARINGITIS", "FIEBRE", "", "DESNUTRICION"}));
}

TEST_F(Builders, APlanThatFailsAfterItsOrderLeavesTheDetailsUnordered)
{
    // A design reading a field the plan does not have fails the preparation.
    const QString carpeta = QDir(ProgramFolder::path()).filePath(QStringLiteral("Reportes"));
    QDir().mkpath(carpeta);
    {
        QFile f(carpeta + QStringLiteral("/PATIENTADMISSIONORDN.qrep"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(<report name="PATIENTADMISSIONORDN"><band type="ReportTitle" height="6"><memo x="0" y="0" w="100" h="5">[Detalle."NoExiste"]</memo></band></report>)");
    }
    reply(QStringLiteral("THospital.getPlanManejoParams"), planParams("P"));
    reply(QStringLiteral("THospital.getNovedadDataOrden"), ordenes());
    const int pages = print->frInforme->preparedPages();
    EXPECT_TRUE(errorOf([&] { PrintBuilders::run(PrintBuilders::planBuilder(), ctx, 201, 0); }).contains(QStringLiteral("NoExiste")));
    EXPECT_EQ(dmv->tbDetalle->IndexFieldNames(), QString());
    EXPECT_EQ(print->frInforme->preparedPages(), pages);
    QFile::remove(carpeta + QStringLiteral("/PATIENTADMISSIONORDN.qrep"));
}

TEST_F(Builders, EveryPlanOfAnEventPrintsAndOneThatFailsIsToldWithItsDate)
{
    reply(QStringLiteral("THospital.getHistoriaClinicaPlanes"),
          Reply().table("result", {"NovedadId:I", "FechaAtn:D"},
                        {{201, naive::dateTime(2024, 3, 5, 9, 0)}, {202, naive::dateTime(2024, 3, 5, 10, 30)},
                         {203, naive::dateTime(2024, 3, 6, 8, 5)}}));
    reply(QStringLiteral("THospital.getPlanManejoParams"), planParams("P"));
    server.on(QStringLiteral("THospital.getPlanManejoParams"), {StandInMatch{QStringLiteral("NovedadId"), QStringLiteral("202")}},
              Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    reply(QStringLiteral("THospital.getNovedadDataOrden"), ordenes());
    QStringList fallas;
    const int pages = print->frInforme->preparedPages();
    PrintBuilders::runPlans(ctx, 77, [&](const QString& t) { fallas << t; });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getHistoriaClinicaPlanes")), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    QStringList planes;
    for (const StandInRequest& r : calls(QStringLiteral("THospital.getNovedadDataOrden")))
        planes << r.param(QStringLiteral("NovedadId"));
    EXPECT_EQ(planes, (QStringList{"201", "203"}));
    EXPECT_EQ(fallas, QStringList{"No es posible generar el informe para el plan de manejo de 05/03/2024 10:30. Server Error: X"});
    EXPECT_GE(print->frInforme->preparedPages(), pages + 2);

    // The list itself failing is the caller's error; no plan is asked for.
    reply(QStringLiteral("THospital.getHistoriaClinicaPlanes"), Reply().value(QStringLiteral("exception"), QStringLiteral("Y")));
    const qsizetype antes = calls(QStringLiteral("THospital.getPlanManejoParams")).size();
    EXPECT_EQ(errorOf([&] { PrintBuilders::runPlans(ctx, 77, {}); }), QStringLiteral("Server Error: Y"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getPlanManejoParams")).size(), antes);
}

} // namespace
