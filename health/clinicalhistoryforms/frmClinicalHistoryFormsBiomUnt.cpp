#include "health/clinicalhistoryforms/frmClinicalHistoryFormsBiomUnt.h"

#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

TfrmBase* newTfrmClinicalHistoryFormsBiom(QObject* AOwner) { return new TfrmClinicalHistoryFormsBiom(AOwner); }

namespace {

using K = LayoutKind;

const QString kVoll = QStringLiteral("tbElectroMedVoll");

// The general consultation without the screening questions, the family history and the
// nutritional surveillance; the readings' page before the diagnoses, and the treatment.
const LayoutChange kCambiosBiom[] = {
    {LayoutOp::Remove, "gbSexualidad"},
    {LayoutOp::Remove, "tsFamiliares"},
    {LayoutOp::Remove, "tsNutricional"},
    {LayoutOp::Insert, "tsExamen", {K::Page, "tsVoll", "Electromedicion de Voll"}},
    {LayoutOp::Insert, "Analisis", {K::Memo, "Tratamiento", "Tratamiento :", nullptr, 2}},
};

CareEventSpec homeopatiaSpec()
{
    CareEventSpec s = consultaSpec();
    s.className = QStringLiteral("TfrmClinicalHistoryFormsBiom");
    s.caption = QStringLiteral("Consulta Médica Homeopática");
    s.openResults.append(careRows(QStringLiteral("ElectromedVoll"), kVoll));
    s.loadMerges.append({QStringLiteral("Detalle3"), kVoll, QStringLiteral("Codigo")});
    s.saveParams.append(careDataSet(QStringLiteral("Detalle3"), kVoll));
    s.reportCode = QStringLiteral("PATIENTADMISSIONBIOM");
    // The report dataset the general consultation prints its notes with carries the readings.
    QList<CareReportData> datos = s.reportDataSets.list();
    for (CareReportData& d : datos)
        if (d.name == QLatin1String("Notas"))
            d = {QStringLiteral("ElecMedVoll"), kVoll};
    s.reportDataSets = datos;
    s.lockNoun = QStringLiteral("Consulta Médica Homeopática");
    s.checks = consultaChecks(false);
    return s;
}

const CareEventSpec kHomeopatia = homeopatiaSpec();

} // namespace

TfrmClinicalHistoryFormsBiom::TfrmClinicalHistoryFormsBiom(QObject* AOwner)
    : MedicalConsultationForm(kHomeopatia, RecordLayout(consultaLayout(), kCambiosBiom), AOwner)
{
    dsElectroMedVoll = new TDataSource(QStringLiteral("dsElectroMedVoll"), this);
    tsVoll = findChild<TabSheet*>(QStringLiteral("tsVoll"));
    Electromedicion = new GridView(tsVoll, QStringLiteral("Electromedicion"));
    Electromedicion->setProperty("Tag", 2);
    Electromedicion->setDataSource(dsElectroMedVoll);
    Electromedicion->setHeaderHeight(21);
    Electromedicion->CellHeightExtra += 10;
    GridColumn* nombre = Electromedicion->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"),
                                                    QStringLiteral("Evaluado"), 260);
    nombre->Options.Editing = false;
    const int resultado = Electromedicion->addBand(QStringLiteral("Resultado"));
    GridColumn* derecho = Electromedicion->addColumn(QStringLiteral("colCantidad"), QStringLiteral("Cantidad"),
                                                     QStringLiteral("Derecho"), 80);
    GridColumn* izquierdo = Electromedicion->addColumn(QStringLiteral("colDescripcion"), QStringLiteral("Descripcion"),
                                                       QStringLiteral("Izquierdo"), 80);
    for (GridColumn* c : {derecho, izquierdo}) {
        c->Band = resultado;
        c->Properties.Kind = GridEditorKind::Number;
    }
    GridColumn* anotacion = Electromedicion->addColumn(QStringLiteral("colResultado"), QStringLiteral("Resultado"),
                                                       QStringLiteral("Anotación"), 380);
    anotacion->Properties.Kind = GridEditorKind::Memo;
    for (GridColumn* c : {derecho, izquierdo, anotacion})
        c->Options.Editing = true;
    Electromedicion->setMinimumHeight(320);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsVoll))
        content->insertWidget(0, Electromedicion, 1);
}

TfrmClinicalHistoryFormsBiom::~TfrmClinicalHistoryFormsBiom() = default;

ClinicalDataModule* TfrmClinicalHistoryFormsBiom::newDataModule()
{
    return new TdmClinicalHistoryForms(this);
}

ClinicalDataModule* TfrmClinicalHistoryFormsBiom::createDataModule()
{
    ClinicalDataModule* dm = MedicalConsultationForm::createDataModule();
    dm->addDataSet({.name = kVoll,
                    .fields = {{QStringLiteral("Codigo"), ftString, 8},
                               {QStringLiteral("Nombre"), ftString, 120},
                               {QStringLiteral("Cantidad"), ftString, 50},
                               {QStringLiteral("Descripcion"), ftString, 50},
                               {QStringLiteral("Resultado"), ftMemo}}});
    return dm;
}

void TfrmClinicalHistoryFormsBiom::afterOpeningCall()
{
    MedicalConsultationForm::afterOpeningCall();
    dsElectroMedVoll->SetDataSet(dataset(kVoll));
}
