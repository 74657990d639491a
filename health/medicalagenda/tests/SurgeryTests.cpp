// The surgery room agenda: the site's rooms and the surgeries of the chosen days grouped
// by room, the rights of its program, the booking editor (its new record, required
// values, save and release), the attention form's outcomes, and the print of a booking.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/lookupcore/LookupBinder.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QPushButton>

namespace agenda {
namespace {

const QStringList kQxCols = {"AgendaQxId:I", "Salaid:I",     "FechaIni:D",   "HoraIni:D",      "FechaFin:D",
                             "HoraFin:D",    "CodigoProd:S20", "NombreProd:S150", "NumeroNit:S20", "NombreBen:S120",
                             "Estado:S2",    "NombreUsr:S100"};

QDateTime horaQx(int h)
{
    return dateTime(1899, 12, 30, h, 0);
}

QVariantList cirugia(int id, int sala, const QDateTime& inicio, const char* estado = "AC")
{
    return {id, sala, inicio, horaQx(inicio.time().hour()), inicio, horaQx(inicio.time().hour() + 2), "470101", "APENDICECTOMIA",
            "1098765", "LUISA FERNANDA ROJAS", estado, "ANA GOMEZ"};
}

const QStringList kRegCols = {"AgendaQxId:I", "SedeId:I",      "SalaId:I",      "FechaIni:D",     "HoraIni:D",
                              "FechaFin:D",   "HoraFin:D",     "HistoriaId:I",  "NumeroNit:S20",  "NombreBen:S120",
                              "MedicoId:I",   "CodigoUsr:S20", "NombreUsr:S100", "ProductoId:I",  "CodigoProd:S20",
                              "NombreProd:S150", "TipoSerId:S1", "FechaPreA:D",  "Descripcion:M"};

QVariantList registro301()
{
    return {301, 2, 4, dateTime(2024, 3, 20), horaQx(7), dateTime(2024, 3, 20), horaQx(9), 12, "1098765", "LUISA FERNANDA ROJAS",
            17, "CPEREZ", "CARLOS PEREZ", 60, "470101", "APENDICECTOMIA", "H", QVariant(), ""};
}

class SurgeryTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        reply("THospital.getSalas", Reply().table("result", {"SalaId:I", "CodigoSala:S20"}, {{4, "QX-01"}, {5, "QX-02"}}));
        reply("THospital.getProgAgendaQx",
              Reply().table("result", kQxCols,
                            {cirugia(301, 4, dateTime(2024, 3, 20, 7, 0)), cirugia(302, 4, dateTime(2024, 3, 20, 10, 0), "CE"),
                             cirugia(303, 5, dateTime(2024, 3, 20, 8, 0))}));
        reply("THospital.getCitaAgendaQx", Reply().table("result", kRegCols, {registro301()}));
        reply("THospital.ActualizarProgAgendaQx", Reply().table("result", kQxCols, {cirugia(304, 4, dateTime(2024, 3, 20, 13, 0))}));
        reply("THospital.getAtenAgendaQx",
              Reply().table("result", {"AgendaQxId:I", "Realizada:I", "Causa:I", "Reprogramada:I"}, {{301, 0, 0, 0}}));
        reply("THospital.ActulizarAtencionQx", Reply().table("result", kQxCols, {cirugia(301, 4, dateTime(2024, 3, 20, 7, 0), "CE")}));
    }
    TfrmBase* agenda() { return open(QStringLiteral("TfrmMedicalAgendaAgQx")); }
    TfrmBase* editor(const QStringList& lines)
    {
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaCtQx"), lines);
        if (f)
            for (LookupBinder* b : f->findChildren<LookupBinder*>())
                b->setActive(false);
        return f;
    }
    static void focusId(TfrmBase* f, int id)
    {
        GridView* g = at<GridView>(f, "tvDatos");
        TClientDataSet* ds = dataset(f, "tbCita");
        ASSERT_TRUE(ds->Locate("AgendaQxId", id)) << id;
        const QModelIndex at = g->indexOf(ds->RecNo() - 1, g->columnByName("tvDatosNombreBen"));
        ASSERT_TRUE(at.isValid()) << id;
        g->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        f->findChild<ActionList*>("acManager")->updateNow();
    }
};

TEST_F(SurgeryTest, TheAgendaOpensOnTheSessionsSiteWithEveryRoomGroupedByRoom)
{
    TfrmBase* f = agenda();
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("Agenda Cirugía"));
    EXPECT_EQ(at<ImageComboBox>(f, "cbSede")->currentText(), QStringLiteral("SEDE CENTRO"));
    EXPECT_EQ(lastParams("THospital.getSalas"), QStringList{"SedeId=2"});
    EXPECT_EQ(items(f, "cbSala"), (QStringList{"-- TODAS LAS SALAS --", "QX-01", "QX-02"}));
    EXPECT_EQ(lastParams("THospital.getProgAgendaQx"),
              (QStringList{"SedeId=2", "SalaId=0", "FechaIni=" + wire(dateTime(2024, 3, 20)), "FechaFin=" + wire(dateTime(2024, 3, 20))}));
    EXPECT_EQ(programsAsked(), QStringList{"MEDICALAGENDAAQX"});
    GridView* grid = at<GridView>(f, "tvDatos");
    ASSERT_EQ(grid->recordCount(), 3);
    TClientDataSet* rows = dataset(f, "tbCita");
    ASSERT_TRUE(rows->Locate("AgendaQxId", 303));
    QString group;
    grid->OnGetGroupText(grid->columnByName("tvDatosSalaid"), GridRecord(grid, rows->RecNo() - 1), group);
    EXPECT_EQ(group, QStringLiteral("QX-02"));

    // Every room: nothing is booked until one is chosen.
    run(f, "acAgregar");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha seleccionado una sala de Cirugía"));
    EXPECT_EQ(request(QStringLiteral("TfrmMedicalAgendaCtQx")), nullptr);

    // A room and other days reload.
    EXPECT_EQ(choose(f, "cbSala", "4"), QString());
    EXPECT_EQ(lastParams("THospital.getProgAgendaQx").value(1), QStringLiteral("SalaId=4"));
    at<DateNavigator>(f, "clFecha")->clickDay(QDate(2024, 3, 22), Qt::NoModifier);
    EXPECT_EQ(lastParams("THospital.getProgAgendaQx").value(2), "FechaIni=" + wire(dateTime(2024, 3, 22)));
    onModal(QStringLiteral("TfrmMedicalAgendaCtQx"), [](TfrmBase& e) { e.Close(mrCancel); });
    run(f, "acAgregar");
    const auto* r = request(QStringLiteral("TfrmMedicalAgendaCtQx"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, (QStringList{"SedeId=2", "SalaId=4", "Fechaini=22/03/2024"}));
}

TEST_F(SurgeryTest, RoomsAndSurgeriesTheServerLeavesOutAreNotTakenFromTheSiteOrDaysBefore)
{
    TfrmBase* f = agenda();
    ASSERT_TRUE(f);
    ASSERT_EQ(at<GridView>(f, "tvDatos")->recordCount(), 3);
    reply("THospital.getProgAgendaQx", Reply().value("result", QVariant()));
    at<DateNavigator>(f, "clFecha")->clickDay(QDate(2024, 3, 22), Qt::NoModifier);
    EXPECT_EQ(lastParams("THospital.getProgAgendaQx").value(2), "FechaIni=" + wire(dateTime(2024, 3, 22)));
    EXPECT_EQ(at<GridView>(f, "tvDatos")->recordCount(), 0);

    reply("THospital.getSalas", Reply().value("result", QVariant()));
    EXPECT_EQ(choose(f, "cbSede", "1"), QString());
    EXPECT_EQ(lastParams("THospital.getSalas"), QStringList{"SedeId=1"});
    EXPECT_EQ(items(f, "cbSala"), QStringList{"-- TODAS LAS SALAS --"});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(SurgeryTest, TheActionsFollowTheRowItsStateItsStartAndTheRights)
{
    const struct {
        const char* what;
        const char* rights;
        int agendaQxId;
        QDateTime inicio;
        QStringList on, off;
    } cases[] = {
        {"a booking already started", "RUN=S,ASG=S,DEL=S,DSG=S", 301, dateTime(2024, 3, 20, 7, 0),
         {"acAgregar", "acEditar", "acLiberar", "acAtencion", "acImprimir", "acImprimirCta", "acPreliminar", "acDiseno"}, {}},
        {"a booking still to come", "RUN=S,ASG=S,DEL=S,DSG=S", 301, dateTime(2024, 3, 20, 15, 0),
         {"acEditar", "acLiberar", "acImprimir"}, {"acAtencion"}},
        {"a closed booking", "RUN=S,ASG=S,DEL=S,DSG=S", 302, dateTime(2024, 3, 20, 7, 0),
         {"acImprimir", "acImprimirCta"}, {"acEditar", "acLiberar", "acAtencion"}},
        {"no rights", "RUN=S", 301, dateTime(2024, 3, 20, 7, 0), {"acEditar", "acAtencion", "acImprimir"},
         {"acAgregar", "acLiberar", "acDiseno"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getProgAgendaQx", Reply().table("result", kQxCols,
                                                         {cirugia(301, 4, c.inicio), cirugia(302, 4, dateTime(2024, 3, 20, 10, 0), "CE")}));
        TfrmBase* f = agenda();
        ASSERT_TRUE(f);
        focusId(f, c.agendaQxId);
        for (const QString& a : c.on)
            EXPECT_TRUE(enabled(f, a)) << s(a);
        for (const QString& a : c.off)
            EXPECT_FALSE(enabled(f, a)) << s(a);
        f->Close();
        fd::processEvents();
    }
}

TEST_F(SurgeryTest, SeveralRowsSelectedLeaveOnlyBookingAndExport)
{
    TfrmBase* f = agenda();
    ASSERT_TRUE(f);
    GridView* g = at<GridView>(f, "tvDatos");
    TClientDataSet* ds = dataset(f, "tbCita");
    g->selectionModel()->clearSelection();
    for (int id : {301, 303}) {
        ASSERT_TRUE(ds->Locate("AgendaQxId", id));
        g->selectionModel()->setCurrentIndex(g->indexOf(ds->RecNo() - 1, g->columnByName("tvDatosNombreBen")),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    f->findChild<ActionList*>("acManager")->updateNow();
    for (const char* a : {"acEditar", "acLiberar", "acAtencion", "acImprimir", "acImprimirCta", "acPreliminar", "acDiseno"})
        EXPECT_FALSE(enabled(f, QLatin1String(a))) << a;
    for (const char* a : {"acAgregar", "acExcel"})
        EXPECT_TRUE(enabled(f, QLatin1String(a))) << a;
}

// Another site whose rooms fail to load keeps no room of the site before: nothing is
// booked in that room under the new site.
TEST_F(SurgeryTest, ASiteWhoseRoomsFailToLoadBooksInNoRoomOfTheSiteBefore)
{
    TfrmBase* f = agenda();
    ASSERT_TRUE(f);
    EXPECT_EQ(choose(f, "cbSala", "4"), QString());
    server.on("THospital.getSalas", StandInReply::exception(QStringLiteral("caida")));
    choose(f, "cbSede", "1");
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: caida"});
    EXPECT_EQ(at<GridView>(f, "tvDatos")->recordCount(), 0);
    messages.clear();
    onModal(QStringLiteral("TfrmMedicalAgendaCtQx"), [](TfrmBase& e) { e.Close(mrCancel); });
    run(f, "acAgregar");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha seleccionado una sala de Cirugía"));
    EXPECT_EQ(request(QStringLiteral("TfrmMedicalAgendaCtQx")), nullptr);
}

TEST_F(SurgeryTest, ANewBookingStartsOnTheChosenDayAsksItsValuesInOrderAndIsSaved)
{
    reply("THospital.getCitaAgendaQx", Reply().table("result", kRegCols, {}));
    TfrmBase* f = editor({"SedeId=2", "SalaId=4", "Fechaini=01/03/2024"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getCitaAgendaQx"), QStringList{"AgendaQxId=0"});
    TClientDataSet* rec = dataset(f, "tbRegistro");
    EXPECT_EQ(text(rec, "SedeId"), QStringLiteral("2"));
    EXPECT_EQ(text(rec, "SalaId"), QStringLiteral("4"));
    EXPECT_EQ(rec->FieldByName("FechaIni")->AsDateTime(), dateTime(2024, 3, 1));
    EXPECT_EQ(rec->FieldByName("FechaFin")->AsDateTime(), dateTime(2024, 3, 1));

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un profesional quien realizará el Procedimiento"));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    EXPECT_EQ(typeInto(f, "dbCodigoUsr", "NADIE"), QStringLiteral("El número de Identificación especificado no fue encontrado."));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{17, "CARLOS PEREZ"}}));
    EXPECT_EQ(typeInto(f, "dbCodigoUsr", "CPEREZ"), QString());
    EXPECT_EQ(text(rec, "MedicoId"), QStringLiteral("17"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un Beneficiario a quien realizar el Procedimiento"));
    const QStringList benCols = {"HistoriaId:I", "TipoDoc:S5", "NombreBen:S120", "BloqueoCta:S1"};
    reply("THospital.getBeneficiXNit", Reply().table("result", benCols, {{12, "CC", "LUISA FERNANDA ROJAS", "S"}}));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "1098765"),
              QStringLiteral("El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas"));
    reply("THospital.getBeneficiXNit", Reply().table("result", benCols, {{12, "CC", "LUISA FERNANDA ROJAS", "N"}}));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "1098765"), QString());
    EXPECT_EQ(text(rec, "HistoriaId"), QStringLiteral("12"));
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=1098765"}));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Procedimiento a realizar"));
    reply("THospital.getProductoPrecioXCod", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
    EXPECT_EQ(typeInto(f, "dbCodigoProd", "999"), QStringLiteral("El producto especificado no es válido"));
    reply("THospital.getProductoPrecioXCod", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{60, "APENDICECTOMIA"}}));
    EXPECT_EQ(typeInto(f, "dbCodigoProd", "470101"), QString());
    EXPECT_EQ(text(rec, "ProductoId"), QStringLiteral("60"));
    EXPECT_TRUE(calls("THospital.ActualizarProgAgendaQx").isEmpty());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarProgAgendaQx"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarProgAgendaQx").last(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(savedRecord("THospital.ActualizarProgAgendaQx").value("SalaId").toInt(), 4);
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaCtQx")), (QStringList{"Agenda", "Operacion=0"}));
}

// A code refused when its box was left stays in the box; the save checks it again and
// stops with the same message instead of booking the surgery with the ids of the codes
// stored before.
TEST_F(SurgeryTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnSaving)
{
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        const char* code;
        QString message;
    } cases[] = {
        {"dbCodigoUsr", "THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}), "NADIE",
         QStringLiteral("El número de Identificación especificado no fue encontrado.")},
        {"dbBeneficiId", "THospital.getBeneficiXNit",
         Reply().table("result", {"HistoriaId:I", "TipoDoc:S5", "NombreBen:S120", "BloqueoCta:S1"}, {{13, "CC", "PEDRO GOMEZ", "S"}}),
         "2233445", QStringLiteral("El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas")},
        {"dbCodigoProd", "THospital.getProductoPrecioXCod", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}), "999",
         QStringLiteral("El producto especificado no es válido")},
    };
    for (const auto& c : cases) {
        QPointer<TfrmBase> f = editor({"AgendaQxId=301", "Operacion=1", "SedeId=2", "SalaId=4", "Fechaini=20/03/2024"});
        ASSERT_TRUE(f) << s(messages.texts().join('\n'));
        reply(QString::fromLatin1(c.method), c.reply);
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QString::fromLatin1(c.code)), c.message) << c.box;
        fd::focus(fd::find<QWidget>(f, "dbDescripcion"));   // the user goes on to another box
        EXPECT_EQ(accept(f), c.message) << c.box;
        EXPECT_TRUE(f && f->isVisible()) << c.box;
        if (f)
            f->Close(mrCancel);
    }
    EXPECT_TRUE(calls("THospital.ActualizarProgAgendaQx").isEmpty());
}

TEST_F(SurgeryTest, AReleasedBookingLeavesTheGrid)
{
    TfrmBase* f = agenda();
    ASSERT_TRUE(f);
    focusId(f, 301);
    onModal(QStringLiteral("TfrmMedicalAgendaCtQx"), [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Retirar Asignar Quirófano?"));
        EXPECT_FALSE(at<QWidget>(&e, "dbCodigoUsr")->isEnabled());
        EXPECT_EQ(accept(&e), QString());
    });
    reply("THospital.ActualizarProgAgendaQx", Reply().table("result", kQxCols, {cirugia(301, 4, dateTime(2024, 3, 20, 7, 0))}));
    run(f, "acLiberar");
    const auto* r = request(QStringLiteral("TfrmMedicalAgendaCtQx"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, (QStringList{"Operacion=2", "AgendaQxId=301"}));
    EXPECT_EQ(lastParams("THospital.ActualizarProgAgendaQx").last(), QStringLiteral("Operacion=2"));
    EXPECT_FALSE(dataset(f, "tbCita")->Locate("AgendaQxId", 301));
    EXPECT_EQ(at<GridView>(f, "tvDatos")->recordCount(), 2);
}

TEST_F(SurgeryTest, TheAttentionSendsTheOutcomeItsCauseAndTheRescheduling)
{
    const struct {
        const char* what;
        const char* realizada;
        const char* causa;
        const char* reprogramada;
        QStringList sent;
        QString message;
    } cases[] = {
        {"done", "SI", nullptr, nullptr, {"AgendaQxId=301", "Realizada=1", "Causa=0", "Reprogramada=2"}, QString()},
        {"not done, rescheduled", "NO", "3", "SI", {"AgendaQxId=301", "Realizada=2", "Causa=3", "Reprogramada=1"}, QString()},
        {"not done, no cause", "NO", nullptr, nullptr, {"AgendaQxId=301", "Realizada=2", "Causa=0", "Reprogramada=2"}, QString()},
        {"no choice", nullptr, nullptr, nullptr, {}, QStringLiteral("No se ha especificado si el Paciente se realizo la cirugía")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = calls("THospital.ActulizarAtencionQx").size();
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaAtQx"), {"AgendaQxId=301"});
        ASSERT_TRUE(f) << s(messages.texts().join('\n'));
        EXPECT_FALSE(at<QWidget>(f, "cbCausa")->isEnabled());
        auto* realizada = at<TCheckGroup>(f, "rgRealizada");
        if (c.realizada) {
            realizada->setValue(QLatin1String(c.realizada));
            realizada->OnClick();
        }
        if (c.causa) {
            EXPECT_EQ(choose(f, "cbCausa", QLatin1String(c.causa)), QString());
        }
        if (c.reprogramada)
            at<TCheckGroup>(f, "rgReprogramada")->setValue(QLatin1String(c.reprogramada));
        EXPECT_EQ(accept(f), c.message);
        if (c.sent.isEmpty()) {
            EXPECT_EQ(calls("THospital.ActulizarAtencionQx").size(), before);
        } else {
            EXPECT_EQ(lastParams("THospital.ActulizarAtencionQx"), c.sent);
            EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaAtQx")), (QStringList{"Agenda", "Operacion=1"}));
        }
        if (c.sent.isEmpty())
            f->Close(mrCancel);   // a refused outcome leaves the form open
    }
}

TEST_F(SurgeryTest, TheStoredOutcomeIsShownAndDoneClearsTheCause)
{
    reply("THospital.getAtenAgendaQx",
          Reply().table("result", {"AgendaQxId:I", "Realizada:I", "Causa:I", "Reprogramada:I"}, {{301, 2, 2, 1}}));
    TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaAtQx"), {"AgendaQxId=301"});
    ASSERT_TRUE(f);
    auto* realizada = at<TCheckGroup>(f, "rgRealizada");
    EXPECT_EQ(realizada->value(), QStringLiteral("NO"));
    EXPECT_EQ(at<ImageComboBox>(f, "cbCausa")->editValue().toString(), QStringLiteral("2"));
    EXPECT_EQ(at<TCheckGroup>(f, "rgReprogramada")->value(), QStringLiteral("SI"));
    EXPECT_TRUE(at<QWidget>(f, "cbCausa")->isEnabled());
    realizada->setValue(QStringLiteral("SI"));
    realizada->OnClick();
    EXPECT_EQ(at<ImageComboBox>(f, "cbCausa")->ItemIndex(), -1);
    EXPECT_EQ(at<TCheckGroup>(f, "rgReprogramada")->value(), QStringLiteral("NO"));
    EXPECT_FALSE(at<QWidget>(f, "rgReprogramada")->isEnabled());
}

TEST_F(SurgeryTest, ThePreviewPrintsTheBookingWithItsCompany)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Restore {
        ~Restore() { report::ReportUi::setInstance(nullptr); }
    } restore;
    reply("THospital.getCitaAgendaQxImpr", Reply()
                                               .table("result", {"AgendaQxId:I", "NombreBen"}, {{301, "LUISA FERNANDA ROJAS"}})
                                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* f = agenda();
    ASSERT_TRUE(f);
    focusId(f, 301);
    ASSERT_TRUE(run(f, "acPreliminar"));
    EXPECT_EQ(lastParams("THospital.getCitaAgendaQxImpr"), QStringList{"AgendaQxId=301"});
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("MEDICALAGENDAQX"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empresa", "Cita"}));
    EXPECT_EQ(f->findChildren<TdmPrint*>().size(), 0);
}

TEST_F(SurgeryTest, AttentionWithoutAWholeNumberDoesNotOpen)
{
    QString refusal;
    try {
        open(QStringLiteral("TfrmMedicalAgendaAtQx"), {"AgendaQxId=abc"});
    } catch (const AppError& e) {
        refusal = e.message();
    }
    EXPECT_EQ(refusal, QStringLiteral("'abc' no es un valor entero válido para AgendaQxId"));
    EXPECT_TRUE(calls("THospital.getAtenAgendaQx").isEmpty());
}

// A booking withdrawn or an outcome stored closes its dialog even when the agenda fails to
// take the row back: left open, a second "Aceptar" would send it again.
TEST_F(SurgeryTest, WhatTheServerStoredClosesItsDialogEvenWhenTheAgendaFailsToTakeIt)
{
    const struct {
        const char* form;
        QStringList lines;
        const char* method;
    } cases[] = {
        {"TfrmMedicalAgendaCtQx", {"Operacion=2", "AgendaQxId=301"}, "THospital.ActualizarProgAgendaQx"},
        {"TfrmMedicalAgendaAtQx", {"AgendaQxId=301"}, "THospital.ActulizarAtencionQx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        messages.clear();
        const bool open = leftOpenWhenTheOpenerFails(QLatin1String(c.form), c.lines, [](TfrmBase& f) {
            for (LookupBinder* b : f.findChildren<LookupBinder*>())
                b->setActive(false);
            if (auto* realizada = f.findChild<TCheckGroup*>(QStringLiteral("rgRealizada"))) {
                realizada->setValue(QStringLiteral("SI"));
                realizada->OnClick();
            }
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        EXPECT_FALSE(open) << "the dialog of what the server stored stayed open";
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << s(messages.texts().join('\n'));
    }
}

} // namespace
} // namespace agenda
