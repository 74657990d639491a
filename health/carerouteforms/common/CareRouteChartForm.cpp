#include "health/carerouteforms/common/CareRouteChartForm.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

CareRouteChartForm::CareRouteChartForm(const QString& AReportCode, QObject* AOwner)
    : TfrmBase(AOwner), FReportCode(AReportCode)
{
}

CareRouteChartForm::~CareRouteChartForm() = default;

void CareRouteChartForm::addPrintBar()
{
    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbGraficas = barra.bar;
    btImprimir = barra.button;
}

void CareRouteChartForm::openHistory(const StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = new TdmCareRouteForms(this);
    AddMenu(tbGraficas);
    dmLocal->setConexion(*dm);
    // Print and preview are everyone's; changing the design is not.
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
    FHistoriaId = int(GrowthChartForm::paramNumber(AParams, QStringLiteral("HistoriaId")));
    FEdadMM = GrowthChartForm::paramNumber(AParams, QStringLiteral("EdadMM"));
    GrowthChartForm::loadHistory(*dmLocal, FHistoriaId);
}

void CareRouteChartForm::acImprimirExecute(int ATag)
{
    GrowthChartForm::print(this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal, *FGraficas, FReportCode, ATag,
                           [this] { return FDiseno; });
}
