#pragma once
// What the two line editors of purchase documents share (the purchase line editor and
// the editor of entry-remission returns): the line record and the document's header,
// the unit list of the product, the inventory-detail page, and the product typed looked
// up with its stock in the document's warehouse.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class ImageComboBox;
class QLabel;
class QStackedWidget;
class TClientDataSet;
class TDataSource;
class TdmPurchaseInvoices;

class PurchaseLineEditorBase : public TfrmBase {
    Q_OBJECT
public:
    ~PurchaseLineEditorBase() override;

    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QLabel* lbSaldoTit = nullptr;
    QLabel* lbSaldo = nullptr;
    ImageComboBox* dbUnidadCPra = nullptr;
    QStackedWidget* pcDetalle = nullptr;   // 0 none, 1 lot, 2 size and colour, 3 serial

protected:
    explicit PurchaseLineEditorBase(QObject* AOwner);

    // The detail page of an inventory-detail kind (first character; empty counts as "S"):
    // 0 none, 1 lot "L", 2 size and colour "T", 3 serial "E".
    static int detailPage(const QString& ADetalleInv);
    // The unit list: the inventory unit, the two alternate ones when given, then the
    // line's own purchase unit when the list lacks it; the line's unit chosen.
    void CargarUnidadesProducto(const QString& AInv, const QString& AAlt1, const QString& AAlt2);
    // The product typed, with its stock in the header's warehouse, into tbProducto (its
    // prices into tbPrecio); refused with ANotFound when the server knows no such code.
    // The stock shows beside it when there is some.
    TClientDataSet* BuscarProducto(const QString& AText, const QString& ANotFound);
    // Reads "Operacion", "TipoDocId", "Documento" and "ItemId" (0 when missing).
    void LeerParametros(StringList& AParams);
    // getItemCompra of the line: "result" into tbRegistro (with its extra columns),
    // "Factura" into tbFactura; further members of the reply are read by the caller
    // (the call is left open).
    void CargarRegistro();

    QString line(const QString& AField) const;
    QString headerText(const QString& AField) const;
    void setLine(const QString& AField, const QVariant& AValue);

    QString FTipoDocId;
    qint64 FDocumento = 0;
    qint64 FItemId = 0;
    TRecOperation FOperacion = rcAdd;
};
