#pragma once
// "Consulta Historia Clínica": the module's entry from the menu. The user identifies a
// patient by identification number and opens the patient's promotion-and-prevention
// history or laboratory results history beside it.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class LookupComboBox;
class PageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmClinicalRecordViewer;
class TFindHosp;

class TfrmClinicalRecordViewerView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordViewerView(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordViewerView() override;

    void doCreateForm(StringList& AParams) override;

    void btAceptarClick();
    void acLaboratorioExecute();
    void btCerrarClick();

    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    Action* acDatos = nullptr;
    Action* acLaboratorio = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btLaboratorio = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    // Opens the patient's history form of that library and class beside this one.
    void abrirHistoria(const QString& ALibrary, const QString& AClass);

    TdmClinicalRecordViewer* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
};
