// One discount percentage for every line of a sales document; the server works out the
// lines and the totals, and the opener reloads the document.
#include "framework/clientruntime/TCPClientUnt.h"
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

class TfrmSalesInvoicesDPrc : public TfrmBase {
public:
    explicit TfrmSalesInvoicesDPrc(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesDPrc"));
        setCaption(QStringLiteral("Descuento en Venta"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Descuento"), this);
        page->setObjectName(QStringLiteral("tsDescuento"));
        auto* g = new QGridLayout(page);
        edPorcentaje = new CalcEdit(page, QStringLiteral("edPorcentaje"));
        edPorcentaje->setDisplayFormat(QStringLiteral("#,##0.00"));
        edPorcentaje->setEditValue(0);
        auto* l = new QLabel(QStringLiteral("Porcentaje :"), page);
        l->setBuddy(edPorcentaje);
        g->addWidget(l, 0, 0);
        g->addWidget(edPorcentaje, 0, 1);
        v->addWidget(page);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        FKey = salesdlg::readLineKey(AParams);
        setFocusCtl(edPorcentaje);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        TClientDataSet* params = dmLocal->tbParams;
        params->Close();
        params->FieldDefs().Clear();
        params->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        params->FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        params->FieldDefs().Add(QStringLiteral("Descuento"), ftCurrency);
        params->CreateDataSet();
        params->Append();
        params->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(FKey.tipoDocId);
        params->FieldByName(QStringLiteral("Documento"))->SetValue(FKey.documento);
        // Sent as typed: the limits of a discount are the server's.
        params->FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(edPorcentaje->currencyValue());
        params->Post();
        {
            FormHelpers::ScopeExit focus([this] { edPorcentaje->setFocus(); });
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AplicarDescuentoFactura"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Params"), params);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Operacion"), 1, true);
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo));
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    CalcEdit* edPorcentaje = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    salesdlg::LineKey FKey;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDPrc);
