#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalCharts.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

ClinicalHistoryPrenatalCharts::ClinicalHistoryPrenatalCharts(QObject* AOwner, const QString& AClassName,
                                                             std::span<const PrenatalChart> ACharts, bool AHeader,
                                                             const QString& AReportCode)
    : TfrmBase(AOwner), FReportCode(AReportCode)
{
    setObjectName(AClassName.mid(1));
    setFormClassName(AClassName);
    setCaption(QStringLiteral("Gráficas de Control Prenatal"));
    resize(1000, 720);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    dsHistoria = new TDataSource(QStringLiteral("dsHistoria"), this);
    QGridLayout* cabecera = nullptr;
    if (AHeader) {
        cabecera = GrowthChartForm::addPatientHeader(this, dsHistoria);
        auto* pnSuperior = new QWidget(this);
        pnSuperior->setObjectName(QStringLiteral("pnSuperior"));
        pnSuperior->setLayout(cabecera);
        root->addWidget(pnSuperior);
    }
    pcContenido = new PageControl(this, QStringLiteral("pcContenido"));
    root->addWidget(pcContenido, 1);
    FGraficas = std::make_unique<PrenatalChartPages>(pcContenido, ACharts);

    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbMenu = barra.bar;
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    btImprimir = barra.button;
    pcContenido->setCurrentIndex(0);
}

ClinicalHistoryPrenatalCharts::~ClinicalHistoryPrenatalCharts()
{
    dsHistoria->SetDataSet(nullptr);
}

void ClinicalHistoryPrenatalCharts::prepareSession()
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    tbMenu->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction()});
    dmLocal = new TdmClinicalHistoryForms(this);
    AddMenu(tbMenu);
    dmLocal->setConexion(*dm);
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
}

int ClinicalHistoryPrenatalCharts::intParam(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QString::fromLatin1(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString ClinicalHistoryPrenatalCharts::patientLegend() const
{
    return FormHelpers::fieldText(dmLocal->tbBenefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
           + FormHelpers::fieldText(dmLocal->tbBenefi, QStringLiteral("Nombre2"));
}

void ClinicalHistoryPrenatalCharts::acImprimirExecute(int ATag)
{
    if (!dmLocal)
        return;
    GrowthChartForm::print(
        this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal,
        [this](report::Report& informe) { FGraficas->renderPictures(informe); }, FReportCode, ATag,
        [this] { return FDiseno; });
}
