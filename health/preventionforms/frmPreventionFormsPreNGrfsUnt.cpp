#include "health/preventionforms/frmPreventionFormsPreNGrfsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "health/formengine/scales/PrenatalScales.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QToolButton>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `cpn`.
namespace cpn {


// A control's field, whatever the case the server writes it in.
double numberOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

} // namespace cpn
} // namespace

TfrmBase* newTfrmPreventionFormsPreNGrfs(QObject* AOwner)
{
    return new TfrmPreventionFormsPreNGrfs(AOwner);
}

TfrmPreventionFormsPreNGrfs::TfrmPreventionFormsPreNGrfs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPreventionFormsPreNGrfs"));
    setFormClassName(QStringLiteral("TfrmPreventionFormsPreNGrfs"));
    setCaption(QStringLiteral("Gráficas de control prenatal"));
    const GrowthChartForm::Body cuerpo = GrowthChartForm::addBody(this);
    dsBenefi = cuerpo.patient;
    QGridLayout* cabecera = cuerpo.header;
    pcContenido = cuerpo.pages;
    FGraficas = std::make_unique<PrenatalChartPages>(pcContenido, PrenatalCharts::pregnancy());

    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbMenu = barra.bar;
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    btImprimir = barra.button;
    // The print button of the header, with the same drop-down.
    auto* imprimir = new QToolButton(this);
    imprimir->setObjectName(QStringLiteral("btImprimirCab"));
    imprimir->setDefaultAction(acImprimir);
    imprimir->setMenu(btImprimir->menu());
    imprimir->setPopupMode(QToolButton::MenuButtonPopup);
    imprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cabecera->addWidget(imprimir, 0, cabecera->columnCount());
}

TfrmPreventionFormsPreNGrfs::~TfrmPreventionFormsPreNGrfs() = default;

void TfrmPreventionFormsPreNGrfs::setIniParams()
{
    pcContenido->setCurrentIndex(0);
    if (TdmBase* dm = dmData()) {
        tbMenu->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction()});
    }
}

void TfrmPreventionFormsPreNGrfs::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmPreventionForms(this);
    dmLocal->addDataSet({.name = QStringLiteral("tbGraficaFld"),
                         .fields = {{QStringLiteral("PorcentPT"), ftFloat}, {QStringLiteral("Pam"), ftFloat}}});
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    AddMenu(tbMenu);
    dmLocal->setConexion(*dm);
    // Designing the print needs "DSG", as every print of the module does.
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
    auto number = [&AParams](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FHistoriaId = number("HistoriaId");
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");

    TClientDataSet* benefi = dmLocal->tbBenefi;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        // Each control gets its mean arterial pressure, the patient her age, as they
        // arrive; the handlers go when the load ends, however it ends.
        benefi->BeforePost = [this](TClientDataSet& ds) { GrowthChartForm::patientRow(ds, *dmLocal); };
        detalle->BeforePost = [](TClientDataSet& ds) {
            if (TField* pam = ds.FindField(QStringLiteral("Pam")))
                pam->SetAsFloat(PrenatalScales::meanArterialPressure(cpn::numberOf(ds, "PresionArts"), cpn::numberOf(ds, "PresionArtD")));
        };
        const FormHelpers::ScopeExit unhook([&] {
            benefi->BeforePost = {};
            detalle->BeforePost = {};
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsGraphPreN"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), true, true);
        QDateTime sys;
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("FechaSys")) && !trabajo->IsEmpty())
            sys = trabajo->FieldByName(QStringLiteral("FechaSys"))->AsDateTime();
        else
            sys = call->getValueDate(QStringLiteral("FechaSys"), false);
        dmLocal->FFechaSys = sys;
        call->getDataSet(benefi, dmLocal->tbIngresoFld, QStringLiteral("Historia"), false, true);
        call->getDataSet(detalle, dmLocal->dataset(QStringLiteral("tbGraficaFld")), QString(), false, true);
        call->getDataSet(dmLocal->tbParams, nullptr, QStringLiteral("Params"), false, true);
    }
    const QString nombre = FormHelpers::fieldText(benefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
                           + FormHelpers::fieldText(benefi, QStringLiteral("Nombre2"));
    FGraficas->prepare(*dmLocal->tbParams, *detalle, nombre);
    dsBenefi->SetDataSet(benefi);
}

void TfrmPreventionFormsPreNGrfs::acImprimirExecute(int ATag)
{
    GrowthChartForm::print(
        this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal,
        [this](report::Report& informe) { FGraficas->renderPictures(informe); }, QStringLiteral("PREVENTIONFORMSCPN"), ATag,
        [this] { return FDiseno; });
}
