#include "health/invoicepackages/frmInvoicePackagesIPqtUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/invoicepackages/dmInvoicePackagesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>
#include <memory>

namespace {

const PrintBinding kPaquete{.code = "INVOICEPACKAGESFACT",
                            .datasets = {{.userName = "Informe", .dataset = "tbPaquete"},
                                         {.userName = "Detalle", .dataset = "tbDetalle"},
                                         {.userName = "Empresa", .dataset = "tbEmpresa"},
                                         {.userName = "Params", .dataset = "tbParams"}}};

const QString kOrdenNombre = QStringLiteral("cbOrdenarIpqt");
const QString kOrdenPropiedad = QStringLiteral("Item");

} // namespace

TfrmInvoicePackagesIPqt::TfrmInvoicePackagesIPqt(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Paquete de Facturas "), QStringLiteral("Imprimir Paquete"), AOwner)
{
    setObjectName(QStringLiteral("frmInvoicePackagesIPqt"));
    setCaption(QStringLiteral("Imprimir Paquete de Facturas"));
    acImprimir->setText(QStringLiteral("&Imprimir"));
    lbPaqueteId = addHeader(QStringLiteral("Paquete Nro :"), QStringLiteral("lbPaqueteId"));
    lbEntidad = addHeader(QStringLiteral("Entidad :"), QStringLiteral("lbEntidad"));
    cbOrdenarIpqt = new ImageComboBox(this, kOrdenNombre);
    cbOrdenarIpqt->Items().Add(QStringLiteral("Ítem"), QStringLiteral("1"));
    cbOrdenarIpqt->Items().Add(QStringLiteral("Factura"), QStringLiteral("2"));
    cbOrdenarIpqt->setItemIndex(0);
    addRow(QStringLiteral("Ordenado Por :"), cbOrdenarIpqt);
}

TfrmInvoicePackagesIPqt::~TfrmInvoicePackagesIPqt() = default;

QString TfrmInvoicePackagesIPqt::ordenDetalle(const QString& AOrden)
{
    return AOrden == QLatin1String("2") ? QStringLiteral("FechaDoc;TipoDocId;Documento") : QStringLiteral("ItemPaqId");
}

void TfrmInvoicePackagesIPqt::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el Paquete."));
    dmLocal = new TdmInvoicePackages(this);
    // The package is required: a missing or unreadable number fails the opening.
    FPaqueteId = StrToInt(AParams.values(QStringLiteral("PaqueteId")));
    const int guardado = cbOrdenarIpqt->Items().indexOfValue(ReadFromRegister(kOrdenNombre, kOrdenPropiedad));
    if (guardado >= 0)
        cbOrdenarIpqt->setItemIndex(guardado);
    lbPaqueteId->setText(QString::number(FPaqueteId));
    lbEntidad->setText(AParams.values(QStringLiteral("Entidad")) + QStringLiteral(" - ") +
                       AParams.values(QStringLiteral("NombreEntidad")));
    dmLocal->setConexion(*session);
    checkDesignRight(kInvoicePackagesLibrary);
    setFocusCtl(btImprimir);
}

void TfrmInvoicePackagesIPqt::imprimir(int ATag)
{
    TdmBase* session = dmData();
    if (!session)
        return;
    const QString orden = cbOrdenarIpqt->editValue().toString();
    SaveToRegister(kOrdenNombre, kOrdenPropiedad, orden);
    auto dmPrint = std::make_unique<TdmPrint>(this);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    TClientDataSet* detalle = dmLocal->tbDetalle;
    // The detail's order goes with the print, also when it fails.
    FormHelpers::ScopeExit limpiar([detalle] {
        if (detalle->Active())
            detalle->SetIndexFieldNames(QString());
    });
    dmLocal->getFacturasPaqueteImpr(FPaqueteId);
    // Without its package the invoices would print under a blank package header.
    if (!dmLocal->tbPaquete->Active() || dmLocal->tbPaquete->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el paquete %1.").arg(FPaqueteId));
    if (detalle->Active())
        detalle->SetIndexFieldNames(ordenDetalle(orden));
    if (!dmLocal->tbParams->Active())
        dmLocal->tbParams->CreateDataSet();
    runPrintBinding(*dmPrint, kPaquete, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kInvoicePackagesLibrary));
}

QUORLA_REGISTER_FORM(TfrmInvoicePackagesIPqt);
