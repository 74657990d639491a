#pragma once
// The site editor: the site's look-ups, its enabled REPS services and its logo.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class GridView;
class QGroupBox;
class ServerPhoto;
class QPushButton;
class TDataSource;
class TdmHealthSettings;

class TfrmHealthSettingsSeEd : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsSeEd(QObject* AOwner = nullptr);
    ~TfrmHealthSettingsSeEd() override;

    // "Agregar ": the service found by the look-up joins the site's list (once).
    void btAgregarClick();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void afterSave() override;

private:
    TdmHealthSettings* dm() const;
    void EliminarServicio();

    QPushButton* btAgregar = nullptr;
    GridView* gvReps = nullptr;
    TDataSource* dsReps = nullptr;
    ServerPhoto* FLogo = nullptr;   // gbLogo: imLogo, btCargarLogo, btBorrarLogo
};
