// The neural-therapy procedure ("Terapia Neural", FormId 106): what was done, the
// substance and its concentration, the volume and dose, the needle, the kinds of syringe,
// a phenomenon within seconds, the other changes, the effect and the complications, and
// the coded diagnoses. No field is required, no patient header, no summary page. The
// server's parameter table "GASTR" travels with the record: its rows are read with the
// opening, overlaid by the record's own rows when a saved record loads (by Codigo, the
// record's rows without a match left out) and printed as "Hallazgo".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QToolButton>

namespace {
// The module's sources may share one unit in a batch build: this file's names stay in `neur`.
namespace neur {

using K = LayoutKind;

const char* const kSiNo = "Si=SI|No=NO";

const LayoutRow kProcedimiento[] = {
    {K::Page, "tsBasicos", " Procedimiento "},
    {K::Memo, "Descrip", "Descripción :", nullptr, 1},
    {K::UpperText, "Sustancia", "Sustancia y Concentración :", nullptr, 1},
    {K::UpperText, "Volumen", "Volumen Inyectado y Dosis :", nullptr, 1},
    {K::UpperText, "Longitud", "Longitud y Calibre de Aguja :", nullptr, 1},
    // The two syringes side by side.
    {K::Group, "gbJeringa", nullptr, nullptr, 0, 0, nullptr, 2},
    {K::Choice, "Desechable", "Jeringa Desechable :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "Portacarpulas", "Jeringa Portacárpulas :", kSiNo, 3, 0, nullptr, 2},
    {K::Group, "gbFenomeno", nullptr},
    {K::Choice, "Fenomeno", "Posible Fenómeno en Segundos :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "Cambios", "Otros Cambios :", nullptr, 1},
    {K::Memo, "Efecto", "Efecto :", nullptr, 1},
    {K::Memo, "Complicaciones", "Complicaciones :", nullptr, 1},
    {K::Page, "tsDiagnostico", " Diagnóstico "},
};

// The consultations' diagnoses, none of them required here: the codes Tag 1, their names Tag 2.
const LayoutChange kDiagnosticos[] = {
    {LayoutOp::Change, "DiagnosticoPpal",
        {.kind = K::Lookup, .name = nullptr, .caption = "Diagnóstico Principal :", .tag = 1}},
    {LayoutOp::Change, "TipoDiagnostico",
        {.kind = K::List, .name = nullptr, .caption = "Tipo Diagnóstico Principal :", .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel1", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel2", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel3", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
};

const QString kTablaPrm = QStringLiteral("TablaPrm");
const QString kGastr = QStringLiteral("GASTR");

const CareEventSpec kNeur{
    .className = QStringLiteral("TfrmPatientSafetyFormsNeur"),
    .caption = QStringLiteral("Terapia Neural"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PATIENTSAFETYFORMS.BPL"),
    .defaultFormId = 106,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careMember(kTablaPrm)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
        careTable(kTablaPrm, QStringLiteral("tbDetalle"), QStringLiteral("tbDetalleFld")),
        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")), careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = careRecordSaveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTSAFETYFORMSNEUR"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Hallazgo"), QStringLiteral("tbDetalle")}}),
    .lockNoun = QStringLiteral("La Terapia Neural"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    // A closed admission still opens in the mode asked.
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    // The notice of a notifiable diagnosis is the form's own wording (below).
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("Descrip"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace neur

class TfrmPatientSafetyFormsNeur : public CareEventForm {
public:
    explicit TfrmPatientSafetyFormsNeur(QObject* AOwner) : CareEventForm(neur::kNeur, AOwner)
    {
        resize(820, 600);
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        btnCopiarUltCns->hide();
        buildPages(
            RecordLayout(joinRows({neur::kProcedimiento, HistoryRows::consultationDiagnoses()}), neur::kDiagnosticos));
    }

    void doCreateForm(StringList& AParams) override
    {
        CareEventForm::doCreateForm(AParams);
        // A diagnosis of public-health interest reminds of its notification each time it is accepted.
        for (const CareDiagnosis& d : spec().diagnoses) {
            auto* combo = findChild<LookupComboBox*>(d.combo);
            if (!combo)
                continue;
            combo->OnValidate = [this, combo, check = combo->OnValidate](QVariant& value, QString& text, bool& error) {
                if (check)
                    check(value, text, error);
                if (error || DataEditor::insideClosing(this) || value.toString().trimmed().isEmpty())
                    return;
                if (FormHelpers::fieldInt(dataset(QStringLiteral("tbTrabajo")), QStringLiteral("TipoNotId")) == 1)
                    MessageDlg(
                        QStringLiteral("El Dx es un evento de interés en salud pública, recuerde realizar la ficha "
                                       "de Notificación del evento"),
                        mtInformation, mbOK);
            };
        }
    }

    // The record's values, then its rows of the parameter table over the opening's.
    void CargarDatosForm() override
    {
        TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
        TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->AddParam(neur::kTablaPrm, neur::kGastr);
            datos->SetIndexFieldNames(QString());
            call->getDataSet(datos);
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, neur::kTablaPrm, false, true);
        }
        TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
        if (trabajo->Active() && detalle->Active() && trabajo->FindField(QStringLiteral("Codigo"))
            && detalle->FindField(QStringLiteral("Codigo")))
            mergeRowsByKey(trabajo, detalle, QStringLiteral("Codigo"));
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
            datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, datos);
        }
        MostrarDatosForm();
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmPatientSafetyForms(this); }

    QVariant memberValue(const QString& AName) const override
    {
        return AName == neur::kTablaPrm ? QVariant(neur::kGastr) : CareEventForm::memberValue(AName);
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsNeur(QObject* AOwner) { return new TfrmPatientSafetyFormsNeur(AOwner); }
