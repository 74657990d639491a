#pragma once
// What the two line editors of purchase documents share (the purchase line editor and
// the editor of entry-remission returns): the line record and the document's header,
// the unit list of the product, the inventory-detail page, and the product typed looked
// up with its stock in the document's warehouse.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include "platform/rtl/Currency.h"

class ImageComboBox;
class Label;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QStackedWidget;
class TClientDataSet;
class TDataSource;
class TField;
class TdmPurchaseInvoices;

class PurchaseLineEditorBase : public TfrmBase {
    Q_OBJECT
public:
    ~PurchaseLineEditorBase() override;

    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QLabel* lbSaldoTit = nullptr;
    QLabel* lbSaldo = nullptr;
    LookupComboBox* dbProductoId = nullptr;
    Label* dbNombreProd = nullptr;
    ImageComboBox* dbUnidadCPra = nullptr;
    QStackedWidget* pcDetalle = nullptr;   // 0 none, 1 lot, 2 size and colour, 3 serial

protected:
    explicit PurchaseLineEditorBase(QObject* AOwner);

    // The product row at `row` of the grid (code, name) and the stock row under it, with
    // the stock's caption; `row` moves past them.
    void CrearFilaProducto(QWidget* AParent, QGridLayout* AGrid, int& row, const QString& ASaldoCaption);
    // A new line: the record emptied and one row posted with the document's key, quantity
    // 1, price 0, no production cost and no production order, plus AExtra's values.
    void NuevoRegistro(const QList<std::pair<const char*, QVariant>>& AExtra);
    // Sends the line with the operation (TInventar.ActualizarCompraItem) and sets the
    // results "Producto" (the saved line, the list cleared first), "Factura" and "Operacion".
    void EnviarRegistro();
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
    // An amount into the line exactly as worked out.
    void setLineMoney(const QString& AField, const Currency& AValue);

    QString FTipoDocId;
    qint64 FDocumento = 0;
    qint64 FItemId = 0;
    TRecOperation FOperacion = rcAdd;

private:
    // The line's field, the line put into edit; nothing without a line or such a field.
    TField* lineFieldToWrite(const QString& AField);
};
