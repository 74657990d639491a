#pragma once
// The tariff manual of a contract ("Manual Tarifario"): the rows of the price list the
// contract names as its tariff, each with its list price and the price the contract
// pays for it (worked out on the client as the rows arrive), searched by tariff code,
// product and description through the price lists' search dialog.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

#include <cstdint>

class TfrmHealthContractsLsta : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmHealthContractsLsta(QObject* AOwner = nullptr);

    // The contract, then its price list and rows, in one load.
    void doUpdateForm(StringList& AParams) override;
    void acBuscarExecute();

    Action* acBuscar = nullptr;
    QLabel* lbContrato = nullptr;
    QLabel* lbLista = nullptr;
    QLabel* dbVigencia = nullptr;
    QLabel* dbPorcenta = nullptr;

    int FPrecioId = 0;
    int64_t FSalarioMin = 0;   // the minimum wage x 10000

protected:
    void createActions() override;

private:
    void mostrarEncabezado();

    SearchDialogBinding FFormFind;
};
