#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3GfUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

TfrmBase* newTfrmClinicalHistoryFormsP3Gf(QObject* AOwner) { return new TfrmClinicalHistoryFormsP3Gf(AOwner); }

TfrmClinicalHistoryFormsP3Gf::TfrmClinicalHistoryFormsP3Gf(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3Gf(AOwner, QStringLiteral("TfrmClinicalHistoryFormsP3Gf"), PrenatalCharts::control())
{
}

TfrmClinicalHistoryFormsP3Gf::TfrmClinicalHistoryFormsP3Gf(QObject* AOwner, const QString& AClassName,
                                                           std::span<const PrenatalChart> ACharts)
    : ClinicalHistoryPrenatalCharts(AOwner, AClassName, ACharts, true, QStringLiteral("CLINICALHISTORYFORMSCPN"))
{
}

void TfrmClinicalHistoryFormsP3Gf::doCreateForm(StringList& AParams)
{
    prepareSession();
    FHistoriaId = intParam(AParams, "HistoriaId");
    FIngresoId = intParam(AParams, "IngresoId");
    FNovedadId = intParam(AParams, "NovedadId");
    GrowthChartForm::loadPregnancy(*dmLocal, QStringLiteral("getParamsGraphPreN"),
                                   {{QStringLiteral("HistoriaId"), FHistoriaId},
                                    {QStringLiteral("IngresoId"), FIngresoId},
                                    {QStringLiteral("NovedadId"), FNovedadId}});
    FGraficas->prepare(*dmLocal->tbParams, *dmLocal->tbDetalle, patientLegend());
    FCant = 18;
    pcContenido->setCurrentIndex(0);
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}
