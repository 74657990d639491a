#include "health/preventionforms/frmPreventionFormsAdltUnt.h"

#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/common/PreventionVisitRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `adl`.
namespace adl {

using K = LayoutKind;

const QString kTamizaje = QStringLiteral("tbTamizaje");

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "PrimeraVezAdulto", "Fecha consulta de primera vez :", nullptr, 3, 120, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :", PreventionCodes::kNivelEducativoAdulto, 3},
};

const LayoutRow kPersonales[] = {
    {K::Page, "tsPersonales", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Group, "Personales", " Antecedentes Patológicos Personales "},
};

const LayoutRow kResto[] = {
    // The question is its own label, enabled with its answers.
    {K::Label, "lbEtniaPrevaleceEnf", nullptr, nullptr, 0, 0, "Grupo étnico con prevalencia a estas enfermedades :"},
    {K::Choice, "EtniaPrevaleceEnf", nullptr, PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Group, "gbMujer", " Mujer "},
    // The question stands above its two boxes.
    {K::Label, "lbMenopausia", nullptr, nullptr, 0, 0, "MENOPAUSIA :"},
    {K::Check, "premenopausia", "Premenopausica", nullptr, 3},
    {K::Check, "posmenopausia", "Posmenopausica", nullptr, 3},
    {K::Choice, "ultimacitologia", "CITOLOGIA :", PreventionCodes::kCitologia, 3, 0, nullptr, 4},
    {K::Date, "FechaUltCitologia", "Fecha :", nullptr, 3, 120},
    {K::Choice, "ResultadoCitologia", "Resultado :", PreventionCodes::kResultadoCitologia, 3, 0, "N", 2},
    {K::Memo, "ExamenClinicoSeno", "Exámen clínico de Seno :", nullptr, 2},

    {K::Page, "tsExamen", "4. Exámen Físico"},
    {K::Group, "gbFisico", nullptr},
    {K::Group, "Fisico", " Examen Físico "},
    {K::Memo, "ExamenMamas", "Examen Físico de mamas :", nullptr, 1},
    {K::Memo, "TactoRectal", "Tacto Rectal en Hombres :", nullptr, 1},
    {K::Memo, "MucosaOral", "Mucosa Oral :", nullptr, 1},
    {K::Memo, "CardioPulmonar", "Auscultacion   Cardio Pulmonar :", nullptr, 1},
    {K::Memo, "PalpitacionAbdomen", "Palpitación de abdómen :", nullptr, 1},
    {K::List, "dentadura", "Dentadura :", PreventionCodes::kDentadura, 3, 0, "N"},
    {K::List, "dentaduraSuperior", "Superior :", PreventionCodes::kProtesis, 3, 0, "N"},
    {K::List, "dentaduraInferior", "Inferior :", PreventionCodes::kProtesis, 3, 0, "N"},
    {K::Group, "signosvitales", " Signos Vitales "},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial  Sentado :", nullptr, 6, 60},
    {K::Number, "PresionArtD", "/", nullptr, 6, 60},
    {K::Number, "PresionArtSP", "De Pie :", nullptr, 6, 60},
    {K::Number, "PresionArtDP", "/", nullptr, 6, 60},
    {K::Number, "PresionArtSC", "Decúbito :", nullptr, 6, 60},
    {K::Number, "PresionArtDC", "/", nullptr, 6, 60},
    {K::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80},
    {K::Number, "cadera", "Cadera (cm) * :", nullptr, 6, 80},
    {K::Number, "ICC", "ICC :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},

    {K::Page, "tsLaboratorio", "5. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "tsTamizaje", "6. Condiciones Geriatricas"},
    {K::Group, "gbTamizaje", nullptr},

    {K::Page, "tsControles", "7. Controles"},
    {K::Group, "gbControles", nullptr},

    {K::Page, "tsDiagnostico", "8. Diagnóstico"},
};

const std::vector<LayoutRow> kFilasAdlt =
    joinRows({kDatos, VisitRows::kDatosPersonales, VisitRows::kPaginaFamiliar, VisitRows::kHistoriaFamiliar,
              VisitRows::kAntecedentesFamiliares, kPersonales, VisitRows::kPatologicosPat, VisitRows::kCancerPersonal,
              kResto, HistoryRows::consultationDiagnoses(), VisitRows::kCierreDiagnostico});

const AnswerRule kReglasAdlt[] = {
    {"dentadura", "P", RuleEffect::Show, "dentaduraSuperior,dentaduraInferior"},
};

const VisitSection kSeccionesAdlt[] = {
    {"Familiares", "ValoradoAntFam", "EnferMentalesFam",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"},
    {"Personales", "ValoradoAntPer", "ProblemasPielPat",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Patológicos Personales"},
    {"Fisico", "ValoradoFisico", "MucosaOral", "No se ha indicado si se ha realizado la Valoración Fisica del Paciente"},
};

const SaveCheck kChecksMotivoAdlt[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
const SaveCheck kChecksMujerAdlt[] = {
    {.kind = SaveCheck::Required, .control = "ultimacitologia", .message = "No ha especificado valor para la CITOLOGIA",
     .onlyEnabled = true},
    {.kind = SaveCheck::Rule, .control = "FechaUltCitologia", .rule = "citologia"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Muneca", .message = "No se ha especificado un valor para la MUÑECA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "cintura", .message = "No se ha especificado un valor para la CINTURA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "cadera", .message = "No se ha especificado un valor para la CADERA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .unlessYes = "SinSignos"},
};
const std::vector<SaveCheck> kChecksAdlt =
    joinChecks({kChecksMotivoAdlt, patientAndFamilyChecks(), kChecksMujerAdlt, VisitRows::kChecksDiagnostico});

const CareEventSpec kAdlt{
    .className = QStringLiteral("TfrmPreventionFormsAdlt"),
    .caption = QStringLiteral("Atención al Adulto"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 56,
    .openMethod = QStringLiteral("getParamsFormPyPAdulto"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careRows(QStringLiteral("Tamizaje"), kTamizaje),
                    careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld")),
                    careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPAdulto"),
    .loadMerges = {{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")},
                   {QStringLiteral("Tamizaje"), kTamizaje, QStringLiteral("Codigo")},
                   {QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPAdulto"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                        careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Tamizaje"), kTamizaje),
                                        careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"))}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONADLT"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                            {QStringLiteral("Tamizaje"), kTamizaje},
                                            {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")}}),
    .lockNoun = QStringLiteral("Atención al Adulto"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(false),
    .checks = kChecksAdlt,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .focusControl = QStringLiteral("Ocupacion"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

const PreventionVisitMember kMiembroAdlt{.firstVisitControl = "PrimeraVezAdulto", .sections = kSeccionesAdlt};

QWidget* control(QWidget* form, const char* name)
{
    return FormControls::control(form, FormControls::tableText(name));
}

QString answer(QWidget* form, const char* name)
{
    return FormControls::valueText(control(form, name));
}

} // namespace adl
} // namespace

TfrmBase* newTfrmPreventionFormsAdlt(QObject* AOwner)
{
    return new TfrmPreventionFormsAdlt(AOwner);
}

TfrmPreventionFormsAdlt::TfrmPreventionFormsAdlt(QObject* AOwner) : PreventionVisitForm(adl::kAdlt, adl::kMiembroAdlt, AOwner)
{
    dsTamizaje = new TDataSource(QStringLiteral("dsTamizaje"), this);
    buildPages(RecordLayout(adl::kFilasAdlt, VisitRows::kCervixFamiliar));
    if (auto* etnia = findChild<QLabel*>(QStringLiteral("lbEtniaPrevaleceEnf")))
        etnia->setBuddy(adl::control(this, "EtniaPrevaleceEnf"));
    addSectionMarks();
    buildVisitGrids("gbFisico", "gbHabitos", "gbLaboratorio", "gbControles");

    // The geriatric screening: the variable, what a positive answer means, "SI"/"NO", a note.
    auto* host = qobject_cast<QFormLayout*>(adl::control(this, "gbTamizaje")->layout());
    tvTamizaje = new GridView(host->parentWidget(), QStringLiteral("tvTamizaje"));
    tvTamizaje->setDataSource(dsTamizaje);
    tvTamizaje->setMinimumHeight(360);
    tvTamizaje->RowHeight = 31;
    tvTamizaje->BeginUpdate();
    tvTamizaje->addColumn(QStringLiteral("tvTamizajeNombre"), QStringLiteral("Nombre"), QStringLiteral("VARIABLE"), 240);
    tvTamizaje->addColumn(QStringLiteral("tvTamizajeValorCar"), QStringLiteral("ValorCar"),
                          QStringLiteral("ACCIÓN / ALTERACIÓN POSITIVA"), 260)
        ->Kind = GridCellKind::MultiLineText;
    for (const char* v : {"SI", "NO"}) {
        GridColumn* c = tvTamizaje->addColumn(QStringLiteral("tvTamizaje") + QLatin1String(v), QStringLiteral("Indicador"),
                                              QLatin1String(v), 40);
        c->Kind = GridCellKind::Check;
        c->ValueChecked = QLatin1String(v);
        c->ValueUnchecked = QLatin1String(qstrcmp(v, "SI") == 0 ? "NO" : "SI");
        c->Options.Editing = true;
    }
    GridColumn* nota = tvTamizaje->addColumn(QStringLiteral("tvTamizajeResultado"), QStringLiteral("Resultado"),
                                             QStringLiteral("ANOTACIONES AL RESULTADO"), 300);
    nota->Kind = GridCellKind::Memo;
    nota->Options.Editing = true;
    tvTamizaje->EndUpdate();
    host->addRow(tvTamizaje);

    RecordCalculators::bindBodyMassIndex(this);
    for (const char* name : {"cintura", "cadera", "Muneca"})
        FormControls::onChange(adl::control(this, name), this, [this] { cinturaPropertiesChange(); });
    FormControls::onChange(adl::control(this, "ultimacitologia"), this, [this] { ultimacitologiaPropertiesChange(); });
    FormControls::onChange(adl::control(this, "PertenenciaEtnica"), this, [this] {
        if (!FLoading && !FRules->loading())
            PertenenciaEtnicaPropertiesChange();
    });
    FRules = new AnswerRules(this, adl::kReglasAdlt);
}

TfrmPreventionFormsAdlt::~TfrmPreventionFormsAdlt()
{
    dsTamizaje->SetDataSet(nullptr);
}

void TfrmPreventionFormsAdlt::addMemberDataSets(ClinicalDataModule* ADm)
{
    ADm->addDataSets({{.name = adl::kTamizaje,
                       .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                  {QStringLiteral("Nombre"), ftString, 250},
                                  {QStringLiteral("ValorCar"), ftMemo},
                                  {QStringLiteral("Indicador"), ftString, 2},
                                  {QStringLiteral("Resultado"), ftMemo}}}});
    // A screening row added starts "NO".
    ADm->requireDataSet(adl::kTamizaje).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
    };
}

void TfrmPreventionFormsAdlt::bindMemberGrids()
{
    dsTamizaje->SetDataSet(dataset(adl::kTamizaje));
}

void TfrmPreventionFormsAdlt::MostrarDatosForm()
{
    PreventionVisitForm::MostrarDatosForm();
    // The women's block for a woman; the cancers by the patient's sex.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    adl::control(this, "gbMujer")->setEnabled(sexo == QLatin1String("F"));
    for (const char* name : {"CancerUtero", "CancerOvario", "CancerCervix"})
        enableWithLabel(name, sexo == QLatin1String("F"));
    enableWithLabel("CancerProstata", sexo == QLatin1String("M"));
    ultimacitologiaPropertiesChange();
}

void TfrmPreventionFormsAdlt::cinturaPropertiesChange()
{
    double cintura = 0;
    double cadera = 0;
    FormControls::numberValue(adl::control(this, "cintura"), cintura);
    const bool hip = FormControls::numberValue(adl::control(this, "cadera"), cadera) && cadera > 0;
    // Two decimals, halves to the even neighbour; 0 without a hip.
    const double icc = hip ? std::nearbyint(cintura / cadera * 100) / 100 : 0.0;
    FormControls::setValue(adl::control(this, "ICC"), std::isfinite(icc) ? icc : 0.0);
}

void TfrmPreventionFormsAdlt::ultimacitologiaPropertiesChange()
{
    applyCytology("ultimacitologia");
}

void TfrmPreventionFormsAdlt::PertenenciaEtnicaPropertiesChange()
{
    const bool ninguna = adl::answer(this, "PertenenciaEtnica") == QLatin1String("6");
    enableWithLabel("EtniaPrevaleceEnf", !ninguna);
    if (ninguna && (FOperation == rcAdd || FOperation == rcMod))
        FormControls::setValue(adl::control(this, "EtniaPrevaleceEnf"), QVariant());
}

QString TfrmPreventionFormsAdlt::ValidarCitologia()
{
    return cytologyRefusal("ultimacitologia");
}

void TfrmPreventionFormsAdlt::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.ruleText("citologia", [this] { return ValidarCitologia(); }).rule("secciones", [this] {
        checkSections();
        return false;
    });
}
