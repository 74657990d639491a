#pragma once
// The "Servicio" dialog: one line (or surgical sub-line) of a health invoice added,
// changed or deleted. The service is found by its code and priced by its tariff; the
// charge is split between the patient and the insurer; a new line, once saved, goes
// to the opener at once and the dialog starts the next one from it.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/ServiceLine.h"
#include "platform/rtl/Currency.h"

#include <QPointer>
#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class ComboBox;
class Label;
class PageControl;
class PickListOpener;
class QLabel;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmHealthInvoices;
class TextEdit;

class TfrmHealthInvoicesProd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmHealthInvoicesProd(QObject* AOwner = nullptr);
    ~TfrmHealthInvoicesProd() override;

    void doCreateForm(StringList& AParams) override;

    void VerificarPermisos();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void MostrarDatosForma();
    // Offers the product's tariffs on the price list; returns the first one's code.
    QString CargarListaTarifas(qint64 APrecioId, qint64 AProductoId);
    qint64 getPrecioIdProducto(const QString& ATipoRegId) const;
    QString dbProcedimIdPropertiesValidate(const QString& ACodigo);
    void dbTarifaIdPropertiesChange();
    void cbtipoivaIdPropertiesChange();
    void dbCantidadPropertiesChange();
    void dbValorUNTPropertiesChange();
    void btAceptarClick();

    TdmHealthInvoices* dmLocal = nullptr;
    int FOperacion = 0;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FItemId = 0;
    int FPadreId = 0;
    QString FTipoFactura;
    qint64 FContratoId = 0;
    qint64 FEntidadId = 0;
    bool FCargando = false;
    bool FAutPrecio = false;
    bool FAutCoPago = false;
    QPointer<TClientDataSet> FRegistros;   // the opener's lines

    // --- Controls (named as the form's components)
    TDataSource* dsRegistro = nullptr;
    PageControl* pcCaptura = nullptr;
    TabSheet* tsServicio = nullptr;
    DateEdit* dbFechaNov = nullptr;
    LookupComboBox* dbProcedimId = nullptr;
    ImageComboBox* dbTipoSerId = nullptr;
    LookupComboBox* dbProgPyPId = nullptr;
    ImageComboBox* dbRegistroPyP = nullptr;
    ImageComboBox* dbTarifaId = nullptr;
    PageControl* nbDetalle = nullptr;
    TabSheet* tsPgServicio = nullptr;
    TabSheet* tsPgActoQx = nullptr;
    LookupComboBox* dbLoteNro = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbProveedor = nullptr;
    CalcEdit* dbCantidad = nullptr;
    ComboBox* dbUnidadVta = nullptr;
    CalcEdit* dbValorUNT = nullptr;
    CalcEdit* dbValorTOT = nullptr;
    QLabel* lbValorUSR = nullptr;
    CalcEdit* dbValorUSR = nullptr;
    QLabel* lbPrecioRef = nullptr;
    CalcEdit* dbPrecioRef = nullptr;
    QLabel* lbCantidadOrd = nullptr;
    CalcEdit* dbCantidadOrd = nullptr;
    QLabel* lbTarifaIVA = nullptr;
    ImageComboBox* cbtipoivaId = nullptr;
    ImageComboBox* dbViaAcceso = nullptr;
    ImageComboBox* dbTipoEspecial = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    LookupComboBox* dbOrdenaId = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    TextEdit* dbAutorizaNro = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    QWidget* rowFechaNov = nullptr;
    QWidget* rowProgPyP = nullptr;
    QWidget* rowRegistroPyP = nullptr;
    QWidget* rowTarifa = nullptr;
    QWidget* rowMedico = nullptr;
    QWidget* rowOrdena = nullptr;
    QWidget* rowAutoriza = nullptr;

private:
    void buildControls();
    void bindChecks();
    void bindLookups();
    void editar();
    void split(Currency AQuantity, Currency AUnitValue);
    QString headerText(const char* field) const;
    [[noreturn]] void refuse(QWidget* AControl, const QString& AMessage);
    bool ask(const QString& AQuestion);

    serviceline::ServiceLineLookups FLookups;
    PickListOpener* FPickLists = nullptr;
    bool FCargandoTarifas = false;
};
