#pragma once
// A product added to a point-of-sale sale in one step: by the text the cashier typed or
// scanned in the product box ("3*7702", a weight label of the shop's scale, a plain
// code), or by touching the product's button. The line is built on the client from the
// product and its price rows and stored by the server, which numbers it and answers the
// document's new totals.
//
//   const posentry::TypedCode typed = posentry::parseTypedCode(edProductoId->text());
//   posentry::addByCode(*this, *dmLocal, typed, FPeso);
#include "platform/rtl/Currency.h"

#include <QString>

#include <functional>

class QKeyEvent;
class TdmSalesInvoices;
class TextEdit;
class TfrmBase;

namespace posentry {

// What the product box says: the code and the quantity. With "*" the quantity is what
// comes before it (refused unless it is a number above 0); a text of 12 characters or
// more beginning with "25" is a weight label (the code at characters 4 to 7, the
// quantity at 8 to 12 as a whole number, 0 when it is not one); anything else is a plain
// code whose quantity the scale may give. A quantity not above 0 becomes 1.
struct TypedCode {
    QString code;
    Currency quantity;
    bool plain = false;
};
TypedCode parseTypedCode(const QString& AText);

// The scale's reading in the product's inventory unit: kilograms as read, grams times
// 1000; nothing for any other unit.
bool weighedUnit(const QString& AUnidadInv, Currency AWeight, Currency& AQuantity);

// Adds the product of the typed code to the document of ADm's header (already created
// on the server): the focused line of tbDetalle is the line's pattern (its price list
// among others), TInventar.getProductoXPosBalPrecio reads the product and its prices, a
// blocked product is refused, a plain code in kilograms or grams takes AWeight, a
// product with lots or serials asks for one when the code did not name it (false, and
// nothing added, when the cashier gives it up), the price rule prices the line, a
// short stock is told, and TInventar.ActualizarFacturaItem stores it: the line is
// appended to tbDetalle and the header copied into tbFactura.
bool addByCode(TfrmBase& AForm, TdmSalesInvoices& ADm, const TypedCode& ATyped, Currency AWeight);

// A product button: one unit in the button's unit at its price and price list, stored
// as addByCode stores a line (no lot, weight, stock or price rule).
struct Button {
    qint64 productoId = 0;
    QString unidad;
    Currency precio;
    int precioId = 0;
};
void addButton(TdmSalesInvoices& ADm, const Button& AButton);

// The product box's keys: Enter adds what it holds (AAdd), also where Enter otherwise
// moves to the next control; the space bar, swallowed, opens the product list (AList).
// Failures are told as the form's own.
void bindBoxKeys(TextEdit& ABox, std::function<void()> AAdd, std::function<void()> AList);

// Opens the product list (RETURN=SI) for the box: the code chosen replaces the box's
// text, keeping a quantity typed before it ("3*"). True when the list closed with OK
// and the box holds something to add.
bool pickIntoBox(TfrmBase& AForm, TextEdit& ABox);

// A key typed on the lines of a sale: "*", digits and letters go on to the end of the
// box, which takes the focus (true, the key taken); anything else stays the grid's.
bool typeIntoBox(QKeyEvent& AKey, TextEdit& ABox);

// The scale's last reading the session keeps (LECTURA, kilograms), 0 without a number.
Currency scaleReading(const TfrmBase& AForm);

} // namespace posentry
