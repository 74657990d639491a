#pragma once
// The claim form of one invoice item of an accident claim ("Imprimir FURIPS"): the
// victim, the invoice and the insurer named on the page; printed (the form closes),
// previewed or its design changed.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmAccidentClaimForm;

class TfrmAccidentClaimFormImpr : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormImpr(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormImpr() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbHistoria = nullptr;
    Label* lbNombre = nullptr;
    Label* lbFactura = nullptr;
    Label* lbAseguradora = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    void MostrarEncabezado();

    TdmAccidentClaimForm* dmLocal = nullptr;
};
