#pragma once
// The search dialog of the recognition list ("Buscar Reconocimientos": the accounting
// document's type and numbers, always sent as they stand).
#include "budget/common/BudgetDocFindDialog.h"

class TfrmRevenueRecognitionFind : public BudgetDocFindDialog {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionFind(QObject* AOwner = nullptr);
};
