// "División de Facturas": part of the quantities of an invoice's lines moved to a new
// invoice for another client. Which quantities may move, and the new invoice's number
// and totals, are the server's.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesDivF : public TfrmBase {
public:
    explicit TfrmSalesInvoicesDivF(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesDivF"));
        setCaption(QStringLiteral("División de Facturas"));
        resize(760, 480);
        auto* v = new QVBoxLayout(this);
        auto* top = new QGridLayout;
        edNumeroNit = new LookupComboBox(this, QStringLiteral("edNumeroNit"));
        edNumeroNit->Properties().CharCase = TEditCharCase::ecUpperCase;
        auto* l = new QLabel(QStringLiteral("&Cliente :"), this);
        l->setBuddy(edNumeroNit);
        lbNombreTerc = new QLabel(this);
        lbNombreTerc->setObjectName(QStringLiteral("lbNombreTerc"));
        top->addWidget(l, 0, 0);
        top->addWidget(edNumeroNit, 0, 1);
        top->addWidget(lbNombreTerc, 0, 2);
        top->setColumnStretch(2, 1);
        v->addLayout(top);

        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "ItemId", .caption = "Item"},
                        {.field = "CodigoProd", .caption = "Producto"},
                        {.field = "NombreProd", .caption = "Nombre del Producto"},
                        {.field = "Cantidad", .caption = "En Factura", .format = "#,##0.00"},
                        {.field = "CantidadDiv", .caption = "Cantidad", .format = "#,##0.00"},
                        {.field = "UnidadVta", .caption = "Und"},
                        {.field = "PrecioVta", .caption = "Precio Venta", .format = "#,##0.00"},
                        {.field = "Descuento", .caption = "% Dsc"},
                        {.field = "SubTotalMon", .caption = "Valor Total", .format = "#,##0.00"}},
                       QStringLiteral("col"));
        tvDetalle->columnByField(QStringLiteral("SubTotalMon"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
        tvDetalle->setFooterVisible(true);
        tvDetalle->setDataSource(dsDetalle);
        tvDetalle->OnFocusedRecordChanged = [this] { showProduct(); };
        v->addWidget(tvDetalle, 1);
        lbNombreProd = new QLabel(this);
        lbNombreProd->setObjectName(QStringLiteral("lbNombreProd"));
        v->addWidget(lbNombreProd);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        btAceptar->setText(QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        lbNombreTerc->clear();
        dmLocal = salesdlg::ownData(*this, true);
        FFindCont = new TFindCont3(this, dmLocal->svrFind);
        FFindCont->BuscarTercero(edNumeroNit, QString());
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        FTipoDocId = key.tipoDocId;
        FDocumento = key.documento;
        setGridParams(tvDetalle);
        // The grid's set-up leaves its columns read-only: only the quantity to move is typed.
        tvDetalle->columnByField(QStringLiteral("CantidadDiv"))->Options.Editing = true;
        TClientDataSet* lines = dmLocal->tbDetalle;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVentaDetalle"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->getDataSet(lines, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
        }
        TFieldDefs div;
        div.Add(QStringLiteral("CantidadDiv"), ftCurrency);
        TdmSalesInvoices::AgregarCampos(*lines, div);
        if (!lines->Active())
            lines->CreateDataSet();
        lines->First();
        dsDetalle->SetDataSet(lines);
        showProduct();

        // The new invoice's client is always chosen here.
        edNumeroNit->setText(QString());
        edNumeroNit->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            try {
                BuscarTercero(value.toString().trimmed());
            } catch (const AppError& e) {
                refused = true;
                error = e.message();
            }
        };
        markCodeBox(*edNumeroNit);
        FFindCont->setActive(true);
        setFocusCtl(edNumeroNit);
    }

    void BuscarTercero(const QString& ANit)
    {
        FTerceroId = 0;
        edNumeroNit->setTag(0);
        lbNombreTerc->clear();
        if (ANit.isEmpty())
            return;
        TClientDataSet* tercero = dmLocal->tbTercero;
        // A number the reply finds no one for is nobody: never the client found before.
        tercero->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTerceroXNit"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("NumeroNit"), ANit);
            call->getDataSet(tercero, nullptr, QStringLiteral("result"), true);
        }
        if (!tercero->Active() || tercero->IsEmpty())
            throw AppError(QStringLiteral("El Número de Identificación especificado no es válido"));
        FTerceroId = FormHelpers::fieldInt(tercero, QStringLiteral("TerceroId"));
        edNumeroNit->setTag(FTerceroId);
        lbNombreTerc->setText(FormHelpers::fieldText(tercero, QStringLiteral("NombreTerc")));
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        TClientDataSet* lines = dmLocal->tbDetalle;
        if (lines->State() == dsEdit || lines->State() == dsInsert)
            lines->Post();
        Currency total;
        FormHelpers::forEachRow(*lines, [&] { total += FormHelpers::fieldMoney(lines, QStringLiteral("CantidadDiv")); });
        if (total <= Currency())
            RaiseException(tvDetalle, QStringLiteral("No se ha asignado ninguna cantidad para dividir Factura"));
        if (FTerceroId == 0)
            RaiseException(edNumeroNit, QStringLiteral("No se ha especificado un cliente"));
        TClientDataSet* reply = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("DividirFacturaVenta"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("TerceroId"), FTerceroId);
            call->AddParam(QStringLiteral("Detalle"), lines);
            call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(reply), true);
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    LookupComboBox* edNumeroNit = nullptr;
    QLabel* lbNombreTerc = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QLabel* lbNombreProd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void showProduct()
    {
        lbNombreProd->setText(dmLocal ? FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("NombreProd")) : QString());
    }

    TFindCont3* FFindCont = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FTerceroId = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDivF);
