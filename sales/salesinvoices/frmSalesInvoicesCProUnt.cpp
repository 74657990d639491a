// The tip of a sales invoice, set from the payment form.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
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

class TfrmSalesInvoicesCPro : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCPro(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCPro"));
        setCaption(QStringLiteral("Propina"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Propina "), this);
        page->setObjectName(QStringLiteral("tsPropina"));
        auto* g = new QGridLayout(page);
        dbPropinaMon = new CalcEdit(page, QStringLiteral("dbPropinaMon"));
        dbPropinaMon->setDisplayFormat(QStringLiteral("#,##0.00"));
        auto* l = new QLabel(QStringLiteral("Valor Propina :"), page);
        l->setBuddy(dbPropinaMon);
        g->addWidget(l, 0, 0);
        g->addWidget(dbPropinaMon, 0, 1);
        v->addWidget(page);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        QString alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        if (alcance.isEmpty())
            alcance = QStringLiteral("FV");
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVentaSucMon"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Alcance"), alcance);
            call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
        }
        // The tip is stored on this reply's document only.
        if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el documento."));
        if (dmLocal->tbFactura->FindField(QStringLiteral("PropinaMon")))
            dbPropinaMon->setDataBinding(dsFactura, QStringLiteral("PropinaMon"));
        dsFactura->SetDataSet(dmLocal->tbFactura);
        setFocusCtl(dbPropinaMon);
    }

    void btAceptarClick()
    {
        FormHelpers::ScopeExit focus([this] { dbPropinaMon->setFocus(); });
        VerificarOnExits();
        TClientDataSet* factura = dmLocal->tbFactura;
        if (!factura->Active() || factura->IsEmpty())
            return;
        if (factura->State() == dsBrowse)
            factura->Edit();
        const Currency propina = dbPropinaMon->currencyValue();
        // A tip below zero would take money off the bill past the discount rights.
        if (propina < Currency())
            RaiseException(dbPropinaMon, QStringLiteral("El valor especificado para la Propina no es un valor válido"));
        for (const char* f : {"Propina", "PropinaMon"})
            if (TField* field = factura->FindField(QLatin1String(f)))
                field->SetAsCurrency(propina);
        salesdlg::saveHeader(*this, *dmLocal, QStringLiteral("ActualizarFactura"), {{"Registro", factura}});
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    CalcEdit* dbPropinaMon = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCPro);
