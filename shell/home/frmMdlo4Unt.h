#pragma once
// The health module's panel in Home ("Gestión Salud"): the session's work place (site,
// service, area, data view) and the link that changes it.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class LinkLabel;
class TClientDataSet;
class TDataSource;

class TfrmMdlo4 : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMdlo4(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    // The work-place dialog; its result becomes the session's parameters.
    void lkModificarClick();

    LinkLabel* lkModificar;
    GridView* tvParams;
    TDataSource* dsParamsMdl;
    TClientDataSet* tbParamsMdl;

private:
    void mostrarParametros();
};
