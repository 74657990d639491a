#pragma once
// The print of one package ("Imprimir Paquete de Facturas"): the package's header and
// its invoices, ordered by their position in the package or by invoice, printed,
// previewed or its design changed. The order chosen is offered again next time.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class ImageComboBox;
class Label;
class TdmInvoicePackages;
class TdmPrint;

class TfrmInvoicePackagesIPqt : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmInvoicePackagesIPqt(QObject* AOwner = nullptr);
    ~TfrmInvoicePackagesIPqt() override;

    void doCreateForm(StringList& AParams) override;

    // The detail's order for the chosen order value ("1" item, "2" invoice).
    static QString ordenDetalle(const QString& AOrden);

    Label* lbPaqueteId = nullptr;
    Label* lbEntidad = nullptr;
    ImageComboBox* cbOrdenarIpqt = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    TdmInvoicePackages* dmLocal = nullptr;
    int FPaqueteId = 0;
};
