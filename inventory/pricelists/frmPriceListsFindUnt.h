#pragma once
// "Buscar Listas de Precios": the period, the state and the code of the lists to show.
// The list of price lists keeps it between searches; its result lines are the list's
// search criteria. The promotions' search ("Buscar Promociones") is the same dialog
// with its own texts.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class QPushButton;
class TdmPriceLists;
class TextEdit;

// What the two searches call their window, page, state choices and code box.
struct PriceListsFindTexts {
    const char* objectName;
    const char* caption;
    const char* page;
    const char* stateLabel;
    const char* states[3];   // all ("TD"), active ("AC"), the other state
    const char* otherState;  // "AN" voided lists, "SU" blocked promotions
    const char* codeLabel;
};

class TfrmPriceListsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPriceListsFind(QObject* AOwner = nullptr);
    TfrmPriceListsFind(const PriceListsFindTexts& ATexts, QObject* AOwner);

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
    void build(const PriceListsFindTexts& ATexts);

    TdmPriceLists* dmLocal = nullptr;
};

// "Buscar Promociones": the period, the state and the code of the promotions to show.
class TfrmPriceListsFinP : public TfrmPriceListsFind {
    Q_OBJECT
public:
    explicit TfrmPriceListsFinP(QObject* AOwner = nullptr);
};
