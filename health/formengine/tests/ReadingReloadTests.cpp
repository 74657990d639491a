// Readings read again into the tables shown before: the flow sheet for another day, its
// capture dialog for the date and hour chosen, a reading list reloaded. A reply without
// the readings shows none, never those of the day, hour or load before (which the
// capture would send back as the new hour's); a failed read leaves what was shown.
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FlowSheetForm.h"
#include "health/formengine/ReadingListForm.h"
#include "health/formengine/VentilationReadingForm.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <functional>

namespace {

using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

class SheetData : public ClinicalDataModule {
public:
    explicit SheetData(QObject* AOwner) : ClinicalDataModule(AOwner)
    {
        for (const char* name : {"tbIngreso", "tbTrabajo", "tbDetalle"})
            addDataSet({.name = QString::fromLatin1(name)});
        addDataSet({.name = QStringLiteral("tbIngresoFld"), .fields = ingresoFldFields()});
    }
};

const FlowSheetFormSpec kSheet{
    .sheetClass = "TfrmPruebaSabn",
    .captureClass = "TfrmPruebaSReg",
    .captureLibrary = "",
    .pickerClass = "TfrmPruebaSVar",
    .reportCode = "PRUEBASABN",
    .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new SheetData(owner); },
    .firstHour = 0,
    .captureShowsRecorded = true,
};

const ReadingListColumn kColumns[] = {{"Fecha", "FechaAtn", true}, {"Dato", "Dato1"}};

// A list of the records of a form type, and a reading list with a call of its own.
const ReadingListSpec kRecords{.className = "TfrmPruebaVLst", .caption = "Registros", .pageCaption = " Registros ",
                               .defaultFormId = 90, .recordClass = "TfrmPruebaRegs", .recordLibrary = "",
                               .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new SheetData(owner); },
                               .newCaption = "Nuevo", .modifyCaption = "Modificar", .viewCaption = "Consultar",
                               .columns = kColumns, .reportCode = "PRUEBALST"};
const ReadingListSpec kReadings{.className = "TfrmPruebaVLct", .caption = "Lecturas", .pageCaption = " Lecturas ",
                                .defaultFormId = 91, .recordClass = "TfrmPruebaLect", .recordLibrary = "",
                                .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new SheetData(owner); },
                                .newCaption = "Nueva", .modifyCaption = "Modificar", .viewCaption = "Consultar",
                                .columns = kColumns, .reportCode = "PRUEBALCT", .loadMethod = "getLecturasPrueba",
                                .keyField = "LecturaId", .resultName = "Lectura"};

// A reading dialog whose date box may be emptied.
const VentilationProfile kVentilacion{
    .className = "TfrmPruebaVenE",
    .serverDay = false,
    .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new SheetData(owner); },
};

const bool kRegistered = [] {
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaVenE"), [](QObject* o) { return new VentilationReadingForm(kVentilacion, o); });
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaSabn"), [](QObject* o) { return newFlowSheet(kSheet, o); });
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaSReg"), [](QObject* o) { return newFlowSheetCapture(kSheet, o); });
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaVLst"), [](QObject* o) { return new ReadingListForm(kRecords, o); });
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaVLct"), [](QObject* o) { return new ReadingListForm(kReadings, o); });
    return true;
}();

const QStringList kIngreso = {"IngresoId:I", "HistoriaId:I", "NombreBen:S120", "SexoMF:S1", "FechaNac:D",
                              "FechaEnt:D", "FechaSal:D", "Estado:S2"};

QByteArray ingresoJson()
{
    return rowsJson(kIngreso, {{{"IngresoId", 1520},
                                {"HistoriaId", 12},
                                {"NombreBen", "MARIA LOPEZ DIAZ"},
                                {"SexoMF", "F"},
                                {"FechaNac", dateTime(1964, 3, 1)},
                                {"FechaEnt", dateTime(2024, 3, 1, 8, 0)},
                                {"FechaSal", QVariant()},
                                {"Estado", "AC"}}});
}

QStringList sheetColumns()
{
    QStringList out{"VariableId:I", "GrupoVarId:I", "NombreGrp:S60", "TipoVarId:I", "NombreVar:S60", "OrdenId:I"};
    for (int h = 0; h < 24; ++h)
        out << QStringLiteral("DatoHor%1:C").arg(h);
    return out;
}

// The day's readings of the intravenous fluids at those hours; without rows, a reply
// that brings the admission and the server's time but no readings.
QByteArray lectura(std::initializer_list<std::pair<int, double>> hours, bool withRows = true)
{
    Reply r;
    if (withRows) {
        QVariantList row{21, 2, "INGRESOS", 1, "Liquidos IV", 1};
        for (int h = 0; h < 24; ++h)
            row << QVariant();
        for (const auto& [h, v] : hours)
            row[6 + h] = v;
        r.table("result", sheetColumns(), {row});
    }
    r.member("Ingreso", ingresoJson());
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}});
}

class FlowSheetReload : public moduletest::FormDrivingFixture {
protected:
    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        ASSERT_TRUE(kRegistered);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
    }
    // Each row's name and the values of the column (a reading hour, or the capture's Valor).
    static QStringList shown(TfrmBase* f, const QString& field)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, "tbDetalle");
        if (!rows || !rows->Active())
            return out;
        for (rows->First(); !rows->Eof(); rows->Next())
            if (TField* v = rows->FindField(field))
                out << rows->FieldByName(QStringLiteral("NombreVar"))->AsString() + QLatin1Char('=') + v->AsString();
        return out;
    }

    ManualClock clock{dateTime(2024, 3, 5, 10, 20)};
    ScopedClock scopedClock{clock};
};

TEST_F(FlowSheetReload, ADayWhoseReplyBringsNoReadingsShowsNoneOfTheDayBefore)
{
    reply("THospital.getLecturaSabana", lectura({{8, 150}}));
    TfrmBase* f = open(QStringLiteral("TfrmPruebaSabn"), {"IngresoId=1520"});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(shown(f, QStringLiteral("DatoHor8")).contains(QStringLiteral("Liquidos IV=150")));

    reply("THospital.getLecturaSabana", lectura({}, false));
    at<DateEdit>(f, "btFechaLct")->setDate(dateTime(2024, 3, 4));
    ASSERT_EQ(calls("THospital.getLecturaSabana").size(), 2);
    EXPECT_EQ(shown(f, QStringLiteral("DatoHor8")), QStringList()) << "the readings of 5 March stood for 4 March";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    // A day read again with its readings shows them; a failed read leaves them.
    reply("THospital.getLecturaSabana", lectura({{8, 90}}));
    at<DateEdit>(f, "btFechaLct")->setDate(dateTime(2024, 3, 3));
    EXPECT_TRUE(shown(f, QStringLiteral("DatoHor8")).contains(QStringLiteral("Liquidos IV=90")));
    reply("THospital.getLecturaSabana", Reply().value("exception", "sin conexion"));
    EXPECT_ANY_THROW(at<DateEdit>(f, "btFechaLct")->setDate(dateTime(2024, 3, 2)));
    EXPECT_TRUE(shown(f, QStringLiteral("DatoHor8")).contains(QStringLiteral("Liquidos IV=90")));
}

TEST_F(FlowSheetReload, AnHourWhoseReplyBringsNoReadingsShowsAndSendsNoneOfTheHourBefore)
{
    Reply variables;
    variables.table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60", "NombreVar:S60"},
                    {{21, 2, 1, "INGRESOS", "Liquidos IV"}});
    variables.member("Ingreso", ingresoJson());
    reply("THospital.getVariablesDataSabana", variables.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}}));
    reply("THospital.ActualizarDatosSabana", Reply().table("result", {"Registros:I"}, {{1}}));
    // The dialog opens on hour 9 of the 5th, which holds a reading.
    reply("THospital.getLecturaSabana", lectura({{9, 120}}));
    TfrmBase* f = open(QStringLiteral("TfrmPruebaSReg"), {"IngresoId=1520"});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV=120"});

    // The 4th at the same hour: the reply names no readings.
    reply("THospital.getLecturaSabana", lectura({}, false));
    at<DateEdit>(f, "edFechaLct")->setDate(dateTime(2024, 3, 4));
    ASSERT_EQ(calls("THospital.getLecturaSabana").size(), 2);
    EXPECT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV="}) << "the 5th's reading stood for the 4th's";
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarDatosSabana"));
    ASSERT_EQ(saves.size(), 1);
    const QList<QVariantMap> sent = formdriver::tableRows(saves.last().param(QStringLiteral("Variables")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent.first().value(QStringLiteral("Valor")).isValid() && !sent.first().value(QStringLiteral("Valor")).isNull())
        << sent.first().value(QStringLiteral("Valor")).toString().toStdString();
}

TEST_F(FlowSheetReload, ValuesTypedAndNotSavedGoOnlyWhenTheUserSaysSoOnAnotherDateOrHour)
{
    Reply variables;
    variables.table("result", {"VariableId:I", "GrupoVarId:I", "OrdenId:I", "NombreGrp:S60", "NombreVar:S60"},
                    {{21, 2, 1, "INGRESOS", "Liquidos IV"}});
    variables.member("Ingreso", ingresoJson());
    reply("THospital.getVariablesDataSabana", variables.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}}));
    reply("THospital.getLecturaSabana", lectura({{9, 120}}));
    TfrmBase* f = open(QStringLiteral("TfrmPruebaSReg"), {"IngresoId=1520"});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV=120"});
    auto* hora = at<ImageComboBox>(f, "edHoraLct");
    auto* fecha = at<DateEdit>(f, "edFechaLct");
    const int openedOn = hora->ItemIndex();

    // Nothing typed: the other hour is read without a question.
    reply("THospital.getLecturaSabana", lectura({{11, 80}}));
    hora->setItemIndex(11);
    ASSERT_EQ(calls("THospital.getLecturaSabana").size(), 2);
    ASSERT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV=80"});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    // A value typed over the one read.
    TClientDataSet* rows = dataset(f, "tbDetalle");
    rows->First();
    rows->Edit();
    rows->FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromInt(95));
    rows->Post();

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"another hour", [&] { hora->setItemIndex(openedOn); }},
        {"another date", [&] { fecha->setDate(dateTime(2024, 3, 4)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        messages.answerDialog(mrNo);
        c.change();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("no se han guardado"))) << messages.texts().first().toStdString();
        messages.clear();
        EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 2) << "the typed value was read over";
        EXPECT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV=95"});
        EXPECT_EQ(hora->ItemIndex(), 11) << "the hour shown is not the one the value is of";
        EXPECT_EQ(fecha->Date(), dateTime(2024, 3, 5));
    }

    // Told to go on, the hour chosen is read; what it shows is not asked about again.
    messages.answerDialog(mrYes);
    reply("THospital.getLecturaSabana", lectura({{9, 120}}));
    hora->setItemIndex(openedOn);
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 3);
    EXPECT_EQ(shown(f, QStringLiteral("Valor")), QStringList{"Liquidos IV=120"});
    messages.clear();
    reply("THospital.getLecturaSabana", lectura({}, false));
    fecha->setDate(dateTime(2024, 3, 4));
    EXPECT_EQ(calls("THospital.getLecturaSabana").size(), 4);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(FlowSheetReload, AReadingWithoutItsDayIsNotSent)
{
    const QStringList columns{"LecturaId:I", "IngresoId:I", "FechaToma:D", "modo:S20", "VC:F"};
    reply("THospital.ActualizarVentilacion",
          Reply().table("result", columns, {{805, 1520, dateTime(2024, 3, 5, 9, 0), "C", 450.0}}));
    const struct {
        const char* what;
        const char* operacion;
        QList<QVariantList> reading;
        bool sent;
    } cases[] = {
        {"a new reading", "0", {}, false},
        {"a reading changed", "1", {{801, 1520, dateTime(2024, 3, 4, 22, 15), "C", 420.0}}, false},
        {"a reading deleted", "2", {{801, 1520, dateTime(2024, 3, 4, 22, 15), "C", 420.0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reply r;
        r.table("result", columns, c.reading);
        r.member("Ingreso", ingresoJson());
        reply("THospital.getLecturaVentilacion", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}}));
        TfrmBase* f = open(QStringLiteral("TfrmPruebaVenE"),
                           {"IngresoId=1520", "LecturaId=801", QStringLiteral("Operacion=") + QLatin1String(c.operacion)});
        ASSERT_NE(f, nullptr);
        at<DateEdit>(f, "dbFechaToma")->clear();
        const qsizetype before = calls(QStringLiteral("THospital.ActualizarVentilacion")).size();
        const QString shown = accept(f);
        const qsizetype sent = calls(QStringLiteral("THospital.ActualizarVentilacion")).size() - before;
        if (c.sent) {
            EXPECT_EQ(shown, QString());
            EXPECT_EQ(sent, 1);
        } else {
            EXPECT_EQ(shown, QStringLiteral("No se ha especificado la fecha de la toma"));
            EXPECT_EQ(sent, 0) << "a reading went to the server without its day";
            EXPECT_TRUE(f->isVisible());
            f->Close(mrCancel);
        }
    }
}

TEST_F(FlowSheetReload, AListReloadedWhoseReplyBringsNoRowsShowsNoneOfTheLoadBefore)
{
    const QStringList columns{"NovedadId:I", "LecturaId:I", "IngresoId:I", "FechaAtn:D", "Dato1:S80"};
    const QList<QVariantList> two{{501, 501, 1520, dateTime(2024, 3, 4, 8, 0), "14 Riesgo Moderado"},
                                  {502, 502, 1520, dateTime(2024, 3, 5, 8, 0), "20 Sin Riesgo"}};
    const auto withRows = [](const char* table, const QStringList& cols, const QList<QVariantList>& rows) {
        Reply r;
        r.table(table, cols, rows);
        r.member("Ingreso", ingresoJson());
        return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 15)}});
    };
    const struct {
        const char* cls;
        const char* method;
        const char* table;   // the rows' table in the reply
    } cases[] = {
        {"TfrmPruebaVLst", "THospital.getParamsListaSalida", "Novedad"},
        {"TfrmPruebaVLct", "THospital.getLecturasPrueba", "result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        reply(QString::fromLatin1(c.method), withRows(c.table, columns, two));
        auto* list = dynamic_cast<ReadingListForm*>(open(QString::fromLatin1(c.cls), {"IngresoId=1520"}));
        ASSERT_NE(list, nullptr);
        TClientDataSet* rows = dataset(list, "tbDetalle");
        ASSERT_EQ(rows->RecordCount(), 2);

        // The reply names the admission and the server's time, no rows.
        reply(QString::fromLatin1(c.method), withRows("Otra", {"X:I"}, {{1}}));
        StringList again;
        list->doUpdateForm(again);
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), 2);
        EXPECT_TRUE(!rows->Active() || rows->IsEmpty()) << "the rows of the load before stood for this one's";
        EXPECT_EQ(list->tvDatos->recordCount(), 0);

        // The grid keeps its columns for the next load, which shows its rows.
        reply(QString::fromLatin1(c.method), withRows(c.table, columns, {two.first()}));
        list->doUpdateForm(again);
        EXPECT_EQ(list->tvDatos->recordCount(), 1);
        EXPECT_EQ(text(rows, "Dato1"), QStringLiteral("14 Riesgo Moderado"));
        // A failed reload leaves the rows shown.
        reply(QString::fromLatin1(c.method), Reply().value("exception", "sin conexion"));
        EXPECT_ANY_THROW(list->doUpdateForm(again));
        EXPECT_EQ(list->tvDatos->recordCount(), 1);
        list->Close(mrCancel);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
