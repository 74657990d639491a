#pragma once
// The working period, the branch and, for health work, service, site, location and
// data view of the session.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class PageControl;
class QPushButton;
class SpinEdit;
class StringList;
class TabSheet;
class TClientDataSet;
class TextEdit;
class TTCPClient;

class TfrmPerd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPerd(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void dbTipoSerIdPropertiesChange();
    void dbSedeIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error);
    void dbUbicacionIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error);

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
    ImageComboBox* dbTipoSerId;
    TextEdit* dbSedeId;
    Label* lbNombreSede;
    TextEdit* dbUbicacionId;
    Label* lbNombreUbc;
    ImageComboBox* dbPerfilSld;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbTrabajo;

private:
    void clearUbicacion();
    CodeCheckEnv checkEnv();
    // The site and location codes, checked against the server as the catalogue editors do.
    CodeCheck FSedeCheck;
    CodeCheck FUbicacionCheck;
    bool saludVisible() const;
};
