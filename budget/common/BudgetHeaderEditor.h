#pragma once
// The header editor of a budget document, modal: creates one (Operacion 0), changes it
// (1) or voids it (3, with its cause). Its fields, their order and the Accept
// requirements are the member's table; the member binds its look-ups and field checks
// (bindChecks). A document that is not open, or a user without "MOD", only sees it.
// The saved header goes back to the list as "Documento".
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QHash>
#include <QString>

class Memo;
class ModuleData;
class QPushButton;
class QWidget;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TTCPClient;
struct BudgetDocSpec;

// The check of a box naming the closed document a new one is taken from or adjusts, by
// its number in the header's year (0 names none): no row refuses with ANotFound, a state
// other than "CE" with ANotClosed; else the record takes AAssign (record <- reply).
//     closedDocumentCheck("dbDisponOt", "getDisponibilidad", "DisponId", noValida, noDisponible, {{"Concepto", "Concepto"}})
CodeCheck closedDocumentCheck(const QString& AObject, const QString& AMethod, const QString& AKeyParam,
                              const QString& ANotFound, const QString& ANotClosed, StringPairs AAssign);

// The check of a box where an accounting document is typed as users read it ("FC-1234",
// split at its first "-": no dash is a number without type): TContable.getDocumentoContable
// with TipoDocId and Documento; no row refuses with "Tipo y número de documento especificado
// no válido"; else the header takes TipoDocId and Documento. With AEmptiedClears an emptied
// box clears both.
class QLineEdit;
CodeCheck typedDocumentCheck(const QString& AObject, QLineEdit& ABox, TClientDataSet& AHeader, bool AEmptiedClears);

class BudgetHeaderEditor : public TfrmBase {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetHeaderEditor(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner = nullptr);
    ~BudgetHeaderEditor() override;

    void doCreateForm(StringList& AParams) override;
    // Saves (new, modify) or voids.
    void btAceptarClick();

    const BudgetDocSpec& spec() const { return FSpec; }
    // The control of the table's name ("dbNitSolicita", its caption "lbNitSolicita", its
    // name label "dbNombreSolc"), nullptr when there is none.
    QWidget* control(const QString& AName) const { return FControls.value(AName); }

    ModuleData* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    QWidget* pnPagina = nullptr;     // the capture page (tsPagina)
    TabSheet* tsPagina = nullptr;
    QWidget* pnAnular = nullptr;
    Memo* edCausaAnul = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    // The member's look-ups on the "Find" connection (activated once the form is made)...
    virtual void bindLookups() = 0;
    virtual void activateLookups() = 0;
    // ...and its field checks, once the controls are bound to the header.
    virtual void bindChecks() = 0;
    // Further parameters of the save, between the header and the operation.
    virtual void addSaveSides(TTCPClient&) {}
    TClientDataSet* documento() const;
    QString header(const QString& AField) const;
    bool isAdjustment() const;

private:
    void buildComponents();
    void bindFields();
    void GuardarDocumento();
    void GuardarAnulacion();

    const BudgetDocSpec& FSpec;
    DataFactory FMakeData;
    QHash<QString, QWidget*> FControls;
    TRecOperation FOperacion = rcAdd;
    QString FTipo;
    int FVigencia = 0;
    int FNumero = 0;
};
