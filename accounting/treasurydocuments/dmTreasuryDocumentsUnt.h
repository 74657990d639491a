#pragma once
// The TreasuryDocuments module's data module: every form of the module makes its own
// instance, owned by the form. It holds one dataset per role (list rows, header, lines,
// payment lines, look-ups and replies), the extra columns some replies get, the display
// formats and the row rules that fill the derived columns as rows are loaded or posted,
// and the module's imports (the paste actions use them).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QByteArray>
#include <QString>

class TClientDataSet;
class TdmBase;
struct ImportResult;
struct ImportSpec;

// The module's library name: the forms it creates of its own are asked under it.
inline const QString kTreasuryDocumentsBpl = QStringLiteral("TreasuryDocuments.BPL");

// The program code of a scope: "TreasuryDocuments.BPL" while the server is older than
// "4.0" (dotted compare), else "TreasuryDocuments" followed by the scope. The options of
// the treasury forms are asked on it, and the document window opens under it.
QString treasuryProgramCode(const TdmBase& dm, const QString& AAlcance);

class TdmTreasuryDocuments : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTreasuryDocuments(QObject* AOwner = nullptr);

    // Datasets, in the module's order.
    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld), or open items; close / reopen replies
    TClientDataSet* tbTrabajo;      // scratch: look-ups, replies, the bank file's payment detail, refused rows
    TClientDataSet* tbParams;       // the list's filter: no row until a search is made
    TClientDataSet* tbDocumento;    // one header
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbSucursal;
    TClientDataSet* tbMoneda;
    TClientDataSet* tbDetalle;      // the document's lines (+ tbDetalleFld)
    TClientDataSet* tbRegistro;     // the line or payment being edited
    TClientDataSet* tbCuenta;       // that line's account
    TClientDataSet* tbImpuesto;     // the account's tax rates
    TClientDataSet* tbCargue;       // import: documents or lines loaded, or the updated header
    TClientDataSet* tbDetalleFld;   // extra columns: NombreCta, NumeroDocAf
    TClientDataSet* tbDocsFld;      // extra columns: IndAnexo, Selected, ValorAplMon, ValorDocIni, NumeroDocCalc
    TClientDataSet* tbPagos;        // the document's payment lines
    TClientDataSet* tbCargueDet;    // import: lines loaded
    TClientDataSet* tbMovito;       // the document's accounting entries, for printing
    TClientDataSet* tbTiposDoc;     // document types of the payment forms
    TClientDataSet* tbChequera;     // chequebooks of a bank account

    // ---- imports: the bytes go to the server as they are; it answers with what it
    // loaded and what it refused (asked about, and listed in Temp on Yes).
    // Lines of one treasury document: "result" into tbCargue. The server keeps the number
    // in 32 bits; it is sent whole, never cut to another document's number.
    ImportResult CargarMovimiento(const QString& TipoDocId, qint64 Documento, const QByteArray& Archivo);
    // That load and what it tells the user (the import form runs it too).
    static ImportSpec movementsImport();
    ImportResult PegarMovimientoClipBoard(const QString& TipoDocId, qint64 Documento);
    // Accounting lines of one document: "result" into tbCargueDet, the updated header into tbCargue.
    ImportResult CargarRegistros(const QByteArray& Archivo, const QString& TipoDocId, qint64 Documento);
    ImportResult PegarRegistrosClipBoard(const QString& TipoDocId, qint64 Documento);
    // Documents: "result" into tbCargue.
    ImportResult CargarDocumentos(const QByteArray& Archivo);
    ImportResult PegarDocumentosClipBoard();
    // Write the refused rows to a fresh "Cargue_Documentos_<n>.txt" / "Cargue_Registros_<n>.txt"
    // in Temp and open it; return the file.
    QString GenerarLogErrores(TClientDataSet& ADataSet);
    QString GenerarLogRegistros(TClientDataSet& ADataSet);

    // ---- the rules, as the datasets run them
    static void tbDocumentosAfterOpen(TClientDataSet& ds);
    static void tbDocumentosBeforePost(TClientDataSet& ds);
    static void tbDocumentoAfterOpen(TClientDataSet& ds);
    static void tbDetalleBeforePost(TClientDataSet& ds);
    static void tbRegistroAfterOpen(TClientDataSet& ds);
};
