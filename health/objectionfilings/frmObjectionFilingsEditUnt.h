#pragma once
// The filing editor ("Radicado"): a new filing (open, new objections, dated on the
// server's day), a filing changed, voided with its cause or only shown. The insurer is
// checked by its code and the insurer's own filing number is looked for among the
// insurer's filings (a warning only); every save computes the answer deadline in
// working days.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmObjectionFilingsEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmObjectionFilingsEdit(QObject* AOwner = nullptr);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;
    void beforeSave() override;
    void afterSave() override;

private:
    // The insurer's filing number already registered for the same insurer: a warning.
    void dbRadicaEntPropertiesValidate(const QString& ANumero);
    // The deadline of the record's filing date and objection type into FechLimite.
    void ActualizarFechaLimit();

    QDateTime FFechaSys;   // the server's date and time of the load
    bool FAnulando = false;
};
