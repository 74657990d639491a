// A request's detail and its annotation dialogs: the tabs by user, their filters, the
// enabling of the state actions, the dialogs opened by tab and kind, the annotation
// editor's rules, presets and results, the dialogs' required texts, the rating and the
// stage change.
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>

namespace srtest {
namespace {

const QStringList kAvCols{"TicketId:I", "ComentarId:I", "TipoNovId:I", "Descripcion:M", "Publico:S1", "Notifica:S1",
                          "NombreUsr", "NombreUsrS", "AnexosId:I", "TipoAudId:I", "ActaId:I", "PlanId:I"};
const QStringList kReqCols{"TicketId:I", "Asunto", "TipoSolId:I", "Estado:S2", "EjecutaId:I", "SolicitaId:I",
                           "NivelId:I", "Bitacora:S1"};

QByteArray detalle(const QVariantList& request, const QList<QVariantList>& annotations)
{
    return Reply().table("result", kAvCols, annotations).table("Solicitud", kReqCols, {request});
}

const QList<QVariantList> kAnotaciones{{9, 1, 0, "AVANCE PUBLICO", "S", "S", "ANA", "", 0, 0, 0, 0},
                                       {9, 2, 0, "AVANCE INTERNO", "N", "N", "ANA", "", 5, 0, 0, 0},
                                       {9, 3, 9, "DAILY", "N", "N", "ANA", "", 0, 0, 4, 0},
                                       {9, 4, 10, "AUDITORIA", "N", "N", "ANA", "", 0, 30, 0, 0},
                                       {9, 5, 12, "COMITE", "N", "N", "ANA", "", 0, 0, 6, 0}};

class Detail : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,STF=S,CLA=S,CMP=S"));
        sessionUser(7);
        reply(QStringLiteral("TConsole.getAnotacionesSol"), detalle({9, "NO IMPRIME", 5, "AC", 7, 3, 1, "S"}, kAnotaciones));
    }
    CatalogListForm* detail(const QStringList& lines = {"TicketId=9"})
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsSolc"), lines));
        if (f)
            f->acManager->updateNow();
        return f;
    }
    static QStringList tabs(CatalogListForm* f)
    {
        auto* bar = find<QTabBar>(f, QStringLiteral("tsFiltro"));
        QStringList out;
        for (int i = 0; i < bar->count(); ++i)
            out << bar->tabText(i);
        return out;
    }
    static QList<int> shown(CatalogListForm* f)
    {
        QList<int> ids;
        TClientDataSet* ds = f->dataset(QStringLiteral("tbAvances"));
        for (ds->First(); !ds->Eof(); ds->Next())
            ids << ds->FieldByName(QStringLiteral("ComentarId"))->AsInteger();
        ds->First();
        return ids;
    }
};

TEST_F(Detail, StaffSeeEveryTabOfAType5RequestAndEachTabItsKind)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAnotacionesSol")), QStringList{"TicketId=9"});
    EXPECT_EQ(tabs(f), (QStringList{" Avance ", " Daily ", " Comité Desarrollo ", " Auditoría "}));
    EXPECT_EQ(shown(f), (QList<int>{1, 2, 4, 5}));
    auto* bar = find<QTabBar>(f, QStringLiteral("tsFiltro"));
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    const std::vector<std::tuple<int, QList<int>, bool, bool>> cases{
        {1, {3}, true, false}, {2, {5}, true, false}, {3, {4}, false, true}, {0, {1, 2, 4, 5}, false, false}};
    for (const auto& [tab, ids, acta, etapa] : cases) {
        bar->setCurrentIndex(tab);
        EXPECT_EQ(shown(f), ids) << tab;
        EXPECT_EQ(grid->columnByField(QStringLiteral("ActaId"))->Visible(), acta) << tab;
        EXPECT_EQ(grid->columnByField(QStringLiteral("TipoAudId"))->Visible(), etapa) << tab;
    }
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(tabs(f).size(), 4);
    EXPECT_EQ(f->headerValue(0)->text(), "9");
    EXPECT_EQ(f->headerValue(1)->text(), "NO IMPRIME");
}

TEST_F(Detail, ACustomerSeesOnlyPublicProgress)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(tabs(f), QStringList{" Avance "});
    EXPECT_EQ(f->dataset(QStringLiteral("tbAvances"))->Filter(), "NOT TipoNovId IN (9) AND Publico = 'S' ");
    EXPECT_EQ(shown(f), QList<int>{1});
}

struct EnablingCase {
    const char* name;
    const char* rights;
    const char* estado;
    int ejecuta, solicita, nivel;
    QStringList on;
};

class DetailEnabling : public Detail, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(DetailEnabling, TheStateActionsFollowTheRequestAndTheUser)
{
    const EnablingCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    reply(QStringLiteral("TConsole.getAnotacionesSol"),
          detalle({9, "X", 1, c.estado, c.ejecuta, c.solicita, c.nivel, "S"}, {kAnotaciones.first()}));
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    QStringList on;
    for (const char* name : {"acNuevo", "acEditar", "acEliminar", "acResponsable", "acCompromiso", "acDevolver", "acEscalar",
                             "acSolicitarCierre", "acAceptarCierre", "acRechazarCierre"})
        if (action(f, QString::fromLatin1(name))->isEnabled())
            on << QString::fromLatin1(name);
    EXPECT_EQ(on, c.on) << c.name;
    EXPECT_EQ(action(f, QStringLiteral("acCompromiso"))->isVisible(), c.on.contains(QStringLiteral("acCompromiso")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailEnabling,
    ::testing::Values(
        EnablingCase{"classifier_attending", "RUN=S,MOD=S,STF=S,CLA=S,CMP=S", "AC", 0, 0, 1,
                     {"acNuevo", "acEditar", "acEliminar", "acResponsable", "acCompromiso", "acDevolver"}},
        EnablingCase{"executor_first_level", "RUN=S,MOD=S", "AC", 7, 0, 1,
                     {"acNuevo", "acEscalar", "acSolicitarCierre"}},
        EnablingCase{"executor_second_level", "RUN=S,MOD=S", "AC", 7, 0, 2, {"acNuevo", "acDevolver", "acSolicitarCierre"}},
        EnablingCase{"requester_closing", "RUN=S,MOD=S", "SC", 3, 7, 1, {"acAceptarCierre", "acRechazarCierre"}},
        EnablingCase{"without_MOD_or_CMP", "RUN=S,STF=S,CLA=S", "AC", 0, 0, 1,
                     {"acEliminar", "acResponsable", "acDevolver"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detail, ACustomerSiteNeverAsksForClosureNorShowsTheAttendingActions)
{
    reply(QStringLiteral("TConsole.getAnotacionesSol"), detalle({9, "X", 1, "AC", 7, 7, 1, "S"}, {kAnotaciones.first()}));
    // The central server is this test's own stand-in: the detail asks it.
    StandInServer central;
    central.setRequireSession(false);
    central.start();
    central.on(QStringLiteral("TConsole.getAnotacionesSol"), detalle({9, "X", 1, "AC", 7, 7, 1, "S"}, {kAnotaciones.first()}));
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("TCPPort"), QString::number(central.port()), getProgramIniFile());
    CatalogListForm* f = detail({"TicketId=9", "LicenciaId=S-77"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(central.requests(QStringLiteral("TConsole.getAnotacionesSol")).size(), 1);
    EXPECT_FALSE(action(f, QStringLiteral("acSolicitarCierre"))->isEnabled());
    for (const char* name : {"acResponsable", "acDevolver", "acEscalar"})
        EXPECT_FALSE(action(f, QString::fromLatin1(name))->isVisible()) << name;
    f->Free();
    central.stop();
}

TEST_F(Detail, NewOpensTheDialogOfTheTabsKind)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    auto* bar = find<QTabBar>(f, QStringLiteral("tsFiltro"));
    bar->setCurrentIndex(3);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    onModal(QStringLiteral("TfrmSupportRequestsAudt"), [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsAudt")),
              (QStringList{"Operacion=0", "TicketId=9", "ComentarId=4", "LicenciaId=", "TipoNovId=10"}));
    bar->setCurrentIndex(2);
    onModal(QStringLiteral("TfrmSupportRequestsComm"), [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsComm")).last(), "TipoNovId=12");
    bar->setCurrentIndex(0);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    onModal(QStringLiteral("TfrmSupportRequestsComm"), [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acDevolver")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsComm")),
              (QStringList{"Operacion=0", "TicketId=9", "LicenciaId=", "TipoNovId=6"}));
}

TEST_F(Detail, AnAttachmentIsSentAndOpenedFromTemp)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 1);
    const QString path = folder.path() + QStringLiteral("/informe.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    messages.answerFile(path);
    StandInReply upload =
        StandInReply::object(Reply().table("result", kAvCols, {{9, 2, 0, "AVANCE INTERNO", "N", "N", "ANA", "", 8, 0, 0, 0}}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), upload);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarSoporteAvance")).last();
    EXPECT_EQ(sent.param(QStringLiteral("TicketId")), "9");
    EXPECT_EQ(sent.param(QStringLiteral("ComentarId")), "2");
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), "informe.pdf");
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, "Archivo");
    EXPECT_EQ(f->dataset(QStringLiteral("tbAvances"))->FieldByName(QStringLiteral("AnexosId"))->AsInteger(), 8);

    StandInReply download = StandInReply::object(Reply().value("files", 1).value("Nombre", "..\\a\\b.pdf").json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF-1.4 adjunto"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    dblClickCell(grid, 1, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"EmpresaId=2", "ArchivoId=8", "ItemId=1"}));
    QFile saved(folder.path() + QStringLiteral("/Temp/b.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(' ').toStdString();
    EXPECT_EQ(calls(QStringLiteral("TConsole.getArchivoAdjunto")).last().downloads, QStringList{"Archivo"});
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 adjunto"));
    EXPECT_EQ(desktop.opened, QStringList{saved.fileName()});
}

// A support whose reply brings no row leaves the annotation's row as it was.
TEST_F(Detail, ASupportWhoseReplyBringsNoRowLeavesTheAnnotationAsItWas)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    const QString path = folder.path() + QStringLiteral("/soporte.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("soporte");
    file.close();
    messages.answerFile(path);
    StandInReply upload = StandInReply::object(Reply().table("result", kAvCols, {}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), upload);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarSoporteAvance")).size(), 1);
    TClientDataSet* avances = f->dataset(QStringLiteral("tbAvances"));
    EXPECT_EQ(avances->FieldByName(QStringLiteral("ComentarId"))->AsInteger(), 2);
    EXPECT_EQ(avances->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("AVANCE INTERNO"));
    EXPECT_EQ(avances->FieldByName(QStringLiteral("AnexosId"))->AsInteger(), 5);
}

// A support whose reply names no annotation changes none, even after an earlier
// support's annotation that the detail read again no longer shows.
TEST_F(Detail, ASupportWhoseReplyNamesNoAnnotationAfterAnotherOnesRowChangesNone)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    const QString path = folder.path() + QStringLiteral("/soporte.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("soporte");
    file.close();
    StandInReply upload =
        StandInReply::object(Reply().table("result", kAvCols, {{9, 2, 0, "AVANCE INTERNO", "N", "N", "ANA", "", 8, 0, 0, 0}}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), upload);
    focusCell(grid, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    reply(QStringLiteral("TConsole.getAnotacionesSol"),
          detalle({9, "NO IMPRIME", 5, "AC", 7, 3, 1, "S"},
                  {kAnotaciones[0], {9, 6, 0, "OTRO AVANCE", "S", "S", "ANA", "", 0, 0, 0, 0}}));
    StringList none;
    f->doUpdateForm(none);
    const QStringList kShown{"ComentarId", "Descripcion", "AnexosId"};
    const QStringList before = moduletest::rowsOf(*f->dataset(QStringLiteral("tbAvances")), kShown);
    ASSERT_EQ(before.size(), 2);
    StandInReply empty = StandInReply::object(Reply().value("Total", 0));
    empty.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteAvance"), empty);
    focusCell(grid, 0);
    messages.answerFile(path);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSoporteAvance")).size(), 2);
    EXPECT_EQ(moduletest::rowsOf(*f->dataset(QStringLiteral("tbAvances")), kShown), before);
}

// --- the annotation editor

class Annotation : public Detail {
protected:
    void SetUp() override
    {
        Detail::SetUp();
        setAnnotation({9, "NO IMPRIME", 1, "AC", 7, 3, 1, "S"}, {{1, "PLAN A"}, {4, "PLAN B"}});
        reply(QStringLiteral("TConsole.ActualizarAnotacionSol"),
              Reply()
                  .table("result", kAvCols, {{9, 6, 3, "SE SOLICITA EL CIERRE DEL PQRSF", "S", "S", "ANA", "", 0, 0, 0, 4}})
                  .table("Solicitud", kReqCols, {{9, "NO IMPRIME", 1, "SC", 7, 3, 1, "S"}}));
    }
    void setAnnotation(const QVariantList& request, const QList<QVariantList>& plans)
    {
        reply(QStringLiteral("TConsole.getAnotacionSol"),
              Reply()
                  .table("result", kAvCols, {kAnotaciones.first()})
                  .table("Solicitud", kReqCols, {request})
                  .table("Plan", {"PlanId:I", "Asunto"}, plans));
    }
    // The editor opened as the detail opens it; returns what it handed back.
    StringList comm(const QStringList& lines, std::function<void(CatalogEditorForm&)> drive)
    {
        if (drive)
            onModal(QStringLiteral("TfrmSupportRequestsComm"), [drive](TfrmBase& form) {
                auto* e = dynamic_cast<CatalogEditorForm*>(&form);
                ASSERT_NE(e, nullptr);
                drive(*e);
            });
        StringList p;
        for (const QString& l : lines)
            p.add(l);
        StringList got;
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsComm"), &p,
                                               [&got](QObject*, StringList& r) {
                                                   for (int i = 0; i < r.count(); ++i)
                                                       got.addObject(r[i], r.objects(i));
                                               });
        if (form)
            form->showModal();
        return got;
    }
};

TEST_F(Annotation, AClosureAskedOfARequestWithoutItsWorkLogOpenIsRefused)
{
    setAnnotation({9, "NO IMPRIME", 1, "AC", 7, 3, 1, ""}, {});
    reply(QStringLiteral("TConsole.getAnotacionesSol"), detalle({9, "NO IMPRIME", 1, "AC", 7, 3, 1, ""}, kAnotaciones));
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(run(f, QStringLiteral("acSolicitarCierre")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).isEmpty());
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("El PQRSF no se encuentra actualmente en Ejecución")))
        << messages.texts().join('\n').toStdString();
}

TEST_F(Annotation, NewAnnotationsStartWithTheKindsTextAndTheLastPlan)
{
    const std::vector<std::tuple<int, QString, QString, QString>> cases{
        {3, "SE SOLICITA EL CIERRE DEL PQRSF", "S", "Solicitar Cierre"},
        {4, "SE ACEPTA EL CIERRE DEL PQRSF", "S", "Aceptar Solicitud de Cierre"},
        {5, "NO SE ACEPTA EL CIERRE DEL PQRSF POR: ", "S", "Rechazar Solicitud de Cierre"},
        {8, "SE ASIGNA FECHA DE COMPROMISO", "S", "Asignar Fecha de Compromiso"},
        {9, "", "N", "Daily Record"}};
    for (const auto& [kind, text, flags, caption] : cases) {
        comm({"Operacion=0", "TicketId=9", "ComentarId=0", QStringLiteral("TipoNovId=%1").arg(kind)}, [&](CatalogEditorForm& e) {
            TClientDataSet* rec = e.tbRegistro();
            EXPECT_EQ(rec->FieldByName(QStringLiteral("Descripcion"))->AsString(), text) << kind;
            EXPECT_EQ(rec->FieldByName(QStringLiteral("Publico"))->AsString(), flags) << kind;
            EXPECT_EQ(rec->FieldByName(QStringLiteral("Notifica"))->AsString(), flags) << kind;
            EXPECT_EQ(rec->FieldByName(QStringLiteral("PlanId"))->AsInteger(), 4) << kind;
            EXPECT_EQ(e.Caption(), caption) << kind;
            EXPECT_EQ(e.control(QStringLiteral("dbFechaCom"))->isVisibleTo(&e), kind == 8) << kind;
            fd::clickButton(&e, QStringLiteral("btCerrar"));
        });
    }
}

TEST_F(Annotation, SavingHandsBackTheAnnotationAndTheRequestWhichTheDetailApplies)
{
    CatalogListForm* f = detail();
    ASSERT_NE(f, nullptr);
    onModal(QStringLiteral("TfrmSupportRequestsComm"), [](TfrmBase& form) {
        auto& e = dynamic_cast<CatalogEditorForm&>(form);
        fd::find<Memo>(&e, QStringLiteral("dbDescripcion"))->setText(QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        fd::find<Memo>(&e, QStringLiteral("dbDescripcion"))->setText(QStringLiteral("SE SOLICITA EL CIERRE DEL PQRSF"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acSolicitarCierre")));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se ha especificad el texto de la Anotación")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).last().param(QStringLiteral("Operacion")), "0");
    EXPECT_EQ(results(QStringLiteral("TfrmSupportRequestsComm")), (QStringList{"Anotacion", "Operacion=0", "Solicitud"}));
    EXPECT_EQ(shown(f), (QList<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(f->str(QStringLiteral("tbSolicitud"), QStringLiteral("Estado")), "SC");
    EXPECT_EQ(f->dataset(QStringLiteral("tbSolicitud"))->RecordCount(), 1);

    // Deleting removes the annotation and keeps the request, refreshed.
    reply(QStringLiteral("TConsole.ActualizarAnotacionSol"),
          Reply().table("result", kAvCols, {kAnotaciones.first()}).table("Solicitud", kReqCols, {{9, "NO IMPRIME", 5, "AC", 7, 3, 1, "S"}}));
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    onModal(QStringLiteral("TfrmSupportRequestsComm"), [](TfrmBase& form) {
        EXPECT_EQ(form.Caption(), "Eliminar Anotación?");
        fd::clickButton(&form, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_FALSE(shown(f).contains(1));
    EXPECT_EQ(f->dataset(QStringLiteral("tbSolicitud"))->RecordCount(), 1);
    EXPECT_EQ(f->str(QStringLiteral("tbSolicitud"), QStringLiteral("Estado")), "AC");
}

// --- the person, change-control and audit dialogs

TEST_F(Annotation, TheDialogsAskTheirTextsInOrder)
{
    const std::vector<std::tuple<const char*, QStringList, QStringList>> cases{
        {"TfrmSupportRequestsResp", {"Operacion=0", "TicketId=9", "ComentarId=1"},
         {"No se ha especificad la persona responsable de la Atención de la Solicitud",
          "No se ha especificado una anotación para el responsable"}},
        {"TfrmSupportRequestsCamb", {"Operacion=0", "TicketId=9", "ComentarId=1"},
         {"No se ha especificad la persona responsable de la Atención del PQRSF",
          "No se ha especificado una anotación para el responsable"}},
        {"TfrmSupportRequestsAudt", {"Operacion=0", "TicketId=9", "ComentarId=1", "TipoNovId=10"},
         {"No se ha especificad el texto de la Anotación"}}};
    reply(QStringLiteral("TConsole.getUsuarioGenXCod"), Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{12, "LUIS DIAZ"}}));
    reply(QStringLiteral("TConsole.getAnotacionSol"),
          Reply()
              .table("result", {"TicketId:I", "ComentarId:I", "TipoNovId:I", "Descripcion:M", "Publico:S1", "Notifica:S1",
                                "CodigoUsr", "NombreUsr", "EjecutaId:I", "Tiempo:C", "TipoAudId:I", "NombreUsrS"},
                     {{9, 1, 0, "X", "S", "S", "", "", 0, 0, 0, ""}})
              .table("Solicitud", kReqCols, {{9, "NO IMPRIME", 5, "AC", 7, 3, 1, "S"}}));
    for (const auto& [cls, lines, texts] : cases) {
        messages.clear();
        const QString className = QString::fromLatin1(cls);
        onModal(className, [&, className](TfrmBase& form) {
            auto& e = dynamic_cast<CatalogEditorForm&>(form);
            TClientDataSet* rec = e.tbRegistro();
            if (className.endsWith(QLatin1String("Resp"))) {
                EXPECT_EQ(rec->FieldByName(QStringLiteral("Publico"))->AsString(), "S");
                EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoNovId"))->AsInteger(), 2);
            }
            if (className.endsWith(QLatin1String("Audt")))
                EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoNovId"))->AsInteger(), 10);
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            if (texts.size() > 1) {
                EXPECT_EQ(enterCode(&e, QStringLiteral("dbCodigoUsr"), QStringLiteral("LDIAZ")), "");
                EXPECT_EQ(rec->FieldByName(QStringLiteral("EjecutaId"))->AsInteger(), 12);
                // The person's name shows under the box.
                EXPECT_TRUE(underOf(e, "dbCodigoUsr", "dbNombreUsr")) << cls;
                auto* nombre = e.findChild<QLabel*>(QStringLiteral("dbNombreUsr"));
                ASSERT_NE(nombre, nullptr) << cls;
                EXPECT_EQ(nombre->text(), QStringLiteral("LUIS DIAZ")) << cls;
                fd::clickButton(&e, QStringLiteral("btAceptar"));
            }
            fd::clickButton(&e, QStringLiteral("btCerrar"));
        });
        StringList p;
        for (const QString& l : lines)
            p.add(l);
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), className, &p, {});
        ASSERT_NE(form, nullptr) << cls;
        form->showModal();
        EXPECT_EQ(messages.texts(), texts) << cls;
    }
}

// The days planned with a commitment or asked of the person in charge are never below
// zero; zero is taken, and a stored value the dialog does not show stops nothing.
TEST_F(Annotation, ThePlannedDaysAreNeverBelowZero)
{
    QStringList cols = kAvCols;
    cols << "Tiempo:C" << "FechaCom:D" << "CodigoUsr" << "EjecutaId:I";
    reply(QStringLiteral("TConsole.getAnotacionSol"),
          Reply()
              .table("result", cols, {{9, 1, 0, "AVANCE", "S", "S", "ANA", "", 0, 0, 0, 0, -3, QVariant(), "", 0}})
              .table("Solicitud", kReqCols, {{9, "NO IMPRIME", 1, "AC", 7, 3, 1, "S"}})
              .table("Plan", {"PlanId:I", "Asunto"}, {}));
    const std::vector<std::tuple<const char*, QStringList, bool>> cases{
        {"TfrmSupportRequestsComm", {"Operacion=0", "TicketId=9", "ComentarId=0", "TipoNovId=8"}, true},
        {"TfrmSupportRequestsResp", {"Operacion=0", "TicketId=9", "ComentarId=1"}, true},
        // Modified without its kind the commitment's boxes are hidden: the stored -3 goes as it is.
        {"TfrmSupportRequestsComm", {"Operacion=1", "TicketId=9", "ComentarId=1"}, false}};
    for (const auto& [cls, lines, checked] : cases) {
        const QString className = QString::fromLatin1(cls);
        const QString label = className + " " + lines.first();
        messages.clear();
        const int sentBefore = int(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).size());
        onModal(className, [&](TfrmBase& form) {
            auto& e = dynamic_cast<CatalogEditorForm&>(form);
            TClientDataSet* rec = e.tbRegistro();
            if (checked) {
                rec->Edit();
                rec->FieldByName(QStringLiteral("CodigoUsr"))->SetAsString(QStringLiteral("LDIAZ"));
                rec->FieldByName(QStringLiteral("Descripcion"))->SetAsString(QStringLiteral("SE ASIGNA"));
                rec->FieldByName(QStringLiteral("Tiempo"))->SetValue(-2);
                rec->Post();
                fd::clickButton(&e, QStringLiteral("btAceptar"));
                EXPECT_EQ(s(messages.texts().join(QLatin1Char('|'))), "El Tiempo no puede ser negativo") << s(label);
                EXPECT_EQ(int(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).size()), sentBefore) << s(label);
                rec->Edit();
                rec->FieldByName(QStringLiteral("Tiempo"))->SetValue(0);
                rec->Post();
            }
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            if (e.isVisible())
                fd::clickButton(&e, QStringLiteral("btCerrar"));
        });
        StringList p;
        for (const QString& l : lines)
            p.add(l);
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), className, &p, {});
        ASSERT_NE(form, nullptr) << s(label);
        form->showModal();
        const auto sent = calls(QStringLiteral("TConsole.ActualizarAnotacionSol"));
        ASSERT_EQ(int(sent.size()), sentBefore + 1) << s(label) << " " << s(messages.texts().join('|'));
        EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarAnotacionSol")).value(QStringLiteral("Tiempo")).toInt(),
                  checked ? 0 : -3)
            << s(label);
    }
}

// --- the rating and the stage

class Rating : public Annotation {
protected:
    void SetUp() override
    {
        Annotation::SetUp();
        reply(QStringLiteral("TConsole.getSolicitud"),
              Reply().table("result", {"TicketId:I", "TipoSolId:I", "NombreEje", "Calificacion:I", "CausaFallo:I"},
                            {{9, 2, "LUIS DIAZ", 0, 0}}));
        reply(QStringLiteral("TConsole.getSolicitudVers"),
              Reply().table("result", {"Estado:S2", "EjecutaId:I", "NombreEje"}, {{"AC", 12, "LUIS DIAZ"}}));
        reply(QStringLiteral("TConsole.ActualizarSolicitud"), Reply().table("result", {"TicketId:I"}, {{9}}));
    }
    void rate(std::function<void(CatalogEditorForm&)> drive)
    {
        onModal(QStringLiteral("TfrmSupportRequestsCalf"), [drive](TfrmBase& form) { drive(dynamic_cast<CatalogEditorForm&>(form)); });
        StringList p;
        p.add(QStringLiteral("Operacion=0"));
        p.add(QStringLiteral("TicketId=9"));
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsCalf"), &p, {});
        ASSERT_NE(form, nullptr);
        form->showModal();
    }
};

TEST_F(Rating, TheRatingIsCheckedThenSavedWithItsNoteOnEveryAnnotation)
{
    rate([&](CatalogEditorForm& e) {
        EXPECT_TRUE(e.control(QStringLiteral("dbCausaFallo"))->isVisibleTo(&e));
        for (const auto& [value, refused] : std::vector<std::pair<int, bool>>{{11, true}, {-1, true}, {10, false}, {0, false}}) {
            messages.clear();
            fd::find<SpinEdit>(&e, QStringLiteral("dbCalificacion"))->setValue(value);
            e.tbRegistro()->Edit();
            e.tbRegistro()->FieldByName(QStringLiteral("Calificacion"))->SetAsInteger(value);
            const int saves = calls(QStringLiteral("TConsole.ActualizarSolicitud")).size();
            if (refused) {
                fd::clickButton(&e, QStringLiteral("btAceptar"));
                EXPECT_EQ(messages.texts(), QStringList{"El valor especificado no es un valor válido"}) << value;
                EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).size(), saves);
            }
        }
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).last().param(QStringLiteral("Operacion")), "1");
    const StandInRequest note = calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).last();
    EXPECT_EQ(note.param(QStringLiteral("Operacion")), "0");
    const QString registro = note.param(QStringLiteral("Registro"));
    EXPECT_TRUE(registro.contains(QLatin1String("Se realiza Calificacion del PQRSF"))) << s(registro);
    EXPECT_TRUE(registro.contains(QLatin1String("COMITE"))) << s(registro);
    EXPECT_EQ(results(QStringLiteral("TfrmSupportRequestsCalf")), (QStringList{"Anotacion", "Operacion=0"}));
}

TEST_F(Rating, TheRequestCheckRefusesWithItsTextsAndNoAnnotationStopsTheRatingAndItsNote)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {Reply().table("result", {"Estado:S2", "EjecutaId:I", "NombreEje"}, {}), "El ticket PQRSF especificado no es un número de PQRSF válido"},
        {Reply().table("result", {"Estado:S2", "EjecutaId:I", "NombreEje"}, {{"CE", 12, "X"}}),
         "El ticket PQRSF especificado especificado no se encuentra Abierto"},
        {Reply().table("result", {"Estado:S2", "EjecutaId:I", "NombreEje"}, {{"AC", 0, ""}}),
         "El ticket PQRSF especificado especificado no tiene Responsable asignado"}};
    reply(QStringLiteral("TConsole.getAnotacionesSol"), detalle({9, "X", 2, "AC", 12, 3, 1, "S"}, {}));
    rate([&](CatalogEditorForm& e) {
        for (const auto& [json, text] : cases) {
            reply(QStringLiteral("TConsole.getSolicitudVers"), json);
            EXPECT_EQ(enterCode(&e, QStringLiteral("dbCalificacion"), QStringLiteral("8")), text);
        }
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getSolicitudVers")), QStringList{"TicketId=9"});
        reply(QStringLiteral("TConsole.getSolicitudVers"),
              Reply().table("result", {"Estado:S2", "EjecutaId:I", "NombreEje"}, {{"AC", 12, "MARIA ROJAS"}}));
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbCalificacion"), QStringLiteral("8")), "");
        EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("NombreEje"))->AsString(), "MARIA ROJAS");
        messages.clear();
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"El PQRSF debe tener al menos un avance, para poder ser calificada"});
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    // Refused before anything is stored: the request is not rated either.
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarSolicitud")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).isEmpty());
}

// A failed call never passes for a rating done nor loses it: annotations that cannot be
// read stop the rating before it is stored; a note refused after the rating was stored
// says the rating is stored, the editor staying open with the rating for another try.
TEST_F(Rating, AFailedReadStopsTheRatingAndAFailedNoteSaysTheRatingIsStored)
{
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    for (const StandInReply& failure : {StandInReply::exception(QStringLiteral("bloqueo")), cut}) {
        SCOPED_TRACE(failure.fault == StandInReply::Fault::None ? "refused" : "cut off");
        const qsizetype saves = calls(QStringLiteral("TConsole.ActualizarSolicitud")).size();
        server.on(QStringLiteral("TConsole.getAnotacionesSol"), failure);
        rate([&](CatalogEditorForm& e) {
            fd::find<SpinEdit>(&e, QStringLiteral("dbCalificacion"))->setValue(8);
            e.tbRegistro()->Edit();
            e.tbRegistro()->FieldByName(QStringLiteral("Calificacion"))->SetAsInteger(8);
            messages.clear();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.texts().size(), 1);
            EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).size(), saves);
            EXPECT_TRUE(e.isVisible());

            reply(QStringLiteral("TConsole.getAnotacionesSol"),
                  detalle({9, "X", 2, "AC", 12, 3, 1, "S"}, kAnotaciones));
            server.on(QStringLiteral("TConsole.ActualizarAnotacionSol"), failure);
            messages.clear();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).size(), saves + 1);
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_TRUE(messages.lastText().startsWith(
                QStringLiteral("La calificación quedó registrada, pero no fue posible registrar su anotación: ")))
                << s(messages.lastText());
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("Calificacion"))->AsInteger(), 8);
            fd::clickButton(&e, QStringLiteral("btCerrar"));
        });
        const QVariantList nota{9, 6, 3, "SE SOLICITA EL CIERRE DEL PQRSF", "S", "S", "ANA", "", 0, 0, 0, 4};
        reply(QStringLiteral("TConsole.ActualizarAnotacionSol"), Reply().table("result", kAvCols, {nota}));
    }
}

// The saved request is still in the work table when the note is recorded: a note whose
// reply leaves it out hands back no row, never the request's row as the note.
TEST_F(Rating, ANoteWhoseReplyLeavesItOutHandsBackNoRowAsTheNote)
{
    reply(QStringLiteral("TConsole.ActualizarAnotacionSol"), Reply().value("Total", 0));
    onModal(QStringLiteral("TfrmSupportRequestsCalf"), [](TfrmBase& form) {
        auto& e = dynamic_cast<CatalogEditorForm&>(form);
        fd::find<SpinEdit>(&e, QStringLiteral("dbCalificacion"))->setValue(8);
        e.tbRegistro()->Edit();
        e.tbRegistro()->FieldByName(QStringLiteral("Calificacion"))->SetAsInteger(8);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    bool finished = false;
    bool handedRow = true;
    StringList p;
    p.add(QStringLiteral("Operacion=0"));
    p.add(QStringLiteral("TicketId=9"));
    const auto finish = [&](QObject*, StringList& r) {
        finished = true;
        const TClientDataSet* row = TfrmBase::getClientDataSet(r, QStringLiteral("Anotacion"));
        handedRow = row && row->Active() && !row->IsEmpty();
    };
    TfrmBase* form
        = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsCalf"), &p, finish);
    ASSERT_NE(form, nullptr);
    form->showModal();
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).size(), 1) << s(messages.texts().join('|'));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handedRow);
}

// A rating stored with its note is never stored twice: an opener that fails to take it
// has its error shown, and the editor closes all the same.
TEST_F(Rating, ARatingStoredWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    bool open = true;
    onModal(QStringLiteral("TfrmSupportRequestsCalf"), [&open](TfrmBase& form) {
        auto& e = dynamic_cast<CatalogEditorForm&>(form);
        fd::find<SpinEdit>(&e, QStringLiteral("dbCalificacion"))->setValue(8);
        e.tbRegistro()->Edit();
        e.tbRegistro()->FieldByName(QStringLiteral("Calificacion"))->SetAsInteger(8);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        open = e.isVisible();
        if (open)
            fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    int finished = 0;
    StringList p;
    p.add(QStringLiteral("Operacion=0"));
    p.add(QStringLiteral("TicketId=9"));
    const auto finish = [&finished](QObject*, StringList&) {
        ++finished;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    TfrmBase* form
        = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsCalf"), &p, finish);
    ASSERT_NE(form, nullptr);
    messages.clear();
    form->showModal();
    fd::processEvents();
    EXPECT_FALSE(open) << "the editor stayed open on the rating stored";
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarAnotacionSol")).size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
}

TEST_F(Detail, TheStageComesFromTheServersListAndNoChoiceSendsNothing)
{
    reply(QStringLiteral("TConsole.getEstadosSol"),
          Reply().table("result", {"CausaEst", "NombreEstd"}, {{"DS", "DESARROLLO"}, {"PR", "PRUEBAS"}}));
    reply(QStringLiteral("TConsole.ActualizarEstadoSol"), Reply().table("result", {"TicketId:I", "NombreEstd"}, {{9, "PRUEBAS"}}));
    onModal(QStringLiteral("TfrmSupportRequestsEstd"), [&](TfrmBase& d) {
        auto* combo = find<ImageComboBox>(&d, QStringLiteral("cbEstado"));
        EXPECT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->ItemIndex(), -1);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha seleccionado la Etapa de la Solicitud"});
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarEstadoSol")).isEmpty());
        combo->setItemIndex(1);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    StringList p;
    p.add(QStringLiteral("TicketId=9"));
    TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsEstd"), &p, {});
    ASSERT_NE(form, nullptr);
    form->showModal();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarEstadoSol")), (QStringList{"TicketId=9", "CausaEst=PR"}));
    EXPECT_EQ(results(QStringLiteral("TfrmSupportRequestsEstd")), (QStringList{"Solicitud", "Operacion=1"}));
}

// The dialogs of a request that store a choice of theirs and hand the request back: the
// class, the call that lists the choices (none for the daily mark), the save call, the
// combo chosen from and the choices listed.
struct StoringDialog {
    const char* form;
    const char* list;
    const char* save;
    const char* combo;
    QByteArray rows;
};

QList<StoringDialog> stageAndAttendanceDialogs()
{
    return {{"TfrmSupportRequestsEstd", "TConsole.getEstadosSol", "TConsole.ActualizarEstadoSol", "cbEstado",
             Reply().table("result", {"CausaEst", "NombreEstd"}, {{"DS", "DESARROLLO"}, {"PR", "PRUEBAS"}})},
            {"TfrmSupportRequestsTars", "TConsole.getMisTareasPlan", "TConsole.IniciarBitacoraSol", "cbPlanId",
             Reply().table("result", {"PlanId:I", "Asunto"}, {{1, "ANALIZAR"}, {4, "PROGRAMAR"}})}};
}

// The stage and the attending dialogs whose save reply leaves out the request hand back
// no row: the stage or task their list was read into would go over the request's row.
TEST_F(Detail, AStageOrAttendanceWhoseReplyLeavesOutTheRequestHandsBackNoRow)
{
    for (const StoringDialog& c : stageAndAttendanceDialogs()) {
        SCOPED_TRACE(c.form);
        server.on(QString::fromLatin1(c.list), StandInReply::object(c.rows));
        reply(QString::fromLatin1(c.save), Reply().value("Total", 0));
        onModal(QString::fromLatin1(c.form), [&](TfrmBase& d) {
            find<ImageComboBox>(&d, QString::fromLatin1(c.combo))->setItemIndex(1);
            fd::clickButton(&d, QStringLiteral("btAceptar"));
        });
        bool finished = false;
        bool handedRow = true;
        StringList p;
        p.add(QStringLiteral("TicketId=9"));
        const auto finish = [&](QObject*, StringList& r) {
            finished = true;
            const TClientDataSet* row = TfrmBase::getClientDataSet(r, QStringLiteral("Solicitud"));
            handedRow = row && row->Active() && !row->IsEmpty();
        };
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QString::fromLatin1(c.form), &p, finish);
        ASSERT_NE(form, nullptr);
        form->showModal();
        ASSERT_EQ(calls(QString::fromLatin1(c.save)).size(), 1);
        EXPECT_TRUE(finished);
        EXPECT_FALSE(handedRow);
    }
}

// The stage, the attending and the daily mark, once stored, are never stored twice: an
// opener that fails to take them has its error shown, and the dialog closes all the same.
TEST_F(Detail, AStageAttendanceOrMarkStoredWhoseOpenerFailsToTakeItClosesTheDialog)
{
    QList<StoringDialog> dialogs = stageAndAttendanceDialogs();
    dialogs.append({"TfrmSupportRequestsCDay", nullptr, "TConsole.ActualizarCumplido", "cbCumplido", QByteArray()});
    for (const StoringDialog& c : dialogs) {
        SCOPED_TRACE(c.form);
        if (c.list)
            server.on(QString::fromLatin1(c.list), StandInReply::object(c.rows));
        reply(QString::fromLatin1(c.save), Reply().table("result", {"TicketId:I", "ComentarId:I"}, {{9, 4}}));
        bool open = true;
        onModal(QString::fromLatin1(c.form), [&](TfrmBase& d) {
            find<ImageComboBox>(&d, QString::fromLatin1(c.combo))->setItemIndex(1);
            fd::clickButton(&d, QStringLiteral("btAceptar"));
            open = d.isVisible();
            if (open)
                d.Close(mrCancel);
        });
        int finished = 0;
        StringList p;
        p.add(QStringLiteral("TicketId=9"));
        p.add(QStringLiteral("ComentarId=4"));
        const auto finish = [&finished](QObject*, StringList&) {
            ++finished;
            throw ServerError(QStringLiteral("Sin conexión"));
        };
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QString::fromLatin1(c.form), &p, finish);
        ASSERT_NE(form, nullptr);
        messages.clear();
        form->showModal();
        fd::processEvents();
        EXPECT_EQ(calls(QString::fromLatin1(c.save)).size(), 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
        EXPECT_FALSE(open) << "the dialog stayed open on what it stored";
    }
}

} // namespace
} // namespace srtest
