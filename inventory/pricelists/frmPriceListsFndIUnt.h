#pragma once
// "Buscar Productos / Servicios": the tariff code, product code and description of the
// items to show, and how many at most. Its opener (the detail screen of a list, the
// tariff screen of insurer contracts) keeps it between searches; it asks the server
// nothing.
#include "framework/formfoundation/frmBaseUnt.h"

class QPushButton;
class CalcEdit;
class TextEdit;

class TfrmPriceListsFndI : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPriceListsFndI(QObject* AOwner = nullptr);

    // One line per filled box: CODIGOTAR, CODIGOPROD, NOMBREPROD, and REGISTROS when
    // above 0. Every box empty gives no line.
    void btBuscarClick();

    TextEdit* edCodigoTar = nullptr;
    TextEdit* edCodigoProd = nullptr;
    TextEdit* edNombreProd = nullptr;
    CalcEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
