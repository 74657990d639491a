#pragma once
// The print of one transport claim ("Imprimir Formulario FURTRAN"): the transfer's date,
// driver and person transported named on the page; printed (the form closes), previewed
// or its design changed.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmAccidentClaimForm;

class TfrmAccidentClaimFormIFur : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormIFur(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormIFur() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbFecha = nullptr;
    Label* lbConductor = nullptr;
    Label* lbTrasladado = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    void MostrarDatosFurtran();

    TdmAccidentClaimForm* dmLocal = nullptr;
    qint64 FFurtranId = 0;
};
