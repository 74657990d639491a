// The initial psychology assessment ("valoración inicial de la consulta psicología",
// FormId 150) of a course of sessions: the reason and the sessions ordered and given,
// the personal history with the obstetric counts, the family history, the ASAM criteria
// and the diagnoses. The right "ACT" lets a professional modify another's record.
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/PsychologyInstruments.h"
#include "health/specialtyrecordforms/SpecialtyAssessmentForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

#include <vector>

namespace {
namespace vpsi {

using K = LayoutKind;

const LayoutRow kAntecedentesPagina[] = {
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kFamiliaresPagina[] = {
    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
};

const LayoutRow kFamiliaresFinal[] = {
    {K::Memo, "Psicosociales", "Psicosociales u otros :", nullptr, 3},
};

const LayoutRow kAsam[] = {
    {K::Page, "tsASAM", " Criterios ASAM "},
    {K::Memo, "Intoxicacionaguda", "Intoxicación aguda y/o riesgo potencial de abstinencia :", nullptr, 1},
    {K::Memo, "Condicionesbiomedicas", "Condiciones biomédicas y sus complicaciones :", nullptr, 1},
    {K::Memo, "Condicionesemoc", "Condiciones emocionales, conductuales, cognitivas y sus complicaciones :", nullptr, 1},
    {K::Memo, "Disponibilidadacambio", "Disponibilidad al cambio :", nullptr, 1},
    {K::Memo, "ProblemasPotenciales", "Problemas potenciales del uso continuado y recaídas :", nullptr, 1},
    {K::Memo, "AmbienteRecup", "Ambiente de recuperación : ", nullptr, 1},
};

const LayoutRow kDiagnosticoPagina[] = {
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoFinal[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

// The shared gestations and history with this record's captions: no pharmacological
// history, the neonatal and psychosocial ones after the family's.
const LayoutChange kAntecedentes[] = {
    {LayoutOp::Change, "Cesarias", {.kind = K::Number, .name = nullptr, .caption = "Cesarias :"}},
    {LayoutOp::Change, "Ectopicos", {.kind = K::Number, .name = nullptr, .caption = "Ectópico :"}},
    {LayoutOp::Remove, "antFarmacologicos"},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "NeoNatales", "Neonatales :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "Psicosocial", "Psicosociales u otros :", nullptr, 3}},
};

const std::vector<LayoutRow>& vpsiRows()
{
    static const std::vector<LayoutRow> kRows = [] {
        const std::vector<LayoutRow> antecedentes = RecordLayout(HistoryRows::gestationsAndHistory(), kAntecedentes).rows();
        return joinRows({assessmentFirstPage(), kAntecedentesPagina, HistoryRows::cancerScreening(),
                         HistoryRows::cancerOrgans(), antecedentes, kFamiliaresPagina, HistoryRows::familyHistory(),
                         HistoryRows::familyCancer(), HistoryRows::otherFamilyHistory(), kFamiliaresFinal, kAsam,
                         PsychologyInstruments::pages(), kDiagnosticoPagina, HistoryRows::consultationDiagnoses(), kDiagnosticoFinal});
    }();
    return kRows;
}

const CareEventSpec kVpsiSpec = specialtyAssessmentSpec({.className = "TfrmSpecialtyRecordFormsVpsi",
                                                         .caption = "valoración inicial de la consulta psicología",
                                                         .formId = 150,
                                                         .reportCode = "PATIENTADMISSIONVPSI",
                                                         .lockNoun = "valoración inicial de la consulta psicología",
                                                         .othersRecords = true,
                                                         .hideEditWhenLocked = true});

const char* const kTamizajes[] = {"CancerCervix", "CancerSeno"};

class TfrmSpecialtyRecordFormsVpsi : public SpecialtyAssessmentForm {
public:
    explicit TfrmSpecialtyRecordFormsVpsi(QObject* AOwner) : SpecialtyAssessmentForm(kVpsiSpec, vpsiRows(), AOwner)
    {
        RecordCalculators::bindObstetricCounts(this);
        PsychologyInstruments::bind(this, [this] { return ingresoText(QStringLiteral("SexoMF")); });
    }

    void CrearRegistroNuevo() override
    {
        auto hold = PsychologyInstruments::holdForLoad(this);
        SpecialtyAssessmentForm::CrearRegistroNuevo();
    }

    void CargarDatosForm() override
    {
        auto hold = PsychologyInstruments::holdForLoad(this);
        SpecialtyAssessmentForm::CargarDatosForm();
    }

    // The gestations are a woman's; so are the cervical and breast screenings, which a
    // view leaves read-only for everyone.
    void MostrarDatosForm() override
    {
        SpecialtyAssessmentForm::MostrarDatosForm();
        PsychologyInstruments::setPatient(this, ingresoText(QStringLiteral("EdadAA")).toInt(),
                                          ingresoText(QStringLiteral("NivEducacion")));
        const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
        FormControls::control(this, QStringLiteral("gbGestacion"))->setHidden(!mujer);
        if (FOperation != rcCon)
            for (const char* name : kTamizajes)
                FormControls::control(this, QString::fromLatin1(name))->setEnabled(mujer);
    }

protected:
    void memberDefaults() override
    {
        SpecialtyAssessmentForm::memberDefaults();
        if (ingresoText(QStringLiteral("SexoMF")) != QLatin1String("F"))
            for (const char* name : kTamizajes)
                FormControls::setValue(FormControls::control(this, QString::fromLatin1(name)), QStringLiteral("NA"));
    }
};

} // namespace vpsi
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsVpsi(QObject* AOwner)
{
    return new vpsi::TfrmSpecialtyRecordFormsVpsi(AOwner);
}
