#pragma once
// "Administrar Medicamento": records one dose of an ordered medicine, or modifies,
// deletes or suspends one. Opened by the medication sheet with "IngresoId", "NovedadId",
// "ItemId", "RegistroId", "FechaAdm" (the dose time; none: the server's time) and
// "Operacion" (0 new, 1 modify, 2 delete, 4 suspend). On accept it hands back the order
// line as the server left it ("Medicamento"), the administration record ("Registro")
// and "Operacion" (0 after a suspension, which the sheet appends as a record).
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>

class CalcEdit;
class CheckBox;
class DateEdit;
class DateTimeEdit;
class ImageComboBox;
class Label;
class Memo;
class QPushButton;
class SpinEdit;
class TabSheet;
class TDataSource;
class TimeEdit;
class TdmPatientAdmission;

class TfrmPatientAdmissionAdmM : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionAdmM(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionAdmM() override;

    void doCreateForm(StringList& AParams) override;

    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void SuspenderRegistro();
    void MostrarDatosForma();
    void cbIndDosisPropertiesChange();
    void edHoraPropertiesChange();
    void dbCantidadExit();
    void btAceptarClick();

    // The dose is typed in the administration unit (DosisAdm) instead of the inventory's.
    bool porDosis() const;

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FItemId = 0;
    int FRegistroId = 0;
    int FOperacion = 0;
    QDateTime FFechaIni;
    Currency FcantidadAnte;

    TDataSource* dsAtencion = nullptr;
    TDataSource* dsNovedad = nullptr;
    TabSheet* tsAtencion = nullptr;
    Label* lbNombreProd = nullptr;
    Label* lbUnidad = nullptr;
    Label* lbDescripcion = nullptr;
    Label* lbCantidad = nullptr;
    CalcEdit* dbCantidad = nullptr;
    Memo* dbObservacion = nullptr;
    DateEdit* dbFechaAdm = nullptr;
    TimeEdit* edHoraAdm = nullptr;
    SpinEdit* edHora = nullptr;
    DateTimeEdit* dbFechaSig = nullptr;
    Label* lbLote = nullptr;
    ImageComboBox* cbLote = nullptr;
    CheckBox* cbIndDosis = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildControls();
    // Every editor of the tab enabled or not.
    void setEditorsEnabled(bool AEnabled);
    QDateTime fechaAdministracion() const;
    QString FCaption;
};

// "Lote Número": picks a batch of a product in a warehouse ("ProductoId", "BodegaId",
// "CodigoProd", "DetalleInv"); a batch typed must exist there. Hands back "LoteNro".
class TFindCont4;
class LookupComboBox;

class TfrmPatientAdmissionLote : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionLote(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionLote() override;

    void doCreateForm(StringList& AParams) override;
    // The refusal of a typed batch ("" = accepted; an empty text is accepted).
    QString cbLoteNroValidate(const QString& ALoteNro);
    void btAceptarClick();

    TdmPatientAdmission* dmLocal = nullptr;
    TFindCont4* FFindCont = nullptr;
    QString FDetalleInv;
    int FProductoId = 0;
    int FBodegaId = 0;

    Label* lbCodigoProd = nullptr;
    LookupComboBox* cbProductoId = nullptr;
    Label* lbLoteNro = nullptr;
    LookupComboBox* cbLoteNro = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
