#pragma once
// The bed inventory of each location, grouped by site and location, and the bed
// editor whose location list follows the chosen site.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmHealthSettingsCamE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsCamE(QObject* AOwner = nullptr);

    // Refills the location combo with the locations of the site (none without a site).
    void getUbicacionesXSede(int ASedeId);

protected:
    void afterBuild() override;
    void afterLoad() override;

private:
    void SedeIdChange();
};
