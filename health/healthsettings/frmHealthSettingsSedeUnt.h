#pragma once
// The site editor: the site's look-ups, its enabled REPS services and its logo.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class GridView;
class ImageBox;
class QGroupBox;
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
    // Whether the logo was changed by the user since it was loaded.
    bool logoModificado() const { return FModLogo; }

protected:
    void afterBuild() override;
    void afterLoad() override;
    void afterSave() override;

private:
    TdmHealthSettings* dm() const;
    void CargarLogo();
    void GuardarLogo(int ASedeId);
    void EliminarServicio();

    QPushButton* btAgregar = nullptr;
    GridView* gvReps = nullptr;
    TDataSource* dsReps = nullptr;
    QGroupBox* gbLogo = nullptr;
    ImageBox* imLogo = nullptr;
    bool FModLogo = false;
    bool FCargandoLogo = false;
};
