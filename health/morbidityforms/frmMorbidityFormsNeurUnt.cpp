// "Consulta Médica" (FormId 108) and "Consulta de Detección Temprana de Cáncer de
// Próstata" (FormId 155): the medical consultation on the generic name/value record
// (reason and current illness, personal history, examination, concept and management
// plan, diagnoses, the summary page in view), and the prostate-cancer screening that
// adds the laboratory results of the admission's services and the digital rectal
// examination with its date. The medical one asks the gynaecological history and the
// gestations of a woman, the prostate of a man, and may copy the last consultation.
// A new consultation starts from the admission's data and the patient's previous record
// of the class; an admission that is not open shows the record read-only.
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QToolButton>

namespace neur {

using K = LayoutKind;
using FormControls::valueText;

const QString kLaboratorio = QStringLiteral("tbLaboratorio");

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbAntecedentes", nullptr},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 1},
    {K::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 1},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 1},
    {K::Memo, "AntFamiliares", "Familiares :", nullptr, 1},
    {K::Memo, "AntOtros", "Otros :", nullptr, 1},
};

const char* const kCancer = "No Aplica=NA|SI=SI|NO=NO|No Evaluado=NE";

const LayoutRow kCancerProstata[] = {
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
    {K::List, "CancerSeno", "Cáncer de Seno :", kCancer, 1},
    {K::Check, "CancerProstata", "Cáncer de Próstata", nullptr, 1},
};

// The medical consultation's history: the gynaecological one and the woman's cancers,
// then the gestations (counted as typed).
const LayoutRow kCancerMedica[] = {
    {K::Memo, "AntGinecologico", "Gineco-Obstétricos :", nullptr, 1},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
    {K::List, "CancerCervix", "Cáncer de Cérvix :", kCancer, 1},
    {K::List, "CancerSeno", "Cáncer de Seno :", kCancer, 1},
    {K::Check, "CancerOvario", "Cáncer de Ovario", nullptr, 1},
    {K::Check, "CancerUtero", "Cáncer de Útero", nullptr, 1},
    {K::Check, "CancerProstata", "Cáncer de Próstata", nullptr, 1},
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 1, 60, "0"},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 1, 60, "0"},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 1, 60, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 1, 60, "0"},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 1, 60, "0"},
    {K::Number, "PartosVivos", "Nacidos Vivos :", nullptr, 1, 60, "0"},
    {K::Number, "PartosMuertos", "Nacidos Muertos :", nullptr, 1, 60, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 1, 60, "0"},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 1, 60, "0"},
};

const LayoutRow kExamenPlan[] = {
    {K::Page, "tsExamen", " Examen Físico "},
    {K::Memo, "examenfisico", "Examen Físico :", nullptr, 1},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 1},
    {K::Page, "tsPlan", "Concepto/Plan de manejo"},
    {K::Memo, "PlanManejo", "Plan de Manejo :", nullptr, 1},
    {K::Memo, "ConceptoMedico", "Concepto Médico * :", nullptr, 1},
};

const LayoutRow kLaboratorios[] = {
    {K::Page, "tsLaboratorio", "Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "gbTactoRectal", nullptr},
    {K::Memo, "ResultadoExamen", "Resultado del Examen :", nullptr, 1},
    {K::List, "RemiteaRuta", "Remite a Ruta :", "SI=SI|NO=NO", 1},
    {K::List, "ResultadoTactoRectal", "Resultado Tacto Rectal :",
     "0 - No Aplica=0|4 - Próstata Anormal=4|5 - Próstata Normal=5|21 - Riesgo no evaluado=21", 1, 0, "0"},
    {K::Date, "FechaTactoRectal", "Fecha Tacto Rectal :", nullptr, 1},
};

const LayoutRow kDiagnostico[] = {
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

const std::span<const SaveCheck> kChecks = conceptAndCodingChecks();

// The prostate screening's checks: the rectal examination, then the laboratory rows.
const SaveCheck kTactoChecks[] = {
    {.kind = SaveCheck::Rule, .control = "FechaTactoRectal",
     .message = "La Fecha del tacto rectal no puede ser mayor a la fecha actual", .rule = "fechaFutura"},
    {.kind = SaveCheck::Rule, .control = "ResultadoTactoRectal",
     .message = "No ha especificado el resultado del tacto rectal pero sí la fecha de la toma de muestra", .rule = "fechaSinResultado"},
    {.kind = SaveCheck::Rule, .control = "FechaTactoRectal",
     .message = "Ha especificado el resultado del tacto rectal pero no la fecha de la toma de muestra", .rule = "resultadoSinFecha"},
    {.kind = SaveCheck::Rule, .control = "tvLaboratorio", .rule = "laboratorio"},
};

// What sets the two consultations apart.
struct Variant {
    bool prostate;   // the laboratory page, its calls and checks, the rectal examination
};

const Variant kMedica{.prostate = false};
const Variant kProstata{.prostate = true};

const std::vector<SaveCheck>& prostateChecks()
{
    static const std::vector<SaveCheck> kRows = joinChecks({kChecks, kTactoChecks});
    return kRows;
}

CareEventSpec consultationSpec(bool AProstate)
{
    CareEventSpec s{
        .className = AProstate ? QStringLiteral("TfrmMorbidityFormsCanP") : QStringLiteral("TfrmMorbidityFormsNeur"),
        .caption = AProstate ? QStringLiteral("Consulta de Detección Temprana de Cáncer de Próstata")
                             : QStringLiteral("Consulta Médica"),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
        .defaultFormId = AProstate ? 155 : 108,
        .openMethod = QStringLiteral("getParamsFormSalida"),
        .openResults = morbidity::salidaOpenResults(true),
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
        .reportCode = AProstate ? QStringLiteral("MORBIDITYFORMSCANP") : QStringLiteral("MORBIDITYFORMSNeuro"),
        .reportDataSets = morbidity::recordReportDataSets(),
        .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
        .copyMethod = QStringLiteral("getUltConsulta"),
        .copyQuestion = QStringLiteral("Este proceso copia la información de la última Consulta. Es su responsabilidad "
                                       "modificar, eliminar o confirmar los datos copiados. ¿Confirma que desea copiar la "
                                       "información de la última Evolución?"),
        .lockNoun = QStringLiteral("La Consulta Médica"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .editRule = CareEditRule::OpenRecord,
        .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
        .hideEditWhenLocked = !AProstate,
        .notificationReminder = false,
        .rights = careConsultationRights(),
        .diagnoses = careDiagnoses(),
        .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
        .attentionTime = false,
        .focusControl = QStringLiteral("MotivoConsulta"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
    };
    s.reportDataSets.append({QStringLiteral("Detalle"), QStringLiteral("tbDetalle")});
    if (AProstate) {
        s.saveParams.append(careDataSet(QStringLiteral("Laboratorio"), kLaboratorio));
        s.reportDataSets.append({QStringLiteral("Laboratorio"), kLaboratorio});
        s.checks = prostateChecks();
    } else {
        s.rights.append({.option = QStringLiteral("CUC"), .actions = {QStringLiteral("acCopiarUltEvol")}, .hideButtons = true});
        s.checks = kChecks;
    }
    return s;
}

const CareEventSpec kMedicaSpec = consultationSpec(false);
const CareEventSpec kProstataSpec = consultationSpec(true);

const std::vector<LayoutRow>& layoutOf(bool AProstate)
{
    static const std::vector<LayoutRow> kMedicaRows = joinRows(
        {kDatos, kCancerMedica, kExamenPlan, kDiagnostico, HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    static const std::vector<LayoutRow> kProstataRows = joinRows({kDatos, kCancerProstata, kExamenPlan, kLaboratorios, kDiagnostico,
                                                                  HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    return AProstate ? kProstataRows : kMedicaRows;
}

class MedicalScreeningForm : public CareEventForm {
public:
    MedicalScreeningForm(const CareEventSpec& ASpec, const Variant& AVariant, QObject* AOwner)
        : CareEventForm(ASpec, AOwner), FVariant(AVariant)
    {
        resize(1000, 700);
        buildPages(RecordLayout(layoutOf(FVariant.prostate)));
        useSummaryPage(QStringLiteral("Resumen Atención"));
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        if (FVariant.prostate)
            buildLaboratory();
    }

    ~MedicalScreeningForm() override
    {
        if (dsLaboratorio)
            dsLaboratorio->SetDataSet(nullptr);
    }

    GridView* tvLaboratorio = nullptr;
    TDataSource* dsLaboratorio = nullptr;
    LabResultsGrid* FLab = nullptr;

    void ConsultarRegistro() override
    {
        CareEventForm::ConsultarRegistro();
        btnCopiarUltCns->hide();
    }

    void MostrarDatosForm() override
    {
        showPlainPatientHeader(QStringLiteral("EdadMin"));
        if (FVariant.prostate || FOperation == rcCon)
            return;
        const QString sexo = ingresoText(QStringLiteral("SexoMF"));
        for (const char* name : {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"})
            ctl(name)->setEnabled(sexo == QLatin1String("F"));
        ctl("CancerProstata")->setEnabled(sexo == QLatin1String("M"));
    }

    void CargarDatosForm() override
    {
        CareEventForm::CargarDatosForm();
        if (FVariant.prostate)
            loadLaboratory(QStringLiteral("getNovedadDataLabXIng"), true);
    }

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new TdmMorbidityForms(this);
        if (FVariant.prostate)
            dm->addDataSets({{.name = kLaboratorio}});
        return dm;
    }

    void afterOpeningCall() override
    {
        if (dsLaboratorio)
            dsLaboratorio->SetDataSet(dataset(kLaboratorio));
    }

    void memberDefaults() override
    {
        QWidget* finalidad = ctl("FinalidadConsulta");
        if (valueText(finalidad).isEmpty())
            FormControls::setValue(finalidad, QStringLiteral("10"));
        QWidget* causa = ctl("CausaExtConsulta");
        if (valueText(causa).isEmpty())
            FormControls::setValue(causa, QStringLiteral("13"));
        if (FVariant.prostate) {
            loadLaboratory(QStringLiteral("getParamsServicioLab"), false);
        } else if (ingresoText(QStringLiteral("SexoMF")) != QLatin1String("F")) {
            FormControls::setValue(ctl("CancerCervix"), QStringLiteral("NA"));
            FormControls::setValue(ctl("CancerSeno"), QStringLiteral("NE"));
        }
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        if (!FVariant.prostate)
            return;
        auto fecha = [this] { return FormControls::dateValue(ctl("FechaTactoRectal")); };
        auto resultado = [this] { return valueText(ctl("ResultadoTactoRectal")); };
        AChecks.rule("fechaFutura", [this, fecha] { return fecha().isValid() && FFechaIni.isValid() && fecha() > FFechaIni; })
            .rule("fechaSinResultado",
                  [fecha, resultado] {
                      const QString r = resultado();
                      return fecha().isValid() && (r.isEmpty() || r == QLatin1String("0") || r == QLatin1String("21"));
                  })
            .rule("resultadoSinFecha",
                  [fecha, resultado] {
                      const QString r = resultado();
                      return !fecha().isValid() && (r == QLatin1String("4") || r == QLatin1String("5"));
                  })
            .rule("laboratorio", [this] {
                ChronicConsultation::checkLaboratory(dataset(kLaboratorio), "NombreProd", ingresoDate(QStringLiteral("FechaEnt")),
                                                     tvLaboratorio);
                return false;
            });
    }

    void beforeSave() override
    {
        if (tvLaboratorio && !tvLaboratorio->postEditor())
            Abort();
    }

private:
    const Variant& FVariant;

    QWidget* ctl(const char* AName) const
    {
        return FormControls::control(const_cast<MedicalScreeningForm*>(this), QString::fromLatin1(AName));
    }

    void buildLaboratory()
    {
        dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
        QWidget* group = ctl("gbLaboratorio");
        tvLaboratorio = new GridView(group, QStringLiteral("tvLaboratorio"));
        tvLaboratorio->setDataSource(dsLaboratorio);
        tvLaboratorio->setMinimumHeight(260);
        FLab = new LabResultsGrid(tvLaboratorio);
        FLab->createColumns();
        FLab->moveDownOnEnter();
        qobject_cast<QFormLayout*>(group->layout())->addRow(tvLaboratorio);
    }

    // The laboratory rows of the admission's services (a new record) or those recorded
    // (a saved one), each with its reference from its limits.
    void loadLaboratory(const QString& AMethod, bool ARecord)
    {
        TClientDataSet* lab = dataset(kLaboratorio);
        {
            auto prepare = FLab->prepareWhileLoading(lab);
            TTCPClientCall call(*dmLocal->svrCont, AMethod, spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            if (ARecord)
                call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            // The results shown stay until the reply is in: a read that fails leaves them.
            call->ExecuteUpdate();
            lab->Close();
            call->getDataSet(lab, dataset(QStringLiteral("tbDetalleFld")), QString(), false);
        }
        if (lab->Active())
            lab->First();
    }
};

} // namespace neur

TfrmBase* newTfrmMorbidityFormsNeur(QObject* AOwner)
{
    return new neur::MedicalScreeningForm(neur::kMedicaSpec, neur::kMedica, AOwner);
}

TfrmBase* newTfrmMorbidityFormsCanP(QObject* AOwner)
{
    return new neur::MedicalScreeningForm(neur::kProstataSpec, neur::kProstata, AOwner);
}
