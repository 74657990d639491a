// "Curación de Heridas" (FormId 132): the nurse's wound-care note on the consultation
// frame: the personal history with the obstetric counts, then the wound (place, size,
// infection signs, kind of lesion, tissue, exudate, surrounding skin, pain) and its
// evolution. Nothing is required: the record is saved as entered. A new note starts
// from the patient's note of the previous admission.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"

namespace curh {

using K = LayoutKind;

const LayoutRow kPaginaAntecedentes[] = {
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
};

const LayoutRow kGrupoCancer[] = {
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

const char* const kLongitud = "=0|De 5 cm A 10 cm=1|De 10 cm A 15 cm=2|De 15 cm A 20 cm=3|Mayor de 20 cm=4";

const LayoutRow kHerida[] = {
    {K::Page, "tsHerida", " Datos de la Atención"},
    {K::Text, "LocalizacionHerida", "Localización de Herida :", nullptr, 1},
    {K::Group, "gbTamano", " Tamaño de la Herida "},
    {K::List, "Longitud", "Longitud :", kLongitud, 1},
    {K::List, "Ancho", "Ancho :", "=0|De 1 cm A 5 cm=1|De 5 cm A 10 cm=2|De 10 cm A 15 cm=3", 1},
    {K::List, "Profundidad", "Profundidad :", kLongitud, 1},
    {K::Group, "gbInfeccion", " Signos de Infección "},
    {K::Check, "Dolor", "Dolor", nullptr, 1},
    {K::Check, "Calor", "Calor", nullptr, 1},
    {K::Check, "Rubor", "Rubor", nullptr, 1},
    {K::Check, "Tumefaccion", "Tumefacción", nullptr, 1},
    {K::Check, "Edema", "Edema", nullptr, 1},
    {K::Group, "gbLesion", " Tipo de Lesión "},
    {K::List, "Traumatica", "Traumática :", "=0|Penetrante=1|Por Aplastamiento=2|Por Quemadura=3", 1},
    {K::List, "Quirurgica", "Quirúrgica :", "=0|Ostomia=1|Deshicente=2", 1},
    {K::List, "Metabolica", "Metabólica :", "=0|Diabeticas=1|Colagenosis=2", 1},
    {K::List, "Vascular", "Vascular :", "=0|Arterial=1|Venoso=2", 1},
    {K::List, "Dermatologica", "Dermatológica :", "=0|Parasitaria=1|Micotica=2|Bacteriana=3|Neoplasica=4", 1},
    {K::Group, "gbTejido", nullptr},
    {K::List, "Compromiso", "Compromiso :", "=0|Epidermis=1|Dermis=2|Musculo=3|Fascia=4|Organo=5|TCS=6", 1},
    {K::List, "CaracteristicasdeTejido", "Características del Tejido :",
     "=0|Necrótico Seco=1|Necrótico Humedo=2|M. Fibrinoide=3|T. de Granulación=4|T. de Epitelización=5", 1},
    {K::Group, "gbExudado", " Exudado "},
    {K::Number, "Cantidad", "Cantidad :", nullptr, 1, 80},
    // The exudate's colour and smell and the pain scale are kept with the record too.
    {K::Text, "Color", "Color :", nullptr, 1},
    {K::Text, "Olor", "Olor :", nullptr, 1},
    {K::Group, "gbPiel", nullptr},
    {K::List, "pielCircundante", "Piel Circundante :", "=0|Integra=1|Lacerada=2|Macerada=3|Eccema=4|Roja=5|Caliente=6", 1},
    {K::List, "EscalaDolor", "Escala del Dolor :", "=|1|2|3|4|5|6|7|8|9|10", 1},
    {K::Memo, "EvolucionObservaciones", "Evolución y Observaciones :", nullptr, 1},
};

const std::vector<LayoutRow>& curhLayout()
{
    static const std::vector<LayoutRow> kRows =
        joinRows({kPaginaAntecedentes, HistoryRows::cancerScreening(), kGrupoCancer, HistoryRows::cancerOrgans(),
                  HistoryRows::gestationsAndHistory(), kHerida});
    return kRows;
}

CareEventSpec curhSpec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmMorbidityFormsCurH",
                                        .caption = "Curación de Heridas",
                                        .editLibrary = "PATIENTADMISSION.BPL",
                                        .formId = 132,
                                        .reportCode = "MORBIDITYFORMSCH",
                                        .lockNoun = "Curación de Heridas",
                                        .checks = {}});
    // No external cause, purpose or diagnosis: the opening keeps the grids' rows alone.
    QList<CareResult> abre;
    for (const CareResult& r : s.openResults)
        if (r.kind != CareResult::Combo)
            abre.append(r);
    s.openResults = abre;
    s.diagnoses = {};
    // Any nurse with "MED" may amend the note while the edit time lasts.
    s.ownershipMessage = QString();
    s.rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}}};
    s.reportDataSets = morbidity::consultationPrintDataSets();
    s.ordersReportCode = QString();
    s.prefill = {CarePrefill::PreviousAdmission, CarePrefill::MemberDefaults};
    s.focusControl = QString();
    s.toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")};
    return s;
}

const CareEventSpec kCurHSpec = curhSpec();

class TfrmMorbidityFormsCurH : public CareEventForm {
public:
    explicit TfrmMorbidityFormsCurH(QObject* AOwner) : CareEventForm(kCurHSpec, AOwner)
    {
        resize(1000, 720);
        buildPages(RecordLayout(curhLayout()));
        acEditar->setText(QStringLiteral("Modificar Atención"));
        // The history bar offers the previous attentions only.
        acLaboratorio->setExecuteHandler({});
        acLaboratorio->setVisible(false);
        RecordCalculators::bindObstetricCounts(this);
    }

    void MostrarDatosForm() override
    {
        CareEventForm::MostrarDatosForm();
        const bool mujer = isWoman();
        FormControls::control(this, QStringLiteral("gbGestacion"))->setHidden(!mujer);
        if (FOperation != rcCon)
            for (const char* name : {"CancerCervix", "CancerSeno"})
                FormControls::control(this, QString::fromLatin1(name))->setEnabled(mujer);
    }

    void ModificarRegistro() override
    {
        CareEventForm::ModificarRegistro();
        setFocusCtl(FormControls::control(this, QStringLiteral("AntGinecologico")));
    }

protected:
    ClinicalDataModule* createDataModule() override
    {
        // The frame's grids are kept (and saved) though the note shows none.
        ClinicalDataModule* dm = new TdmMorbidityForms(this);
        for (const char* name : {"tbSistema", "tbFisico"})
            dm->addDataSet({.name = QString::fromLatin1(name), .fields = FindingsGrid::fields()})->OnNewRecord =
                FindingsGrid::startNormal;
        return dm;
    }
    void memberDefaults() override
    {
        if (!isWoman())
            for (const char* name : {"CancerCervix", "CancerSeno"})
                FormControls::setValue(FormControls::control(this, QString::fromLatin1(name)), QStringLiteral("NA"));
    }

private:
    bool isWoman() const { return ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"); }
};

} // namespace curh

TfrmBase* newTfrmMorbidityFormsCurH(QObject* AOwner)
{
    return new curh::TfrmMorbidityFormsCurH(AOwner);
}
