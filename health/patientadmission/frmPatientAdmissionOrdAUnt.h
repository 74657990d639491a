#pragma once
// "Ultimos Planes de Manejo": lines of an earlier management plan of the same patient,
// picked to be ordered again. The user chooses one of the patient's care episodes, one
// of its plans, ticks the lines and accepts; the dialog hands back the ticked lines
// ("Ordenes") and the professional who will perform them ("Medico"). The selection is
// kept by line (IngresoId, NovedadId, ItemId) across episodes and plans.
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

class TfrmPatientAdmissionOrdA : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionOrdA(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionOrdA() override;

    void doCreateForm(StringList& AParams) override;
    void cbAtencionChange();
    void cbOrdenChange();
    // The tick of the current plan line changed (its value posted).
    void RepetirChange();
    void btTodosClick();
    void tvOrdenDblClick();
    void LoteNroFinish(QObject* Sender, StringList& AParams);
    void btAceptarClick();

    int FHistoriaId = 0;
    int FIngresoId = 0;
    int FGrupoSerId = 0;
    int FBodegaId = 0;
    QString FOrigen;
    bool FMedico = false;
    TdmPatientAdmission* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;

    TClientDataSet* tbOrden = nullptr;
    TClientDataSet* tbOrdenFld = nullptr;
    TClientDataSet* tbOrdenSel = nullptr;
    TClientDataSet* tbMedico = nullptr;
    TDataSource* dsOrden = nullptr;
    TDataSource* dsOrdenSel = nullptr;
    TDataSource* dsMedico = nullptr;
    ImageComboBox* cbAtencion = nullptr;
    ImageComboBox* cbOrden = nullptr;
    CheckBox* btTodos = nullptr;
    GridView* tvOrden = nullptr;
    GridView* tvOrdenSel = nullptr;
    QWidget* pnMedico = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    Label* lbMedicoId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // The current plan line's refusal to be ticked ("" when it may be).
    QString tickRefusal() const;
    bool selected() const;
    void select();
    void unselect();
    void untick();
    bool FLoading = false;
};
