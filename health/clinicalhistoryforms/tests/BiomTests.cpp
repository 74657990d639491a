// The homeopathic consultation: the general consultation's record less its screening,
// family-history and nutrition parts, with the electro-measurement readings read with
// the consultation's parameters, saved as "Detalle3", merged back by point when the
// record loads, and printed with the record.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

namespace chf {
namespace {

const QString kBiom = QStringLiteral("TfrmClinicalHistoryFormsBiom");
const QStringList kVollColumns = {"Codigo:S8", "Nombre:S120", "Cantidad:S50", "Descripcion:S50", "Resultado:M"};

QList<QVariantMap> puntos()
{
    return {{{"Codigo", "V1"}, {"Nombre", "PULMON"}}, {{"Codigo", "V2"}, {"Nombre", "HIGADO"}}};
}

class Homeopatica : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", datosForm({}));
        reply("THospital.getHistoriaData", datosForm({{"peso", "70"}, {"talla", "170"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"R51", "CEFALEA"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(79));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        QByteArray json = con2Params(ing, novedad, fechaSys, tiempoEvl);
        json.chop(1);
        json += ",\"ElectromedVoll\":" + rowsJson(kVollColumns, puntos()) + "}";
        reply("THospital.getParamsFormConsulta", json);
    }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(Homeopatica, TheRecordIsTheConsultationsLessItsScreeningWithTheReadingsPage)
{
    TfrmBase* biom = open(kBiom, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(biom->Caption(), QStringLiteral("Consulta Médica Homeopática"));
    auto* pages = at<PageControl>(biom, "pcAtencion");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            captions << pages->tabText(i);
    EXPECT_EQ(captions, (QStringList{" Datos Consulta ", " Antecedentes Personales ", "Revisión x Sistema", " Examen Físico ",
                                     "Electromedicion de Voll", "Diagnóstico"}));
    for (const char* gone : {"Embarazada", "ActividadSexual", "Planifica", "Citologia", "Mamografia", "AntigenoPros",
                             "ConvulsionesFam", "ProgramaSAN", "SemGestacionNacer"})
        EXPECT_EQ(biom->findChild<QWidget*>(QString::fromLatin1(gone)), nullptr) << gone;
    EXPECT_NE(biom->findChild<QWidget*>(QStringLiteral("Tratamiento")), nullptr);
    // The points the server lists, with no reading yet.
    TClientDataSet* voll = dataset(biom, "tbElectroMedVoll");
    EXPECT_EQ(at<GridView>(biom, "Electromedicion")->recordCount(), 2);
    EXPECT_EQ(text(voll, "Nombre"), QStringLiteral("PULMON"));
    EXPECT_EQ(text(voll, "Cantidad"), QString());
    close(biom);

    // A man: no pregnancies, no cervix; an out-patient of any age asks nothing of nutrition.
    replyParams(ingreso({{"SexoMF", "M"}, {"NombreBen", "PEDRO PEREZ"}}), {});
    biom = open(kBiom, {"IngresoId=1520", "Operacion=0"});
    EXPECT_TRUE(at<QWidget>(biom, "gbGestacion")->isHidden());
    EXPECT_FALSE(at<QWidget>(biom, "CancerCervix")->isEnabled());
    EXPECT_EQ(DataEditor::of(at(biom, "CancerCervix"))->editValue().toString(), QStringLiteral("NA"));
    close(biom);
}

TEST_F(Homeopatica, TheSaveChecksAsTheConsultationAndSendsTheReadingsAsDetalle3)
{
    TfrmBase* biom = open(kBiom, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(accept(biom), QStringLiteral("No se ha especificado el estado de Conciencia"));
    const std::pair<const char*, QVariant> values[] = {
        {"EstadoConciencia", "ALERTA"}, {"MotivoConsulta", "CEFALEA"}, {"DiagnosticoPpal", "R51"},
        {"Temperatura", 37},           {"FrecuenciaCard", 72},      {"FrecuenciaResp", 16},
        {"Tratamiento", "BELLADONNA 30CH"},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(typeInto(biom, QString::fromLatin1(name), value), QString()) << name;
    EXPECT_EQ(choose(biom, "TipoDiagnostico", QStringLiteral("1")), QString());
    // Past 14 years the pressures are asked, as in the consultation.
    EXPECT_EQ(accept(biom), QStringLiteral("No se ha especificado un valor para la Presión Arterial (Sístole)"));
    EXPECT_EQ(typeInto(biom, QStringLiteral("PresionArtS"), 120), QString());
    EXPECT_EQ(typeInto(biom, QStringLiteral("PresionArtD"), 80), QString());
    TClientDataSet* voll = dataset(biom, "tbElectroMedVoll");
    ASSERT_TRUE(voll->Locate(QStringLiteral("Codigo"), QStringLiteral("V2")));
    voll->Edit();
    voll->FieldByName(QStringLiteral("Cantidad"))->SetValue(QStringLiteral("62"));
    voll->FieldByName(QStringLiteral("Descripcion"))->SetValue(QStringLiteral("48"));
    voll->FieldByName(QStringLiteral("Resultado"))->SetValue(QStringLiteral("CAIDA DE AGUJA"));
    voll->Post();
    ASSERT_EQ(accept(biom), QString());   // an out-patient adult: no nutrition page to ask
    const StandInRequest saved = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                               "FechaIni", "DatosForm", "Fisico", "Sistema", "Detalle3"}));
    EXPECT_EQ(saved.param(QStringLiteral("FormId")), "2");
    QStringList lecturas;
    for (const QVariantMap& row : formdriver::tableRows(saved.param(QStringLiteral("Detalle3"))))
        lecturas << row.value("Codigo").toString() + ':' + row.value("Cantidad").toString() + ':'
                        + row.value("Descripcion").toString() + ':' + row.value("Resultado").toString();
    EXPECT_EQ(lecturas, (QStringList{"V1:::", "V2:62:48:CAIDA DE AGUJA"}));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(saved.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("tratamiento").toString(), QStringLiteral("BELLADONNA 30CH"));
    EXPECT_FALSE(datos.contains("programasan"));
}

TEST_F(Homeopatica, ASavedRecordShowsOnlyTheReadingsOfThePointsStillListed)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams(ingreso(), {registro(79, 15, dateTime(2024, 3, 1, 8, 0))});
    Reply load = datosForm({{"motivoconsulta", "CEFALEA"}, {"tratamiento", "ARNICA"}});
    load.member("Fisico", rowsJson(kHallazgoColumns, {}));
    load.member("Sistema", rowsJson(kHallazgoColumns, {}));
    load.member("Detalle3", rowsJson(kVollColumns, {{{"Codigo", "V1"}, {"Nombre", "PULMON"}, {"Cantidad", "50"},
                                                      {"Descripcion", "52"}, {"Resultado", ""}},
                                                     {{"Codigo", "V9"}, {"Nombre", "RIÑON"}, {"Cantidad", "70"},
                                                      {"Descripcion", "40"}, {"Resultado", "RETIRADO"}}}));
    reply("THospital.getNovedadDataConsulta", load);
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA HOMEOPATICA"}}));
    TfrmBase* biom = open(kBiom, {"IngresoId=1520", "NovedadId=79", "Operacion=6"});
    TClientDataSet* voll = dataset(biom, "tbElectroMedVoll");
    QStringList shown;
    for (voll->First(); !voll->Eof(); voll->Next())
        shown << text(voll, "Codigo") + ':' + text(voll, "Cantidad");
    EXPECT_EQ(shown, (QStringList{"V1:50", "V2:"}));
    EXPECT_FALSE(at<GridView>(biom, "Electromedicion")->columnByName(QStringLiteral("colCantidad"))->Options.Editing);
    EXPECT_FALSE(at<GridView>(biom, "Electromedicion")->columnByName(QStringLiteral("colResultado"))->Options.Editing);

    const int before = int(server.requests().size());
    ASSERT_TRUE(fd::trigger(biom, QStringLiteral("acPreliminar")));
    EXPECT_EQ(sent(before), QStringList{"THospital.getNovedadConsultaImpr"});   // no clinical notes
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONBIOM"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico",
                                                       "Detalle", "ElecMedVoll"}));
    report::ReportUi::setInstance(nullptr);
}

TEST_F(Homeopatica, ModifyingPastTheEditTimeNamesTheHomeopathicConsultation)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CEFALEA"}}));
    replyParams(ingreso(), {registro(79, 15, dateTime(2024, 3, 1, 8, 0))}, 30, dateTime(2024, 3, 1, 8, 31));
    try {
        open(kBiom, {"IngresoId=1520", "NovedadId=79", "Operacion=1"});
        ADD_FAILURE() << "opened past the edit time";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar Consulta Médica Homeopática después de 30 min(s) de registrada"));
    }
    fd::processEvents();
    replyParams(ingreso(), {registro(79, 15, dateTime(2024, 3, 1, 8, 0))}, 30, dateTime(2024, 3, 1, 8, 29));
    TfrmBase* biom = open(kBiom, {"IngresoId=1520", "NovedadId=79", "Operacion=1"});
    EXPECT_TRUE(at<QWidget>(biom, "pnAceptar")->isVisibleTo(biom));
}

// Every data control given a value of its kind, saved, and the record opened again from
// what was sent: each control shows what it was given.
TEST_F(Homeopatica, EveryDataControlKeepsItsValueThroughASaveAndAReopening)
{
    TfrmBase* biom = open(kBiom, {"IngresoId=1520", "Operacion=0"});
    const QMap<QString, QString> given = fillEveryDataControl(
        biom, {{"DiagnosticoPpal", "R51"}, {"DiagnosticoRel1", "R51"}, {"DiagnosticoRel2", "R51"}, {"DiagnosticoRel3", "R51"},
               {"NomDiagnosticoPpal", "CEFALEA"}, {"NomDiagnosticoRel1", "CEFALEA"}, {"NomDiagnosticoRel2", "CEFALEA"},
               {"NomDiagnosticoRel3", "CEFALEA"}});
    ASSERT_TRUE(given.contains(QStringLiteral("Tratamiento")));
    ASSERT_EQ(accept(biom), QString());
    const QString datos = calls("THospital.guardarNovedadConsulta").last().param(QStringLiteral("DatosForm"));
    reply("THospital.getNovedadDataConsulta", Reply().member("result", datos.toUtf8()));
    replyParams(ingreso(), {registro(79, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* view = open(kBiom, {"IngresoId=1520", "NovedadId=79", "Operacion=6"});
    expectShown(view, given);
}

} // namespace
} // namespace chf
