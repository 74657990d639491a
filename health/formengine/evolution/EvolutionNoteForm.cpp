#include "health/formengine/evolution/EvolutionNoteForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

#include <iterator>
#include <vector>

namespace {

using FormControls::tableText;

const char* const kPhases = "0=0|1=1|2=2|3=3|4=4";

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
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QWidget* named(QWidget* form, const char* name)
{
    return name && *name ? FormControls::control(form, QString::fromLatin1(name)) : nullptr;
}

} // namespace

std::span<const LayoutRow> evolutionNoteLayout()
{
    // The four diagnoses after finality and external cause.
    static const std::vector<LayoutRow> rows = joinRows({kEvolucion, HistoryRows::recordDiagnoses()});
    return rows;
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
        .reportDataSets = careRecordReportData(),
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

// The specialty's note: every default of the variant.
const EvolutionNoteVariant kSpecialtyNote{};

EvolutionNoteForm::EvolutionNoteForm(const CareEventSpec& ASpec, QObject* AOwner, std::span<const LayoutRow> ALayout)
    : CareEventForm(ASpec, AOwner), FVariant(kSpecialtyNote)
{
    buildNote(ALayout.empty() ? evolutionNoteLayout() : ALayout, {});
}

EvolutionNoteForm::EvolutionNoteForm(const CareEventSpec& ASpec, const EvolutionNoteVariant& AVariant, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FVariant(AVariant)
{
    buildNote(AVariant.layout.empty() ? evolutionNoteLayout() : AVariant.layout, AVariant.changes);
}

void EvolutionNoteForm::buildNote(std::span<const LayoutRow> ARows, std::span<const LayoutChange> AChanges)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acCopiarUltEvol->setText(QStringLiteral("Copiar última Evolución"));
    acCopiarUltEvol->setProperty("imageName", QStringLiteral("paste"));
    useSummaryPage(text(FVariant.summaryCaption), text(FVariant.summaryDate));
    buildPages(RecordLayout(ARows, AChanges));
    RecordCalculators::bindBodyMassIndex(this);
    if (findChild<QWidget*>(QStringLiteral("PAM")))
        RecordCalculators::bindMeanArterialPressure(this);
}

EvolutionNoteForm::~EvolutionNoteForm() = default;

void EvolutionNoteForm::readMemberParams(const StringList&)
{
    // A new note is a new record, whatever id the opener passed (unless the member keeps it).
    if (FOperation == rcAdd && FVariant.newRecordIdZero)
        FNovedadId = 0;
}

void EvolutionNoteForm::afterOpeningCall()
{
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void EvolutionNoteForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    if (FVariant.copyBar) {
        // The bar with the copy of the last note alone.
        mnHistoria->show();
        for (QAction* a : mnHistoria->actions())
            if (mnHistoria->widgetForAction(a) == btHistoria)
                a->setVisible(false);
    }
}

void EvolutionNoteForm::memberDefaults()
{
    if (FVariant.zeroMeasures)
        for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "Fetocardia", "PresionArtS", "PresionArtD"})
            FormControls::setValue(named(this, name), 0);
    // The consultation's diagnoses, unless the admission's rows gave the note its own.
    if (FormControls::valueText(named(this, "DiagnosticoSal")).isEmpty())
        copyRecordDiagnoses(tbDatosIngreso);
    if (FVariant.signs != EvolutionNoteVariant::Signs::None)
        CargarSignosVitales();
}

void EvolutionNoteForm::CargarSignosVitales()
{
    TClientDataSet* signos = dataset(QStringLiteral("tbSignoVital"));
    if (!signos->Active() || signos->IsEmpty())
        return;
    using Signs = EvolutionNoteVariant::Signs;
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
    auto number = [signos](const char* field) {
        TField* f = signos->FindField(QString::fromLatin1(field));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    const bool talla = number("Talla") > 0;
    for (const auto& r : readings) {
        TField* f = signos->FindField(QString::fromLatin1(r.field));
        QWidget* target = named(this, r.control);
        switch (FVariant.signs) {
        case Signs::None: return;
        case Signs::Measured:
            if (f && !f->IsNull())
                FormControls::setValue(target, f->AsFloat());
            break;
        case Signs::Positive: {
            // The weight when there is one; the height and its index together.
            const QString field = QString::fromLatin1(r.field);
            if (field == QLatin1String("Peso") && !(number("Peso") > 0))
                break;
            if ((field == QLatin1String("Talla") || field == QLatin1String("IndiceMC")) && !talla)
                break;
            FormControls::setValue(target, number(r.field));
            break;
        }
        case Signs::AsRecorded:
            FormControls::setValue(target, f ? f->AsString() : QString());
            break;
        }
    }
}

void EvolutionNoteForm::ModificarRegistro()
{
    // No right lets a user change another professional's note.
    if (FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(spec().ownershipMessage);
    const QString exempt = text(FVariant.lockExemptService);
    if (exempt.isEmpty() || ingresoText(QStringLiteral("TipoSerOt")) != exempt)
        dmLocal->BloquearModificacion(spec().lockNoun);
    setFocusCtl(named(this, FVariant.modifyFocus));
}

void EvolutionNoteForm::MostrarDatosForm()
{
    if (FVariant.plainHeader && spec().patientHeader)
        showPlainPatientHeader(QStringLiteral("EdadMin"));
    else
        CareEventForm::MostrarDatosForm();
    if (!FVariant.captionByFormId)
        return;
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

QString EvolutionNoteForm::minimoTextoError(const QString& AText, int n)
{
    if (AText.size() < n)
        return QStringLiteral("El texto especificado debe tener al menos %1 caracteres").arg(n);
    int letters = 0;
    for (QChar c : AText)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            ++letters;
    if (letters < 3)
        return QStringLiteral("El texto especificado no es válido. Verificar la cantidad de caracteres");
    return QString();
}

void EvolutionNoteForm::VerificarMinimoTexto(QWidget* AMemo, int n)
{
    if (const QString error = minimoTextoError(FormControls::valueText(AMemo), n); !error.isEmpty())
        RaiseException(AMemo, error);
}

void EvolutionNoteForm::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.ruleText("minimoTexto",
                     [this] { return minimoTextoError(FormControls::valueText(named(this, "ConceptoMedico")), 6); });
}

void EvolutionNoteForm::ValidarDatosEntrada()
{
    // A member with its own checks runs its table.
    if (!spec().checks.empty()) {
        CareEventForm::ValidarDatosEntrada();
        return;
    }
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
        if (findChild<QWidget*>(QString::fromLatin1(r.control)))   // a member's note may leave out the phase
            VerificarRequerido(named(this, r.control), text(r.message));
}
