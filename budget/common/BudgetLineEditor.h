#pragma once
// A line editor of a budget document, modal: a new line (Operacion 0), a changed value
// (1) or the line deleted (2). The line names a branch and a detail budget item; by the
// member's table it shows the item's balance and takes its CPC code, or shows what the
// source document holds of the item (and refuses an item it does not hold). The value
// is refused by the table's sign rule; balances are information, the server decides
// whether the value fits. Saved, the line and the updated header go back as "Registro"
// and "Documento".
//     TfrmBudgetAvailabilityMovt(QObject* o) : BudgetLineEditor(spec, spec.line, makeData, o) {}
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>

class CalcEdit;
class QGridLayout;
class ImageComboBox;
class Label;
class LookupComboBox;
class ModuleData;
class QLabel;
class QPushButton;
class QWidget;
class TClientDataSet;
class TDataSource;
class TFindCont2;
class TFindPres;
struct BudgetDocSpec;
struct BudgetLineSpec;

// What a line editor hands back to its document: the saved line and the header the server
// refreshed.
inline LineEditorSpec budgetLineHandBack()
{
    return {.resultName = QStringLiteral("Registro"), .headerName = QStringLiteral("Documento")};
}

class BudgetLineEditor : public TfrmBase {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetLineEditor(const BudgetDocSpec& ASpec, const BudgetLineSpec& ALine, DataFactory AMakeData, QObject* AOwner = nullptr);
    ~BudgetLineEditor() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    ModuleData* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QWidget* pnPagina = nullptr;
    LookupComboBox* dbCodigoSuc = nullptr;
    Label* dbNombreSuc = nullptr;
    LookupComboBox* dbRubroId = nullptr;
    Label* dbNombreRubro = nullptr;
    CalcEdit* dbValor = nullptr;               // named "db" + the value field (none without one)
    ImageComboBox* dbCPCId = nullptr;          // lines that take a CPC code
    QLabel* lbValorDEF = nullptr;              // lines that show the item's balance
    QLabel* lbValorDSP = nullptr;
    QLabel* lbSaldo = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    // A member's own controls go on the capture page's grid from row nextRow() on.
    QGridLayout* gridPagina() const { return FGrid; }
    int& nextRow() { return FRow; }
    // The member's control states, once the line and the header are read and the mode
    // is applied (before a closed document or a user without "MOD" disables the page).
    virtual void CargarDatosForma() {}
    // The member's editors bound to dsRegistro (before it takes the line).
    virtual void bindEditors() {}
    // The refusals of Accept, once the pending edit is posted; the default asks for the
    // item and a value by the table's sign rule (not of a deletion).
    virtual void VerificarLinea();
    TRecOperation operacion() const { return FOperacion; }
    const BudgetLineSpec& lineSpec() const { return FLine; }
    TClientDataSet* table(const char* AName) const;
    QString header(const QString& AField) const;

private:
    void buildComponents();
    void bindChecks();
    void MostrarBalance();
    void LlenarCPC();
    void tomarFuente();

    const BudgetDocSpec& FSpec;
    const BudgetLineSpec& FLine;
    DataFactory FMakeData;
    LineEditorMode FMode{*this, budgetLineHandBack()};
    TRecOperation FOperacion = rcAdd;
    int FVigencia = 0;
    int FNumero = 0;
    int FRegistroId = 0;
    TFindCont2* FFindCont = nullptr;
    TFindPres* FFindPres = nullptr;
    QGridLayout* FGrid = nullptr;
    int FRow = 0;
};
