#pragma once
// " Unificar Historia Clínica": two clinical histories of one person merged into one.
// The user names the history to be changed and the surviving one; both must be found
// and be different, and the user confirms both names before the server moves the first
// into the second. The form stays as it is afterwards.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class LookupComboBox;
class PageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmClinicalRecordViewer;
class TFindHosp;

class TfrmClinicalRecordViewerUniH : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordViewerUniH(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordViewerUniH() override;

    void doCreateForm(StringList& AParams) override;

    // Both histories given and found, and different; raises the first refusal.
    void ValidarDatosCaptura();
    void acUnificarExecute();
    void btCerrarClick();

    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;
    LookupComboBox* edHistoriaIdOld = nullptr;
    QLabel* lbNombreBenOld = nullptr;
    LookupComboBox* edHistoriaIdNew = nullptr;
    QLabel* lbNombreBenNew = nullptr;
    Action* acUnificar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmClinicalRecordViewer* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
