#include "health/clinicalhistoryforms/frmClinicalHistoryFormsMen5GrfsUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/RecordGrowthChart.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"

TfrmBase* newTfrmClinicalHistoryFormsMen5Grfs(QObject* AOwner) { return new TfrmClinicalHistoryFormsMen5Grfs(AOwner); }

TfrmClinicalHistoryFormsMen5Grfs::TfrmClinicalHistoryFormsMen5Grfs(QObject* AOwner)
    : ClinicalHistoryGrowthCharts(AOwner, QStringLiteral("TfrmClinicalHistoryFormsMen5Grfs"), RecordGrowthChart::history(),
                                  GrowthChartPages::DataPages::Shown, QStringLiteral("PREVENTIONFORMSGR"))
{
}

void TfrmClinicalHistoryFormsMen5Grfs::doCreateForm(StringList& AParams)
{
    for (size_t i = 0; i < FGraficas->size(); ++i)
        setGridParams(FGraficas->grid(i));
    loadHistory(AParams);
    GrowthChartForm::showAll(*dmLocal, *FGraficas, *pcContenido, FEdadMM);
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}
