#pragma once
// The search dialog of the diagnostic-aid worklist ("Buscar Ayudas Diagnósticas"): site,
// period, sample, admission, patient, professional, number of rows and state. The
// worklist keeps it between searches; its result lines are the worklist's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmDiagnosticResults;
class TFindHosp;

class TfrmDiagnosticResultsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    LookupComboBox* dbSedeId;
    QLabel* lbSedeId;
    DateEdit* edFechaIni;
    DateEdit* edFechaFin;
    LargeIntSpinEdit* edMuestra;
    LargeIntSpinEdit* edIngresoId;
    LookupComboBox* edHistoriaId;
    QLabel* lbNombreBen;
    LookupComboBox* edMedicoId;
    QLabel* lbMedicoId;
    LargeIntSpinEdit* edRegistros;
    ImageComboBox* cbEstado;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString edHistoriaIdValidate(const QString& AText);

    TdmDiagnosticResults* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
