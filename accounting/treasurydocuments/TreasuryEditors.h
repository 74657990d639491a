#pragma once
// What the module's modal editors share on opening and while they edit: the mode and key
// they are opened with, the right to change ("MOD" on the scope's program), the end of the
// opening (the connection closed, the type-ahead switched on), and small record helpers.
#include "framework/clientruntime/frmClassesUnt.h"

#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

class CalcEdit;
class ImageComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class LookupBinder;
class LookupComboBox;
class TDataSource;
class Memo;
class TfrmBase;
class QWidget;
class StringList;
class TClientDataSet;
class TdmBase;
class TTCPClient;
class TdmTreasuryDocuments;
class TextEdit;
class QToolButton;

namespace TreasuryEditor {

// The treasury editors' refusal of a cost centre that takes no movements (a blank after
// the full stop, unlike the other accounting forms).
inline const QString kProyectoNoAuxiliar = QStringLiteral(
    "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite movimientos "
    "contables");

// The opening lines: "Operacion" (0 when missing), "Alcance", "TipoDocId", "Documento" and
// "RegistroId" (0 when missing or not a number).
struct Key {
    TRecOperation operacion = rcAdd;
    QString alcance;
    QString tipoDocId;
    qint64 documento = 0;
    int registroId = 0;
};
Key read(const StringList& AParams);

// The editor's own data module on the session's "client" and "Find" connections; refused
// with ANoSession when no one is signed in.
TdmTreasuryDocuments* openData(TfrmBase& AForm, const QString& ANoSession);

// The open-item scope of a treasury scope: receipts ("RC") take receivables' ("CC"),
// payments ("CE") payables' ("CP"), any other scope its own.
QString openItemScope(const QString& AAlcance);

// "&Aceptar" is enabled only with "MOD" on the scope's program; without it the page's
// controls are disabled too.
void applyModRight(TdmBase& ADm, const QString& AAlcance, QWidget* AAccept, QWidget* APage);

// Ends the opening however it ends: the connection closed and the type-ahead switched on, so
// that loading the record starts no search.
class OpeningDone {
public:
    OpeningDone(TTCPClient* AConn, LookupBinder* ABinder) : m_conn(AConn), m_binder(ABinder) {}
    ~OpeningDone();
    OpeningDone(const OpeningDone&) = delete;
    OpeningDone& operator=(const OpeningDone&) = delete;

private:
    TTCPClient* m_conn;
    LookupBinder* m_binder;
};

// ---- the header editors (receipts and payments, receivable and payable documents)
// A new header in tbDocumento: emptied, one row of today's date (no time), the company's
// currency, the first branch, the scope and state "AC" (and the type, when given), posted.
void appendNewHeader(TdmTreasuryDocuments& ADm, const QString& AAlcance, const QString& ATipoDocId = QString());
// The type a new header opens with: the one given, else the first the reply's types
// (tbTiposDoc) offer (the list is left on it), else none.
QString proposedType(TdmTreasuryDocuments& ADm, const QString& ATipoDocId);

// The reply of TContable.getDocumentoTesParams taken, in its order: the header ("result",
// its fields rebuilt) into tbDocumento, "Empresa", "Sucursal" and "Monedas", and with
// ATypes the scope's types "TipoDocs" into tbTiposDoc.
void takeHeaderReply(TTCPClient& ACall, TdmTreasuryDocuments& ADm, bool ATypes);

// A header to change, void or show is the one read: without its row the editor does not
// open, never an empty one whose boxes save or void nothing.
void requireHeader(const TdmTreasuryDocuments& ADm);

// The same for a line to change or remove (any operation but a new one): the line read.
void requireLine(const TdmTreasuryDocuments& ADm, TRecOperation AOperacion);
// TContable.ActualizarDocumentoTes with the whole header and the operation: the reply into
// tbTrabajo, its payment lines ("Pagos") into tbPagos.
// With ACerrar the server is asked to close it as well ("Cerrar" = "SI").
void saveHeader(TdmTreasuryDocuments& ADm, TRecOperation AOperacion, bool ACerrar = false);
// TContable.AnularDocumento with the key received (never an edited one) and the cause: the
// reply into tbTrabajo.
void voidDocument(TdmTreasuryDocuments& ADm, const QString& ATipoDocId, qint64 ADocumento, const QString& ACausa);

// The accept of a header editor: the header saved, then the results "Documento" (the reply),
// "Pagos" when asked, "Operacion" = the mode, and the dialog closed with OK.
void acceptSave(TfrmBase& AForm, TdmTreasuryDocuments& ADm, TRecOperation AOperacion, bool APagos);
// The accept in void mode: the cause required, the document voided, the results "Documento"
// and "Operacion=1", and the dialog closed with OK.
void acceptVoid(TfrmBase& AForm, TdmTreasuryDocuments& ADm, const QString& ATipoDocId, qint64 ADocumento, Memo* ACausa);
// The type box offers exactly the types of the reply (tbTiposDoc): a list of its own, no search.
void listOwnTypes(LookupComboBox& ABox, TDataSource* ASource, TClientDataSet* ATipos);
// A document type checked (getTipoDocumento's row): the header takes its number (by hand:
// the next one, the box enabled; else 0), its currency (locked at rate 1 when the type has
// one, else the company's) and its name.
DocumentTypeRules::Effect applyDocumentType(TdmTreasuryDocuments& ADm, TClientDataSet& ATipo, QWidget* ANumber,
                                            QWidget* ACurrency, const QString& AEmpresaMoneda);
// The header editors' currency row: "Moneda :" (never shown: the currency follows the
// document type) and "Tasa de &Cambio :", added to the page's grid at the row, which moves on.
struct CurrencyRow {
    QLabel* lbMoneda = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasa = nullptr;
    CalcEdit* dbTasa = nullptr;
};
CurrencyRow addCurrencyRow(QWidget* APage, QGridLayout* AGrid, int& ARow);
// The exchange rate's label and box show only for a currency that is not the company's.
void showRate(QWidget* ALabel, QWidget* ABox, const QString& AMoneda, const QString& AEmpresaMoneda);

// ---- the line editors (concept lines, settling lines, payment lines)
// The line asked by the key (method "getRegistroDocmTes", "getDocumentoTesPago"): the line
// into tbRegistro, the document's header ("Documento") into tbDocumento.
void loadLine(TdmTreasuryDocuments& ADm, const QString& AMethod, const Key& AKey);
// A new line in tbRegistro: the loaded line as template, else the header (same-named
// fields), with no account, concept or amount and the document's currency; posted.
void appendLineFromTemplate(TdmTreasuryDocuments& ADm);
// TContable.ActualizarRegistroTes with the whole line and the operation, then the results
// "Registro" (the saved line), "Documento" (the refreshed header) and "Operacion", and
// the dialog closed with OK.
void acceptLine(TfrmBase& AForm, TdmTreasuryDocuments& ADm, TRecOperation AOperacion);

// ---- the cross-document box ("TT-N": the open document a receipt, payment or line settles)
// The box "dbNumeroDoc" (upper case) and its picker button "sbNumeroDoc" ("...") of the
// page, side by side in the row returned for the page's grid.
QHBoxLayout* addCrossDocumentBox(QWidget* APage, TextEdit*& ABox, QToolButton*& AButton);
// A cleared text clears the record's TipoDocAf and DocumentoAf (no document the screen no
// longer shows goes out) and gives nothing; otherwise TContable.getDocumentoCartera with the
// parsed type and number, and the third party when given, into tbTrabajo: no row raises
// "El Documento especificado no fue encontrado"; found, the record takes TipoDocAf and
// DocumentoAf and the key is returned.
std::optional<DocKey> checkCrossDocument(TdmTreasuryDocuments& ADm, TClientDataSet* ARecord, const QString& AText,
                                         std::optional<qint64> ATerceroId = std::nullopt);
// The balance still open on the document checkCrossDocument found (tbTrabajo's debits less
// its credits), never below 0.
Currency crossDocumentBalance(const TdmTreasuryDocuments& ADm);
// What the open-balance picker handed back: the record's TipoDocAf and DocumentoAf, the box
// showing "TT-N" and left modified, so that its check runs when it is left.
void takePicked(TClientDataSet* ARecord, TextEdit* ABox, const DocKey& AKey);
// Opens the open-balance picker with the request; what it hands back goes to the record
// and the box as takePicked does (while the form lives), and the box's check runs at once
// (a refusal is shown and leaves the box refused).
void pickCrossDocument(TfrmBase& AForm, TClientDataSet* ARecord, TextEdit* ABox, const CarteraPick::Request& ARequest);

} // namespace TreasuryEditor

// The record helpers of the module's editors.
namespace TreasuryRecord {
// Puts a browsed record with a row into edit.
void edit(TClientDataSet* ARecord);
// Sets the field when the record has it.
void setIf(TClientDataSet* ARecord, const char* AField, const QVariant& AValue);
// An amount, set exactly (never through a floating-point number).
void setIf(TClientDataSet* ARecord, const char* AField, Currency AValue);
// Each named field the source has, set on the record when it has it too.
void copyIf(const TClientDataSet* ASource, TClientDataSet* ARecord, std::initializer_list<const char*> AFields);
} // namespace TreasuryRecord
