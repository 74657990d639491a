// The vital-signs readings: the list docked by the episode hub, its mean arterial
// pressures and the admission's weight and height, who may add or correct a reading, the
// entry opened from the list and the row it hands back, the print; the entry's mean
// arterial pressure and body-mass index, the reading sent whole, deleting, and a refused
// save that leaves the dialog open with what was typed.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/Currency.h"
#include "testing/standin/StandInServer.h"

namespace padm {
namespace {

const QString kSign = QStringLiteral("TfrmPatientAdmissionSign");
const QString kSigE = QStringLiteral("TfrmPatientAdmissionSigE");

const QStringList kLecturaColumns = {"LecturaId:I",  "IngresoId:I",  "FechaToma:D", "Temperatura:F", "FrecCard:F",
                                     "FrecResp:F",   "PresSist:F",   "PresDias:F",  "Oximetria:F",   "FetoCardia:F",
                                     "Peso:F",       "Talla:F",      "IndiceMC:F",  "NombreUsr",     "ModificaId:I",
                                     "FechaIng:D"};

QVariantMap lectura(int id, const QVariantMap& more = {})
{
    QVariantMap r{{"LecturaId", id},          {"IngresoId", 1520},
                  {"FechaToma", dateTime(2024, 3, 1, 7, 30)}, {"Temperatura", 36.5},
                  {"FrecCard", 80.0},         {"PresSist", 120.0},
                  {"PresDias", 80.0},         {"FechaIng", dateTime(2024, 3, 1, 7, 35)},
                  {"ModificaId", 15},         {"NombreUsr", "ENF ROSA PEREZ"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray lecturas(const QList<QVariantMap>& rows, const QString& estado = QStringLiteral("AC"))
{
    return Reply()
        .member("result", rowsJson(kLecturaColumns, rows))
        .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"HistoriaId", 12}, {"Estado", estado}}}))
        .table("NovedadData", {"NombreVar:S40", "ValorNum:F"}, {{"talla", 162.0}, {"peso", 58.5}, {"Peso", 99.0}})
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class VitalSigns : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,AMD=S,DSG=S"));
        reply("THospital.getSignosVitalesIngreso", lecturas({lectura(7), lectura(8, {{"PresDias", 0.0}})}));
        reply("THospital.getLecturaSignosVitales", table("result", kLecturaColumns, {}));
        reply("THospital.ActualizarLecturaSignos", table("result", kLecturaColumns, {lectura(9)}));
    }
    static QString shown(QObject* form, const char* name) { return valueOf(form, QString::fromLatin1(name)); }
};

TEST_F(VitalSigns, TheHubDocksTheListWithItsMeanPressuresAndTheAdmissionsWeightAndHeight)
{
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    chooseNode(hub, QStringLiteral("Signos Vitales"));
    TfrmBase* list = docked(hub);
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->formClassName(), kSign);
    EXPECT_EQ(list->Caption(), QStringLiteral("Lectura Signos Vitales"));
    EXPECT_EQ(lastParams("THospital.getSignosVitalesIngreso"), QStringList{"IngresoId=1520"});

    TClientDataSet* rows = dataset(list, "tbDetalle");
    ASSERT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate("LecturaId", 7));
    EXPECT_EQ(rows->FieldByName("PresMed")->AsCurrency(), Currency::fromText("93.33"));
    ASSERT_TRUE(rows->Locate("LecturaId", 8));
    EXPECT_TRUE(rows->FieldByName("PresMed")->IsNull());   // no diastolic pressure
    // The names are compared exactly: "Peso" is not the weight.
    TClientDataSet* ingreso = dataset(list, "tbIngreso");
    EXPECT_EQ(ingreso->FieldByName("Talla")->AsCurrency(), Currency::fromText("162"));
    EXPECT_EQ(ingreso->FieldByName("Peso")->AsCurrency(), Currency::fromText("58.5"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(VitalSigns, OnlyTheAuthorCorrectsAReadingWithinADayOfAnOpenAdmission)
{
    const struct {
        const char* why;
        QVariantMap row;
        const char* estado;
        bool nueva;
        bool modificar;
    } cases[] = {
        {"own, an hour ago", lectura(7), "AC", true, true},
        {"suspended admission", lectura(7), "SU", true, true},
        {"25 hours ago", lectura(7, {{"FechaIng", dateTime(2024, 2, 29, 8, 0)}}), "AC", true, false},
        {"another nurse's", lectura(7, {{"ModificaId", 40}}), "AC", true, false},
        {"closed admission", lectura(7), "CE", false, false},
    };
    for (const auto& c : cases) {
        reply("THospital.getSignosVitalesIngreso", lecturas({c.row}, QString::fromLatin1(c.estado)));
        TfrmBase* list = open(kSign, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"});
        EXPECT_EQ(enabled(list, "acNuevo"), c.nueva) << c.why;
        EXPECT_EQ(enabled(list, "acEditar"), c.modificar) << c.why;
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(VitalSigns, WithoutItsRightsTheListAddsNoReadingAndOpensNoDesigner)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = open(kSign, {"IngresoId=1520"});
    EXPECT_FALSE(enabled(list, "acNuevo"));
    EXPECT_TRUE(enabled(list, "acEditar"));
    EXPECT_FALSE(enabled(list, "acDiseno"));
    EXPECT_TRUE(enabled(list, "acPreliminar"));
}

TEST_F(VitalSigns, TheListOpensTheEntryTakesBackItsRowAndPrints)
{
    TfrmBase* list = open(kSign, {"IngresoId=1520"});
    ASSERT_TRUE(dataset(list, "tbDetalle")->Locate("LecturaId", 7));
    onModal(kSigE, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kSigE)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kSigE)->params, (QStringList{"IngresoId=1520", "LecturaId=0", "Operacion=0"}));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_TRUE(rows->Locate("LecturaId", 9));

    // Modifying the row of 7 replaces it.
    reply("THospital.getLecturaSignosVitales", table("result", kLecturaColumns, {lectura(7)}));
    reply("THospital.ActualizarLecturaSignos", table("result", kLecturaColumns, {lectura(7, {{"FrecCard", 95.0}})}));
    ASSERT_TRUE(rows->Locate("LecturaId", 7));
    onModal(kSigE, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kSigE)->params, (QStringList{"IngresoId=1520", "LecturaId=7", "Operacion=1"}));
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate("LecturaId", 7));
    EXPECT_EQ(rows->FieldByName("FrecCard")->AsFloat(), 95.0);

    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(list, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONSIGN"));
    for (const char* name : {"Empresa", "Ingreso", "Notas"})
        EXPECT_TRUE(ui.entries.back().dataSets.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList{});
}

TEST_F(VitalSigns, TheEntryComputesThePressureAndTheIndexAndSendsTheReading)
{
    TfrmBase* f = open(kSigE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Signos Vitales"));
    EXPECT_EQ(lastParams("THospital.getLecturaSignosVitales"), (QStringList{"IngresoId=1520", "LecturaId=0"}));
    EXPECT_EQ(dataset(f, "tbNovedad")->FieldByName("FechaToma")->AsDateTime(), clock.now());

    typeInto(f, "PresionArtS", 120.0);
    EXPECT_EQ(shown(f, "edPresMed"), QString());
    typeInto(f, "PresionArtD", 80.0);
    EXPECT_EQ(shown(f, "edPresMed"), QStringLiteral("93.33"));
    // A pressure emptied keeps what P.A.M. shows.
    typeInto(f, "PresionArtD", QVariant());
    EXPECT_EQ(shown(f, "edPresMed"), QStringLiteral("93.33"));
    typeInto(f, "PresionArtD", 80.0);

    const struct {
        QVariant peso;
        QVariant talla;
        double imc;
    } indices[] = {{70.0, 175.0, 22.86}, {70.0, 0.0, 0}, {QVariant(), 175.0, 0}, {58.5, 162.0, 22.29}};
    for (const auto& c : indices) {
        typeInto(f, "dbPeso", c.peso);
        typeInto(f, "dbTalla", c.talla);
        EXPECT_DOUBLE_EQ(dataset(f, "tbNovedad")->FieldByName("IndiceMC")->AsFloat(), c.imc) << c.peso.toString().toStdString();
    }
    // No range check: an impossible temperature goes as typed.
    typeInto(f, "dbTemperatura", 55.0);
    typeInto(f, "dbFrecCard", 72.0);
    at<DateEdit>(f, "dbFechaToma")->setDate(dateTime(2024, 2, 29, 0, 0));
    DataEditor::of(at<QWidget>(f, "dbHoraToma"))->setEditValue(dateTime(2024, 2, 29, 23, 45));

    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarLecturaSignos"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarLecturaSignos").contains(QStringLiteral("Operacion=0")));
    const QVariantMap sent = savedRecord("THospital.ActualizarLecturaSignos");
    EXPECT_EQ(sent.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(sent.value("PresSist").toDouble(), 120);
    EXPECT_EQ(sent.value("Temperatura").toDouble(), 55);
    EXPECT_DOUBLE_EQ(sent.value("IndiceMC").toDouble(), 22.29);
    EXPECT_FALSE(sent.contains("PresMed"));   // shown, not stored
    EXPECT_EQ(request(kSigE)->results, (QStringList{"Lectura", "Operacion=0"}));
}

// A reading is taken on a day: with its date box emptied nothing goes to the server.
TEST_F(VitalSigns, AReadingWithoutItsDayIsNotSent)
{
    TfrmBase* f = open(kSigE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    typeInto(f, "dbFrecCard", 72.0);
    at<DateEdit>(f, "dbFechaToma")->clear();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha de la toma"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarLecturaSignos")).isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dataset(f, "tbNovedad")->FieldByName("FrecCard")->AsFloat(), 72.0);
}

TEST_F(VitalSigns, AModifiedReadingShowsItsValuesAndADeletedOneIsClosedToChanges)
{
    reply("THospital.getLecturaSignosVitales", table("result", kLecturaColumns, {lectura(7, {{"FechaToma", dateTime(2024, 2, 29, 22, 15)}})}));
    TfrmBase* m = open(kSigE, {"IngresoId=1520", "LecturaId=7", "Operacion=1"});
    EXPECT_EQ(m->Caption(), QStringLiteral("Signos Vitales"));
    EXPECT_EQ(shown(m, "dbFrecCard"), QStringLiteral("80"));
    EXPECT_EQ(shown(m, "edPresMed"), QStringLiteral("93.33"));   // once after opening
    EXPECT_EQ(DataEditor::of(at<QWidget>(m, "dbHoraToma"))->editValue().toDateTime().time(), QTime(22, 15));
    m->Close(mrCancel);
    fd::processEvents();

    TfrmBase* d = open(kSigE, {"IngresoId=1520", "LecturaId=7", "Operacion=2"});
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Signos Vitales?"));
    EXPECT_FALSE(at<QWidget>(d, "dbFrecCard")->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_TRUE(lastParams("THospital.ActualizarLecturaSignos").contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(savedRecord("THospital.ActualizarLecturaSignos").value("LecturaId").toInt(), 7);
}

TEST_F(VitalSigns, ARefusedSaveKeepsTheDialogOpenWithWhatWasTyped)
{
    server.on(QStringLiteral("THospital.ActualizarLecturaSignos"),
              StandInReply::exception(QStringLiteral("La lectura no pudo ser registrada")));
    TfrmBase* f = open(kSigE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    typeInto(f, "dbFrecCard", 72.0);
    EXPECT_TRUE(accept(f).contains(QStringLiteral("La lectura no pudo ser registrada")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(shown(f, "dbFrecCard"), QStringLiteral("72"));
    EXPECT_TRUE(request(kSigE)->results.isEmpty());

    // The list opening that dialog stays as it was.
    TfrmBase* list = open(kSign, {"IngresoId=1520"});
    onModal(kSigE, [](TfrmBase& e) {
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        fd::clickButton(&e, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(dataset(list, "tbDetalle")->RecordCount(), 2);
}

} // namespace
} // namespace padm
