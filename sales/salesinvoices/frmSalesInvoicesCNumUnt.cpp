// Moves a sales document to another document type of a scope: the change of prefix of
// an invoice and the two conversions of a quotation. A document without a number yet
// only changes its type in the copy handed back; a numbered one is moved (and numbered
// again) by the server.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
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
#include <QVBoxLayout>

class TfrmSalesInvoicesCNum : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCNum(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCNum"));
        setCaption(QStringLiteral("Cambiar Prefijo"));
        salesdlg::choicePage(*this, QStringLiteral(" Nuevo Prefijo "), QStringLiteral("tsPrefijo"), QStringLiteral("cbTipoDocId"),
                             "Nuevo Prefijo :", cbTipoDocId, btAceptar, btCancelar, [this] { btAceptarClick(); });
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        FTipoDocId = key.tipoDocId;
        FDocumento = key.documento;
        QString alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        if (alcance.isEmpty())
            alcance = QStringLiteral("FV");
        if (TClientDataSet* factura = getClientDataSet(AParams, QStringLiteral("Factura")); factura && factura->Active())
            CopyRecordCDS(factura, dmLocal->tbFactura, true);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposDocsAlcance"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("Alcance"), alcance);
            call->getDataSet(dmLocal->tbTiposDoc, nullptr, QStringLiteral("result"), true);
        }
        FormHelpers::fillImageCombo(cbTipoDocId, dmLocal->tbTiposDoc, QStringLiteral("TipoDocId"), QStringLiteral("TipoDocId"));
        FormHelpers::selectValue(cbTipoDocId, FTipoDocId);
        setFocusCtl(cbTipoDocId);
    }

    void btAceptarClick()
    {
        FormHelpers::ScopeExit focus([this] { cbTipoDocId->setFocus(); });
        VerificarOnExits();
        const QString nuevo = cbTipoDocId->editValue().toString();
        if (nuevo == FTipoDocId)
            RaiseException(cbTipoDocId, QStringLiteral("Seleccione un tipo de Factura diferente al tipo de factura actual"));
        TClientDataSet* factura = dmLocal->tbFactura;
        if (FDocumento == 0) {
            // Not numbered yet: only the copy changes.
            if (factura->Active() && !factura->IsEmpty()) {
                factura->Edit();
                factura->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(nuevo);
                factura->Post();
            }
        } else {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CambiarNumeroFactura"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("TipoDocAf"), nuevo);
            call->AddParam(QStringLiteral("DocumentoAf"), int64_t(FDocumento));
            call->getDataSet(factura, nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Operacion"), 1, true);
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(factura));
        // A document the server moved closes even when its opener fails to take it: left
        // open, a second Aceptar would ask to move it again.
        if (FDocumento == 0)
            Close(mrOk);
        else
            CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    ImageComboBox* cbTipoDocId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCNum);
