#include "health/formengine/evolution/EvolutionNoteForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <iterator>

namespace {

using FormControls::tableText;

const char* const kPhases = "0=0|1=1|2=2|3=3|4=4";
const char* const kDiagnosisTypes = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";

const LayoutRow kEvolucion[] = {
    {LayoutKind::Page, "tsBasicos", " Evolución Médica "},
    {LayoutKind::Group, "gbSignosVitales", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Talla", "Talla (cms) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Temperatura", "Temperatura :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtD", "Presión Arterial  Diástole :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PAM", "PAM :", nullptr, 6, 80, "0", 0, true},
    {LayoutKind::Number, "SaturacionOxi", "Saturación de Oxígeno :", nullptr, 6, 80, "0"},
    {LayoutKind::Group, "gbNota", nullptr},
    {LayoutKind::List, "Fase", "Fase :", kPhases, 2, 80},
    {LayoutKind::Memo, "Diagnostico", "Impresión Diagnóstica *:", nullptr, 1},
    {LayoutKind::Memo, "HallazgosSub", "Hallazgo Subjetivo *:", nullptr, 1},
    {LayoutKind::Memo, "Objetivo", "Hallazgo Objetivo *:", nullptr, 1},
    {LayoutKind::Memo, "Analisis", "Análisis :", nullptr, 1},
    {LayoutKind::Memo, "ApoyoDx", "Interpretación Apoyo Dx. :", nullptr, 1},
    {LayoutKind::Memo, "PlanManejo", "Plan de Manejo :", nullptr, 1},

    {LayoutKind::Page, "tsDiagnostico", " Diagnóstico "},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoSal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoSal", nullptr, nullptr, 2},
    {LayoutKind::List, "TipoDiagnosticoSal", "Tipo Diagnóstico Principal * :", kDiagnosisTypes, 2},
    {LayoutKind::Lookup, "DiagnosticoSal1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoSal1", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoSal2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoSal2", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoSal3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoSal3", nullptr, nullptr, 2},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QWidget* named(QWidget* form, const char* name)
{
    return FormControls::control(form, QString::fromLatin1(name));
}

} // namespace

std::span<const LayoutRow> evolutionNoteLayout()
{
    return kEvolucion;
}

CareEventSpec evolutionNoteSpec(const EvolutionNoteTexts& t)
{
    return CareEventSpec{
        .className = text(t.className),
        .caption = text(t.caption),
        .library = text(t.library),
        .defaultFormId = t.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormSalida"),
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                                  QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                                  QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                        careServerTime(QStringLiteral("FechaSys")),
                        careTable(QStringLiteral("SignosVitales"), QStringLiteral("tbSignoVital"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarEvolucion"),
        .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                       careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
        .printMethod = QStringLiteral("getNovedadImpr"),
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = text(t.reportCode),
        .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                           {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
        .lockNoun = text(t.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
        .actLiftsOwnership = false,
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenAdmission,
        .responsableStates = {QStringLiteral("AC")},
        .responsableQuestion = QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta "
                                              "Evolución? "),
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                   {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                   {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}}},
        .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                      {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                      {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                      {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")}},
        .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
        .historyBar = false,
        .attentionTime = false,
        .focusControl = QStringLiteral("Peso"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
}

EvolutionNoteForm::EvolutionNoteForm(const CareEventSpec& ASpec, QObject* AOwner, std::span<const LayoutRow> ALayout)
    : CareEventForm(ASpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    useSummaryPage(QStringLiteral("Resumen Atención"));
    buildPages(RecordLayout(ALayout.empty() ? evolutionNoteLayout() : ALayout));
    RecordCalculators::bindBodyMassIndex(this);
    RecordCalculators::bindMeanArterialPressure(this);
}

EvolutionNoteForm::~EvolutionNoteForm() = default;

void EvolutionNoteForm::readMemberParams(const StringList&)
{
    // A new note is always a new record, whatever id the opener passed.
    if (FOperation == rcAdd)
        FNovedadId = 0;
}

void EvolutionNoteForm::afterOpeningCall()
{
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void EvolutionNoteForm::memberDefaults()
{
    // The consultation's diagnoses, unless the admission's rows gave the note its own.
    if (FormControls::valueText(named(this, "DiagnosticoSal")).isEmpty()) {
        const struct {
            const char* variable;
            const char* control;
        } copies[] = {
            {"diagnosticoppal", "DiagnosticoSal"},     {"nomdiagnosticoppal", "NomDiagnosticoSal"},
            {"diagnosticorel1", "DiagnosticoSal1"},    {"nomdiagnosticorel1", "NomDiagnosticoSal1"},
            {"diagnosticorel2", "DiagnosticoSal2"},    {"nomdiagnosticorel2", "NomDiagnosticoSal2"},
            {"diagnosticorel3", "DiagnosticoSal3"},    {"nomdiagnosticorel3", "NomDiagnosticoSal3"},
        };
        for (const auto& c : copies)
            FormControls::setValue(named(this, c.control),
                                   TFormUtil::getVarValueStr(tbDatosIngreso, QString::fromLatin1(c.variable)));
        if (auto* tipo = qobject_cast<ImageComboBox*>(named(this, "TipoDiagnosticoSal")))
            TFormUtil::setComboValue(tipo, TFormUtil::getVarValueCod(tbDatosIngreso, QStringLiteral("tipodiagnostico")));
    }
    TClientDataSet* signos = dataset(QStringLiteral("tbSignoVital"));
    if (signos->Active() && !signos->IsEmpty())
        CargarSignosVitales();
}

void EvolutionNoteForm::CargarSignosVitales()
{
    TClientDataSet* signos = dataset(QStringLiteral("tbSignoVital"));
    if (!signos->Active() || signos->IsEmpty())
        return;
    const struct {
        const char* field;
        const char* control;
    } readings[] = {
        {"Peso", "Peso"},
        {"Talla", "Talla"},
        {"IndiceMC", "IMC"},
        {"Temperatura", "Temperatura"},
        {"FrecCard", "FrecuenciaCard"},
        {"FrecResp", "FrecuenciaResp"},
        {"PresSist", "PresionArtS"},
        {"PresDias", "PresionArtD"},
    };
    for (const auto& r : readings)
        if (TField* f = signos->FindField(QString::fromLatin1(r.field)); f && !f->IsNull())
            FormControls::setValue(named(this, r.control), f->AsFloat());
}

void EvolutionNoteForm::ModificarRegistro()
{
    // No right lets a user change another professional's note.
    if (FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(spec().ownershipMessage);
    if (ingresoText(QStringLiteral("TipoSerOt")) != lockExemptServiceType())
        dmLocal->BloquearModificacion(spec().lockNoun);
    setFocusCtl(named(this, "HallazgosSub"));
}

void EvolutionNoteForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    if (FOperation != rcAdd) {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        if (novedad->Active() && !novedad->IsEmpty())
            if (TField* f = novedad->FindField(QStringLiteral("FormId")); f && !f->IsNull())
                FFormId = f->AsInteger();
    }
    auto* basicos = findChild<TabSheet*>(QStringLiteral("tsBasicos"));
    if (!basicos)
        return;
    switch (FFormId) {
    case 10: basicos->setCaption(QStringLiteral(" Evoluciones Médicas ")); break;
    case 15: basicos->setCaption(QStringLiteral(" Evoluciones Intrahospitalarias ")); break;
    case 16: basicos->setCaption(QStringLiteral(" Evoluciones del Fisioterapeuta ")); break;
    default: break;
    }
}

void EvolutionNoteForm::VerificarMinimoTexto(QWidget* AMemo, int n)
{
    const QString value = FormControls::valueText(AMemo);
    if (value.size() < 6)
        RaiseException(AMemo, QStringLiteral("El texto especificado debe tener al menos %1 caracteres").arg(n));
    int letters = 0;
    for (QChar c : value)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            ++letters;
    if (letters < 3)
        RaiseException(AMemo, QStringLiteral("El texto especificado no es válido. Verificar la cantidad de caracteres"));
}

void EvolutionNoteForm::ValidarDatosEntrada()
{
    const struct {
        const char* control;
        const char* message;
    } texts[] = {
        {"Diagnostico", "No se ha especificado la Impresión diagnóstica"},
        {"HallazgosSub", "No se ha especificado el hallazgo subjetivo"},
        {"Objetivo", "No se ha especificado el Objetivo"},
    };
    for (const auto& r : texts)
        VerificarRequerido(named(this, r.control), text(r.message));
    for (const auto& r : texts)
        VerificarMinimoTexto(named(this, r.control), 6);
    const struct {
        const char* control;
        const char* message;
    } coded[] = {
        {"FinalidadConsulta", "No se ha especificado la finalidad de la Consulta"},
        {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoSal", "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnosticoSal", "No se ha especificado el tipo de diagnóstico principal"},
        {"Fase", "No se ha especificado la fase"},
    };
    for (const auto& r : coded)
        VerificarRequerido(named(this, r.control), text(r.message));
}
