#pragma once
// "Buscar Contratos": the period, client, state and number of the contracts to show.
// The contract list keeps it between searches; its result lines are the list's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class TFindCont;
class TdmServiceOrders;
class TextEdit;

class TfrmServiceOrdersFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmServiceOrdersFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // One line per filter set, in order: FECHAINI, FECHAFIN (short dates), CONTRATONRO,
    // TERCEROID (the client found) and ESTADO unless "Todos los Contratos" is chosen.
    void btBuscarClick();
    // The client's code: its id into the box's Tag (0 first) and its name beside it.
    void edTerceroIdValidate(QVariant& AValue, QString& AErrorText, bool& AError);

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    Label* lbNombreTerc = nullptr;
    ImageComboBox* cbEstado = nullptr;
    TextEdit* edContratoNro = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmServiceOrders* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};
