#include "health/clinicalhistoryforms/frmClinicalHistoryFormsMen5GrfcUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/RecordGrowthChart.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

TfrmBase* newTfrmClinicalHistoryFormsMen5Grfc(QObject* AOwner) { return new TfrmClinicalHistoryFormsMen5Grfc(AOwner); }

TfrmClinicalHistoryFormsMen5Grfc::TfrmClinicalHistoryFormsMen5Grfc(QObject* AOwner)
    : ClinicalHistoryGrowthCharts(AOwner, QStringLiteral("TfrmClinicalHistoryFormsMen5Grfc"),
                                  RecordGrowthChart::historyChart(), GrowthChartPages::DataPages::None,
                                  QStringLiteral("CLINICALHISTORYFORMSGR"))
{
    // Only the chart asked for is shown.
    for (size_t i = 0; i < FGraficas->size(); ++i)
        FGraficas->page(i)->setTabVisible(false);
}

void TfrmClinicalHistoryFormsMen5Grfc::doCreateForm(StringList& AParams)
{
    // The consultation's measures come as the dataset of the line "Datos": without it the
    // chart is not opened, before anything is asked of the server.
    TClientDataSet* datos = GrowthChartForm::paramDataSet(AParams, QStringLiteral("Datos"));
    if (!datos)
        throw AppError(QStringLiteral("No se recibieron los datos de la gráfica"));
    FGraficaId = int(GrowthChartForm::paramNumber(AParams, QStringLiteral("GraficaId")));
    loadHistory(AParams);
    GrowthChartForm::insertPoints(*dmLocal, *datos);
    const int pagina = RecordGrowthChart::pageOf(FGraficaId);
    GrowthChartForm::showOne(*dmLocal, *FGraficas, *pcContenido, pagina, FEdadMM);
    // The head circumference's axis runs to 64 months: the form widens for it.
    if (FGraficaId == 2)
        resize(1200, height());
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}
