#include "health/carerouteforms/frmCareRouteFormsPrimGrfcUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/charts/RecordGrowthChart.h"
#include "health/formengine/charts/ReferenceCurves.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A number of the opening list; 0 when missing or not a number.
double number(const StringList& params, const char* name)
{
    bool ok = false;
    const double v = params.values(QString::fromLatin1(name)).trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The caller's points, under the line whose whole text is "Datos".
TClientDataSet* datosOf(const StringList& params)
{
    for (int i = 0; i < params.count(); ++i)
        if (params.strings(i).compare(QLatin1String("Datos"), Qt::CaseInsensitive) == 0)
            return qobject_cast<TClientDataSet*>(params.objects(i));
    return nullptr;
}

} // namespace

TfrmBase* newTfrmCareRouteFormsPrimGrfc(QObject* AOwner)
{
    return new TfrmCareRouteFormsPrimGrfc(AOwner);
}

TfrmCareRouteFormsPrimGrfc::TfrmCareRouteFormsPrimGrfc(QObject* AOwner) : TfrmBase(AOwner)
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

    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbGraficas = barra.bar;
    btImprimir = barra.button;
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
    TClientDataSet* datos = datosOf(AParams);
    if (!datos)
        throw AppError(QStringLiteral("No se recibieron los datos de la gráfica"));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = new TdmCareRouteForms(this);
    AddMenu(tbGraficas);
    dmLocal->setConexion(*dm);
    // Print and preview are everyone's; changing the design is not.
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
    FHistoriaId = int(number(AParams, "HistoriaId"));
    FEdadMM = number(AParams, "EdadMM");
    FGraficaId = int(number(AParams, "GraficaId"));
    GrowthChartForm::loadHistory(*dmLocal, FHistoriaId);
    TClientDataSet* benefi = dmLocal->tbBenefi;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    InsertarPunto(*datos);

    const GrowthChart* grafica = RecordGrowthChart::chart(FGraficaId);
    if (!grafica || !detalle->Active())
        return;
    const std::span<const GrowthChart> todas = RecordGrowthChart::all();
    const size_t i = size_t(grafica - todas.data());
    ReferenceCurveTable curvas;
    if (dmLocal->tbParams->Active())
        curvas.load(*dmLocal->tbParams);
    const QString nombre = (FormHelpers::fieldText(benefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
                            + FormHelpers::fieldText(benefi, QStringLiteral("Nombre2")))
                               .trimmed();
    FGraficas->prepareOne(i, curvas, *detalle, FEdadMM, FormHelpers::fieldText(benefi, QStringLiteral("SexoMF")), nombre);
    FGraficas->page(i)->setTabVisible(true);
    pcContenido->setActivePage(FGraficas->page(i));
}

void TfrmCareRouteFormsPrimGrfc::InsertarPunto(TClientDataSet& datos)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!datos.Active() || datos.IsEmpty() || !detalle->Active())
        return;
    // The record's own points go in at the age the caller gives them.
    static const char* const kCampos[] = {"FechaReg", "Peso", "Talla", "ParamId", "PerimetroCefalico", "IMC"};
    const int hold = datos.RecNo();
    for (datos.First(); !datos.Eof(); datos.Next()) {
        detalle->Append();
        for (const char* c : kCampos) {
            const QString name = QString::fromLatin1(c);
            TField* from = datos.FindField(name);
            TField* to = detalle->FindField(name);
            if (from && to && !from->IsNull())
                to->SetValue(from->Value());
        }
        detalle->Post();
    }
    if (hold > 0)
        datos.SetRecNo(hold);
}

void TfrmCareRouteFormsPrimGrfc::acImprimirExecute(int ATag)
{
    GrowthChartForm::print(this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal, *FGraficas,
                           QStringLiteral("CLINICALHISTORYFORMSGR"), ATag, [this] { return FDiseno; });
}
