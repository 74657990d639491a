#pragma once
// One line of a purchase document (modal): added, changed, deleted or replicated. The
// product decides the inventory detail asked for (lot and expiry, serial, size and
// colour) and the manufacturer's data of medicines; invoices may carry suggested sale
// prices worked out from the cost and a margin. The server computes the line's and the
// document's totals; both go back to the document form.
#include "purchasing/purchaseinvoices/PurchaseLineEditorBase.h"

#include "framework/formfoundation/documents/LineTaxLists.h"

#include <QString>

#include <array>

class Action;
class ActionList;
class CalcEdit;
class DataEditor;
class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class PickListOpener;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDataSource;
class TdmPurchaseInvoices;
class TextEdit;
class TFindCont3;

class TfrmPurchaseInvoicesProd : public PurchaseLineEditorBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesProd(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesProd() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    // ---- components
    ActionList* acManager = nullptr;
    Action* acDescuento = nullptr;     // F7: percentage <-> amount
    Action* acImpConsumo = nullptr;    // F8: rate <-> amount
    QWidget* tsProducto = nullptr;
    CalcEdit* dbCantidad = nullptr;
    CalcEdit* dbPrecioCpra = nullptr;
    QLabel* lbDescuento = nullptr;
    CalcEdit* dbDescuento = nullptr;
    ImageComboBox* cbtipoivaId = nullptr;
    QLabel* lbConsumo = nullptr;
    ImageComboBox* cbtipoconId = nullptr;
    CalcEdit* dbValorIco = nullptr;
    ImageComboBox* cbtipobuaId = nullptr;
    ImageComboBox* cbtipocuiId = nullptr;
    QLabel* lbPrecioRef = nullptr;
    CalcEdit* dbPrecioRef = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    Label* dbNombreProy = nullptr;
    QLabel* lbNumeroDoc = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QLabel* lbRemision = nullptr;
    TextEdit* dbDescripcion = nullptr;
    LookupComboBox* dbLoteNro = nullptr;
    DateEdit* dbVencimiento = nullptr;
    LookupComboBox* dbTalla = nullptr;
    LookupComboBox* dbColor = nullptr;
    TextEdit* dbSerial = nullptr;
    QWidget* pnFabricante = nullptr;
    LookupComboBox* dbProduceId = nullptr;
    Label* dbNomProduce = nullptr;
    TextEdit* dbCodigoCUM = nullptr;
    TextEdit* dbInvima = nullptr;
    TextEdit* dbCodigoIUM = nullptr;
    QWidget* pnPrecios = nullptr;
    CalcEdit* dbUtilidad = nullptr;
    QLabel* lbPrecio = nullptr;
    CalcEdit* dbPrecio = nullptr;
    QLabel* lbPrecio1 = nullptr;
    CalcEdit* dbPrecio1 = nullptr;
    QLabel* lbPrecio2 = nullptr;
    CalcEdit* dbPrecio2 = nullptr;
    QPushButton* btDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindEditors();
    void bindValidations();
    void loadLine();
    std::array<LineTaxList, 4> taxLists() const;
    void CrearRegistroNuevo();
    void ReplicarRegistro();
    void CargarDatosForma();
    void HabilitarOpciones();
    void HabilitarDetalleProd(const QString& ADetalleInv, const QString& ATipoRegId);
    void CargarUnidadesProducto(const QString& AInv, const QString& AAlt1, const QString& AAlt2);
    void MostrarImpuestoConsumo(bool ARate, bool AAmount);
    void MostrarDescuento(bool AAmount);
    void CargarPreciosVenta();
    void VerificarPrecioRef();
    void validarProducto(const QString& AText);
    void validarRateList(ImageComboBox* ACombo);
    void GuardarRegistro();


    bool FReplicar = false;
    QString FAlcance;
    bool FProductoCargado = false;   // a product was entered in this dialog
    TFindCont3* FFindCont = nullptr;
};
