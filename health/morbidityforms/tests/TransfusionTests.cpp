// The morbidity module's transfusion forms: the monitor's lines grouped by reservation
// and component with their captions, the link cells each line shows and what a click
// opens, each line's vital signs nested under it, the returned line put on its own row
// once the dialog is gone with its vital signs open, the sheet, the mark that lets the
// episode hub dock it; the start or end of a unit; the vital-sign record with its reaction.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/DataSetModel.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridDetail.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPointer>

namespace mbf {
namespace {

const QString kTrsSg = QStringLiteral("TfrmMorbidityFormsTrsSg");
const QString kInicTfs = QStringLiteral("TfrmMorbidityFormsInicTfs");
const QString kAdmTfs = QStringLiteral("TfrmMorbidityFormsAdmTfs");

const QStringList kLineCols{"ReservId:I",   "ComponenTrsId:I", "ItemId:I",      "EstadoCmp:S2", "CausaEst:S2",
                            "FechaIni:D",   "FechaFin:D",      "NombreParm:S60", "FechaReserv:D", "NombreUsr:S80",
                            "Cantidad:I",   "UnidadNum:S20",   "SelloNum:S20",  "GrupoABO:S10", "FechaExpira:D",
                            "Aspecto:S2",   "PruebaCruz:S2",   "Rastreo:S2",    "Estado:S2"};

QVariantMap linea(int reserva, int componente, int item, const char* estado, const char* causa, const QVariantMap& more = {})
{
    return with({{"ReservId", reserva},
                 {"ComponenTrsId", componente},
                 {"ItemId", item},
                 {"EstadoCmp", estado},
                 {"CausaEst", causa},
                 {"NombreParm", "PLAQUETAS"},
                 {"FechaReserv", dateTime(2024, 3, 5, 10, 30)},
                 {"NombreUsr", "DR X"},
                 {"Cantidad", 2},
                 {"UnidadNum", QStringLiteral("U-%1%2").arg(componente).arg(item)},
                 {"SelloNum", "S-1"},
                 {"GrupoABO", "O+"},
                 {"Estado", estado}},
                more);
}

const QStringList kSignoCols{"ReservId:I",   "ComponenTrsId:I", "ItemId:I",      "RegistroId:I", "FechaToma:D",
                             "TensionArtS:F", "TensionArtD:F",  "TensionArt:S20", "FrecCard:F",  "Temperatura:F",
                             "TomaEvento:S3", "NombreTm:S40",   "VelocInfusion:F", "Observacion:M", "NombreUsr:S80",
                             "ModificaId:I",  "Reaccion:S2",    "Urticaria:S2",  "Escalofrio:S2", "Cefalea:S2",
                             "Fiebre:S2",     "Disnea:S2",      "Tos:S2",        "DlAbdominal:S2", "DlSitio:S2",
                             "Enrojecimiento:S2", "OtraReac:S2", "CualOtra:M",   "ManejoFarm:M", "Aclaracion:M",
                             "VolumenTrs:F"};

QVariantMap signo(int componente, int item, int registro, const QVariantMap& more = {})
{
    return with({{"ReservId", 5},
                 {"ComponenTrsId", componente},
                 {"ItemId", item},
                 {"RegistroId", registro},
                 {"FechaToma", dateTime(2024, 3, 5, 9, 0)},
                 {"TensionArtS", 120.0},
                 {"TensionArtD", 80.0},
                 {"FrecCard", 72.0},
                 {"Temperatura", 36.5},
                 {"TomaEvento", "PRE"},
                 {"NombreTm", "PRE TRANSFUSION"},
                 {"VelocInfusion", 60.0}},
                more);
}

class MorbidityTransfusion : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,AMD=S,DSG=S"));
    }
    TfrmBase* openMonitor(const QVariantMap& ing = ingreso())
    {
        // Reservation 5 with component 3 (two units) and reservation 12 with component 5:
        // component 5 of one request and request 5 never share a caption.
        reply("THospital.getAdmonPlanTransfDet",
              Reply()
                  .member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC"),
                                                         linea(5, 3, 2, "AC", "TR", {{"FechaIni", dateTime(2024, 3, 5, 9, 0)}}),
                                                         linea(12, 5, 1, "CE", "TR",
                                                               {{"NombreParm", "Globulos Rojos"},
                                                                {"Cantidad", 1},
                                                                {"NombreUsr", "DRA Y"},
                                                                {"FechaIni", dateTime(2024, 3, 4, 8, 0)}}),
                                                         linea(12, 5, 2, "CE", "ET")}))
                  .member("Detalle", rowsJson(kSignoCols, {signo(3, 2, 41), signo(3, 2, 42), signo(5, 1, 43)}))
                  .member("Ingreso", rowsJson(kIngresoColumns, {ing})));
        return open(kTrsSg, {"IngresoId=1520"});
    }
    static GridView* lines(TfrmBase* f) { return at<GridView>(f, "tvOrden"); }
    // Focuses the unit `unit` of component group `comp` of reservation group `res`, as shown.
    static void focusUnit(TfrmBase* f, int res, int comp, int unit)
    {
        GridView* g = lines(f);
        QAbstractItemModel* m = g->model();
        const QModelIndex r = m->index(res, 0);
        const QModelIndex c = m->index(comp, 0, r);
        g->selectionModel()->setCurrentIndex(m->index(unit, 0, c), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fd::processEvents();
    }
    static QString caption(TfrmBase* f, const char* column, int row)
    {
        GridView* g = lines(f);
        QString text = QStringLiteral("<default>");
        g->OnGetGroupText(g->columnByName(QLatin1String(column)), GridRecord(g, row), text);
        return text;
    }
    static TClientDataSet* registro(TfrmBase* f) { return dataset(f, QStringLiteral("tbRegistro")); }
    // A line's row of tbRegistro.
    static int lineRow(TfrmBase* f, int reserva, int componente, int item)
    {
        TClientDataSet* r = registro(f);
        EXPECT_TRUE(r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{reserva, componente, item}));
        return r->RecNo() - 1;
    }
    // The vital signs nested under a line, as their "RegistroId" values in the order shown.
    static QStringList signsUnder(TfrmBase* f, int reserva, int componente, int item)
    {
        GridView* g = lines(f);
        const QModelIndex line = g->indexOf(lineRow(f, reserva, componente, item), g->columnByName(QStringLiteral("tvOrdenUnidadNum")));
        GridDetailLevel* level = g->detailLevel();
        QStringList out;
        for (int r = 1; r < g->model()->rowCount(line.siblingAtColumn(0)); ++r)
            for (int d = 0; d < level->model()->rowCount(); ++d)
                if (g->indexOfDetailRow(d) == g->model()->index(r, 0, line.siblingAtColumn(0)))
                    out << level->model()->index(d, level->model()->columnForField(QStringLiteral("RegistroId"))).data().toString();
        return out;
    }
    // The texts of a line's two link cells, "Registrar|Iniciar".
    static QString links(TfrmBase* f, int reserva, int componente, int item)
    {
        TClientDataSet* r = registro(f);
        if (!r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{reserva, componente, item}))
            return QStringLiteral("<none>");
        GridView* g = lines(f);
        const GridRecord record(g, r->RecNo() - 1);
        QString registrar, iniciar;
        g->columnByName(QStringLiteral("lkRegistrar"))->OnGetDisplayText(record, registrar);
        g->columnByName(QStringLiteral("lkIniciar"))->OnGetDisplayText(record, iniciar);
        return registrar + QLatin1Char('|') + iniciar;
    }
    // Clicks the link cell of a unit as shown.
    static void clickLink(TfrmBase* f, int res, int comp, int unit, const char* link)
    {
        GridView* g = lines(f);
        QAbstractItemModel* m = g->model();
        const QModelIndex c = m->index(comp, 0, m->index(res, 0));
        const QModelIndex cell = m->index(unit, g->columnByName(QLatin1String(link))->logicalIndex(), c);
        g->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
        fd::processEvents();
        emit g->clicked(cell);
        fd::processEvents();
    }
};

TEST_F(MorbidityTransfusion, TheLinesGroupByReservationAndComponentWithTheirOwnCaptions)
{
    TfrmBase* f = openMonitor();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Monitoreo Transfusional"));
    EXPECT_EQ(lastParams("THospital.getAdmonPlanTransfDet"), QStringList{"IngresoId=1520"});
    GridView* g = lines(f);
    ASSERT_EQ(g->model()->rowCount(), 2);   // reservations 12 and 5, descending
    TClientDataSet* r = registro(f);
    ASSERT_TRUE(r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{5, 3, 1}));
    const int cinco = r->RecNo() - 1;
    ASSERT_TRUE(r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{12, 5, 1}));
    const int doce = r->RecNo() - 1;
    EXPECT_EQ(caption(f, "tvOrdenReservId", cinco),
              QStringLiteral("Reserva Id.: 5                   Fecha Reserva : 05/03/2024 10:30         Reservado por : DR X"));
    EXPECT_EQ(caption(f, "tvOrdenComponenTrsId", cinco),
              QStringLiteral("Componente: PLAQUETAS         Cantidad: 2         Ordenado por : DR X             El    "
                             "05/03/2024 10:30"));
    // Component 5 of reservation 12 is not reservation 5.
    EXPECT_EQ(caption(f, "tvOrdenComponenTrsId", doce),
              QStringLiteral("Componente: Globulos Rojos         Cantidad: 1         Ordenado por : DRA Y             El    "
                             "05/03/2024 10:30"));
    EXPECT_EQ(caption(f, "tvOrdenReservId", doce).left(14), QStringLiteral("Reserva Id.: 1"));

    struct Case {
        int reserva, componente, item;
        const char* links;
    };
    const Case cases[] = {
        {5, 3, 1, "Registrar|Iniciar"},
        {5, 3, 2, "Registrar|Finalizar"},
        {12, 5, 1, "Registrar|Finalizar"},
        {12, 5, 2, "|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(links(f, c.reserva, c.componente, c.item), QLatin1String(c.links)) << c.reserva << c.componente << c.item;

    // Each unit holds its own vital signs (by component and unit), with the pressure as
    // their text, under the level's captions; none of them can be edited.
    GridDetailLevel* level = g->detailLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->objectName(), QStringLiteral("tvDetalle"));
    QStringList captions;
    for (GridDetailColumn* c : level->visibleColumns())
        captions << c->Caption;
    EXPECT_EQ(captions, (QStringList{"Fecha - Hora", "Hora", "Tension Art.", "FC.", "Temp.", "Momento", "Reaccion",
                                     "Observacion", "Registrado por"}));
    EXPECT_EQ(signsUnder(f, 5, 3, 2), (QStringList{"41", "42"}));
    EXPECT_EQ(signsUnder(f, 12, 5, 1), QStringList{"43"});
    EXPECT_TRUE(signsUnder(f, 5, 3, 1).isEmpty());
    EXPECT_TRUE(signsUnder(f, 12, 5, 2).isEmpty());
    ASSERT_GT(level->model()->rowCount(), 0);
    EXPECT_EQ(level->cellText(0, level->columnByName(QStringLiteral("tvDetalleTensionArt"))), QStringLiteral("120/80"));
    EXPECT_EQ(level->cellText(0, level->columnByName(QStringLiteral("tvDetalleHoraToma"))), QStringLiteral("09:00"));
    EXPECT_EQ(level->cellText(0, level->columnByName(QStringLiteral("tvDetalleFechaToma"))), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(g->model()->flags(g->indexOfDetailRow(0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(g->isDetailExpanded(lineRow(f, 5, 3, 2)));
}

// The vital-sign link needs "AMD", the start or end link "MED", the sheet's designer "DSG".
TEST_F(MorbidityTransfusion, EachLinkColumnAndTheDesignerFollowTheirOwnRight)
{
    struct Case {
        const char* rights;
        bool registrar, iniciar, diseno;
    };
    const Case cases[] = {
        {"RUN=S,MED=S,AMD=S,DSG=S", true, true, true},
        {"RUN=S,MED=S,DSG=S", false, true, true},
        {"RUN=S,AMD=S,DSG=S", true, false, true},
        {"RUN=S,MED=S,AMD=S", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        rights(QString::fromLatin1(c.rights));
        TfrmBase* f = openMonitor();
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        QStringList asked = programsAsked();
        asked.removeDuplicates();
        EXPECT_EQ(asked, QStringList{"PATIENTADMISSION.BPL"});
        GridView* g = lines(f);
        EXPECT_EQ(g->columnByName(QStringLiteral("lkRegistrar"))->Visible(), c.registrar);
        EXPECT_EQ(g->columnByName(QStringLiteral("lkIniciar"))->Visible(), c.iniciar);
        EXPECT_EQ(enabled(f, QStringLiteral("acDiseno")), c.diseno);
        EXPECT_TRUE(enabled(f, QStringLiteral("acPreliminar")));
        f->Close();
        fd::processEvents();
    }
}

TEST_F(MorbidityTransfusion, TheVitalSignFocusedUnderALineIsTheOneItsLinksOpenWith)
{
    TfrmBase* f = openMonitor();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    GridView* g = lines(f);
    g->setDetailExpanded(lineRow(f, 5, 3, 2), true);
    // The second vital sign of the unit in transfusion, then its end link.
    const QModelIndex unidad = g->indexOf(lineRow(f, 5, 3, 2), g->columnByName(QStringLiteral("tvOrdenUnidadNum")));
    g->selectionModel()->setCurrentIndex(g->model()->index(2, 0, unidad.siblingAtColumn(0)),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    EXPECT_TRUE(g->isFocusedRowDetailRow());
    EXPECT_EQ(text(dataset(f, QStringLiteral("tbDetalle")), QStringLiteral("RegistroId")), QStringLiteral("42"));
    reply("THospital.GetResultComponent", Reply()
                                              .member("result", rowsJson(kLineCols, {linea(5, 3, 2, "AC", "TR")}))
                                              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"}, {}));
    onModal(kInicTfs, [](TfrmBase&) {});
    clickLink(f, 1, 0, 1, "lkIniciar");
    EXPECT_EQ(params(kInicTfs), (QStringList{"ReservId=5", "ComponenTrsId=3", "ItemId=2", "RegistroId=42", "Operacion=1"}));
    // Another line's vital sign is not this line's: its first one, or none.
    onModal(kInicTfs, [](TfrmBase&) {});
    clickLink(f, 0, 0, 0, "lkIniciar");
    EXPECT_EQ(params(kInicTfs).value(3), QStringLiteral("RegistroId=43"));
    onModal(kInicTfs, [](TfrmBase&) {});
    clickLink(f, 1, 0, 0, "lkIniciar");
    EXPECT_EQ(params(kInicTfs).value(3), QStringLiteral("RegistroId=0"));
}

TEST_F(MorbidityTransfusion, AClosedAdmissionShowsItsEndsButAClickDoesNothing)
{
    TfrmBase* f = openMonitor(ingreso({{"Estado", "CE"}}));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(links(f, 12, 5, 1), QStringLiteral("|Finalizar"));
    EXPECT_EQ(links(f, 5, 3, 1), QStringLiteral("|"));
    clickLink(f, 0, 0, 0, "lkIniciar");
    EXPECT_EQ(request(kInicTfs), nullptr);
    EXPECT_TRUE(calls("THospital.GetResultComponent").isEmpty());
}

TEST_F(MorbidityTransfusion, ALinkOpensItsDialogAndTheReturnedLineLandsOnItsOwnRowOnceItIsGone)
{
    TfrmBase* f = openMonitor();
    reply("THospital.GetResultComponent", Reply()
                                              .member("result", rowsJson(kLineCols, {linea(5, 3, 2, "AC", "TR",
                                                                                           {{"FechaIni", dateTime(2024, 3, 5, 9, 0)}})}))
                                              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"},
                                                    {{"SU", "Transfusion Suspendida"}, {".", "Transfusion Finalizada"}}));
    reply("THospital.IniciaTransfusion",
          Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 2, "CE", ".", {{"FechaFin", dateTime(2024, 3, 5, 10, 30)},
                                                                                    {"FechaIni", dateTime(2024, 3, 5, 9, 0)}})})));
    onModal(kInicTfs, [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Finalizar Transfusión"));
        EXPECT_EQ(lastParams("THospital.GetResultComponent"), (QStringList{"ReservId=5", "UnidadId=3", "ItemId=2"}));
        EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=PS", "Estado=CE"}));
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado la causa de la finalización"));
        EXPECT_EQ(choose(&d, QStringLiteral("edCausaE"), QStringLiteral(".")), QString());
        // The nurse moves to another unit while the dialog is open.
        focusUnit(f, 0, 0, 0);
        EXPECT_EQ(accept(&d), QString());
    });
    clickLink(f, 1, 0, 1, "lkIniciar");
    fd::processEvents();
    EXPECT_EQ(params(kInicTfs), (QStringList{"ReservId=5", "ComponenTrsId=3", "ItemId=2", "RegistroId=41", "Operacion=1"}));
    EXPECT_EQ(lastParams("THospital.IniciaTransfusion"),
              (QStringList{"Fecha=1709634600", "ReservId=5", "ComponenTrsId=3", "ItemId=2", "Estado=AC", "CausaEst=."}));
    TClientDataSet* r = registro(f);
    ASSERT_TRUE(r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{5, 3, 2}));
    EXPECT_EQ(text(r, QStringLiteral("EstadoCmp")), QStringLiteral("CE"));
    ASSERT_TRUE(r->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{12, 5, 1}));
    EXPECT_EQ(text(r, QStringLiteral("EstadoCmp")), QStringLiteral("CE"));
    EXPECT_EQ(text(r, QStringLiteral("CausaEst")), QStringLiteral("TR"));

    // The vital-sign link: a new record and its reaction.
    reply("THospital.getAdmonTransf", Reply()
                                          .member("result", rowsJson(kSignoCols, {}))
                                          .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
                                          .table("Etapa", {"Codigo:S3", "Nombre:S40", "ValorInt:I"},
                                                 {{"POS", "POST TRANSFUSION", 3}, {"PRE", "PRE TRANSFUSION", 1}}));
    reply("THospital.guardarTomaSigvTrf", Reply()
                                              .member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC")}))
                                              .member("Detalle", rowsJson(kSignoCols, {signo(3, 1, 50, {{"TensionArtS", 110.0}})})));
    onModal(kAdmTfs, [&](TfrmBase& d) {
        EXPECT_EQ(items(&d, QStringLiteral("dbMomentoMuestra")), (QStringList{"PRE TRANSFUSION", "POST TRANSFUSION"}));
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado el momento en que se registra los signos vitales"));
        EXPECT_EQ(choose(&d, QStringLiteral("dbMomentoMuestra"), QStringLiteral("PRE")), QString());
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado la frecuencia cardiaca"));
        for (const char* name : {"FrecuenciaCard", "Temperatura", "PresionArtS", "PresionArtD", "dbVelocidadInf"})
            EXPECT_EQ(typeInto(&d, QString::fromLatin1(name), 80.0), QString()) << name;
        at<TCheckGroup>(&d, "Reacciones")->setEditValue(QStringLiteral("SI"));
        EXPECT_TRUE(at<TabSheet>(&d, "tsReaccion")->TabVisible());
        EXPECT_EQ(accept(&d), QStringLiteral("No especificó  ningún sintoma de la reacción"));
        EXPECT_EQ(at<PageControl>(&d, "pcDatos")->ActivePage(), at<TabSheet>(&d, "tsReaccion"));
        // Nausea alone is a symptom, though it is not stored.
        at<TCheckGroup>(&d, "Nauseas")->setEditValue(QStringLiteral("SI"));
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado el volumen transfundidos hasta la reacción"));
        EXPECT_EQ(typeInto(&d, QStringLiteral("dbVolumenTrs"), 120.0), QString());
        at<TCheckGroup>(&d, "Otra")->setEditValue(QStringLiteral("SI"));
        EXPECT_EQ(accept(&d), QStringLiteral("no se ha especificado cual otra reacción"));
        EXPECT_EQ(typeInto(&d, QStringLiteral("OtraCual"), QStringLiteral("PRURITO")), QString());
        EXPECT_EQ(accept(&d), QString());
    });
    clickLink(f, 1, 0, 0, "lkRegistrar");
    fd::processEvents();
    EXPECT_EQ(params(kAdmTfs), (QStringList{"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=0", "Operacion=0"}));
    // The unit holds its first vital sign, open under it once the dialog is gone.
    const int enfocada = lines(f)->focusedSourceRow();
    EXPECT_EQ(enfocada, lineRow(f, 5, 3, 1));
    EXPECT_TRUE(lines(f)->isDetailExpanded(enfocada));
    EXPECT_EQ(signsUnder(f, 5, 3, 1), QStringList{"50"});
    const QVariantMap saved = savedRecord("THospital.guardarTomaSigvTrf");
    EXPECT_EQ(saved.value("Reaccion").toString(), QStringLiteral("SI"));
    EXPECT_EQ(saved.value("OtraReac").toString(), QStringLiteral("SI"));
    EXPECT_EQ(saved.value("Urticaria").toString(), QStringLiteral("NO"));
    EXPECT_EQ(saved.value("CualOtra").toString(), QStringLiteral("PRURITO"));
    EXPECT_EQ(results(kAdmTfs), (QStringList{"Medicamento", "Registro", "Operacion=0"}));
    TClientDataSet* signos = dataset(f, QStringLiteral("tbDetalle"));
    ASSERT_TRUE(signos->Locate(QStringLiteral("RegistroId"), 50));
    EXPECT_EQ(text(signos, QStringLiteral("TensionArt")), QStringLiteral("110/80"));
}

// A monitor whose reply brought no vital signs holds the first one taken on a unit under
// it; a save answered without the sign leaves nothing under it and shows no error.
TEST_F(MorbidityTransfusion, AMonitorWithoutVitalSignsHoldsTheFirstOneTaken)
{
    reply("THospital.getAdmonPlanTransfDet",
          Reply()
              .member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC")}))
              .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()})));
    TfrmBase* f = open(kTrsSg, {"IngresoId=1520"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    reply("THospital.getAdmonTransf", Reply()
                                          .member("result", rowsJson(kSignoCols, {}))
                                          .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
                                          .table("Etapa", {"Codigo:S3", "Nombre:S40", "ValorInt:I"},
                                                 {{"PRE", "PRE TRANSFUSION", 1}}));
    const struct {
        const char* what;
        QByteArray saved;
        QStringList under;
    } cases[] = {
        {"answered without the sign", Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC")})), {}},
        {"answered with it",
         Reply()
             .member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC")}))
             .member("Detalle", rowsJson(kSignoCols, {signo(3, 1, 50, {{"TensionArtS", 110.0}})})),
         {"50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.guardarTomaSigvTrf", c.saved);
        onModal(kAdmTfs, [&](TfrmBase& d) {
            EXPECT_EQ(choose(&d, QStringLiteral("dbMomentoMuestra"), QStringLiteral("PRE")), QString());
            for (const char* name : {"FrecuenciaCard", "Temperatura", "PresionArtS", "PresionArtD", "dbVelocidadInf"})
                EXPECT_EQ(typeInto(&d, QString::fromLatin1(name), 80.0), QString()) << name;
            EXPECT_EQ(accept(&d), QString());
        });
        messages.clear();
        clickLink(f, 0, 0, 0, "lkRegistrar");
        fd::processEvents();
        EXPECT_EQ(s(messages.texts().join('\n')), "");
        EXPECT_EQ(signsUnder(f, 5, 3, 1), c.under);
    }
    TClientDataSet* signos = dataset(f, QStringLiteral("tbDetalle"));
    ASSERT_TRUE(signos->Active());
    ASSERT_TRUE(signos->Locate(QStringLiteral("RegistroId"), 50));
    EXPECT_EQ(text(signos, QStringLiteral("TensionArt")), QStringLiteral("110/80"));
}

// A reading whose reply brings no row does not open: there would be nothing to save the
// values typed into.
TEST_F(MorbidityTransfusion, AReadingAnsweredWithoutItsRowDoesNotOpen)
{
    reply("THospital.getAdmonTransf", Reply()
                                          .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
                                          .table("Etapa", {"Codigo:S3", "Nombre:S40", "ValorInt:I"},
                                                 {{"PRE", "PRE TRANSFUSION", 1}}));
    QString refused;
    try {
        TfrmBase* f = open(kAdmTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=0", "Operacion=0"});
        refused = f ? QStringLiteral("<opened>") : messages.texts().join('\n');
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(s(refused), "No fue posible leer el registro de los signos vitales.");
    EXPECT_TRUE(calls("THospital.guardarTomaSigvTrf").isEmpty());
}

// A unit whose row the server does not send is neither started nor ended: a unit already
// in transfusion would otherwise be started again.
TEST_F(MorbidityTransfusion, AUnitAnsweredWithoutItsRowIsNeitherStartedNorEnded)
{
    reply("THospital.GetResultComponent", Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"}, {}));
    QString refused;
    try {
        TfrmBase* f = open(kInicTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=2", "RegistroId=41", "Operacion=1"});
        refused = f ? QStringLiteral("<opened>") : messages.texts().join('\n');
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(s(refused), "No fue posible leer la unidad de la transfusión.");
    EXPECT_TRUE(calls("THospital.IniciaTransfusion").isEmpty());
}

TEST_F(MorbidityTransfusion, AStoredVitalSignKeepsItsReactionAndSuspendingDatesItToday)
{
    reply("THospital.getAdmonTransf",
          Reply()
              .member("result", rowsJson(kSignoCols, {signo(3, 1, 41, {{"Reaccion", "SI"}, {"Fiebre", "SI"}, {"Urticaria", "NO"},
                                                                        {"VolumenTrs", 90.0}, {"FechaToma", dateTime(2024, 3, 5, 9, 40)}})}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
              .table("Etapa", {"Codigo:S3", "Nombre:S40", "ValorInt:I"}, {{"PRE", "PRE TRANSFUSION", 1}}));
    reply("THospital.guardarTomaSigvTrf", Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "TR")})));
    TfrmBase* f = open(kAdmTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=41", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(value(f, "Reacciones"), QStringLiteral("SI"));
    EXPECT_EQ(value(f, "Fiebre"), QStringLiteral("SI"));
    EXPECT_TRUE(at<TabSheet>(f, "tsReaccion")->TabVisible());
    EXPECT_EQ(accept(f), QString());
    const QVariantMap saved = savedRecord("THospital.guardarTomaSigvTrf");
    EXPECT_EQ(saved.value("Fiebre").toString(), QStringLiteral("SI"));
    EXPECT_EQ(saved.value("Reaccion").toString(), QStringLiteral("SI"));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(saved.value("FechaToma").toLongLong(), Qt::UTC).toString(Qt::ISODate),
              QStringLiteral("2024-03-05T09:40:00Z"));
    EXPECT_EQ(lastParams("THospital.guardarTomaSigvTrf").value(0), QStringLiteral("Operacion=1"));

    TfrmBase* s = open(kAdmTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=0", "Operacion=4"});
    ASSERT_NE(s, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(s->Caption(), QStringLiteral("Suspender Medicamento"));
    EXPECT_EQ(at<TabSheet>(s, "tsSignos")->Caption(), QStringLiteral("Suspender Medicamento"));
    EXPECT_EQ(value(s, "Reacciones"), QStringLiteral("NO"));
}

// A unit ended or a vital sign the server stored is never sent twice: a monitor that then
// fails to take it has its error shown, and the dialog closes all the same.
TEST_F(MorbidityTransfusion, WhatTheServerStoredClosesItsDialogEvenWhenTheMonitorFailsToTakeIt)
{
    reply("THospital.GetResultComponent", Reply()
                                              .member("result", rowsJson(kLineCols, {linea(5, 3, 2, "AC", "TR",
                                                                                           {{"FechaIni", dateTime(2024, 3, 5, 9, 0)}})}))
                                              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("THospital.getCausaEstado",
          Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"}, {{".", "Transfusion Finalizada"}}));
    reply("THospital.IniciaTransfusion", Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 2, "CE", ".")})));
    reply("THospital.getAdmonTransf",
          Reply()
              .member("result", rowsJson(kSignoCols, {signo(3, 1, 41, {{"FechaToma", dateTime(2024, 3, 5, 9, 40)}})}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
              .table("Etapa", {"Codigo:S3", "Nombre:S40", "ValorInt:I"}, {{"PRE", "PRE TRANSFUSION", 1}}));
    reply("THospital.guardarTomaSigvTrf", Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "TR")})));
    const struct {
        const QString& form;
        QStringList lines;
        const char* save;
    } cases[] = {
        {kInicTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=2", "RegistroId=41", "Operacion=1"},
            "THospital.IniciaTransfusion"},
        {kAdmTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=41", "Operacion=1"},
            "THospital.guardarTomaSigvTrf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.form));
        QPointer<TfrmBase> f = open(c.form, c.lines);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        if (c.form == kInicTfs)
            EXPECT_EQ(choose(f, QStringLiteral("edCausaE"), QStringLiteral(".")), QString());
        f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        const int saves = int(calls(QString::fromLatin1(c.save)).size());
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
        EXPECT_EQ(int(calls(QString::fromLatin1(c.save)).size()), saves + 1);
        EXPECT_TRUE(!f || !f->isVisible());
    }
}

TEST_F(MorbidityTransfusion, AStartWithoutItsDateIsRefused)
{
    reply("THospital.GetResultComponent", Reply()
                                              .member("result", rowsJson(kLineCols, {linea(5, 3, 1, "AC", "PC")}))
                                              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"}, {}));
    TfrmBase* f = open(kInicTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=1", "RegistroId=0", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Inicio Transfusión"));
    EXPECT_FALSE(at<QWidget>(f, "pnMotivo")->isVisibleTo(f));
    at<DateEdit>(f, "edFechaIni")->clear();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha de la transfusión"));
    EXPECT_TRUE(calls("THospital.IniciaTransfusion").isEmpty());
}

TEST_F(MorbidityTransfusion, AnEndBeforeTheUnitStartedIsRefused)
{
    // Started at 09:00:40; the editors hold minutes, so 09:00 of that day is no earlier.
    struct Case {
        QDate day;
        QTime time;
        bool refused;
    };
    const Case cases[] = {
        {QDate(2024, 3, 5), QTime(8, 59), true},
        {QDate(2024, 3, 4), QTime(23, 0), true},
        {QDate(2024, 3, 5), QTime(9, 0), false},
        {QDate(2024, 3, 6), QTime(1, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " " + c.time.toString().toStdString());
        reply("THospital.GetResultComponent",
              Reply()
                  .member("result", rowsJson(kLineCols, {linea(5, 3, 2, "AC", "TR", {{"FechaIni", dateTime(2024, 3, 5, 9, 0, 40)}})}))
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
        reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S2", "NombreEstd:S60"}, {{".", "Transfusion Finalizada"}}));
        reply("THospital.IniciaTransfusion", Reply().member("result", rowsJson(kLineCols, {linea(5, 3, 2, "CE", ".")})));
        TfrmBase* f = open(kInicTfs, {"ReservId=5", "ComponenTrsId=3", "ItemId=2", "RegistroId=0", "Operacion=1"});
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        const auto before = calls("THospital.IniciaTransfusion").size();
        EXPECT_EQ(choose(f, QStringLiteral("edCausaE"), QStringLiteral(".")), QString());
        at<DateEdit>(f, "edFechaIni")->setDate(naive::dateTime(c.day));
        DataEditor::of(at<QWidget>(f, "edHoraIni"))->setEditValue(naive::timeOnly(c.time));
        const QString refusal = accept(f);
        if (c.refused) {
            EXPECT_EQ(refusal, QStringLiteral("La fecha de finalización no puede ser anterior al inicio de la transfusión (05/03/2024 09:00)"));
            EXPECT_EQ(calls("THospital.IniciaTransfusion").size(), before);
            f->Close();
        } else {
            EXPECT_EQ(refusal, QString());
            EXPECT_EQ(calls("THospital.IniciaTransfusion").size(), before + 1);
        }
        fd::processEvents();
    }
}

TEST_F(MorbidityTransfusion, TheSheetPrintsItsFourDatasetsAndTheMonitorKeepsItsLine)
{
    TfrmBase* f = openMonitor();
    focusUnit(f, 1, 0, 1);
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("MORBIDITYFORMSTRF"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Ordenes", "Detalle"}));
    EXPECT_EQ(dataset(f, QStringLiteral("tbTrabajo"))->RecordCount(), 3);
    EXPECT_EQ(registro(f)->IndexName(), QStringLiteral("Novedad"));
    EXPECT_EQ(text(registro(f), QStringLiteral("ItemId")), QStringLiteral("2"));
    EXPECT_EQ(signsUnder(f, 5, 3, 2), (QStringList{"41", "42"}));
}

TEST_F(MorbidityTransfusion, TheHubMayDockTheMonitorWhereTheServerNamesItButNotItsDialogs)
{
    TfrmBase* f = openMonitor();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(FormRegistry::isEventForm(kTrsSg));
    EXPECT_FALSE(FormRegistry::isEventForm(kInicTfs));
    EXPECT_FALSE(FormRegistry::isEventForm(kAdmTfs));
}

} // namespace
} // namespace mbf
