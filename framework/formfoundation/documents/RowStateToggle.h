#pragma once
// Blocking and unblocking a record of a list (a product "AC" <-> "SU"): one action whose
// caption and image follow the focused row's state, and one server call that sets the
// other state and answers with the row as stored, copied over the list's row of the
// same key (never over whatever row is current once the reply is in).
//
//   const RowStateToggle kBloqueo{.cls = "TInventar", .method = "CambiarEstadoProducto", .keyField = "ProductoId"};
//   acBloquear->setUpdateHandler([this](Action& a) { kBloqueo.show(a, estadoActual(), dmData()); ... });
//   acBloquear->setExecuteHandler([this](Action&) { kBloqueo.apply(*dmLocal->svrCont, *tbProductos, *tbProducto); });
#include "framework/formfoundation/catalog/CatalogSpec.h"

class Action;
class TClientDataSet;
class TdmBase;
class TTCPClient;

struct RowStateToggle {
    [[no_unique_address]] NamedOnly named{};
    QString cls{};                                     // server class of the call
    QString method{};                                  // "CambiarEstadoProducto"
    QString keyField{};                                // the row's key: sent as a 64-bit integer under its name
    QString stateField = QStringLiteral("Estado");     // the row's state, and the parameter carrying the new one
    QString active = QStringLiteral("AC");
    QString blocked = QStringLiteral("SU");
    QString blockCaption = QStringLiteral("Bloquear");
    QString unblockCaption = QStringLiteral("DesBloquear");
    QString blockImage = QStringLiteral("Lock");
    QString unblockImage = QStringLiteral("unLock");

    // The state asked for: blocked when the row is active, active from any other state.
    QString nextState(const QString& current) const;
    // The action shows the step the row allows: unblock on a blocked row, block otherwise
    // (images from the session's list when there is a session; "imageName" names it).
    void show(Action& action, const QString& current, TdmBase* dm) const;
    // Sends the key and the next state of the list's current row, loads the stored row
    // into `reply` and copies it over the list's row of that key. Returns whether a row
    // was applied (none when the list has no row or the reply none).
    bool apply(TTCPClient& cn, TClientDataSet& list, TClientDataSet& reply) const;
    ~RowStateToggle();
};
