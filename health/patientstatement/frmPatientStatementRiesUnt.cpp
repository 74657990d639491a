#include "health/patientstatement/frmPatientStatementRiesUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/widgets/Editors.h"

#include <QStringList>

namespace {

using K = LayoutKind;

const LayoutRow kRiesgoCaidas[] = {
    {K::Page, "tsBasicos", "  DOWNTON (ADULTOS)"},
    {K::Group, "gbDownton", nullptr},
    {K::Choice, "CaidasPrevia", "Caídas Previas :", "Si=1|No=0", 1, 0, "0", 2},
    {K::Choice, "MedicamentoAd", "Medicamentos :",
     "Ninguno=0|Tranquilizantes-sedantes=T|Diureticos=D|Hipotensores (no diureticos)=H|Antidepresivos=A", 1, 0, "0", 1},
    {K::Choice, "Deficitcaidas", "Deficit Sensitivo-Motor :",
     "Ninguno=0|Alteraciones visuales=V|Alteraciones auditivas=A|Extremidades (parálisis, hemiparesias)=E", 1, 0, "0", 1},
    {K::Choice, "Estadomentalcaida", "Estado Mental :", "Orientado=0|Confuso=1", 1, 0, "0", 2},
    {K::Choice, "Deambulacaida", "Deambulación :",
     "Normal=0|Asistida con elemento de apoyo (bastón, caminador)=A|Silla de Ruedas=S", 1, 0, "0", 1},
    {K::Choice, "Edadadcaida", "Edad :", "Menor de 70=0|Mayor de 70=1", 1, 0, "0", 2},
    {K::Memo, "ObservacionAdulto", "Observación :", nullptr, 1},
    {K::Label, "lbtotal", "TOTAL :", nullptr, 1, 0, "0"},
    {K::Label, "lbRiesgo", nullptr, nullptr, 1, 0, "Sin Riesgo"},

    {K::Page, "tsDiagnostico", "   HUMPTY DUMPTY (NIÑOS)"},
    {K::Group, "gbHumpty", nullptr},
    {K::Choice, "Edadcaidamenor", "Edad :", "Menos de 2 años=3|De 2 – 4 años=2|5 años=1", 1, 0, "0", 3},
    {K::Choice, "Generocaida", "Genero :", "Hombre=1|Mujer=2", 1, 0, "0", 2},
    {K::Choice, "Diagnosticocaida", "Diagnostico :",
     "Problemas neurológicos=3|Trastornos psíquicos o de conducta=2|Otro diagnóstico=1", 1, 0, "0", 1},
    {K::Choice, "Deteriorocaida", "Deterioro Cognitivo :",
     "No se conocen sus limitaciones=3|Se le olvida sus limitaciones=2|Orientado en sus propias capacidades=1", 1, 0,
     "0", 1},
    {K::Choice, "Factorescaida", "Factores Ambientales :",
     "Historia de caídas del bebe=4|Utiliza dispositivos de ayuda=3|Paciente en la camilla=2|Paciente que deambula=1", 1,
     0, "0", 1},
    {K::Choice, "Medcaidamenores", "Medicamentos :",
     "Uso de múltiples medicamentos de control anticonvulsivantes=3|Uso de uno de los medicamentos antes "
     "mencionados=2|Ninguno=1",
     1, 0, "0", 1},
    {K::Memo, "ObservacionNinos", "Observación :", nullptr, 1},
    {K::Label, "lbtotalmenor", "TOTAL :", nullptr, 1, 0, "0"},
    {K::Label, "lbriesgomenor", nullptr, nullptr, 1, 0, "Sin Riesgo"},
};

const char* const kAdultGroups[] = {"CaidasPrevia", "MedicamentoAd", "Deficitcaidas", "Estadomentalcaida",
                                    "Deambulacaida", "Edadadcaida"};
// The gender is chosen and recorded, but the scale takes it as a fixed term.
const char* const kChildScored[] = {"Edadcaidamenor", "Diagnosticocaida", "Deteriorocaida", "Factorescaida",
                                    "Medcaidamenores"};
const char* const kChildGroups[] = {"Edadcaidamenor", "Generocaida",   "Diagnosticocaida",
                                    "Deteriorocaida", "Factorescaida", "Medcaidamenores"};

const CareEventSpec kRiesgo{
    .className = QStringLiteral("TfrmPatientStatementRies"),
    .caption = QStringLiteral("Valoración Riesgo Caidas"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .defaultFormId = 89,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("MORBIDITYFORMSRC"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = QStringLiteral("Valoracion, Riesgo y Caidas"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}}},
    .prefill = {CarePrefill::AdmissionData},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("CaidasPrevia"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace

TfrmPatientStatementRies::TfrmPatientStatementRies(QObject* AOwner) : CareEventForm(kRiesgo, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    buildPages(RecordLayout(kRiesgoCaidas));
    // Totals follow the nurse's clicks only: a record loaded keeps the totals it was saved with.
    for (const char* name : kAdultGroups)
        if (auto* group = findChild<RadioGroup*>(QLatin1String(name)))
            group->OnClick = [this] { CaidasPreviaClick(); };
    for (const char* name : kChildGroups)
        if (auto* group = findChild<RadioGroup*>(QLatin1String(name)))
            group->OnClick = [this] { EdadcaidamenorClick(); };
}

TfrmPatientStatementRies::~TfrmPatientStatementRies() = default;

ClinicalDataModule* TfrmPatientStatementRies::createDataModule()
{
    return new TdmPatientStatement(this);
}

QString TfrmPatientStatementRies::answer(const char* AName)
{
    return FormControls::valueText(FormControls::control(this, QLatin1String(AName)));
}

void TfrmPatientStatementRies::show(const char* AName, const QString& AText)
{
    FormControls::setValue(FormControls::control(this, QLatin1String(AName)), AText);
}

void TfrmPatientStatementRies::CaidasPreviaClick()
{
    Scales::DowntonAnswers a;
    // Every group but one answered "0" is a factor, one left without a choice too.
    a.unansweredCounts = true;
    a.caidasPrevias = answer("CaidasPrevia");
    // One medicine and one deficit at most: either counts one point, whichever it is.
    const auto factor = [](const QString& v) { return v.trimmed() != QLatin1String("0"); };
    a.medicamentos[0] = factor(answer("MedicamentoAd"));
    a.deficits[0] = factor(answer("Deficitcaidas"));
    a.estadoMental = answer("Estadomentalcaida");
    a.deambulacion = answer("Deambulacaida");
    a.edad = answer("Edadadcaida");
    const ScaleResult r = Scales::downton(a);
    show("lbtotal", QString::number(qint64(r.score)));
    show("lbRiesgo", r.label);
}

void TfrmPatientStatementRies::EdadcaidamenorClick()
{
    QStringList answers;
    for (const char* name : kChildScored)
        answers << answer(name);
    const ScaleResult r = Scales::humptyDumpty(answers);
    show("lbtotalmenor", QString::number(qint64(r.score)));
    show("lbriesgomenor", r.label);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementRies);
