#pragma once
// The laboratory worksheet ("Hoja de Trabajo"): the pending exams of a period, of a site,
// a laboratory group or one procedure (only patients with a sample, when asked), each
// with its result variables, printed through "DIAGNOSTICRESULTSHTRA".
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TdmDiagnosticResults;
class TdmPrint;
class TFindHosp;

class TfrmDiagnosticResultsHTra : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsHTra(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // The worksheet of the filter, ordered, each row's variables in its range.
    void CargarDatos();
    // 0 print, 1 preview, 2 designer.
    void Imprimir(int ATag);

    QGroupBox* pnForma = nullptr;
    LookupComboBox* dbSedeId = nullptr;
    QLabel* lbSedeId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QLineEdit* edSiglaProd = nullptr;
    LookupComboBox* dbProductoId = nullptr;
    QLabel* lbNombreProd = nullptr;
    QCheckBox* cbMuestra = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
    QMenu* pmImprimir = nullptr;
    QAction* acDiseno = nullptr;

private:
    TdmDiagnosticResults* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
