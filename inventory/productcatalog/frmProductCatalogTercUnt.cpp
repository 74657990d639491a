// "Proveedores" / "Clientes": who sells a product to the company, or to whom it sells
// it. One row per invoice line carrying the product: the supplier or customer, quantity
// and unit, the invoice's number (a link to the invoice itself) and date, and a mark for
// an invoice with an attached file, which a double click on it opens.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace {

const CatalogListSpec kTerc{
    .formClass = "TfrmProductCatalogTerc",
    .caption = "Proveedores",
    .library = "PRODUCTCATALOG.BPL",
    .serverClass = "TInventar",
    .contextKeys = {"ProductoId"},
    .contextStrings = {"Tipo"},
    .list = {.method = "getProveedoresProducto",
             .params = {ctx("ProductoId")},
             .target = "tbRegistros",
             .fieldsTemplate = "tbKardexFld"},
    .columns = {{.field = "NumeroNit", .caption = "Nit", .align = Qt::AlignCenter},
                {.field = "NombreTerc", .caption = "Nombre"},
                {.field = "Cantidad", .caption = "Cantidad", .format = "#,##0.00;(#,##0.00);#",
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "Unidad", .caption = "UM", .align = Qt::AlignCenter},
                {.field = "IndAnexo", .caption = "", .width = 24, .imageMap = {{"1", "attachs"}}},
                {.field = "NumeroDoc", .caption = "Factura Número"},
                {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "TipoDocId", .caption = "TipoDocId", .hidden = true},
                {.field = "Documento", .caption = "Documento", .hidden = true}},
    .dblClick = CatalogListSpec::Dbl::None,
    .barTitle = "Menú Principal",
    .excelName = "Proveedores_Producto",
    .excelOnBar = true,
    .dataModule = makeProductCatalogData,
};

// The invoice of a row, in the purchase or the sales invoice form, stacked in the tab.
DrillLink invoiceLink(bool AProveedores)
{
    return {.column = QStringLiteral("tvDatosNumeroDoc"),
            .library = AProveedores ? QStringLiteral("PURCHASEINVOICES.BPL") : QStringLiteral("SALESINVOICES.BPL"),
            .formClass = AProveedores ? QStringLiteral("TfrmPurchaseInvoicesFact") : QStringLiteral("TfrmSalesInvoicesFact"),
            .lines = {{QStringLiteral("TipoDocId"), QStringLiteral("TipoDocId")},
                      {QStringLiteral("Documento"), QStringLiteral("Documento")}}};
}

} // namespace

class TfrmProductCatalogTerc : public CatalogListForm {
public:
    explicit TfrmProductCatalogTerc(QObject* AOwner = nullptr) : CatalogListForm(kTerc, AOwner) {}

    // The rows as the server gives them, each with its invoice number and attachment mark.
    void doUpdateForm(StringList& AParams) override
    {
        TClientDataSet* rows = dataset(QStringLiteral("tbRegistros"));
        rows->BeforePost = &tbRegistrosBeforePost;
        struct Detach {
            TClientDataSet* rows;
            ~Detach() { rows->BeforePost = nullptr; }
        } detach{rows};
        CatalogListForm::doUpdateForm(AParams);
    }

    // Double click: the attachment of the row, or its invoice.
    void tvDatosCellDblClick(GridColumn* AColumn)
    {
        TClientDataSet* rows = tbDatos();
        if (!AColumn || !rows->Active() || rows->IsEmpty())
            return;
        if (AColumn->FieldName() == QLatin1String("IndAnexo")) {
            const qint64 anexo = FormHelpers::fieldLargeInt(rows, QStringLiteral("AnexosId"));
            if (anexo > 0)
                ServerFiles::openAttachment(*dmLocal->svrCont, anexo, 1);
            return;
        }
        FLinks.open(*this, *rows, AColumn);
    }

    static void tbRegistrosBeforePost(TClientDataSet& ARows)
    {
        ARows.FieldByName(QStringLiteral("NumeroDoc"))
            ->SetAsString(FormHelpers::fieldText(&ARows, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                          FormHelpers::fieldText(&ARows, QStringLiteral("Documento")));
        if (FormHelpers::fieldLargeInt(&ARows, QStringLiteral("AnexosId")) > 0)
            ARows.FieldByName(QStringLiteral("IndAnexo"))->SetAsInteger(1);
    }

protected:
    void afterCreate(StringList&) override
    {
        const bool proveedores = ctxStr(QStringLiteral("Tipo")) == QLatin1String("P");
        setCaption(proveedores ? QStringLiteral("Proveedores") : QStringLiteral("Clientes"));
        if (!proveedores)
            FSpec.list.method = QStringLiteral("getClientesProducto");
        FLinks = DrillLinks(SpecList<DrillLink>{invoiceLink(proveedores)});
        acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
        tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return FLinks.cursor(r, c); };
        tvDatos->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) { return FLinks.style(c, dmData()); };
        tvDatos->OnCellDblClick = [this](GridColumn* c) { guarded([this, c] { tvDatosCellDblClick(c); }); };
    }

private:
    DrillLinks FLinks;
};

QUORLA_REGISTER_FORM(TfrmProductCatalogTerc);
