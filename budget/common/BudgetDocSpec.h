#pragma once
// The budget execution documents (availability certificates, registrations, payment
// definitives, income recognitions) share one design; what one member differs in is
// its table: library and permission program, key, the list's type parameter, server
// methods, captions and questions, list columns, report codes and verification literal.
// The family's forms read everything member-specific from here.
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
    QString mDetail, mLineRead, mLineSave, mImport, mPrint;
    QString mVerify;            // "VerificarPresuptoEgr"
    QString verifyDocuments;    // "DSP"

    // Reports.
    QString reportDoc;          // "BUDGETAVAILABILITYDOCM"
    QString reportSol;          // "BUDGETAVAILABILITYSOLC"

    QList<BudgetListColumn> columns;

    QString form(const char* suffix) const { return formPrefix + QLatin1String(suffix); }
    bool isAdjustment(const QString& AType) const { return !adjustmentType.isEmpty() && AType == adjustmentType; }
};

// The availability certificates and their adjustments.
const BudgetDocSpec& budgetAvailabilitySpec();
