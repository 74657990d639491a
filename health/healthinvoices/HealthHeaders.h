#pragma once
// What the header dialogs of health invoices share (the patient invoice, the capitated
// and multi-user invoice, the credit and debit notes): their look-up fields and code
// checks, the open cash box a new header needs, its rights, the read-only state of a
// closed header and the annulment with its cause.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class Memo;
class StringList;

namespace healthheaders {

// A look-up editor of a header: upper case, the name shown beside it.
FieldSpec lookupField(const char* AField, const char* ALabel, const char* ALookup, const char* ANameField,
                      CallParams AParams = {}, const char* ASheet = "");

// The code checks of the header's record (tbFactura):
// the site (THospital.getSedeXCodigo): SedeId and NombreSede;
CodeCheck siteCheck();
// the warehouse (TInventar.getBodegaXCod): BodegaId and NombreBod;
CodeCheck warehouseCheck();
// the insurer, "PAR000" refused before any call: EntidadId <- FondoId, NombreFdo, TerceroId;
CodeCheck insurerCheck(const QString& AObjectName = QStringLiteral("dbCodigoFdo"));
// the contract typed by number (THospital.getContratoXNumero): ContratoId, EntidadId,
// CodigoFdo, NombreFdo and TerceroId of the contract.
CodeCheck contractCheck();

// The header's row of the session: site, branch and kind of service of a new header.
void writeSessionDefaults(CatalogEditorForm& AForm, TClientDataSet& ARec);

// A new header needs the workstation's open cash box: refused with the workstation's
// name when there is none (the dialog does not open).
void requireOpenCashBox(CatalogEditorForm& AForm);

// The rights of a header dialog: "MOD" enables Aceptar and the capture, "FEC" the date.
// From server "4.0" they are asked on "HEALTHINVOICES" + ASuffix (none: the module's).
void applyRights(CatalogEditorForm& AForm, const QString& ASuffix);

// The annulment panel ("Causal :") below the capture, hidden until an annulment.
Memo* addAnnulPanel(CatalogEditorForm& AForm);
// Operation 3: Aceptar annuls; the caption asks "Anular <caption>?", the capture is
// read only and the cause is asked for.
void prepareAnnulment(CatalogEditorForm& AForm, Memo& ACause, std::function<void()> AAnnul);
// THospital.AnularFacturaHSP with the header's key and the cause; an empty cause is refused
// with AEmpty, one shorter than AMinLength with AShort. Results "Factura" and "Operacion=1".
void annul(CatalogEditorForm& AForm, Memo& ACause, const QString& AEmpty, int AMinLength = 0,
           const QString& AShort = QString());

// A document type accepted: the number editor is enabled (and focused) only for manual
// numbering ("M"), else AFocusNext is focused; a header without a warehouse takes the type's.
void takeDocumentType(CatalogEditorForm& AForm, TClientDataSet& AType, const QString& AFocusNext);

// The editor AEditor and, after it, AAfter in the editor's cell of the page's grid, before
// whatever follows on that row (the editor's name): the widgets leave their own places.
void intoEditorCell(CatalogEditorForm& AForm, const QString& AEditor, const QList<QWidget*>& AAfter);
// The number of a header reads on its document type's row, between the type and the
// type's name ("Factura :" type, number, name): its editor leaves its own row.
void numberBesideType(CatalogEditorForm& AForm);

// The save's required values of the insurer headers, each refused on its editor: the
// document type, the number while its editor is enabled, the site, the insurer while its
// editor is enabled and the contract while it is shown.
void checkRequired(CatalogEditorForm& AForm);

// The opening lines a header reads: Documento as a number (0 when it is none), and
// "AlcanceBusqueda" with the scope of its document-type search, quoted as the server
// expects it ("'FV'").
void prepareParams(StringList& AParams, const QString& AScope);

// The end of the creation by operation: an annulment (operation 3) asks its cause (AEmpty
// when none, AShort when shorter than AMinLength) and annuls; any other operation leaves a
// header no longer open read only.
void finishOperation(CatalogEditorForm& AForm, Memo& ACause, const QString& AEmpty, int AMinLength = 0,
                     const QString& AShort = QString());

// A header no longer open ("AC"), or a user without "MOD": Aceptar and the capture off.
void readOnlyUnlessOpen(CatalogEditorForm& AForm);

// Text of a field of the current row ("" without a row or field), and setting a field
// (the row put in edit mode first).
QString text(TClientDataSet& ADs, const QString& AField);
void put(TClientDataSet& ADs, const QString& AField, const QVariant& AValue);
// The editor of a field shown or hidden with its caption.
void setShown(CatalogEditorForm& AForm, const QString& AField, bool AShown);

} // namespace healthheaders
