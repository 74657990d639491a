#pragma once
// The co-payment and moderating-fee table per year, regime and affiliation level, and
// its editor, whose level list always offers the seven levels.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmHealthSettingsCpgE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsCpgE(QObject* AOwner = nullptr);

protected:
    void afterLoad() override;
};
