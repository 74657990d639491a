#pragma once
// "Esatdo de la Cita": sets the appointment state of one appointment and, optionally,
// ties it to an admission of the patient that has no discharge yet. Opened by the
// booking board with "CitaId", "IngresoId" (0 = none) and "CausaEst"; on acceptance it
// returns the server's row as "Cita" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class PageControl;
class QPushButton;
class TabSheet;
class TdmMedicalAgenda;

class TfrmMedicalAgendaEstC : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaEstC(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaEstC() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsEstado = nullptr;
    ImageComboBox* dbEstado = nullptr;    // "Estado :"
    ImageComboBox* dbIngreso = nullptr;   // "Ingreso :"
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    int FCitaId = 0;
    QString FCausaEst;
    QString FIngresoId;
};
