#pragma once
// What the module's small dialogs share: their own data module on the session's
// connections, the key of the document line they work on, the line read and saved
// with one call each, the unit and price-list boxes of a line, and the supervisor's
// authorization asked before an operation the cashier may not do alone.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <utility>

class Action;
class CalcEdit;
class QKeyEvent;
class DataEditor;
class ImageComboBox;
class Label;
class QLabel;
class QVariant;
class LookupComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class StringList;
class TDataSource;
class TClientDataSet;
class TdmSalesInvoices;

namespace salesdlg {

// The dialog's own data module on the session's "client" connection (and "Find" when
// asked); refused with the text when there is no session.
TdmSalesInvoices* ownData(TfrmBase& AForm, bool AWithFind = false);

// The document line a dialog opens on: "Operacion", "TipoDocId", "Documento",
// "ItemId" (0 and empty when missing).
struct LineKey {
    TRecOperation operacion = rcAdd;
    QString tipoDocId;
    qint64 documento = 0;
    qint64 itemId = 0;
};
LineKey readLineKey(const StringList& AParams);

// TInventar.getItemFactura of the line: "result" into tbRegistro, "Factura" into
// tbFactura, "Precios" into tbPrecio, "Empresa" into tbEmpresa, and the rate lists
// when asked ("Tarifas", "TarifasCon", "TarifasBua", "TarifasCui"). A line to change or
// remove (any operation but rcAdd) that the reply leaves out raises an AppError.
void loadItem(TdmSalesInvoices& ADm, const LineKey& AKey, bool AWithRates = false);

// TInventar.ActualizarFacturaItem with tbRegistro and the operation (and ADetalle as
// "Detalle" when it is open and holds rows): the stored line into AStored, the header
// into AHeader; the form's results become "Producto" (the list cleared first),
// "Factura" and "Operacion".
void saveItem(TfrmBase& AForm, TdmSalesInvoices& ADm, TRecOperation AOperacion, TClientDataSet* AStored,
              TClientDataSet* AHeader, TClientDataSet* ADetalle = nullptr);

// Stores the document's header: TInventar.<AMethod> with the datasets given (name,
// dataset) and "Operacion" = 1; the answer goes to tbTrabajo, and the form's results
// become "Factura" (the list cleared first) and "Operacion" = 1.
void saveHeader(TfrmBase& AForm, TdmSalesInvoices& ADm, const QString& AMethod,
                std::initializer_list<std::pair<const char*, TClientDataSet*>> ADatasets);

// The unit box of a line: the inventory unit, the two alternate ones when given, then
// AExtra when the box lacks it and it is not empty. Its change handler is kept aside
// meanwhile.
void fillUnits(ImageComboBox& ABox, const QString& AInv, const QString& AAlt1, const QString& AAlt2,
               const QString& AExtra = QString());

// The price lists of tbPrecio (the dependent lists worked out first) as items
// "<CodigoLst> - <NombreLst>  (VIGENCIA : dd/mm/yyyy)" with the value PrecioId. With
// AOnlyPriced, a row without a price in the company's basis (PreciosIVA) is left out.
void fillPriceLists(ImageComboBox& ABox, TdmSalesInvoices& ADm, bool AOnlyPriced);

// The opener's lines (ADetalle, the object line "Detalle") copied whole into tbDetalle,
// the opener's current row kept; for a modified line (AOperacion rcMod) that row's
// number becomes FRecordEdit. Nothing when ADetalle is missing or closed.
void copyLines(TdmSalesInvoices& ADm, TClientDataSet* ADetalle, TRecOperation AOperacion);

// TInventar.getProductoXCodigoBalPrecio of the line's product in the header's store: the
// product into tbTrabajo, its price rows into tbPrecio.
void loadProductPrices(TdmSalesInvoices& ADm);
// The same for the product code ACodigo: the product into AProduct, its price rows into
// tbPrecio, and the lot the reply names ("LoteNro") into ALote when one is asked for.
void loadProductPrices(TdmSalesInvoices& ADm, const QString& ACodigo, TClientDataSet* AProduct, QString* ALote = nullptr);

// A price list chosen for the line in tbRegistro: its price and discount for the line's
// unit written into the line, and the minimum price shown beside the price (both labels
// hidden when the list sets none). Nothing without a list or a line.
void applyPriceList(TdmSalesInvoices& ADm, const QVariant& ALista, QLabel& ACaption, QLabel& AValue);

// The page of a dialog that asks one choice: a group box (its caption, objectName) with
// the box ABox after its caption, then "&Aceptar" and "Cancelar" below it; "&Aceptar"
// runs AAccept with errors shown.
QGroupBox* choicePage(TfrmBase& AForm, const QString& ATitle, const QString& APageName, const QString& ABoxName,
                      const char* ACaption, ImageComboBox*& ABox, QPushButton*& AOk, QPushButton*& ACancel,
                      std::function<void()> AAccept);

// A new line in tbRegistro (emptied first): the document's key, quantity 1, price 0, the
// header's date and warehouse, the price list (the workstation's when 1 or more, else the
// price row tbPrecio stands on, the header's replacing either when above 0), then
// AMore; posted.
void newLine(TfrmBase& AForm, TdmSalesInvoices& ADm, const LineKey& AKey,
             std::initializer_list<std::pair<const char*, QVariant>> AMore);
// The open outgoing remissions of the line's product for the client in the line's
// warehouse (TInventar.getRemSalidas, into tbConsigna) as items "<type>-<number> del
// dd/mm/yyyy  Saldo : <left> de <whole quantity>" valued by their position, the line's
// own (TrasladoOt, ItemOt) chosen; the box's change handler kept aside meanwhile.
void fillRemissions(TdmSalesInvoices& ADm, ImageComboBox& ABox, qint64 ATrasladoId);
// The remission chosen in ABox settles the line: its unit price and discount, and its
// remission and remission line.
void takeRemission(TdmSalesInvoices& ADm, const ImageComboBox& ABox);

// Rows offered to be ticked (lines of another document to take over): the field
// "Selected" and the text field ANumberField (20) added, every row unticked ("N") and
// its number ANumber(row) written, the first row current.
void offerRows(TClientDataSet& ARows, const QString& ANumberField, const std::function<QString(TClientDataSet&)>& ANumber);
// The ticked rows sent to the server to join the document: TInventar.<AMethod> with
// "TipoDocId", "Documento" and the ticked rows as AParam; the lines added, the header
// and the rows refused become the results "Registros" (the list cleared first),
// "Factura" and "Errores".
void sendTickedRows(TfrmBase& AForm, TdmSalesInvoices& ADm, TClientDataSet& ARows, const QString& AMethod,
                    const QString& ATipoDocId, qint64 ADocumento, const QString& AParam);
// The same with every row of ARows sent, each with its own tick.
void sendRows(TfrmBase& AForm, TdmSalesInvoices& ADm, TClientDataSet& ARows, const QString& AMethod,
              const QString& ATipoDocId, qint64 ADocumento, const QString& AParam);

// The rows shown through ASource, with the labels under the grid bound to the fields of
// the current row (those the rows have).
void showRows(TDataSource& ASource, TClientDataSet& ARows, std::initializer_list<std::pair<Label*, const char*>> ALabels);

// "MOD" on the module's program: without it "&Aceptar" and the dialog's page are
// disabled. Returns whether it is held.
bool grantModify(TfrmBase& AForm, QWidget& APage, QPushButton& AOk);

// The point of sale's program, where the supervisors' rights are asked.
inline const QString kPuntoVenta = QStringLiteral("SALESINVOICESPOS");

// The words of a point-of-sale right the supervisor's dialog checks.
inline const QString kEliminarProductos = QStringLiteral("ETM");
inline const QString kDescuentos = QStringLiteral("DTO");
inline const QString kAbrirCajon = QStringLiteral("ACM");

// Opens the supervisor's authorization for that option; true when it closed with OK.
bool authorize(TfrmBase& AOpener, const QString& AOpcion = kEliminarProductos);

// --- Steps the sale forms share (the invoice form and the touch point of sale)
// The focused line of tbDetalle removed on the server (TInventar.ActualizarFacturaItem,
// operation 2), then here; the header takes the totals answered.
void deleteFocusedLine(TdmSalesInvoices& ADm);
// A line dialog's results applied to tbDetalle: the "Producto" rows with the returned
// "Operacion" (new lines appended, changed ones replaced by ItemId).
void applyLineResults(TdmSalesInvoices& ADm, StringList& AResults);
// A dialog's "Factura" applied to the header as a modification, its key read back into
// ATipoDocId and ADocumento, and the form's results set to "Factura" and "Operacion" = 1.
void applyHeaderResults(TfrmBase& AForm, TdmSalesInvoices& ADm, StringList& AResults, QString& ATipoDocId,
                        qint64& ADocumento);
// The payment dialog opened modally with the lines; its results go to AOnPaid. True when
// it handed results back (and, with AOnlyOk, closed with OK) while the opener lives.
bool payDocument(TfrmBase& AOpener, StringList AParams, std::function<void(StringList&)> AOnPaid, bool AOnlyOk = false);
// The action a key of the lines grid stands for (Enter edits, Insert adds, Delete
// removes), none while the lines are being edited or with a modifier held.
Action* gridKeyAction(const QKeyEvent& AKey, TDataSource& ALines, Action* AEditar, Action* ANuevo, Action* AEliminar);
// The document of the header through the documents' print dialog, with the further
// lines: printed while it is made ("IMPRIMIR=SI" among them) or shown.
void printDocument(TfrmBase& AOpener, TdmSalesInvoices& ADm, const QStringList& ALines);

} // namespace salesdlg

// The frame of the dialogs that change one aspect of a line: the page " Producto " with
// the line's product (shown, not typed) and its name, the line read on opening and
// stored by "&Aceptar", which a dialog's own check runs first.
class SalesLineDialog : public TfrmBase {
public:
    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QGroupBox* tsProducto = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* dbNombreProd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    SalesLineDialog(QObject* AOwner, const QString& AName, const QString& ACaption);

    // The page's grid and its next free row, for the dialog's own editors.
    QGridLayout* FGrid = nullptr;
    int FRow = 1;
    // A caption in the first column of the current row, for the editor.
    void addCaption(const char* ACaption, QWidget* AEditor);

    // Reads the key and the line (salesdlg::loadItem); "MOD" of AProgram enables the page
    // and "&Aceptar".
    // ABeforeLoad runs on the data module before the line is read.
    void openLine(const StringList& AParams, const QString& AProgram,
                  const std::function<void(TdmSalesInvoices&)>& ABeforeLoad = {});
    // Binds the editors (those whose field the line has) to the line, the product's too.
    void bindLine(std::initializer_list<std::pair<DataEditor*, const char*>> AEditors);
    // The line's quantity with its unit beside it (the unit shown, not chosen).
    void addQuantityEditors();
    CalcEdit* dbCantidad = nullptr;
    ImageComboBox* dbUnidadVta = nullptr;

    // The line's price list, unit price and discount, each in a row of its own, with the
    // minimum price beside the price (hidden until a list sets one); choosing a list
    // prices the line (salesdlg::applyPriceList).
    void addPriceEditors();
    void hookPriceList();
    // The unit price is required and not negative.
    void checkPrice();
    ImageComboBox* cbPrecioId = nullptr;
    CalcEdit* dbPrecioVta = nullptr;
    CalcEdit* dbDescuento = nullptr;
    QLabel* lbPrecioMin = nullptr;
    QLabel* lbValorMin = nullptr;
    QList<QWidget*> FPriceWidgets;

    // "&Aceptar": pending values posted, the dialog's check, the line stored, closed with OK.
    virtual void checkLine() = 0;
    void btAceptarClick();

    salesdlg::LineKey FKey;
};
