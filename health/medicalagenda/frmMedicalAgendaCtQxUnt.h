#pragma once
// "Asignar Quirófano": one surgery scheduled in an operating room: the professional, the
// patient, the procedure, start and end, admission type, pre-anaesthesia date and
// remarks. Opened by the surgery agenda with "SedeId", "SalaId" and "Fechaini" for a new
// booking, or with "Operacion" (1 modify, 2 release) and "AgendaQxId"; on acceptance the
// booking goes to the server and the saved row comes back as "Agenda" with the operation.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class PickListOpener;
class QPushButton;
class QWidget;
class TDataSource;
class TFindCont3;
class TFindHosp;
class TdmMedicalAgenda;
class TimeEdit;

class TfrmMedicalAgendaCtQx : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaCtQx(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindCont3* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
    TDataSource* dsRegistro = nullptr;
    QWidget* pnDatos = nullptr;
    LookupComboBox* dbCodigoUsr = nullptr;
    Label* lbNombreUsr = nullptr;
    LookupComboBox* dbBeneficiId = nullptr;
    Label* lbNombreBen = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* lbNombreProd = nullptr;
    DateEdit* dbFechaIni = nullptr;
    TimeEdit* dbHoraIni = nullptr;
    DateEdit* dbFechaFin = nullptr;
    TimeEdit* dbHoraFin = nullptr;
    ImageComboBox* dbTipoSerId = nullptr;
    DateEdit* dbFechaPreA = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int AgendaQxId() const { return FAgendaQxId; }
    TRecOperation Operacion() const { return FOperacion; }

private:
    void buildComponents();
    void bindChecks();

    int FAgendaQxId = 0;
    int FSedeId = 0;
    int FSalaId = 0;
    QDateTime FFechaini;
    TRecOperation FOperacion = rcNone;
};
