#pragma once
// "Exámenes Clínicos": the server's catalogue of clinical exams by exam type, for the
// user to tick one by one or a whole type at once; the ticked exams are kept in a second
// list and handed back with the ordering professional ("Ordenes", "Medico"). The regime
// of the contract ("Regimen") leaves out the exams its benefit plan does not cover; an
// order already outside the plan ("ProcedimPOS=N") takes none.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckBox;
class GridView;
class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class QWidget;
class TClientDataSet;
class TDataSource;
class TFindHosp;
class TdmPatientAdmission;

class TfrmPatientAdmissionExam : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionExam(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionExam() override;

    void doCreateForm(StringList& AParams) override;
    void cbTipoExamenChange();
    // The tick of the current exam changed (its value posted).
    void SelectChange();
    void btTodosClick();
    void btAceptarClick();

    QString FRegimen;
    QString FProcedimPOS;
    bool FMedico = false;
    TdmPatientAdmission* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TClientDataSet* tbExamenFld = nullptr;
    TClientDataSet* tbExamenSel = nullptr;
    TClientDataSet* tbMedico = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsExamenSel = nullptr;
    TDataSource* dsMedico = nullptr;
    ImageComboBox* cbTipoExamen = nullptr;
    CheckBox* btTodos = nullptr;
    GridView* tvExamen = nullptr;
    GridView* tvExamenSel = nullptr;
    QWidget* pnMedico = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    Label* lbMedicoId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // Refuses an exam while the order holds services outside the benefit plan (the
    // row's tick set back first).
    void VerificarPOS();
    void copyToSelection();
    void removeFromSelection();
    bool FLoading = false;
};
