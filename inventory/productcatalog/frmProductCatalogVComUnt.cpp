// "Componentes": what one product is made of, grouped by the activity each component is
// used in, with each component's unit cost (its standard cost, else its average cost),
// its cost for the quantity that goes into one unit, and the sums per activity and for
// the whole product. Components are added, changed and removed through "Componente",
// copied to the clipboard in the layout the paste reads, pasted from it, and printed as
// the product's component sheet.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/productcatalog/ProductRowsClipboard.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

const QString kCostoComponente = QStringLiteral("#,##0.0000");

const CatalogListSpec kVCom{
    .formClass = "TfrmProductCatalogVCom",
    .caption = "Componentes",
    .editorClass = "TfrmProductCatalogECom",
    .contextKeys = {"ProductoId"},
    .list = {.method = "getProductosComponentes",
             .params = {ctx("ProductoId")},
             .target = "tbComponentes",
             .sides = {{"producto", "tbProducto"}},
             .index = "CodigoCmp;CodigoProd",
             .fieldsTemplate = "tbCmpFld"},
    .columns = {{.field = "NombreAct", .caption = "Actividad", .hidden = true, .groupIndex = 0},
                {.field = "ItemId", .caption = "Item", .hidden = true},
                {.field = "CodigoProd", .caption = "Componente", .filtering = false},
                {.field = "NombreProd", .caption = "Nombre"},
                {.field = "Cantidad", .caption = "Cantidad", .format = kCostoComponente},
                {.field = "CostoUnt", .caption = "Costo Unidad", .format = kCostoComponente},
                {.field = "CostoTotal", .caption = "Costo Total", .format = kCostoComponente, .footerSum = true},
                {.field = "Talla", .caption = "Talla"},
                {.field = "Color", .caption = "Color"},
                {.field = "NombreCmp", .caption = "Materia Prima", .hidden = true}},
    .keyFields = {"ItemId"},
    .resultName = "Componentes",
    .barTitle = "Registros",
    .excelName = "Componentes",
    .dataModule = makeProductCatalogData,
    .groupRowHeight = 23,
    .header = {{.caption = "Código :", .value = [](CatalogListForm& l) { return l.str("tbProducto", "CodigoProd"); }},
               {.caption = "Nombre :", .value = [](CatalogListForm& l) { return l.str("tbProducto", "NombreProd"); }}},
};

const ClipboardLayout kCopiaComponentes{.header = QStringLiteral("ACTIVIDAD\tPRODUCTO\tCANTIDAD\tTALLA\tCOLOR"),
                             .fields = {QStringLiteral("CodigoCmp"), QStringLiteral("CodigoProd"),
                                        QStringLiteral("Cantidad"), QStringLiteral("Talla"), QStringLiteral("Color")}};

class TfrmProductCatalogVCom : public CatalogListForm {
public:
    explicit TfrmProductCatalogVCom(QObject* AOwner = nullptr) : CatalogListForm(kVCom, AOwner) {}

    Action* acImprimir = nullptr;

protected:
    void createActions() override
    {
        // The product's header comes first, the bar under it, above the rows.
        if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
            box->removeWidget(tbMenu);
            box->insertWidget(box->indexOf(pnHeader) + 1, tbMenu);
        }
        acImprimir = acManager->addAction(QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), this);
        acImprimir->setProperty("imageName", QStringLiteral("print"));
        acImprimir->setHint(QStringLiteral("Imprimir Componentes"));
        acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
        acImprimir->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) &&
                         str(QStringLiteral("tbProducto"), QStringLiteral("Estado")) == QLatin1String("AC"));
        });
        addBarButton(acImprimir, QStringLiteral("btImprimir"));
        ProductRowsClipboard::addActions(*this, kCopiaComponentes, QStringLiteral("Pegar Componente"), [this] {
            auto* dm = static_cast<TdmProductCatalog*>(dmLocal);
            return dm->PegarComponentesClipBoard(ctx(QStringLiteral("ProductoId")));
        });
    }

    void afterCreate(StringList&) override
    {
        // No keys of its own: the record actions run from the bar or a double click, and
        // typing does not open the filter row.
        for (Action* a : {acNuevo, acEditar, acEliminar})
            a->setShortcut(QKeySequence());
        tvDatos->OnKeyPress = [](QKeyEvent* key) {
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                key->accept();
        };
        tvDatos->setMultiSelect(true);
        if (GridColumn* total = tvDatos->columnByField(QStringLiteral("CostoTotal")))
            total->GroupSummary = GridSummary{SummaryKind::Sum, kCostoComponente};
        tvDatos->setFooterVisible(true);
    }

    // Size and colour are shown for products kept by size and colour only.
    void afterLoad() override
    {
        const bool tallas = str(QStringLiteral("tbProducto"), QStringLiteral("DetalleInv")) == QLatin1String("T");
        for (const char* field : {"Talla", "Color"})
            if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
                c->setVisible(tallas);
    }

    // The product of the header and the focused component (0 without one, also for a new one).
    StringList editorParamList(int AOperation) const override
    {
        const int producto = num(QStringLiteral("tbProducto"), QStringLiteral("ProductoId"));
        StringList lines;
        lines.add(QStringLiteral("Operacion=%1").arg(AOperation));
        lines.add(QStringLiteral("ProductoId=%1").arg(producto > 0 ? producto : ctx(QStringLiteral("ProductoId"))));
        const QString item = rowValue(QStringLiteral("ItemId"));
        lines.add(QStringLiteral("ItemId=") + (item.isEmpty() ? QStringLiteral("0") : item));
        return lines;
    }

    // Costs and sums come from the server again after every save, also while the editor
    // stays open adding components in series.
    void afterEdit(TRecOperation, StringList&) override
    {
        StringList none;
        // The component is stored whatever the reload does: a reload that fails is told
        // here and the list keeps its rows, so an editor adding in series still starts
        // the next component instead of offering the stored one to be stored again.
        guarded([this, &none] { doUpdateForm(none); });
    }

private:
    void acImprimirExecute()
    {
        StringList lines;
        lines.add(QStringLiteral("ProductoId=%1").arg(num(QStringLiteral("tbProducto"), QStringLiteral("ProductoId"))));
        if (TfrmBase* f = CreateNewForm(kProductCatalogLibrary, QStringLiteral("TfrmProductCatalogICmp"), &lines, nullptr))
            f->showModal();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogVCom);
