#pragma once
// "Circular 030 de 2013": the biller chooses the insurer, the period and the accounts
// in a tree of check pictures; the server builds the file of Circular 030 and the form
// saves it byte for byte under Descargas/Circular30 with the name the regulation gives
// it, then opens it.
#include "health/debtreconciliationfile/frmDebtFileBaseUnt.h"

class CheckStateTree;
class QTreeWidgetItem;

class TfrmDebtReconciliationFileView : public TfrmDebtFileBase {
    Q_OBJECT
public:
    explicit TfrmDebtReconciliationFileView(QObject* AOwner = nullptr);
    ~TfrmDebtReconciliationFileView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick() override;   // "&Generar"
    // A release on a node's picture: the node and everything below it change together.
    void cbRegimenMouseUp(QTreeWidgetItem* ANode);
    // The checked account codes that are sent, each in single quotes, joined by ",".
    QString checkedAccounts() const;

    static constexpr int FStateFalse = 1;   // unchecked picture
    static constexpr int FStateTrue = 2;    // checked picture

    // --- Components ---
    CheckStateTree* cbRegimen = nullptr;

private:
    void CargarRegimenes(QTreeWidgetItem* AParent, const QString& APadre);
    void CheckAllNodes(QTreeWidgetItem* ANode, int AState);
    void GenerarArchivo(const QString& AFolder);
};
