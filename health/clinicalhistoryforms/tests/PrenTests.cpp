// The prenatal control of form type 107: a first consultation started from the
// programme with the patient's address, telephone and origin; the history sections
// declared assessed by their marks or their data; the obstetric history and alarm signs
// answered "NO" by their marks; the perinatal death's cause; the weeks' range; the
// fetuses' heart rate from week 19; a saved record loaded; its chart window.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"
#include "health/clinicalhistoryforms/tests/PrenatalReplies.h"

#include "health/formengine/AssessedSections.h"
#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QLabel>

namespace chf {
namespace {

const QString kPren = QStringLiteral("TfrmClinicalHistoryFormsPren");

QDateTime diaPren(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// The test sources share one unit in a batch build: this file's helpers are spelt apart.
QByteArray programaPren(const QList<std::pair<QString, QString>>& historia)
{
    Reply r;
    r.table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
            {{"06", "13", "Z348", "SUPERVISION DE OTROS EMBARAZOS NORMALES", "1"}});
    r.table("Historia", {"CodigoOcup:S10", "NombreOcup", "NivEducacion:I", "GrupoEtnia:I", "Direccion:S60", "Telefono:S20",
                         "Ubicacion:S1"},
            {{"5131", "AMA DE CASA", 3, 6, "cra 5 # 10-20", "3105551234", "R"}});
    QList<QVariantList> rows;
    for (const auto& [name, v] : historia)
        rows << QVariantList{name, v, 0.0};
    return r.table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, rows);
}

class ControlPrenatal1 : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        reply("THospital.getParamsFormPyPrenatal", pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 28}}), {}, kHoy));
        reply("THospital.getProgramaPyPIngreso", programaPren({{"motivoconsulta", "CONTROL"}}));
        reply("THospital.getHistorialHabitos", Reply().table("result", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {}));
        reply("THospitalInf.getControlesCpnXHist",
              Reply()
                  .table("result", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {})
                  .table("ControlH", {"controlnro:I", "ProductoId:I"}, {})
                  .table("control", {"controlnro:I", "fechacontrol:D", "semanagestacion:F", "fpp:D"}, {}));
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(91));
    }
    TfrmBase* openNew(int tipoCons)
    {
        return open(kPren, {"IngresoId=1520", "Operacion=0", QStringLiteral("TipoConsId=%1").arg(tipoCons)});
    }
    // The saved record 91 of the user 15 opened in that mode: its values `datos` (with
    // the results that follow them), no laboratory results, and the pregnancy's controls.
    TfrmBase* openSaved(int operacion, Reply datos, const QList<QVariantList>& controles = {},
                        const QList<QVariantList>& productosCtl = {})
    {
        reply("THospital.getParamsFormPyPrenatal",
              pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 28}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
        reply("THospital.getNovedadDataPyPrenatal", datos.table("Laboratorio", {"ProductoId:I", "VariableId:I", "Resultado:M"}, {}));
        reply("THospitalInf.getControlesCpnXIng",
              Reply()
                  .table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:F"}, controles)
                  .table("ControlH", {"controlnro:I", "ProductoId:I"}, productosCtl));
        return open(kPren, {"IngresoId=1520", "NovedadId=91", QStringLiteral("Operacion=%1").arg(operacion)});
    }
    static QString shown(QObject* form, const char* name)
    {
        return FormControls::valueText(at(form, QString::fromLatin1(name)));
    }
    // Every data control answered so that the record passes its checks at `semanas`
    // weeks, with one fetus of that heart rate (none when negative).
    static void completo(TfrmBase* pren, double semanas = 13, double fcf = 140)
    {
        fillEveryDataControl(pren, {{"FUP", QVariant()},
                                    {"FUM", diaPren(2023, 12, 1)},
                                    {"FPP", diaPren(2024, 9, 8)},
                                    {"FechaControl", diaPren(2024, 3, 5)},
                                    {"FechaPrimeraVezPreN", diaPren(2024, 3, 5)},
                                    {"ConsejeriaLactancia", QVariant()},
                                    {"SemanaGestacion", semanas},
                                    {"VacunaFiebreAm", 0},
                                    {"VacunaTD", 1},
                                    {"VacunaVPH", 0},
                                    {"CantidadEmbProl", 0},
                                    {"CantidadPartPrem", 0},
                                    {"CantidadPartTermino", 0},
                                    {"PartosNormales", 1},
                                    {"Cesareas", 0},
                                    {"MuertePerin", "NO"},
                                    {"DisNinguna", "SI"},
                                    {"DiagnosticoPpal", "Z348"},
                                    {"ControlNro", 1}});
        TClientDataSet* hijos = dataset(pren, "tbHijos");
        hijos->EmptyDataSet();
        if (fcf < 0)
            return;
        hijos->Append();
        hijos->FieldByName(QStringLiteral("Sexo"))->SetAsString(QStringLiteral("F"));
        hijos->FieldByName(QStringLiteral("FCF"))->SetAsFloat(fcf);
        hijos->Post();
    }
    // The name/value rows the save sent, by name.
    QMap<QString, QString> guardados() const
    {
        QMap<QString, QString> datos;
        for (const QVariantMap& row :
             fd::tableRows(calls("THospital.guardarNovedadPyPrenatal").value(0).param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
        return datos;
    }
    // The floating chart windows alive, found by name wherever their owner put them.
    static QList<QPointer<QWidget>> ventanasGraficas()
    {
        QList<QPointer<QWidget>> found;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("frmClinicalHistoryFormsPrenGrfs"))
                found << w;
        return found;
    }
    void graficasVacias()
    {
        reply("THospital.getParamsGraphPreN",
              Reply()
                  .table("FechaSys", {"FechaSys:D"}, {{kHoy}})
                  .table("Historia", {"HistoriaId:I", "NombreBen:S120", "SexoMF:S1", "FechaNac:D"},
                         {{12, "ANA PEREZ", "F", diaPren(1990, 5, 10)}})
                  .table("result", {"FechaReg:D", "semanagestacion:F", "peso:F", "Talla:F", "pesotalla:F", "IMC:F",
                                     "alturauterina:F", "PresionArtS:I", "presionartd:I"},
                         {}));
    }
    const QDateTime kHoy = dateTime(2024, 3, 5, 9, 0);
};

TEST_F(ControlPrenatal1, AFirstConsultationStartsFromTheProgrammeWithThePatientsAddress)
{
    TfrmBase* pren = openNew(1);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(calls("THospital.getUltimosLab").isEmpty());
    EXPECT_EQ(shown(pren, "Direccion"), "CRA 5 # 10-20");
    EXPECT_EQ(shown(pren, "edTelefono"), "3105551234");
    EXPECT_EQ(shown(pren, "edProcedencia"), "R");
    EXPECT_EQ(shown(pren, "SemanaGestacion"), QString());
    EXPECT_EQ(shown(pren, "ControlNro"), "1");
    // Page 5 holds the consultation, between the history and the scales.
    auto* paginas = at<PageControl>(pren, "pcAtencion");
    EXPECT_EQ(paginas->indexOf(at(pren, "tsControl")), 4);
    EXPECT_EQ(paginas->tabText(4), "5. Datos de la Consulta");
    QStringList titulos;
    for (int i = 0; i < paginas->count(); ++i)
        titulos << paginas->tabText(i);
    // The record's own pages, then the family's record page.
    EXPECT_EQ(titulos, (QStringList{"1.Datos Básicos", "2. Antecedentes", "3. Antecedentes Ginecológicos / Obstetricos",
                                    "4. Exámen Físico", "5. Datos de la Consulta", "6. Escala BioPsicosocial",
                                    "7. Escala de Zung", "8. Ayudas diagnósticas", "9. Riesgo E.V.T", "10. Diagnóstico ",
                                    " Registro "}));
    // The history marks ask a new first consultation.
    for (const char* name : {"ValoradoAntFam", "ValoradoAntPer", "ValoradoRiesgoMalf", "ValGinecologico", "ValSignosAlarma"})
        EXPECT_TRUE(at<QLabel>(pren, name)->isHidden() == false) << name;
}

TEST_F(ControlPrenatal1, AFollowUpHidesTheHistoryMarksButNotTheAlarmSigns)
{
    TfrmBase* pren = openNew(2);
    for (const char* name : {"ValoradoAntFam", "ValoradoAntPer", "ValoradoRiesgoMalf", "ValGinecologico"})
        EXPECT_FALSE(at<QLabel>(pren, name)->isHidden() == false) << name;
    EXPECT_TRUE(at<QLabel>(pren, "ValSignosAlarma")->isHidden() == false);
}

TEST_F(ControlPrenatal1, TheObstetricMarkAnswersNoToWhatIsLeftOpen)
{
    TfrmBase* pren = openNew(1);
    FormControls::setValue(at(pren, "Molas"), "SI");
    fd::click(at<QWidget>(pren, "ValGinecologico"));
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(pren, "ValGinecologico")));
    EXPECT_EQ(shown(pren, "Molas"), "SI");
    EXPECT_EQ(shown(pren, "Abrupcio"), "NO");
    EXPECT_EQ(shown(pren, "MuertePerin"), "NO");
}

TEST_F(ControlPrenatal1, ThePerinatalDeathAsksItsCauseWhileAnsweredYes)
{
    TfrmBase* pren = openNew(1);
    QWidget* causa = at(pren, "CausaMuertePerin");
    EXPECT_FALSE(causa->isEnabled());
    FormControls::setValue(at(pren, "MuertePerin"), "SI");
    EXPECT_TRUE(causa->isEnabled());
    FormControls::setValue(causa, "HIPOXIA");
    FormControls::setValue(at(pren, "MuertePerin"), "NO");
    EXPECT_FALSE(causa->isEnabled());
    EXPECT_EQ(shown(pren, "CausaMuertePerin"), QString());

    // Past infections ask when and which, their labels with them.
    for (const bool si : {true, false}) {
        FormControls::setValue(at(pren, "AntecedentesETS"), si ? "SI" : "NO");
        for (const char* name : {"lbCuentaETS", "CuandoETS", "lbCualETS", "AntecedenteETS"})
            EXPECT_EQ(at(pren, name)->isEnabled(), si) << name;
    }
}

TEST_F(ControlPrenatal1, TheWeeksAreRefusedOutsideOneToFortyTwoAsTheFieldIsLeft)
{
    const struct {
        const char* semanas;
        bool refused;
    } cases[] = {{"42", false}, {"1", false}, {"43", true}, {"0.5", true}, {"0", true}};
    TfrmBase* pren = openNew(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.semanas);
        EXPECT_EQ(s(typeInto(pren, "SemanaGestacion", QString::fromLatin1(c.semanas))),
                  c.refused ? "El valor para la semana de gestación no es válido" : "");
    }
}

TEST_F(ControlPrenatal1, TheSaveAsksEachHistorySectionAssessedUnlessItHoldsData)
{
    TfrmBase* pren = openNew(1);
    const std::pair<const char*, QVariant> valores[] = {
        {"NivelEducativo", "3"},       {"EstadoCivil", "CA"},        {"NivelSocioeconomico", "2"},
        {"EmbDeseado", "S"},           {"EmbPlaneado", "S"},       {"FUM", diaPren(2023, 12, 1)},
        {"FPP", diaPren(2024, 9, 8)},      {"SemanaGestacion", "13"},
    };
    for (const auto& [name, v] : valores)
        FormControls::setValue(at(pren, name), v);
    // Nothing in the family history and its mark not clicked.
    EXPECT_EQ(s(accept(pren)), "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares");
    // A box checked marks the section as the save runs; the next section asks.
    FormControls::setValue(at(pren, "Neoplasia"), "SI");
    EXPECT_EQ(s(accept(pren)), "No se ha indicado si se ha realizado la Valoración de los Antecedentes Personales");
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(pren, "ValoradoAntFam")));
    fd::click(at<QWidget>(pren, "ValoradoAntPer"));
    EXPECT_EQ(s(accept(pren)), "No se ha indicado si se ha realizado la Valoración de los Antecedentes de malformación congenita");
    fd::click(at<QWidget>(pren, "ValoradoRiesgoMalf"));
    EXPECT_EQ(s(accept(pren)), "No se ha realizado la Valoración de la discapacidad");
    FormControls::setValue(at(pren, "DisNinguna"), "SI");
    EXPECT_EQ(s(accept(pren)), "No se ha Especificado la Edad de la menarquía");
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
}

TEST_F(ControlPrenatal1, ASavedRecordShowsItsValuesAndPrintsWithTheCompanysData)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    Reply datos = datosForm({{"motivoconsulta", "CONTROL"}, {"muerteperin", "SI"}, {"causamuerteperin", "HIPOXIA"},
                             {"semanagestacion", "30"}, {"direccion", "CRA 5"}});
    datos.table("Productos", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {{1, 140, "F"}});
    TfrmBase* pren = openSaved(6, datos, {{1, diaPren(2024, 2, 1), 9.0}}, {{1, 1}});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(shown(pren, "Direccion"), "CRA 5");
    // The stored cause stays shown with its death.
    EXPECT_EQ(shown(pren, "CausaMuertePerin"), "HIPOXIA");
    EXPECT_EQ(dataset(pren, "tbHijos")->RecordCount(), 1);
    // The scale's column of the weeks loaded: 30 weeks fall in 28 to 32.
    EXPECT_TRUE(at<QWidget>(pren, "AcidoEA2")->isEnabled());
    EXPECT_FALSE(at<QWidget>(pren, "AcidoEA3")->isEnabled());
    // Only looked at: no marks, no chart link.
    EXPECT_TRUE(at<QWidget>(pren, "LbVerGraficas")->isHidden());
    EXPECT_TRUE(at<QWidget>(pren, "ValSignosAlarma")->isHidden());

    ASSERT_TRUE(fd::trigger(pren, QStringLiteral("acPreliminar")));
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONPRENI"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                        "Zung", "Hijos", "Laboratorio"}));
    report::ReportUi::setInstance(nullptr);
}

TEST_F(ControlPrenatal1, ARecordAsSavedPrintsOnTheDesignTheModuleShips)
{
    // A first consultation saved, then opened as the server sends it back.
    TfrmBase* nueva = openNew(1);
    completo(nueva);
    ASSERT_EQ(s(accept(nueva)), "");
    QList<std::pair<QString, QString>> filas;
    for (const QVariantMap& row :
         fd::tableRows(calls("THospital.guardarNovedadPyPrenatal").value(0).param(QStringLiteral("DatosForm"))))
        filas.append({row.value("NombreVar").toString(), row.value("ValorStr").toString()});
    fd::processEvents();
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    Reply datos = datosForm(filas);
    datos.table("Productos", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {{1, 140, "F"}});
    TfrmBase* pren = openSaved(6, datos);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    // What was saved is shown again.
    const QMap<QString, QString> guardado = guardados();
    for (const char* name : {"Direccion", "AnalisisCurvas", "Neoplasia", "DisNinguna"})
        EXPECT_EQ(shown(pren, name), guardado.value(QString::fromLatin1(name).toLower())) << name;

    // Every value the design prints is one the record binds: a field it lacks would
    // stop the print with its error.
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const QString diseno = shipDesign(QStringLiteral("ClinicalHistoryForms"), QStringLiteral("PATIENTADMISSIONPRENI"));
    ASSERT_FALSE(diseno.isEmpty());
    ASSERT_TRUE(fd::trigger(pren, QStringLiteral("acPreliminar")));
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONPRENI"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                        "Zung", "Hijos", "Laboratorio"}));
    // The design the module ships lays the record out.
    EXPECT_GE(ui.entries.back().pages, 1);
    report::ReportUi::setInstance(nullptr);
}

TEST_F(ControlPrenatal1, TheChartLinkReplacesTheOpenWindow)
{
    graficasVacias();
    TfrmBase* pren = openNew(1);
    fd::click(at<QWidget>(pren, "LbVerGraficas"));
    fd::processEvents();
    ASSERT_EQ(ventanasGraficas().size(), 1) << s(messages.texts().join('\n'));
    QPointer<QWidget> primera = ventanasGraficas().first();
    ASSERT_TRUE(primera) << s(messages.texts().join('\n'));
    fd::click(at<QWidget>(pren, "LbVerGraficas"));
    fd::processEvents();
    EXPECT_FALSE(primera);
    ASSERT_EQ(ventanasGraficas().size(), 1);
    EXPECT_NE(ventanasGraficas().first(), primera);
}

TEST_F(ControlPrenatal1, TheChartWindowGoesWithTheSaveOrTheCancelButNotWithARefusedSave)
{
    graficasVacias();
    for (const bool guardar : {true, false}) {
        SCOPED_TRACE(guardar ? "saved" : "cancelled");
        TfrmBase* pren = openNew(1);
        pren->setFreeOnClose(false);
        fd::click(at<QWidget>(pren, "LbVerGraficas"));
        fd::processEvents();
        ASSERT_EQ(ventanasGraficas().size(), 1) << s(messages.texts().join('\n'));
        // A save its checks refuse keeps the window.
        EXPECT_NE(s(accept(pren)), "");
        fd::processEvents();
        EXPECT_EQ(ventanasGraficas().size(), 1);
        if (guardar) {
            completo(pren);
            ASSERT_EQ(s(accept(pren)), "");
        } else {
            fd::clickButton(pren, QStringLiteral("btCerrar"));
        }
        fd::processEvents();
        EXPECT_TRUE(ventanasGraficas().isEmpty());
        delete pren;
    }
}

TEST_F(ControlPrenatal1, TheChartsActionOpensTheFloatingWindowsClass)
{
    TfrmBase* pren = openNew(1);
    ASSERT_TRUE(fd::trigger(pren, QStringLiteral("acGrafica")));
    const auto& charts = shell->requests().last();
    EXPECT_EQ(charts.className, QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs"));
    EXPECT_EQ(charts.params, (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=0"}));
}

TEST_F(ControlPrenatal1, AFetusNeedsItsHeartRateFromWeekNineteenInWholeWeeks)
{
    const struct {
        double semanas;
        double fcf;   // negative: no fetus at all
        const char* message;
    } cases[] = {
        {13, 0, ""},
        {18, 0, ""},
        {18.9, 0, ""},
        {19, 0, "No se ha especificado la frecuencia cardiaca fetal"},
        {19, 150, ""},
        {30, 0, "No se ha especificado la frecuencia cardiaca fetal"},
        {13, -1, "No se ha especificado ningún producto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.semanas);
        SCOPED_TRACE(c.fcf);
        const int antes = int(calls("THospital.guardarNovedadPyPrenatal").size());
        TfrmBase* pren = openNew(1);
        completo(pren, c.semanas, c.fcf);
        EXPECT_EQ(s(accept(pren)), c.message);
        EXPECT_EQ(int(calls("THospital.guardarNovedadPyPrenatal").size()) - antes, *c.message ? 0 : 1);
        if (*c.message)
            pren->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ControlPrenatal1, AFirstConsultationSavesItsOwnValuesAndMarksAsFormType107)
{
    TfrmBase* pren = openNew(1);
    completo(pren);
    const std::pair<const char*, QVariant> propios[] = {
        {"Direccion", "CRA 7 # 1-10"}, {"edTelefono", "3001112233"}, {"edProcedencia", "U"},
        {"InfecVaginal", "NO"},        {"Neoplasia", "SI"},          {"AnalisisCurvas", "CURVAS NORMALES"},
        {"ConceptoMedico", "SIN HALLAZGOS"}, {"Ecografias", "ECOGRAFIA NORMAL"}, {"Educacion", "SIGNOS DE ALARMA"},
    };
    for (const auto& [name, v] : propios)
        FormControls::setValue(at(pren, name), v);
    // The obstetric history declared assessed by its mark; the alarm signs were answered.
    fd::click(at<QWidget>(pren, "ValGinecologico"));
    ASSERT_EQ(s(accept(pren)), "");
    const StandInRequest sent = calls("THospital.guardarNovedadPyPrenatal").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                              "FechaIni", "DatosForm", "Habitos", "Fisico", "Zung", "Productos",
                                              "Laboratorio"}));
    EXPECT_EQ(sent.param(QStringLiteral("FormId")), "107");
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), "0");
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Productos"))).size(), 1);
    const QMap<QString, QString> datos = guardados();
    const struct {
        const char* name;
        const char* value;
    } esperados[] = {
        {"direccion", "CRA 7 # 1-10"}, {"edtelefono", "3001112233"}, {"edprocedencia", "U"}, {"infecvaginal", "NO"},
        {"neoplasia", "SI"},           {"analisiscurvas", "CURVAS NORMALES"},              {"conceptomedico", "SIN HALLAZGOS"},
        {"ecografias", "ECOGRAFIA NORMAL"}, {"educacion", "SIGNOS DE ALARMA"},             {"disninguna", "SI"},
        {"semanagestacion", "13"},     {"controlnro", "1"},
        // The history sections holding data were marked by the save; the obstetric one
        // by its click.
        {"valoradoantfam", "Valorado"}, {"valoradoantper", "Valorado"}, {"valoradoriesgomalf", "Valorado"},
        {"valginecologico", "Valorado"},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(datos.value(QString::fromLatin1(e.name)), QString::fromLatin1(e.value)) << e.name;
    // Marks not declared go as nothing, and the later generations' controls are not there.
    for (const char* name : {"valsignosalarma", "label17", "label55", "ciudad", "ive", "intervenciones", "fumconfiable"})
        EXPECT_FALSE(datos.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(results(kPren).value(0), "Operacion=0");
}

TEST_F(ControlPrenatal1, ASavedRecordKeepsItsMarksWhenItIsModified)
{
    TfrmBase* pren =
        openSaved(1, datosForm({{"motivoconsulta", "CONTROL"}, {"valsignosalarma", "Valorado"}, {"label55", "Valorado"}}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(pren, "ValSignosAlarma")));
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(pren, "Label55")));
    EXPECT_FALSE(AssessedSections::marked(at<QLabel>(pren, "Label17")));
    completo(pren);
    ASSERT_EQ(s(accept(pren)), "");
    const QMap<QString, QString> datos = guardados();
    EXPECT_EQ(datos.value("valsignosalarma"), "Valorado");
    EXPECT_EQ(datos.value("label55"), "Valorado");
    EXPECT_FALSE(datos.contains("label17"));
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").value(0).param(QStringLiteral("Operacion")), "1");
}

// A week refused as the field is left stays shown for the user to correct: the save asks
// again and sends nothing until it is.
TEST_F(ControlPrenatal1, AWeekRefusedAsTheFieldIsLeftIsNotSaved)
{
    TfrmBase* pren = openNew(1);
    completo(pren);
    fd::click(at<QWidget>(pren, "ValGinecologico"));
    for (const char* semanas : {"43", "0.5"}) {
        SCOPED_TRACE(semanas);
        EXPECT_EQ(s(typeInto(pren, "SemanaGestacion", QString::fromLatin1(semanas))),
                  "El valor para la semana de gestación no es válido");
        ASSERT_EQ(s(accept(pren)), "El valor para la semana de gestación no es válido");
        ASSERT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    }
    EXPECT_EQ(s(typeInto(pren, "SemanaGestacion", QStringLiteral("13"))), "");
    ASSERT_EQ(s(accept(pren)), "");
    EXPECT_EQ(guardados().value(QStringLiteral("semanagestacion")), QStringLiteral("13"));
}

} // namespace
} // namespace chf
