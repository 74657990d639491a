// "Valoración de Seguridad ": the safety checklist of an admission. The items come from
// the server with every opening; each is answered "SI", "NO" or "NA" (a new record starts
// every item at "NA"), every item must have an answer, and the list shows the items not
// complied with, or that all are.
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"

namespace {

const LayoutRow kValRLayout[] = {
    {LayoutKind::Page, "tsSeguridad", "  Valoración de Seguridad "},
    {LayoutKind::Memo, "Datogrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},
};

const SafetyCatalog kSeguridad[] = {{.result = "Seguridad",
                                     .dataset = "tbSeguridad",
                                     .grid = "Seguridad",
                                     .page = "tsSeguridad",
                                     .codeCaption = "Codigo",
                                     .nameCaption = "NOMBRE",
                                     .answerCaption = "CUMPLE",
                                     .newAnswer = "NA",
                                     .threeWay = true}};

// The checklist prints its items as the report's "Atencion".
const SafetyReportData kValRReport[] = {
    {"Empresa", "tbEmpresa"}, {"Ingreso", "tbIngreso"}, {"Novedad", "tbNovedad"}, {"Atencion", "tbSeguridad"}};

const SafetyRecordSpec kValR{
    .className = "TfrmPatientSafetyFormsValR",
    .caption = "Valoración de Seguridad ",
    .defaultFormId = 101,
    .reportCode = "PATIENTADMISSIONVALR",
    .lockNoun = "La Valoración de Seguridad",
    .layout = kValRLayout,
    .size = {820, 600},
    .loadMethod = "getNovedadDataConsulta",
    .editLibrary = "PATIENTSAFETYFORMS.BPL",
    .ownerCheck = true,
    .novedadFirst = true,
    .catalogs = kSeguridad,
    .report = kValRReport,
};

class TfrmPatientSafetyFormsValR : public SafetyRecordForm {
public:
    explicit TfrmPatientSafetyFormsValR(QObject* AOwner) : SafetyRecordForm(kValR, AOwner) {}

    // Every item answered; the first one without an answer stops the save.
    void VerificarNormalSeguridad()
    {
        TClientDataSet* items = dataset(QStringLiteral("tbSeguridad"));
        for (items->First(); !items->Eof(); items->Next())
            if (items->FieldByName(QStringLiteral("Indicador"))->AsString().isEmpty()) {
                catalogGrid(QStringLiteral("Seguridad"))->setFocus();
                ShowMessage(QStringLiteral("No se ha especificado un valor para el Item ")
                            + items->FieldByName(QStringLiteral("Nombre"))->AsString());
                Abort();
            }
        items->First();
    }

    void ValidarDatosEntrada() override
    {
        VerificarNormalSeguridad();
        QStringList incumplidos;
        TClientDataSet* items = dataset(QStringLiteral("tbSeguridad"));
        for (items->First(); !items->Eof(); items->Next())
            if (items->FieldByName(QStringLiteral("Indicador"))->AsString() == QLatin1String("NO"))
                incumplidos << QStringLiteral("No ") + items->FieldByName(QStringLiteral("Descripcion"))->AsString();
        items->First();
        setAnswer(QStringLiteral("Datogrid1"), incumplidos.isEmpty() ? QStringLiteral("Cumple con todos los Ítems ")
                                                                     : incumplidos.join(QStringLiteral(", ")));
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsValR(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsValR(AOwner);
}
