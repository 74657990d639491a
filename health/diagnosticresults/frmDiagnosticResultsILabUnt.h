#pragma once
// The bar-code labels of one admission's or one sample's requests ("Imprimir Etiquetas
// Laboratorio"): the requests with a check each, and the labels built from the checked
// ones printed, previewed or opened in the designer through "DIAGNOSTICRESULTSBARR".
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class QLabel;
class QMenu;
class QPushButton;
class TDataSource;
class TdmDiagnosticResults;
class TdmPrint;

class TfrmDiagnosticResultsILab : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsILab(QObject* AOwner = nullptr);
    ~TfrmDiagnosticResultsILab() override;

    void doCreateForm(StringList& AParams) override;
    // The label rows (tbMuestra) from the checked requests.
    void GenerarEtiquetas();
    // 0 print and close, 1 preview, 2 designer.
    void Imprimir(int ATag);

    GridView* tvDatos = nullptr;
    QLabel* lbPaciente = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btCerrar = nullptr;
    QMenu* pmImprimir = nullptr;

private:
    TdmDiagnosticResults* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TDataSource* dsDatos = nullptr;
};
