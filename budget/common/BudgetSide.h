#pragma once
// The initial budget and its modifications come in twins, one for the expense items and
// one for the income items, of one design. What a side differs in is this table: the
// library and form names, the server methods (the income ones carry "Ing"), captions,
// the document types offered, where the cash plan starts, the import's names and the
// print button. Both members of the document family (BudgetDocSpec) and both import
// forms are made from it.
#include <QList>
#include <QString>
#include <QStringList>

struct BudgetDocSpec;
struct CatalogImportSpec;

struct BudgetDocType {
    QString code;                // "MD"
    QString editorText;          // "Modificación al Presupuesto": offered by the header editor
    QString listText;            // "Modificaciones": the list's type column
};

struct BudgetSide {
    bool income = false;
    QString library;             // "INITIALEXPENSEBUDGET.BPL"
    QString formPrefix;          // "TfrmInitialExpenseBudget"
    QString ing;                 // "" or "Ing": put into the document methods' names
    QString verifyMethod;        // "VerificarPresuptoEgr"
    QString lineRead, itemCheck, lineSave;   // "getRegistroDocm", "getRubroEgreso", "ActualizarRegistro"
    QString importMethod;        // "cargarPresuptoEgresos"
    QString templateFile;        // "InitialExpenseBudgetCarg.xlsx"
    QString errorBase;           // "Presupto_Egresos"
    QString reportDoc;           // "INITIALEXPENSEBUDGETDOCM"
    QString headerCaption;       // "Modificación al Presupuesto de Egresos"
    QString supportLabel;        // the document form's label of Resolucion
    QString lineCaption;         // "Registro Presupuesto Egresos"
    QString itemCaption;         // "Ru&bro :"
    QString importCaption;       // "Importar Presupuesto"
    QString importHeading;       // the import panel's heading ("" = none)
    QString loadButton, pasteButton;   // the import buttons' captions (their actions keep theirs)
    QString budgetOf;            // "de egresos": what the file's note says it holds
    QList<BudgetDocType> types;
    int printButtonTag = 0;
    bool attachReplacesRow = true;
    bool attachAfterSeparator = false;
    bool planFromDocumentMonth = false;
    QStringList planHiddenTypes;
    bool branchAlwaysEditable = false;

    // The document method of this side: "AsentarDocumento" / "AsentarDocumentoIng".
    QString method(const char* ABase) const { return QLatin1String(ABase) + ing; }
};

const BudgetSide& expenseBudgetSide();
const BudgetSide& incomeBudgetSide();

// The import form of a side's lines (Carg): its texts, the load and the result line "Presupuesto".
const CatalogImportSpec& budgetLinesImportSpec(const BudgetSide& ASide);
