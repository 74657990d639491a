#pragma once
// The working period, the branch and, for health work, service, site, location and
// data view of the session.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class QPushButton;
class SpinEdit;
class StringList;
class TabSheet;
class TClientDataSet;
class TTCPClient;
class WorkPlacePage;

class TfrmPerd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPerd(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TTCPClient* svrCont = nullptr;
    TTCPClient* svrFind = nullptr;
    StringList* FModulos = nullptr;
    QString FActiveTab;

    PageControl* pcDatos;
    TabSheet* tsPeriodo;
    TabSheet* tsSalud;
    ImageComboBox* cbPerMes;
    SpinEdit* edPerAno;
    ImageComboBox* cbSucursalId;
    // The health page: service, site, location and data view (dbTipoSerId, dbSedeId, ...).
    WorkPlacePage* pnSalud;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbTrabajo;

private:
    bool saludVisible() const;
};
