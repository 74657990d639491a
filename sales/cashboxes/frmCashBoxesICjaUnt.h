#pragma once
// The closing print of a cash box ("Imprimir Cuadre Caja"): the box, its movements
// ordered by payment form, its count and the summary by payment form, on the graphic
// design or, checked, on the dot-matrix one printed as text.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmCashBoxes;
class TdmPrint;

class TfrmCashBoxesICja : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmCashBoxesICja(QObject* AOwner = nullptr);
    ~TfrmCashBoxesICja() override;

    void doCreateForm(StringList& AParams) override;
    // The box's header lines.
    void MostrarDatosCaja();

    Label* lbCajaId = nullptr;
    Label* lbCodigoUsr = nullptr;
    Label* lbPuestoPC = nullptr;

    TdmCashBoxes* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FCajaId = 0;

protected:
    void imprimir(int ATag) override;
};
