#pragma once
// "Imprimir Lista de Precios": one price list printed, previewed or designed, its items
// ordered by product group and name, optionally within a range of product groups, with
// its prices with or without VAT.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class CheckBox;
class LookupComboBox;
class TFindCont3;
class TdmPrint;
class TdmPriceLists;

class TfrmPriceListsILis : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmPriceListsILis(QObject* AOwner = nullptr);
    ~TfrmPriceListsILis() override;

    void doCreateForm(StringList& AParams) override;
    // The filter row the print sends: the group range (an empty one takes in every group,
    // a final group every code that begins with it) and the VAT choice.
    void CargarDatosInforme();

    int FPrecioId = 0;
    Label* lbCodigoLst = nullptr;
    LookupComboBox* edGrupoIni = nullptr;
    LookupComboBox* edGrupoFin = nullptr;
    Label* lbNombreGrpIni = nullptr;
    Label* lbNombreGrpFin = nullptr;
    CheckBox* cbPreciosIva = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    QWidget* grupo(const char* AName, const char* ALabel, LookupComboBox*& ACombo, Label*& AShown);

    TdmPriceLists* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TFindCont3* FFindCont = nullptr;
};
