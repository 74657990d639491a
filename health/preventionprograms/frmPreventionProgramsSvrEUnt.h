#pragma once
// The editor of a programme's service ("Servicio "): the health product with its care
// form and the defaults of the consultation or of the procedure, which apply by the
// product's concept.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmPreventionProgramsSvrE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPreventionProgramsSvrE(QObject* AOwner = nullptr);

    // The concept rule: the consultation group is enabled for concept "01", the
    // procedure finality for "02" to "05", neither for any other (the values stay).
    void HabilitarParams(const QString& AConcepto);

protected:
    void afterBuild() override;
    void afterLoad() override;
};
