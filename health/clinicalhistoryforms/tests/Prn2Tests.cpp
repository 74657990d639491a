// The prenatal control of form type 117: a first consultation and a follow-up control
// pre-filled from the programme, the pregnancy's controls, the habits and the latest
// laboratory results; the weeks from the last period on the control's date, the scale's
// columns by whole weeks, the abuse route and the family support; the save's checks with
// the laboratory dates; a saved record loaded, printed and its charts opened.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"
#include "health/clinicalhistoryforms/tests/PrenatalReplies.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/formengine/CareEventForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace chf {
namespace {

const QString kPrn2 = QStringLiteral("TfrmClinicalHistoryFormsPrn2");
const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");

QDateTime dia(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// getProgramaPyPIngreso: the programme's presets, the patient's row and her earlier answers.
QByteArray programa(const QList<std::pair<QString, QString>>& historia)
{
    Reply r;
    r.table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
            {{"06", "13", "Z348", "SUPERVISION DE OTROS EMBARAZOS NORMALES", "1"}});
    r.table("Historia", {"CodigoOcup:S10", "NombreOcup", "NivEducacion:I", "GrupoEtnia:I", "TipoSangre:S3"},
            {{"5131", "AMA DE CASA", 3, 6, "O+"}});
    QList<QVariantList> rows;
    for (const auto& [name, v] : historia)
        rows << QVariantList{name, v, 0.0};
    return r.table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, rows);
}

// getControlesCpnXHist: the pregnancy's products, their controls and the controls.
QByteArray controles(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", {"ProductoId:I", "FCF:F", "Sexo:S2", "Otro:S5"}, {{1, 150, "M", "X"}})
        .table("ControlH", {"controlnro:I", "ProductoId:I", "FCF:F"}, {{2, 1, 148}})
        .table("control", {"controlnro:I", "fechacontrol:D", "peso:F", "talla:F", "semanagestacion:F", "fpp:D"}, rows);
}

// A saved control with every value its checks ask for, under the stored names; `more`
// adds values or replaces them.
QList<std::pair<QString, QString>> registroCompleto(const QList<std::pair<QString, QString>>& more = {})
{
    QList<std::pair<QString, QString>> rows = {
        {"motivoconsulta", "CONTROL"},  {"fechaprimeravezpren", "01/02/2024"}, {"ocupacion", "5131"},
        {"niveleducativo", "3"},        {"pertenenciaetnica", "1"},            {"fum", "01/12/2023"},
        {"fpp", "08/09/2024"},          {"fechacontrol", "05/03/2024"},        {"ive", "S"},
        {"peso", "60"},                 {"talla", "160"},                      {"pesotalla", "100"},
        {"temperatura", "36.5"},        {"frecuenciacard", "80"},              {"frecuenciaresp", "18"},
        {"presionarts", "110"},         {"presionartd", "70"},                 {"semanagestacion", "13.4"},
        {"situacioneconomica", "RE"},   {"relacionfamiliar", "B"},             {"comunicacionfamiliar", "B"},
        {"actividadsexual", "NO"},      {"planificacionfamiliar", "NO"},       {"conocimientosets", "SI"},
        {"antecedentesets", "NO"},      {"finalidadconsulta", "06"},           {"causaextconsulta", "13"},
        {"diagnosticoppal", "Z348"},    {"tipodiagnostico", "1"},              {"partosnormales", "1"}};
    // A value given replaces the complete record's.
    for (const auto& m : more) {
        rows.removeIf([&](const std::pair<QString, QString>& r) { return r.first == m.first; });
        rows << m;
    }
    return rows;
}

QByteArray guardado(const QList<std::pair<QString, QString>>& more = {},
                    const QList<QVariantList>& laboratorio = {})
{
    Reply r = datosForm(registroCompleto(more));
    r.table("Productos", {"ProductoId:I", "FCF:F", "Sexo:S2"}, {{1, 140, "F"}});
    return r.table("Laboratorio", {"ProductoId:I", "VariableId:I", "Resultado:M", "FechaLab:D"}, laboratorio);
}

class ControlPrenatal2 : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        picklists::installDouble(kPrEdit);
        reply("THospital.getParamsFormPyPrenatal", pre3Params(ingreso({{"ProgPypId", 4}, {"EdadAA", 33}}), {}, kHoy));
        reply("THospital.getProgramaPyPIngreso", programa({{"motivoconsulta", "CONTROL"}, {"fum", "01/12/2023"}}));
        reply("THospital.getHistorialHabitos",
              Reply().table("result", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"01", "SI", "10 DIARIOS"}}));
        reply("THospital.getUltimosLab", Reply().table("result", {"ProductoId:I", "VariableId:I", "Resultado:M", "FechaLab:D"},
                                                      {{1, 23, "11.8", dia(2024, 2, 20)}, {30, 2, "NEGATIVO", dia(2024, 2, 10)}}));
        reply("THospitalInf.getControlesCpnXHist", controles({}));
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(91));
        reply("THospital.getParamGrafCPN", Reply().table("result", {"ParamId:I", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F"},
                                                         {{13, 18.5, 24.9, 29.9}}));
    }
    TfrmBase* openNew(int tipoCons)
    {
        return open(kPrn2, {"IngresoId=1520", "Operacion=0", QStringLiteral("TipoConsId=%1").arg(tipoCons)});
    }
    TfrmBase* openSaved(int operacion, const QByteArray& datos = guardado())
    {
        reply("THospital.getParamsFormPyPrenatal",
              pre3Params(ingreso({{"ProgPypId", 4}}), {registro(91, 15, dateTime(2024, 3, 5, 8, 0))}, kHoy));
        reply("THospital.getNovedadDataPyPrenatal", datos);
        reply("THospitalInf.getControlesCpnXIng",
              Reply()
                  .table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:F"}, {{1, dia(2024, 2, 1), 9.0}})
                  .table("ControlH", {"controlnro:I", "ProductoId:I"}, {{1, 1}}));
        return open(kPrn2, {"IngresoId=1520", "NovedadId=91", QStringLiteral("Operacion=%1").arg(operacion)});
    }
    static QString shown(QObject* form, const char* name)
    {
        return FormControls::valueText(at(form, QString::fromLatin1(name)));
    }
    static QDate day(QObject* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toDateTime().date();
    }
    const QDateTime kHoy = dateTime(2024, 3, 5, 9, 0);
};

TEST_F(ControlPrenatal2, AFirstConsultationStartsFromTheProgrammeHabitsAndLatestResults)
{
    TfrmBase* prn2 = openNew(1);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(sent(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormPyPrenatal", "THospital.getProgramaPyPIngreso",
                                   "THospital.getHistorialHabitos", "THospital.getUltimosLab"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=117"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistorialHabitos"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=117"}));
    EXPECT_EQ(lastParams("THospital.getUltimosLab"), (QStringList{"HistoriaId=12", "ProgPyPId=4"}));
    // The history's answers, but not what belongs to the earlier pregnancy.
    EXPECT_EQ(at<QPlainTextEdit>(prn2, "MotivoConsulta")->toPlainText(), "CONTROL");
    for (const char* name : {"FPP", "FUP", "FUM", "EmbDeseado", "EmbPlaneado", "FumConfiable"})
        EXPECT_EQ(shown(prn2, name), QString()) << name;
    EXPECT_EQ(shown(prn2, "SemanaGestacion"), "0");
    EXPECT_EQ(shown(prn2, "ControlNro"), "1");
    EXPECT_EQ(day(prn2, "FechaPrimeraVezPreN"), QDate(2024, 3, 5));
    EXPECT_EQ(day(prn2, "FechaControl"), QDate(2024, 3, 5));
    EXPECT_EQ(shown(prn2, "DiagnosticoPpal"), "Z348");
    EXPECT_EQ(shown(prn2, "Ocupacion"), "5131");
    EXPECT_EQ(shown(prn2, "PertenenciaEtnica"), "6");
    // The patient's habits of her earlier record; her latest results on their variables,
    // a variable the programme no longer lists added.
    TClientDataSet* habitos = dataset(prn2, "tbHabito");
    ASSERT_TRUE(habitos->Locate(QStringLiteral("Codigo"), QStringLiteral("01")));
    EXPECT_EQ(text(habitos, "Resultado"), "10 DIARIOS");
    TClientDataSet* lab = dataset(prn2, "tbLaboratorio");
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{1, 23}));
    EXPECT_EQ(text(lab, "Resultado"), "11.8");
    EXPECT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{30, 2}));
    EXPECT_EQ(lab->RecordCount(), 5);
    // No previous encounters or laboratory history from this record.
    EXPECT_FALSE(at<ToolBar>(prn2, "mnHistoria")->isVisibleTo(prn2));
    // The four controls spelt apart are stored under the same names as the current record's.
    FormControls::setValue(at(prn2, "Sulfatoferroso"), 16);
    FormControls::setValue(at(prn2, "Carbonatocalcio"), 1);
    FormControls::setValue(at(prn2, "ConsejeriaLactancia"), dia(2024, 2, 1));
    QMap<QString, QString> datos;
    TClientDataSet rows;
    TFormUtil::generarDataForm(prn2, &rows);
    for (rows.First(); !rows.Eof(); rows.Next())
        datos.insert(text(&rows, "NombreVar"), text(&rows, "ValorStr"));
    for (const char* name : {"fechacontrol", "sulfatoferroso", "carbonatocalcio", "consejerialactancia"})
        EXPECT_TRUE(datos.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(datos.value("sulfatoferroso"), "16");
}

TEST_F(ControlPrenatal2, AFollowUpNumbersItselfAfterThePregnancysLastControl)
{
    const struct {
        const char* caso;
        QList<QVariantList> controles;
        QList<std::pair<QString, QString>> historia;
        const char* numero;
        QDate fpp;
    } cases[] = {
        {"no earlier control", {}, {}, "1", QDate()},
        {"controls 1 to 3",
         {{2, dia(2023, 12, 1), 61, 158, 14.0, dia(2024, 7, 1)},
          {3, dia(2024, 1, 20), 63, 159, 18.0, dia(2024, 7, 2)},
          {1, dia(2023, 10, 10), 60, 157, 9.0, QVariant()}},
         {},
         "4",
         QDate(2024, 7, 2)},
        {"the history's delivery date stays",
         {{3, dia(2024, 1, 20), 63, 159, 18.0, dia(2024, 7, 2)}},
         {{"fpp", "15/07/2024"}},
         "4",
         QDate(2024, 7, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        reply("THospitalInf.getControlesCpnXHist", controles(c.controles));
        reply("THospital.getProgramaPyPIngreso", programa(c.historia));
        const int before = int(server.requests().size());
        TfrmBase* prn2 = openNew(2);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        QStringList llamadas = sent(before);
        llamadas.removeAll(QStringLiteral("TConsole.getPermisosPrg"));
        EXPECT_EQ(llamadas, (QStringList{"THospital.getParamsFormPyPrenatal", "THospital.getProgramaPyPIngreso",
                                         "THospitalInf.getControlesCpnXHist", "THospital.getHistorialHabitos",
                                         "THospital.getUltimosLab"}));
        EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXHist"), (QStringList{"HistoriaId=12", "ProgPypId=4"}));
        EXPECT_EQ(shown(prn2, "ControlNro"), QString::fromLatin1(c.numero));
        EXPECT_EQ(day(prn2, "FPP"), c.fpp);
        // The pregnancy's products come over by the form's own fields.
        TClientDataSet* hijos = dataset(prn2, "tbHijos");
        ASSERT_EQ(hijos->RecordCount(), 1);
        EXPECT_EQ(text(hijos, "Sexo"), "M");
        EXPECT_EQ(dataset(prn2, "tbHijosCtl")->RecordCount(), 1);
        EXPECT_EQ(dataset(prn2, "tbControl")->RecordCount(), c.controles.size());
        prn2->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ControlPrenatal2, TheLastPeriodGivesTheWeeksOnTheControlsDate)
{
    TfrmBase* prn2 = openNew(2);
    expectLastPeriods(prn2, "FPP",
                      {
                          // 69 days before the control: 9.9, read as 9 weeks 9 days.
                          {dia(2023, 12, 27), "", "10.2", QDate(2024, 10, 3)},
                          {dia(2024, 3, 5), "La Fecha De la Última Menstruación no puede ser mayor a la fecha de la consulta",
                           "10.2", QDate(2024, 10, 3)},
                      });
    EXPECT_EQ(at<QLabel>(prn2, "lbSemanas")->text(), "10.2");
    EXPECT_EQ(lastParams("THospital.getParamGrafCPN"), (QStringList{"ParamId=10", "GraficaId=IMCGE", "Sexo=A"}));
}

TEST_F(ControlPrenatal2, TheScalesColumnFollowsTheWholeWeeks)
{
    TfrmBase* prn2 = openNew(2);
    const struct {
        double semanas;
        int columna;   // 0: none
    } cases[] = {{13, 0}, {13.9, 0}, {14, 1}, {20.3, 1}, {27, 1}, {28, 2}, {32.6, 2}, {33, 3}, {42, 3}, {43, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.semanas);
        EXPECT_EQ(typeInto(prn2, QStringLiteral("SemanaGestacion"), c.semanas), QString());
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(at<QWidget>(prn2, QStringLiteral("HTAEA%1").arg(p))->isEnabled(), p == c.columna) << p;
        EXPECT_EQ(at<QWidget>(prn2, "EmbPrologadoEA")->isEnabled(), c.columna == 3);
    }
}

TEST_F(ControlPrenatal2, TheAbuseRouteAndTheFamilySupportFollowTheirAnswers)
{
    TfrmBase* prn2 = openNew(2);
    QWidget* ruta = at(prn2, "RutaEspeMaltrato");
    EXPECT_FALSE(ruta->isEnabled());
    FormControls::setValue(at(prn2, "MaltratoP3"), "SI");
    EXPECT_TRUE(ruta->isEnabled());
    FormControls::setValue(ruta, "RUTA VIOLENCIA");
    FormControls::setValue(at(prn2, "MaltratoP1"), "NO");
    EXPECT_TRUE(ruta->isEnabled());
    FormControls::setValue(at(prn2, "MaltratoP3"), "NO");
    EXPECT_FALSE(ruta->isEnabled());
    EXPECT_EQ(shown(prn2, "RutaEspeMaltrato"), "RUTA VIOLENCIA");

    QWidget* soporte = at(prn2, "gbTenEmo");
    EXPECT_TRUE(soporte->isEnabled());
    FormControls::setValue(at(prn2, "SoporteFmPe"), "SI");
    EXPECT_FALSE(soporte->isEnabled());
    FormControls::setValue(at(prn2, "SoporteFmPe"), "NO");
    EXPECT_TRUE(soporte->isEnabled());
    // No family support box starts checked in this record.
    for (const char* name : {"FamiliarTiempo11", "FamiliarEspacio11", "FamiliarDinero11"})
        EXPECT_EQ(shown(prn2, name), "NO") << name;

    // A saved record shows the route open for its answers.
    TfrmBase* saved = openSaved(1, guardado({{"maltratop2", "SI"}, {"rutaespemaltrato", "ICBF"}, {"soportefmpe", "SI"},
                                             {"semanagestacion", "30"}}));
    EXPECT_TRUE(at<QWidget>(saved, "RutaEspeMaltrato")->isEnabled());
    EXPECT_FALSE(at<QWidget>(saved, "gbTenEmo")->isEnabled());
    // Its scale opens the column of its weeks.
    EXPECT_TRUE(at<QWidget>(saved, "AcidoEA2")->isEnabled());
    EXPECT_FALSE(at<QWidget>(saved, "AcidoEA3")->isEnabled());
}

TEST_F(ControlPrenatal2, TheSexualLifeAndFamilyPlanningAskTheirDetailsWithTheirLabels)
{
    TfrmBase* prn2 = openNew(2);
    const struct {
        const char* answer;
        std::initializer_list<const char*> asked;
    } cases[] = {{"ActividadSexual", {"lbCompanero", "CompanerosSexuales"}},
                 {"PlanificacionFamiliar", {"lbMetodoUsado", "MetodoPlanUsado", "lbTiempoUso", "TiempoUsoPlan"}}};
    for (const auto& c : cases)
        for (const bool si : {true, false}) {
            FormControls::setValue(at<QWidget>(prn2, c.answer), si ? "SI" : "NO");
            for (const char* name : c.asked)
                EXPECT_EQ(at<QWidget>(prn2, name)->isEnabled(), si) << c.answer << " " << name;
        }
}

TEST_F(ControlPrenatal2, TheSaveStopsAtTheFirstGapInTheChecksOrder)
{
    TfrmBase* prn2 = openSaved(1, guardado({}, {{1, 23, "11.8", dia(2024, 2, 20)}}));
    ASSERT_EQ(accept(prn2), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
    prn2 = openSaved(1, guardado({}, {{1, 23, "11.8", dia(2024, 2, 20)}}));
    auto hueco = [&](const char* name, const QVariant& gap) -> std::function<void()> {
        QWidget* w = at(prn2, QString::fromLatin1(name));
        const QVariant before = DataEditor::of(w)->editValue();
        FormControls::setValue(w, gap);
        return [w, before] { FormControls::setValue(w, before); };
    };
    const struct {
        const char* control;
        QVariant gap;
        const char* message;
    } cases[] = {
        {"MotivoConsulta", "", "No se ha especificado el motivo de la Consulta"},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"SemanaGestacion", 0, "No se ha especificado un valor para la semana de gestación"},
        {"VacunaTD", 6, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"ConsejeriaLactancia", dia(2024, 3, 2), "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual"},
        {"Ocupacion", "", "No se ha especificado la Ocupación del paciente"},
        {"IVE", "", "No se ha especificado si se brinda asesoria sobre Derechos y Opciones de la interrupción Voluntaria del "
                    "Embarazo(IVE)"},
        {"ComunicacionFamiliar", "", "No se ha especificado la Comunicación Familiar"},
        {"FechaControl", dia(2023, 11, 30), "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta "},
        {"FPP", QVariant(), "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"AntecedentesETS", "", "No se ha especificado la condición de Antecedentes ETS"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"CantidadEmbProl", 2, "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no "
                               "puede ser mayor a la sumatoria de los partos normales y cesareas "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const auto restore = hueco(c.control, c.gap);
        EXPECT_EQ(s(accept(prn2)), c.message);
        restore();
    }
    // This record asks no cytology, vaginal discharge, colposcopy or infertility answer.
    ASSERT_EQ(accept(prn2), QString());

    // The family support's descriptions, only while the patient is not satisfied with it.
    const struct {
        const char* satisfecha;
        const char* caja;
        const char* memo;
        const char* message;
    } soporte[] = {
        {"NO", "FamiliarDinero12", "", "No se ha especificado la definicion de Soporte familiar de Dinero"},
        {"NO", "FamiliarTiempo13", "", "No se ha especificado la definicion de Soporte familiar de tiempo"},
        {"NO", nullptr, "SoporteFmDDinero", "No se ha especificado la respuesta para una definicion en soporte familiar de dinero"},
        {"NO", nullptr, "SoporteFmDEspacio",
         "No se ha especificado la respuesta para una definicion en soporte familiar de espacio"},
        {"SI", "FamiliarDinero12", "SoporteFmDEspacio", ""},
    };
    for (const auto& c : soporte) {
        SCOPED_TRACE(std::string(c.satisfecha) + " " + (c.caja ? c.caja : "") + " " + c.memo);
        TfrmBase* form = openSaved(1);
        FormControls::setValue(at(form, "SoporteFmPe"), c.satisfecha);
        if (c.caja)
            FormControls::setValue(at(form, c.caja), "SI");
        if (*c.memo)
            FormControls::setValue(at(form, c.memo), "CON DIFICULTAD");
        EXPECT_EQ(s(accept(form)), c.message);
    }
}

TEST_F(ControlPrenatal2, TheLaboratoryResultsNeedTheirDates)
{
    const struct {
        QVariantList fila;
        const char* message;
    } cases[] = {
        {{1, 23, "11.8", QVariant()}, "No se ha especificado la fecha del resultado para  EXAMEN A"},
        {{1, 23, "11.8", dia(2024, 3, 2)}, "La fecha del resultado para  EXAMEN A No puede ser mayor a la actual"},
        {{12, 3, "", dia(2024, 2, 2)}, "Ha indicado fecha pero no ha especificado el resultado para  EXAMEN B"},
        {{1, 23, "11.8", dia(2024, 3, 1)}, ""},   // the admission's own day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const int before = int(calls("THospital.guardarNovedadPyPrenatal").size());
        TfrmBase* prn2 = openSaved(1, guardado({}, {c.fila}));
        EXPECT_EQ(s(accept(prn2)), c.message);
        EXPECT_EQ(int(calls("THospital.guardarNovedadPyPrenatal").size()) - before, *c.message ? 0 : 1);
    }
}

TEST_F(ControlPrenatal2, ASavedRecordLoadsPrintsAndOpensItsCharts)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* prn2 = openSaved(6, guardado({{"semanagestacion", "30"}, {"valoracionevt", "Alto"}},
                                           {{1, 23, "11.8", dia(2024, 2, 20)}}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXIng"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(at<QPlainTextEdit>(prn2, "MotivoConsulta")->toPlainText(), "CONTROL");
    EXPECT_EQ(dataset(prn2, "tbControl")->RecordCount(), 1);
    // Rows only looked at are still prepared as they load: their references from the limits.
    TClientDataSet* lab = dataset(prn2, "tbLaboratorio");
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{1, 23}));
    EXPECT_EQ(text(lab, "Referencia"), "12 - 16");
    EXPECT_EQ(text(lab, "Resultado"), "11.8");
    EXPECT_FALSE(at<QWidget>(prn2, "lbNomograma")->isEnabled());
    EXPECT_FALSE(at<QWidget>(prn2, "LbVerGraficasPT")->isEnabled());

    ASSERT_TRUE(fd::trigger(prn2, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSPREN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                        "Zung", "Ordenes", "Hijos", "Laboratorio"}));
    report::ReportUi::setInstance(nullptr);

    // The pregnancy's charts of this record's own forms.
    ASSERT_TRUE(fd::trigger(prn2, QStringLiteral("acGrafica")));
    const auto& charts = shell->requests().last();
    EXPECT_EQ(charts.className, QStringLiteral("TfrmClinicalHistoryFormsPrn2Gfca"));
    EXPECT_EQ(charts.params, (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=91"}));
}

TEST_F(ControlPrenatal2, ARecordReadAgainAfterItsEditKeepsItsControlsWhenTheirReadFails)
{
    TfrmBase* prn2 = openSaved(6, guardado({{"semanagestacion", "30"}}, {{1, 23, "11.8", dia(2024, 2, 20)}}));
    ASSERT_EQ(dataset(prn2, "tbControl")->RecordCount(), 1);
    server.on(QStringLiteral("THospitalInf.getControlesCpnXIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    auto* record = dynamic_cast<CareEventForm*>(prn2);
    ASSERT_NE(record, nullptr);
    StringList none;
    record->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    // The earlier controls of the pregnancy are still shown.
    ASSERT_TRUE(dataset(prn2, "tbControl")->Active());
    EXPECT_EQ(dataset(prn2, "tbControl")->RecordCount(), 1);
    EXPECT_EQ(dataset(prn2, "tbHijosCtl")->RecordCount(), 1);
}

TEST_F(ControlPrenatal2, TheChartLinkHandsOverTheBodyMassMeasures)
{
    reply("THospital.getProgramaPyPIngreso", programa({{"peso", "62"}, {"talla", "160"}, {"semanagestacion", "20"}}));
    TfrmBase* prn2 = openNew(1);
    EXPECT_EQ(shown(prn2, "IMC"), "24.22");
    onModal(QStringLiteral("TfrmClinicalHistoryFormsPrn2Graf"), [](TfrmBase&) {});
    fd::click(at<QWidget>(prn2, "LbVerGraficasPT"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalHistoryFormsPrn2Graf")),
              (QStringList{"HistoriaId=12", "progpypId=4", "FTipoConsId=1", "Datos", "GraficaId=0"}));
    TClientDataSet* datos = dataset(prn2, "tbDatoGrf");
    ASSERT_EQ(datos->RecordCount(), 1);
    EXPECT_EQ(datos->FieldCount(), 5);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("IMC"))->AsFloat(), 24.22);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime().date(), QDate(2024, 3, 5));
    onModal(QStringLiteral("TfrmClinicalHistoryFormsPrn2Norm"), [](TfrmBase&) {});
    fd::click(at<QWidget>(prn2, "lbNomograma"));
    fd::processEvents();
    EXPECT_NE(request(QStringLiteral("TfrmClinicalHistoryFormsPrn2Norm")), nullptr);
}

} // namespace
} // namespace chf
