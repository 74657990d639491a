#pragma once
// "Buscar Agenda": the criteria of the agenda definitions' list: the dates, the site
// (the session's at first), the professional and the service. Kept by the list and
// shown again at every search with what was typed.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class Label;
class LookupComboBox;
class QPushButton;
class TFindHosp;
class TdmMedicalAgenda;

class TfrmMedicalAgendaFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edSedeId = nullptr;
    Label* lbNombreSede = nullptr;
    LookupComboBox* edPersonalId = nullptr;
    Label* lbNombreUsr = nullptr;
    LookupComboBox* edProductoId = nullptr;
    Label* lbNombreProd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
};
