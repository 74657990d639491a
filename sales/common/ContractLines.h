#pragma once
// The line editor of a recurring-billing contract and of a billing template share their
// product, quantity, unit, price and payment-method editors, their look-ups and their
// accept checks; each module's editor is these pieces plus its own fields.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QList>
#include <QString>

class ImageComboBox;
class TClientDataSet;

namespace contractlines {

inline const QString ProductoNoValido = QStringLiteral("El producto especificado no es válido");
inline const QString FormaPagoNoValida = QStringLiteral("La forma de pago especificada no es una forma de pago válida");
inline const QString ProductoRequerido = QStringLiteral("No se ha especificado el producto que se desea Vender");
inline const QString CantidadRequerida = QStringLiteral("No se ha especificado la Cantidad del producto");
inline const QString CantidadNoValida = QStringLiteral("El valor especificado para cantidad no es válido");
inline const QString PrecioNoValido = QStringLiteral("El valor especificado para Precio Unitario no es válido");

// "Producto :" (dbProducto, the product's code with its name beside), "Descripción :",
// "Cantidad :" with the unit list beside it (dbUnidad), "Precio Unidad :" and the line's
// payment method (dbFormaPagId, a look-up of the methods of sales invoices), in this order.
QList<FieldSpec> lineFields(const QString& APaymentLabel);

// The product's code: TInventar.getProductoXCodigo with "CodigoProd" = the text; no row
// refused. The line takes the product's id, name and sale price, its units and, as the
// unit sold, its inventory unit; the unit list is rebuilt from the product.
CodeCheck productCheck();
// The line's payment method: its id is 0 first (an emptied box leaves no method); then
// TInventar.getFormaPagoXCod with "CodigoPago" = the text; no row refused; the line takes
// the method's id and name.
CodeCheck paymentCheck();
// The products pick list of the product box.
PickBinding productPick();

// The unit list of a line: emptied, then the row's inventory unit and each alternative
// unit that is not empty; the line's unit is shown again among them.
void CargarUnidadesProducto(ImageComboBox& AUnits, TClientDataSet& ARow);
// The accept checks after the pending edit was posted, in order: a product, a quantity
// (0 counts as none), a quantity not below 0, a price not below 0 (0 is a price).
void checkLine(CatalogEditorForm& AForm);

} // namespace contractlines
