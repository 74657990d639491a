#pragma once
// The budget execution documents (availability certificates, registrations, payment
// definitives, income recognitions) share one design; what one member differs in is
// its table: library and permission program, key, the list's type parameter, server
// methods, captions and questions, list columns, report codes and verification literal.
// The family's forms read everything member-specific from here.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/documents/DrillLinks.h"

#include <QList>
#include <QString>
#include <QStringList>

struct BudgetListColumn {
    QString name;      // "tvDatosDisponId"
    QString field;     // "DisponId"
    QString caption;   // "Número"
    QString format{};  // display format ("" = the field's)
    bool sorting = true;
    bool filtering = true;
    bool hidden = false;           // hidden in every list
    bool adjustmentOnly = false;   // shown only in the adjustment list
    bool documentOnly = false;     // hidden in the adjustment list
    QString hint{};                // the header's hint
    QString adjustmentCaption{};   // its caption in an adjustment ("" = the same)
    QString adjustmentField{};     // the field it shows in the adjustment list ("" = the same)
    StringPairs texts{};           // the text shown for each code (code, text); none: the value itself
    bool attachment = false;       // the attachment mark: the image "AttachS" for the value 1, nothing else
};

// The list column drawn as a link: a double click while it is focused opens the document
// its cell names (in the adjustment list the adjustment's), anywhere else the row's own.
// A link without a form is only drawn so.
struct BudgetListLink {
    QString column{};            // "tvDatosDisponId" ("" = none)
    DrillLink document{};
    DrillLink adjustment{};
    SpecList<DrillLink> extra{}; // further link columns of both lists (a payable document's voucher)
};

// What the search dialog offers besides period, numbers, registrations and state.
struct BudgetFindSpec {
    bool byApplicant = true;       // "Solicitado Por :" -> SOLICITAID (when typed)
    bool byBeneficiary = false;    // "Beneficiario :" -> TERCEROID (when typed)
    bool byConcept = true;         // "Concepto :" -> CONCEPTO (always)
    // "Tipo Documento :" -> TIPODOCID; with it "DOCUMENTO=" and "DOCFINAL=" go always, as typed.
    bool byDocumentType = false;
};

// A value of the document form's header panel (its caption label is named "lb" + name without "db").
struct BudgetHeaderCell {
    QString caption;             // "Documento :"
    QString name;                // "dbDisponId"
    QString field;               // "DisponId"
    int row = 0;
    int column = 0;              // 0 left, 2 right
    bool documentOnly = false;   // hidden in an adjustment
    // The document's origin after the value: "  Disponibilidad : " and the header's DisponId
    // ("  Registro Ajustado : " and ReservaOt in an adjustment).
    QString origin{};
    QString originField{};
    QString adjustmentOrigin{};
    QString adjustmentOriginField{};
    // A text made of header fields, each named in braces ("{DefPagoId}   Registro: {ReservaId}"),
    // and the adjustment's; "" = the field itself.
    QString pattern{};
    QString adjustmentPattern{};
    QString adjustmentCaption{}; // the caption in an adjustment ("" = the same)
};

// The documents taken from one (the registrations of a certificate): the page, the
// reply's member they come in, the columns, and the document a row's link cell opens.
struct BudgetFollowUp {
    QString caption;             // " Registro(s) Presupuestal(es) "
    QString side;                // "Registros"
    QList<BudgetListColumn> columns;
    QString linkColumn;          // "tvRegistroReservaId"
    QString linkField;           // "ReservaId": also the parameter line's name
    QString linkLibrary;         // "BUDGETREGISTRATIONS.BPL"
    QString linkForm;            // "TfrmBudgetRegistrationsDocm"
};

// The document form: one document, its lines and the documents taken from it.
struct BudgetDocFormSpec {
    QString caption;             // "Disponibilidad Presupuestal"
    QString adjustmentCaption;   // "Ajuste Disponibilidad"
    QList<BudgetHeaderCell> header;
    QString linesCaption;        // " Rubros Disponibilidad "
    QList<BudgetListColumn> lines;   // documentOnly: hidden in an adjustment
    QString linesExcelName;      // "Disponibilidad Presupuestal"
    BudgetFollowUp followUp;
    bool reopenNeedsLines = false;   // "Abrir Documento" needs a line too
    // The paste of lines (the member's mImport; none when empty): the refused rows' log base name.
    QString importErrorBase;     // "Cargue_Registros"
    bool stateLabel = false;     // the header shows the state ("ABIERTO", "CERRADO", "ANULADO")
    bool headerLocalColumns = false; // the header gets the local columns too (NumeroDoc)
    // The paste's caption, and the right that gives it (and the import form) its handler.
    QString pasteCaption = QStringLiteral("Pegar Registros");
    QString pasteRight = QStringLiteral("MOD");
    // The import form of lines ("Carg": formPrefix + it, opened in a tab; none when empty):
    // it hands back the lines stored as importResult.
    QString importForm{};
    QString importCaption{};     // "Importar Presupuesto"
    QString importResult{};      // "Presupuesto"
    // The lines a paste or an import stored are appended to the lines as they came, the
    // header left as it was (otherwise the document is read again).
    bool importAppends = false;
    // The paste's messages and refused-row lines ("" method: the family's own).
    ImportSpec lineImport{};
};

enum class BudgetFieldKind { Date, Number, Text, Upper, Memo, Lookup, Choice };

// A field of the header editor, in the order shown.
struct BudgetHeaderField {
    QString caption;             // "Solicitado por :"
    QString name;                // "dbNitSolicita"
    QString field;               // "NitSolicita"
    BudgetFieldKind kind = BudgetFieldKind::Text;
    QString nameLabel{};         // "dbNombreSolc": the label beside it showing...
    QString nameField{};         // ..."NombreSolc"
    bool adjustmentOnly = false; // shown only in an adjustment
    bool wide = false;           // spans the name column too
    bool documentOnly = false;   // hidden in an adjustment
    bool lockedOnModify = false; // disabled when an existing document is changed
    bool adjustmentLocked = false; // disabled in an adjustment (its value comes from the adjusted one)
    StringPairs items{};         // Choice: the codes offered and their texts, in order
    bool alwaysLocked = false;   // shown only: the value comes from the source document
    bool button = false;         // an ellipsis button beside it ("bt" + name without "db"), the name label after it
};

// An Accept requirement of the header editor, checked in table order.
struct BudgetRequirement {
    QString control;             // "dbNitSolicita"
    QString message;
    bool adjustmentOnly = false;
    bool positive = false;       // the field's number must be above 0 (else: not empty)
    bool documentOnly = false;   // not asked of an adjustment
};

struct BudgetHeaderSpec {
    QString caption;             // "Disponibilidad"
    QString adjustmentCaption{}; // the caption of an adjustment's editor ("" = the same)
    QList<BudgetHeaderField> fields;
    QList<BudgetRequirement> required;
    QString modifyFocus;         // "dbNitSolicita"
    QString adjustmentFocus;     // "dbDisponOt": a new adjustment starts on the adjusted document
    QString page{};              // the capture page's caption ("" = the caption)
    StringPairs newValues{};     // what a new document starts with besides year, date and state
    StringPairs readSides{};     // further members of the read ({"Documentos", "tbDocumentos"}), emptied for a new one
    // A copy (Operacion 7) keeps the read document but for these fields (field, value), and
    // is then saved as a new one; the focus starts on copyFocus.
    StringPairs copyClears{};
    QString copyFocus{};
};

// A value the item check copies from the source document's line, shown under the value.
struct BudgetSourceAmount {
    QString caption;             // "Valor Disponibilidad :" ("" = copied, not shown)
    QString name;                // "dbValorDSPOt"
    QString field;               // "ValorDSPOt": the edited line's field
    QString from;                // "ValorDSP": the source line's field
};

// One line editor of the member (the document's lines, or an adjustment's).
struct BudgetLineSpec {
    QString suffix;              // "Movt" (form class and object name)
    QString caption;             // "Registro Disponibilidad"
    QString page;                // " Registro Disponibilidad ": the capture page's caption
    QString readMethod;          // "getRegistroDisponibilidad"
    QString readType{};          // the type line sent after the key when the read takes one ("R")
    StringPairs readSides{};     // further members of the read: {"Balance", "tbBalance"}
    bool sessionBranch = false;  // a new line takes the session's branch (editable only multi-branch)
    bool incomeItems = false;    // "Rubro :" offers the year's income items (else its expense items)
    QString itemMethod;          // "getRubroEgresoBalance"
    QString sourceParam{};       // "DisponId": the source document sent with the item...
    QString sourceField{};       // ..."DisponOt": taken from the header
    StringPairs itemSides{};     // {"Balance", "tbBalance"}, {"RubroCPC", "tbTrabajo"}
    QString notDetailMessage;    // the item is not a detail item
    // The item's balance ("tbBalance": ValorDEF, ValorDSP and what is left), with its captions; none when empty.
    QStringList balanceCaptions{};
    QString balanceThirdField{}; // the third balance value, as the server sends it (none: ValorDEF - ValorDSP)
    bool cpc = false;            // the line chooses a CPC code among the item's ("RubroCPC" into tbTrabajo)
    // The source document's line for the item ("tbTrabajo"): its absence refuses the item.
    QString sourceMissingMessage{};
    QList<BudgetSourceAmount> sourceAmounts{};
    QString valueField;          // "ValorDsp" ("" for a line of amounts with a cash plan)
    bool negativeAllowed = false;    // an adjustment may lower amounts: only 0 is refused
    QString branchCaption = QStringLiteral("Sucursal :");
    QString itemCaption = QStringLiteral("Rubro :");
    bool itemByBranch = true;    // the item check sends the line's branch before the item
    // The branch stays open to every user (otherwise only a budget by branch, PresuptoMs,
    // lets a new line leave the session's).
    bool branchAlwaysEditable = false;
    // Lines of amounts with a cash plan: the plan starts in the month of the document's
    // date (the months before it read only), or in January; for the header's types
    // named here the plan is not shown (it is still worked out and checked).
    bool planFromDocumentMonth = false;
    QStringList planHiddenTypes{};
    // The source document of the item check is the line's field (not the header's).
    bool sourceFromLine = false;
    StringPairs newFromHeader{}; // a new line's fields taken from the header (line field, header field)
};

// The words of a line's addition and reduction for one document type ("IN": the
// addition is the budget itself and nothing is reduced).
struct BudgetAmountWords {
    QString type;                // "TR"
    QString debit;               // "Crédito"
    QString credit;              // "Contra-Crédito" ("" = the type reduces nothing)
};

// The print dialogs' header labels below "Documento :" (number " del " date).
struct BudgetPrintLabel {
    QString caption;             // "Solicitado :"
    QString name;                // "lbSolicitado"
    QString field;               // "NombreSolc"
};

// A further member of the print's read, bound to the report after the lines.
struct BudgetPrintSide {
    QString member;              // "Contable"
    QString dataset;             // "tbContable" (loaded with the local columns)
    QString slot;                // "dbDatos3"
    QString userName;            // "Contable"
};

struct BudgetDocSpec {
    QString library;           // "BUDGETAVAILABILITY.BPL": also the permission program
    QString formPrefix;        // "TfrmBudgetAvailability": + View, Find, Docm, Edit, Movt, Ajst, IDoc, ISol
    QString keyField;          // "DisponId"
    QString typeParam;         // "TipoDspId" ("" when the member has no list type)
    QString typeDefault;       // "D"
    QString adjustmentType;    // "A"
    QString serverClass = QStringLiteral("TPresupto");

    // Captions.
    QString listCaption;        // "Disponibilidad Presupuestal"
    QString adjustmentCaption;  // "Ajustes a Disponibilidades"
    QString findCaption;        // "Buscar Disponibilidades"
    QString deleteCaption;      // "Eliminar Disponibilidad"
    QString verifyCaption;      // "Verificar Disponibilidades"
    QString printDocCaption;    // "Imprimir Disponibilidad"
    QString printSolCaption;    // "Imprimir Solicitud" ("" when the member has no second print)
    QString excelName;          // "Disponibilidades"
    QStringList stateItems;     // search dialog: all, open, closed, voided
    // Questions; %1 is the document's number.
    QString deleteQuestion;
    QString reviveQuestion;

    // Server methods.
    QString mList, mRead, mSave, mVoid, mRevive, mClose, mReopen, mDuplicate, mDelete;
    QString mDetail, mLineSave, mImport, mPrint;
    QString mListImport{};      // the list's paste of documents ("CargarReservas"; none when empty)
    QString listImportCaption{}; // "Pegar Registros Presupuestales"
    QString mVerify;            // "VerificarPresuptoEgr"
    QString verifyDocuments;    // "DSP"

    // Reports.
    QString reportDoc;          // "BUDGETAVAILABILITYDOCM"
    QString reportSol;          // "BUDGETAVAILABILITYSOLC"

    QList<BudgetListColumn> columns;
    BudgetListLink listLink{};
    QString listIndex{};        // the list's order ("" = "FechaDoc;" + the key)
    BudgetFindSpec find{};

    BudgetDocFormSpec document;
    BudgetHeaderSpec headerEditor;
    BudgetLineSpec line;
    BudgetLineSpec adjustmentLine;   // suffix "" when the member has no adjustment lines
    // The print dialogs: their page, the drop-down's print item, the labels after "Documento :".
    QString printPage;          // " Disponibilidad Presupuestal "
    QString printItem;          // the print item of both dialogs' drop-down...
    QString printSolItem{};     // ...the request dialog's when it has its own
    QList<BudgetPrintLabel> printLabels;
    int printButtonTag = 0;     // what the print button itself does: 0 print and close, 1 preview
    QString printSolForm = QStringLiteral("ISol");   // the second print's form suffix
    QString printDocLabel = QStringLiteral("Documento :");   // the label of number " del " date
    QList<BudgetPrintSide> printSides{};
    // "Duplicar Documento" opens the header editor on a copy of the row (Operacion 7)
    // instead of asking the server to duplicate it.
    bool copyInEditor = false;
    QString detailHint{};
    QString newHint{};          // the hint of "Nuevo" ("" = none)

    // Members without a search, a delete or a second print leave them out.
    bool listSearch = true;     // "Buscar" and the criteria sent with the list as "Params"
    QString detailCaption = QStringLiteral("Detalle");   // the action opening the document form
    // The attachment of a document (none when empty): "GuardarAnexoDocumento" sends the
    // year, the number and the file as "Archivo" with its "Nombre"; the list's attachment
    // column fetches it on a double click.
    QString mAttach{};
    bool attachReplacesRow = true;   // the reply replaces the list row (else the row's NroAnexos := 1)
    bool attachAfterSeparator = false;   // the tools menu: Excel, separator, attach, verify
    // The header's type that names the amounts of its lines, and the words by type.
    QString amountTypeField{};  // "TipoDocId"
    QList<BudgetAmountWords> amountWords{};
    // The words of a type ("" type or none found: nullptr).
    const BudgetAmountWords* wordsFor(const QString& AType) const
    {
        for (const BudgetAmountWords& w : amountWords)
            if (w.type == AType)
                return &w;
        return nullptr;
    }

    QString form(const char* suffix) const { return formPrefix + QLatin1String(suffix); }
    QString form(const QString& suffix) const { return formPrefix + suffix; }
    bool isAdjustment(const QString& AType) const { return !adjustmentType.isEmpty() && AType == adjustmentType; }
};

// The availability certificates and their adjustments.
const BudgetDocSpec& budgetAvailabilitySpec();
// The budget registrations taken from closed certificates, and their adjustments.
const BudgetDocSpec& budgetRegistrationsSpec();
// The income recognitions (no type, no adjustments).
const BudgetDocSpec& revenueRecognitionSpec();
// The payment definitives taken from closed registrations, and their adjustments.
const BudgetDocSpec& paymentDefinitivesSpec();
// The initial budget and its modifications, expense and income side (BudgetSide.h).
const BudgetDocSpec& initialExpenseBudgetSpec();
const BudgetDocSpec& initialIncomeBudgetSpec();
