// "Productos x Tercero": the third parties' article codes and names with the company's
// product each stands for, as the last search found them; new, edit and delete through
// the editor, the search dialog kept between searches, and the export.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "purchasing/productsbysupplier/dmProductsBySupplierUnt.h"

#include <memory>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmProductsBySupplierView",
    .caption = "Productos x Tercero",
    .editorClass = "TfrmProductsBySupplierEdit",
    // The criteria of the last accepted search go with every load (none at first).
    .list = {.method = "getProductosXTercero", .params = {{"Params", dataset("tbParams")}}},
    .columns = {{.field = "NumeroNit", .caption = "Tercero"},
                {.field = "NombreTerc", .caption = "Nombre del Cliente / proveedor"},
                {.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Nombre de Producto"},
                {.field = "CodigoArt", .caption = "Código Tercero"},
                {.field = "NombreArt", .caption = "Nombre Producto Tercero"},
                {.field = "Invima", .caption = "INVIMA"}},
    // "Nuevo" hands the focused row's key too.
    .editorParams = {opLine(), rowLine("TerceroId", "TerceroId", "0"), rowLine("ProductoId", "ProductoId", "0")},
    .keyFields = {"TerceroId", "ProductoId"},
    .resultName = "Producto",
    .gates = {{.rule = fixedRule(kProductsBySupplierBpl, "MOD"), .withheld = Act::New | Act::Delete}},
    .addMenu = true,
    .excelName = "ProductoXTercero",
    .dataModule = makeProductsBySupplierData,
};

class TfrmProductsBySupplierView : public CatalogListForm {
public:
    explicit TfrmProductsBySupplierView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}

protected:
    void createActions() override
    {
        addSearchAction([this] {
            if (!FFormFind)
                FFormFind = std::make_unique<SearchDialogBinding>(kProductsBySupplierBpl,
                                                                  QStringLiteral("TfrmProductsBySupplierFind"));
            FFormFind->run(*this, dataset(QStringLiteral("tbParams")), [this] {
                StringList none;
                doUpdateForm(none);
            });
        });
    }

private:
    std::unique_ptr<SearchDialogBinding> FFormFind;   // made at the first search and kept
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductsBySupplierView);
