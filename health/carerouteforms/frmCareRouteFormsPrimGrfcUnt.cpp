#include "health/carerouteforms/frmCareRouteFormsPrimGrfcUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/charts/RecordGrowthChart.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

TfrmBase* newTfrmCareRouteFormsPrimGrfc(QObject* AOwner)
{
    return new TfrmCareRouteFormsPrimGrfc(AOwner);
}

TfrmCareRouteFormsPrimGrfc::TfrmCareRouteFormsPrimGrfc(QObject* AOwner)
    : CareRouteChartForm(QStringLiteral("CLINICALHISTORYFORMSGR"), AOwner)
{
    setObjectName(QStringLiteral("frmCareRouteFormsPrimGrfc"));
    setFormClassName(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
    setCaption(QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    resize(900, 640);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    pcContenido = new PageControl(this, QStringLiteral("pcContenido"));
    root->addWidget(pcContenido, 1);
    FGraficas = std::make_unique<GrowthChartPages>(pcContenido, RecordGrowthChart::all(),
                                                   GrowthChartPages::DataPages::None);

    addPrintBar();
}

TfrmCareRouteFormsPrimGrfc::~TfrmCareRouteFormsPrimGrfc() = default;

void TfrmCareRouteFormsPrimGrfc::setIniParams()
{
    if (TdmBase* dm = dmData()) {
        tbGraficas->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction()});
    }
    for (size_t i = 0; i < FGraficas->size(); ++i)
        FGraficas->page(i)->setTabVisible(false);
}

void TfrmCareRouteFormsPrimGrfc::doCreateForm(StringList& AParams)
{
    setIniParams();
    // The caller must hand its record's points; without them there is nothing to draw.
    TClientDataSet* datos = GrowthChartForm::paramDataSet(AParams, QStringLiteral("Datos"));
    if (!datos)
        throw AppError(QStringLiteral("No se recibieron los datos de la gráfica"));
    openHistory(AParams);
    FGraficaId = int(GrowthChartForm::paramNumber(AParams, QStringLiteral("GraficaId")));
    // The record's own points go in at the age the caller gives them.
    GrowthChartForm::insertPoints(*dmLocal, *datos);
    GrowthChartForm::showOne(*dmLocal, *FGraficas, *pcContenido, RecordGrowthChart::pageOf(FGraficaId), FEdadMM);
}
