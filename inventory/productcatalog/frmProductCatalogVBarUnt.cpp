// "Códigos de Barra": the bar codes of one product besides its own code, each with the
// unit it stands for (shown by the unit's name) and, for products kept by size and
// colour, its size and colour. New, edit and delete go through the bar code's editor;
// "Pegar Códigos de Barras" loads the codes copied to the clipboard and shows the
// product's codes as the server then holds them.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/productcatalog/ProductRowsClipboard.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

QString codBarrasProducto(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbProducto"), QLatin1String(AField));
}

const CatalogListSpec kVBar{
    .formClass = "TfrmProductCatalogVBar",
    .caption = "Códigos de Barra",
    .library = "PRODUCTCATALOG.BPL",
    .editorClass = "TfrmProductCatalogEBar",
    .serverClass = "TInventar",
    .contextKeys = {"ProductoId"},
    .list = {.method = "getProductosCodBarras",
             .params = {ctx("ProductoId")},
             .target = "tbRegistros",
             .sides = {{"Producto", "tbProducto"}},
             .index = "CodigoAlt",
             .fieldsTemplate = "tbProductoFld"},
    .columns = {{.field = "ItemBarId", .caption = "Item", .format = "#,##0", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "CodigoAlt", .caption = "Codigo de Barra"},
                {.field = "UndFactor1", .caption = "Unidad"},
                {.field = "Talla", .caption = "Talla", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NomTalla", .caption = "Nombre Talla"},
                {.field = "Color", .caption = "Color", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NomColor", .caption = "Nombre Color"}},
    .editorParams = {opLine(), ctxLine("ProductoId"), rowLine("ItemBarId", "ItemBarId", "0")},
    .keyFields = {"ItemBarId"},
    .resultName = "CodigosBarras",
    .dblClick = CatalogListSpec::Dbl::None,
    .barTitle = "Registros",
    .excelName = "CodBarras",
    .dataModule = makeProductCatalogData,
    .groupRowHeight = 23,
    .header = {{.caption = "Producto :", .value = [](CatalogListForm& f) { return codBarrasProducto(f, "CodigoProd"); }},
               {.caption = "", .value = [](CatalogListForm& f) { return codBarrasProducto(f, "NombreProd"); }}},
};

class TfrmProductCatalogVBar : public CatalogListForm {
public:
    explicit TfrmProductCatalogVBar(QObject* AOwner = nullptr) : CatalogListForm(kVBar, AOwner) {}

    Action* acPegar = nullptr;

    // The clipboard's codes through the server's load.
    ImportResult acPegarExecute()
    {
        if (auto* dm = qobject_cast<TdmProductCatalog*>(dmLocal))
            return dm->PegarCodBarrasClipBoard(ctx(QStringLiteral("ProductoId")));
        return {};
    }

protected:
    void createActions() override
    {
        // The product's header comes first, the bar under it, above the rows.
        if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
            box->removeWidget(tbMenu);
            box->insertWidget(box->indexOf(pnHeader) + 1, tbMenu);
        }
        // This list's "Nuevo" is known as acNuevoCod (it shares the record actions' handler).
        if (acNuevo)
            acNuevo->setObjectName(QStringLiteral("acNuevoCod"));
        // The list is read again from the server after the load.
        acPegar = ProductRowsClipboard::addPasteAction(*this, QStringLiteral("Pegar Códigos de Barras"),
                                                       [this] { return acPegarExecute(); }, QStringLiteral("paste"));
        acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
            tools->addSeparator();
            tools->addAction(acPegar);
        }
    }

    void afterCreate(StringList&) override
    {
        // Typing in the grid does not open the filter row.
        for (GridColumn* c : tvDatos->visibleColumns())
            c->Options.Filtering = false;
        if (GridColumn* unidad = tvDatos->columnByField(QStringLiteral("UndFactor1")))
            unidad->HeaderAlignment = Qt::AlignCenter;
        // Every row posted (loaded or handed back by the editor) shows its unit's name.
        dataset(QStringLiteral("tbRegistros"))->BeforePost = [this](TClientDataSet& ARow) { UnidadRegistro(ARow); };
    }

    void afterLoad() override
    {
        // The rows came before the product: their units are named once it is there.
        TClientDataSet* rows = dataset(QStringLiteral("tbRegistros"));
        if (rows->Active()) {
            const int keep = rows->RecNo();
            for (rows->First(); !rows->Eof(); rows->Next()) {
                rows->Edit();
                rows->Post();
            }
            if (keep > 0)
                rows->SetRecNo(keep);
            else
                rows->First();
        }
        MostrarDatosForma();
        tvDatos->setFocus();
    }

private:
    void UnidadRegistro(TClientDataSet& ARow)
    {
        TField* unidad = ARow.FindField(QStringLiteral("UndFactor1"));
        TField* alt = ARow.FindField(QStringLiteral("UnidadAlt"));
        if (!unidad || !alt)
            return;
        static const char* const kUnidades[] = {"UnidadInv", "UnidadAlt1", "UnidadAlt2"};
        const int n = alt->AsInteger();
        if (n >= 1 && n <= 3)
            unidad->SetAsString(codBarrasProducto(*this, kUnidades[n - 1]));
    }

    // Size and colour only for products kept by size and colour.
    void MostrarDatosForma()
    {
        const bool porTalla = codBarrasProducto(*this, "DetalleInv") == QLatin1String("T");
        for (const char* field : {"Talla", "NomTalla", "Color", "NomColor"})
            if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
                c->setVisible(porTalla);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogVBar);
