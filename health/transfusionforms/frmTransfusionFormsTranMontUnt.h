#pragma once
// "Toma de signos vitales": one vital-sign record of a unit in transfusion (heart rate,
// temperature, systolic and diastolic pressure, infusion rate, observation, time), new
// (0), modified (1), deleted (2) or viewed (6). A new record is stamped with the
// transfusion's stage: "PRE" before it starts, "DUT" during it, "POS" after its end.
// On acceptance it hands back the saved record as "Registro" with the operation.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class CalcEdit;
class DateEdit;
class Memo;
class PageControl;
class QPushButton;
class QWidget;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmTransfusionForms;
class TimeEdit;

class TfrmTransfusionFormsTranMont : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTransfusionFormsTranMont(QObject* AOwner = nullptr);
    ~TfrmTransfusionFormsTranMont() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmTransfusionForms* dmLocal = nullptr;
    TClientDataSet* tbDatosI = nullptr;
    TDataSource* dsAtencion = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsCaptura = nullptr;
    Memo* dbObservacion = nullptr;
    DateEdit* dbFechaAdm = nullptr;
    TimeEdit* dbHoraAdm = nullptr;
    CalcEdit* FrecuenciaCard = nullptr;
    CalcEdit* Temperatura = nullptr;
    CalcEdit* PresionArtS = nullptr;
    CalcEdit* PresionArtD = nullptr;
    Memo* dbVelocidadInf = nullptr;
    QWidget* pnBotones = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int FReservId = 0;
    int FComponenTrsId = 0;
    int FItemId = 0;
    int FRegistroId = 0;
    QDateTime FFechaIni;
    TRecOperation FOperacion = rcAdd;

private:
    void CrearRegistroNuevo();
};
