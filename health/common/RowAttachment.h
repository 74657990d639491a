#pragma once
// The attachment of a list's row: a double click on the grid's attachment column opens
// it, and a file the user picks goes to the server as the row's attachment.
#include <QString>

#include <functional>

class Action;
class CatalogListForm;
class GridColumn;
class TTCPClient;

namespace RowAttachment {

// A double click on the list's grid: on the "tvDatosAnexo" column AOpen opens the row's
// attachment; on any other cell AAction runs when, brought up to date, it is enabled.
void cellDblClick(GridColumn* AColumn, Action& AAction, const std::function<void()>& AOpen);

// Asks for a file (dialog ACaption, filter AFilter; nothing happens when none is chosen)
// and sends it, read whole before the call, on THospital.AMethod after the parameters
// AParams adds. The reply's row alone (in the form's "tbTrabajo") replaces the list's row
// of the same AKey, a reply without it leaves the list as it was; the grid and the
// actions are brought up to date.
void sendFile(CatalogListForm& AForm, TTCPClient& AConn, const QString& ACaption, const QString& AFilter,
              const QString& AMethod, const std::function<void(TTCPClient&)>& AParams, const QString& AKey);

} // namespace RowAttachment
