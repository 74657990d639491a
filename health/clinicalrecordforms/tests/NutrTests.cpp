// The nutrition consultation: ages at the date of care, the accident group and its
// checks, the waist-hip index, the growth classification by age group and pregnancy,
// the defaults of a new record, the save and the print, and the charts it opens.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace crf {
namespace {

const QString kNutr = QStringLiteral("TfrmClinicalRecordFormsNutr");

// getParamsFormConsulta with the external causes of an accident.
QByteArray nutrParams(const QVariantMap& ing, const QList<QVariantMap>& novedad,
                      const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0), int tiempoEvl = 0)
{
    Reply r;
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r = empresa(r, tiempoEvl);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
            {{"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}, {"01", "ACCIDENTE DE TRABAJO"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// Curve rows: code, position and the seven cuts.
QByteArray curvas(const QList<QVariantList>& rows)
{
    return Reply().table("result",
                         {"GraficaId:S5", "ParamId:F", "Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F",
                          "Valorprm5:F", "Valorprm6:F", "Valorprm7:F"},
                         rows);
}

class Nutricion : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        for (const char* cls : {"TfrmPreventionFormsMen5Grfs", "TfrmPreventionFormsPreNGrfs", "TfrmCareRouteFormsPrimGrfc"})
            picklists::installDouble(QString::fromLatin1(cls));
        reply("THospital.getParamsFormConsulta", nutrParams(ingreso(), {}));
        reply("THospital.getIngresoData", datosForm({}));
        reply("THospital.getHistoriaData",
              datosForm({{"temperatura", "37.5"}, {"frecuenciacard", "80"}, {"presionarts", "120"}, {"antalergicos", "NINGUNO"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"E660", "OBESIDAD"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(90));
        reply("THospital.getParamsGrafCyDxSexoMF",
              curvas({{"G01", 20, 20, 25, 30, 0, 0, 0, 0},
                      {"I25", 36, 12, 13, 14, 15, 16, 17, 18},
                      {"I18", 120, 12, 13, 14, 15, 16, 17, 18},
                      {"C25", 100, 12, 13, 14, 15, 16, 17, 18},
                      {"T25", 36, 80, 85, 90, 95, 100, 105, 110}}));
    }
    TfrmBase* openNew(const QVariantMap& ing = {})
    {
        reply("THospital.getParamsFormConsulta", nutrParams(ingreso(ing), {}));
        return open(kNutr, {"IngresoId=1520", "Operacion=0"});
    }
    TfrmBase* openComplete(const QVariantMap& ing = {})
    {
        TfrmBase* nutr = openNew(ing);
        EXPECT_EQ(typeInto(nutr, "MotivoConsulta", QStringLiteral("CONTROL DE PESO")), QString());
        EXPECT_EQ(typeInto(nutr, "DiagnosticoPpal", QStringLiteral("E660")), QString());
        EXPECT_EQ(choose(nutr, "TipoDiagnostico", QStringLiteral("1")), QString());
        EXPECT_EQ(typeInto(nutr, "Peso", 70), QString());
        EXPECT_EQ(typeInto(nutr, "Talla", 175), QString());
        return nutr;
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromUtf8(name))->editValue().toString();
    }
    static QString flag(QObject* form, const char* name)
    {
        return at<CheckBox>(form, QString::fromLatin1(name))->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    }
    static bool shown(QObject* form, const char* name) { return !at<QWidget>(form, QString::fromLatin1(name))->isHidden(); }
    QVariantMap saved() const
    {
        QVariantMap datos;
        for (const QVariantMap& row :
             formdriver::tableRows(calls("THospital.guardarNovedadConsulta").last().param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        return datos;
    }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(Nutricion, AgesCountToTheDateOfCareWhereTheFormReadsTheRecordFirst)
{
    // Entry on 1 March, care on 10 March: the physiotherapy form reads the admission
    // first (ages at entry), the nutrition form the record first (ages at care).
    const QVariantMap ing = ingreso({{"FechaNac", dateTime(2024, 2, 20)}});
    const QList<QVariantMap> novedad = {registro(77, 15, dateTime(2024, 3, 10, 8, 0))};
    reply("THospital.getNovedadDataConsulta", datosForm({}));
    reply("THospital.getParamsFormConsulta", consultaParams(ing, novedad, dateTime(2024, 3, 10, 9, 0)));
    TfrmBase* fist = open(kFist, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    reply("THospital.getParamsFormConsulta", nutrParams(ing, novedad, dateTime(2024, 3, 10, 9, 0)));
    TfrmBase* nutr = open(kNutr, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(text(dataset(fist, "tbIngreso"), "Edad"), QStringLiteral("0 Años 0 Meses 10 Dias"));
    EXPECT_EQ(text(dataset(nutr, "tbIngreso"), "Edad"), QStringLiteral("0 Años 0 Meses 19 Dias"));
    EXPECT_EQ(nutr->Caption(), QStringLiteral("Nutrición y Dietética"));
    EXPECT_TRUE(at<QLabel>(nutr, "lbPaciente")->text().startsWith(QStringLiteral("ANA PEREZ (CC-52123456)  Femenino DE ")));
}

TEST_F(Nutricion, TheAccidentGroupShowsForAnAccidentAndIsThenRequired)
{
    TfrmBase* nutr = openComplete();
    EXPECT_FALSE(shown(nutr, "gbAccidente"));   // "13" by default
    EXPECT_EQ(choose(nutr, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_TRUE(shown(nutr, "gbAccidente"));
    EXPECT_TRUE(shown(nutr, "gbNotifPolicia"));

    struct Step {
        const char* control;
        QVariant value;        // given once its message was seen
        const char* message;   // the refusal before it is given
    } steps[] = {
        {"FechaOcurrencia", dateTime(2024, 3, 5), "No se ha especificado la Fecha y Hora de la ocurrencia del Evento"},
        {"SitioOcurrencia", QStringLiteral("VIA PUBLICA"), "No se ha especificado el sitio de la ocurrencia del Evento"},
        {"CausaAtencion", QStringLiteral("CHOQUE"), "No se ha especificado la causa de la atención"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.control);
        EXPECT_EQ(accept(nutr), QString::fromUtf8(st.message));
        EXPECT_EQ(nutr->focusWidget(), at(nutr, QString::fromLatin1(st.control)));
        EXPECT_EQ(typeInto(nutr, st.control, st.value), QString());
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
    DataEditor::of(at(nutr, "FechaOcurrenciaHora"))->setEditValue(naive::timeOnly(QTime(14, 30)));
    EXPECT_EQ(accept(nutr), QString());
    EXPECT_EQ(saved().value("fechaocurrencia").toString(), QStringLiteral("05/03/2024 14:30"));
    EXPECT_EQ(saved().value("sitioocurrencia").toString(), QStringLiteral("VIA PUBLICA"));

    // Back to a general illness: hidden again and not asked.
    nutr = openComplete();
    EXPECT_EQ(choose(nutr, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_EQ(choose(nutr, "CausaExtConsulta", QStringLiteral("13")), QString());
    EXPECT_FALSE(shown(nutr, "gbAccidente"));
    EXPECT_EQ(accept(nutr), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 2);
}

TEST_F(Nutricion, TheBodyMassIndexIsClassedByAgeGroupOrGestationalWeek)
{
    struct Case {
        const char* what;
        QDateTime nacimiento;
        int semanas;
        double peso, talla;
        const char* shownGroups;   // the index groups shown
        const char* set;           // the flags set
        bool link;                 // the index's "(Ver Gráficas)"
    } cases[] = {
        // 30 years and pregnant (week 20, G01 20/25/30): index 22.86 is "IMC Adecuado"; no adult band.
        {"gestante", dateTime(1994, 1, 1), 20, 70, 175, "gClasGestantes", "ClasIMCGest5", false},
        {"adulta", dateTime(1994, 1, 1), 0, 70, 175, "gIMCMayor18 gClasMayor18", "IMCRg2Mayor18 ClasIMCRg2Mayor18", false},
        {"adulta con sobrepeso", dateTime(1994, 1, 1), 0, 80, 170, "gIMCMayor18 gClasMayor18",
         "IMCRg3Mayor18 ClasIMCRg3Mayor18", false},
        // 36 months (I25 at 36): 15 kg and 95 cm give 16.62, between +1 and +2.
        {"menor de 5", dateTime(2021, 3, 1), 0, 15, 95, "gIMCMenorA5 gClasMenorA5", "IMCRg5 ClasIMCRg5", true},
        // 120 months (I18 at 120): 30 kg and 140 cm give 15.31, between 0 and +1.
        {"5 a 17", dateTime(2014, 3, 1), 0, 30, 140, "gIMCHasta17 gClas5A17", "IMCRg3a17 ClasIMCRg3a17", true},
    };
    const char* const groups[] = {"gIMCMenorA5", "gIMCHasta17", "gIMCMayor18", "gClasGestantes", "gClasMenorA5",
                                  "gClas5A17", "gClasMayor18"};
    const char* const flags[] = {"ClasIMCGest4", "ClasIMCGest5", "ClasIMCGest6", "ClasIMCGest7", "IMCRg2Mayor18",
                                 "ClasIMCRg2Mayor18", "IMCRg3Mayor18", "ClasIMCRg3Mayor18", "IMCRg5", "ClasIMCRg5",
                                 "IMCRg3a17", "ClasIMCRg3a17"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* nutr = openNew({{"FechaNac", c.nacimiento}});
        EXPECT_EQ(typeInto(nutr, "SemanaGestacion", c.semanas), QString());
        EXPECT_EQ(typeInto(nutr, "Peso", c.peso), QString());
        EXPECT_EQ(typeInto(nutr, "Talla", c.talla), QString());
        const QStringList expectedGroups = QString::fromLatin1(c.shownGroups).split(' ');
        for (const char* g : groups)
            EXPECT_EQ(shown(nutr, g), expectedGroups.contains(QString::fromLatin1(g))) << g;
        const QStringList expectedFlags = QString::fromLatin1(c.set).split(' ');
        for (const char* f : flags)
            EXPECT_EQ(flag(nutr, f), expectedFlags.contains(QString::fromLatin1(f)) ? "S" : "N") << f;
        EXPECT_EQ(shown(nutr, "LbVerGraficaIMC"), c.link);
        EXPECT_EQ(number(nutr, "IMCE"), number(nutr, "IMC"));
        EXPECT_EQ(number(nutr, "TallaTE"), number(nutr, "Talla"));
        close(nutr);
    }
    // The curves are read once per form, by the patient's sex, as the pregnancy's are.
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), QStringList{"Sexo=F"});
    const QStringList requests = sent();
    EXPECT_EQ(requests.count("THospital.getParamsGrafCyDxSexoMF"), int(std::size(cases)));

    // Height for age and weight for height of the child of 36 months: 95 cm is between -1 and 0.
    TfrmBase* nutr = openNew({{"FechaNac", dateTime(2021, 3, 1)}});
    EXPECT_EQ(typeInto(nutr, "Peso", 15), QString());
    EXPECT_EQ(typeInto(nutr, "Talla", 95), QString());
    EXPECT_EQ(flag(nutr, "TERg3"), "S");
    EXPECT_EQ(flag(nutr, "ClasTERg3"), "S");
    EXPECT_EQ(flag(nutr, "TERg1"), "N");
    // No "C25" row at 95 cm: the weight-for-height flags stay clear.
    for (const char* f : {"PTRg1", "PTRg45", "PTRg8", "ClasPTRg45"})
        EXPECT_EQ(flag(nutr, f), "N") << f;
}

TEST_F(Nutricion, WaistHipIndexPregnancyGroupAndTheNewRecordsVitalSigns)
{
    TfrmBase* nutr = openNew();
    // The previous record's vital signs are cleared, its history kept.
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS", "PresionArtD"})
        EXPECT_EQ(number(nutr, name), "0") << name;
    EXPECT_EQ(at<Memo>(nutr, "AntAlergicos")->Text(), QStringLiteral("NINGUNO"));

    struct Case {
        QVariant cintura, cadera;
        const char* icc;
    } cases[] = {{80, 100, "0.8"}, {80, 0, "0"}, {85, 90, "0.94"}, {QVariant(), 100, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(typeInto(nutr, "cintura", c.cintura), QString());
        EXPECT_EQ(typeInto(nutr, "cadera", c.cadera), QString());
        EXPECT_EQ(number(nutr, "ICC"), c.icc) << c.cintura.toString().toStdString() << "/" << c.cadera.toString().toStdString();
    }
    EXPECT_TRUE(shown(nutr, "gbGestacion"));
    close(nutr);

    nutr = openNew({{"SexoMF", "M"}});
    EXPECT_FALSE(shown(nutr, "gbGestacion"));
    for (const char* name : {"CancerCervix", "CancerSeno"}) {
        EXPECT_EQ(at<TCheckGroup>(nutr, name)->Value(), QStringLiteral("NA")) << name;
        EXPECT_FALSE(at<TCheckGroup>(nutr, name)->isEnabled()) << name;
    }
}

TEST_F(Nutricion, TheSaveAndThePrint)
{
    TfrmBase* nutr = openComplete();
    at<Memo>(nutr, "NeoNatales")->setText(QStringLiteral("PARTO A TERMINO"));
    EXPECT_EQ(typeInto(nutr, "cintura", 80), QString());
    EXPECT_EQ(typeInto(nutr, "cadera", 100), QString());
    EXPECT_EQ(accept(nutr), QString());
    const QStringList lines = lastParams("THospital.guardarNovedadConsulta");
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0",
                                            "FormId=93"}));
    const QVariantMap datos = saved();
    EXPECT_EQ(datos.value("icc").toString(), QStringLiteral("0.8"));
    EXPECT_EQ(datos.value("neonatales").toString(), QStringLiteral("PARTO A TERMINO"));
    EXPECT_EQ(datos.value("imc").toString(), QStringLiteral("22.86"));
    EXPECT_EQ(datos.value("imcrg2mayor18").toString(), QStringLiteral("S"));
    EXPECT_FALSE(datos.contains("lbprogramasan"));   // headings are not variables

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getParamsFormConsulta", nutrParams(ingreso(), {registro(90, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}, {"peso", "70"}, {"talla", "175"}}));
    reply("THospital.getNovedadConsultaImpr", Reply()
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"ProductoId:I", "NombreProd"}, {}));
    TfrmBase* view = open(kNutr, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    EXPECT_EQ(number(view, "IMC"), "22.86");   // classed as the saved values load
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONNUTR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}));
    EXPECT_TRUE(enabled(view, "acEditar"));

    // Past the company's edit time (30 minutes from the care at 8:00) the edit button shows, disabled.
    reply("THospital.getParamsFormConsulta",
          nutrParams(ingreso(), {registro(90, 15, dateTime(2024, 3, 1, 8, 0))}, dateTime(2024, 3, 1, 9, 0), 30));
    TfrmBase* late = open(kNutr, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    EXPECT_FALSE(enabled(late, "acEditar"));
    EXPECT_TRUE(at<QWidget>(late, "btEditar")->isVisibleTo(late));
}

TEST_F(Nutricion, TheChartsItOpens)
{
    TfrmBase* nutr = openComplete({{"FechaNac", dateTime(2021, 3, 1)}});
    ASSERT_TRUE(fd::trigger(nutr, QStringLiteral("acGraficas")));
    EXPECT_EQ(shell->requests().last().library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionFormsMen5Grfs")), QStringList{"HistoriaId=12"});

    QTest::mouseClick(at(nutr, "lbGraficaGestante"), Qt::LeftButton);
    EXPECT_EQ(shell->requests().last().library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionFormsPreNGrfs")),
              (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=0"}));

    // Height for age, modal, with this record's measures as its point while it is new.
    QTest::mouseClick(at(nutr, "LbVerGraficaTE"), Qt::LeftButton);
    const QString grafica = QStringLiteral("TfrmCareRouteFormsPrimGrfc");
    EXPECT_EQ(request(grafica)->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    ASSERT_EQ(picklists::openings(grafica).size(), 1);
    EXPECT_EQ(picklists::openings(grafica).last(), (QStringList{"HistoriaId=12", "EdadMM=36", "Datos", "GraficaId=1"}));
    std::shared_ptr<TClientDataSet> datos = picklists::openingObjects(grafica).last().value(QStringLiteral("Datos"));
    ASSERT_TRUE(datos);
    ASSERT_EQ(datos->RecordCount(), 1);
    datos->First();
    EXPECT_EQ(datos->FieldByName(QStringLiteral("Talla"))->AsFloat(), 175);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("Peso"))->AsFloat(), 70);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 36);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime(), dateTime(2024, 3, 1));
    close(nutr);

    // A recorded event: no point of its own.
    reply("THospital.getParamsFormConsulta", nutrParams(ingreso(), {registro(90, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataConsulta", datosForm({{"peso", "70"}, {"talla", "175"}}));
    TfrmBase* view = open(kNutr, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    QTest::mouseClick(at(view, "LbVerGraficaTE"), Qt::LeftButton);
    ASSERT_EQ(picklists::openings(grafica).size(), 2);
    datos = picklists::openingObjects(grafica).last().value(QStringLiteral("Datos"));
    ASSERT_TRUE(datos);
    EXPECT_EQ(datos->RecordCount(), 0);
}

} // namespace
} // namespace crf
