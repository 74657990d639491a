// The respiratory readings: the list docked by the episode hub from an event row naming
// it, its columns and the rows the dialog hands back, its print; the dialog's new
// reading dated by the workstation, the stored codes of the choices, the peak pressure
// and the cuff pressure in their own fields, a stored reading shown as it was and a
// refused save that keeps what was typed.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/standin/StandInServer.h"

namespace padm {
namespace {

const QString kVent = QStringLiteral("TfrmPatientAdmissionVent");
const QString kVenE = QStringLiteral("TfrmPatientAdmissionVenE");

const QStringList kVentColumns = {
    "LecturaId:I", "IngresoId:I", "FechaToma:D", "modo:S20",    "VC:F",      "FR:F",       "FIO2:F",
    "FLUJO:S20",   "PEEP:S20",    "RELIE:S20",   "PCPS:S20",    "PP:S20",    "PMESETA:S20", "PH:F",
    "PAO2:F",      "PACO2:F",     "HC03:F",      "LACTATO:F",   "BE:F",      "SAO2:F",     "PAFI:F",
    "SECREC:S2",   "CPIS:S2",     "POSICION:S1", "PMANGUITO:S1", "AT:S1",    "HISOPADOFARIN:S1",
    "RX:S40",      "DEST:S40",    "NombreUsr",   "ModificaId:I", "FechaIng:D",
};

QVariantMap ventRow(int id, const QVariantMap& more = {})
{
    QVariantMap r{{"LecturaId", id},          {"IngresoId", 1520},  {"FechaToma", dateTime(2024, 3, 1, 7, 0)},
                  {"modo", "A/C-V"},          {"VC", 450.0},        {"FR", 16.0},
                  {"PP", "28"},               {"PMANGUITO", "S"},   {"HISOPADOFARIN", "N"},
                  {"NombreUsr", "ENF ROSA PEREZ"}, {"ModificaId", 15}, {"FechaIng", dateTime(2024, 3, 1, 7, 5)}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray ventilacion(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kVentColumns, rows))
        .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"HistoriaId", 12}, {"Estado", "AC"}}}))
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class RespiratoryMonitoring : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,AMD=S,DSG=S"));
        reply("THospital.getVentilacionIngreso", ventilacion({ventRow(801), ventRow(802, {{"modo", "VNI"}})}));
        reply("THospital.getLecturaVentilacion", table("result", kVentColumns, {}));
        reply("THospital.ActualizarVentilacion", table("result", kVentColumns, {ventRow(803, {{"modo", "C"}})}));
    }
    static QString shown(QObject* form, const char* name) { return valueOf(form, QString::fromLatin1(name)); }
    QVariantMap saved() const { return savedRecord(QStringLiteral("THospital.ActualizarVentilacion")); }
};

TEST_F(RespiratoryMonitoring, TheHubDocksTheListAnEventRowNamesWithItsColumns)
{
    QList<QVariantMap> eventos = eventosDemo();
    eventos << evento(130, 0, 25, "Monitoreo Respiratorio", dateTime(2024, 3, 1, 8, 30),
                      {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionVent"}});
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    TfrmBase* hub = openHub();
    chooseNode(hub, QStringLiteral("Monitoreo Respiratorio"));
    TfrmBase* list = docked(hub);
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->formClassName(), kVent);
    EXPECT_EQ(lastParams("THospital.getVentilacionIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(at<PageControl>(list, "pcDatos")->tabText(0), QStringLiteral(" Lectura  "));

    auto* grid = at<GridView>(list, "tvDatos");
    QStringList captions;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        captions << grid->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Fecha de la Toma", "MODO", "VC", "FR", "FIO2", "FLUJO", "PEEP", "RELIE", "PCPS",
                                     "PP", "PMESETA", "PH", "PAO2", "PACO2", "HC03", "LACTATO", "BE", "SAO2", "PAFI",
                                     "SECREC", "POSICION", "P. MANGUITO", "CPIS", "AT", "HISOPADOFARING", "RX", "DEST"}));
    // The throat swab column reads the list's own field name.
    EXPECT_EQ(grid->columnByName(QStringLiteral("tvDatosHISOPADO"))->FieldName(), QStringLiteral("HISOPADOFARIN"));
    EXPECT_EQ(grid->columnByName(QStringLiteral("tvDatosPPICO"))->FieldName(), QStringLiteral("PP"));
    EXPECT_EQ(grid->recordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // Rows naming the peak pressure PPICO and the swab HISOPADO show them in those columns.
    QStringList otros = kVentColumns;
    otros.replaceInStrings(QStringLiteral("PP:S20"), QStringLiteral("PPICO:S20"));
    otros.replaceInStrings(QStringLiteral("HISOPADOFARIN:S1"), QStringLiteral("HISOPADO:S1"));
    reply("THospital.getVentilacionIngreso",
          Reply()
              .member("result", rowsJson(otros, {ventRow(805, {{"PPICO", "31"}, {"HISOPADO", "S"}})}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* otra = open(kVent, {"IngresoId=1520"});
    auto* tabla = at<GridView>(otra, "tvDatos");
    EXPECT_EQ(tabla->columnByName(QStringLiteral("tvDatosPPICO"))->FieldName(), QStringLiteral("PPICO"));
    EXPECT_EQ(tabla->columnByName(QStringLiteral("tvDatosHISOPADO"))->FieldName(), QStringLiteral("HISOPADO"));
    EXPECT_EQ(tabla->cellText(0, tabla->columnByName(QStringLiteral("tvDatosPPICO"))), QStringLiteral("31"));
}

TEST_F(RespiratoryMonitoring, TheListOpensTheDialogTakesBackItsRowAndPrints)
{
    TfrmBase* list = open(kVent, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"});
    EXPECT_EQ(list->Caption(), QStringLiteral("Monitoreo Respiratorio"));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    ASSERT_TRUE(rows->Locate("LecturaId", 802));
    onModal(kVenE, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kVenE)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kVenE)->params, (QStringList{"IngresoId=1520", "LecturaId=0", "Operacion=0"}));
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_TRUE(rows->Locate("LecturaId", 803));

    reply("THospital.ActualizarVentilacion", table("result", kVentColumns, {ventRow(801, {{"PEEP", "8"}})}));
    ASSERT_TRUE(rows->Locate("LecturaId", 801));
    onModal(kVenE, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kVenE)->params, (QStringList{"IngresoId=1520", "LecturaId=801", "Operacion=1"}));
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate("LecturaId", 801));
    EXPECT_EQ(rows->FieldByName("PEEP")->AsString(), QStringLiteral("8"));

    const auto printed = previewList(list);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->design, QStringLiteral("PATIENTADMISSIONVENT"));
    EXPECT_EQ(printed->dataSets, (QStringList{"Empresa", "Ingreso", "Notas"}));
}

TEST_F(RespiratoryMonitoring, ANewReadingIsDatedByTheWorkstationAndSendsTheStoredCodes)
{
    // The workstation is still before midnight while the server is past it.
    clock.advanceSecs(14 * 3600 + 50 * 60);   // 23:50
    reply("THospital.getLecturaVentilacion",
          table("result", kVentColumns, {}, Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 2, 0, 10)}})));
    TfrmBase* f = open(kVenE, {"IngresoId=1520", "LecturaId=0", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getLecturaVentilacion"), (QStringList{"IngresoId=1520", "LecturaId=0"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Monitoreo Respiratorio"));
    EXPECT_EQ(at<PageControl>(f, "pcRegistro")->tabText(0), QStringLiteral(" Monitoreo Respiratorio  "));
    EXPECT_EQ(at<DateEdit>(f, "dbFechaToma")->Date(), dateTime(2024, 3, 1));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraToma")->Time(), QTime(23, 50));

    const struct {
        const char* shown;
        const char* stored;
    } modos[] = {{"Nebulizado", "C"}, {"Tubo en t", "Tuboent"}, {"Venturi", "Venturi"}, {"A/C-V", "A/C-V"}};
    const QStringList offered = items(f, "dbmodo");
    for (const auto& m : modos) {
        EXPECT_TRUE(offered.contains(QString::fromUtf8(m.shown))) << m.shown;
        EXPECT_EQ(choose(f, "dbmodo", QString::fromLatin1(m.stored)), QString()) << m.shown;
        EXPECT_EQ(shown(f, "dbmodo"), QString::fromLatin1(m.stored)) << m.shown;
    }
    EXPECT_EQ(choose(f, "dbmodo", "C"), QString());
    EXPECT_EQ(items(f, "dbSECREC"), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(items(f, "dbCPIS").size(), 12);
    EXPECT_EQ(choose(f, "dbCPIS", "12"), QString());
    typeInto(f, "dbPP", "32");
    typeInto(f, "dbFLUJO", "alto");
    typeInto(f, "dbPAO2", 85.0);
    at<CheckBox>(f, "dbPMANGUITO")->click();
    EXPECT_EQ(accept(f), QString());

    EXPECT_EQ(lastParamNames("THospital.ActualizarVentilacion"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarVentilacion").value(1), QStringLiteral("Operacion=0"));
    const QVariantMap row = saved();
    EXPECT_EQ(row.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(row.value("modo").toString(), QStringLiteral("C"));
    EXPECT_EQ(row.value("CPIS").toString(), QStringLiteral("12"));
    EXPECT_EQ(row.value("FLUJO").toString(), QStringLiteral("ALTO"));
    EXPECT_EQ(row.value("PAO2").toDouble(), 85.0);
    // The peak pressure and the cuff pressure are two fields.
    EXPECT_EQ(row.value("PP").toString(), QStringLiteral("32"));
    EXPECT_EQ(row.value("PMANGUITO").toString(), QStringLiteral("S"));
    EXPECT_FALSE(row.contains("PPICO"));
    EXPECT_EQ(row.value("FechaToma").toLongLong(), dateTime(2024, 3, 1, 23, 50).toSecsSinceEpoch());
    EXPECT_EQ(request(kVenE)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(RespiratoryMonitoring, AStoredReadingShowsAsItWasAndARefusedSaveKeepsWhatWasTyped)
{
    reply("THospital.getLecturaVentilacion",
          table("result", kVentColumns, {ventRow(801, {{"FechaToma", dateTime(2024, 2, 29, 22, 15)}, {"modo", "Tuboent"}})}));
    TfrmBase* m = open(kVenE, {"IngresoId=1520", "LecturaId=801", "Operacion=1"});
    EXPECT_EQ(at<DateEdit>(m, "dbFechaToma")->Date(), dateTime(2024, 2, 29));
    EXPECT_EQ(at<TimeEdit>(m, "dbHoraToma")->Time(), QTime(22, 15));
    EXPECT_EQ(shown(m, "dbmodo"), QStringLiteral("Tuboent"));
    EXPECT_EQ(shown(m, "dbPP"), QStringLiteral("28"));
    EXPECT_TRUE(at<CheckBox>(m, "dbPMANGUITO")->isChecked());

    server.on(QStringLiteral("THospital.ActualizarVentilacion"), StandInReply::exception(QStringLiteral("sin conexion")));
    typeInto(m, "dbPEEP", "10");
    EXPECT_TRUE(accept(m).contains(QStringLiteral("sin conexion")));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(shown(m, "dbPEEP"), QStringLiteral("10"));
    EXPECT_TRUE(request(kVenE) == nullptr || request(kVenE)->results.isEmpty());
}

} // namespace
} // namespace padm
