#include "accounting/subsidiaryledgers/frmSubsidiaryLedgersIConUnt.h"

#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

const PrintBinding kConciliacion{.code = "SUBSIDIARYLEDGERSCONC",
                                 .datasets = {{.userName = "Documento", .dataset = "tbConcilia"},
                                              {.userName = "Detalle", .dataset = "tbAuxiliar"},
                                              {.userName = "Empresa", .dataset = "tbEmpresa"}}};

} // namespace

TfrmSubsidiaryLedgersICon::TfrmSubsidiaryLedgersICon(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Conciliación "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmSubsidiaryLedgersICon"));
    setCaption(QStringLiteral("Imprimir Conciliación"));
    lbCuenta = addHeader(QStringLiteral("Cuenta :"), QStringLiteral("lbCuenta"));
    lbPeriodo = addHeader(QStringLiteral("Periodo :"), QStringLiteral("lbPeriodo"));
    lbDescripcion = addHeader(QStringLiteral("Descripción :"), QStringLiteral("lbDescripcion"));
}

TfrmSubsidiaryLedgersICon::~TfrmSubsidiaryLedgersICon() = default;

void TfrmSubsidiaryLedgersICon::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir la conciliación bancaria."));
    checkDesignRight(kSubsidiaryLedgersLibrary);
    dmLocal = new TdmSubsidiaryLedgers(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
    const qint64 id = AParams.values(QStringLiteral("ConciliaId")).trimmed().toLongLong();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConciliacionDetalleImpr"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ConciliaId"), int64_t(id));
        call->getDataSet(dmLocal->tbConcilia, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbAuxiliar, nullptr, QStringLiteral("Auxiliar"), false, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    // What prints is the reconciliation read: without it there is nothing to print.
    if (!dmLocal->tbConcilia->Active() || dmLocal->tbConcilia->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la conciliación bancaria."));
    lbCuenta->setText(FormHelpers::fieldText(dmLocal->tbConcilia, QStringLiteral("NombreCuenta")));
    lbPeriodo->setText(FormHelpers::fieldText(dmLocal->tbConcilia, QStringLiteral("NombrePer")));
    lbDescripcion->setText(QStringLiteral("Conciliación Bancaria"));
    setFocusCtl(btImprimir);
}

void TfrmSubsidiaryLedgersICon::imprimir(int ATag)
{
    // Only the movements not reconciled yet are printed.
    TClientDataSet* movto = dmLocal->tbAuxiliar;
    movto->SetFilter(QStringLiteral("CausaEst = '.'"));
    movto->SetFiltered(true);
    runPrintBinding(*dmPrint, kConciliacion, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kSubsidiaryLedgersLibrary));
}

QUORLA_REGISTER_FORM(TfrmSubsidiaryLedgersICon);
