#include "health/clinicalhistoryforms/ClinicalHistoryFinCausa.h"

#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"

#include <QDebug>
#include <QPointer>

#include <iterator>
#include <vector>

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

// The save's required values, in order.
const SaveCheck kFinCausaChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const QString kEditLibrary = QStringLiteral("PREVENTIONFORMS.BPL");

using K = LayoutKind;

// The first rows of the page " Datos Básicos ": the member's own rows follow them.
const LayoutRow kDatosBasicos[] = {
    {K::Page, "tsBasicos", " Datos Básicos "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Text, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::Text, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
};

// The last page, after the member's.
const LayoutRow kDiagnostico[] = {
    {K::Page, "tsDiagnostico", " Diagnóstico "},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Memo, "Recomendaciones", "Recomendaciones :", nullptr, 1},
};

} // namespace

CareEventSpec finCausaSpec(const FinCausaTexts& t)
{
    return {
        .className = text(t.className),
        .caption = text(t.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = kEditLibrary,
        .defaultFormId = t.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormFinCausa"),
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                                  QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                                  QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
        .reportCode = text(t.reportCode),
        .reportDataSets = careRecordReportData({{QStringLiteral("PlanManejo"), QStringLiteral("tbDetalle")}}),
        .lockNoun = text(t.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenAdmission,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = careClinicalRights(),
        .checks = kFinCausaChecks,
        .diagnoses = careDiagnoses(),
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .patientHeader = false,
        .focusControl = QStringLiteral("NombreAcompanante"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
}

FinCausaConsultForm::FinCausaConsultForm(const CareEventSpec& ASpec, std::span<const LayoutRow> APages,
                                         const char* ARecomendaciones, QObject* AOwner)
    : CareEventForm(ASpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    std::vector<LayoutRow> rows(std::begin(kDatosBasicos), std::end(kDatosBasicos));
    rows.insert(rows.end(), APages.begin(), APages.end());
    rows.insert(rows.end(), std::begin(kDiagnostico), std::end(kDiagnostico));
    const LayoutChange recomendaciones[] = {{LayoutOp::Change, "Recomendaciones", {.caption = ARecomendaciones}}};
    buildPages(RecordLayout(rows, recomendaciones));
    // The edit copy is asked on the prevention forms' library while the class is this
    // module's: the "RUN" right checked is that library's.
    acEditar->setExecuteHandler([this](Action&) {
        qInfo().noquote() << spec().className << "abre su copia de edición con el derecho RUN de" << kEditLibrary
                          << "(la clase es de CLINICALHISTORYFORMS.BPL)";
        acEditarExecute();
    });
}

FinCausaConsultForm::~FinCausaConsultForm() = default;

ClinicalDataModule* FinCausaConsultForm::createDataModule()
{
    return new TdmClinicalHistoryForms(this);
}

void FinCausaConsultForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    // The patient's row is not this record's: it stays unread.
    loadVisitProgramme(false, nullptr);
    ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar")))
        TFormUtil::cargarDataForm(this, datos);
    for (const auto& [combo, code] : {std::pair{"FinalidadConsulta", "10"}, std::pair{"CausaExtConsulta", "13"}}) {
        QWidget* w = findChild<QWidget*>(text(combo));
        if (FormControls::valueText(w).isEmpty())
            FormControls::setValue(w, text(code));
    }
}

void FinCausaConsultForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                         {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")}});
}

void FinCausaConsultForm::beforePrint()
{
    loadOrderLines();
}
