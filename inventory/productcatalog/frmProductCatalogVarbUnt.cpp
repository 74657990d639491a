// "Variables Producto": the variables recorded for a product when it is delivered (a
// test's results, say), in their order, with their data type and their reference values.
// Each is kept through "Variable Producto"; the list is copied to the clipboard in the
// layout the paste reads, and variables pasted from it are read back from the server.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/productcatalog/ProductRowsClipboard.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace {

const CatalogListSpec kVarb{
    .formClass = "TfrmProductCatalogVarb",
    .caption = "Variables Producto",
    .editorClass = "TfrmProductCatalogVarE",
    .contextKeys = {"ProductoId"},
    .list = {.method = "getVariablesArticuloCab",
             .params = {ctx("ProductoId")},
             .target = "tbRegistros",
             .sides = {{"Producto", "tbProducto"}},
             .index = "OrdenId;VariableId"},
    .columns = {{.field = "VariableId", .caption = "Id", .format = "0", .align = Qt::AlignRight | Qt::AlignVCenter,
                 .sortable = false},
                {.field = "CodigoVar", .caption = "Variable"},
                {.field = "NombreVar", .caption = "Nombre Variable"},
                {.field = "GrupoVar", .caption = "Grupo"},
                {.field = "OrdenId", .caption = "Orden"},
                {.field = "Titulo", .caption = "Título"},
                {.field = "Unidad", .caption = "Unidad"},
                {.field = "TipoDato", .caption = "Tipo dato",
                 .valueMap = {{"C", "Carácter"}, {"M", "Texto (Memo)"}, {"N", "Numérico"}, {"D", "Fecha - Hora"},
                              {"L", "Lista de Valores"}, {"F", "Formula"}}},
                {.field = "Referencia", .caption = "Valores de Referencia"}},
    .editorParams = {opLine(), ctxLine("ProductoId"), rowLine("VariableId", "VariableId", "0")},
    .keyFields = {"VariableId"},
    .resultName = "Variable",
    .gates = {{.rule = moduleWide(QStringLiteral("PRODUCTCATALOG")), .withheld = Act::All}},
    .barTitle = "Menú",
    .excelName = "Variables",
    .dataModule = makeProductCatalogData,
    .hints = {"Nuevo Registro", "Modificar Registro", "Eliminar Registro"},
    .header = {{.caption = "Producto :", .value = [](CatalogListForm& l) { return l.str("tbProducto", "CodigoProd"); }},
               {.caption = "Nombre :", .value = [](CatalogListForm& l) { return l.str("tbProducto", "NombreProd"); }}},
};

const ClipboardLayout kCopiaVariables{.header = QStringLiteral("CODIGO\tNOMBRE\tGRUPO\tTITULO\tUNIDAD\tTIPO\tVALORES"),
                             .fields = {QStringLiteral("CodigoVar"), QStringLiteral("NombreVar"),
                                        QStringLiteral("GrupoVar"), QStringLiteral("Titulo"),
                                        QStringLiteral("Unidad"), QStringLiteral("TipoDato"),
                                        QStringLiteral("Valores")},
                             .firstCharOnly = {QStringLiteral("TipoDato")}};

class TfrmProductCatalogVarb : public CatalogListForm {
public:
    explicit TfrmProductCatalogVarb(QObject* AOwner = nullptr) : CatalogListForm(kVarb, AOwner) {}

protected:
    void createActions() override
    {
        // The product's header comes first, the bar under it, above the rows.
        if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
            box->removeWidget(tbMenu);
            box->insertWidget(box->indexOf(pnHeader) + 1, tbMenu);
        }
        ProductRowsClipboard::addActions(*this, kCopiaVariables, QStringLiteral("Pegar Variables"), [this] {
            return static_cast<TdmProductCatalog*>(dmLocal)->PegarvariablesClipBoard(ctx(QStringLiteral("ProductoId")));
        });
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogVarb);
