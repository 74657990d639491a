#pragma once
// The StockInquiry module's data module: every form of the module makes its own, owned by
// the form. It works out the client's figures of the rows as they are loaded: a balance
// row's available quantity and pending orders with its family's and warehouse's code and
// name, and a stock-card row's entry or exit, unit cost and document number.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kStockInquiryBpl = QStringLiteral("STOCKINQUIRY.BPL");

class TdmStockInquiry : public ModuleData {
    Q_OBJECT
public:
    explicit TdmStockInquiry(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // balance rows, or the lot record being edited
    TClientDataSet* tbParams;     // the one parameter record sent as "Params"
    TClientDataSet* tbBodega;     // warehouses, indexed on BodegaId
    TClientDataSet* tbFamilia;    // product families, indexed on FamiliaId
    TClientDataSet* tbTrabajo;    // scratch: code checks, header rows, the saved lot
    TClientDataSet* tbDatosFld;   // fields added to the balance rows
    TClientDataSet* tbDetalle;    // lot rows of a product (the product row of the lot editor)
    TClientDataSet* tbMovtoFld;   // fields added to the stock-card rows
    TClientDataSet* tbPeriodo;    // periods in which the product moved
    TClientDataSet* tbInforme;    // stock-card rows

    // A balance row being posted (only when it has Disponible): Disponible = Cantidad -
    // BodegaAPed, SaldoPed = Pedidos - BodegaAPed, then the family's and the warehouse's
    // code and name when the row has their ids (a family not found is skipped, a warehouse
    // not found leaves them empty).
    void tbDatosBeforePost(TClientDataSet& ARow);
    // A stock-card row being posted: CantidadInv as Salida ("S") or Entrada, the unit cost
    // of a positive quantity, and the document ("TR -" and the transfer, else type-number).
    static void tbInformeBeforePost(TClientDataSet& ARow);
};

ModuleData* makeStockInquiryData(QObject* owner);
