#pragma once
// The products of a pregnancy (the fetuses) as the prenatal records edit them: one at a
// time in the prevention forms' product editor, the current one shown in the record's
// read-only product boxes.
//
//   PrenatalProducts::edit(*this, tbIngreso, tbHijos, action.Tag(), [this] { ActualizarProducto(); });
//   PrenatalProducts::show(this, tbHijos);
#include <functional>

class QWidget;
class TClientDataSet;
class TfrmBase;

namespace PrenatalProducts {

// Opens the editor (TfrmPreventionFormsPrEdit of "PREVENTIONFORMS.BPL", no right asked)
// modally with the objects "Ingreso" and "Producto" (the products at their current row)
// and "Operacion=" ATag (0 new, 1 edit, 2 delete); the product it hands back is applied
// to the products by its "Operacion" (appended, copied into the current row, or the
// current row deleted), then AAfter runs. Cancelled, nothing changes.
void edit(TfrmBase& AForm, TClientDataSet* AIngreso, TClientDataSet* AHijos, int ATag, std::function<void()> AAfter);

// The current product into the boxes fcFetal (FCF), Monitereofetal (Monitoreo),
// PresentacionF, Situacion, Posicion, SexoRN (Sexo), MovimientoF (Movimiento) and
// Observacion; every box empty without a product.
void show(QWidget* AForm, TClientDataSet* AHijos);

} // namespace PrenatalProducts
