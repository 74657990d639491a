// A request's work plan: when new tasks are offered, the task editor's new record,
// checks and results, the task's supporting file, and the dialog that starts the work
// log on one of the user's tasks.
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QLabel>

namespace srtest {
namespace {

const QStringList kPlanTaskCols{"TicketId:I", "PlanId:I", "ComentarId:I", "Asunto", "CodigoUsr", "NombreUsr", "EjecutaId:I",
                            "NombreEje", "FechaIni:D", "FechaFin:D", "Tiempo:C", "Descripcion:M", "AnexosId:I"};
const QStringList kPlanReqCols{"TicketId:I", "Asunto", "Estado:S2"};
const QDateTime kIni{QDate(2026, 3, 10), QTime(8, 0)};

QVariantList tarea(int plan, const char* asunto, int anexos = 0)
{
    return {9, plan, plan + 20, asunto, "ANA", "ANA PEREZ", 3, "ANA PEREZ", kIni, kIni.addSecs(7200), 2, "DETALLE", anexos};
}

class Plan : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        sessionUser(7);
        sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("LDIAZ"));
        sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("LUIS DIAZ"));
        plan("AC", {tarea(1, "ANALIZAR"), tarea(2, "PROGRAMAR")});
    }
    // The task editor of request 9's plan 2, shown modally for an operation; false when
    // it does not open.
    bool showTask(int AOperacion)
    {
        StringList p;
        for (const QString& l : {QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("TicketId=9"),
                                 QStringLiteral("PlanId=2")})
            p.add(l);
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsTask"), &p, {});
        if (!form)
            return false;
        form->showModal();
        return true;
    }
    void plan(const char* estado, const QList<QVariantList>& rows, StandInServer* on = nullptr)
    {
        const QByteArray json =
            Reply().table("result", kPlanTaskCols, rows).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME", estado}});
        if (on)
            on->on(QStringLiteral("TConsole.getTareasPlan"), json);
        else
            reply(QStringLiteral("TConsole.getTareasPlan"), json);
    }
    CatalogListForm* openPlan(const QStringList& lines = {"TicketId=9"})
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsPlan"), lines));
        if (f)
            f->acManager->updateNow();
        return f;
    }
};

TEST_F(Plan, NewTasksOnlyForAnOpenRequestWithTheRightOnThisServer)
{
    struct Case {
        const char* name;
        const char* estado;
        const char* rights;
        bool nuevo;
    };
    const std::vector<Case> cases{{"open_with_MOD", "AC", "RUN=S,MOD=S", true},
                                  {"returned", "DV", "RUN=S,MOD=S", true},
                                  {"closing", "SC", "RUN=S,MOD=S", false},
                                  {"closed", "CE", "RUN=S,MOD=S", false},
                                  {"without_MOD", "AC", "RUN=S", false}};
    ManualClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        clock.advanceSecs(120);   // the rights are asked again
        permisos(QString::fromLatin1(c.rights));
        plan(c.estado, {tarea(1, "ANALIZAR")});
        CatalogListForm* f = openPlan();
        ASSERT_NE(f, nullptr) << c.name << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getTareasPlan")), QStringList{"TicketId=9"});
        EXPECT_EQ(f->headerValue(1)->text(), "NO IMPRIME");
        focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
        f->acManager->updateNow();
        EXPECT_EQ(f->acNuevo->isEnabled(), c.nuevo) << c.name;
        for (const char* a : {"acEditar", "acEliminar", "acAdjuntar", "acExcel"})
            EXPECT_TRUE(action(f, QString::fromLatin1(a))->isEnabled()) << c.name << " " << a;
        f->Free();
    }
}

TEST_F(Plan, ACustomerSitesPlanIsReadCentrallyAndNeverOffersNewTasks)
{
    StandInServer central;
    central.setRequireSession(false);
    central.start();
    plan("AC", {tarea(1, "ANALIZAR")}, &central);
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("TCPPort"), QString::number(central.port()), getProgramIniFile());
    CatalogListForm* f = openPlan({"TicketId=9", "LicenciaId=S-77"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(central.requests(QStringLiteral("TConsole.getTareasPlan")).size(), 1);
    EXPECT_FALSE(f->acNuevo->isEnabled());
    f->Free();
    central.stop();
}

TEST_F(Plan, ANewTaskIsTheUsersForAnHourAndHandsBackTheTaskAndTheRequest)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    ScopedClock scoped(clock);
    CatalogListForm* f = openPlan();
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    reply(QStringLiteral("TConsole.getTareaPlan"),
          Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR")}).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME", "AC"}}));
    reply(QStringLiteral("TConsole.ActualizarTareaPlan"),
          Reply().table("result", kPlanTaskCols, {tarea(3, "PROBAR")}).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME (PLAN)", "AC"}}));
    onModal(QStringLiteral("TfrmSupportRequestsTask"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        TClientDataSet* rec = e.tbRegistro();
        EXPECT_EQ(rec->RecordCount(), 1);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("TicketId"))->AsInteger(), 9);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaIni"))->AsDateTime(), QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaFin"))->AsDateTime(), QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("EjecutaId"))->AsInteger(), 7);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), "LDIAZ");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("NombreUsr"))->AsString(), "LUIS DIAZ");
        // The person's name shows under the box.
        EXPECT_TRUE(underOf(e, "dbCodigoUsr", "dbNombreUsr"));
        EXPECT_EQ(find<QLabel>(&e, QStringLiteral("dbNombreUsr"))->text(), "LUIS DIAZ");
        EXPECT_TRUE(rec->FieldByName(QStringLiteral("Asunto"))->AsString().isEmpty());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado una Tarea para el responsable"});
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarTareaPlan")).isEmpty());
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbAsunto"), QStringLiteral("PROBAR")), "");
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsTask")), (QStringList{"Operacion=0", "TicketId=9", "PlanId=2"}));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getTareaPlan")), (QStringList{"TicketId=9", "PlanId=2"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TConsole.ActualizarTareaPlan"));
    EXPECT_EQ(saved.value(QStringLiteral("Asunto")).toString(), "PROBAR");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarTareaPlan")).last(), "Operacion=0");
    EXPECT_EQ(moduletest::rowsOf(*f->dataset(QStringLiteral("tbPlanes")), {"PlanId"}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f->headerValue(1)->text(), "NO IMPRIME (PLAN)");
}

TEST_F(Plan, TheEditorsChecksComeInOrderAndADeleteOnlyConfirms)
{
    reply(QStringLiteral("TConsole.getTareaPlan"),
          Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR")}).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME", "AC"}}));
    const QStringList texts{"No se ha especificado la persona responsable de la Tarea de la Solicitud",
                            "No se ha especificado la Fecha Inicial para la tarea",
                            "No se ha especificado la Fecha final para la tarea"};
    for (int cleared = 0; cleared < texts.size(); ++cleared) {
        messages.clear();
        onModal(QStringLiteral("TfrmSupportRequestsTask"), [&](TfrmBase& d) {
            auto& e = dynamic_cast<CatalogEditorForm&>(d);
            TClientDataSet* rec = e.tbRegistro();
            rec->Edit();
            rec->FieldByName(QStringList{"CodigoUsr", "FechaIni", "FechaFin"}.at(cleared))->Clear();
            rec->Post();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            fd::clickButton(&e, QStringLiteral("btCerrar"));
        });
        ASSERT_TRUE(showTask(1));
        EXPECT_EQ(messages.texts(), QStringList{texts.at(cleared)}) << cleared;
    }
    onModal(QStringLiteral("TfrmSupportRequestsTask"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        EXPECT_EQ(e.Caption(), "Eliminar Tarea?");
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbAsunto"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(showTask(2));
}

TEST_F(Plan, ATasksHoursAreNeverBelowZero)
{
    reply(QStringLiteral("TConsole.getTareaPlan"),
          Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR")}).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME", "AC"}}));
    reply(QStringLiteral("TConsole.ActualizarTareaPlan"),
          Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR")}).table("Solicitud", kPlanReqCols, {{9, "NO IMPRIME", "AC"}}));
    onModal(QStringLiteral("TfrmSupportRequestsTask"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        TClientDataSet* rec = e.tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("Tiempo"))->SetValue(-4);
        rec->Post();
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(s(messages.texts().join(QLatin1Char('|'))), "El Tiempo no puede ser negativo");
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarTareaPlan")).isEmpty());
        rec->Edit();
        rec->FieldByName(QStringLiteral("Tiempo"))->SetValue(0);
        rec->Post();
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(showTask(1));
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarTareaPlan")).size(), 1);
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarTareaPlan")).value(QStringLiteral("Tiempo")).toInt(), 0);
}

TEST_F(Plan, ATasksSupportGoesWithItsAnnotationAndTheTaskTakesTheServersRow)
{
    CatalogListForm* f = openPlan();
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    const QString path = folder.path() + QStringLiteral("/diseno.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("DISEÑO");
    file.close();
    messages.answerFile(path);
    StandInReply upload = StandInReply::object(Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR", 15)}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), upload);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarSoporteAvance")).last();
    EXPECT_EQ(sent.param(QStringLiteral("TicketId")), "9");
    EXPECT_EQ(sent.param(QStringLiteral("ComentarId")), "22");
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), "diseno.txt");
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(moduletest::rowsOf(*f->dataset(QStringLiteral("tbPlanes")), {"PlanId", "AnexosId"}),
              (QStringList{"1|0", "2|15"}));
}

// A support whose reply names no task changes none, even after an earlier support's
// task that the plan read again no longer shows.
TEST_F(Plan, ASupportWhoseReplyNamesNoTaskAfterAnotherTasksRowChangesNone)
{
    CatalogListForm* f = openPlan();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    const QString path = folder.path() + QStringLiteral("/diseno.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("DISENO");
    file.close();
    StandInReply upload = StandInReply::object(Reply().table("result", kPlanTaskCols, {tarea(2, "PROGRAMAR", 15)}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), upload);
    focusCell(grid, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    plan("AC", {tarea(1, "ANALIZAR"), tarea(3, "PROBAR")});
    StringList none;
    f->doUpdateForm(none);
    StandInReply empty = StandInReply::object(Reply().value("Total", 0));
    empty.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), empty);
    focusCell(grid, 0);
    messages.answerFile(path);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSoporteAvance")).size(), 2);
    EXPECT_EQ(moduletest::rowsOf(*f->dataset(QStringLiteral("tbPlanes")), {"PlanId", "Asunto", "AnexosId"}),
              (QStringList{"1|ANALIZAR|0", "3|PROBAR|0"}));
}

TEST_F(Plan, AttendingStartsTheWorkLogOnTheChosenTaskAndNeedsOne)
{
    const auto attend = [&](std::function<void(TfrmBase&)> fn) {
        onModal(QStringLiteral("TfrmSupportRequestsTars"), std::move(fn));
        StringList p;
        p.add(QStringLiteral("Operacion=1"));
        p.add(QStringLiteral("TicketId=9"));
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsTars"), &p, {});
        ASSERT_NE(form, nullptr);
        form->showModal();
    };
    reply(QStringLiteral("TConsole.getMisTareasPlan"), Reply().table("result", {"PlanId:I", "Asunto"}, {}));
    attend([&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), "Atender Solicitud");
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        fd::clickButton(&d, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado la tarea del plan de trabajo"});
    EXPECT_TRUE(calls(QStringLiteral("TConsole.IniciarBitacoraSol")).isEmpty());

    reply(QStringLiteral("TConsole.getMisTareasPlan"),
          Reply().table("result", {"PlanId:I", "Asunto"}, {{1, "ANALIZAR"}, {4, "PROGRAMAR"}}));
    reply(QStringLiteral("TConsole.IniciarBitacoraSol"), Reply().table("result", kPlanReqCols, {{9, "NO IMPRIME", "AC"}}));
    attend([&](TfrmBase& d) {
        EXPECT_EQ(find<ImageComboBox>(&d, QStringLiteral("cbPlanId"))->editValue().toString(), "4");
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getMisTareasPlan")), QStringList{"TicketId=9"});
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.IniciarBitacoraSol")), (QStringList{"TicketId=9", "PlanId=4"}));
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmSupportRequestsTars"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->resultObjects, QStringList{"Solicitud"});
    EXPECT_TRUE(r->results.contains(QStringLiteral("Operacion=1")));
}

} // namespace
} // namespace srtest
