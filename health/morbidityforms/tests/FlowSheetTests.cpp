// The nursing flow sheet of the morbidity forms: the hours 1 to 24 of its nursing day
// with the running totals and the intake, output and balance rows, every variable shown
// whatever day, the day left to the server until one is chosen and bounded by the entry
// and the discharge, the rights and the admission's state, the print; the capture dialog
// (the current hour, "24" at midnight's hour, the server's order, the save and a failed
// one) and the picker (nothing ticked); the sheet read again after either.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QMap>
#include <QPointer>

namespace mbf {
namespace {

const QString kSabn = QStringLiteral("TfrmMorbidityFormsSabn");
const QString kSReg = QStringLiteral("TfrmMorbidityFormsSReg");
const QString kSVar = QStringLiteral("TfrmMorbidityFormsSVar");

const QStringList kIngresoSabana = kIngresoColumns + QStringList{"FechaSal:D"};

QStringList sheetColumns()
{
    QStringList out{"VariableId:I", "GrupoVarId:I", "NombreGrp:S60", "TipoVarId:I", "NombreVar:S60", "OrdenId:I"};
    for (int h = 1; h <= 24; ++h)
        out << QStringLiteral("DatoHor%1:C").arg(h);
    return out;
}

struct Var {
    int id;
    int group;
    const char* groupName;
    int kind;   // the server's TipoVarId of the variable
    const char* name;
    int order;
    QMap<int, double> hours;
};

QByteArray lecturaSabana(const QList<Var>& vars, const QVariantMap& ing = ingreso(),
                         const QDateTime& fechaSys = dateTime(2024, 3, 5, 10, 15))
{
    QList<QVariantList> rows;
    for (const Var& v : vars) {
        QVariantList row{v.id, v.group, v.groupName, v.kind, v.name, v.order};
        for (int h = 1; h <= 24; ++h)
            row << (v.hours.contains(h) ? QVariant(v.hours.value(h)) : QVariant());
        rows << row;
    }
    Reply r;
    r.table("result", sheetColumns(), rows);
    r.member("Ingreso", rowsJson(kIngresoSabana, {with(ing, {{"FechaSal", ing.value("FechaSal")}})}));
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

const Var kPulso{11, 1, "SIGNOS VITALES", 1, "Frecuencia Cardiaca", 1, {}};
const Var kLiquidos{21, 2, "INGRESOS", 1, "Liquidos IV", 1, {{7, 100}, {8, 150}, {24, 30}, {6, 20}}};
const Var kOral{22, 2, "INGRESOS", 1, "Via Oral", 2, {{8, 50}}};
const Var kDiuresis{31, 3, "EGRESOS", 1, "Diuresis", 1, {{8, 80}, {23, 40}}};

class FlowSheet : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        rights(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getLecturaSabana", lecturaSabana({kPulso, kLiquidos, kOral, kDiuresis}));
    }
    TfrmBase* openSheet() { return open(kSabn, {"IngresoId=1540"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
    static QStringList names(TfrmBase* f) { return moduletest::rowsOf(*dataset(f, "tbDetalle"), {"NombreVar"}); }
    static QString field(TfrmBase* f, const char* name, const QString& fieldName)
    {
        TClientDataSet* rows = dataset(f, "tbDetalle");
        if (!rows->Locate(QStringLiteral("NombreVar"), QString::fromLatin1(name)))
            return QStringLiteral("<no row>");
        return rows->FieldByName(fieldName)->AsString();
    }
    // The grid's text of a row's hour: the grid shows the rows in the dataset's order.
    static QString cell(TfrmBase* f, const char* name, int hour)
    {
        TClientDataSet* rows = dataset(f, "tbDetalle");
        if (!rows->Locate(QStringLiteral("NombreVar"), QString::fromLatin1(name)))
            return QStringLiteral("<no row>");
        return grid(f)->cellText(rows->RecNo() - 1, grid(f)->columnByField(QStringLiteral("DatoHor%1").arg(hour)));
    }
    QStringList daysAsked() const
    {
        QStringList out;
        for (const StandInRequest& r : calls(QStringLiteral("THospital.getLecturaSabana")))
            out << r.paramLines().value(1);
        return out;
    }
    static QString day(const QDateTime& d) { return QStringLiteral("FechaLct=%1").arg(naive::toUnixSeconds(d)); }
    static QString unchosen() { return day(naive::dateTime(naive::epochOfSerials())); }
};

TEST_F(FlowSheet, TheNursingDayRunsFromSevenToSixWithTheHoursOneToTwentyFour)
{
    TfrmBase* f = openSheet();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sabana"));
    EXPECT_EQ(lastParams("THospital.getLecturaSabana"), (QStringList{"IngresoId=1540", unchosen()}));
    QStringList captions, fields;
    for (int i = 0; i < grid(f)->ColumnCount(); ++i)
        if (GridColumn* c = grid(f)->Columns(i); c->FieldName().startsWith(QLatin1String("DatoHor"))) {
            captions << c->Caption();
            fields << c->FieldName().mid(7);
        }
    EXPECT_EQ(captions, (QStringList{"07", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                     "21", "22", "23", "24", "01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(fields.value(17), QStringLiteral("24"));
    EXPECT_EQ(fields.value(18), QStringLiteral("1"));

    // Every variable stays, read or not; each group ends with its total, then the balance.
    EXPECT_EQ(names(f), (QStringList{"Frecuencia Cardiaca", "Liquidos IV", "Via Oral", "TOTAL INGRESOS", "Diuresis",
                                     "TOTAL EGRESOS", "BALANCE"}));
    const struct Case {
        const char* row;
        const char* field;
        const char* value;
    } fieldCases[] = {
        {"Liquidos IV", "Acum7", "100"},   // a reading at 07 starts the day
        {"Liquidos IV", "Acum23", "250"},
        {"Liquidos IV", "Acum24", "280"},   // midnight follows 23
        {"Liquidos IV", "Acum1", "280"},
        {"Liquidos IV", "Acum6", "300"},    // 06 closes the day with all of it
        {"TOTAL INGRESOS", "Acum6", "350"},
        {"TOTAL EGRESOS", "Acum6", "120"},
        {"BALANCE", "Acum6", "230"},
        {"BALANCE", "TipoVarId", "4"},
        {"BALANCE", "NombreGrp", "RESUMEN"},
        {"TOTAL INGRESOS", "TipoVarId", "2"},
        // The server's own kind of a variable stays as it came.
        {"Liquidos IV", "TipoVarId", "1"},
        {"Diuresis", "TipoVarId", "1"},
    };
    for (const Case& c : fieldCases)
        EXPECT_EQ(field(f, c.row, QString::fromLatin1(c.field)), QString::fromLatin1(c.value)) << c.row << " " << c.field;
    const struct Cell {
        const char* row;
        int hour;
        const char* text;
    } cellCases[] = {
        {"Liquidos IV", 8, "150.00 / 250"},
        {"Liquidos IV", 24, "30.00 / 280"},
        {"Liquidos IV", 9, ""},
        {"TOTAL INGRESOS", 8, "200.00 / 300"},
        {"BALANCE", 8, "120.00 / 220"},
        {"BALANCE", 23, "(-40.00) / 180"},
    };
    for (const Cell& c : cellCases)
        EXPECT_EQ(cell(f, c.row, c.hour), QString::fromLatin1(c.text)) << c.row << " " << c.hour;
}

TEST_F(FlowSheet, WhichSummaryRowsASheetGets)
{
    const struct Case {
        const char* what;
        QList<Var> vars;
        QStringList names;
        const char* balance;   // BALANCE's Acum6
    } cases[] = {
        {"plain variables only", {kPulso}, {"Frecuencia Cardiaca"}, nullptr},
        {"intakes without outputs", {kPulso, kOral}, {"Frecuencia Cardiaca", "Via Oral", "TOTAL INGRESOS", "BALANCE"}, "50"},
        {"outputs without intakes", {kDiuresis}, {"Diuresis", "TOTAL EGRESOS", "BALANCE"}, "-120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getLecturaSabana", lecturaSabana(c.vars));
        TfrmBase* f = openSheet();
        EXPECT_EQ(names(f), c.names);
        if (c.balance)
            EXPECT_EQ(field(f, "BALANCE", QStringLiteral("Acum6")), QString::fromLatin1(c.balance));
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(FlowSheet, TheDayIsTheServersUntilOneIsChosenWithinTheStay)
{
    TfrmBase* f = openSheet();
    auto* fecha = at<DateEdit>(f, "btFechaLct");
    EXPECT_TRUE(fecha->isNull());
    EXPECT_EQ(fecha->maximumDate(), QDate(2024, 3, 5));
    // Before the entry there is no day: nothing is read.
    fecha->setDate(dateTime(2024, 2, 29));
    EXPECT_TRUE(fecha->isNull());
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 1);

    // A dialog closing reads the sheet again, still of the server's day.
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I", "OrdenId:I"}, {}));
    onModal(kSVar, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acVariable"));
    fecha->setDate(dateTime(2024, 3, 1));
    onModal(kSVar, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acVariable"));
    EXPECT_EQ(daysAsked(), (QStringList{unchosen(), unchosen(), day(dateTime(2024, 3, 1)), day(dateTime(2024, 3, 1))}));
    // The past day still shows every variable.
    EXPECT_TRUE(names(f).contains(QStringLiteral("Frecuencia Cardiaca")));

    // A discharged patient's days end with the discharge.
    reply("THospital.getLecturaSabana", lecturaSabana({kPulso}, ingreso({{"Estado", "CE"}, {"FechaSal", dateTime(2024, 3, 3, 16, 0)}})));
    TfrmBase* alta = openSheet();
    EXPECT_EQ(at<DateEdit>(alta, "btFechaLct")->maximumDate(), QDate(2024, 3, 3));
}

TEST_F(FlowSheet, TheRightsAndTheAdmissionsStateGiveTheActions)
{
    const struct Case {
        const char* rights;
        const char* estado;
        bool nueva;
        bool variables;
        bool diseno;
    } cases[] = {
        {"RUN=S,DSG=S,AMD=S", "AC", true, true, true},
        {"RUN=S,DSG=S,AMD=S", "SU", true, true, true},
        {"RUN=S,DSG=S,AMD=S", "CE", false, false, true},
        {"RUN=S,DSG=S", "AC", false, true, true},
        {"RUN=S,AMD=S", "AC", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado);
        rights(QString::fromLatin1(c.rights));
        reply("THospital.getLecturaSabana", lecturaSabana({kPulso}, ingreso({{"Estado", c.estado}})));
        TfrmBase* f = openSheet();
        EXPECT_EQ(enabled(f, "acNuevo"), c.nueva);
        EXPECT_EQ(enabled(f, "acVariable"), c.variables);
        EXPECT_EQ(enabled(f, "acDiseno"), c.diseno);
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(FlowSheet, TheSheetPrintsWithTheAdmissionTheCompanyAndItsRows)
{
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* f = openSheet();
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = run(f, "acPreliminar");
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("MORBIDITYFORMSSABN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Notas"}));
    EXPECT_GT(ui.entries.back().pages, 0);
}

// ---------------------------------------------------------------- capture and picker

class FlowSheetDialogs : public FlowSheet {
protected:
    void SetUp() override
    {
        FlowSheet::SetUp();
        variables(dateTime(2024, 3, 5, 10, 15));
        reply("THospital.ActualizarDatosSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    }
    // The capture's variables, as the server orders them (outputs first).
    void variables(const QDateTime& fechaSys)
    {
        Reply r;
        r.table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60", "NombreVar:S60"},
                {{31, 3, 1, "EGRESOS", "Diuresis"}, {21, 2, 1, "INGRESOS", "Liquidos IV"}, {22, 2, 2, "INGRESOS", "Via Oral"}});
        r.member("Ingreso", rowsJson(kIngresoSabana, {with(ingreso(), {{"FechaSal", QVariant()}})}));
        reply("THospital.getVariablesDataSabana", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    static QStringList valores(TfrmBase* f) { return moduletest::rowsOf(*dataset(f, "tbDetalle"), {"NombreVar", "Valor"}); }
    static void type(TfrmBase* f, const char* name, double v)
    {
        TClientDataSet* rows = dataset(f, "tbDetalle");
        ASSERT_TRUE(rows->Locate(QStringLiteral("NombreVar"), QString::fromLatin1(name))) << name;
        rows->Edit();
        rows->FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromDouble(v));
        rows->Post();
    }
};

TEST_F(FlowSheetDialogs, TheCaptureOffersTheCurrentHourOfOneToTwentyFour)
{
    const struct Case {
        int hour;
        int minute;
        const char* selected;
    } cases[] = {{10, 15, "10"}, {0, 30, "24"}, {1, 0, "1"}, {23, 59, "23"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        variables(dateTime(2024, 3, 5, c.hour, c.minute));
        TfrmBase* f = open(kSReg, {"IngresoId=1540"});
        EXPECT_EQ(at<ImageComboBox>(f, "edHoraLct")->currentText(), QString::fromLatin1(c.selected));
        EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->Date(), dateTime(2024, 3, 5));
        f->Close(mrCancel);
        fd::processEvents();
    }
    TfrmBase* f = open(kSReg, {"IngresoId=1540"});
    const QStringList horas = items(f, "edHoraLct");
    EXPECT_EQ(horas.value(0), QStringLiteral("1"));
    EXPECT_EQ(horas.value(23), QStringLiteral("24"));
    EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(at<DateEdit>(f, "edFechaLct")->maximumDate(), QDate(2024, 3, 5));
}

TEST_F(FlowSheetDialogs, TheCaptureSendsEveryVariableAndKeepsWhatWasTypedWhenTheSaveFails)
{
    TfrmBase* f = open(kSReg, {"IngresoId=1540"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Captura Sabana"));
    EXPECT_EQ(lastParams("THospital.getVariablesDataSabana"), QStringList{"IngresoId=1540"});
    // As the server sends them.
    EXPECT_EQ(valores(f), (QStringList{"Diuresis|", "Liquidos IV|", "Via Oral|"}));
    type(f, "Liquidos IV", 120);
    // Choosing another hour asks the server nothing and keeps the values.
    const int before = int(sentMethods().size());
    EXPECT_EQ(choose(f, "edHoraLct", "22"), QString());
    EXPECT_EQ(int(sentMethods().size()), before);
    EXPECT_EQ(valores(f), (QStringList{"Diuresis|", "Liquidos IV|120", "Via Oral|"}));

    reply("THospital.ActualizarDatosSabana", Reply().value("exception", "La lectura ya existe"));
    EXPECT_NE(accept(f), QString());
    EXPECT_EQ(request(kSReg)->results.size(), 0);
    EXPECT_EQ(valores(f), (QStringList{"Diuresis|", "Liquidos IV|120", "Via Oral|"}));

    reply("THospital.ActualizarDatosSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarDatosSabana"));
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"IngresoId", "FechaLct", "HoraLct", "Variables"}));
    EXPECT_EQ(saves.last().paramLines().value(1), day(dateTime(2024, 3, 5)));
    EXPECT_EQ(saves.last().paramLines().value(2), QStringLiteral("HoraLct=22"));
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Variables"))).size(), 3);
    EXPECT_EQ(request(kSReg)->results.size(), 1);
}

TEST_F(FlowSheetDialogs, ThePickerStartsWithNothingTickedAndSendsEveryRow)
{
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I", "OrdenId:I"},
                        {{"EGRESOS", "Drenaje", "S", 2, 1}, {"INGRESOS", "Liquidos IV", "S", 1, 1}, {"INGRESOS", "Via Oral", "N", 1, 2}}));
    reply("THospital.AgregarVarsSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    TfrmBase* f = open(kSVar, {"IngresoId=1540"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Agregar Variables"));
    EXPECT_EQ(lastParams("THospital.getVariablesSabana"), QStringList{"IngresoId=1540"});
    // By the group's order, then the variable's.
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbDetalle"), {"NombreVar", "Selected"}),
              (QStringList{"Liquidos IV|N", "Via Oral|N", "Drenaje|N"}));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.AgregarVarsSabana"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"IngresoId", "Variables"}));
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Variables"))).size(), 3);
}

// Readings or variables the server stored are never sent twice: an opener that then fails
// to take them has its error shown, and the dialog closes all the same.
TEST_F(FlowSheetDialogs, WhatTheServerStoredClosesItsDialogEvenWhenItsOpenerFailsToTakeIt)
{
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I", "OrdenId:I"},
                        {{"INGRESOS", "Liquidos IV", "S", 1, 1}}));
    reply("THospital.ActualizarDatosSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    reply("THospital.AgregarVarsSabana", Reply().table("result", {"Registros:I"}, {{3}}));
    for (const auto& [form, save] : {std::pair{kSReg, "THospital.ActualizarDatosSabana"},
                                     std::pair{kSVar, "THospital.AgregarVarsSabana"}}) {
        SCOPED_TRACE(form.toStdString());
        QPointer<TfrmBase> f = open(form, {"IngresoId=1540"});
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
        EXPECT_EQ(calls(QString::fromLatin1(save)).size(), 1);
        EXPECT_TRUE(!f || !f->isVisible());
    }
}

TEST_F(FlowSheetDialogs, TheSheetOpensItsDialogsAndReadsItselfAgainAfterEither)
{
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"NombreGrp:S60", "NombreVar:S60", "Defecto:S1", "OrdenGrp:I", "OrdenId:I"}, {}));
    TfrmBase* f = openSheet();
    onModal(kSReg, [](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(f, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kSReg)->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_EQ(request(kSReg)->params, QStringList{"IngresoId=1540"});
    EXPECT_EQ(calls("THospital.ActualizarDatosSabana").size(), 1);
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 2);
    onModal(kSVar, [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acVariable"));
    EXPECT_EQ(request(kSVar)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 3);
    EXPECT_TRUE(FormRegistry::isEventForm(kSabn));
    EXPECT_FALSE(FormRegistry::isEventForm(kSReg));
    EXPECT_FALSE(FormRegistry::isEventForm(kSVar));
}

} // namespace
} // namespace mbf
