// The lines of the invoice a return or debit note refers to: the user ticks the lines
// the note takes over and the server adds them, answering the lines added, the new
// totals and the lines it refused.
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
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesDVen : public TfrmBase {
public:
    explicit TfrmSalesInvoicesDVen(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesDVen"));
        setCaption(QStringLiteral("Factura de Venta - Devolución"));
        auto* v = new QVBoxLayout(this);
        auto* bar = new QHBoxLayout;
        btExcel = new QPushButton(QStringLiteral("Copiar a Excel"), this);
        btExcel->setObjectName(QStringLiteral("btExcel"));
        bar->addWidget(btExcel);
        bar->addStretch(1);
        v->addLayout(bar);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        tvDetalle->setDataSource(dsDetalle);
        const auto amount = [](const char* field, const char* caption) {
            return ColumnSpec{.field = QLatin1String(field), .caption = QString::fromUtf8(caption), .format = "#,##0.00",
                              .footerSum = true};
        };
        addSpecColumns(*tvDetalle,
                       {{.field = "Selected"},
                        {.field = "FacturaNro", .caption = "Factura"},
                        {.field = "FechaDoc", .caption = "Fecha"},
                        {.field = "CodigoProd", .caption = "Producto"},
                        amount("Cantidad", "Cantidad"),
                        {.field = "UnidadVta", .caption = "Und"},
                        amount("PrecioVta", "Precio Venta"),
                        amount("SubTotalMon", "SubTotal"),
                        amount("TotalIVAMon", "Valor I.V.A."),
                        amount("TotalFacMon", "Total")},
                       QStringLiteral("col"));
        GridColumn* check = tvDetalle->columnByField(QStringLiteral("Selected"));
        check->Kind = GridCellKind::Check;
        check->Options.Editing = true;
        tvDetalle->setFooterVisible(true);
        v->addWidget(tvDetalle, 1);
        dbNombreProd = new Label(QString(), this, QStringLiteral("dbNombreProd"));
        dbDescripcion = new Label(QString(), this, QStringLiteral("dbDescripcion"));
        v->addWidget(dbNombreProd);
        v->addWidget(dbDescripcion);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btExcel, &QPushButton::clicked, this,
                guardedSlot([this](bool) { ExportToExcel(tvDetalle, QStringLiteral("FacturaADevolver")); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
        FTipoDocAn = AParams.values(QStringLiteral("TipoDocAn")).trimmed();
        FDocumentoAn = AParams.values(QStringLiteral("DocumentoAn")).trimmed().toLongLong();
        TClientDataSet* rows = dmLocal->tbDetalle;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaXDevolver"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocAn);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumentoAn));
            call->getDataSet(rows, nullptr, QStringLiteral("result"), true);
        }
        const QString factura = FTipoDocAn + QLatin1Char('-') + QString::number(FDocumentoAn);
        salesdlg::offerRows(*rows, QStringLiteral("FacturaNro"), [&factura](TClientDataSet&) { return factura; });
        salesdlg::showRows(*dsDetalle, *rows, {{dbNombreProd, "NombreProd"}, {dbDescripcion, "Descripcion"}});
        setFocusCtl(tvDetalle);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        salesdlg::sendTickedRows(*this, *dmLocal, *dmLocal->tbDetalle, QStringLiteral("AgregarFacturaADevolucion"), FTipoDocId,
                                 FDocumento, QStringLiteral("Registros"));
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    Label* dbNombreProd = nullptr;
    Label* dbDescripcion = nullptr;
    QPushButton* btExcel = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FTipoDocAn;
    qint64 FDocumentoAn = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDVen);
