// The oxygen administrations: the list docked by the episode hub with the litres' total,
// a new administration announced to the server before its dialog opens (and stopped by a
// refusal), finishing and the hidden correction of one, who may do what; the dialog's
// litres from the flow and the minutes, its refusals in order with nothing typed lost,
// and the administration sent whole.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/GridView.h"
#include "testing/standin/StandInServer.h"

#include <QApplication>

namespace padm {
namespace {

const QString kOxig = QStringLiteral("TfrmPatientAdmissionOxig");
const QString kOxiA = QStringLiteral("TfrmPatientAdmissionOxiA");

const QStringList kAdminColumns = {"ItemId:I",   "IngresoId:I", "Sistema:S10",  "NombreSist:S60", "LitrosXMin:F",
                                   "FechaIni:D", "FechaFin:D",  "Litros:F",     "FrecCard:F",     "FrecResp:F",
                                   "Oximetria:F", "PresSist:F", "PresDias:F",   "EstadoAct:M",    "NombreUsr:S80",
                                   "NombreUsrFin:S80"};

QVariantMap admin(int id, const QVariantMap& more = {})
{
    QVariantMap r{{"ItemId", id},
                  {"IngresoId", 1520},
                  {"Sistema", "CN"},
                  {"NombreSist", "CANULA NASAL"},
                  {"LitrosXMin", 2.0},
                  {"FechaIni", dateTime(2024, 3, 1, 6, 0)},
                  {"FechaFin", dateTime(2024, 3, 1, 7, 0)},
                  {"Litros", 120.0},
                  {"NombreUsr", "ENF ROSA PEREZ"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray admins(const QList<QVariantMap>& rows, const QString& estado = QStringLiteral("AC"))
{
    return Reply()
        .member("result", rowsJson(kAdminColumns, rows))
        .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"HistoriaId", 12}, {"Estado", estado}}}));
}

QByteArray param(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kAdminColumns, rows))
        .table("Sistemas", {"Codigo:S10", "Nombre:S60"}, {{"CN", "CANULA NASAL"}, {"VM", "VENTURY"}})
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 8, 0)}});
}

class Oxygen : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,DSG=S"));
        reply("THospital.getAdminOxigeno", admins({admin(5), admin(6, {{"Litros", 60.0}})}));
        reply("THospital.getAdminOxigenoPend", table("result", {"ItemId:I"}, {}));
        reply("THospital.getAdminOxigenoParam", param({}));
        reply("THospital.ActualizarAdminOxigeno", table("result", kAdminColumns, {admin(9)}));
    }
    static void timeInto(QObject* f, const char* name, int h, int m)
    {
        DataEditor::of(at<QWidget>(f, QString::fromLatin1(name)))->setEditValue(dateTime(2024, 3, 1, h, m));
    }
    static double litros(QObject* f) { return dataset(f, "tbNovedad")->FieldByName("Litros")->AsFloat(); }
};

TEST_F(Oxygen, TheHubDocksTheListWithTheLitresTotal)
{
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    chooseNode(hub, QStringLiteral("Admón Oxígeno"));
    TfrmBase* list = docked(hub);
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->formClassName(), kOxig);
    EXPECT_EQ(list->Caption(), QStringLiteral("Administración de Oxigeno"));
    EXPECT_EQ(lastParams("THospital.getAdminOxigeno"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(dataset(list, "tbDetalle")->RecordCount(), 2);
    GridView* grid = at<GridView>(list, "tvDatos");
    GridColumn* litrosCol = nullptr;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Columns(i)->objectName() == QLatin1String("tvDatosLitros"))
            litrosCol = grid->Columns(i);
    ASSERT_NE(litrosCol, nullptr);
    EXPECT_EQ(litrosCol->FooterSummary.Kind, SummaryKind::Sum);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Oxygen, WhoMayStartFinishOrCorrectAnAdministration)
{
    const struct {
        const char* estado;
        QList<QVariantMap> rows;
        bool nueva;
        bool registro;
    } cases[] = {
        {"AC", {admin(5)}, true, true},
        {"SU", {admin(5)}, true, false},
        {"AC", {}, true, false},
        {"CE", {admin(5)}, false, false},
    };
    for (const auto& c : cases) {
        reply("THospital.getAdminOxigeno", admins(c.rows, QString::fromLatin1(c.estado)));
        TfrmBase* list = open(kOxig, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"});
        EXPECT_EQ(enabled(list, "acNuevo"), c.nueva) << c.estado;
        EXPECT_EQ(enabled(list, "acModificarReg"), c.registro) << c.estado;
        EXPECT_TRUE(enabled(list, "acEditar")) << c.estado;   // finishing has no rule of its own
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Oxygen, NoRightGatesANewAdministrationButTheDesignerNeedsItsOwn)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = open(kOxig, {"IngresoId=1520"});
    EXPECT_TRUE(enabled(list, "acNuevo"));
    EXPECT_FALSE(enabled(list, "acDiseno"));
}

TEST_F(Oxygen, TheListAnnouncesANewAdministrationAndTakesBackTheRows)
{
    TfrmBase* list = open(kOxig, {"IngresoId=1520"});
    ASSERT_TRUE(dataset(list, "tbDetalle")->Locate("ItemId", 6));
    onModal(kOxiA, [](TfrmBase& e) {
        typeInto(&e, "dbLitrosXMin", 2.0);
        choose(&e, "cbSistema", "VM");
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getAdminOxigenoPend"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(request(kOxiA)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kOxiA)->params, (QStringList{"Operacion=0", "IngresoId=1520", "ItemId=6"}));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    EXPECT_EQ(rows->RecordCount(), 3);

    // The hidden correction opens the record as recorded; the row comes back modified.
    reply("THospital.ActualizarAdminOxigeno", table("result", kAdminColumns, {admin(5, {{"Litros", 150.0}})}));
    reply("THospital.getAdminOxigenoParam", param({admin(5)}));
    ASSERT_TRUE(rows->Locate("ItemId", 5));
    onModal(kOxiA, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acModificarReg"));
    fd::processEvents();
    EXPECT_EQ(request(kOxiA)->params, (QStringList{"Operacion=6", "IngresoId=1520", "ItemId=5"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarAdminOxigeno").contains(QStringLiteral("Operacion=1")));
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate("ItemId", 5));
    EXPECT_EQ(rows->FieldByName("Litros")->AsFloat(), 150.0);

    // A server refusal of the announcement opens no dialog.
    server.on(QStringLiteral("THospital.getAdminOxigenoPend"),
              StandInReply::exception(QStringLiteral("El paciente tiene una administración pendiente")));
    const int opened = int(shell->requests().size());
    run(list, "acNuevo");
    fd::processEvents();
    EXPECT_EQ(int(shell->requests().size()), opened);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("administración pendiente"))) << s(messages.lastText());
}

TEST_F(Oxygen, ANewAdministrationRunsFromTheServerTimeAndCountsItsLitres)
{
    TfrmBase* f = open(kOxiA, {"Operacion=0", "IngresoId=1520", "ItemId=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Administración de Oxigeno"));
    EXPECT_EQ(lastParams("THospital.getAdminOxigenoParam"), (QStringList{"IngresoId=1520", "ItemId=0"}));
    EXPECT_EQ(items(f, "cbSistema"), (QStringList{"CANULA NASAL", "VENTURY"}));
    TClientDataSet* row = dataset(f, "tbNovedad");
    EXPECT_EQ(row->FieldByName("FechaIni")->AsDateTime(), dateTime(2024, 3, 1, 8, 0));
    EXPECT_EQ(row->FieldByName("FechaFin")->AsDateTime(), dateTime(2024, 3, 1, 8, 0));
    EXPECT_EQ(f->FocusCtl(), at<QWidget>(f, "dbFrecCard"));

    // Refused in order, each keeping what was typed.
    typeInto(f, "dbFrecCard", 88.0);
    const struct {
        std::function<void()> fill;
        const char* message;
    } steps[] = {
        {[] {}, "No se ha especificado el sistema de administración"},
        {[f] { choose(f, "cbSistema", "CN"); }, "No se ha especificado los litros para la administración"},
        {[f] { typeInto(f, "dbLitrosXMin", 0.0); }, "No se ha especificado los litros para la administración"},
        {[f] { typeInto(f, "dbLitrosXMin", -2.0); }, "No se ha especificado los litros para la administración"},
    };
    for (const auto& st : steps) {
        st.fill();
        EXPECT_EQ(accept(f), QString::fromUtf8(st.message));
        EXPECT_TRUE(f->isVisible());
    }
    typeInto(f, "dbLitrosXMin", 2.0);
    EXPECT_EQ(litros(f), 0);   // starts and ends at the server time
    timeInto(f, "dbHoraFin", 9, 30);
    EXPECT_EQ(litros(f), 180);   // 2 l/min for 90 minutes
    // An end before the start counts without sign, and is refused only when accepting.
    timeInto(f, "dbHoraFin", 7, 0);
    EXPECT_EQ(litros(f), 120);
    EXPECT_EQ(accept(f), QStringLiteral("La fecha final no puede ser inferior a la fecha inicial"));
    EXPECT_EQ(QApplication::focusWidget(), at<QWidget>(f, "dbFechaFin"));
    EXPECT_TRUE(calls("THospital.ActualizarAdminOxigeno").isEmpty());
    EXPECT_EQ(valueOf(f, "dbFrecCard"), QStringLiteral("88"));

    timeInto(f, "dbHoraIni", 6, 0);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarAdminOxigeno"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap sent = savedRecord("THospital.ActualizarAdminOxigeno");
    EXPECT_EQ(sent.value("Sistema").toString(), QStringLiteral("CN"));
    EXPECT_EQ(sent.value("Litros").toDouble(), 120);
    EXPECT_EQ(sent.value("FrecCard").toDouble(), 88);
    EXPECT_EQ(sent.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(request(kOxiA)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(Oxygen, FinishingStartsOnTheEndAndDeletingClosesTheDialogToChanges)
{
    reply("THospital.getAdminOxigenoParam", param({admin(5, {{"FechaFin", QVariant()}, {"Litros", 0.0}})}));
    TfrmBase* m = open(kOxiA, {"Operacion=1", "IngresoId=1520", "ItemId=5"});
    EXPECT_EQ(m->FocusCtl(), at<QWidget>(m, "dbFechaFin"));
    EXPECT_EQ(valueOf(m, "cbSistema"), QStringLiteral("CN"));
    EXPECT_EQ(accept(m), QStringLiteral("No se ha especificado la fecha y hora Final"));
    at<DateEdit>(m, "dbFechaFin")->setDate(dateTime(2024, 3, 1, 0, 0));
    timeInto(m, "dbHoraFin", 6, 45);
    EXPECT_EQ(accept(m), QString());
    EXPECT_TRUE(lastParams("THospital.ActualizarAdminOxigeno").contains(QStringLiteral("Operacion=1")));
    const QVariantMap sent = savedRecord("THospital.ActualizarAdminOxigeno");
    EXPECT_EQ(sent.value("Litros").toDouble(), 90);   // 45 minutes at 2 l/min
    EXPECT_EQ(request(kOxiA)->results, (QStringList{"Lectura", "Operacion=1"}));

    reply("THospital.getAdminOxigenoParam", param({admin(5)}));
    TfrmBase* d = open(kOxiA, {"Operacion=2", "IngresoId=1520", "ItemId=5"});
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Administración de Oxigeno?"));
    EXPECT_FALSE(at<QWidget>(d, "dbFrecCard")->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_TRUE(lastParams("THospital.ActualizarAdminOxigeno").contains(QStringLiteral("Operacion=2")));
}

} // namespace
} // namespace padm
