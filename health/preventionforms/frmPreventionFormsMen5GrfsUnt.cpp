#include "health/preventionforms/frmPreventionFormsMen5GrfsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/charts/ReferenceCurves.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

namespace {

QDateTime dateOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

bool positive(const QDateTime& d)
{
    return d.isValid() && naive::toSerial(d) > 0;
}

} // namespace

TfrmBase* newTfrmPreventionFormsMen5Grfs(QObject* AOwner)
{
    return new TfrmPreventionFormsMen5Grfs(AOwner);
}

TfrmPreventionFormsMen5Grfs::TfrmPreventionFormsMen5Grfs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPreventionFormsMen5Grfs"));
    setFormClassName(QStringLiteral("TfrmPreventionFormsMen5Grfs"));
    setCaption(QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    const GrowthChartForm::Body cuerpo = GrowthChartForm::addBody(this);
    dsBenefi = cuerpo.patient;
    pcContenido = cuerpo.pages;
    FGraficas = std::make_unique<GrowthChartPages>(pcContenido, GrowthCharts::underFive());

    const GrowthChartForm::PrintBar barra = GrowthChartForm::addPrintBar(this, [this](int tag) { acImprimirExecute(tag); });
    acManager = barra.list;
    acImprimir = barra.imprimir;
    acPreliminar = barra.preliminar;
    acDiseno = barra.diseno;
    tbGraficas = barra.bar;
    btImprimir = barra.button;
}

TfrmPreventionFormsMen5Grfs::~TfrmPreventionFormsMen5Grfs() = default;

void TfrmPreventionFormsMen5Grfs::setIniParams()
{
    pcContenido->setCurrentIndex(0);
    if (TdmBase* dm = dmData()) {
        tbGraficas->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager, {btImprimir->defaultAction()});
    }
}

void TfrmPreventionFormsMen5Grfs::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmPreventionForms(this);
    dmLocal->addDataSet({.name = QStringLiteral("tbPercentil"),
                         .fields = {{QStringLiteral("ParamId"), ftInteger},
                                    {QStringLiteral("ValorPrm1"), ftFloat},
                                    {QStringLiteral("ValorPrm2"), ftFloat},
                                    {QStringLiteral("ValorPrm3"), ftFloat},
                                    {QStringLiteral("ValorPrm4"), ftFloat},
                                    {QStringLiteral("ValorPrm5"), ftFloat},
                                    {QStringLiteral("ValorPrm6"), ftFloat},
                                    {QStringLiteral("ValorPrm7"), ftFloat}}});
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    AddMenu(tbGraficas);
    dmLocal->setConexion(*dm);
    FDiseno = GrowthChartForm::designRight(dm, *acDiseno);
    FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt();

    TClientDataSet* benefi = dmLocal->tbBenefi;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        // The rows are computed as they arrive; the handlers go when the load ends.
        benefi->BeforePost = [this](TClientDataSet& ds) { GrowthChartForm::patientRow(ds, *dmLocal); };
        detalle->BeforePost = [this](TClientDataSet& ds) { tbGraficaBeforePost(ds); };
        const FormHelpers::ScopeExit unhook([&] {
            benefi->BeforePost = {};
            detalle->BeforePost = {};
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsGraphMen5"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), true, true);
        QDateTime sys;
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("FechaSys")) && !trabajo->IsEmpty())
            sys = dateOf(*trabajo, "FechaSys");
        else
            sys = call->getValueDate(QStringLiteral("FechaSys"), false);
        dmLocal->FFechaSys = positive(sys) ? sys : QDateTime();
        call->getDataSet(benefi, dmLocal->tbIngresoFld, QStringLiteral("Historia"), false, true);
        detalle->SetIndexFieldNames(QString());
        call->getDataSet(detalle, dmLocal->dataset(QStringLiteral("tbPercentil")), QString(), false, true);
        call->getDataSet(dmLocal->tbParams, nullptr, QStringLiteral("Params"), false, true);
    }

    const QString sexo = FormHelpers::fieldText(benefi, QStringLiteral("SexoMF"));
    const QDateTime nacimiento = benefi->Active() && !benefi->IsEmpty() ? dateOf(*benefi, "FechaNac") : QDateTime();
    FEdadMeses = positive(nacimiento) ? AgeMath::monthsBetween(nacimiento, naive::now()) : 0;
    ReferenceCurveTable curvas;
    if (dmLocal->tbParams->Active())
        curvas.load(*dmLocal->tbParams);
    const QString nombre = FormHelpers::fieldText(benefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
                           + FormHelpers::fieldText(benefi, QStringLiteral("Nombre2"));
    if (detalle->Active())
        FGraficas->prepare(curvas, *detalle, FEdadMeses, sexo, nombre);
    dsBenefi->SetDataSet(benefi);
}

void TfrmPreventionFormsMen5Grfs::tbGraficaBeforePost(TClientDataSet& ds)
{
    TField* mes = ds.FindField(QStringLiteral("ParamId"));
    TClientDataSet* benefi = dmLocal->tbBenefi;
    if (!mes || !benefi->Active() || benefi->IsEmpty())
        return;
    const QDateTime nacimiento = dateOf(*benefi, "FechaNac");
    const QDateTime visita = dateOf(ds, "FechaReg");
    if (positive(nacimiento) && positive(visita))
        mes->SetAsInteger(AgeMath::monthsBetween(nacimiento, visita));
}

void TfrmPreventionFormsMen5Grfs::acImprimirExecute(int ATag)
{
    GrowthChartForm::print(this, dmData() ? dmData()->getEmpresaId() : 0, *dmLocal, *FGraficas,
                           QStringLiteral("PREVENTIONFORMSGR"), ATag, [this] { return FDiseno; });
}
