// The nursing flow sheet: the day's load and its date limits, the rows a past day hides,
// the running totals and the intake, output and balance rows with the hour cells' text;
// the capture dialog (the hour before the current one, the values recorded for the chosen
// date and hour, the save) and the variable picker (default variables pre-selected); the
// sheet read again after either dialog.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace psf {
namespace {

const QString kSabn = QStringLiteral("TfrmPatientSafetyFormsSabn");
const QString kSReg = QStringLiteral("TfrmPatientSafetyFormsSReg");
const QString kSVar = QStringLiteral("TfrmPatientSafetyFormsSVar");

QStringList sheetColumns()
{
    QStringList out{"GrupoVarId:I", "NombreGrp:S60", "NombreVar:S60", "OrdenId:I", "Aplica:S1", "VariableId:I"};
    for (int h = 0; h < 24; ++h)
        out << QStringLiteral("DatoHor%1:C").arg(h);
    return out;
}

struct Var {
    int group;
    const char* groupName;
    const char* name;
    int order;
    const char* aplica;
    int id;
    QMap<int, double> hours;
};

QVariantList row(const Var& v)
{
    QVariantList out{v.group, v.groupName, v.name, v.order, v.aplica, v.id};
    for (int h = 0; h < 24; ++h)
        out << (v.hours.contains(h) ? QVariant(v.hours.value(h)) : QVariant());
    return out;
}

QByteArray lecturaSabana(const QList<Var>& vars, const QDateTime& fechaSys = dateTime(2024, 3, 5, 10, 15))
{
    QList<QVariantList> rows;
    for (const Var& v : vars)
        rows << row(v);
    Reply r;
    r.table("result", sheetColumns(), rows);
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"FechaSal:D"}, {ingreso({{"FechaSal", QVariant()}})}));
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

const Var kVital{1, "SIGNOS VITALES", "Frecuencia Cardiaca", 1, "S", 11, {}};
const Var kMedianoche{1, "SIGNOS VITALES", "Temperatura", 2, "N", 12, {{0, 37.5}}};
const Var kLiquidos{2, "INGRESOS", "Liquidos IV", 1, "S", 21, {{7, 100}, {8, 150}, {6, 20}}};
const Var kOral{2, "INGRESOS", "Via Oral", 2, "S", 22, {{8, 50}}};
const Var kDiuresis{3, "EGRESOS", "Diuresis", 1, "S", 31, {{8, 80}, {23, 40}}};
const Var kBalance{4, "BALANCE", "Balance Hidrico", 1, "N", 41, {}};

class FlowSheet : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getLecturaSabana", lecturaSabana({kVital, kMedianoche, kLiquidos, kOral, kDiuresis, kBalance}));
    }
    TfrmBase* openSheet() { return open(kSabn, {"IngresoId=1520"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
    static QStringList names(TfrmBase* f)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, "tbDetalle");
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QStringLiteral("NombreVar"))->AsString();
        return out;
    }
    static bool locate(TfrmBase* f, const char* name)
    {
        return dataset(f, "tbDetalle")->Locate(QStringLiteral("NombreVar"), QString::fromLatin1(name));
    }
    static QString cell(TfrmBase* f, const char* name, int hour)
    {
        TClientDataSet* rows = dataset(f, "tbDetalle");
        int i = 0;
        for (rows->First(); !rows->Eof(); rows->Next(), ++i)
            if (rows->FieldByName(QStringLiteral("NombreVar"))->AsString() == QLatin1String(name))
                return grid(f)->cellText(i, grid(f)->columnByField(QStringLiteral("DatoHor%1").arg(hour)));
        return QStringLiteral("<no row>");
    }
};

TEST_F(FlowSheet, OpeningReadsTheServersDayAndLimitsTheDates)
{
    TfrmBase* f = openSheet();
    ASSERT_EQ(calls("THospital.getLecturaSabana").size(), 1);
    EXPECT_EQ(lastParams("THospital.getLecturaSabana"),
              (QStringList{"IngresoId=1520",
                           QStringLiteral("FechaLct=%1").arg(naive::toUnixSeconds(naive::dateTime(naive::epochOfSerials())))}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sabana"));
    auto* fecha = at<DateEdit>(f, "btFechaLct");
    EXPECT_EQ(fecha->Date(), dateTime(2024, 3, 5));
    EXPECT_EQ(fecha->minimumDate(), QDate(2024, 2, 29));
    EXPECT_EQ(fecha->maximumDate(), QDate(2024, 3, 5));
    QStringList hours;
    for (int i = 0; i < grid(f)->ColumnCount(); ++i)
        if (grid(f)->Columns(i)->FieldName().startsWith(QLatin1String("DatoHor")))
            hours << grid(f)->Columns(i)->Caption();
    EXPECT_EQ(hours, (QStringList{"07", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                  "21", "22", "23", "00", "01", "02", "03", "04", "05", "06"}));
    EXPECT_TRUE(enabled(f, "acNuevo"));
    EXPECT_TRUE(enabled(f, "acVariable"));
}

TEST_F(FlowSheet, APastDayShowsOnlyTheRowsThatCarryAReading)
{
    TfrmBase* f = openSheet();
    // Today: a variable chosen for the patient stays without readings.
    EXPECT_TRUE(names(f).contains(QStringLiteral("Frecuencia Cardiaca")));
    at<DateEdit>(f, "btFechaLct")->setDate(dateTime(2024, 3, 4));
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 2);
    EXPECT_EQ(lastParams("THospital.getLecturaSabana").value(1),
              QStringLiteral("FechaLct=%1").arg(naive::toUnixSeconds(dateTime(2024, 3, 4))));
    const QStringList shown = names(f);
    EXPECT_FALSE(shown.contains(QStringLiteral("Frecuencia Cardiaca")));
    // Only hour 0 read; the balance group always stays.
    EXPECT_TRUE(shown.contains(QStringLiteral("Temperatura")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Balance Hidrico")));
}

TEST_F(FlowSheet, ADayWhoseReadFailsGoesBackToTheDayShown)
{
    TfrmBase* f = openSheet();
    auto* fecha = at<DateEdit>(f, "btFechaLct");
    const QStringList today = names(f);
    server.on(QStringLiteral("THospital.getLecturaSabana"), StandInReply::exception(QStringLiteral("Sin conexión")));
    QString error;
    try {
        fecha->setDate(dateTime(2024, 3, 4));
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_EQ(error, QStringLiteral("Server Error: Sin conexión"));
    // Today's rows are still shown: so is today's date, and the next read asks for today.
    EXPECT_EQ(names(f), today);
    EXPECT_EQ(fecha->Date(), dateTime(2024, 3, 5));
    reply("THospital.getLecturaSabana", lecturaSabana({kVital, kMedianoche, kLiquidos, kOral, kDiuresis, kBalance}));
    reply("THospital.getVariablesDataSabana", Reply().table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60",
                                                                        "NombreVar:S60"}, {{21, 2, 1, "INGRESOS", "Liquidos IV"}}));
    onModal(kSReg, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_FALSE(lastParams("THospital.getLecturaSabana").join(',').contains(QStringLiteral("HoraLct")));
    EXPECT_EQ(lastParams("THospital.getLecturaSabana").value(1),
              QStringLiteral("FechaLct=%1").arg(naive::toUnixSeconds(dateTime(2024, 3, 5))));
}

TEST_F(FlowSheet, RunningTotalsAndTheIntakeOutputAndBalanceRows)
{
    TfrmBase* f = openSheet();
    EXPECT_EQ(names(f), (QStringList{"Frecuencia Cardiaca", "Temperatura", "Liquidos IV", "Via Oral", "TOTAL INGRESOS",
                                     "Diuresis", "TOTAL EGRESOS", "Balance Hidrico", "BALANCE"}));
    TClientDataSet* rows = dataset(f, "tbDetalle");
    ASSERT_TRUE(locate(f, "Liquidos IV"));
    EXPECT_EQ(text(rows, "Acum7"), QStringLiteral("100"));
    EXPECT_EQ(text(rows, "Acum8"), QStringLiteral("250"));
    EXPECT_EQ(text(rows, "Acum6"), QStringLiteral("270"));   // the day's 24 hours
    const struct Case {
        const char* row;
        int hour;
        const char* text;
    } cases[] = {
        {"Liquidos IV", 8, "150.00 / 250"},
        {"Liquidos IV", 9, ""},
        {"TOTAL INGRESOS", 8, "200.00 / 300"},
        {"TOTAL EGRESOS", 23, "40.00 / 120"},
        {"BALANCE", 8, "120.00 / 220"},
        {"BALANCE", 23, "(-40.00) / 180"},
        {"Temperatura", 0, "37.50"},   // a vital sign has no running total
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(f, c.row, c.hour), QString::fromLatin1(c.text)) << c.row << " " << c.hour;
    // Every group of the sheet ends with its footer row.
    QAbstractItemModel* m = grid(f)->model();
    ASSERT_GT(m->rowCount(), 1);
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex group = m->index(g, 0);
        ASSERT_GT(m->rowCount(group), 1) << g;
        EXPECT_FALSE(m->index(m->rowCount(group) - 1, 0, group).flags() & Qt::ItemIsSelectable) << g;
    }
    ASSERT_TRUE(locate(f, "BALANCE"));
    EXPECT_EQ(text(rows, "TipoVarId"), QStringLiteral("4"));
    EXPECT_EQ(text(rows, "NombreGrp"), QStringLiteral("RESUMEN"));

    // Without intake and output groups there are no summary rows.
    reply("THospital.getLecturaSabana", lecturaSabana({kVital, kBalance}));
    EXPECT_EQ(names(openSheet()), (QStringList{"Frecuencia Cardiaca", "Balance Hidrico"}));
}

TEST_F(FlowSheet, TheSheetIsReadAgainWhenEitherDialogCloses)
{
    reply("THospital.getVariablesDataSabana", Reply().table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60",
                                                                        "NombreVar:S60"}, {{21, 2, 1, "INGRESOS", "Liquidos IV"}}));
    reply("THospital.getVariablesSabana", Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I",
                                                                    "OrdenId:I"}, {{"INGRESOS", "Liquidos IV", "S", 1, 1}}));
    // The sheet's own reads, not the capture's read of one hour.
    const auto sheetReads = [this] {
        int n = 0;
        for (const StandInRequest& r : calls(QStringLiteral("THospital.getLecturaSabana")))
            n += r.paramNames().contains(QStringLiteral("HoraLct")) ? 0 : 1;
        return n;
    };
    TfrmBase* f = openSheet();
    onModal(kSReg, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(request(kSReg)->library, QStringLiteral("PATIENTSAFETYFORMS.BPL"));
    EXPECT_EQ(request(kSReg)->params, QStringList{"IngresoId=1520"});
    EXPECT_EQ(sheetReads(), 2);
    onModal(kSVar, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acVariable"));
    EXPECT_EQ(request(kSVar)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(sheetReads(), 3);
}

// ---------------------------------------------------------------- capture and picker

class FlowSheetDialogs : public FlowSheet {
protected:
    void SetUp() override
    {
        FlowSheet::SetUp();
        Reply r;
        r.table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60", "NombreVar:S60"},
                {{31, 3, 1, "EGRESOS", "Diuresis"}, {21, 2, 1, "INGRESOS", "Liquidos IV"}, {22, 2, 2, "INGRESOS", "Via Oral"}});
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"FechaSal:D"}, {ingreso({{"FechaSal", QVariant()}})}));
        reply("THospital.getVariablesDataSabana", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}}));
        reply("THospital.ActualizarDatosSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    }
    static QStringList valores(TfrmBase* f)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, "tbDetalle");
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QStringLiteral("NombreVar"))->AsString() + QLatin1Char('=')
                       + rows->FieldByName(QStringLiteral("Valor"))->AsString();
        return out;
    }
};

TEST_F(FlowSheetDialogs, TheCaptureShowsTheValuesRecordedForTheHourAndSavesThemAll)
{
    TfrmBase* f = open(kSReg, {"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getVariablesDataSabana"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Captura Sabana"));
    EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->Date(), dateTime(2024, 3, 5));
    EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(at<ImageComboBox>(f, "edHoraLct")->currentText(), QStringLiteral("9"));
    // In the intake and output order.
    EXPECT_EQ(valores(f), (QStringList{"Liquidos IV=", "Via Oral=", "Diuresis="}));

    reply("THospital.getLecturaSabana", lecturaSabana({Var{2, "INGRESOS", "Liquidos IV", 1, "S", 21, {{22, 120}}},
                                                       Var{3, "EGRESOS", "Diuresis", 1, "S", 31, {{22, 0}, {21, 60}}}}));
    EXPECT_EQ(choose(f, "edHoraLct", "22"), QString());
    EXPECT_EQ(lastParamNames("THospital.getLecturaSabana"), (QStringList{"IngresoId", "FechaLct", "HoraLct"}));
    EXPECT_EQ(lastParams("THospital.getLecturaSabana").value(2), QStringLiteral("HoraLct=22"));
    // A recorded 0 is no value.
    EXPECT_EQ(valores(f), (QStringList{"Liquidos IV=120", "Via Oral=", "Diuresis="}));

    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarDatosSabana"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"IngresoId", "FechaLct", "HoraLct", "Variables"}));
    EXPECT_EQ(saves.last().paramLines().value(2), QStringLiteral("HoraLct=22"));
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Variables"))).size(), 3);
}

TEST_F(FlowSheetDialogs, TheCaptureOpensWithTheReadingsOfItsHourAndSendsThemBack)
{
    reply("THospital.getLecturaSabana", lecturaSabana({Var{2, "INGRESOS", "Liquidos IV", 1, "S", 21, {{9, 120}, {8, 40}}},
                                                       Var{3, "EGRESOS", "Diuresis", 1, "S", 31, {{9, 60}}}}));
    TfrmBase* f = open(kSReg, {"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getLecturaSabana").value(2), QStringLiteral("HoraLct=9"));
    EXPECT_EQ(valores(f), (QStringList{"Liquidos IV=120", "Via Oral=", "Diuresis=60"}));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarDatosSabana"));
    ASSERT_EQ(saves.size(), 1);
    const QString sent = saves.last().param(QStringLiteral("Variables"));
    EXPECT_TRUE(sent.contains(QStringLiteral("120"))) << s(sent);
    EXPECT_TRUE(sent.contains(QStringLiteral("60"))) << s(sent);
}

TEST_F(FlowSheetDialogs, AnHourWhoseReadingsCannotBeReadGoesBackToTheHourItsValuesAreOf)
{
    reply("THospital.getLecturaSabana", lecturaSabana({Var{2, "INGRESOS", "Liquidos IV", 1, "S", 21, {{9, 120}}},
                                                       Var{3, "EGRESOS", "Diuresis", 1, "S", 31, {{9, 60}}}}));
    TfrmBase* f = open(kSReg, {"IngresoId=1520"});
    server.on(QStringLiteral("THospital.getLecturaSabana"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const struct {
        const char* box;
        QVariant value;
    } cases[] = {{"edHoraLct", QStringLiteral("22")}, {"edFechaLct", dateTime(2024, 3, 4)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        messages.clear();
        QString error;
        try {
            if (QLatin1String(c.box) == QLatin1String("edHoraLct"))
                choose(f, QString::fromLatin1(c.box), c.value.toString());
            else
                typeInto(f, QString::fromLatin1(c.box), c.value);
            error = messages.lastText();
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, QStringLiteral("Server Error: Sin conexión"));
        // The values shown are 9 o'clock's of the 5th: so are the boxes.
        EXPECT_EQ(at<ImageComboBox>(f, "edHoraLct")->currentText(), QStringLiteral("9"));
        EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->Date(), dateTime(2024, 3, 5));
        EXPECT_EQ(valores(f), (QStringList{"Liquidos IV=120", "Via Oral=", "Diuresis=60"}));
    }
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarDatosSabana"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramLines().value(1),
              QStringLiteral("FechaLct=%1").arg(naive::toUnixSeconds(dateTime(2024, 3, 5))));
    EXPECT_EQ(saves.last().paramLines().value(2), QStringLiteral("HoraLct=9"));
}

TEST_F(FlowSheetDialogs, JustAfterMidnightTheCaptureSelectsHour23OfToday)
{
    Reply r;
    r.table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60", "NombreVar:S60"}, {});
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"FechaSal:D"}, {ingreso({{"FechaSal", QVariant()}})}));
    reply("THospital.getVariablesDataSabana", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 0, 30)}}));
    TfrmBase* f = open(kSReg, {"IngresoId=1520"});
    EXPECT_EQ(at<ImageComboBox>(f, "edHoraLct")->currentText(), QStringLiteral("23"));
    EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->Date(), dateTime(2024, 3, 5));
}

TEST_F(FlowSheetDialogs, ThePickerPreselectsTheDefaultVariablesAndSendsEveryRow)
{
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I", "OrdenId:I"},
                        {{"INGRESOS", "Liquidos IV", "S", 1, 1}, {"INGRESOS", "Via Oral", "N", 1, 2}, {"EGRESOS", "Drenaje", "", 2, 1}}));
    reply("THospital.AgregarVarsSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    TfrmBase* f = open(kSVar, {"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getVariablesSabana"), QStringList{"IngresoId=1520"});
    QStringList selected;
    TClientDataSet* rows = dataset(f, "tbDetalle");
    for (rows->First(); !rows->Eof(); rows->Next())
        selected << rows->FieldByName(QStringLiteral("Selected"))->AsString();
    EXPECT_EQ(selected, (QStringList{"S", "N", "N"}));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.AgregarVarsSabana"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"IngresoId", "Variables"}));
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Variables"))).size(), 3);
    EXPECT_EQ(request(kSVar)->results.size(), 1);
}

} // namespace
} // namespace psf
