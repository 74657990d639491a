#include "inventory/productcatalog/frmProductCatalogSFndUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

TfrmProductCatalogSFnd::TfrmProductCatalogSFnd(QObject* AOwner)
    : ProductSearchForm(AOwner, QStringLiteral("frmProductCatalogSFnd"))
{
    edSKU = addText(QStringLiteral("&SKU :"), QStringLiteral("edSKU"), 20, 0);
    edNombreProd = addText(QStringLiteral("&Nombre en Tienda :"), QStringLiteral("edNombreProd"), 200, 1);
    edProductoId = addLookup(QStringLiteral("&Código Quorla :"), QStringLiteral("edProductoId"), lbNombreProd,
                             QStringLiteral("lbNombreProd"), 2);
    addRegistros(3);
    setFocusCtl(edNombreProd);
}

void TfrmProductCatalogSFnd::doCreateForm(StringList&)
{
    createDataModule();
    lbNombreProd->clear();
    FFindCont->BuscarProducto(edProductoId);
    CodeCheck producto = catalogProductCheck(QStringLiteral("edProductoId"));
    producto.labelObject = QStringLiteral("lbNombreProd");
    producto.labelField = QStringLiteral("NombreProd");
    bindCheck(edProductoId, producto, lbNombreProd, true);
    activate();
}

void TfrmProductCatalogSFnd::addCriteria()
{
    AddResultParam(QStringLiteral("SKUID"), edSKU->text().trimmed());
    AddResultParam(QStringLiteral("PRODUCTOID"), QString::number(edProductoId->Tag()));
    AddResultParam(QStringLiteral("NOMBREPROD"), edNombreProd->text().trimmed());
    // The count as the box shows it, rounded: a worked-out 2.6 asks for 3 rows.
    AddResultParam(QStringLiteral("REGISTROS"),
                   searchCriterionValue({"REGISTROS", edRegistros, SearchCriterion::Number, SearchCriterion::Always}));
}

QUORLA_REGISTER_FORM(TfrmProductCatalogSFnd);
