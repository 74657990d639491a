// The printers of recorded clinical forms, one table over every printable form: the
// server calls each makes in order, the design it loads and the datasets the design
// sees, in the order they are bound; and the members whose rules differ.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/clinicalrecordviewer/PrintBuilders.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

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

} // namespace
