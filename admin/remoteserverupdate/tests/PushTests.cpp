// Sending the site's pending records: every step's lists, bundles, sends and marks in
// their order and with their parameters, refused records logged and left pending, an
// error that ends the run with earlier marks kept, the busy form, the bundle datasets
// emptied between records, and the physicians' update of "Especiales".
#include "RemoteFixture.h"

#include "admin/remoteserverupdate/PushStep.h"
#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace rsutest {
namespace {

const QStringList kInvoiceSend{"Tercero",    "Factura", "Detalle", "Historia",  "DetalleQx", "FacturaHsp",
                               "DetalleHsp", "Liquida", "Pagos",   "Documento", "Movimiento"};

// A reply holding one small table under each name, the first as the main result when
// `main` is set; each table's one row carries `tag`.
Reply bundle(const QStringList& names, int tag, bool main = false)
{
    Reply r;
    if (main)
        r.table("result", {"Id:I", "Tag:I"}, {{1, tag}});
    for (const QString& n : names)
        r.table(n, {"Id:I", "Tag:I"}, {{1, tag}});
    return r;
}

int rowsOf(const QString& tableJson) { return int(QJsonDocument::fromJson(tableJson.toUtf8()).object().value("data").toArray().size()); }

QByteArray accepted() { return Reply().value("result", "OK").json(); }
QByteArray refused(const QString& why) { return Reply().value("result", "ERROR").value("msgError", why).json(); }

class RemotePush : public RemoteFixture {
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        nothingPending();
        for (const char* m : {"setFacturaVentaSyn", "setIngresoSyn", "setArchivoRIPSSyn", "setCitaSyn", "setTratamSyn",
                              "setFuripsSyn", "setFacturaVentaMedico", "InicializarFacturasMedico"})
            reply(QStringLiteral("TRemote.") + QString::fromLatin1(m), Reply().value("result", true));
    }
    // Opens the form, chooses site NORTE (4) and answers Yes to the question.
    TfrmBase* ready()
    {
        TfrmBase* f = form();
        if (f)
            w<QComboBox>(f, "cbSedeId")->setCurrentIndex(1);
        messages.answerDialog(mrYes);
        return f;
    }
};

TEST_F(RemotePush, EveryStepListsReadsSendsAndMarksInTheTablesOrder)
{
    reply("TRemote.getFacturasVenta", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FV", 12}, {"FV", 13}}));
    reply("TRemote.getFacturaVenta", bundle({"Factura", "Detalle", "Tercero", "Historia", "DetalleQx", "FacturaHsp",
                                             "DetalleHsp", "Liquida", "Pagos", "Documento", "Movimiento"},
                                            1));
    centralOn("TRemote.ActualizarFacturaVenta", accepted());
    central.queue("TRemote.ActualizarFacturaVenta", StandInReply::object(refused("Tercero bloqueado")));
    reply("TRemote.getIngresos", Reply().table("result", {"SedeId:I", "IngresoSd:I", "IngresoId:I"}, {{4, 7, 900}}));
    const QStringList admission{"Ingreso",     "Historia",    "IngresoAtn",  "IngresoNov", "IngresoProc",
                                "IngresoProcDet", "IngresoData", "IngresoTbl", "IngresoComm", "HistoriaVac",
                                "IngresoOdn",  "IngresoLab",  "IngresoHijo"};
    reply("TRemote.getIngreso", bundle(admission, 2));
    centralOn("TRemote.ActualizarIngreso", refused("Historia sin documento"));
    server.on("TRemote.getRegistrosRIPS", {{"ArchivoRIPS", "HC_FacturaProc"}},
              Reply().table("result", {"TipoDocId:S4", "Documento:I", "ItemId:I", "CodigoCUPS"}, {{"FV", 12, 3, "890201"}}).json());
    centralOn("TRemote.ActualizarRIPS", accepted());
    reply("TRemote.getRegistrosCita", Reply().table("result", {"AgendaId:I", "CitaId:I"}, {{31, 501}}));
    reply("TRemote.getRegistroCita", bundle({"Agenda", "Historia"}, 4, true));
    centralOn("TRemote.ActualizarCita", accepted());
    reply("TRemote.getRegistrosTratam", Reply().table("result", {"TratamId:I", "IngresoId:I"}, {{61, 900}}));
    reply("TRemote.getRegistroTratam", bundle({"TratamientoAtn", "TratamientoDet"}, 5, true));
    centralOn("TRemote.ActualizarTratam", refused("Sin odontólogo"));
    reply("TRemote.getRegistrosFurips", Reply().table("result", {"FuripsId:I"}, {{71}}));
    reply("TRemote.getRegistroFurips", bundle({"Historia", "FuripsData", "FuripsDet", "FuripsDetData", "FuripsRad",
                                               "FuripsRadDet", "FuripsRadDetqx"},
                                              6, true));
    centralOn("TRemote.ActualizarFurips", accepted());

    TfrmBase* f = ready();
    ASSERT_TRUE(f);
    const int before = server.requestCount();
    press(w<QPushButton>(f, "btEnviar"));
    ASSERT_EQ(messages.texts().last(), QStringLiteral("Actualizar en el servidor central los registros pendientes de transmitir?"))
        << s(messages.texts().join('\n'));

    // The site's calls in order: the settings once signed in, then each step.
    QStringList local;
    for (const StandInRequest& r : server.requests().mid(before))
        local << r.mth + (r.hasParam("ArchivoRIPS") ? QLatin1Char(':') + r.param("ArchivoRIPS") : QString());
    EXPECT_EQ(local, (QStringList{"setRemoteParams",
                                  "getFacturasVenta", "getFacturaVenta", "setFacturaVentaSyn", "getFacturaVenta",
                                  "getIngresos", "getIngreso",
                                  "getRegistrosRIPS:HC_FacturaCons", "getRegistrosRIPS:HC_FacturaProc",
                                  "setArchivoRIPSSyn:HC_FacturaProc", "getRegistrosRIPS:HC_FacturaUrg",
                                  "getRegistrosRIPS:HC_FacturaHosp", "getRegistrosRIPS:HC_FacturaRNac",
                                  "getRegistrosCita", "getRegistroCita", "setCitaSyn",
                                  "getRegistrosTratam", "getRegistroTratam",
                                  "getRegistrosFurips", "getRegistroFurips", "setFuripsSyn"}));

    EXPECT_EQ(lastParams("TRemote.getFacturasVenta"), (QStringList{"SedeId=4", "FechaIni=1733011200", "FechaFin=1735603200"}));
    EXPECT_EQ(lastParams("TRemote.getFacturaVenta"), (QStringList{"TipoDocId=FV", "Documento=13"}));
    EXPECT_EQ(lastParams("TRemote.setFacturaVentaSyn"), (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(lastParams("TRemote.getIngresos"), QStringList{"SedeId=4"});
    EXPECT_EQ(lastParams("TRemote.getIngreso"), QStringList{"IngresoId=900"});
    EXPECT_EQ(lastParams("TRemote.getRegistrosRIPS").mid(0, 2), (QStringList{"SedeId=4", "ArchivoRIPS=HC_FacturaRNac"}));
    EXPECT_EQ(lastParams("TRemote.setArchivoRIPSSyn"),
              (QStringList{"ArchivoRIPS=HC_FacturaProc", "TipoDocId=FV", "Documento=12", "ItemId=3"}));
    EXPECT_EQ(lastParams("TRemote.getRegistroCita"), (QStringList{"AgendaId=31", "CitaId=501"}));
    EXPECT_EQ(lastParams("TRemote.setCitaSyn"), QStringList{"CitaId=501"});
    EXPECT_EQ(lastParams("TRemote.getRegistroTratam"), (QStringList{"IngresoId=900", "TratamId=61"}));
    EXPECT_EQ(lastParams("TRemote.setFuripsSyn"), QStringList{"FuripsId=71"});

    // The central server's side: each send with its datasets in order, under the session
    // the sign-in gave.
    const QList<StandInRequest> invoices = centralCalls("TRemote.ActualizarFacturaVenta");
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices.first().paramNames(), kInvoiceSend);
    EXPECT_EQ(invoices.first().sid, kCentralSid);
    EXPECT_EQ(centralCalls("TRemote.ActualizarIngreso").first().paramNames(), admission);
    const StandInRequest rips = centralCalls("TRemote.ActualizarRIPS").first();
    EXPECT_EQ(rips.paramNames(), (QStringList{"ArchivoRIPS", "Archivo"}));
    EXPECT_EQ(rips.param("ArchivoRIPS"), QStringLiteral("HC_FacturaProc"));
    EXPECT_EQ(rowsOf(rips.param("Archivo")), 1);
    EXPECT_TRUE(rips.param("Archivo").contains(QLatin1String("890201")));
    EXPECT_EQ(centralCalls("TRemote.ActualizarCita").first().paramNames(), (QStringList{"Registro", "Agenda", "Historia"}));
    EXPECT_EQ(centralCalls("TRemote.ActualizarTratam").first().paramNames(),
              (QStringList{"Tratamiento", "TratamientoAtn", "TratamientoDet"}));
    EXPECT_EQ(centralCalls("TRemote.ActualizarFurips").first().paramNames(),
              (QStringList{"Registro", "Historia", "FuripsData", "FuripsDet", "FuripsDetData", "FuripsRad", "FuripsRadDet",
                           "FuripsRadDetqx"}));

    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogEnv")), (QStringList{"FV-13: Tercero bloqueado", "Ingreso: 4-7: Historia sin documento",
                                               "Tratamiento: 61: Sin odontólogo", "",
                                               "Se finalizo el proceso de envío al servidor central"}));
    EXPECT_FALSE(w<QPlainTextEdit>(f, "mmLogEnv")->isHidden());
    EXPECT_FALSE(busy(f));
    EXPECT_TRUE(w<QPushButton>(f, "btEnviar")->isEnabled());
    EXPECT_TRUE(w<QPushButton>(f, "btCerrarEnv")->isEnabled());
    EXPECT_TRUE(w<QProgressBar>(f, "pbEnviar")->isHidden());
}

TEST_F(RemotePush, NoAnswerOrNoSiteSendsNothing)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    messages.answerDialog(mrNo);
    const int before = server.requestCount();
    press(w<QPushButton>(f, "btEnviar"));
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(central.requestCount(), 0);

    messages.answerDialog(mrYes);
    press(w<QPushButton>(f, "btEnviar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha seleccionado una Sede"));
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(central.requestCount(), 0);
    EXPECT_FALSE(busy(f));
    EXPECT_TRUE(w<QPushButton>(f, "btEnviar")->isEnabled());

    // With nothing pending the run signs in and writes its closing lines only.
    w<QComboBox>(f, "cbSedeId")->setCurrentIndex(0);
    messages.answerDialog(mrYes);
    press(w<QPushButton>(f, "btEnviar"));
    EXPECT_EQ(centralCalls("TConsole.login4").size(), 1);
    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogEnv")), (QStringList{"", "Se finalizo el proceso de envío al servidor central"}));
}

// Runs fn once, the first time a call on the main thread waits for a server: the
// moment a run is in the middle of its work.
class WhileWaiting : public TTCPClientHooks {
public:
    explicit WhileWaiting(std::function<void()> fn) : m_fn(std::move(fn)), m_previous(&TTCPClientHooks::instance())
    {
        TTCPClientHooks::setInstance(this);
    }
    ~WhileWaiting() override { TTCPClientHooks::setInstance(m_previous); }
    void keepPainting() override
    {
        if (auto fn = std::exchange(m_fn, nullptr))
            fn();
    }

private:
    std::function<void()> m_fn;
    TTCPClientHooks* m_previous;
};

TEST_F(RemotePush, AnErrorEndsTheRunKeepingTheMarksMadeAndTheFormIdle)
{
    reply("TRemote.getFacturasVenta",
          Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FV", 1}, {"FV", 2}, {"FV", 3}, {"FV", 4}}));
    const Reply one = bundle(kInvoiceSend, 1);
    StandInReply slow = StandInReply::object(one.json());
    slow.delayMs = 400;   // the client waits: the probe below runs then
    server.on("TRemote.getFacturaVenta", slow);
    server.queue("TRemote.getFacturaVenta", StandInReply::object(one.json()));
    server.queue("TRemote.getFacturaVenta", StandInReply::exception("caída de la base de datos"));
    centralOn("TRemote.ActualizarFacturaVenta", accepted());

    TfrmBase* f = ready();
    ASSERT_TRUE(f);
    // While it runs: a second press does nothing, closing is refused, the site, the month
    // and the buttons cannot be touched.
    bool checked = false;
    WhileWaiting probe([&] {
        checked = true;
        EXPECT_TRUE(busy(f));
        EXPECT_FALSE(w<QPushButton>(f, "btEnviar")->isEnabled());
        EXPECT_FALSE(w<QPushButton>(f, "btCerrarEnv")->isEnabled());
        EXPECT_FALSE(w<QComboBox>(f, "cbPeriodo")->isEnabled());
        EXPECT_FALSE(w<QComboBox>(f, "cbSedeId")->isEnabled());
        EXPECT_FALSE(w<QPushButton>(f, "btRecibir")->isEnabled());
        const int shown = int(messages.texts().size());
        const int sent = central.requestCount();
        QMetaObject::invokeMethod(f, "btEnviarClick");
        QMetaObject::invokeMethod(f, "btRecibirClick");
        QMetaObject::invokeMethod(f, "btProcesarClick");
        EXPECT_EQ(int(messages.texts().size()), shown);
        EXPECT_EQ(central.requestCount(), sent);
        EXPECT_FALSE(f->Close());
    });
    press(w<QPushButton>(f, "btEnviar"));
    EXPECT_TRUE(checked);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: caída de la base de datos"));
    EXPECT_EQ(calls("TRemote.setFacturaVentaSyn").size(), 2);
    EXPECT_EQ(calls("TRemote.getIngresos").size(), 0);
    EXPECT_FALSE(busy(f));
    EXPECT_TRUE(w<QPushButton>(f, "btEnviar")->isEnabled());
    EXPECT_TRUE(w<QComboBox>(f, "cbPeriodo")->isEnabled());
    EXPECT_TRUE(w<QProgressBar>(f, "pbEnviar")->isHidden());
}

TEST_F(RemotePush, ABundleLackingAResultIsNeverSentWithThePreviousRecordsRows)
{
    reply("TRemote.getIngresos", Reply().table("result", {"SedeId:I", "IngresoSd:I", "IngresoId:I"}, {{4, 1, 900}, {4, 2, 901}}));
    const QStringList all{"Ingreso",        "Historia",    "IngresoAtn", "IngresoNov",  "IngresoProc",
                          "IngresoProcDet", "IngresoData", "IngresoTbl", "IngresoComm", "HistoriaVac",
                          "IngresoOdn",     "IngresoLab",  "IngresoHijo"};
    QStringList lacking = all;
    lacking.removeAll(QStringLiteral("Historia"));
    server.on("TRemote.getIngreso", bundle(all, 900).json());
    server.queue("TRemote.getIngreso", StandInReply::object(bundle(lacking, 901).json()));
    centralOn("TRemote.ActualizarIngreso", accepted());
    TfrmBase* f = ready();
    ASSERT_TRUE(f);
    press(w<QPushButton>(f, "btEnviar"));
    EXPECT_EQ(centralCalls("TRemote.ActualizarIngreso").size(), 1);
    EXPECT_EQ(lastParams("TRemote.setIngresoSyn"), QStringList{"IngresoId=900"});
    EXPECT_EQ(calls("TRemote.setIngresoSyn").size(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("La respuesta de getIngreso no trae el resultado \"Historia\""));
    EXPECT_FALSE(busy(f));
}

TEST_F(RemotePush, TheSpecialsUpdateThePhysiciansWithoutQuestionOrClosingLine)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    press(w<QPushButton>(f, "btIniciar"));
    ASSERT_EQ(calls("TRemote.InicializarFacturasMedico").size(), 1);
    EXPECT_TRUE(calls("TRemote.InicializarFacturasMedico").first().paramNames().isEmpty());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Finalizado"));

    reply("TRemote.getFacturasVentaMedico", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FV", 20}, {"FV", 21}}));
    reply("TRemote.getFacturaVentaMedico", bundle({"Factura", "DetalleHsp"}, 20));
    centralOn("TRemote.ActualizarMedicosFact", accepted());
    central.queue("TRemote.ActualizarMedicosFact", StandInReply::object(refused("Médico no registrado")));
    const int shown = int(messages.texts().size());
    press(w<QPushButton>(f, "btProcesar"));
    EXPECT_EQ(int(messages.texts().size()), shown) << s(messages.texts().join('\n'));
    EXPECT_EQ(centralCalls("TRemote.ActualizarMedicosFact").first().paramNames(), (QStringList{"Factura", "DetalleHsp"}));
    EXPECT_EQ(lastParams("TRemote.getFacturaVentaMedico"), (QStringList{"TipoDocId=FV", "Documento=21"}));
    EXPECT_EQ(calls("TRemote.setFacturaVentaMedico").size(), 1);
    EXPECT_EQ(lastParams("TRemote.setFacturaVentaMedico"), (QStringList{"TipoDocId=FV", "Documento=20"}));
    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogEsp")), QStringList{"FV-21: Médico no registrado"});
    EXPECT_FALSE(busy(f));
    EXPECT_TRUE(w<QPushButton>(f, "btProcesar")->isEnabled());
}

// A pending list answered without its rows is an empty list: the rows of the table
// before are not sent, nor marked, again under this table's name.
TEST_F(RemotePush, AListAnsweredWithoutRowsSendsNoneOfTheListBefore)
{
    const QStringList cols{"TipoDocId:S4", "Documento:I", "ItemId:I"};
    server.on("TRemote.getRegistrosRIPS", {{"ArchivoRIPS", "HC_FacturaCons"}},
              Reply().table("result", cols, {{"FV", 1, 1}, {"FV", 1, 2}}).json());
    server.on("TRemote.getRegistrosRIPS", {{"ArchivoRIPS", "HC_FacturaProc"}}, Reply().value("result", "OK").json());
    centralOn("TRemote.ActualizarRIPS", accepted());
    TdmRemoteServerUpdate data;
    TTCPClient remote;
    central.signIn(remote, kCentralSid);
    QList<int> restarts;
    PushRun run{.dm = data,
                .local = *dm->getConexion(QStringLiteral("client")),
                .central = remote,
                .sedeId = 1,
                .fechaIni = QDate(2024, 12, 1),
                .fechaFin = QDate(2024, 12, 31),
                .log = [](const QString&) {},
                .restart = [&](int rows) { restarts << rows; },
                .advance = [] {}};
    runPushStep(pushSteps()[2], run);
    EXPECT_EQ(restarts, (QList<int>{2, 0, 0, 0, 0}));
    ASSERT_EQ(centralCalls("TRemote.ActualizarRIPS").size(), 2);
    const QList<StandInRequest> marks = calls("TRemote.setArchivoRIPSSyn");
    ASSERT_EQ(marks.size(), 2);
    for (const StandInRequest& m : marks)
        EXPECT_EQ(m.param("ArchivoRIPS"), QStringLiteral("HC_FacturaCons"));
}

// The loop itself: the progress starts again for every RIPS table, with its own count.
TEST_F(RemotePush, TheRipsStepRestartsTheProgressForEachTable)
{
    const QStringList cols{"TipoDocId:S4", "Documento:I", "ItemId:I"};
    server.on("TRemote.getRegistrosRIPS", {{"ArchivoRIPS", "HC_FacturaCons"}},
              Reply().table("result", cols, {{"FV", 1, 1}, {"FV", 1, 2}}).json());
    server.on("TRemote.getRegistrosRIPS", {{"ArchivoRIPS", "HC_FacturaHosp"}},
              Reply().table("result", cols, {{"FV", 2, 1}, {"FV", 3, 1}, {"FV", 4, 1}}).json());
    centralOn("TRemote.ActualizarRIPS", accepted());
    TdmRemoteServerUpdate data;
    TTCPClient remote;
    central.signIn(remote, kCentralSid);
    QList<int> restarts;
    int advanced = 0;
    QStringList logged;
    PushRun run{.dm = data,
                .local = *dm->getConexion(QStringLiteral("client")),
                .central = remote,
                .sedeId = 1,
                .fechaIni = QDate(2024, 12, 1),
                .fechaFin = QDate(2024, 12, 31),
                .log = [&](const QString& l) { logged << l; },
                .restart = [&](int rows) { restarts << rows; },
                .advance = [&] { ++advanced; }};
    runPushStep(pushSteps()[2], run);
    EXPECT_EQ(restarts, (QList<int>{2, 0, 0, 3, 0}));
    EXPECT_EQ(advanced, 5);
    EXPECT_EQ(calls("TRemote.setArchivoRIPSSyn").size(), 5);
    EXPECT_TRUE(logged.isEmpty());
    // A refused RIPS row is named by its quoted type and number.
    central.on("TRemote.ActualizarRIPS", refused("duplicado"));
    runPushStep(pushSteps()[2], run);
    EXPECT_EQ(logged.first(), QStringLiteral("Ingreso: 'FV'-1: duplicado"));
}

} // namespace
} // namespace rsutest
