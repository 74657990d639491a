// "Ecográfia de Tiroides" (FormId 99): the thyroid ultrasound report of an admission:
// the equipment and general findings, each lobe's depth, width and length (mm) with its
// volume computed as the ellipsoid (cm3, two decimals), the isthmus, the description,
// the conclusion and the diagnoses. A new report starts from the patient's report of the
// previous admission. Only its author modifies it (or a user with "ACT"), within the
// company's edit time; the edit copy opens under the clinical-record library.
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/scales/Scales.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"

namespace ecot {

using K = LayoutKind;

const QString kCaption = QStringLiteral("Ecográfia de Tiroides");

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const LayoutRow kEcografia[] = {
    {K::Page, "tsEcografia", " Ecográfia de Tiroides "},
    {K::Memo, "Equipo", "Equipo :", nullptr, 1},
    {K::Memo, "Hallazgos", "Hallazgos Generales :", nullptr, 1},
    {K::Group, "gbLobuloDer", "LÓBULO DERECHO"},
    {K::Number, "ProfundidadDer", "Profundidad (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "AnchoDer", "Ancho (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "LongitudDer", "Longitud (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "VolumenDer", "Volumen (cm3) :", nullptr, 1, 80, "0"},
    {K::Memo, "LobuloDer", "Observación :", nullptr, 1},
    {K::Group, "gbLobuloIzq", "LÓBULO IZQUIERDO"},
    {K::Number, "ProfundidadIzq", "Profundidad (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "AnchoIzq", "Ancho (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "LongitudIzq", "Longitud (mm) :", nullptr, 1, 80, "0"},
    {K::Number, "VolumenIzq", "Volumen (cm3) :", nullptr, 1, 80, "0"},
    {K::Memo, "LobuloIzq", "Observación :", nullptr, 1},
    {K::Group, "gbIstmo", nullptr},
    {K::Number, "STMO", "Istmo (mm) :", nullptr, 1, 80, "0"},
    {K::Memo, "Descripcion", "Descripción :", nullptr, 1},
    {K::Memo, "Conclusion", "Conclusión :", nullptr, 1},
    {K::Page, "tsDiagnostico", " Diagnóstico "},
};

const LayoutRow kDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

const std::vector<LayoutRow>& ecotLayout()
{
    static const std::vector<LayoutRow> kRows = joinRows({kEcografia, HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    return kRows;
}

const CareEventSpec kEcoT{
    .className = QStringLiteral("TfrmMorbidityFormsEcoT"),
    .caption = kCaption,
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 99,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openResults = morbidity::novedadOpenResults(),
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .loadsNewRecord = true,
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = careRecordSaveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONECOT"),
    .reportDataSets = morbidity::recordReportDataSets(),
    .lockNoun = kCaption,
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .checks = kChecks,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .focusControl = QStringLiteral("Equipo"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

class TfrmMorbidityFormsEcoT : public CareEventForm {
public:
    explicit TfrmMorbidityFormsEcoT(QObject* AOwner) : CareEventForm(kEcoT, AOwner)
    {
        resize(900, 680);
        buildPages(RecordLayout(ecotLayout()));
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        for (const char* lobe : {"Der", "Izq"}) {
            const QString side = QString::fromLatin1(lobe);
            for (const char* measure : {"Profundidad", "Ancho", "Longitud"})
                FormControls::onChange(FormControls::control(this, QString::fromLatin1(measure) + side), this,
                                       [this, side] { updateVolume(side); });
        }
    }

    void MostrarDatosForm() override { showPlainPatientHeader(QStringLiteral("EdadMin")); }

    // A new report takes the name/value rows of the previous admission's report
    // (getIngresoAnterior); any other loads the saved one. Both are asked by form type.
    void CargarDatosForm() override
    {
        TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
        {
            TTCPClientCall call(*dmLocal->svrCont,
                                FOperation == rcAdd ? QStringLiteral("getIngresoAnterior") : spec().loadMethod,
                                spec().serverClass);
            call->AddParam(QStringLiteral("FormId"), FFormId);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            datos->SetIndexFieldNames(QString());
            datos->Close();
            call->getDataSet(datos);
        }
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
            datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, datos);
        }
        MostrarDatosForm();
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmMorbidityForms(this); }

private:
    // Round(depth x width x length x 0.524 / 10) / 100 cm3; 0 while a measure is empty
    // or holds no number.
    void updateVolume(const QString& ASide)
    {
        double m[3] = {0, 0, 0};
        bool read = true;
        int i = 0;
        for (const char* measure : {"Profundidad", "Ancho", "Longitud"})
            read = FormControls::numberValue(FormControls::control(this, QString::fromLatin1(measure) + ASide), m[i++]) && read;
        FormControls::setValue(FormControls::control(this, QStringLiteral("Volumen") + ASide),
                               read ? Scales::thyroidLobeVolume(m[0], m[1], m[2]) : 0.0);
    }
};

} // namespace ecot

TfrmBase* newTfrmMorbidityFormsEcoT(QObject* AOwner)
{
    return new ecot::TfrmMorbidityFormsEcoT(AOwner);
}
