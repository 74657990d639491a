#pragma once
// One bank reconciliation ("Conciliación Bancaria"): its header and totals over the book
// movements of its account and period. The selected movements are reconciled in one
// call ("Conciliar Documento") while the reconciliation is open, the reconciled ones can
// be hidden, the reconciliation is closed or reopened and printed, and the movements go
// to a spreadsheet. Each change hands the updated reconciliation back to the list.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>

class Action;
class ActionList;
class GridView;
class Label;
class QAction;
class TDataSource;
class TdmSubsidiaryLedgers;
class ToolBar;

class TfrmSubsidiaryLedgersConc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSubsidiaryLedgersConc(QObject* AOwner = nullptr);
    ~TfrmSubsidiaryLedgersConc() override;

    void doCreateForm(StringList& AParams) override;

    void Refrescar();
    void acConciliarExecute();
    void acFiltrarExecute();
    void acExcelExecute();
    void acImprimirExecute();

    ActionList* acManager = nullptr;
    ToolBar* tbDocumento = nullptr;
    ToolBar* tbRegistros = nullptr;
    GridView* tvMovto = nullptr;
    TDataSource* dsMovto = nullptr;
    Label* lbDocumento = nullptr;
    Label* lbCuenta = nullptr;
    Label* lbFecha = nullptr;
    Label* lbDebitos = nullptr;
    Label* lbCreditos = nullptr;
    Label* lbSaldoAnt = nullptr;
    Label* lbDebitosCon = nullptr;
    Label* lbCreditosCon = nullptr;
    TdmSubsidiaryLedgers* dmLocal = nullptr;

private:
    QString estado() const;
    // Close or reopen: the server's row over the reconciliation.
    void stateCall(const char* AMethod);
    // The reconciliation handed back to the list, and its header shown again.
    void changed();
    void showHeader();

    qint64 FConciliaId = 0;
    QList<QAction*> FMenus;
};
