#pragma once
// "Inicio Transfusión": the start of one unit's transfusion, or, once it has started,
// its end ("Finalizar Transfusión") with the motive and the volume transfused. Opened
// by the transfusion monitor with the line's SolicitaId, ComponentId and ItemId; on
// acceptance it hands back the updated line as "Medicamento" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class PageControl;
class QPushButton;
class QWidget;
class TabSheet;
class TClientDataSet;
class TdmTransfusionForms;
class TimeEdit;

class TfrmTransfusionFormsTranInic : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTransfusionFormsTranInic(QObject* AOwner = nullptr);
    ~TfrmTransfusionFormsTranInic() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmTransfusionForms* dmLocal = nullptr;
    TClientDataSet* tbParamsI = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsCaptura = nullptr;
    DateEdit* edFechaIni = nullptr;
    TimeEdit* edHoraIni = nullptr;
    QWidget* pnMotivo = nullptr;
    ImageComboBox* edCausaE = nullptr;
    CalcEdit* edVolumenTrsf = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int FReservId = 0;
    int FComponenTrsId = 0;
    int FItemId = 0;
    QDateTime FFechaIni;
    QDateTime FInicio;   // when the unit's transfusion started (invalid: not yet)
    TRecOperation FOperacion = rcNone;
    QString FEstado;
    QString FCausaE;
};
