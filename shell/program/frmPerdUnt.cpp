#include "shell/program/frmPerdUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "framework/formfoundation/FormHelpers.h"
#include "shell/common/WorkPlacePageUnt.h"
#include "shell/program/ShellUtilsUnt.h"
#include "shell/program/StringListHolder.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmPerd);

using namespace FormHelpers;

TfrmPerd::TfrmPerd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPerd"));
    setCaption(QStringLiteral("Configuración"));
    tbTrabajo = new TClientDataSet(QStringLiteral("tbTrabajo"), this);

    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsPeriodo = pcDatos->addSheet(QStringLiteral("tsPeriodo"), QStringLiteral(" Periodo "));
    auto* fp = new QFormLayout(tsPeriodo);
    auto* help = new QLabel(QStringLiteral("El periodo (mes y año) especificado es usado como filtro inicial en las "
                                           "diferentes consultas de documentos"),
                            tsPeriodo);
    help->setWordWrap(true);
    fp->addRow(help);
    cbPerMes = new ImageComboBox(tsPeriodo, QStringLiteral("cbPerMes"));
    for (int m = 1; m <= 12; ++m)
        cbPerMes->Items().Add(ShellUtils::monthName(m), m);
    edPerAno = new SpinEdit(tsPeriodo, QStringLiteral("edPerAno"));
    edPerAno->setRange(1900, 9999);
    auto* perRow = new QHBoxLayout;
    perRow->addWidget(cbPerMes, 1);
    perRow->addWidget(edPerAno);
    fp->addRow(QStringLiteral("Periodo :"), perRow);
    cbSucursalId = new ImageComboBox(tsPeriodo, QStringLiteral("cbSucursalId"));
    fp->addRow(QStringLiteral("Sucursal :"), cbSucursalId);

    tsSalud = pcDatos->addSheet(QStringLiteral("tsSalud"), QStringLiteral("Gestión Salud"));
    auto* vs = new QVBoxLayout(tsSalud);
    pnSalud = new WorkPlacePage(this, tsSalud);
    vs->addWidget(pnSalud);
    vs->addStretch(1);
    v->addWidget(pcDatos);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);

    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

bool TfrmPerd::saludVisible() const { return tsSalud->TabVisible(); }

void TfrmPerd::doCreateForm(StringList& AParams)
{
    svrCont = dmData()->getConexion(QStringLiteral("client"));
    svrFind = dmData()->getConexion(QStringLiteral("Find"));
    const int line = AParams.indexOf(QStringLiteral("Modulos"));
    FModulos = line >= 0 ? StringListHolder::of(AParams.objects(line)) : nullptr;
    FActiveTab = AParams.values(QStringLiteral("ActiveTab"));

    const bool salud = FModulos && !FModulos->values(QStringLiteral("4")).isEmpty();
    tsSalud->setTabVisible(salud);
    pcDatos->setActivePage(salud && FActiveTab == QLatin1String("4") ? static_cast<QWidget*>(tsSalud)
                                                                     : static_cast<QWidget*>(tsPeriodo));

    pnSalud->prepare(svrCont, svrFind, tbTrabajo);
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getConfigParams"), QStringLiteral("TConsole"));
        pnSalud->readConfigParams(call.client(), tbTrabajo);
        // A reply without branches leaves none to choose.
        tbTrabajo->Close();
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("Sucursales"), false, true);
        fillImageCombo(cbSucursalId, tbTrabajo, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    }

    TClientDataSet* prm = dmData()->tbSessionPrm;
    QDate fecha = naive::fromWallClock(Clock::instance().now()).date();
    if (prm && prm->Active() && !prm->IsEmpty()) {
        if (TField* f = prm->FindField(QStringLiteral("FechaIni")); f && !f->IsNull() && naive::toSerial(f->AsDateTime()) > 0)
            fecha = f->AsDateTime().date();
    }
    selectValue(cbPerMes, fecha.month());
    edPerAno->setValueByCode(fecha.year());
    selectValue(cbSucursalId, fieldText(prm, QStringLiteral("SucursalId")));
    if (salud && prm && prm->Active() && prm->FindField(QStringLiteral("SedeId")))
        pnSalud->loadFrom(prm);
    pnSalud->activateLookups();
    setFocusCtl(cbPerMes);
}

void TfrmPerd::btAceptarClick()
{
    if (saludVisible())
        pnSalud->verify();
    const int mes = cbPerMes->editValue().isValid() ? cbPerMes->editValue().toInt() : 1;
    const ShellUtils::Period p = ShellUtils::periodFor(mes, edPerAno->Value());
    const int sucursal = cbSucursalId->editValue().isValid() ? cbSucursalId->editValue().toInt() : 0;
    QString tipoSer, perfil;
    int sede = 0;
    int ubicacion = 0;
    if (saludVisible()) {
        sede = pnSalud->sedeId();
        ubicacion = pnSalud->ubicacionId();
        tipoSer = pnSalud->tipoSerId();
        perfil = pnSalud->perfilSld();
    }
    {
        TTCPClientCall call(*svrCont, QStringLiteral("ActualizarConfigParams"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("TipoSerId"), tipoSer);
        call->AddParam(QStringLiteral("SedeId"), sede);
        call->AddParam(QStringLiteral("UbicacionId"), ubicacion);
        call->AddParam(QStringLiteral("PerfilSld"), perfil);
        call->AddParam(QStringLiteral("SucursalId"), sucursal);
        call->AddParam(QStringLiteral("PeriodoId"), p.PeriodoId);
        call->AddParam(QStringLiteral("FechaIni"), p.FechaIni);
        call->AddParam(QStringLiteral("FechaFin"), p.FechaFin);
        // The server's row replaces the session's parameters; without one, the former
        // period and work place do not stay as if the server had taken them.
        takeReplyRows(call.client(), dmData()->tbSessionPrm);
    }
    AddResultParam(QStringLiteral("Params"), static_cast<QObject*>(dmData()->tbSessionPrm), true);
    // The period is stored: an opener that fails to take it says so, and the dialog never
    // stays open to store it a second time.
    if (isShownModally())
        CloseSaved(mrOk);
    else
        setModalResult(mrOk);
}
