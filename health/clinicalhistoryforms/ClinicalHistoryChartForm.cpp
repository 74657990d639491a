#include "health/clinicalhistoryforms/ClinicalHistoryChartForm.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

ClinicalHistoryChartForm::ClinicalHistoryChartForm(QObject* AOwner, const QString& AClassName, const QString& ACaption,
                                                   bool AHeader, const QString& AReportCode)
    : TfrmBase(AOwner), FReportCode(AReportCode)
{
    setObjectName(AClassName.mid(1));
    setFormClassName(AClassName);
    setCaption(ACaption);
    resize(1000, 720);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    dsHistoria = new TDataSource(QStringLiteral("dsHistoria"), this);
    if (AHeader) {
        auto* pnSuperior = new QWidget(this);
        pnSuperior->setObjectName(QStringLiteral("pnSuperior"));
        pnSuperior->setLayout(GrowthChartForm::addPatientHeader(pnSuperior, dsHistoria));
        root->addWidget(pnSuperior);
    }
    pcContenido = new PageControl(this, QStringLiteral("pcContenido"));
    root->addWidget(pcContenido, 1);

    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbMenu = barra.bar;
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    btImprimir = barra.button;
}

ClinicalHistoryChartForm::~ClinicalHistoryChartForm()
{
    dsHistoria->SetDataSet(nullptr);
}

void ClinicalHistoryChartForm::prepareSession()
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    tbMenu->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction()});
    dmLocal = new TdmClinicalHistoryForms(this);
    AddMenu(tbMenu);
    dmLocal->setConexion(*dm);
    // Print and preview are everyone's; changing the design is not.
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
}

void ClinicalHistoryChartForm::acImprimirExecute(int ATag)
{
    if (!dmLocal)
        return;
    GrowthChartForm::print(
        this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal,
        [this](report::Report& informe) { renderPictures(informe); }, FReportCode, ATag, [this] { return FDiseno; });
}
