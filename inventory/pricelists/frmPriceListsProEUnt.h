#pragma once
// " Promoción ": one discount promotion created, modified, deleted or copied as a new
// one: its code, kind (on the price or on the VAT), name, description, the range of
// product groups (detail groups only), the dates and hours, the days of the week, the
// discount (0 to 100) and the caps on quantity and unit price.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class CheckBox;

class TfrmPriceListsProE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsProE(QObject* AOwner = nullptr);

    // The day boxes (dbDia1 Sunday ... dbDia7 Saturday), on DiaAplica's row.
    CheckBox* dbDia[7] = {};

protected:
    void afterBuild() override;
    void extraChecks() override;
    // The days checked become DiaAplica.
    void beforeSave() override;
};
