#pragma once
// "Buscar Listas de Precios": the period, the state and the code of the lists to show.
// The list of price lists keeps it between searches; its result lines are the list's
// search criteria.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class QPushButton;
class TdmPriceLists;
class TextEdit;

class TfrmPriceListsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPriceListsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // One line per filled box: FECHAINI, FECHAFIN (short dates), CODIGOLST, and ESTADO
    // unless "Todas las Listas de Precios" is chosen. An empty search is allowed.
    void btBuscarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    TextEdit* edCodigoLst = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmPriceLists* dmLocal = nullptr;
};
