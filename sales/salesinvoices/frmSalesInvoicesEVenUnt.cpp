// The seller and the workstation of a sales invoice.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesEVen : public TfrmBase {
public:
    explicit TfrmSalesInvoicesEVen(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesEVen"));
        setCaption(QStringLiteral("Vendedor"));
        auto* v = new QVBoxLayout(this);
        tsVendedor = new QGroupBox(QStringLiteral(" Vendedor "), this);
        tsVendedor->setObjectName(QStringLiteral("tsVendedor"));
        auto* g = new QGridLayout(tsVendedor);
        dbNitAgente = new LookupComboBox(tsVendedor, QStringLiteral("dbNitAgente"));
        dbNitAgente->Properties().CharCase = TEditCharCase::ecUpperCase;
        dbNombreAgen = new Label(QString(), tsVendedor, QStringLiteral("dbNombreAgen"));
        dbDescripcion = new Memo(tsVendedor, QStringLiteral("dbDescripcion"));
        auto* l = new QLabel(QStringLiteral("&Vendedor :"), tsVendedor);
        l->setBuddy(dbNitAgente);
        g->addWidget(l, 0, 0);
        g->addWidget(dbNitAgente, 0, 1);
        g->addWidget(dbNombreAgen, 0, 2);
        g->addWidget(dbDescripcion, 1, 0, 1, 3);
        v->addWidget(tsVendedor);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this, true);
        salesdlg::grantModify(*this, *tsVendedor, *btAceptar);
        FFindCont = new TFindCont3(this, dmLocal->svrFind);
        FFindCont->BuscarTercero(dbNitAgente, QStringLiteral("V"));
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        TClientDataSet* factura = dmLocal->tbFactura;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaTercero"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
            call->getDataSet(factura, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbTercero, nullptr, QStringLiteral("Tercero"), false);
        }
        // The seller is saved on this reply's document only.
        if (!factura->Active() || factura->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el documento."));
        if (factura->FindField(QStringLiteral("PuestoPC"))) {
            factura->Edit();
            factura->FieldByName(QStringLiteral("PuestoPC"))->SetAsString(AParams.values(QStringLiteral("PuestoPOS")));
            factura->Post();
        }
        const std::pair<DataEditor*, const char*> bindings[] = {
            {dbNitAgente, "NitAgente"}, {dbNombreAgen, "NombreAgen"}, {dbDescripcion, "Descripcion"}};
        for (const auto& [editor, field] : bindings)
            if (factura->FindField(QLatin1String(field)))
                editor->setDataBinding(dsFactura, QLatin1String(field));
        dsFactura->SetDataSet(factura);
        CodeCheck vendedor = thirdPartyCheck(QStringLiteral("dbNitAgente"),
                                             QStringLiteral("Número de identificación de vendedor no encontrado"));
        vendedor.assign = {{QStringLiteral("AgenteId"), QStringLiteral("TerceroId")},
                           {QStringLiteral("NombreAgen"), QStringLiteral("NombreTerc")}};
        bindCodeCheck(*dbNitAgente, std::move(vendedor),
                      CodeCheckEnv{.conn = dmLocal->svrCont,
                                   .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                                   .record = factura,
                                   .form = this});
        FFindCont->setActive(true);
        setFocusCtl(dbNitAgente);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        // A code refused when its box was left is still in the record: checked again.
        recheckCodeBoxes(this);
        VerificarRequerido(dbNitAgente, QStringLiteral("No se ha especificado un vendedor"));
        salesdlg::saveHeader(*this, *dmLocal, QStringLiteral("ActualizarVendedorPOS"), {{"Registro", dmLocal->tbFactura}});
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    QGroupBox* tsVendedor = nullptr;
    LookupComboBox* dbNitAgente = nullptr;
    Label* dbNombreAgen = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TFindCont3* FFindCont = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesEVen);
