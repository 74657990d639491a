#pragma once
// The bulk loads the accounting vouchers and the treasury documents share: documents and
// the lines of one voucher, from a flat file or the clipboard, with the server's counts
// and the list of refused rows ("Cargue_Documentos", "Cargue_Registros"). The data
// modules' import operations are these, over their own datasets and connection.
#include "framework/formfoundation/catalog/ServerImport.h"

#include <QByteArray>
#include <QString>

class TClientDataSet;
class TTCPClient;

namespace VoucherImports {

// TContable.cargarDocumentosContables: "result" the documents loaded; refused rows by
// TipoDocId and Documento.
ImportSpec documents();
// TContable.cargarRegistrosContables: "result" the lines loaded; refused rows by CuentaId.
ImportSpec lines();

// Runs a load of `spec` with the lead parameters: the bytes given, or with no bytes the
// clipboard's text (emptied once the server stored it). "result" goes to `stored`,
// "Errados" to `refused`, the sides to theirs. Refused without a connection.
ImportResult load(TTCPClient* cn, const ImportSpec& spec, const QByteArray* payload,
                  const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored, TClientDataSet& refused,
                  const ServerImport::ImportSides& sides = {});

// Writes the refused rows in the columns the import names, to a fresh "<errorBase>_<n>.txt" in
// Temp and opens it; returns the file.
QString openRefusals(TClientDataSet& rows, const ImportSpec& spec);

} // namespace VoucherImports
