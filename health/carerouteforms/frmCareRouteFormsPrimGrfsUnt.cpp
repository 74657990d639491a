#include "health/carerouteforms/frmCareRouteFormsPrimGrfsUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/charts/RecordGrowthChart.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

// The form's tables, in a namespace of their own: the module builds as one unit.
namespace primgrfs {

// The patient's header: caption, field.
const struct {
    const char* caption;
    const char* field;
    const char* name;
} kCabecera[] = {
    {"Identificación :", "NumeroNit", "dbNumeroNit"},
    {"Nombre :", "NombreBen", "dbNombreBen"},
    {"Sexo :", "SexoCalc", "lbSexoMF"},
    {"Edad :", "Edad", "lbEdad"},
};

} // namespace primgrfs

TfrmBase* newTfrmCareRouteFormsPrimGrfs(QObject* AOwner)
{
    return new TfrmCareRouteFormsPrimGrfs(AOwner);
}

TfrmCareRouteFormsPrimGrfs::TfrmCareRouteFormsPrimGrfs(QObject* AOwner)
    : CareRouteChartForm(QStringLiteral("PREVENTIONFORMSGR"), AOwner)
{
    setObjectName(QStringLiteral("frmCareRouteFormsPrimGrfs"));
    setFormClassName(QStringLiteral("TfrmCareRouteFormsPrimGrfs"));
    setCaption(QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    resize(1000, 720);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    addPrintBar();

    dsHistoria = new TDataSource(QStringLiteral("dsHistoria"), this);
    auto* pnSuperior = new QWidget(this);
    pnSuperior->setObjectName(QStringLiteral("pnSuperior"));
    auto* cabecera = new QGridLayout(pnSuperior);
    cabecera->setContentsMargins(0, 0, 0, 0);
    int col = 0;
    for (const auto& c : primgrfs::kCabecera) {
        cabecera->addWidget(new Label(QString::fromUtf8(c.caption), pnSuperior), 0, col++);
        auto* value = new Label(QString(), pnSuperior, QString::fromLatin1(c.name));
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
        value->setDataBinding(dsHistoria, QString::fromLatin1(c.field));
        cabecera->addWidget(value, 0, col++);
    }
    cabecera->setColumnStretch(3, 1);
    auto* imprimir = new ToolBar(pnSuperior, QStringLiteral("tbImprimirGraficas"));
    btImprimirGraficas = FormHelpers::addMenuButton(imprimir, QStringLiteral("btImprimirGraficas"), QStringLiteral("Imprimir"),
                                                    {acImprimir, acPreliminar, nullptr, acDiseno}, QStringLiteral("print"));
    cabecera->addWidget(imprimir, 0, col++);
    root->addWidget(pnSuperior);

    pcContenido = new PageControl(this, QStringLiteral("pcContenido"));
    root->addWidget(pcContenido, 1);
    FGraficas = std::make_unique<GrowthChartPages>(pcContenido, RecordGrowthChart::history());
}

TfrmCareRouteFormsPrimGrfs::~TfrmCareRouteFormsPrimGrfs()
{
    dsHistoria->SetDataSet(nullptr);
}

void TfrmCareRouteFormsPrimGrfs::setIniParams()
{
    if (TdmBase* dm = dmData()) {
        tbGraficas->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction(), btImprimirGraficas->defaultAction()});
    }
    for (size_t i = 0; i < FGraficas->size(); ++i)
        setGridParams(FGraficas->grid(i));
}

void TfrmCareRouteFormsPrimGrfs::doCreateForm(StringList& AParams)
{
    setIniParams();
    openHistory(AParams);

    GrowthChartForm::showAll(*dmLocal, *FGraficas, *pcContenido, FEdadMM);
    dsHistoria->SetDataSet(dmLocal->tbBenefi);
}
