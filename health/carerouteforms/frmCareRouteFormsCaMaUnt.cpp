// "Consulta Cáncer de mama" (FormId 152): the breast-cancer consultation of the care
// route on the care-event template, with the generic record calls (getParamsFormSalida,
// getNovedadDataForm, guardarNovedadForm): the reason and current illness, the personal
// antecedents with the cancer history and the obstetric counts as recorded (the form
// computes none), the examination and paraclinical findings, the concept and management
// plan, the mammography and breast-biopsy results with their dates, and the diagnosis. A
// new record starts from the admission's rows and the patient's history; it prints with
// its orders.
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>

namespace cama {

using K = LayoutKind;

const char* const kFechaMayor = "";
const char* const kSinEleccion = "| ";   // no item, or the blank first item

// After the concept and coding (conceptAndCodingChecks).
const SaveCheck kFechas[] = {
    // No date after the day the record was opened.
    {.kind = SaveCheck::DateRange, .control = "FechaTMuestraMamografia", .message = kFechaMayor,
     .otherMessage = "La Fecha de la toma de muestra de la mamografía no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::DateRange, .control = "FechaTMuestraBiopsiaMama", .message = kFechaMayor,
     .otherMessage = "La Fecha de la toma de muestra de la biopsia de mama no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::DateRange, .control = "FechaResultadoBiopsiaMama", .message = kFechaMayor,
     .otherMessage = "La Fecha de resultado de la biopsia de mama no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::Rule, .control = "FechaTMuestraBiopsiaMama",
     .message = "La Fecha de resultado de la biopsia de mama no puede ser inferior a la fecha de toma de muestra",
     .rule = "resultadoAntesDeMuestra"},
    // A date needs its result, and a result shown ("No Aplica" too) its dates.
    {.kind = SaveCheck::AnswerDated, .control = "ResultadoMamografia", .date = "FechaTMuestraMamografia",
     .refuses = "| |0|21", .otherMessage = "No ha especificado el resultado de la mamografía pero sí la fecha de la toma de muestra"},
    {.kind = SaveCheck::AnswerDated, .control = "ResultadoBiopsiaMama", .date = "FechaResultadoBiopsiaMama",
     .refuses = "| |0|21", .otherMessage = "No ha especificado el resultado de la biopsia de mama pero sí la fecha del resultado"},
    {.kind = SaveCheck::AnswerDated, .control = "ResultadoMamografia",
     .message = "No ha especificado la fecha del resultado de la mamografía", .date = "FechaTMuestraMamografia",
     .needs = "!| "},
    {.kind = SaveCheck::AnswerDated, .control = "ResultadoBiopsiaMama",
     .message = "No ha especificado la fecha de toma de muestra de la biopsia de mama", .date = "FechaTMuestraBiopsiaMama",
     .needs = "!| "},
    {.kind = SaveCheck::AnswerDated, .control = "ResultadoBiopsiaMama",
     .message = "No ha especificado la fecha del resultado de la biopsia de mama", .date = "FechaResultadoBiopsiaMama",
     .needs = "!| "},
};

const std::vector<SaveCheck> kChecks = joinChecks({conceptAndCodingChecks(), kFechas});

const LayoutRow kDatos[] = {
    {K::Page, "tsDatos", " Datos Consulta "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbCancerTamizaje", "Antecedentes Cancer :"},
};

const LayoutRow kGrupoCancer[] = {
    {K::Group, "gbCancer", nullptr},
};

const LayoutRow kResto[] = {
    {K::Page, "tsExamen", " Examen Físico "},
    {K::Memo, "examenfisico", "Examen Físico :", nullptr, 1},
    {K::Memo, "Paraclinicos", "Paraclínico :", nullptr, 1},
    {K::Page, "tsPlan", "Concepto/Plan de manejo"},
    {K::Memo, "PlanManejo", "Plan de Manejo :", nullptr, 1},
    {K::Memo, "ConceptoMedico", "Concepto médico  :", nullptr, 1},
    {K::Page, "tsResultado", "Resultado de Laboratorio"},
    {K::Group, "gbMamografia", "Mamografía"},
    {K::List, "CodigoMamografia", "Tipo :",
     " = |Xerografía o Mamografía Unilateral o de Pieza Quirúrgica=876801|Xerografía o Mamografía Bilateral=876802", 1},
    {K::List, "ResultadoMamografia", "Resultado :",
     " = |No Aplica=0|BIRADS 0: necesidad de nuevo estudio imagenológico o mamograma previo para evaluación=1|"
     "BIRADS 1: negativo=2|BIRADS 2: hallazgos benignos=3|BIRADS 3: probablemente benigno=4|"
     "BIRADS 4: anormalidad sospechosa=5|BIRADS 5: altamente sospechoso de malignidad=6|"
     "BIRADS 6: malignidad por biopsia conocida=7|Riesgo no evaluado=21",
     1},
    {K::Date, "FechaTMuestraMamografia", "Fecha Toma de Muestra :", nullptr, 1},
    {K::Group, "gbBiopsia", "Biopsia de Mama"},
    {K::List, "CodigoBiopsiaMama", "Tipo :",
     " = |Biopsia por Punción con Aguja Fina de Mama=851101|Biopsia de Mama con Aguja TRU - CUT=851102", 1},
    {K::List, "ResultadoBiopsiaMama", "Resultado :",
     " = |No Aplica=0|Benigna=1|Atípica (Indeterminada)=2|Malignidad sospechosa/probable=3|Maligna=4|"
     "No satisfactoria=5|Riesgo no evaluado=21",
     1},
    {K::Date, "FechaTMuestraBiopsiaMama", "Fecha Toma de Muestra :", nullptr, 1},
    {K::Date, "FechaResultadoBiopsiaMama", "Fecha de Resultado :", nullptr, 1},
    {K::Group, "gbRuta", nullptr},
    {K::Text, "DerivarRutaEspecifica", "Derivar a ruta específica :", nullptr, 1},
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

// The shared history as this record keeps it: the gynaecological antecedents first, no
// pharmacological history, and its other antecedents after the family's.
const LayoutChange kCambios[] = {
    {LayoutOp::Remove, "AntGinecologico"},
    {LayoutOp::Insert, "gbAntecedentes", {K::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3}},
    {LayoutOp::Remove, "antFarmacologicos"},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntOtros", "Otros Antecedentes :", nullptr, 3}},
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kDatos, HistoryRows::cancerScreening(), kGrupoCancer, HistoryRows::cancerOrgans(),
                  HistoryRows::gestationsAndHistory(), kResto, HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    return rows;
}

CareEventSpec especificacion()
{
    return {
        .className = QStringLiteral("TfrmCareRouteFormsCaMa"),
        .caption = QStringLiteral("Consulta Cáncer de mama"),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = QStringLiteral("CAREROUTEFORMS.BPL"),
        .defaultFormId = 152,
        .openMethod = QStringLiteral("getParamsFormSalida"),
        .openResults = careRecordOpenResults(),
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
        .reportCode = QStringLiteral("CAREROUTEFORMSCaMao"),
        .reportDataSets = careRecordReportData({{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}}),
        .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
        .lockNoun = QStringLiteral("Consulta Cáncer de mama"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = careConsultationRights(),
        .checks = kChecks,
        .diagnoses = careDiagnoses(),
        .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
        .historyBar = false,
        .attentionTime = true,
        .autosave = false,
        .viewSkin = false,
        .focusControl = QStringLiteral("FinalidadConsulta"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
        .previousRecordByClass = false,
    };
}

const CareEventSpec kSpec = especificacion();

// Open only for women; the prostate only for men.
const char* const kMujer[] = {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"};

QWidget* ctl(QWidget* form, const char* name) { return FormControls::control(form, FormControls::tableText(name)); }

QDate dayOf(QWidget* w)
{
    const DataEditor* editor = DataEditor::of(w);
    const QDateTime d = editor ? editor->editValue().toDateTime() : QDateTime();
    return d.isValid() ? d.date() : QDate();
}

class TfrmCareRouteFormsCaMa : public CareEventForm {
public:
    explicit TfrmCareRouteFormsCaMa(QObject* AOwner) : CareEventForm(kSpec, AOwner)
    {
        buildPages(RecordLayout(registro(), kCambios));
        useSummaryPage(QStringLiteral("Resumen Atención"));
        acEditar->setText(QStringLiteral("Modificar Atención"));
        // The hidden bar "Consulta" holds the history menu; the previous encounters go
        // by this form's own name.
        mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
        acHistoria->setObjectName(QStringLiteral("acConsultas"));
    }

    void MostrarDatosForm() override
    {
        // The header without the differential approach.
        showPlainPatientHeader(QStringLiteral("EdadMin"));
        const QString sexo = ingresoText(QStringLiteral("SexoMF"));
        for (const char* name : kMujer)
            enable(ctl(this, name), sexo == QLatin1String("F"));
        enable(ctl(this, "CancerProstata"), sexo == QLatin1String("M"));
    }

    void ModificarRegistro() override
    {
        CareEventForm::ModificarRegistro();
        setFocusCtl(ctl(this, "FinalidadConsulta"));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmCareRouteForms(this); }

    void memberDefaults() override
    {
        const std::pair<const char*, const char*> porOmision[] = {{"FinalidadConsulta", "10"}, {"CausaExtConsulta", "13"}};
        for (const auto& [name, code] : porOmision)
            if (FormControls::valueText(ctl(this, name)).trimmed().isEmpty())
                FormControls::setValue(ctl(this, name), QString::fromLatin1(code));
        if (ingresoText(QStringLiteral("SexoMF")) != QLatin1String("F")) {
            FormControls::setValue(ctl(this, "CancerCervix"), QStringLiteral("NA"));
            FormControls::setValue(ctl(this, "CancerSeno"), QStringLiteral("NE"));
        }
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        // Dates have no time of day: the opening's day is the last one accepted.
        AChecks.dateRange(QDate(), FFechaIni.date()).rule("resultadoAntesDeMuestra", [this] {
            const QDate muestra = dayOf(ctl(this, "FechaTMuestraBiopsiaMama"));
            const QDate resultado = dayOf(ctl(this, "FechaResultadoBiopsiaMama"));
            // An empty date is earlier than any date.
            return muestra.isValid() && (!resultado.isValid() || resultado < muestra);
        });
    }

private:
    static void enable(QWidget* w, bool on)
    {
        w->setEnabled(on);
        if (QLabel* label = FormControls::labelOf(w))
            label->setEnabled(on);
    }
};

} // namespace cama

TfrmBase* newTfrmCareRouteFormsCaMa(QObject* AOwner) { return new cama::TfrmCareRouteFormsCaMa(AOwner); }
