#pragma once
// The print of one filing ("Imprimir Radicado"): the filing, its insurer and numbers
// named on the page; printed (the dialog closes), previewed or its design changed.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmObjectionFilings;
class TdmPrint;

class TfrmObjectionFilingsImpr : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmObjectionFilingsImpr(QObject* AOwner = nullptr);
    ~TfrmObjectionFilingsImpr() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbRadicaId = nullptr;
    Label* lbNombreFdo = nullptr;
    Label* lbRadicado = nullptr;
    Label* lbRadicaEnt = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    TdmObjectionFilings* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
};
