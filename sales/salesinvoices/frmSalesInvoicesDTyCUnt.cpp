// The quantities of a product by size and colour: the warehouse's stock of each pair
// beside the quantity chosen, which starts from what was chosen before. "&Aceptar" hands
// the pairs with a quantity back in the opener's "Detalle".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesDTyC : public TfrmBase {
public:
    explicit TfrmSalesInvoicesDTyC(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesDTyC"));
        setCaption(QStringLiteral("Detalle de Talla Color"));
        auto* v = new QVBoxLayout(this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        tvDetalle->setDataSource(dsDetalle);
        addSpecColumns(*tvDetalle,
                       {{.field = "Talla", .caption = "Talla"},
                        {.field = "NomTalla", .caption = "Nombre"},
                        {.field = "Color", .caption = "Color"},
                        {.field = "NomColor", .caption = "Nombre"},
                        {.field = "Saldo", .caption = "Saldo", .format = "#,##0.00"},
                        {.field = "Cantidad", .caption = "Cantidad", .format = "#,##0.00"}},
                       QStringLiteral("col"));
        // Only the quantity is typed.
        tvDetalle->columnByField(QStringLiteral("Cantidad"))->Options.Editing = true;
        v->addWidget(tvDetalle, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        FProductoId = AParams.values(QStringLiteral("ProductoId")).trimmed().toLongLong();
        FBodegaId = AParams.values(QStringLiteral("BodegaId")).trimmed().toInt();
        FDetalle = getClientDataSet(AParams, QStringLiteral("Detalle"));
        TClientDataSet* rows = dmLocal->tbDetalle;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLoteInvFind"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), int64_t(FProductoId));
            call->AddParam(QStringLiteral("BodegaId"), FBodegaId);
            call->getDataSet(rows, nullptr, QStringLiteral("result"), true);
        }
        TFieldDefs saldo;
        saldo.Add(QStringLiteral("Saldo"), ftCurrency);
        TdmSalesInvoices::AgregarCampos(*rows, saldo);
        const bool before = FDetalle && FDetalle->Active() && FDetalle->FindField(QStringLiteral("LoteNro"));
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            TField* cantidad = rows->FieldByName(QStringLiteral("Cantidad"));
            rows->FieldByName(QStringLiteral("Saldo"))->SetAsCurrency(cantidad->AsCurrency());
            Currency chosen;
            if (before && FDetalle->Locate(QStringLiteral("LoteNro"), rows->FieldByName(QStringLiteral("LoteNro"))->AsString()))
                chosen = FDetalle->FieldByName(QStringLiteral("Cantidad"))->AsCurrency();
            cantidad->SetAsCurrency(chosen);
            rows->Post();
        }
        rows->SetIndexFieldNames(QStringLiteral("Talla;Color"));
        rows->First();
        dsDetalle->SetDataSet(rows);
        setFocusCtl(tvDetalle);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        TClientDataSet* rows = dmLocal->tbDetalle;
        if (rows->State() == dsEdit || rows->State() == dsInsert)
            rows->Post();
        if (FDetalle) {
            CreateFromDataSet(rows, FDetalle);
            FormHelpers::forEachRow(*rows, [&] {
                if (rows->FieldByName(QStringLiteral("Cantidad"))->AsCurrency() > Currency())
                    AppendRecordCDS(rows, FDetalle);
            });
        }
        Close(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    qint64 FProductoId = 0;
    int FBodegaId = 0;
    TClientDataSet* FDetalle = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDTyC);
