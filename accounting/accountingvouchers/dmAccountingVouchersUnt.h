#pragma once
// The AccountingVouchers module's data module: every form of the module makes its own
// instance, owned by the form. It holds one dataset per role, the extra columns some
// replies get, the display formats and the row rules that fill the derived columns as
// rows are loaded or posted, and the module's imports (the paste actions use them).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QByteArray>
#include <QString>

class StringList;
class TClientDataSet;
class TfrmBase;
class TTCPClient;

// The module's library name: its forms' permission key, and the library they open each other under.
inline const QString kAccountingVouchersBpl = QStringLiteral("AccountingVouchers.BPL");
struct ImportResult;

class TdmAccountingVouchers : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccountingVouchers(QObject* AOwner = nullptr);

    // A form's own instance on the session's "client" connection ("Find" too when
    // AWithFind), and the document the form is opened on: "TipoDocId" and "Documento" (0
    // when absent or not a number). Refused with ANoSession when no one is signed in.
    static TdmAccountingVouchers* openFor(TfrmBase& AForm, StringList& AParams, const QString& ANoSession, bool AWithFind,
                                          QString& ATipoDocId, qint64& ADocumento);

    // Datasets, in the module's order.
    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld)
    TClientDataSet* tbTrabajo;      // scratch: look-ups, replies, refused rows ("Errados")
    TClientDataSet* tbParams;       // the list's filter: no row until a search is made
    TClientDataSet* tbDocumento;    // one header (+ tbDocmFld in the window)
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbSucursal;
    TClientDataSet* tbMoneda;
    TClientDataSet* tbDetalle;      // the voucher's lines (+ tbDetalleFld in the window)
    TClientDataSet* tbRegistro;     // the line being edited
    TClientDataSet* tbCuenta;       // that line's account
    TClientDataSet* tbDocmFld;      // extra columns: Saldo, saldoMon
    TClientDataSet* tbImpuesto;     // the account's tax rates
    TClientDataSet* tbCargue;       // import: documents loaded, or the updated header
    TClientDataSet* tbCargueDet;    // import: lines loaded
    TClientDataSet* tbDocsFld;      // extra columns: IndAnexo, IndMovito
    TClientDataSet* tbMovito;       // movements of an account
    TClientDataSet* tbDetalleFld;   // extra columns: NombreCta, NumeroDocAf, SaldoDoc
    TClientDataSet* tbArchivoFld;   // extra columns: Extension, NombreFinal
    TClientDataSet* tbArchivo;      // files attached to a document (+ tbArchivoFld)

    // ---- imports: the bytes go to the server as they are; it answers with what it
    // loaded and what it refused (asked about, and listed in Temp on Yes).
    // Documents: "result" into tbCargue.
    ImportResult CargarDocumentos(const QByteArray& Archivo);
    // Lines of one voucher: "result" into tbCargueDet, the updated header into tbCargue.
    ImportResult CargarRegistros(const QByteArray& Archivo, const QString& TipoDocId, qint64 Documento);
    // The same from the clipboard's text (emptied once the server stored the load).
    ImportResult PegarDocumentosClipBoard();
    ImportResult PegarRegistrosClipBoard(const QString& TipoDocId, qint64 Documento);
    // Writes the refused rows to a fresh "Cargue_Documentos_<n>.txt" / "Cargue_Registros_<n>.txt"
    // in Temp and opens it; returns the file.
    QString GenerarLogErrores(TClientDataSet& ADataSet);
    QString GenerarLogRegistros(TClientDataSet& ADataSet);

    // ---- the rules, as the datasets run them
    static void tbDocumentosAfterOpen(TClientDataSet& ds);
    static void tbDocumentosBeforePost(TClientDataSet& ds);
    static void tbDocumentoAfterOpen(TClientDataSet& ds);
    static void tbDocumentoBeforePost(TClientDataSet& ds);
    static void tbDetalleBeforePost(TClientDataSet& ds);
    static void tbRegistroAfterOpen(TClientDataSet& ds);
};
