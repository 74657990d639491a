#pragma once
// "Solicitud a Farmacia": the medicines and materials of a saved management plan
// ("IngresoId", "NovedadId") with the quantity ordered and the one already requested;
// the user sets this request's quantity of each (0 to 100) and the server generates the
// request, handed back as the object line "Solicitud".
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TdmPatientAdmission;

class TfrmPatientAdmissionReqs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionReqs(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionReqs() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    // The most one request asks of a line.
    static constexpr int kMaxCantidad = 100;

    int FIngresoId = 0;
    int FNovedadId = 0;
    TdmPatientAdmission* dmLocal = nullptr;
    TClientDataSet* tbSolicitudFld = nullptr;   // definitions only: CantidadReq
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
