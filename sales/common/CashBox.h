#pragma once
// The workstation's open cash box, as the invoicing modules ask for it before a new
// document: TContable.getMiCajaActiva with "PCName" (and "PrefijoId" where the point of
// sale names its prefix).
#include <QString>

#include <optional>

class TClientDataSet;
class TTCPClient;

namespace invoicing {

// Asks for the box open on the workstation APcName: the reply's "Usuario" table goes into
// AUser when given, its "result" into AResult. True when a box is open (a result row).
bool activeCashBox(TTCPClient& AConn, const QString& APcName, TClientDataSet& AResult, TClientDataSet* AUser = nullptr,
                   std::optional<int> APrefijoId = std::nullopt);

// The refusal of a new document on a workstation without an open box.
QString noCashBoxText(const QString& APcName);

} // namespace invoicing
