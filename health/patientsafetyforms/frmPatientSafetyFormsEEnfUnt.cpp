// "Cuidado estandarizado de Enfermeria": the nurse's standard care of an admission: the
// ICD-10 and nursing (NANDA) diagnoses that apply, the standard activities to carry out,
// and the diet. The three catalogues come from the server with every opening and the
// nurse marks their rows; the list shows the marked activities.
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const LayoutRow kEEnfLayout[] = {
    {LayoutKind::Page, "tsCIE10", " Diagnóstico CIE10"},
    {LayoutKind::Page, "tsNanda", " Diagnóstico Nanda "},
    {LayoutKind::Page, "tsActividades", " Actividades "},
    {LayoutKind::Memo, "Dieta", "Dieta", nullptr, 2},
    {LayoutKind::Text, "Peso", nullptr, nullptr, 1},
    {LayoutKind::Memo, "Datogrid1", nullptr, nullptr, 1},
};

const SafetyCatalog kCuidado[] = {
    {.result = "CIE10", .dataset = "tbCIE10", .grid = "CIE10", .page = "tsCIE10", .codeCaption = "CÓDIGO",
     .nameCaption = "NOMBRE", .answerCaption = "", .newAnswer = "N"},
    {.result = "Nanda", .dataset = "tbNanda", .grid = "Nanda", .page = "tsNanda", .codeCaption = "CÓDIGO",
     .nameCaption = "NOMBRE", .answerCaption = "", .newAnswer = "N", .typingFilters = true},
    {.result = "Actividades", .dataset = "tbActividades", .grid = "Actividades", .page = "tsActividades",
     .codeCaption = "CÓDIGO", .nameCaption = "NOMBRE", .answerCaption = "", .newAnswer = "N"},
};

const char* const kEEnfTables[] = {"NovedadData:tbNovedadData"};

const SafetyReportData kEEnfReport[] = {{"Empresa", "tbEmpresa"}, {"Ingreso", "tbIngreso"},
                                        {"Novedad", "tbNovedad"}, {"CIE10", "tbCIE10"},
                                        {"Nanda", "tbNanda"},     {"Actividades", "tbActividades"},
                                        {"Atencion", "tbAtencion"}};

// Opened without the server's time: no edit-time lock and no owner check.
const SafetyRecordSpec kEEnf{
    .className = "TfrmPatientSafetyFormsEEnf",
    .caption = "Cuidado estandarizado de Enfermeria",
    .defaultFormId = 101,
    .reportCode = "PATIENTSAFETYFORMSCENF",
    .focusControl = "Dieta",
    .readsServerTime = false,
    .layout = kEEnfLayout,
    .size = {820, 640},
    .openMethod = "getParamsCuidadoEnf",
    .loadMethod = "getDatosCuidadoEnf",
    .saveMethod = "guardarNovedadCuidadoEnf",
    .editLibrary = "PATIENTSAFETYFORMS.BPL",
    .novedadFirst = true,
    .catalogs = kCuidado,
    .openTables = kEEnfTables,
    .report = kEEnfReport,
};

class TfrmPatientSafetyFormsEEnf : public SafetyRecordForm {
public:
    explicit TfrmPatientSafetyFormsEEnf(QObject* AOwner) : SafetyRecordForm(kEEnf, AOwner)
    {
        // The diet stands under the pages, beside the hidden weight and summary.
        auto* panel = new QWidget(pnDatos);
        panel->setObjectName(QStringLiteral("pnDieta"));
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(6, 2, 6, 2);
        QWidget* dieta = FormControls::control(this, QStringLiteral("Dieta"));
        if (QLabel* label = FormControls::labelOf(dieta)) {
            label->setParent(panel);
            row->addWidget(label);
        }
        dieta->setParent(panel);
        dieta->setMaximumHeight(70);
        row->addWidget(dieta, 1);
        for (const char* hidden : {"Peso", "Datogrid1"}) {
            QWidget* w = FormControls::control(this, QString::fromLatin1(hidden));
            w->hide();
            if (QLabel* label = FormControls::labelOf(w))
                label->hide();
        }
        auto* datos = static_cast<QVBoxLayout*>(pnDatos->layout());
        datos->insertWidget(datos->indexOf(pcAtencion) + 1, panel);
    }

    void MostrarDatosForm() override
    {
        TClientDataSet* data = dataset(QStringLiteral("tbNovedadData"));
        TField* peso = data->Active() && !data->IsEmpty() ? data->FindField(QStringLiteral("Peso")) : nullptr;
        setAnswer(QStringLiteral("Peso"), peso && !peso->IsNull() ? peso->AsString() : QString());
        SafetyRecordForm::MostrarDatosForm();
        lbPaciente->setText(lbPaciente->text() + QStringLiteral(", PESO ") + answer(QStringLiteral("Peso")));
    }

    void ConsultarRegistro() override
    {
        SafetyRecordForm::ConsultarRegistro();
        FormControls::control(this, QStringLiteral("Dieta"))->setEnabled(false);
    }

    // The names of the marked activities, in table order; nothing is refused.
    void ValidarDatosEntrada() override
    {
        QStringList marcadas;
        TClientDataSet* actividades = dataset(QStringLiteral("tbActividades"));
        for (actividades->First(); !actividades->Eof(); actividades->Next())
            if (actividades->FieldByName(QStringLiteral("Indicador"))->AsString() == QLatin1String("S"))
                marcadas << actividades->FieldByName(QStringLiteral("Nombre"))->AsString();
        actividades->First();
        setAnswer(QStringLiteral("Datogrid1"),
                  marcadas.isEmpty() ? QStringLiteral("No tiene actividades ") : marcadas.join(QLatin1Char(',')));
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsEEnf(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsEEnf(AOwner);
}
