#pragma once
// "Anular Lista de Precios": the cause for which a price list is voided. The voided
// header goes back to the list of price lists, which puts it in place of its row.
#include "framework/formfoundation/frmBaseUnt.h"

class Memo;
class QPushButton;
class TdmPriceLists;

class TfrmPriceListsAnul : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPriceListsAnul(QObject* AOwner = nullptr);

    // A PrecioId that is missing or not a number refuses to open the dialog.
    void doCreateForm(StringList& AParams) override;
    // The cause is required; the server voids the list and answers with its header.
    void btAceptarClick();

    int FPrecioId = 0;
    Memo* mmCausaAnul = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmPriceLists* dmLocal = nullptr;
};
