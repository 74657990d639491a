#pragma once
// The tax rates of one tax type ("Tarifas de I.V.A.", "Tarifas Retención I.C.A."...): the
// list opened with the type's code in "OpcionId", also the tax-rate pick list of other
// modules ("RETURN=SI" returns the chosen CodigoTar). Each type is a program of its own
// for the rights.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmInventorySettingsTImp : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmInventorySettingsTImp(QObject* AOwner = nullptr);

    QString FOpcionId;     // the tax-type code received
    int FTipoImpto = 0;    // its number

protected:
    // The type, the caption and the right of the type, before the rights and the load.
    void afterCreate(StringList& AParams) override;
};
