// The family-planning visit: the opening and programme calls with the history and the
// item answered, the obstetric totals, what the patient's sex and the answers open, the
// checks of the menstrual and obstetric ages, the method rules (as a table apart from
// the widgets, then on the form), the save, the load with the programme and history,
// and the print.
#include "health/preventionforms/common/FamilyPlanningRules.h"
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <functional>

namespace pvf {
namespace {

const QString kPlan = QStringLiteral("TfrmPreventionFormsPlan");

QByteArray planParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("HistoriaPyPCtl", rowsJson(kControlColumns, {{{"FechaAtn", dateTime(2023, 9, 1)}, {"IngresoId", 1400},
                                                           {"CodigoUsr", "MED01"}, {"NombreUsr", "DR CARLOS RUIZ"},
                                                           {"NombreEsp", "MEDICINA GENERAL"}}}));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{5, "05", "13"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("Zonas", kAnswerColumns, {{"01", "CABEZA", "SI", ""}});
    r.table("Habitos", kAnswerColumns, {{"H1", "FUMA", "NO", ""}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"05", "PLANIFICACION FAMILIAR"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// A woman born on 1 June 1993 (30 at the admission); `more` overrides.
QVariantMap mujer(const QVariantMap& more = {})
{
    return ingreso(with({{"SexoMF", "F"}, {"FechaNac", dateTime(1993, 6, 1)}, {"ProgPyPId", 5}}, more));
}

class Plan : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormPyPPlan", planParams(mujer()));
        reply("THospital.getProgramaPyPIngreso", programaPyP());
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
        reply("THospital.guardarNovedadPyPPlan", novedadGuardada(83));
    }
    TfrmBase* openNew(const QStringList& more = {"TipoConsId=2"})
    {
        return open(kPlan, QStringList{"IngresoId=1520", "NovedadId=0", "HistoriaId=12", "Operacion=0"} + more);
    }
    static void close(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
    // What a control visit asks before it saves.
    static void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DE PLANIFICACION"}, {"SituacionEconomica", "RE"}, {"RelacionFamiliar", "B"},
            {"ComunicacionFamiliar", "B"}, {"Peso", 60.0}, {"Talla", 160.0}, {"Temperatura", 36.5},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Plan, ANewVisitOpensWithTheHistoryAndTheItemsProgrammeAndCountsTheGestations)
{
    TfrmBase* f = openNew({"TipoConsId=1", "NovedadIn=300", "ItemId=4"});
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPPlan"), (QStringList{"IngresoId=1520", "NovedadId=0", "HistoriaId=12"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=1520", "NovedadId=300", "ItemId=4"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Planificación Familiar"));
    EXPECT_EQ(value(f, "Ocupacion"), QStringLiteral("9999"));
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("Z003"));
    EXPECT_EQ(at<DateEdit>(f, "PrimeraVezPlanifica")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(value(f, "MetodoPlanifica"), QStringLiteral("21"));
    // A habit added starts "SI", as a zone does.
    TClientDataSet* habitos = dataset(f, "tbHabito");
    habitos->Append();
    EXPECT_EQ(habitos->FieldByName("Indicador")->AsString(), QStringLiteral("SI"));
    habitos->Cancel();

    const std::pair<const char*, double> conteos[] = {{"PartosNormal", 2}, {"Cesarias", 1}, {"Abortos", 1}, {"Ectopicos", 0},
                                                      {"Mortinatos", 1}, {"PartosMuertos", 1}};
    for (const auto& [name, n] : conteos)
        typeInto(f, name, n);
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("5"));
    EXPECT_EQ(value(f, "PartosVivos"), QStringLiteral("1"));
    typeInto(f, "Abortos", QVariant());
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("0"));

    // A woman: her cycle and gestations (the totals stay computed), her cytology; not the testicles.
    for (const char* name : {"Menarquia", "PrimeraGestacion", "UltimaCitologia", "CuelloUterino", "FURControl", "CancerUtero"})
        EXPECT_TRUE(at<QWidget>(f, name)->isEnabled()) << name;
    for (const char* name : {"Gestaciones", "PartosVivos", "AutoExamenTesticular", "ObsAutoExamenTesticular", "CancerProstata"})
        EXPECT_FALSE(at<QWidget>(f, name)->isEnabled()) << name;
    EXPECT_FALSE(at<QWidget>(f, "FUR")->isVisibleTo(f));
    // "Nunca" closes and empties the cytology's date and result.
    typeInto(f, "UltimaCitologia", "1");
    typeInto(f, "FechaUltCitologia", dateTime(2023, 10, 1));
    EXPECT_TRUE(at<QWidget>(f, "FechaUltCitologia")->isEnabled());
    typeInto(f, "UltimaCitologia", "N");
    EXPECT_FALSE(at<QWidget>(f, "FechaUltCitologia")->isEnabled());
    EXPECT_EQ(value(f, "FechaUltCitologia"), QString());
    // The answers that open their follow-ups.
    const struct {
        const char* source;
        const char* value;
        const char* opened;
        const char* closed;
    } reglas[] = {
        {"EgresoPlanificacion", "NO", "ProxControlPlan", "MetivoRetiroPlanifca"},
        {"EgresoPlanificacion", "SI", "MetivoRetiroPlanifca", "ProxControlPlan"},
        {"PlanificacionFamiliar", "SI", "TiempoUsoPlan", nullptr},
    };
    for (const auto& r : reglas) {
        typeInto(f, r.source, r.value);
        EXPECT_TRUE(at<QWidget>(f, r.opened)->isEnabled()) << r.source << r.value;
        if (r.closed)
            EXPECT_FALSE(at<QWidget>(f, r.closed)->isEnabled()) << r.source << r.value;
    }
    typeInto(f, "TiempoUsoPlan", "2 AÑOS");
    typeInto(f, "PlanificacionFamiliar", "NO");
    EXPECT_EQ(value(f, "TiempoUsoPlan"), QString());
    EXPECT_FALSE(at<QWidget>(f, "TiempoUsoPlan")->isEnabled());
    close(f);

    // A man: the testicles, not the cycle.
    reply("THospital.getParamsFormPyPPlan", planParams(mujer({{"SexoMF", "M"}})));
    TfrmBase* hombre = openNew();
    EXPECT_TRUE(at<QWidget>(hombre, "AutoExamenTesticular")->isEnabled());
    for (const char* name : {"Menarquia", "PartosNormal", "UltimaCitologia", "FechaUltCitologia", "CancerUtero"})
        EXPECT_FALSE(at<QWidget>(hombre, name)->isEnabled()) << name;
}

TEST_F(Plan, TheMenstrualAndObstetricAgesAreChecked)
{
    const struct {
        const char* name;
        QDateTime nacimiento;
        double menarquia, primera, gestaciones;
        const char* message;
    } cases[] = {
        {"menarquia 6", dateTime(1993, 6, 1), 6, 0, 0, "La edad Menarquia no esta en el rango esperado (7 - 17)"},
        {"menarquia 18", dateTime(1993, 6, 1), 18, 0, 0, "La edad Menarquia no esta en el rango esperado (7 - 17)"},
        {"menarquia 7", dateTime(1993, 6, 1), 7, 0, 0, ""},
        {"menarquia 17", dateTime(1993, 6, 1), 17, 0, 0, ""},
        {"menarquia 0", dateTime(1993, 6, 1), 0, 0, 0, ""},
        {"menarquia negativa", dateTime(1993, 6, 1), -12, 0, 0, "La edad Menarquia no esta en el rango esperado (7 - 17)"},
        {"mayor que la paciente", dateTime(1993, 6, 1), 0, 31, 0,
         "La edad de la primera gestación no puede ser mayor a la edad del paciente"},
        {"a los 7", dateTime(1963, 6, 1), 0, 7, 0, "La edad de la primera gestación no es una edad fértil"},
        {"a los 56", dateTime(1963, 6, 1), 0, 56, 0, "La edad de la primera gestación no es una edad fértil"},
        {"edad negativa", dateTime(1963, 6, 1), 0, -20, 0, "La edad de la primera gestación no es una edad fértil"},
        {"antes de la menarquia", dateTime(1993, 6, 1), 13, 12, 0,
         "La edad de la primera gestación no puede ser menor a la edad de menarquia"},
        {"gestaciones sin edad", dateTime(1993, 6, 1), 0, 0, 2,
         "Debe registrar la edad de la primera gestación ya que el campo Gestaciones es mayor a cero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getParamsFormPyPPlan", planParams(mujer({{"FechaNac", c.nacimiento}})));
        TfrmBase* f = openNew();
        complete(f);
        typeInto(f, "Menarquia", c.menarquia);
        typeInto(f, "PrimeraGestacion", c.primera);
        typeInto(f, "PartosNormal", c.gestaciones);
        for (const char* n : {"Cesarias", "Abortos", "Ectopicos", "Mortinatos", "PartosMuertos"})
            typeInto(f, n, 0.0);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (*c.message)
            close(f);
    }
    EXPECT_EQ(calls("THospital.guardarNovedadPyPPlan").size(), 3);
}

TEST(FamilyPlanningMethod, TheMethodDecidesTheSupplyDate)
{
    const QDateTime atencion = dateTime(2024, 3, 1, 9, 0);
    const QDateTime nacimiento = dateTime(1990, 1, 1);
    const struct {
        const char* name;
        bool male;
        const char* metodo;
        const char* nuevo;
        QDateTime suministro, proximo;
        const char* control;
        const char* message;
    } cases[] = {
        {"hombre oral", true, "5", "N", {}, {}, "MetodoPlanifica",
         "Los métodos permitidos para sexo masculino son Preservativo o Esterilización Quirúrjica"},
        {"hombre sin metodo", true, "", "N", {}, {}, "MetodoPlanifica", "No se ha especificado el método de Planificación Familiar"},
        {"hombre barrera sin fecha", true, "15", "N", {}, {}, "MetodoPlanifica", "No se ha especificado la Fecha de suministro del método"},
        {"hombre barrera con fecha", true, "15", "N", dateTime(2024, 3, 1), {}, nullptr, nullptr},
        {"hombre 21 con fecha", true, "21", "N", dateTime(2024, 3, 1), {}, "FechaSuministroMetodo",
         "No debe especificar la Fecha de suministro. No se Suministra un método"},
        {"hombre 21 sin fecha", true, "21", "N", {}, {}, nullptr, nullptr},
        {"cambio a 13 decide", true, "21", "13", {}, {}, "MetodoPlanifica", "No se ha especificado la Fecha de suministro del método"},
        {"cambio a oral", true, "21", "5", {}, {}, "MetodoPlanificaNuevo",
         "Los métodos permitidos para sexo masculino son Preservativo o Esterilización Quirúrjica"},
        {"mujer oral sin fecha", false, "5", "N", {}, {}, "MetodoPlanifica", "No se ha especificado la Fecha de suministro del método"},
        {"suministro futuro", false, "5", "N", dateTime(2024, 3, 2), {}, "MetodoPlanifica",
         "La Fecha de suministro del método no debe ser mayor a la de la atención"},
        {"control antes de la atencion", false, "21", "N", {}, dateTime(2024, 3, 1), "ProxControlPlan",
         "La fecha del Próximo Control no puede ser menor a la fecha actual"},
        {"control despues", false, "21", "N", {}, dateTime(2024, 4, 1), nullptr, nullptr},
        {"antes de nacer", false, "5", "N", dateTime(1989, 12, 31), {}, "FechaSuministroMetodo",
         "La Fecha de Suministro no puede ser inferior a la fecha de Nacimiento"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = FamilyPlanning::checkMethod({.male = c.male,
                                                          .metodo = QString::fromLatin1(c.metodo),
                                                          .metodoNuevo = QString::fromLatin1(c.nuevo),
                                                          .suministro = c.suministro,
                                                          .proximoControl = c.proximo,
                                                          .atencion = atencion,
                                                          .nacimiento = nacimiento});
        if (!c.control) {
            EXPECT_FALSE(refusal.has_value()) << s(refusal ? refusal->message : QString());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_STREQ(refusal->control, c.control);
        EXPECT_EQ(refusal->message, QString::fromUtf8(c.message));
    }
}

TEST_F(Plan, TheFormAsksTheMethodRulesAndSavesItsGrids)
{
    reply("THospital.getParamsFormPyPPlan", planParams(mujer({{"SexoMF", "M"}})));
    TfrmBase* f = openNew();
    complete(f);
    typeInto(f, "MetodoPlanifica", "5");
    EXPECT_EQ(accept(f), QStringLiteral("Los métodos permitidos para sexo masculino son Preservativo o Esterilización Quirúrjica"));
    typeInto(f, "MetodoPlanifica", "15");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Fecha de suministro del método"));
    typeInto(f, "FechaSuministroMetodo", dateTime(1980, 1, 1));
    EXPECT_EQ(accept(f), QStringLiteral("La Fecha de Suministro no puede ser inferior a la fecha de Nacimiento"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPPlan").isEmpty());
    typeInto(f, "FechaSuministroMetodo", dateTime(2024, 2, 20));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadPyPPlan"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
                           "Fisico", "Habitos"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadPyPPlan").contains(QStringLiteral("FormId=53")));
    EXPECT_EQ(request(kPlan)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Plan, AnOccupationRefusedWhenTypedIsNotSavedAndOneCheckedIsNotLookedUpAgain)
{
    const QString kOcupacion = QStringLiteral("TConsole.getOcupacionXCodigo");
    // The patient's occupation, untouched, is not asked on saving.
    TfrmBase* f = openNew();
    complete(f);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPPlan").size(), 1);
    EXPECT_TRUE(calls(kOcupacion).isEmpty());

    f = openNew();
    complete(f);
    reply(kOcupacion, Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
    // Still refused on saving: nothing is sent, the form stays open on the box.
    EXPECT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(calls("THospital.guardarNovedadPyPPlan").size(), 1);
    EXPECT_EQ(f->focusWidget(), at(f, "Ocupacion"));
    // A code found as its box is left is not asked again on saving.
    reply(kOcupacion, Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "9999"), QString());
    fd::focus(at(f, "MotivoConsulta"));
    fd::processEvents();
    const auto lookups = calls(kOcupacion).size();
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls(kOcupacion).size(), lookups);
    EXPECT_EQ(calls("THospital.guardarNovedadPyPPlan").size(), 2);
}

TEST_F(Plan, ASavedVisitLoadsWithItsProgrammeAndHistoryAndPrints)
{
    reply("THospital.getParamsFormPyPPlan", planParams(mujer(), {registro(84, 15, dateTime(2024, 3, 1, 8, 30))}));
    reply("THospital.getNovedadDataPyPPlan",
          datosForm({{"motivoconsulta", "CONTROL"}, {"metodoplanifica", "5"}, {"egresoplanificacion", "SI"}})
              .table("Fisico", kAnswerColumns, {{"01", "CABEZA", "NO", "CEFALEA"}})
              .table("Habitos", kAnswerColumns, {{"H1", "FUMA", "SI", "A VECES"}}));
    TfrmBase* view = open(kPlan, {"IngresoId=1520", "NovedadId=84", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPPlan"),
              (QStringList{"IngresoId=1520", "NovedadId=84", "ProgPyPId=5", "HistoriaId=12"}));
    EXPECT_EQ(value(view, "MetodoPlanifica"), QStringLiteral("5"));
    EXPECT_EQ(column(dataset(view, "tbFisico"), "Resultado"), QStringLiteral("CEFALEA"));
    EXPECT_EQ(column(dataset(view, "tbHabito"), "Indicador"), QStringLiteral("SI"));
    EXPECT_EQ(column(dataset(view, "tbControl"), "IngresoId"), QStringLiteral("1400"));

    reply("THospital.getDatosEmpresa", empresaRow());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONPLAN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos"}));
}

} // namespace
} // namespace pvf
