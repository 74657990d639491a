#pragma once
// "Circular 030 de 2013": the biller chooses the insurer, the period and the accounts
// in a tree of check pictures; the server builds the file of Circular 030 and the form
// saves it byte for byte under Descargas/Circular30 with the name the regulation gives
// it, then opens it.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckStateTree;
class DateEdit;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class TdmDebtReconciliationFile;
class TFindHosp2;

class TfrmDebtReconciliationFileView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDebtReconciliationFileView(QObject* AOwner = nullptr);
    ~TfrmDebtReconciliationFileView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick();   // "&Generar"
    // A release on a node's picture: the node and everything below it change together.
    void cbRegimenMouseUp(QTreeWidgetItem* ANode);
    // The checked account codes that are sent, each in single quotes, joined by ",".
    QString checkedAccounts() const;

    static constexpr int FStateFalse = 1;   // unchecked picture
    static constexpr int FStateTrue = 2;    // checked picture

    // --- Components ---
    TdmDebtReconciliationFile* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    CheckStateTree* cbRegimen = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void CargarRegimenes(QTreeWidgetItem* AParent, const QString& APadre);
    void CheckAllNodes(QTreeWidgetItem* ANode, int AState);
    void GenerarArchivo(const QString& AFolder);

    TFindHosp2* FFindHosp = nullptr;
};
