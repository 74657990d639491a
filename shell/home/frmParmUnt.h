#pragma once
// Home's work-place dialog ("Puesto de Trabajo"): the health page of the period
// dialog alone; the server's answer goes back as the result line "Params".
#include "framework/formfoundation/frmBaseUnt.h"

class PageControl;
class QPushButton;
class TClientDataSet;
class TTCPClient;
class WorkPlacePage;

class TfrmParm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmParm(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TTCPClient* svrCont = nullptr;
    TTCPClient* svrFind = nullptr;
    PageControl* pcDatos;
    WorkPlacePage* pnSalud;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
