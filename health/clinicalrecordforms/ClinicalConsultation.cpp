#include "health/clinicalrecordforms/ClinicalConsultation.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "health/common/AgeMath.h"
#include "platform/widgets/ActionList.h"

#include <QFormLayout>
#include <cmath>
#include <QGridLayout>
#include <QLabel>

namespace {

using FormControls::numberValue;
using FormControls::valueText;

const char* const kCancerItems = "No Aplica=NA|SI=SI|NO=NO|No Evaluado=NE";

const LayoutRow kDatosConsulta[] = {
    {LayoutKind::Page, "tsDatosConsulta", " Datos Consulta ", nullptr, 2},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
};

// The current illness and the data of an accident, poisoning or violence.
const LayoutRow kAccidente[] = {
    {LayoutKind::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {LayoutKind::Group, "gbAccidente", "En caso de accidente intoxicación o Violencia"},
    {LayoutKind::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {LayoutKind::Time, "FechaOcurrenciaHora", nullptr, nullptr, 1},
    {LayoutKind::Text, "SitioOcurrencia", "Sitio de Ocurrencia * :", nullptr, 1},
    {LayoutKind::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {LayoutKind::Group, "gbNotifPolicia", "Notificación a la Policia"},
    {LayoutKind::Choice, "NotificaPolicia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifPol", "Fecha y Hora :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifPolHora", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbNotifFamilia", "Notificación a los familiares"},
    {LayoutKind::Choice, "NotificaFamilia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifFam", "Fecha y Hora :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifFamHora", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbNotifInstSalud", "Notificación al Instituto de Salud"},
    {LayoutKind::Choice, "NotificaInstSalud", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifInst", "Fecha y Hora :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifInstHora", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbMaltrato", nullptr},
    {LayoutKind::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {LayoutKind::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {LayoutKind::Group, "gbSeparador", nullptr},
    {LayoutKind::Label, "lbSeparador", nullptr},
};

// The groups that show with an accident, poisoning or violence.
const char* const kGruposAccidente[] = {"gbAccidente", "gbNotifPolicia", "gbNotifFamilia", "gbNotifInstSalud", "gbMaltrato",
                                        "gbSeparador"};
const char* const kCausasAccidente[] = {"02", "07", "08", "09", "10", "11", "12"};

const LayoutRow kLesionFisioterapia[] = {
    {LayoutKind::Memo, "MecanismoLesion", "Mecanismo de Lesión :", nullptr, 2},
    {LayoutKind::Memo, "TiempoEvolucion", "Tiempo de Evolución :", nullptr, 2},
};

const LayoutRow kAntecedentes[] = {
    {LayoutKind::Page, "tsAntecedentes", " Antecedentes Personales "},
    {LayoutKind::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {LayoutKind::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {LayoutKind::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {LayoutKind::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntFamiliares", "Familiares :", nullptr, 3},
    {LayoutKind::Group, "gbCancer", "Antecedentes Cancer :"},
    {LayoutKind::Check, "CancerUtero", "Útero", nullptr, 3},
    {LayoutKind::Check, "CancerOvario", "Ovario", nullptr, 3},
    {LayoutKind::Check, "CancerProstata", "Próstata", nullptr, 3},
    {LayoutKind::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {LayoutKind::Check, "CancerColon", "Colo Rectal", nullptr, 3},
    {LayoutKind::Check, "CancerPiel", "Piel", nullptr, 3},
    {LayoutKind::Check, "CancerPulmonar", "Pulmonar", nullptr, 3},
    {LayoutKind::Choice, "CancerCervix", "Cancer de Cervix :", kCancerItems, 1, 0, nullptr, 4},
    {LayoutKind::Choice, "CancerSeno", "Cancer de Seno :", kCancerItems, 1, 0, nullptr, 4},
    {LayoutKind::Group, "gbGestacion", " Gestaciones "},
    {LayoutKind::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Ectopicos", "Ectópico :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80, "0"},

    {LayoutKind::Page, "tsFamiliares", "Antecedentes Familiares"},
    {LayoutKind::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {LayoutKind::Label, "lbAntecedentesFam", nullptr, nullptr, 0, 0, "Antecedentes Familiares :"},
    {LayoutKind::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {LayoutKind::Check, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {LayoutKind::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {LayoutKind::Check, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {LayoutKind::Check, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {LayoutKind::Check, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {LayoutKind::Check, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {LayoutKind::Check, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {LayoutKind::Group, "gbCancerFam", "Antecedentes Cancer :"},
    {LayoutKind::Check, "CancerSenoFam", "Seno", nullptr, 3},
    {LayoutKind::Check, "CancerUteroFam", "Útero", nullptr, 3},
    {LayoutKind::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {LayoutKind::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {LayoutKind::Check, "CAProstataFam", "Próstata", nullptr, 3},
    {LayoutKind::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {LayoutKind::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},
    {LayoutKind::Check, "CancerPielFam", "Piel", nullptr, 3},
    {LayoutKind::Check, "CancerPulmonarFam", "Pulmonar", nullptr, 3},
    {LayoutKind::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},
};

const LayoutRow kValoracionFisioterapia[] = {
    {LayoutKind::Page, "tsValoracion", " Valoración I "},
    {LayoutKind::Group, "gbSignosVitales", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {LayoutKind::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {LayoutKind::Group, "gbValoracion", nullptr},
    {LayoutKind::Memo, "cxMemo3", "Reposo :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo1", "Palpación :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo2", "Movimiento :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo4", "Piel :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo5", "Cicatriz :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo6", "Sudoración :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo7", "Edemas :", nullptr, 3},
    {LayoutKind::Memo, "cxMemo8", "Espasmos :", nullptr, 3},

    {LayoutKind::Page, "tsValoracion2", " Valoración II "},
    {LayoutKind::Group, "gbSensibilidad", "2. SENSIBILIDAD :"},
    {LayoutKind::Text, "SensibilidadSup", "Superficial :", nullptr, 1},
    {LayoutKind::Text, "SensibilidadPrf", "Profunda :", nullptr, 1},
    {LayoutKind::Group, "gbMovilidad", nullptr},
    {LayoutKind::Memo, "MobilidadArt", "3. MOVILIDAD ARTICULAR :", nullptr, 1},
    {LayoutKind::Memo, "FuerzaMuscular", "4. FUERZA MUSCULAR :", nullptr, 1},
    {LayoutKind::Memo, "TonoMuscular", "5. TONO MUSCULAR :", nullptr, 1},
    {LayoutKind::Group, "gbPostura", "6. POSTURA :"},
    {LayoutKind::Text, "PosturaAnt", "Anterior :", nullptr, 1},
    {LayoutKind::Text, "PosturaPos", "Posterior :", nullptr, 1},
    {LayoutKind::Text, "PosturaLat", "Lateral :", nullptr, 1},
    {LayoutKind::Group, "gbMarcha", nullptr},
    {LayoutKind::Memo, "MarchaFisio", "7. MARCHA :", nullptr, 1},
};

// The diagnosis page: the consultation's coded diagnoses, then the physician's own.
const LayoutRow kPaginaDiagnostico[] = {
    {LayoutKind::Page, "tsDiagnostico", " Diagnóstico "},
};
const LayoutRow kDiagnosticoMedico[] = {
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

const std::vector<LayoutRow>& diagnostico()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kPaginaDiagnostico, HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    return rows;
}

QString text(const char* s) { return QString::fromUtf8(s); }

// The save's checks, in order.
const SaveCheck kConsultaChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

} // namespace

std::span<const LayoutRow> consultationLayoutPart(ConsultationPart APart)
{
    switch (APart) {
    case ConsultationPart::Reason: return kDatosConsulta;
    case ConsultationPart::History: return kAntecedentes;
    case ConsultationPart::Diagnosis: return diagnostico();
    case ConsultationPart::Accident: return kAccidente;
    }
    return {};
}

const std::vector<LayoutRow>& physiotherapyLayout()
{
    static const std::vector<LayoutRow> rows = joinRows({kDatosConsulta, kLesionFisioterapia, kAntecedentes,
                                                           kValoracionFisioterapia, diagnostico()});
    return rows;
}

CareEventSpec consultationSpec(const ConsultationTexts& t)
{
    const QString programa = QStringLiteral("PATIENTADMISSION.BPL");
    // Read first, the record row makes the admission's ages count to its date of care.
    CareResult ingreso = careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld"));
    CareResult novedad = careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad"));
    return {
        .className = text(t.className),
        .caption = text(t.caption),
        .library = programa,
        .defaultFormId = t.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormConsulta"),
        .openResults = {t.eventFirst ? novedad : ingreso, t.eventFirst ? ingreso : novedad,
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                                  QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                                  QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataConsulta"),
        .saveMethod = QStringLiteral("guardarNovedadConsulta"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
        .reportCode = text(t.reportCode),
        .reportDataSets = careRecordReportData({{QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")}}),
        .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
        .lockNoun = text(t.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = careConsultationRights(),
        .checks = kConsultaChecks,
        .diagnoses = careDiagnoses(),
        .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
        .historyBar = false,
        .attentionTime = false,
        .patientHeader = t.patientHeader,
        .viewSkin = false,
        .focusControl = QStringLiteral("FinalidadConsulta"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
    };
}

ClinicalConsultationForm::ClinicalConsultationForm(const CareEventSpec& ASpec, QObject* AOwner)
    : CareEventForm(ASpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    useSummaryPage(QStringLiteral("Resumen Atención"));
}

ClinicalConsultationForm::~ClinicalConsultationForm() = default;

ClinicalDataModule* ClinicalConsultationForm::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void ClinicalConsultationForm::bindCalculators()
{
    RecordCalculators::bindObstetricCounts(this);
    RecordCalculators::bindBodyMassIndex(this);
}

void ClinicalConsultationForm::afterOpeningCall()
{
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

bool ClinicalConsultationForm::isWoman() const
{
    return ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
}

void ClinicalConsultationForm::memberDefaults()
{
    if (valueText(FormControls::control(this, QStringLiteral("FinalidadConsulta"))).isEmpty())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FinalidadConsulta")), QStringLiteral("10"));
    if (valueText(FormControls::control(this, QStringLiteral("CausaExtConsulta"))).isEmpty())
        FormControls::setValue(FormControls::control(this, QStringLiteral("CausaExtConsulta")), QStringLiteral("13"));
    if (!isWoman())
        for (const char* name : {"CancerCervix", "CancerSeno"})
            FormControls::setValue(FormControls::control(this, text(name)), QStringLiteral("NA"));
}

void ClinicalConsultationForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    if (FOperation == rcCon)
        return;
    for (const char* name : {"CancerCervix", "CancerSeno"})
        FormControls::control(this, text(name))->setEnabled(isWoman());
}

void ClinicalConsultationForm::ValidarDatosEntrada()
{
    CareEventForm::ValidarDatosEntrada();
    checkMeasures();
}

void ClinicalConsultationForm::checkMeasures()
{
    if (valueText(FormControls::control(this, QStringLiteral("SinSignos"))) == QLatin1String("SI"))
        return;
    const struct {
        const char* name;
        const char* message;
    } measures[] = {
        {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    };
    for (const auto& m : measures) {
        QWidget* w = FormControls::control(this, text(m.name));
        double v = 0;
        if (!numberValue(w, v) || v <= 0)
            RaiseException(w, text(m.message));
    }
}

void ClinicalConsultationForm::PartosNormalPropertiesEditValueChanged()
{
    RecordCalculators::updateObstetricCounts(this);
}

void ClinicalConsultationForm::PesoPropertiesEditValueChanged()
{
    RecordCalculators::updateBodyMassIndex(this);
}

void ClinicalConsultationForm::showAccidentGroups()
{
    const QString causa = valueText(FormControls::control(this, QStringLiteral("CausaExtConsulta")));
    bool accidente = false;
    for (const char* c : kCausasAccidente)
        accidente = accidente || causa == QLatin1String(c);
    for (const char* g : kGruposAccidente)
        FormControls::control(this, text(g))->setVisible(accidente);
}

void ClinicalConsultationForm::checkAccident()
{
    if (FormControls::control(this, QStringLiteral("gbAccidente"))->isHidden())
        return;
    const struct {
        const char* name;
        const char* message;
    } accidente[] = {
        {"FechaOcurrencia", "No se ha especificado la Fecha y Hora de la ocurrencia del Evento"},
        {"SitioOcurrencia", "No se ha especificado el sitio de la ocurrencia del Evento"},
        {"CausaAtencion", "No se ha especificado la causa de la atención"},
    };
    for (const auto& a : accidente) {
        QWidget* w = FormControls::control(this, text(a.name));
        if (valueText(w).trimmed().isEmpty())
            RaiseException(w, text(a.message));
    }
}

void ClinicalConsultationForm::mergeAccidentTimes()
{
    // Each date of the accident group goes with the time of its hours:minutes box.
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    for (const char* name : {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"}) {
        auto* fecha = qobject_cast<DateEdit*>(FormControls::control(this, text(name)));
        auto* hora = qobject_cast<TimeEdit*>(FormControls::control(this, text(name) + QStringLiteral("Hora")));
        if (!fecha || fecha->isNull() || !datos->Locate(QStringLiteral("NombreVar"), text(name).toLower()))
            continue;
        QDateTime when = fecha->Date();
        if (hora && hora->editValue().isValid())
            when = naive::dateTime(when.date(), hora->editValue().toDateTime().time());
        datos->Edit();
        datos->FieldByName(QStringLiteral("ValorStr"))->SetAsString(when.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        datos->FieldByName(QStringLiteral("ValorNum"))->SetAsFloat(naive::toSerial(when));
        datos->Post();
    }
}

QLabel* ClinicalConsultationForm::addLink(const QString& AGroup, const QString& AName, const QString& AText,
                                          std::function<void()> AClick)
{
    QWidget* group = FormControls::control(this, AGroup);
    auto* link = new QLabel(AText, group);
    link->setObjectName(AName);
    link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    link->setCursor(Qt::PointingHandCursor);
    if (auto* form = qobject_cast<QFormLayout*>(group->layout()))
        form->addRow(link);
    FormHelpers::onLeftClick(link, std::move(AClick));
    return link;
}

double ClinicalConsultationForm::numberOf(const char* AName) const
{
    double v = 0;
    return numberValue(FormControls::control(const_cast<ClinicalConsultationForm*>(this), text(AName)), v) ? v : 0;
}

bool ClinicalConsultationForm::loadGrowthCurves()
{
    TClientDataSet* cortes = dataset(QStringLiteral("tbParamsGrf"));
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    if (!FCurvesLoaded && !sexo.isEmpty()) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsGrafCyDxSexoMF"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Sexo"), sexo);
        cortes->Close();
        call->getDataSet(cortes);
        FCurvesLoaded = true;
    }
    return cortes->Active() && !cortes->IsEmpty();
}

ToolBar* ClinicalConsultationForm::addNutritionBar()
{
    // The second bar, handed to the shell: the patient's earlier attentions.
    auto* bar = new ToolBar(this, QStringLiteral("mnNutricion"));
    bar->setWindowTitle(QStringLiteral("Nutrición"));
    FormHelpers::addMenuButton(bar, QStringLiteral("btHistoriaNutricion"), QStringLiteral("Historia Clínica"), {acHistoria},
                               QStringLiteral("detail"));
    bar->hide();
    AddMenu(bar);
    return bar;
}

void ClinicalConsultationForm::clearVitalSigns()
{
    // The previous record's vital signs are not this consultation's.
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS", "PresionArtD"})
        FormControls::setValue(FormControls::control(this, text(name)), 0);
}

void ClinicalConsultationForm::updateWaistHipIndex()
{
    const double cintura = numberOf("cintura");
    const double cadera = numberOf("cadera");
    const double icc = cintura > 0 && cadera > 0 ? std::nearbyint(cintura / cadera * 100) / 100 : 0;
    FormControls::setValue(FormControls::control(this, QStringLiteral("ICC")), icc);
}

QDateTime ClinicalConsultationForm::ingresoDate(const QString& AField) const
{
    TClientDataSet* ds = const_cast<ClinicalConsultationForm*>(this)->dataset(QStringLiteral("tbIngreso"));
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(AField) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

int ClinicalConsultationForm::monthsAtEntry() const
{
    const QDateTime nac = ingresoDate(QStringLiteral("FechaNac"));
    const QDateTime ent = ingresoDate(QStringLiteral("FechaEnt"));
    return nac.isValid() && ent.isValid() ? AgeMath::monthsBetween(nac, ent) : 0;
}

void ClinicalConsultationForm::addChartPointDataSet()
{
    dmLocal->addDataSets({{.name = QStringLiteral("tbDatoGrf"),
                           .fields = {{QStringLiteral("FechaReg"), ftDateTime},
                                      {QStringLiteral("Peso"), ftFloat},
                                      {QStringLiteral("Talla"), ftFloat},
                                      {QStringLiteral("IMC"), ftFloat},
                                      {QStringLiteral("Perimetrocefalico"), ftFloat},
                                      {QStringLiteral("ParamId"), ftFloat}}}});
}

TClientDataSet* ClinicalConsultationForm::chartPoint(double AMonths, double AHeadCircumference)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatoGrf"));
    datos->EmptyDataSet();
    // A recorded event's measures are among the history's points already.
    if (FOperation != rcAdd)
        return datos;
    datos->Append();
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    if (entrada.isValid())
        datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(entrada);
    datos->FieldByName(QStringLiteral("Peso"))->SetAsFloat(numberOf("Peso"));
    datos->FieldByName(QStringLiteral("Talla"))->SetAsFloat(numberOf("Talla"));
    datos->FieldByName(QStringLiteral("IMC"))->SetAsFloat(numberOf("IMC"));
    datos->FieldByName(QStringLiteral("ParamId"))->SetAsFloat(AMonths);
    datos->FieldByName(QStringLiteral("Perimetrocefalico"))->SetAsFloat(AHeadCircumference);
    datos->Post();
    return datos;
}
