#pragma once
// "Procedimiento": adds, changes or removes one further procedure line of an
// appointment (besides its main procedure). Opened by the booking form with
// "Operacion" (0 new, 1 modify, 2 delete), "CitaId" and "ItemId"; the server stores the
// line on acceptance and its row comes back as "Producto" with the opening operation.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class Label;
class LookupComboBox;
class Memo;
class PageControl;
class QPushButton;
class TDataSource;
class TFindHosp;
class TabSheet;
class TdmMedicalAgenda;

class TfrmMedicalAgendaProc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaProc(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaProc() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    TDataSource* dsCitaProc = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsDatos = nullptr;
    LookupComboBox* dbProcedimId = nullptr;   // the procedure code
    Label* lbNombreProd = nullptr;
    CalcEdit* dbCantidad = nullptr;
    Memo* dbDescripcion = nullptr;            // "&Observación :"
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    TRecOperation Operacion() const { return FOperacion; }

private:
    TRecOperation FOperacion = rcNone;
    int FCitaId = 0;
    int FItemId = 0;
    TFindHosp* FFindHosp = nullptr;
};
