#include "health/transfusionforms/frmTransfusionFormsAdicUndUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/TransfusionGrids.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QKeySequence>
#include <QToolButton>
#include <QVBoxLayout>

TfrmBase* newTfrmTransfusionFormsAdicUnd(QObject* AOwner)
{
    return new TfrmTransfusionFormsAdicUnd(AOwner);
}

TfrmTransfusionFormsAdicUnd::TfrmTransfusionFormsAdicUnd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTransfusionFormsAdicUnd"));
    setCaption(QStringLiteral("Unidades Disponibles"));
    resize(760, 360);
    tbUnidadesI = new TClientDataSet(QStringLiteral("tbUnidadesI"), this);
    dsUnidades = new TDataSource(QStringLiteral("dsUnidades"), this);
    acManager = new ActionList(this);
    acSeleccionar = FormHelpers::addAction(*acManager, this, QStringLiteral("acSeleccionar"), QStringLiteral("Seleccionar"),
                                           QStringLiteral("Close"));
    acSeleccionar->setExecuteHandler([this](Action&) { acSeleccionarExecute(); });
    acSeleccionar->setUpdateHandler([this](Action& a) { a.setEnabled(acSeleccionarEnabled()); });
    acCerrar = FormHelpers::addAction(*acManager, this, QStringLiteral("acCerrar"), QStringLiteral("Cerrar"));
    acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    acCerrar->setExecuteHandler([this](Action&) { Close(mrCancel); });

    auto* layout = new QVBoxLayout(this);
    mnAcciones = new ToolBar(this, QStringLiteral("mnAcciones"));
    for (Action* a : {acSeleccionar, acCerrar}) {
        auto* b = new QToolButton(mnAcciones);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnAcciones->addWidget(b);
    }
    layout->addWidget(mnAcciones);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsUnidades = pcDatos->addSheet(QStringLiteral("tsUnidades"), QStringLiteral("Unidades Disponibles"));
    auto* page = new QVBoxLayout(tsUnidades);
    tvEvolucion = new GridView(tsUnidades, QStringLiteral("tvEvolucion"));
    transfusion::addReservedUnitColumns(tvEvolucion, false);
    page->addWidget(tvEvolucion);
    layout->addWidget(pcDatos, 1);
}

TfrmTransfusionFormsAdicUnd::~TfrmTransfusionFormsAdicUnd() = default;

void TfrmTransfusionFormsAdicUnd::doCreateForm(StringList& AParams)
{
    setGridParams(tvEvolucion);
    pcDatos->setActivePage(tsUnidades);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    FormHelpers::setActionImages(dm, *acManager);
    // Units the server allows are drawn in the session's style for them.
    tvEvolucion->OnGetContentStyle = [dm](const GridRecord& record, GridColumn*) -> CellStyle* {
        return record.Values(QStringLiteral("Habilita")).toString() == QLatin1String("S") ? dm->getStyle(QStringLiteral("StateSU"))
                                                                                           : nullptr;
    };
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    FHistoriaId = transfusion::paramInt(AParams, "HistoriaId");
    FIngresoId = transfusion::paramInt(AParams, "IngresoId");
    FSedeId = transfusion::paramInt(AParams, "SedeId");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetReservasUnd"), transfusion::kServer);
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(tbUnidadesI);
    }
    dsUnidades->SetDataSet(tbUnidadesI);
    tvEvolucion->setDataSource(dsUnidades);
}

bool TfrmTransfusionFormsAdicUnd::acSeleccionarEnabled() const
{
    return GridHaveRecords(tvEvolucion) && FormHelpers::fieldText(tbUnidadesI, QStringLiteral("Habilita")) == QLatin1String("S");
}

void TfrmTransfusionFormsAdicUnd::acSeleccionarExecute()
{
    const int solicita = FormHelpers::fieldInt(tbUnidadesI, QStringLiteral("SolicitaId"));
    const int item = FormHelpers::fieldInt(tbUnidadesI, QStringLiteral("ItemId"));
    const int component = FormHelpers::fieldInt(tbUnidadesI, QStringLiteral("ComponentId"));
    const int unidad = FormHelpers::fieldInt(tbUnidadesI, QStringLiteral("UnidadId"));
    const QString codigo = FormHelpers::fieldText(tbUnidadesI, QStringLiteral("Codigo"));
    if (MessageDlg(QStringLiteral("Confirma que desea adicionar la unidad ") + codigo + QStringLiteral(" ?"), mtConfirmation,
                   mbYesNo)
        != mrYes)
        return;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdicionaReservIng"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("SolicitaId"), solicita);
        call->AddParam(QStringLiteral("ItemId"), item);
        call->AddParam(QStringLiteral("ComponentId"), component);
        call->AddParam(QStringLiteral("UnidadId"), unidad);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Unidades"), static_cast<QObject*>(trabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 0);
    // Added: a monitor that fails to take it never holds the list open to add it again.
    CloseSaved(mrOk);
}
