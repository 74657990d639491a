#pragma once
// The line editors of a certificate ("Registro Disponibilidad") and of an adjustment
// ("Ajuste Disponibilidad"), modal: a new line (Operacion 0), a changed value (1) or
// the line deleted (2). The line names a branch and a detail budget item; a certificate
// line shows the item's balance for the year and branch and takes its CPC code, an
// adjustment line shows what the adjusted certificate holds of the item. The balance is
// information: the server decides whether the value fits.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TdmBudgetAvailability;
class TFindCont2;
class TFindPres;

class BudgetAvailabilityLineEditor : public TfrmBase {
    Q_OBJECT
public:
    BudgetAvailabilityLineEditor(bool AAjuste, QObject* AOwner);
    ~BudgetAvailabilityLineEditor() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmBudgetAvailability* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QWidget* pnPagina = nullptr;
    LookupComboBox* dbCodigoSuc = nullptr;
    Label* dbNombreSuc = nullptr;
    LookupComboBox* dbRubroId = nullptr;
    Label* dbNombreRubro = nullptr;
    CalcEdit* dbValorDsp = nullptr;
    ImageComboBox* dbCPCId = nullptr;          // certificate lines
    QLabel* lbValorDEF = nullptr;              // certificate lines: the item's balance
    QLabel* lbValorDSP = nullptr;
    QLabel* lbSaldo = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void MostrarBalance();
    void LlenarCPC();
    QString header(const QString& AField) const;

    const bool FAjuste;
    TRecOperation FOperacion = rcAdd;
    int FVigencia = 0;
    int FDisponId = 0;
    int FRegistroId = 0;
    TFindCont2* FFindCont = nullptr;
    TFindPres* FFindPres = nullptr;
};

class TfrmBudgetAvailabilityMovt : public BudgetAvailabilityLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityMovt(QObject* AOwner = nullptr) : BudgetAvailabilityLineEditor(false, AOwner) {}
};

class TfrmBudgetAvailabilityAjst : public BudgetAvailabilityLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityAjst(QObject* AOwner = nullptr) : BudgetAvailabilityLineEditor(true, AOwner) {}
};
