#pragma once
// "Toma de signos vitales" of the morbidity monitor: one vital-sign record of a unit, with
// the moment it was taken, and the transfusion reaction recorded in the same form (its
// tab shown while "Reacciones" is "SI"). It hands back the saved record and the updated
// line. Operation 4 suspends: "Suspender Medicamento", a new record dated today.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class ImageComboBox;
class PageControl;
class QPushButton;
class QWidget;
class TCheckGroup;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmMorbidityForms;
class TimeEdit;

class TfrmMorbidityFormsAdmTfs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMorbidityFormsAdmTfs(QObject* AOwner = nullptr);
    ~TfrmMorbidityFormsAdmTfs() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The reaction tab follows the answer to "Reacciones".
    void ReaccionesClick();

    TdmMorbidityForms* dmLocal = nullptr;
    int FReservId = 0;
    int FComponenTrsId = 0;
    int FItemId = 0;
    int FRegistroId = 0;
    QDateTime FFechaIni;
    int FOperacion = 0;
    TClientDataSet* tbEtapa = nullptr;

    PageControl* pcDatos = nullptr;
    TabSheet* tsSignos = nullptr;
    TabSheet* tsReaccion = nullptr;
    TimeEdit* dbHoraAdm = nullptr;
    ImageComboBox* dbMomentoMuestra = nullptr;
    TCheckGroup* Reacciones = nullptr;
    QWidget* pnBotones = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsAtencion = nullptr;

private:
    void CrearRegistroNuevo(bool ASoloFecha);
    void ValidarDatos();
    // A stored record shows its reaction as it was recorded.
    void MostrarReaccion();
    QWidget* control(const char* AName) const;
};
