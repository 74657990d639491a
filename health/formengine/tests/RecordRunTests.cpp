// An admission's whole record printed as one run over the same tables: the events and
// the company row printed are those of this run's replies, never those the run before
// left; a failed read stops the run and leaves them as they were.
#include "health/formengine/PrintBuilders.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kEventos = {"FormId:I", "NovedadId:I", "ClassForm:S60"};
const QStringList kEmpresa = {"NombreEmp:S60", "NitEmp:S20"};

class RecordRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start();
        server.signIn(cn, QStringLiteral("S-REGISTRO"));
        params.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        for (const char* flag : {"PlanManejo", "NotasEnf", "NotasHisCli"})
            params.FieldDefs().Add(QString::fromLatin1(flag), ftString, 1);
        params.CreateDataSet();
        params.Append();
        params.Post();
        ctx.conn = &cn;
        ctx.ingresoId = 1520;
        server.on("THospital.getNotasIngreso", Reply().table("result", {"Nota:S80"}, {}));
    }
    void TearDown() override
    {
        cn.CloseConexion(true);
        server.stop();
    }
    // Runs the record; the classes handed to the builders, in order.
    QStringList runRecord()
    {
        QStringList asked;
        PrintBuilders::runRecord(ctx, {.params = &params,
                                       .empresa = &empresa,
                                       .notas = &notas,
                                       .eventos = &eventos,
                                       .builderOf = [&asked](const QString& cls) -> const PrintBuilders::BuilderSpec* {
                                           asked << cls;
                                           return nullptr;
                                       },
                                       .started = [this](int steps) { started = steps; }});
        return asked;
    }
    StandInServer server;
    TTCPClient cn{nullptr, QStringLiteral("client")};
    PrintBuilders::Context ctx;
    TClientDataSet params, empresa, notas, eventos;
    int started = -1;
};

TEST_F(RecordRunTest, ARunWhoseRepliesLeaveOutTheEventsOrTheCompanyPrintsNoneOfTheRunBefore)
{
    server.on("THospital.getNovedadImpr", Reply().table("Empresa", kEmpresa, {{"IPS SALUD", "900123"}}));
    server.on("THospital.getHistoriaClinica",
              Reply().table("result", kEventos, {{126, 77, "TfrmPatientAdmissionCons"}, {21, 78, "TfrmClinicalRecordFormsProc"}}));
    EXPECT_EQ(runRecord(), (QStringList{"TFRMPATIENTADMISSIONCONS", "TFRMCLINICALRECORDFORMSPROC"}));
    EXPECT_EQ(started, 4);
    ASSERT_EQ(empresa.RecordCount(), 1);

    // The next run's replies confirm only.
    server.on("THospital.getNovedadImpr", Reply().value("Mensaje", "OK"));
    server.on("THospital.getHistoriaClinica", Reply().value("Mensaje", "OK"));
    EXPECT_EQ(runRecord(), QStringList()) << "the events of the run before were printed again";
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(!eventos.Active() || eventos.IsEmpty());
    // The company's designs keep its fields, without the company before.
    ASSERT_TRUE(empresa.Active());
    EXPECT_TRUE(empresa.IsEmpty());
    EXPECT_TRUE(empresa.FindField(QStringLiteral("NombreEmp")));

    // A run whose replies bring them prints them again.
    server.on("THospital.getNovedadImpr", Reply().table("Empresa", kEmpresa, {{"IPS NORTE", "900456"}}));
    server.on("THospital.getHistoriaClinica", Reply().table("result", kEventos, {{126, 91, "TfrmPatientAdmissionCons"}}));
    EXPECT_EQ(runRecord(), QStringList{"TFRMPATIENTADMISSIONCONS"});
    EXPECT_EQ(empresa.FieldByName(QStringLiteral("NombreEmp"))->AsString(), QStringLiteral("IPS NORTE"));
}

TEST_F(RecordRunTest, AFailedReadOfTheEventsStopsTheRunAndLeavesThemAsTheyWere)
{
    server.on("THospital.getNovedadImpr", Reply().table("Empresa", kEmpresa, {{"IPS SALUD", "900123"}}));
    server.on("THospital.getHistoriaClinica", Reply().table("result", kEventos, {{126, 77, "TfrmPatientAdmissionCons"}}));
    runRecord();
    server.on("THospital.getHistoriaClinica", StandInReply::exception(QStringLiteral("sin conexion")));
    started = -1;
    EXPECT_ANY_THROW(runRecord());
    EXPECT_EQ(started, -1);
    ASSERT_TRUE(eventos.Active());
    EXPECT_EQ(eventos.RecordCount(), 1);
}

} // namespace
