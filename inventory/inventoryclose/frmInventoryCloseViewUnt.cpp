// "Cierre de Inventario": closes an inventory period (no inventory transaction may then be
// created, changed or voided in it) or reopens a closed one. The server lists which
// periods may be closed and which reopened; after each step both lists are asked again.
// Closing needs no right beyond the menu's "RUN"; reopening needs "DES" on
// "INVENTORYCLOSE.BPL".
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/periods/PeriodCloseForm.h"
#include "inventory/inventoryclose/dmInventoryCloseUnt.h"

namespace {

const PeriodCloseDef kClose{
    .formClass = "TfrmInventoryCloseView",
    .caption = "Cierre de Inventario",
    .page = " Cierre de Inventario ",
    .library = kInventoryCloseBpl,
    .dataModule = [](QObject* o) { return new TdmInventoryClose(o); },
    .serverClass = "TInventar",
    .closeMethod = "CerrarPeriodoInv",
    .openMethod = "AbrirPeriodoInv",
    .closeText = "No se permite la modificación, creación o anulación de Transacciones de Inventario (compras, ventas, "
                 "traslados, etc.) sobre un periodo cerrado.",
    .openText = "Abrir un periodo permite la modificación, creación o anulación de transacciones de Inventario en el "
                "periodo abierto.",
    .openPermission = "DES",
    .closeQuestion =
        [](const QString& per) {
            return QStringLiteral("Este proceso cierra el periodo de Inventario ") + per
                   + QStringLiteral(".\rConfirma cerrar el periodo de Inventario ") + per + QLatin1Char('?');
        },
    .closeDone =
        [](const QString& per) {
            return QStringLiteral("El periodo de Inventario ") + per + QStringLiteral(" ha sido Cerrado. ")
                   + QStringLiteral("A partir de este momento NO esta permitido crear o modificar movimientos de Inventario ")
                   + QStringLiteral("del periodo ") + per;
        },
    .openQuestion =
        [](const QString& per) {
            return QStringLiteral("Este proceso abre el periodo de Inventario  ") + per
                   + QStringLiteral(".\rConfirma abrir el periodo de Inventario ") + per + QLatin1Char('?');
        },
    .openDone =
        [](const QString& per) {
            return QStringLiteral("El periodo de Inventario ") + per + QStringLiteral(" ha sido Abierto. ")
                   + QStringLiteral("A partir de este momento esta permitido crear o modificar movimientos de Inventario  ")
                   + QStringLiteral("del periodo ") + per;
        },
    .visiblePeriods = 18,
};

class TfrmInventoryCloseView : public PeriodCloseForm {
public:
    explicit TfrmInventoryCloseView(QObject* AOwner = nullptr) : PeriodCloseForm(kClose, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmInventoryCloseView);
