#include "health/morbidityforms/HivCounselling.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/widgets/ActionList.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

namespace hiv {

using K = LayoutKind;

const char* const kSiNo = "Si=SI|No=NO";

const LayoutRow kShared[] = {
    {K::Page, "tsBasicos", "1.Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 1, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    // Its levels are the data module's.
    {K::List, "NivelEducativo", "Nivel Educativo * :", nullptr, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", ChronicCodes::kPertenenciaEtnica, 1},
    {K::List, "EstadoCivil", "Estado Civil :", ChronicCodes::kEstadoCivil, 1},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", ChronicCodes::kNivelSocioeconomico, 1},
    {K::Text, "Procedencia", "Procedencia :", nullptr, 1},

    {K::Page, "tsHabitos", "2. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", " Hábitos "},
    {K::Group, "gbPatologicos", " Antecedentes Patológicos Personales "},
    {K::Check, "ProblemasPiel", "Problemas de Piel", nullptr, 2},
    {K::Check, "Convulsiones", "Convulsiones", nullptr, 2},
    {K::Check, "Auditivos", "Auditivos", nullptr, 2},
    {K::Check, "Oculares", "Oculares", nullptr, 2},
    {K::Check, "Respiratorios", "Respiratorios", nullptr, 2},
    {K::Check, "Intoxicaciones", "Intoxicaciones", nullptr, 2},
    {K::Check, "Cardiacos", "Cardiacos", nullptr, 2},
    {K::Check, "Circulatorios", "Circulatorios", nullptr, 2},
    {K::Check, "Hematologicos", "Hematológicos", nullptr, 2},
    {K::Check, "Alergicos", "Alérgicos", nullptr, 2},
    {K::Check, "Venereos", "Venéreos", nullptr, 2},
    {K::Check, "Quirurgicos", "Quirúrgicos", nullptr, 2},
    {K::Check, "CancerSeno", "Cáncer de Seno", nullptr, 2},
    {K::Check, "CancerOvario", "Cáncer de Ovario", nullptr, 2},
    {K::Check, "CancerUtero", "Cáncer de Útero", nullptr, 2},
    {K::Check, "CancerCervix", "Cáncer de Cérvix", nullptr, 2},
    {K::Check, "CancerEstomago", "Cáncer de Estómago", nullptr, 2},
    {K::Check, "CancerColor", "Cáncer de Colon", nullptr, 2},
    {K::Check, "PDiabetes", "Diabetes", nullptr, 2},
    {K::Check, "PPreclamsia", "Preeclampsia", nullptr, 2},
    {K::Check, "PPeclamsia", "Eclampsia", nullptr, 2},
    {K::Check, "PEnfRenal", "Enfermedad Renal", nullptr, 2},
    {K::Check, "PTuberculosis", "Tuberculosis", nullptr, 2},
    {K::Check, "PExpoToxico", "Exposición a Tóxicos", nullptr, 2},
    {K::Check, "PInfertilidad", "Infertilidad", nullptr, 2},
    {K::Check, "PDifLactancia", "Dificultad en la Lactancia", nullptr, 2},
    {K::Check, "PFactorRH", "Factor RH Negativo", nullptr, 2},
    {K::Memo, "OtrosAntecedentesPer", "Otros Antecedentes :", nullptr, 2},

    {K::Page, "tsOtros", "3. Otros Antecedentes"},
    {K::Group, "gbCiclo", " Ciclo Mestrual "},
    {K::Number, "Menarquia", "Menarquia (años) :", nullptr, 3, 80},
    {K::Date, "FUR", "F.U.R. :", nullptr, 3},
    {K::Text, "CicloMestrual", "Ciclo Mestrual :", nullptr, 3},
    {K::Group, "gbGestaciones", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 80},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 3, 80},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 80},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80},
    {K::Number, "PrimeraGestacion", "Primera Gestación (años) :", nullptr, 3, 80},
    {K::Date, "FUP", "Fecha Último Parto :", nullptr, 3},
    {K::Group, "gbSaludSexual", " Salud Sexual "},
    {K::Choice, "AutoExamenSeno", "Autoexamen de Seno :", kSiNo, 3, 0, nullptr, 2},
    {K::Text, "ObsAutoExamenSeno", "Observaciones :", nullptr, 3},
    {K::Choice, "AutoExamenTesticular", "Autoexamen Testicular :", kSiNo, 3, 0, nullptr, 2},
    {K::Text, "ObsAutoExamenTesticular", "Observaciones :", nullptr, 3},
    {K::Choice, "CheckGroup1", "Tiene Compañero(a) Sexual :", kSiNo, 3, 0, nullptr, 2},
    {K::Number, "cxCalcEdit1", "Número de Compañeros Sexuales :", nullptr, 3, 80},
    {K::Choice, "CheckGroup2", "Actividad Sexual :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "CheckGroup3", "Planificación Familiar :", kSiNo, 3, 0, nullptr, 2},
    {K::List, "cxImageComboBox1", "Método Actual :",
     "Anticonceptivo Oral=ACO|Dispositivo Intrauterino=DIU|Inyectable Mensual=IYM|Inyectable Trimestral=IYT|"
     "Preservativo=PRE|Implante Subdérmico=SUB|Esterilización=EST|Natural=NAT|Otro Método=MED",
     3},
    {K::Text, "cxTextEdit1", "Tiempo de Uso :", nullptr, 3},
    {K::Choice, "CheckGroup4", "Conoce las Infecciones de Transmisión Sexual :", kSiNo, 3, 0, nullptr, 2},
    {K::Text, "cxTextEdit2", "Qué Conoce :", nullptr, 3},
    {K::Text, "cxTextEdit3", "Antecedentes de Infecciones de Transmisión Sexual :", nullptr, 3},
    {K::List, "UltimaCitologia", "Última Citología :", "Nunca=N|Ultimo año=1|Ultimos 3 años=2|Más de 3 años=3", 3},
    {K::List, "ResultadoCitologia", "Resultado Citología :", "NORMAL|ANORMAL", 3},
    {K::Date, "FechaUltCitologia", "Fecha Última Citología :", nullptr, 3},
    {K::List, "infeccionets", "Infección de Transmisión Sexual :", "No=2|Si=1|No Evaluado=21", 3},
};

const LayoutRow kDiagnosisEnd[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {.kind = SaveCheck::Rule, .control = "FUP",
     .message = "Valor de la fecha último parto debe ser inferior por lo menos un mes a la fecha de la consulta ", .rule = "fup"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    {.kind = SaveCheck::Rule, .control = "MotivoConsulta", .rule = "propias"},
};

// What only a woman is asked.
const char* const kSoloMujer[] = {"Menarquia",    "CicloMestrual",    "FUR",        "PartosNormal",       "Cesarias",
                                  "Abortos",      "Ectopicos",        "Mortinatos", "PartosMuertos",      "PrimeraGestacion",
                                  "FUP",          "UltimaCitologia",  "ResultadoCitologia", "FechaUltCitologia", "CancerUtero"};

} // namespace hiv


HivCounsellingForm::HivCounsellingForm(const CareEventSpec& ASpec, std::span<const LayoutRow> ALayout, QObject* AOwner)
    : CareEventForm(ASpec, AOwner)
{
    resize(1000, 720);
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    buildPages(RecordLayout(ALayout));
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acLaboratorio->setExecuteHandler({});
    acLaboratorio->setVisible(false);
    tvHabitos = ChronicConsultation::addAnswerGrid(this, "gbHabitos", "tvHabitos", dsHabito, false, "Hábito");
    auto* ocupacion = qobject_cast<LookupComboBox*>(ctl("Ocupacion"));
    ocupacion->OnValidate = [this](QVariant& AValue, QString& AError, bool& ARefused) {
        if (DataEditor::insideClosing(this))
            return;
        AError = OcupacionPropertiesValidate(AValue.toString());
        ARefused = !AError.isEmpty();
    };
    markCodeBox(*DataEditor::of(ocupacion));
}

HivCounsellingForm::~HivCounsellingForm()
{
    dsHabito->SetDataSet(nullptr);
}

std::span<const LayoutRow> HivCounsellingForm::sharedRows()
{
    return hiv::kShared;
}

std::vector<LayoutRow> HivCounsellingForm::diagnosisRows(const char* ACaption)
{
    const LayoutRow page[] = {{LayoutKind::Page, "tsDiagnostico", ACaption}};
    return joinRows({page, HistoryRows::consultationDiagnoses(), hiv::kDiagnosisEnd});
}

std::span<const SaveCheck> HivCounsellingForm::sharedChecks()
{
    return hiv::kChecks;
}

QWidget* HivCounsellingForm::ctl(const char* AName) const
{
    return FormControls::control(const_cast<HivCounsellingForm*>(this), QString::fromLatin1(AName));
}

QString HivCounsellingForm::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

ClinicalDataModule* HivCounsellingForm::createDataModule()
{
    auto* dm = new TdmMorbidityForms(this);
    // A habit added starts as not practised.
    dm->addDataSet({.name = QStringLiteral("tbHabito"), .fields = FindingsGrid::fields()})->OnNewRecord = [](TClientDataSet& ARow) {
        ARow.FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO"));
    };
    // The education levels are the data module's.
    if (auto* nivel = qobject_cast<ImageComboBox*>(ctl("NivelEducativo"))) {
        nivel->Items().Clear();
        TClientDataSet* niveles = dm->tbNivelEduc;
        for (niveles->First(); !niveles->Eof(); niveles->Next())
            nivel->Items().Add(niveles->FieldByName(QStringLiteral("NombreNiv"))->AsString(),
                               niveles->FieldByName(QStringLiteral("NivelId"))->AsString());
    }
    return dm;
}

void HivCounsellingForm::readMemberParams(const StringList& AParams)
{
    (void)AParams;
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(ctl("Ocupacion")));
        FFindCont->setActive(true);
    }
}

void HivCounsellingForm::afterOpeningCall()
{
    TClientDataSet* habitos = dataset(QStringLiteral("tbHabito"));
    dsHabito->SetDataSet(habitos);
    habitos->First();
}

QString HivCounsellingForm::OcupacionPropertiesValidate(const QString& ACodigo)
{
    return PersonalDataLookups::OcupacionPropertiesValidate(personalDataEnv(), ACodigo);
}

void HivCounsellingForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoAsesVIH"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        programa->Close();
        call->getDataSet(programa);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Historia"), false, true);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
    }
    if (programa->Active() && !programa->IsEmpty())
        ConfigurarDiagnostico(*programa);
    if (trabajo->Active() && !trabajo->IsEmpty())
        ChronicConsultation::setPatientData(this, *trabajo);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    // The habits the patient declared in an earlier counselling.
    loadPreviousHabits(*dataset(QStringLiteral("tbHabito")));
    dataset(QStringLiteral("tbHabito"))->First();
    setFocusCtl(ctl("MotivoConsulta"));
}

void HivCounsellingForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    for (const char* name : hiv::kSoloMujer)
        ctl(name)->setEnabled(sexo == QLatin1String("F"));
    ctl("AutoExamenTesticular")->setEnabled(sexo == QLatin1String("M"));
}

void HivCounsellingForm::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks
        .rule("fup",
              [this] {
                  // The last delivery at least a month (30 days) before the consultation.
                  const QVariant v = DataEditor::of(ctl("FUP"))->editValue();
                  const QDateTime fup = v.toDateTime();
                  if (!v.isValid() || v.isNull() || !fup.isValid() || naive::toSerial(fup) <= 0 || !FFechaIni.isValid())
                      return false;
                  return fup.date() > FFechaIni.date().addDays(-30);
              })
        .rule("propias", [this] {
            memberChecks();
            return false;
        });
}

void HivCounsellingForm::beforeSave()
{
    if (!tvHabitos->postEditor())
        Abort();
}
