// The medication record: the sheet's arithmetic, the orders and their doses as the sheet
// opens them, a dose given from an hour of the sheet through the dose dialog and applied
// back once the dialog is gone, suspensions, the batch dialog, the pharmacy forms, the
// prints with their period, and the pharmacy request from a management plan.
#include "health/patientadmission/MedicationSheet.h"
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace padm {
namespace {

namespace ms = MedicationSheet;

const QString kMedc = QStringLiteral("TfrmPatientAdmissionMedc");
const QString kAdmM = QStringLiteral("TfrmPatientAdmissionAdmM");

// ---------------------------------------------------------------- arithmetic

TEST(MedicationSheetArithmetic, ADoseBelongsToOneHourOfOneNursingDay)
{
    const QDate sheet(2024, 3, 10);
    struct Case {
        QDateTime dose;
        int column;
    } cases[] = {
        {dateTime(2024, 3, 11, 6, 59), 6},   {dateTime(2024, 3, 11, 7, 0), -1}, {dateTime(2024, 3, 10, 6, 59), -1},
        {dateTime(2024, 3, 10, 7, 0), 7},    {dateTime(2024, 3, 10, 23, 59), 23}, {dateTime(2024, 3, 11, 0, 0), 0},
        {dateTime(2024, 3, 12, 2, 0), -1},   {QDateTime(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ms::hourColumn(c.dose, sheet), c.column) << s(c.dose.toString(Qt::ISODate));
    EXPECT_EQ(ms::columnHour(0), 7);
    EXPECT_EQ(ms::columnHour(16), 23);
    EXPECT_EQ(ms::columnHour(17), 0);
    EXPECT_EQ(ms::columnHour(23), 6);
}

TEST(MedicationSheetArithmetic, MarksHoursNextDoseAndQuantities)
{
    struct Mark {
        const char* cantidad;
        const char* mark;
    } marks[] = {{"0", "X"}, {"0.5", "X"}, {"1", "O"}, {"1.5", "O"}, {"0.51", "O"}, {"2.5", "O"}};
    for (const Mark& m : marks)
        EXPECT_EQ(ms::doseMark(Currency::fromText(m.cantidad)), QString::fromLatin1(m.mark)) << m.cantidad;

    EXPECT_EQ(ms::hourDoseTime(QDate(2024, 3, 10), 2), dateTime(2024, 3, 11, 2, 0));
    EXPECT_EQ(ms::hourDoseTime(QDate(2024, 3, 10), 7), dateTime(2024, 3, 10, 7, 0));
    // The admission's whole hour counts: 02:40 starts at 02:00.
    EXPECT_TRUE(ms::doseAfterAdmission(dateTime(2024, 3, 11, 2, 0), dateTime(2024, 3, 11, 2, 40)));
    EXPECT_FALSE(ms::doseAfterAdmission(dateTime(2024, 3, 11, 2, 0), dateTime(2024, 3, 11, 3, 10)));

    EXPECT_EQ(ms::nextDose(dateTime(2024, 3, 10, 22, 0), 6), dateTime(2024, 3, 11, 6, 0));
    EXPECT_EQ(ms::nextDose(dateTime(2024, 3, 10, 22, 0), 23), dateTime(2024, 3, 10, 23, 0));
    EXPECT_EQ(ms::nextDose(dateTime(2024, 3, 10, 22, 0), 22), dateTime(2024, 3, 10, 22, 0));

    struct Whole {
        const char* cantidad;
        int whole;
    } wholes[] = {{"2.6", 3}, {"2.4", 2}, {"2.5", 2}, {"3.5", 4}, {"0", 0}};
    for (const Whole& w : wholes)
        EXPECT_EQ(ms::wholeQuantity(Currency::fromText(w.cantidad)), w.whole) << w.cantidad;
}

// ---------------------------------------------------------------- the sheet

const QStringList kOrdenColumns = {
    "NovedadId:I", "ItemId:I",     "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "Descripcion:S200",
    "Cantidad:C",  "UnidadInv:S10", "Despacho:C",  "DosisAdm:C",     "UnidadAdm:S10",   "IndDosis:S1",
    "DetalleInv:S1", "TipoRegId:S2", "Estado:S2",  "NombreUsr:S80",  "FechaAtn:D",      "NombreTSer:S40",
    "NombreEspRsp:S80",
};
const QStringList kAdmColumns = {
    "NovedadId:I", "ItemId:I",     "RegistroId:I", "FechaAdm:D", "CantidadAdm:C", "DosisAdm:C",
    "Observacion:S200", "NombreUsr:S80", "ModificaId:I", "TipoSerId:S2", "CodigoProd:S20",
};

QVariantMap orden(int novedad, int item, const char* codigo, const char* nombre, const QVariantMap& more = {})
{
    QVariantMap o{{"NovedadId", novedad},   {"ItemId", item},         {"ProductoId", 300 + item},
                  {"CodigoProd", codigo},   {"NombreProd", nombre},   {"Descripcion", "1 CADA 8 HORAS"},
                  {"Cantidad", 3},          {"UnidadInv", "TAB"},     {"Despacho", 2},
                  {"DosisAdm", 0},          {"UnidadAdm", "MG"},      {"IndDosis", "N"},
                  {"DetalleInv", "N"},      {"TipoRegId", "M"},       {"Estado", "AC"},
                  {"NombreUsr", "DR PEREZ"}, {"FechaAtn", dateTime(2024, 3, 5, 10, 30)},
                  {"NombreTSer", "URGENCIAS"}, {"NombreEspRsp", "MEDICINA GENERAL"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

QVariantMap dosis(int novedad, int item, int registro, const QDateTime& fecha, double cantidad, int usuario = 15)
{
    return {{"NovedadId", novedad}, {"ItemId", item},           {"RegistroId", registro},
            {"FechaAdm", fecha},    {"CantidadAdm", cantidad},  {"DosisAdm", 0},
            {"Observacion", ""},    {"NombreUsr", "ENF. RUIZ"}, {"ModificaId", usuario},
            {"TipoSerId", "U"},     {"CodigoProd", "M0301"}};
}

QVariantMap ingresoRow(const QVariantMap& more = {})
{
    QVariantMap i{{"IngresoId", 1520},
                  {"Estado", "AC"},
                  {"TipoSerOt", "U"},
                  {"CamaId", 0},
                  {"FechaEnt", dateTime(2024, 3, 5)},
                  {"HoraEnt", dateTime(2024, 3, 5, 9, 15)},
                  {"FechaSal", QVariant()}};
    for (auto it = more.begin(); it != more.end(); ++it)
        i.insert(it.key(), it.value());
    return i;
}

QByteArray planDet(const QList<QVariantMap>& ordenes, const QList<QVariantMap>& dosis, const QVariantMap& ingreso,
                   const QDateTime& fechaSys)
{
    Reply r;
    r.member("result", rowsJson(kOrdenColumns, ordenes));
    r.member("Detalle", rowsJson(kAdmColumns, dosis));
    r.member("Ingreso", rowsJson({"IngresoId:I", "Estado:S2", "TipoSerOt:S2", "CamaId:I", "FechaEnt:D", "HoraEnt:D",
                                  "FechaSal:D"},
                                 {ingreso}));
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// The dose dialog's replies for the order line 41/1 (cefazolin, by batch and by doses)
// or 40/1 (acetaminophen by tablets).
QByteArray planManejo(bool cefazolina, const QList<QVariantMap>& registro = {})
{
    Reply r;
    r.member("result", rowsJson({"IngresoId:I", "NovedadId:I", "ItemId:I", "RegistroId:I", "ProductoId:I", "FechaAdm:D",
                                 "FechaSig:D", "CantidadAdm:C", "DosisAdm:C", "Observacion:S200", "LoteNro:S20",
                                 "PrimerDosis:S1"},
                                registro));
    const QVariantMap linea = cefazolina ? QVariantMap{{"ProductoId", 302}, {"NombreProd", "CEFAZOLINA 1 G"}, {"UnidadInv", "AMP"},
                                                       {"UnidadAdm", "MG"}, {"Descripcion", "500 MG CADA 6 HORAS"},
                                                       {"Cantidad", 4}, {"Despacho", 1}, {"IndDosis", "S"}, {"DetalleInv", "L"}}
                                         : QVariantMap{{"ProductoId", 301}, {"NombreProd", "ACETAMINOFEN 500 MG"}, {"UnidadInv", "TAB"},
                                                       {"UnidadAdm", "MG"}, {"Descripcion", "1 CADA 8 HORAS"},
                                                       {"Cantidad", 3}, {"Despacho", 2}, {"IndDosis", "N"}, {"DetalleInv", "N"}};
    r.member("Novedad", rowsJson({"ProductoId:I", "NombreProd:S120", "UnidadInv:S10", "UnidadAdm:S10", "Descripcion:S200",
                                  "Cantidad:C", "Despacho:C", "IndDosis:S1", "DetalleInv:S1"},
                                 {linea}));
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 10, 22, 0)}});
}

// What a save returns: the order line as the server left it and the record.
QByteArray guardado(const QVariantMap& linea, const QVariantMap& registro)
{
    Reply r;
    r.member("result", rowsJson(kOrdenColumns, {linea}));
    return r.member("Detalle", rowsJson(kAdmColumns, {registro}));
}

class Medication : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        for (const char* cls : {"TfrmPatientStatementSolF", "TfrmPatientStatementSolM", "TfrmPatientStatementDevl",
                                "TfrmStoreRequestsISol"})
            if (!FormRegistry::isRegistered(QString::fromLatin1(cls)))
                picklists::installDouble(QString::fromLatin1(cls));
        permisos(QStringLiteral("RUN=S,AMD=S,MED=S,DSG=S,SME=S,SMA=S,DVL=S,CNS=S,FAC=S"));
        replySheet({}, {});
        reply("THospital.getInventarioIngreso",
              Reply().table("result", {"CodigoProd:S20", "NombreProd:S80", "LoteNro:S20", "Cantidad:C", "TipoRegId:S2"},
                            {{"M0301", "ACETAMINOFEN", "L1", 4, "M"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }

    // Two plans: the 40 (acetaminophen by tablets, dipyrone suspended) and the newer 41
    // (cefazolin by batch, given in doses).
    static QList<QVariantMap> ordenes()
    {
        return {orden(40, 1, "M0301", "ACETAMINOFEN 500 MG"),
                orden(40, 2, "M0302", "DIPIRONA 1 G", {{"Estado", "SU"}}),
                orden(41, 1, "M0401", "CEFAZOLINA 1 G",
                      {{"IndDosis", "S"}, {"DetalleInv", "L"}, {"DosisAdm", 500}, {"NombreUsr", "DRA GOMEZ"},
                       {"FechaAtn", dateTime(2024, 3, 9, 8, 0)}, {"NombreTSer", "OBSERVACION"},
                       {"NombreEspRsp", "PEDIATRIA"}})};
    }
    void replySheet(const QList<QVariantMap>& dosisRows, const QVariantMap& ingreso,
                    const QDateTime& fechaSys = dateTime(2024, 3, 12, 9, 0))
    {
        reply("THospital.getAdmonPlanManejoDet", planDet(ordenes(), dosisRows, ingresoRow(ingreso), fechaSys));
    }
    TfrmBase* openSheet(const QDate& day = QDate(2024, 3, 10))
    {
        TfrmBase* f = open(kMedc, {"IngresoId=1520", "AtencionId=0", "TipoNovId=4"});
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        if (f && day.isValid())
            at<DateEdit>(f, "btFecha")->setEditValue(naive::dateTime(day));
        fd::processEvents();
        return f;
    }
    // The sheet's row of a product (the sheet is sorted by name).
    static int sheetRow(TfrmBase* f, const char* nombre)
    {
        GridView* g = at<GridView>(f, "tvSabana");
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, g->columnByName(QStringLiteral("tvSabanaNombreProd"))->logicalIndex()).data().toString()
                == QLatin1String(nombre))
                return r;
        return -1;
    }
    static QString cell(TfrmBase* f, const char* nombre, const char* hour)
    {
        GridView* g = at<GridView>(f, "tvSabana");
        const int col = g->columnByName(QStringLiteral("tvSabanaHora") + QString::fromLatin1(hour))->logicalIndex();
        return g->model()->index(sheetRow(f, nombre), col).data().toString();
    }
    // The order line of that key made current, as a click on it does.
    static void clickOrder(TfrmBase* f, int novedad, int item, const char* column)
    {
        TClientDataSet* novedadDs = dataset(f, "tbNovedad");
        ASSERT_TRUE(novedadDs->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{novedad, item}));
        fd::processEvents();
        GridView* g = at<GridView>(f, "tvOrdenes");
        const QModelIndex current = g->currentIndex();
        ASSERT_TRUE(current.isValid());
        const QModelIndex cellIndex = current.sibling(current.row(), g->columnByName(QString::fromLatin1(column))->logicalIndex());
        g->setCurrentIndex(cellIndex);
        QMetaObject::invokeMethod(g, "clicked", Q_ARG(QModelIndex, cellIndex));
        fd::processEvents();
    }
    static void clickDetail(TfrmBase* f, int row, const char* column)
    {
        GridView* g = at<GridView>(f, "tvDetalle");
        focusCell(g, row, QString::fromLatin1(column));
        QMetaObject::invokeMethod(g, "clicked", Q_ARG(QModelIndex, g->currentIndex()));
        fd::processEvents();
    }

    report::RecordingReportUi ui;
};

TEST_F(Medication, OpeningLoadsTheOrdersWithTheirPlansAndLimitsTheSheetDate)
{
    replySheet({}, {{"FechaEnt", dateTime(2024, 3, 5)}});
    TfrmBase* f = openSheet(QDate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams("THospital.getAdmonPlanManejoDet"), (QStringList{"IngresoId=1520", "TipoOrden=M"}));
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    // Not given by doses: what was dispatched, in the inventory's unit.
    EXPECT_EQ(novedad->FieldByName("DosisAdm")->AsCurrency(), Currency::fromInt(2));
    EXPECT_EQ(text(novedad, "UnidadAdm"), QStringLiteral("TAB"));
    EXPECT_EQ(text(novedad, "Atencion"), QStringLiteral("Ordenado por: DR PEREZ EL 05/03/2024 10:30  EN URGENCIAS"));
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{41, 1}));
    EXPECT_EQ(novedad->FieldByName("DosisAdm")->AsCurrency(), Currency::fromInt(500));
    EXPECT_EQ(text(novedad, "UnidadAdm"), QStringLiteral("MG"));

    // The newest plan first, each under its own group row.
    GridView* ordenes = at<GridView>(f, "tvOrdenes");
    ASSERT_EQ(ordenes->model()->rowCount(), 2);
    EXPECT_TRUE(ordenes->model()->index(0, 0).data().toString().contains(QStringLiteral("Ordenado por: DRA GOMEZ EL 09/03/2024 08:00  EN OBSERVACION")))
        << s(ordenes->model()->index(0, 0).data().toString());
    EXPECT_TRUE(ordenes->model()->index(1, 0).data().toString().contains(QStringLiteral("Ordenado por: DR PEREZ EL 05/03/2024 10:30  EN URGENCIAS")));

    // The orders' bar offers the three prints; the sheet's bar its two beside the date.
    auto prints = [f](const char* bar) {
        QStringList captions;
        for (auto* b : at<QToolBar>(f, bar)->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->objectName().startsWith(QLatin1String("bt")) && b->defaultAction() && b->defaultAction()->menu())
                captions << b->defaultAction()->text();
        return captions;
    };
    EXPECT_EQ(prints("bmAtencion"),
              (QStringList{"Hoja de Medicamentos", "Medicamentos Administrados", "Medicamentos x Servicio"}));
    EXPECT_EQ(prints("bmSabana"), (QStringList{"Medicamentos Administrados", "Medicamentos x Servicio"}));

    // Typing on the sheet opens no filter row.
    GridView* sabana = at<GridView>(f, "tvSabana");
    fd::focus(sabana);
    fd::typeText(sabana, QStringLiteral("a"));
    EXPECT_FALSE(sabana->isFilterRowVisible());

    auto* fecha = at<DateEdit>(f, "btFecha");
    EXPECT_EQ(fecha->minimumDate(), QDate(2024, 3, 4));
    EXPECT_EQ(fecha->maximumDate(), QDate(2024, 3, 12));   // the server's day while not discharged
    replySheet({}, {{"FechaSal", dateTime(2024, 3, 8, 16, 0)}});
    clock.advanceSecs(60);
    TfrmBase* cerrado = openSheet(QDate());
    EXPECT_EQ(at<DateEdit>(cerrado, "btFecha")->maximumDate(), QDate(2024, 3, 8));
}

TEST_F(Medication, TheSheetOfADayMarksTheHoursOfItsNursingDay)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 6, 59), 1),    // the day before's sheet
                dosis(40, 1, 2, dateTime(2024, 3, 10, 8, 0), 1),
                dosis(40, 1, 3, dateTime(2024, 3, 10, 14, 0), 0.5),  // a suspension
                dosis(40, 1, 4, dateTime(2024, 3, 11, 6, 59), 1.5),
                dosis(40, 1, 5, dateTime(2024, 3, 11, 7, 0), 1),     // the next day's sheet
                dosis(41, 1, 6, dateTime(2024, 3, 10, 20, 0), 0),
                dosis(40, 2, 7, dateTime(2024, 3, 10, 9, 0), 1),
                dosis(99, 1, 8, dateTime(2024, 3, 10, 9, 0), 1)},    // no such order line
               {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* nombre;
        const char* hour;
        const char* mark;
    } cases[] = {
        {"ACETAMINOFEN 500 MG", "07", ""}, {"ACETAMINOFEN 500 MG", "08", "O"}, {"ACETAMINOFEN 500 MG", "14", "X"},
        {"ACETAMINOFEN 500 MG", "06", "O"}, {"CEFAZOLINA 1 G", "20", "X"},     {"DIPIRONA 1 G", "09", "O"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(f, c.nombre, c.hour), QString::fromLatin1(c.mark)) << c.nombre << " " << c.hour;

    // The styles of the marks and of the "-" column; a suspended order has no "x".
    GridView* g = at<GridView>(f, "tvSabana");
    auto style = [&](const char* nombre, const char* column) {
        CellStyle* st = g->OnGetContentStyle(GridRecord(g, [&] {
                                                 TClientDataSet* n = dataset(f, "tbNovedad");
                                                 n->Locate(QStringLiteral("NombreProd"), QString::fromLatin1(nombre));
                                                 return n->RecNo() - 1;
                                             }()),
                                             g->columnByName(QString::fromLatin1(column)));
        return st ? st->Name : QString();
    };
    EXPECT_EQ(style("ACETAMINOFEN 500 MG", "tvSabanaHora08"), QStringLiteral("AplicadoStyle"));
    EXPECT_EQ(style("ACETAMINOFEN 500 MG", "tvSabanaHora14"), QStringLiteral("SuspenderStyle"));
    EXPECT_EQ(style("ACETAMINOFEN 500 MG", "tvSabanaHora09"), QString());
    EXPECT_EQ(style("DIPIRONA 1 G", "tvSabanaSuspender"), QStringLiteral("SuspenderStyle"));
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 2}));
    EXPECT_EQ(text(novedad, "Suspender"), QString());
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    EXPECT_EQ(text(novedad, "Suspender"), QStringLiteral("x"));

    // Another day redraws the sheet from the same records.
    at<DateEdit>(f, "btFecha")->setEditValue(dateTime(2024, 3, 11));
    fd::processEvents();
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "07"), QStringLiteral("O"));
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "08"), QString());
}

TEST_F(Medication, AnHourOfTheSheetProposesItsDoseTimeToTheDoseDialog)
{
    struct Case {
        const char* what;
        QVariantMap ingreso;
        const char* refused;   // "" = the dialog opens
    } cases[] = {
        {"admitted at 02:40 of the 11th", {{"FechaEnt", dateTime(2024, 3, 11)}, {"HoraEnt", dateTime(2024, 3, 11, 2, 40)}}, ""},
        {"admitted at 03:10", {{"FechaEnt", dateTime(2024, 3, 11)}, {"HoraEnt", dateTime(2024, 3, 11, 3, 10)}},
         "la Fecha de administración no puede ser Menor a la fecha del Ingreso"},
        {"hospitalized without a bed", {{"TipoSerOt", "H"}, {"CamaId", 0}},
         "Debe asignarle una Cama al Paciente para poder Administrarle los Médicamentos"},
        {"hospitalized with a bed", {{"TipoSerOt", "H"}, {"CamaId", 12}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replySheet({}, c.ingreso);
        clock.advanceSecs(60);
        TfrmBase* f = openSheet();
        ASSERT_NE(f, nullptr);
        messages.clear();
        const auto* before = request(kAdmM);
        const QPointer<TfrmBase> previous = before ? before->form : nullptr;
        reply("THospital.getAdmonPlanManejo", planManejo(false));
        onModal(kAdmM, [](TfrmBase& dlg) { dlg.Close(mrCancel); });
        dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "ACETAMINOFEN 500 MG"), QStringLiteral("tvSabanaHora02"));
        if (*c.refused) {
            EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.refused));
            continue;
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        const auto* opened = request(kAdmM);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->params, (QStringList{"IngresoId=1520", "NovedadId=40", "ItemId=1", "RegistroId=0",
                                               "FechaAdm=11/03/2024 02:00", "Operacion=0"}));
    }
}

TEST_F(Medication, AnInactiveLineHasNoLinksAndIgnoresClicks)
{
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    GridView* g = at<GridView>(f, "tvOrdenes");
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    auto linkText = [&](int item, const char* column) {
        novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, item});
        QString t = QStringLiteral("?");
        g->columnByName(QString::fromLatin1(column))->OnGetDisplayText(GridRecord(g, novedad->RecNo() - 1), t);
        return t;
    };
    EXPECT_EQ(linkText(1, "tvOrdenesAdministrar"), QStringLiteral("Administrar"));
    EXPECT_EQ(linkText(1, "tvOrdenesSuspender"), QStringLiteral("Suspender"));
    EXPECT_EQ(linkText(2, "tvOrdenesAdministrar"), QString());
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, novedad->RecNo() - 1), g->columnByName(QStringLiteral("tvOrdenesAdministrar"))),
              Qt::ArrowCursor);
    clickOrder(f, 40, 2, "tvOrdenesAdministrar");
    dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "DIPIRONA 1 G"), QStringLiteral("tvSabanaHora10"));
    EXPECT_EQ(request(kAdmM), nullptr);

    // Without "AMD" and "MED" the two link columns are gone.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    TfrmBase* sin = openSheet();
    GridView* g2 = at<GridView>(sin, "tvOrdenes");
    EXPECT_FALSE(g2->columnByName(QStringLiteral("tvOrdenesAdministrar"))->Visible());
    EXPECT_FALSE(g2->columnByName(QStringLiteral("tvOrdenesSuspender"))->Visible());
    for (const char* off : {"acSolicitarMed", "acSolicitarMat", "acDevolver", "acConsumir", "acEstadoCuenta", "acDisenoHoja"})
        EXPECT_FALSE(action(sin, QString::fromLatin1(off))->isEnabled()) << off;
}

// The sheet gives a dose from an hour and suspends from its "-" column: the first needs
// the right to give doses ("AMD"), the second the medical one ("MED"), as the order grid's
// "Administrar" and "Suspender" columns do.
TEST_F(Medication, TheSheetGivesOrSuspendsADoseOnlyWithItsRight)
{
    struct Case {
        const char* rights;
        const char* column;
        const char* opened;   // "" = no dose dialog
    } cases[] = {
        {"RUN=S,MED=S", "tvSabanaHora10", ""},
        {"RUN=S,MED=S", "tvSabanaSuspender", "Operacion=4"},
        {"RUN=S,AMD=S", "tvSabanaHora10", "Operacion=0"},
        {"RUN=S,AMD=S", "tvSabanaSuspender", ""},
    };
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.column);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        TfrmBase* f = openSheet();
        ASSERT_NE(f, nullptr);
        messages.clear();
        opened = 0;
        reply("THospital.getAdmonPlanManejo", planManejo(false));
        onModal(kAdmM, [&opened](TfrmBase& dlg) {
            ++opened;
            dlg.Close(mrCancel);
        });
        dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "ACETAMINOFEN 500 MG"), QString::fromLatin1(c.column));
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        if (!*c.opened) {
            EXPECT_EQ(opened, 0);
            continue;
        }
        EXPECT_EQ(opened, 1);
        const auto* r = request(kAdmM);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->params.contains(QString::fromLatin1(c.opened))) << s(r->params.join(' '));
    }
}

TEST_F(Medication, ANewDoseOrASuspensionOpensOnTheLinesDoseInFocus)
{
    // The line 40/1 has two doses. A new dose, a suspension and a sheet hour send the
    // line's dose in focus as the dialog's record, as a modification does, not 0.
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1), dosis(40, 1, 2, dateTime(2024, 3, 10, 9, 0), 1)}, {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* operacion;
    } cases[] = {
        {"Administrar", [&] { clickOrder(f, 40, 1, "tvOrdenesAdministrar"); }, "Operacion=0"},
        {"Suspender", [&] { clickOrder(f, 40, 1, "tvOrdenesSuspender"); }, "Operacion=4"},
        {"a sheet hour, the second dose focused",
         [&] {
             ASSERT_TRUE(detalle->Locate(QStringLiteral("RegistroId"), 2));
             dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "ACETAMINOFEN 500 MG"), QStringLiteral("tvSabanaHora10"));
         },
         "Operacion=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dataset(f, "tbNovedad")->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
        fd::processEvents();
        reply("THospital.getAdmonPlanManejo", planManejo(false));
        int opened = 0;
        onModal(kAdmM, [&opened](TfrmBase& dlg) {
            ++opened;
            dlg.Close(mrCancel);
        });
        c.act();
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        ASSERT_EQ(opened, 1);
        const int enFoco = detalle->FieldByName(QStringLiteral("RegistroId"))->AsInteger();
        EXPECT_NE(enFoco, 0);
        const QString registro = QStringLiteral("RegistroId=") + QString::number(enFoco);
        const auto* r = request(kAdmM);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->params.contains(registro)) << s(r->params.join(' '));
        EXPECT_TRUE(r->params.contains(QString::fromLatin1(c.operacion))) << s(r->params.join(' '));
        EXPECT_EQ(lastParams("THospital.getAdmonPlanManejo").value(3), registro);
    }
    // The sheet hour kept the focused second dose.
    EXPECT_TRUE(request(kAdmM)->params.contains(QStringLiteral("RegistroId=2")));
}

TEST_F(Medication, TheDoseDialogChecksQuantityAndBatchBeforeSaving)
{
    reply("THospital.getAdmonPlanManejo", planManejo(true));
    reply("THospital.getLotesBalanceIng",
          Reply().table("result", {"LoteNro:S20", "Vencimiento:D", "Cantidad:C"},
                        {{"L1", dateTime(2025, 12, 31), 3}, {"L0", dateTime(2024, 6, 30), 0}, {"L2", dateTime(2026, 1, 31), 1}}));
    TfrmBase* dlg = open(kAdmM, {"IngresoId=1520", "NovedadId=41", "ItemId=1", "RegistroId=0", "FechaAdm=30/12/1899",
                                 "Operacion=0"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getAdmonPlanManejo"), (QStringList{"IngresoId=1520", "NovedadId=41", "ItemId=1", "RegistroId=0"}));
    EXPECT_EQ(lastParams("THospital.getLotesBalanceIng"), (QStringList{"IngresoId=1520", "ProductoId=302"}));
    EXPECT_EQ(items(dlg, "cbLote"), (QStringList{"L1 Vence: 31/12/2025", "L2 Vence: 31/01/2026"}));
    // A dose-based order: the dose is typed, in the administration unit; no date given:
    // the server's time.
    EXPECT_EQ(at<Label>(dlg, "lbCantidad")->text(), QStringLiteral("Dosis Admin :"));
    EXPECT_EQ(at<Label>(dlg, "lbUnidad")->text(), QStringLiteral("MG"));
    EXPECT_EQ(at<DateEdit>(dlg, "dbFechaAdm")->Date(), dateTime(2024, 3, 10));
    EXPECT_EQ(at<TimeEdit>(dlg, "edHoraAdm")->Time(), QTime(22, 0));
    EXPECT_TRUE(at<QWidget>(dlg, "cbIndDosis")->isVisibleTo(dlg));

    // Next dose: 6 o'clock is the next morning, 23 the same night.
    at<SpinEdit>(dlg, "edHora")->setValue(6);
    EXPECT_EQ(dataset(dlg, "tbAtencion")->FieldByName("FechaSig")->AsDateTime(), dateTime(2024, 3, 11, 6, 0));
    at<SpinEdit>(dlg, "edHora")->setValue(23);
    EXPECT_EQ(dataset(dlg, "tbAtencion")->FieldByName("FechaSig")->AsDateTime(), dateTime(2024, 3, 10, 23, 0));

    EXPECT_EQ(s(accept(dlg)), "No se ha especificado la Cantidad Administrada o la cantidad especificada no es un valor válido");
    EXPECT_TRUE(calls("THospital.guardarAdmMedicamento").isEmpty());
    dlg->Close(mrCancel);
    fd::processEvents();

    // No batch left: a new vial needs one; a dose from a vial already open does not.
    reply("THospital.getLotesBalanceIng", Reply().table("result", {"LoteNro:S20", "Vencimiento:D", "Cantidad:C"}, {}));
    clock.advanceSecs(60);
    dlg = open(kAdmM, {"IngresoId=1520", "NovedadId=41", "ItemId=1", "RegistroId=0", "FechaAdm=10/03/2024 22:00",
                       "Operacion=0"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(typeInto(dlg, "dbCantidad", "500"), QString());
    at<CheckBox>(dlg, "cbIndDosis")->setChecked(true);
    EXPECT_EQ(dataset(dlg, "tbAtencion")->FieldByName("CantidadAdm")->AsCurrency(), Currency::fromInt(1));
    EXPECT_EQ(s(accept(dlg)), "No se ha especificado el Número del Lote");
    at<CheckBox>(dlg, "cbIndDosis")->setChecked(false);
    EXPECT_EQ(dataset(dlg, "tbAtencion")->FieldByName("CantidadAdm")->AsCurrency(), Currency());
    reply("THospital.guardarAdmMedicamento",
          guardado(orden(41, 1, "M0401", "CEFAZOLINA 1 G", {{"DosisAdm", 1000}}),
                   dosis(41, 1, 9, dateTime(2024, 3, 10, 22, 0), 0)));
    EXPECT_EQ(s(accept(dlg)), "");
    const QVariantMap saved = savedRecord("THospital.guardarAdmMedicamento");
    EXPECT_EQ(lastParamNames("THospital.guardarAdmMedicamento"), (QStringList{"Operacion", "Registro"}));
    EXPECT_EQ(saved.value("DosisAdm").toDouble(), 500.0);
    EXPECT_EQ(saved.value("CantidadAdm").toDouble(), 0.0);
    EXPECT_EQ(saved.value("PrimerDosis").toString(), QStringLiteral("N"));
    EXPECT_EQ(saved.value("FechaAdm").toLongLong(), naive::toUnixSeconds(dateTime(2024, 3, 10, 22, 0)));
}

TEST_F(Medication, ADoseOrSuspensionAnsweredWithoutItsRecordIsNotOpened)
{
    // The dialog's reply comes without the administration record: giving a dose or
    // suspending says so instead of failing on a closed table.
    Reply sinRegistro;
    sinRegistro.member("Novedad", rowsJson({"ProductoId:I", "NombreProd:S120", "UnidadInv:S10", "UnidadAdm:S10",
                                            "Descripcion:S200", "Cantidad:C", "Despacho:C", "IndDosis:S1", "DetalleInv:S1"},
                                           {{{"ProductoId", 301}, {"NombreProd", "ACETAMINOFEN 500 MG"}, {"UnidadInv", "TAB"},
                                             {"UnidadAdm", "MG"}, {"Cantidad", 3}, {"Despacho", 2}, {"IndDosis", "N"},
                                             {"DetalleInv", "N"}}}));
    reply("THospital.getAdmonPlanManejo", sinRegistro.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 10, 22, 0)}}));
    for (const char* operacion : {"Operacion=0", "Operacion=4"}) {
        SCOPED_TRACE(operacion);
        messages.clear();
        EXPECT_EQ(refusedOpening(kAdmM, {"IngresoId=1520", "NovedadId=40", "ItemId=1", "RegistroId=0",
                                         "FechaAdm=11/03/2024 02:00", QString::fromLatin1(operacion)}),
                  QStringLiteral("El servidor no devolvió el registro de administración del medicamento."));
    }
}

TEST_F(Medication, GivingMoreThanOrderedWarnsAndStillSaves)
{
    reply("THospital.getAdmonPlanManejo", planManejo(false));
    TfrmBase* dlg = open(kAdmM, {"IngresoId=1520", "NovedadId=40", "ItemId=1", "RegistroId=0",
                                 "FechaAdm=11/03/2024 02:00", "Operacion=0"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    EXPECT_FALSE(at<QWidget>(dlg, "cbLote")->isVisibleTo(dlg));
    EXPECT_EQ(at<TimeEdit>(dlg, "edHoraAdm")->Time(), QTime(2, 0));
    messages.clear();
    auto leaveWith = [&](const char* cantidad) {
        EXPECT_EQ(typeInto(dlg, "dbCantidad", cantidad), QString());
        fd::focus(at<QWidget>(dlg, "dbCantidad"));
        fd::focus(at<QWidget>(dlg, "dbObservacion"));
        fd::processEvents();
    };
    leaveWith("1");   // 2 given + 1 = the 3 ordered
    EXPECT_TRUE(messages.texts().isEmpty());
    leaveWith("2");
    EXPECT_EQ(messages.texts(), QStringList{"Se ha superado la cantidad requerida en el Plan de Manejo"});
    messages.clear();
    reply("THospital.guardarAdmMedicamento",
          Reply()
              .table("result", {"NovedadId:I", "ItemId:I", "Despacho:C"}, {{40, 1, 4}})
              .table("Detalle", kAdmColumns, {{40, 1, 9, dateTime(2024, 3, 11, 2, 0), 2, 0, "", "ENF. RUIZ", 15, "U", "M0301"}}));
    EXPECT_EQ(s(accept(dlg)), "");
    EXPECT_EQ(savedRecord("THospital.guardarAdmMedicamento").value("CantidadAdm").toDouble(), 2.0);
}

TEST_F(Medication, ADoseGivenAndASuspensionComeBackOntoTheSheet)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1), dosis(40, 1, 2, dateTime(2024, 3, 10, 9, 0), 1, 77)}, {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    reply("THospital.getAdmonPlanManejo", planManejo(false));
    reply("THospital.guardarAdmMedicamento",
          guardado(orden(40, 1, "M0301", "ACETAMINOFEN 500 MG", {{"Despacho", 3}}), dosis(40, 1, 10, dateTime(2024, 3, 11, 2, 0), 1)));
    onModal(kAdmM, [this](TfrmBase& dlg) { EXPECT_EQ(s(accept(&dlg)), ""); });
    dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "ACETAMINOFEN 500 MG"), QStringLiteral("tvSabanaHora02"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "02"), QStringLiteral("O"));
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    EXPECT_EQ(novedad->FieldByName("Despacho")->AsCurrency(), Currency::fromInt(3));
    EXPECT_EQ(novedad->FieldByName("DosisAdm")->AsCurrency(), Currency::fromInt(3));   // the rule ran on it

    // A suspension: quantity 0, no batch, appended as a record.
    reply("THospital.SuspenderMedicamento",
          guardado(orden(40, 1, "M0301", "ACETAMINOFEN 500 MG", {{"Estado", "SU"}, {"Despacho", 3}}), dosis(40, 1, 11, dateTime(2024, 3, 10, 15, 0), 0)));
    onModal(kAdmM, [this](TfrmBase& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Suspender Medicamento"));
        EXPECT_FALSE(at<QWidget>(&dlg, "dbCantidad")->isEnabled());
        EXPECT_EQ(s(accept(&dlg)), "");
    });
    clickOrder(f, 40, 1, "tvOrdenesSuspender");
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParamNames("THospital.SuspenderMedicamento"), QStringList{"Registro"});
    EXPECT_EQ(savedRecord("THospital.SuspenderMedicamento").value("CantidadAdm").toDouble(), 0.0);
    EXPECT_EQ(request(kAdmM)->results.value(request(kAdmM)->results.indexOf(QRegularExpression("^Operacion=.*"))),
              QStringLiteral("Operacion=0"));
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "15"), QStringLiteral("X"));
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    EXPECT_EQ(text(novedad, "Estado"), QStringLiteral("SU"));
    EXPECT_EQ(text(novedad, "Suspender"), QString());
    EXPECT_EQ(dataset(f, "tbDetalle")->RecordCount(), 4);
}

TEST_F(Medication, TheFirstDoseOfASheetAnsweredWithoutDosesComesOntoIt)
{
    // No dose given yet: the sheet's reply leaves the doses out. The first one given is
    // saved and shown, instead of being dropped from the sheet (and given again).
    Reply sinDosis;
    sinDosis.member("result", rowsJson(kOrdenColumns, ordenes()));
    sinDosis.member("Ingreso", rowsJson({"IngresoId:I", "Estado:S2", "TipoSerOt:S2", "CamaId:I", "FechaEnt:D", "HoraEnt:D",
                                         "FechaSal:D"},
                                        {ingresoRow({})}));
    reply("THospital.getAdmonPlanManejoDet", sinDosis.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 12, 9, 0)}}));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    reply("THospital.getAdmonPlanManejo", planManejo(false));
    reply("THospital.guardarAdmMedicamento",
          guardado(orden(40, 1, "M0301", "ACETAMINOFEN 500 MG", {{"Despacho", 3}}), dosis(40, 1, 10, dateTime(2024, 3, 11, 2, 0), 1)));
    onModal(kAdmM, [this](TfrmBase& dlg) { EXPECT_EQ(s(accept(&dlg)), ""); });
    dblClickCell(at<GridView>(f, "tvSabana"), sheetRow(f, "ACETAMINOFEN 500 MG"), QStringLiteral("tvSabanaHora02"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "02"), QStringLiteral("O"));
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    ASSERT_TRUE(detalle->Active());
    EXPECT_EQ(detalle->Lookup(QStringLiteral("RegistroId"), 10, QStringLiteral("NovedadId")).toInt(), 40);
}

TEST_F(Medication, OnlyOnesOwnDosesCanBeModifiedOrDeleted)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1), dosis(40, 1, 2, dateTime(2024, 3, 10, 9, 0), 1, 77)}, {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    fd::processEvents();
    GridView* detalle = at<GridView>(f, "tvDetalle");
    ASSERT_EQ(detalle->recordCount(), 2);
    // Another nurse's dose: no link, no dialog.
    clickDetail(f, 1, "tvDetalleModificar");
    EXPECT_EQ(request(kAdmM), nullptr);

    reply("THospital.getAdmonPlanManejo",
          planManejo(false, {{{"IngresoId", 1520}, {"NovedadId", 40}, {"ItemId", 1}, {"RegistroId", 1},
                              {"ProductoId", 301}, {"FechaAdm", dateTime(2024, 3, 10, 8, 0)},
                              {"FechaSig", dateTime(2024, 3, 10, 16, 0)}, {"CantidadAdm", 1}, {"DosisAdm", 0},
                              {"Observacion", ""}, {"LoteNro", "."}, {"PrimerDosis", "S"}}}));
    reply("THospital.guardarAdmMedicamento",
          guardado(orden(40, 1, "M0301", "ACETAMINOFEN 500 MG", {{"Despacho", 1}}), dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1)));
    onModal(kAdmM, [this](TfrmBase& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Eliminar Administrar Medicamento"));
        EXPECT_FALSE(at<QWidget>(&dlg, "dbObservacion")->isEnabled());
        EXPECT_EQ(s(accept(&dlg)), "");
    });
    clickDetail(f, 0, "tvDetalleEliminar");
    const auto* opened = request(kAdmM);
    ASSERT_NE(opened, nullptr) << s(messages.texts().join('\n'));
    EXPECT_TRUE(opened->params.contains(QStringLiteral("RegistroId=1")));
    EXPECT_TRUE(opened->params.contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(lastParams("THospital.guardarAdmMedicamento").value(0), QStringLiteral("Operacion=2"));
    EXPECT_EQ(cell(f, "ACETAMINOFEN 500 MG", "08"), QString());
    EXPECT_EQ(dataset(f, "tbDetalle")->Lookup(QStringLiteral("RegistroId"), 1, QStringLiteral("RegistroId")), QVariant());
}

TEST_F(Medication, AStoredDoseOpensWithItsOwnNextDoseUntilTheHourIsChanged)
{
    // Yesterday evening's dose, modified today (no date from the sheet: the server's
    // 10/03 22:00): its next dose stays the stored one, in the record as on the wire.
    reply("THospital.getAdmonPlanManejo",
          planManejo(false, {{{"IngresoId", 1520}, {"NovedadId", 40}, {"ItemId", 1}, {"RegistroId", 1},
                              {"ProductoId", 301}, {"FechaAdm", dateTime(2024, 3, 9, 21, 0)},
                              {"FechaSig", dateTime(2024, 3, 10, 5, 0)}, {"CantidadAdm", 1}, {"DosisAdm", 0},
                              {"Observacion", ""}, {"LoteNro", "."}, {"PrimerDosis", "S"}}}));
    struct Case {
        const char* name;
        int hour;   // typed by the user; -1 leaves the box as it opened
        QDateTime sent;
    } cases[] = {
        {"untouched", -1, dateTime(2024, 3, 10, 5, 0)},
        {"hour typed", 23, dateTime(2024, 3, 9, 23, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* dlg = open(kAdmM, {"IngresoId=1520", "NovedadId=40", "ItemId=1", "RegistroId=1",
                                     "FechaAdm=30/12/1899", "Operacion=1"});
        ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
        TClientDataSet* atencion = dataset(dlg, "tbAtencion");
        EXPECT_EQ(at<SpinEdit>(dlg, "edHora")->value(), 5);
        EXPECT_EQ(atencion->FieldByName("FechaSig")->AsDateTime(), dateTime(2024, 3, 10, 5, 0));
        EXPECT_EQ(atencion->State(), dsBrowse);
        if (c.hour >= 0)
            at<SpinEdit>(dlg, "edHora")->setValue(c.hour);
        reply("THospital.guardarAdmMedicamento",
              guardado(orden(40, 1, "M0301", "ACETAMINOFEN 500 MG"), dosis(40, 1, 1, dateTime(2024, 3, 9, 21, 0), 1)));
        EXPECT_EQ(s(accept(dlg)), "");
        const QVariantMap saved = savedRecord("THospital.guardarAdmMedicamento");
        EXPECT_EQ(saved.value("FechaSig").toLongLong(), naive::toUnixSeconds(c.sent));
        EXPECT_EQ(saved.value("FechaAdm").toLongLong(), naive::toUnixSeconds(dateTime(2024, 3, 9, 21, 0)));
        fd::processEvents();
    }
}

TEST_F(Medication, AReturnedRowWithoutItsOwnRowChangesNothing)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1)}, {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    reply("THospital.getAdmonPlanManejo",
          planManejo(false, {{{"IngresoId", 1520}, {"NovedadId", 40}, {"ItemId", 1}, {"RegistroId", 1},
                              {"ProductoId", 301}, {"FechaAdm", dateTime(2024, 3, 10, 8, 0)},
                              {"FechaSig", dateTime(2024, 3, 10, 16, 0)}, {"CantidadAdm", 1}, {"LoteNro", "."},
                              {"PrimerDosis", "S"}}}));
    // The server answers with rows of other keys (a line and a record this sheet lacks).
    reply("THospital.guardarAdmMedicamento",
          guardado(orden(40, 9, "M0999", "OTRO", {{"Despacho", 7}}), dosis(40, 9, 55, dateTime(2024, 3, 10, 10, 0), 3)));
    onModal(kAdmM, [this](TfrmBase& dlg) {
        // Modifying: the record's day and time apart, its next-dose hour, its batch fixed.
        EXPECT_EQ(at<TimeEdit>(&dlg, "edHoraAdm")->Time(), QTime(8, 0));
        EXPECT_EQ(at<SpinEdit>(&dlg, "edHora")->Value(), 16);
        EXPECT_EQ(s(accept(&dlg)), "");
    });
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    fd::processEvents();
    clickDetail(f, 0, "tvDetalleModificar");
    ASSERT_NE(request(kAdmM), nullptr);
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    detalle->CancelRange();
    EXPECT_EQ(detalle->RecordCount(), 1);
    EXPECT_EQ(detalle->Lookup(QStringLiteral("RegistroId"), 1, QStringLiteral("CantidadAdm")).toDouble(), 1.0);
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    EXPECT_EQ(novedad->FieldByName("Despacho")->AsCurrency(), Currency::fromInt(2));
    EXPECT_EQ(novedad->RecordCount(), 3);
}

TEST_F(Medication, TheBatchDialogAcceptsOnlyABatchOfTheProduct)
{
    reply("TInventar.getLoteXCodigo", Reply().table("result", {"LoteNro:S20"}, {}));
    TfrmBase* dlg = open(QStringLiteral("TfrmPatientAdmissionLote"),
                         {"DetalleInv=L", "ProductoId=302", "BodegaId=4", "CodigoProd=M0401"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(at<Label>(dlg, "lbCodigoProd")->text(), QStringLiteral("M0401"));
    EXPECT_EQ(s(accept(dlg)), "No ha especificado un Número de Lote");
    EXPECT_EQ(typeAndLeave(dlg, QStringLiteral("cbLoteNro"), QStringLiteral("x9")), QStringLiteral("Lote Número : no Encontrado"));
    EXPECT_EQ(lastParams("TInventar.getLoteXCodigo"), (QStringList{"BodegaId=4", "ProductoId=302", "LoteNro=X9"}));
    dlg->Close(mrCancel);
    fd::processEvents();

    reply("TInventar.getLoteXCodigo", Reply().table("result", {"LoteNro:S20"}, {{"L1"}}));
    bool finished = false;
    QStringList results;
    const int modal = pickList(QStringLiteral("TfrmPatientAdmissionLote"),
                               {"DetalleInv=L", "ProductoId=302", "BodegaId=4", "CodigoProd=M0401"},
                               [this](TfrmBase& lote) {
                                   EXPECT_EQ(typeAndLeave(&lote, QStringLiteral("cbLoteNro"), QStringLiteral("l1")), QString());
                                   EXPECT_EQ(s(accept(&lote)), "");
                               },
                               finished, results);
    EXPECT_EQ(modal, int(mrOk));
    EXPECT_EQ(results, QStringList{"LoteNro=L1"});
}

TEST_F(Medication, ThePharmacyFormsAndTheStockTab)
{
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    at<PageControl>(f, "pcAtencion")->setCurrentIndex(2);
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getInventarioIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(dataset(f, "tbDespacho")->RecordCount(), 1);

    struct Case {
        const char* action;
        const char* tipo;
    } moves[] = {{"acDevolver", "D"}, {"acConsumir", "C"}, {"acEstadoCuenta", "F"}};
    for (const Case& c : moves) {
        SCOPED_TRACE(c.action);
        picklists::script(QStringLiteral("TfrmPatientStatementDevl"), {QStringLiteral("Operacion=0")});
        const int loads = int(calls("THospital.getInventarioIngreso").size());
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        fd::processEvents();
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientStatementDevl")).last(),
                  (QStringList{"IngresoId=1520", QStringLiteral("TipoMovId=") + QString::fromLatin1(c.tipo)}));
        EXPECT_EQ(int(calls("THospital.getInventarioIngreso").size()), loads + 1);
    }

    // A request that came back opens its print with its number; none, nothing.
    picklists::scriptResults(QStringLiteral("TfrmPatientStatementSolF"),
                             {picklists::ResultLine::table("Solicitud", {"SolicitaId:I"}, {{77}})});
    ASSERT_TRUE(run(f, QStringLiteral("acSolicitarMed")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientStatementSolF")).last(), QStringList{"IngresoId=1520"});
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmStoreRequestsISol")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmStoreRequestsISol")).last(), QStringList{"SolicitaId=77"});
    picklists::script(QStringLiteral("TfrmPatientStatementSolM"), {QStringLiteral("Operacion=0")});
    ASSERT_TRUE(run(f, QStringLiteral("acSolicitarMat")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmStoreRequestsISol")).size(), 1);

    // A closed admission moves no stock.
    replySheet({}, {{"Estado", "CE"}});
    clock.advanceSecs(60);
    TfrmBase* cerrado = openSheet();
    for (const char* off : {"acSolicitarMed", "acDevolver"})
        EXPECT_FALSE(action(cerrado, QString::fromLatin1(off))->isEnabled()) << off;
}

// A movement or a request the server made is never offered again by what follows it:
// the stock read again that fails is shown once the movement's dialog is gone, and the
// request's print opens only once the request's dialog is gone.
TEST_F(Medication, WhatFollowsAMovementOrARequestWaitsUntilItsDialogIsGone)
{
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    server.on(QStringLiteral("THospital.getInventarioIngreso"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const QString devl = QStringLiteral("TfrmPatientStatementDevl");
    picklists::script(devl, {QStringLiteral("Operacion=0")});
    picklists::stayOpen(devl);
    bool devlOpen = false;
    onModal(devl, [&devlOpen](TfrmBase& d) {
        // As its Aceptar does once the movement is made: errors shown, not thrown.
        guarded([&d] { picklists::answerNow(&d); });
        devlOpen = d.isVisible();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acDevolver")));
    fd::processEvents();
    picklists::stayOpen(devl, false);
    EXPECT_FALSE(devlOpen) << "the dialog of a movement made stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("Sin conexión")).size(), 1) << s(messages.texts().join('\n'));

    picklists::scriptResults(QStringLiteral("TfrmPatientStatementSolF"),
                             {picklists::ResultLine::table("Solicitud", {"SolicitaId:I"}, {{77}})});
    bool solFOpen = true;
    onModal(QStringLiteral("TfrmStoreRequestsISol"), [this, &solFOpen](TfrmBase&) {
        const auto* pedido = request(QStringLiteral("TfrmPatientStatementSolF"));
        solFOpen = pedido && pedido->form && pedido->form->isVisible();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acSolicitarMed")));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmStoreRequestsISol")).size(), 1);
    EXPECT_FALSE(solFOpen) << "the request's print opened while the request's dialog was still up";
}

TEST_F(Medication, ThePrintsTakeTheirPeriodAndDatasetsInOrder)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 1, 8, 0), 1), dosis(40, 1, 2, dateTime(2024, 3, 15, 23, 0), 1),
                dosis(40, 1, 3, dateTime(2024, 3, 16, 0, 0), 1), dosis(41, 1, 4, dateTime(2024, 2, 29, 8, 0), 1)},
               {});
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp:S80"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);

    struct Period {
        const char* ini;
        const char* fin;
        const char* refused;
    } faults[] = {
        {"", "15/03/2024", "No se a diligenciado la Fecha Inicial "},
        {"01/03/2024", "", "No se a diligenciado la Fecha Final "},
        {"16/03/2024", "15/03/2024", "Las Fechas Inicial es mayor a la Fecha Final"},
    };
    // The period dialog is kept by the sheet, so each print shows the same one.
    auto withPeriod = [](std::function<void(TfrmBase&)> fn) {
        fd::whenModal([fn](QWidget* modal) {
            auto* dlg = qobject_cast<TfrmBase*>(modal);
            if (!dlg && modal)
                dlg = modal->findChild<TfrmBase*>();
            if (!dlg) {
                ADD_FAILURE() << "no period dialog";
                if (modal)
                    modal->close();
                return;
            }
            EXPECT_EQ(dlg->Caption(), QStringLiteral("Medicamentos Suministrados"));
            fn(*dlg);
            if (dlg->isShownModally())
                dlg->Close(mrCancel);
        });
    };
    for (const Period& p : faults) {
        SCOPED_TRACE(p.refused);
        withPeriod([&](TfrmBase& dlg) {
            for (auto [box, value] : {std::pair{"edFechaIni", p.ini}, std::pair{"edFechaFin", p.fin}}) {
                auto* d = at<DateEdit>(&dlg, QString::fromLatin1(box));
                if (*value)
                    d->setEditValue(naive::dateTime(QDate::fromString(QString::fromLatin1(value), QStringLiteral("dd/MM/yyyy"))));
                else
                    d->clear();
            }
            EXPECT_EQ(s(accept(&dlg)), p.refused);
        });
        ASSERT_TRUE(run(f, QStringLiteral("acPrelimHoja")));
        fd::processEvents();
    }
    EXPECT_TRUE(ui.entries.empty());

    withPeriod([this](TfrmBase& dlg) {
        at<DateEdit>(&dlg, "edFechaIni")->setEditValue(dateTime(2024, 3, 1));
        at<DateEdit>(&dlg, "edFechaFin")->setEditValue(dateTime(2024, 3, 15));
        EXPECT_EQ(s(accept(&dlg)), "");
        EXPECT_EQ(dlg.Results().values(QStringLiteral("FechaIni")), QStringLiteral("01/03/2024"));
        EXPECT_EQ(dlg.Results().values(QStringLiteral("FechaFin")), QStringLiteral("16/03/2024"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimHoja")));
    fd::processEvents();
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONMEDC"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Ordenes", "Detalle"}));
    TClientDataSet* copia = dataset(f, "tbTrabajo");
    // From the 1st to before the 16th, with each plan's speciality.
    EXPECT_EQ(copia->RecordCount(), 2);
    EXPECT_EQ(text(copia, "NombreEsp"), QStringLiteral("MEDICINA GENERAL"));

    // Reopened, the dialog shows the last period; the report by service takes every record.
    withPeriod([this](TfrmBase& dlg) { EXPECT_EQ(at<DateEdit>(&dlg, "edFechaIni")->Date(), dateTime(2024, 3, 1)); });
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimAdm")));
    fd::processEvents();
    EXPECT_EQ(ui.entries.size(), 1u);
    ASSERT_TRUE(run(f, QStringLiteral("acPrelimServ")));
    fd::processEvents();
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("PATIENTADMISSIONMEDS"));
    EXPECT_EQ(dataset(f, "tbTrabajo")->RecordCount(), 4);
}

// ---------------------------------------------------------------- pharmacy request

TEST_F(Medication, ThePharmacyRequestOfAPlanKeepsMedicinesAndMaterials)
{
    const QStringList columns = {"ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S2",
                                 "Cantidad:C", "Requerido:C"};
    reply("THospital.getNovedadDataOrden",
          Reply().table("Detalle", columns,
                        {{1, 301, "M0301", "ACETAMINOFEN", "M", 2.6, 0},
                         {2, 890, "890201", "CONSULTA", "P", 1, 0},
                         {3, 501, "T0501", "JERINGA 5 ML", "T", 10, 4}}));
    TfrmBase* dlg = open(QStringLiteral("TfrmPatientAdmissionReqs"), {"IngresoId=1520", "NovedadId=40"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadDataOrden"), (QStringList{"IngresoId=1520", "NovedadId=40"}));
    TClientDataSet* detalle = dataset(dlg, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 2);
    EXPECT_EQ(detalle->Lookup(QStringLiteral("ItemId"), 1, QStringLiteral("CantidadReq")).toInt(), 3);
    EXPECT_EQ(detalle->Lookup(QStringLiteral("ItemId"), 3, QStringLiteral("CantidadReq")).toInt(), 10);

    // Above 100 is refused as typed; the grid's other columns take no focus.
    GridView* g = at<GridView>(dlg, "tvDetalle");
    GridColumn* req = g->columnByName(QStringLiteral("tvDetalleCantidadReq"));
    QVariant value(QStringLiteral("150"));
    QString error;
    bool failed = false;
    req->Properties.OnValidate(value, error, failed);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(g->postCellValue(0, req, 150));
    EXPECT_TRUE(g->postCellValue(0, req, 100));
    EXPECT_FALSE(g->columnByName(QStringLiteral("tvDetalleNombreProd"))->Options.Focusing);

    reply("THospital.GenerarSolicitudInv", Reply().table("result", {"SolicitaId:I"}, {{77}}));
    EXPECT_EQ(s(accept(dlg)), "");
    EXPECT_EQ(lastParamNames("THospital.GenerarSolicitudInv"), (QStringList{"IngresoId", "NovedadId", "Detalle"}));

    // A plan of procedures only: an empty request still goes to the server.
    reply("THospital.getNovedadDataOrden", Reply().table("Detalle", columns, {{2, 890, "890201", "CONSULTA", "P", 1, 0}}));
    TfrmBase* vacio = open(QStringLiteral("TfrmPatientAdmissionReqs"), {"IngresoId=1520", "NovedadId=42"});
    ASSERT_NE(vacio, nullptr);
    EXPECT_EQ(dataset(vacio, "tbDetalle")->RecordCount(), 0);
    const int sent = int(calls("THospital.GenerarSolicitudInv").size());
    EXPECT_EQ(s(accept(vacio)), "");
    EXPECT_EQ(int(calls("THospital.GenerarSolicitudInv").size()), sent + 1);
}

TEST_F(Medication, ThePharmacyRequestTakesWholeQuantitiesOnly)
{
    // The request is counted in whole units: a fraction is refused as typed (never rounded
    // behind the user's back), whichever decimal separator it is written with.
    reply("THospital.getNovedadDataOrden",
          Reply().table("Detalle", {"ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S2", "Cantidad:C",
                                    "Requerido:C"},
                        {{1, 301, "M0301", "ACETAMINOFEN", "M", 2, 0}}));
    TfrmBase* dlg = open(QStringLiteral("TfrmPatientAdmissionReqs"), {"IngresoId=1520", "NovedadId=40"});
    ASSERT_NE(dlg, nullptr) << s(messages.texts().join('\n'));
    GridColumn* req = at<GridView>(dlg, "tvDetalle")->columnByName(QStringLiteral("tvDetalleCantidadReq"));
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"3", false},   {" 7 ", false}, {"0", false},   {"100", false}, {"", false},   {"4,0", false},
                 {"2.5", true},  {"2,5", true},  {"0.4", true},  {"150", true},  {"-1", true},  {"abc", true}};
    for (const auto& c : cases) {
        QVariant value(QString::fromLatin1(c.typed));
        QString error;
        bool failed = false;
        req->Properties.OnValidate(value, error, failed);
        EXPECT_EQ(failed, c.refused) << c.typed;
        if (c.refused)
            EXPECT_EQ(error, QStringLiteral("La cantidad solicitada debe ser un número entero entre 0 y 100")) << c.typed;
    }
}

TEST_F(Medication, APharmacyRequestMadeClosesItsDialogEvenWhenItsOpenerCannotTakeIt)
{
    // The request is made; the opener fails on what comes back. The error is shown and the
    // dialog still closes, so a second "Aceptar" never asks the pharmacy again.
    reply("THospital.getNovedadDataOrden",
          Reply().table("Detalle", {"ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S2", "Cantidad:C",
                                    "Requerido:C"},
                        {{1, 301, "M0301", "ACETAMINOFEN", "M", 2, 0}}));
    reply("THospital.GenerarSolicitudInv", Reply().table("result", {"SolicitaId:I"}, {{77}}));
    QPointer<TfrmBase> dlg = open(QStringLiteral("TfrmPatientAdmissionReqs"), {"IngresoId=1520", "NovedadId=40"});
    ASSERT_FALSE(dlg.isNull()) << s(messages.texts().join('\n'));
    dlg->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo abrir la solicitud")); };
    messages.clear();
    accept(dlg);
    fd::processEvents();
    EXPECT_EQ(calls("THospital.GenerarSolicitudInv").size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo abrir la solicitud"))) << s(messages.texts().join('\n'));
    EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
}

TEST_F(Medication, APharmacyRequestAnsweredWithoutItsLinesIsNotOpened)
{
    // Without the plan's lines there is nothing to ask for: the dialog says so instead of
    // failing on a closed table.
    reply("THospital.getNovedadDataOrden", Reply().value("NovedadId", 40));
    EXPECT_EQ(refusedOpening(QStringLiteral("TfrmPatientAdmissionReqs"), {"IngresoId=1520", "NovedadId=40"}),
              QStringLiteral("El servidor no devolvió las líneas de la orden para la solicitud a farmacia."));
    EXPECT_TRUE(calls("THospital.GenerarSolicitudInv").isEmpty());
}

// A dose the server recorded closes its dialog even when the sheet cannot take the record
// it was answered with: the error is shown and the dose is not offered for a second Aceptar.
TEST_F(Medication, ADoseRecordedClosesItsDialogEvenWhenTheSheetCannotTakeIt)
{
    replySheet({dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 1)}, {});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr);
    reply("THospital.getAdmonPlanManejo",
          planManejo(false, {{{"IngresoId", 1520}, {"NovedadId", 40}, {"ItemId", 1}, {"RegistroId", 1},
                              {"ProductoId", 301}, {"FechaAdm", dateTime(2024, 3, 10, 8, 0)},
                              {"FechaSig", dateTime(2024, 3, 10, 16, 0)}, {"CantidadAdm", 1}, {"LoteNro", "."},
                              {"PrimerDosis", "S"}}}));
    // The record comes back without its key: the sheet cannot find its row.
    QStringList sinClave = kAdmColumns;
    sinClave.removeAll(QStringLiteral("RegistroId:I"));
    QVariantMap registro = dosis(40, 1, 1, dateTime(2024, 3, 10, 8, 0), 2);
    registro.remove(QStringLiteral("RegistroId"));
    Reply r;
    r.member("result", rowsJson(kOrdenColumns, {orden(40, 1, "M0301", "ACETAMINOFEN 500 MG", {{"Despacho", 2}})}));
    reply("THospital.guardarAdmMedicamento", r.member("Detalle", rowsJson(sinClave, {registro})));
    bool open = true;
    onModal(kAdmM, [&](TfrmBase& dlg) {
        accept(&dlg);
        open = dlg.isVisible();
    });
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_TRUE(novedad->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    fd::processEvents();
    clickDetail(f, 0, "tvDetalleModificar");
    fd::processEvents();
    ASSERT_NE(request(kAdmM), nullptr);
    EXPECT_EQ(calls("THospital.guardarAdmMedicamento").size(), 1);
    EXPECT_FALSE(open) << "the dialog of a dose already recorded stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("RegistroId")).size(), 1) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace padm
