// The neurological-signs readings: the list's rights and its rule for corrections (the
// author, within a day), the entry opened with the patient's age, and the entry itself:
// the Glasgow items ticked one per group with their sum and reading, the mean arterial
// pressure, the reading sent whole, and the modify and delete captions.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/report/Report.h"

#include <QLabel>
#include <QPointer>

namespace mbf {
namespace {

const QString kNrg = QStringLiteral("TfrmMorbidityFormsNrg");
const QString kNrgE = QStringLiteral("TfrmMorbidityFormsNrgE");

const QStringList kLecturaColumns = {"LecturaId:I",   "IngresoId:I",   "FechaToma:D",   "FrecResp:F",   "FrecCard:F",
                                     "PresSist:F",    "PresDias:F",    "PresMed:F",     "Temperatura:F", "ReaccnOjoD:S2",
                                     "ReaccnOjoI:S2", "TamanoD:F",     "TamanoI:F",     "MuscularLD:S2", "MuscularLI:S2",
                                     "EstadoConc:S2", "Glasgow:F",     "FechaIng:D",    "ModificaId:I",  "NombreUsr"};

QVariantMap lectura(int id, const QVariantMap& more = {})
{
    return with({{"LecturaId", id}, {"IngresoId", 1520}, {"FechaToma", dateTime(2024, 3, 1, 8, 0)}, {"FrecCard", 80.0},
                 {"Glasgow", 13.0}, {"FechaIng", dateTime(2024, 3, 1, 8, 5)}, {"ModificaId", 15}, {"NombreUsr", "ENF ROSA PEREZ"}},
                more);
}

QVariantList item(const char* codigo, const char* grupo, const char* valora, int puntaje, int orden)
{
    return {codigo, grupo, QStringLiteral("Edad=0\nValora=%1\nPuntaje=%2").arg(QString::fromUtf8(valora)).arg(puntaje), orden};
}

QByteArray lecturaReply(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kLecturaColumns, rows))
        .table("Glasgow", {"Codigo:S8", "Nombre:S200", "ValorCar:M", "ValorInt:I"},
               {item("O4", "APERTURA OCULAR", "Espontánea", 4, 1), item("O1", "APERTURA OCULAR", "Ninguna", 1, 3),
                item("O3", "APERTURA OCULAR", "A la voz", 3, 2), item("V5", "RESPUESTA VERBAL", "Orientada", 5, 4),
                item("V2", "RESPUESTA VERBAL", "Sonidos", 2, 5), item("M6", "RESPUESTA MOTORA", "Obedece", 6, 6),
                item("M5", "RESPUESTA MOTORA", "Localiza", 5, 7), item("M4", "RESPUESTA MOTORA", "Retira", 4, 8)});
}

class SignosNeuro : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        rights(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getLecturaSignosNcr", lecturaReply({}));
        reply("THospital.ActualizarLecturaNeurc", Reply().member("result", rowsJson(kLecturaColumns, {lectura(7)})));
    }
    static void tick(TfrmBase* f, const char* codigo, bool on = true)
    {
        TClientDataSet* items = dataset(f, "tbGlasgow");
        ASSERT_TRUE(items->Locate("Codigo", codigo)) << codigo;
        items->Edit();
        items->FieldByName("Selecciona")->SetAsString(on ? "SI" : "NO");
        items->Post();
    }
    static QString selected(TfrmBase* f)
    {
        TClientDataSet* items = dataset(f, "tbGlasgow");
        QStringList out;
        for (items->First(); !items->Eof(); items->Next())
            if (text(items, "Selecciona") == QLatin1String("SI"))
                out << text(items, "Codigo");
        return out.join(',');
    }
    static QString reading(TfrmBase* f)
    {
        if (!at<QLabel>(f, "lbECG")->isVisibleTo(f))
            return QStringLiteral("<hidden>");
        return at<QLabel>(f, "lbECG")->text() + "/" + at<QLabel>(f, "lbTCE")->text();
    }
};

TEST_F(SignosNeuro, TheGlasgowItemsAreTickedOnePerGroupAndTheirSumIsRead)
{
    TfrmBase* f = open(kNrgE, {"IngresoId=1520", "LecturaId=0", "Edad=60", "Operacion=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Signos Neurólogicos"));
    EXPECT_EQ(lastParams("THospital.getLecturaSignosNcr"), (QStringList{"IngresoId=1520", "LecturaId=0"}));
    // The workstation's time of the new reading.
    EXPECT_EQ(dataset(f, "tbNovedad")->FieldByName("FechaToma")->AsDateTime(), clock.now());
    EXPECT_EQ(reading(f), QStringLiteral("<hidden>"));
    TClientDataSet* items = dataset(f, "tbGlasgow");
    ASSERT_TRUE(items->Locate("Codigo", "O3"));
    EXPECT_EQ(text(items, "Valora"), QStringLiteral("A la voz"));
    EXPECT_EQ(text(items, "Puntaje"), QStringLiteral("3"));

    const struct {
        const char* codigo;
        bool on;
        const char* selected;
        const char* glasgow;
        const char* reading;
    } steps[] = {
        {"O4", true, "O4", "4", "COMA PROFUNDO/SEVERO"},
        {"V5", true, "O4,V5", "9", "ESTUPOR PROFUNDO/MODERADO"},
        {"M6", true, "O4,V5,M6", "15", "CONSCIENTE/LEVE"},
        {"M4", true, "O4,V5,M4", "13", "ESTUPOR LIGERO/LEVE"},   // replaces M6: 6 - 4 less
        {"O1", true, "O1,V5,M4", "10", "ESTUPOR PROFUNDO/MODERADO"},
        {"V2", true, "O1,V2,M4", "7", "COMA SUPERFICIAL/SEVERO"},
        {"M5", true, "O1,V2,M5", "8", "COMA SUPERFICIAL/SEVERO"},
        {"M5", false, "O1,V2", "3", "COMA PROFUNDO/SEVERO"},
        {"O1", false, "V2", "2", "/"},
        {"V2", false, "", "0", "<hidden>"},
    };
    for (const auto& s : steps) {
        tick(f, s.codigo, s.on);
        EXPECT_EQ(selected(f), QString::fromLatin1(s.selected)) << s.codigo;
        EXPECT_EQ(value(f, "Glasgow"), QString::fromLatin1(s.glasgow)) << s.codigo;
        EXPECT_EQ(reading(f), QString::fromUtf8(s.reading)) << s.codigo;
    }

    // The mean arterial pressure once both are given.
    typeInto(f, "PresionArtS", 120.0);
    EXPECT_EQ(value(f, "PresMed"), QString());
    typeInto(f, "PresionArtD", 80.0);
    EXPECT_EQ(value(f, "PresMed"), QStringLiteral("93"));
    // A pressure taken away takes the mean with it, and given again brings it back.
    typeInto(f, "PresionArtD", QVariant());
    EXPECT_EQ(value(f, "PresMed"), QString());
    typeInto(f, "PresionArtD", 80.0);
    EXPECT_EQ(value(f, "PresMed"), QStringLiteral("93"));
    typeInto(f, "FrecCard", 72.0);
    typeInto(f, "EstadoConc", "A");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarLecturaNeurc"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap sent = savedRecord("THospital.ActualizarLecturaNeurc");
    EXPECT_EQ(sent.value("PresMed").toDouble(), 93);
    EXPECT_EQ(sent.value("EstadoConc").toString(), QStringLiteral("A"));
    EXPECT_EQ(sent.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(request(kNrgE)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(SignosNeuro, AModifiedReadingShowsItsReadingAndADeletedOneIsClosedToChanges)
{
    reply("THospital.getLecturaSignosNcr", lecturaReply({lectura(7, {{"FechaToma", dateTime(2024, 2, 29, 22, 15)}})}));
    TfrmBase* m = open(kNrgE, {"IngresoId=1520", "LecturaId=7", "Edad=60", "Operacion=1"});
    EXPECT_EQ(m->Caption(), QStringLiteral("Modificar Signos Neurólogicos?"));
    EXPECT_EQ(reading(m), QStringLiteral("ESTUPOR LIGERO/LEVE"));
    EXPECT_EQ(value(m, "FrecCard"), QStringLiteral("80"));
    EXPECT_EQ(DataEditor::of(at<QWidget>(m, "dbHoraToma"))->editValue().toDateTime().time(), QTime(22, 15));
    m->Close(mrCancel);
    fd::processEvents();

    TfrmBase* d = open(kNrgE, {"IngresoId=1520", "LecturaId=7", "Edad=60", "Operacion=2"});
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Signos Neurólogicos?"));
    EXPECT_FALSE(at<QWidget>(d, "FrecCard")->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_TRUE(lastParams("THospital.ActualizarLecturaNeurc").contains(QStringLiteral("Operacion=2")));
}

TEST_F(SignosNeuro, TheListOpensTheEntryWithTheAgeAndLetsOnlyTheAuthorCorrectWithinADay)
{
    const struct {
        QVariantMap row;
        bool editable;
    } cases[] = {
        {lectura(7), true},
        {lectura(7, {{"FechaIng", dateTime(2024, 2, 29, 8, 0)}}), false},   // 25 hours ago
        {lectura(7, {{"ModificaId", 40}}), false},
    };
    for (const auto& c : cases) {
        reply("THospital.getSignosNeuroIngreso", Reply()
                                                     .member("result", rowsJson(kLecturaColumns, {c.row}))
                                                     .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}))
                                                     .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
        TfrmBase* list = open(kNrg, {"IngresoId=1520"});
        EXPECT_EQ(list->Caption(), QStringLiteral("Lectura Signos Neurólogicos"));
        EXPECT_EQ(enabled(list, "acEditar"), c.editable);
        EXPECT_TRUE(enabled(list, "acNuevo"));
        list->Close(mrCancel);
        fd::processEvents();
    }

    TfrmBase* list = open(kNrg, {"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getSignosNeuroIngreso"), QStringList{"IngresoId=1520"});
    onModal(kNrgE, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kNrgE)->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_EQ(request(kNrgE)->params, (QStringList{"IngresoId=1520", "LecturaId=0", "Edad=60", "Operacion=0"}));

    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(list, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONSIGN"));
    list->Close(mrCancel);
    fd::processEvents();

    // Without "AMD" no new reading; the author's correction stays.
    rights(QStringLiteral("RUN=S,MED=S,DSG=S"));
    reply("THospital.getSignosNeuroIngreso", Reply()
                                                 .member("result", rowsJson(kLecturaColumns, {lectura(7)}))
                                                 .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}))
                                                 .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* sin = open(kNrg, {"IngresoId=1520"});
    EXPECT_FALSE(enabled(sin, "acNuevo"));
    EXPECT_TRUE(enabled(sin, "acEditar"));
}

TEST_F(SignosNeuro, AReadingSavedClosesItsEntryEvenWhenTheListCannotBeReadAgain)
{
    // A list opened without rows reads itself again for the first reading saved.
    reply("THospital.getSignosNeuroIngreso", Reply()
                                                 .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}))
                                                 .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* list = open(kNrg, {"IngresoId=1520"});
    server.on(QStringLiteral("THospital.getSignosNeuroIngreso"), StandInReply::exception(QStringLiteral("Sin conexión")));
    bool open = true;
    onModal(kNrgE, [&](TfrmBase& e) {
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        open = e.isVisible();
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    // Saved once: the entry does not stay open to be saved again.
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("THospital.ActualizarLecturaNeurc").size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

// A reading the server stored is never sent twice, whatever opened its entry: an opener
// that then fails to take it has its error shown, and the entry closes all the same.
TEST_F(SignosNeuro, AReadingSavedClosesItsEntryEvenWhenItsOpenerFailsToTakeIt)
{
    reply("THospital.getLecturaSignosNcr", lecturaReply({lectura(7, {{"FechaToma", dateTime(2024, 2, 29, 22, 15)}})}));
    QPointer<TfrmBase> d = open(kNrgE, {"IngresoId=1520", "LecturaId=7", "Edad=60", "Operacion=2"});
    ASSERT_NE(d, nullptr) << messages.texts().join('\n').toStdString();
    d->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    EXPECT_EQ(accept(d), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("THospital.ActualizarLecturaNeurc").size(), 1);
    EXPECT_TRUE(!d || !d->isVisible());
}

} // namespace
} // namespace mbf
