#pragma once
// "Seleccionar Cita": books a waiting-list entry into a free slot. The desk picks a
// service, a day (or several) on the month calendar, whose days with agenda are marked,
// and one of the free slots of those days listed by professional. Opened with the
// entry as the object "Registro"; on acceptance the server books the slot for the entry,
// its reply comes back as "Lista" with "Operacion=1", and only then does the entry
// record take the slot's fields.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDate>

class DateNavigator;
class GridView;
class ImageComboBox;
class PageControl;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmMedicalAgenda;

class TfrmMedicalAgendaAgen : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaAgen(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaAgen() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void cbProductoPropertiesChange();
    void clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast);
    void CargarAgendaCal();
    void CargarCitas();
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    TDataSource* dsCita = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsCita = nullptr;
    ImageComboBox* cbProducto = nullptr;   // "Servicio"
    DateNavigator* clFecha = nullptr;
    GridView* tvDatos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    QDate FechaIni() const { return FFechaIni; }
    QDate FechaFin() const { return FFechaFin; }

private:
    // The opener's entry, edited once the server booked the slot.
    TClientDataSet* FRegistro = nullptr;
    int FRegistroId = 0;
    int FSedeId = 0;
    int FProductoId = 0;
    QDate FFechaIni;   // invalid before the first selection
    QDate FFechaFin;
    bool FCargando = false;
};
