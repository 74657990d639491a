// "Mesas Disponibles": moves the point-of-sale invoice of a table to a free table, or
// joins it with the invoice of another occupied table. Which moves and joins are allowed
// is the server's.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

class TfrmSalesInvoicesUniM : public TfrmBase {
public:
    explicit TfrmSalesInvoicesUniM(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesUniM"));
        setCaption(QStringLiteral("Mesas Disponibles"));
        tsCaptura = salesdlg::choicePage(*this, QStringLiteral(" Mesas "), QStringLiteral("tsCaptura"), QStringLiteral("cbMesaId"),
                                         "&Mesa :", cbMesaId, btAceptar, btCancelar, [this] { btAceptarClick(); });
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        FTipoDocId = key.tipoDocId;
        FDocumento = key.documento;
        FMesaId = AParams.values(QStringLiteral("MesaId"));
        FMover = AParams.values(QStringLiteral("Proceso")).trimmed() == QLatin1String("1");
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleRestaurante"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), true);
        }
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturasVentaPOS"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbFacturas, nullptr, QStringLiteral("result"), true);
        }
        QSet<QString> ocupadas;
        if (dmLocal->tbFacturas->FindField(QStringLiteral("Soporte")))
            FormHelpers::forEachRow(*dmLocal->tbFacturas, [&] {
                ocupadas.insert(FormHelpers::fieldText(dmLocal->tbFacturas, QStringLiteral("Soporte")));
            });
        ImageComboItems& items = cbMesaId->Items();
        items.Clear();
        if (dmLocal->tbDetalle->FindField(QStringLiteral("NombreItm")))
            FormHelpers::forEachRow(*dmLocal->tbDetalle, [&] {
                const QString mesa = FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("NombreItm"));
                const bool ocupada = ocupadas.contains(mesa);
                // A move goes to a free table; a join takes another occupied one.
                if (FMover ? !ocupada : (ocupada && mesa != FMesaId))
                    items.Add(mesa, mesa);
            });
        const bool permitido = dmData()->getPermiso(salesLibrary(), QStringLiteral("MOD"));
        btAceptar->setEnabled(permitido);
        setControlEnabled(tsCaptura, permitido);
        setFocusCtl(cbMesaId);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        const QString mesa = cbMesaId->editValue().toString();
        if (mesa.isEmpty())
            RaiseException(cbMesaId, QStringLiteral("No se ha especificado una Mesa"));
        {
            FormHelpers::ScopeExit focus([this] { cbMesaId->setFocus(); });
            if (FMover) {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarFacturaMesa"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
                call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
                call->AddParam(QStringLiteral("NombreItm"), mesa);
                call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
            } else {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("UnirFacturaVenta"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("MesaId"), FMesaId);
                call->AddParam(QStringLiteral("MesaOt"), mesa);
                call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
            }
        }
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbFactura), true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // The invoice is joined or moved by now: the dialog closes even when its opener
        // fails to take it, never left open for a second Aceptar to ask for it again.
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    QGroupBox* tsCaptura = nullptr;
    ImageComboBox* cbMesaId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FMesaId;
    bool FMover = false;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesUniM);
