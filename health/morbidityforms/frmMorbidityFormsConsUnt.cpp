// "Consulta Endocrinología" (FormId 98): the specialist's consultation on the engine's
// consultation frame: reason and external cause with the event of an accident, a
// poisoning or violence, the personal history with the obstetric counts, the family
// history, the review of systems, the examination with the vital signs and the
// body-mass index, and the diagnoses. A new consultation starts from the patient's
// consultation of the previous admission; it prints the attention, its orders and, for
// a traffic accident, the SOAT attention.
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/morbidityforms/MorbidityConsultationRows.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"

#include <vector>

namespace cons {

using K = LayoutKind;

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

const LayoutRow kPaginaAntecedentes[] = {
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
};

const LayoutRow kGrupoCancer[] = {
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kPaginaFamiliares[] = {
    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
};

const LayoutRow kPaginasFinales[] = {
    // The grid of the systems reviewed goes on this page.
    {K::Page, "tsSistema", "Revisión x Sistema"},

    // The grid of the zones examined goes below the signs.
    {K::Page, "tsExamen", " Examen Físico "},
};

const LayoutRow kPaginaDiagnostico[] = {
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoFinal[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

const std::vector<LayoutRow>& consLayout()
{
    static const std::vector<LayoutRow> kRows =
        joinRows({kDatos, HistoryRows::violenceEvent(), kPaginaAntecedentes, HistoryRows::cancerScreening(), kGrupoCancer,
                  HistoryRows::cancerOrgans(), HistoryRows::gestationsAndHistory(), kPaginaFamiliares,
                  HistoryRows::familyHistory(), HistoryRows::familyCancer(), HistoryRows::otherFamilyHistory(),
                  kPaginasFinales, morbidity::consultationVitalSigns(), kPaginaDiagnostico,
                  HistoryRows::consultationDiagnoses(), kDiagnosticoFinal});
    return kRows;
}

// The save's checks, in order: the consultations' own (the required fields, the event's
// while it is shown), then the review of systems, the vital signs (the right "ACT"
// exempts none; the pressures past 14 years of age) and the examination.
const SaveCheck kConsPropios[] = {
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {SaveCheck::Positive, "Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {SaveCheck::Positive, "Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {SaveCheck::Positive, "Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {SaveCheck::Positive, "FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {SaveCheck::Positive, "FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "adulto"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
};
const std::vector<SaveCheck> kConsChecks = joinChecks({consultationChecks(), kConsPropios});

CareEventSpec consSpec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmMorbidityFormsCons",
                                        .caption = "Consulta Endocrinología",
                                        .editLibrary = "PATIENTADMISSION.BPL",
                                        .formId = 98,
                                        .reportCode = "MORBIDITYFORMSCN",
                                        .lockNoun = "La Consulta de Endocrinología",
                                        .checks = kConsChecks});
    // The admission's notes do not print with this record.
    s.reportDataSets = morbidity::consultationPrintDataSets();
    // A new consultation starts from the one of the patient's previous admission.
    s.prefill = {CarePrefill::PreviousAdmission, CarePrefill::MemberDefaults};
    return s;
}

const CareEventSpec kConsSpec = consSpec();

class TfrmMorbidityFormsCons : public MedicalConsultationForm {
public:
    explicit TfrmMorbidityFormsCons(QObject* AOwner) : MedicalConsultationForm(kConsSpec, RecordLayout(consLayout()), AOwner)
    {
        resize(1000, 720);
        useSoatPrint();
    }

    void MostrarDatosForm() override
    {
        MedicalConsultationForm::MostrarDatosForm();
        if (FOperation != rcCon)
            ctl("CancerSeno")->setEnabled(isWoman());
    }

protected:
    ClinicalDataModule* newDataModule() override { return new TdmMorbidityForms(this); }
    void memberDefaults() override
    {
        MedicalConsultationForm::memberDefaults();
        // Neither cervix nor breast screening applies to a patient who is not a woman.
        if (!isWoman())
            FormControls::setValue(ctl("CancerSeno"), QStringLiteral("NA"));
    }
};

} // namespace cons

TfrmBase* newTfrmMorbidityFormsCons(QObject* AOwner)
{
    return new cons::TfrmMorbidityFormsCons(AOwner);
}
