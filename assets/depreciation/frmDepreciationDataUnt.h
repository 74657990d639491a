#pragma once
// The liquidation of one period ("Liquidaciones de Activos Fijos"): each asset's
// depreciation of the month in both books, the period's accounting document and
// state, its close and reopening without a question, and "Copiar a Excel". Its results
// always hold the period as last loaded ("Periodo", "Operacion=1"), so the list's row
// follows when it closes.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QLabel;
class StateToggleAction;
class TdmDepreciation;

class TfrmDepreciationData : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmDepreciationData(QObject* AOwner = nullptr);

    QLabel* lbPeriodo = nullptr;
    QLabel* lbDocumento = nullptr;
    QLabel* lbEstado = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;

    void acAsentarExecute();
    void acDesAsentarExecute();

protected:
    void createActions() override;
    void afterLoad() override;

private:
    TdmDepreciation* data() const;
    QString estadoPeriodo() const;
    void cambiarEstado(const QString& AMethod);
};
