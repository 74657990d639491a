#pragma once
// Bulk loads through the server: the client sends the data as one stream (a file's
// bytes, or the clipboard's text as CR LF lines in Windows-1252), receives the rows
// stored and the rows refused with their reasons, tells the user the counts when some
// were refused and, on request, writes the refused rows to a text file in Temp and
// opens it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

class ClipboardService;
class TClientDataSet;
class TTCPClient;

struct ImportSpec {
    QString cls = QStringLiteral("THospital");
    QString method{};              // "cargarListaContratos", "cargarMetasContrato"
    // The message pieces; "%1" is replaced by the count:
    QString storedOk{};            // "Se cargaron %1 contratos correctamente y "
    QString storedNone{};          // "No se cargo ningún Contrato y "
    QString refusedPart{};         // "se intento cargar %1 contrato(s) que presenta(n) error(es) ..."
    QString errorBase{};           // base name of the refused-row file: "Cargue_Contratos"
    // One line of the refused-row file for the current row of the refused rows.
    std::function<QString(const TClientDataSet&)> line{};
    // A paste whose text holds characters Windows-1252 lacks (they would reach the
    // server as "?") asks first, Yes/No; No sends nothing and leaves the clipboard.
    bool askLossyText = false;
    // The server's reply alone tells the outcome: no counts asked, no refused-row file.
    bool quiet = false;
    // The reply's "result" is the refused rows (a load that returns nothing it stored).
    bool refusedInResult = false;
    // Refused rows are written to their file and opened at once, without the counts.
    bool openRefused = false;
};

struct ImportResult {
    int stored = 0;              // rows in the stored dataset
    int refused = 0;             // rows in the refused dataset
    bool asked = false;          // the counts were shown
    QString errorFile{};           // the refused-row file written ("" = none)
    bool cancelled = false;      // the user declined a lossy paste: nothing was sent
};

namespace ServerImport {

// Further members of the load's reply and the datasets they are loaded into
// ({"Documento", tbCargue}: the header a load of lines updated).
using ImportSides = QList<std::pair<QString, TClientDataSet*>>;

// Runs the load: the lead parameters in order (integers as integers), then the payload
// as the stream "Archivo"; "result" into `stored`, "Errados" into `refused` (with
// refusedInResult: "result" into `refused`), the sides into theirs. With
// refused rows, asks Yes/No with the counts and on Yes writes and opens the refused-row
// file (a file that cannot be written is reported; the result still comes back, since
// the rows are stored). Both datasets are emptied first. A server error propagates
// (no message, no rows). The connection is released before anything is shown.
ImportResult run(TTCPClient& cn, const ImportSpec& spec, const QByteArray& payload,
                 const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored,
                 TClientDataSet& refused, const ImportSides& sides = {});

// With refused rows, asks Yes/No with the counts of `r` (stored and refused) and on Yes
// writes and opens the refused-row file (a file that cannot be written is reported).
// For a load whose reply the caller read itself (lines copied from other documents).
void report(const ImportSpec& spec, TClientDataSet& refused, ImportResult& r);

// The clipboard's text as the server expects it: its lines ending in CR LF, in
// Windows-1252, without byte-order mark. The clipboard is left as it is.
QByteArray clipboardPayload(const ClipboardService& clipboard);
// The question asked before a paste whose text holds ACount characters Windows-1252
// cannot hold.
QString lossyTextQuestion(int ACount);

// run() with the clipboard's payload; the clipboard is emptied as soon as the server
// stored the load (before the question), so a failed load loses nothing the user
// copied and a stored one is never pasted twice. With spec.askLossyText, text that
// Windows-1252 cannot hold is asked about first (declined: `cancelled`, nothing sent).
ImportResult paste(TTCPClient& cn, const ImportSpec& spec, ClipboardService& clipboard,
                   const QList<std::pair<QString, QVariant>>& lead, TClientDataSet& stored,
                   TClientDataSet& refused, const ImportSides& sides = {});

// Reads a list or document again after a paste. The rows are stored by then: when they
// cannot be read again and the paste stored any, a warning says how many were stored
// and why the list was not read (false), so the same rows are not pasted a second
// time; a paste that stored none lets the error go on. True when read again.
bool reloadAfterPaste(const ImportResult& APaste, const std::function<void()>& AReload);

// Writes one line per row of `rows` (from the first) to a fresh "<base>_<n>.txt" in
// Temp (Windows-1252, CR LF) and returns its name.
QString writeRefusedRows(TClientDataSet& rows, const QString& base,
                         const std::function<QString(const TClientDataSet&)>& line);

} // namespace ServerImport
