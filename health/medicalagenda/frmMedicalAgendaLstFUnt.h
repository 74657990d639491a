#pragma once
// "Buscar Lista de Espera": the criteria of the waiting list: the dates, the site (the
// session's at first), the patient, the service and the state. Kept by the list and
// shown again at every search with what was typed.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class TFindHosp;
class TdmMedicalAgenda;

class TfrmMedicalAgendaLstF : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaLstF(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edSedeId = nullptr;
    Label* lbNombreSede = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    Label* lbNombreBen = nullptr;
    LookupComboBox* edProductoId = nullptr;
    Label* lbNombreProd = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
};
