#pragma once
// "Inicio Transfusión" of the morbidity monitor: the start of one unit's transfusion, or
// its end ("Finalizar Transfusión") with a cause from the server's list. The line keeps
// its own state: the server decides the new one.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class DateEdit;
class ImageComboBox;
class PageControl;
class QPushButton;
class QWidget;
class TabSheet;
class TdmMorbidityForms;
class TimeEdit;

class TfrmMorbidityFormsInicTfs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMorbidityFormsInicTfs(QObject* AOwner = nullptr);
    ~TfrmMorbidityFormsInicTfs() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmMorbidityForms* dmLocal = nullptr;
    int FReservId = 0;
    int FComponenTrsId = 0;
    int FItemId = 0;
    QDateTime FFechaIni;   // the server's time at opening
    TRecOperation FOperacion = rcAdd;
    QDateTime FFechaI;     // the line's start
    QString FEstado;
    QString FCausaE;

    PageControl* pcDatos = nullptr;
    TabSheet* tsCaptura = nullptr;
    DateEdit* edFechaIni = nullptr;
    TimeEdit* edHoraIni = nullptr;
    QWidget* pnMotivo = nullptr;
    ImageComboBox* edCausaE = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
