#pragma once
// "Servicio": one item of an admission's account added, changed, deleted or moved to
// another contract. The service is found by its code and priced by the server for its
// tariff; its charge is split between the patient and the insurer by the admission's
// kind of attention; the save returns the admission and the rows that changed.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/ServiceLine.h"
#include "platform/rtl/Currency.h"

#include <QPointer>
#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class PageControl;
class QFormLayout;
class QLabel;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmPatientStatement;
class TextEdit;

class TfrmPatientStatementProd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementProd(QObject* AOwner = nullptr);
    ~TfrmPatientStatementProd() override;

    void doCreateForm(StringList& AParams) override;

    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void ModificarContrato();
    void MostrarDatosForma();
    void MostrarLotes();
    // Offers the product's tariffs on the price list; returns the first one's code.
    QString CargarListaTarifas(qint64 APrecioId, qint64 AProductoId);
    qint64 getPrecioIdProducto(const QString& ATipoRegId) const;
    QString dbProcedimIdPropertiesValidate(const QString& ACodigo);
    void dbTarifaIdPropertiesChange();
    void dbCantidadPropertiesChange();
    void dbContratoIdPropertiesChange();
    void btAceptarClick();

    TdmPatientStatement* dmLocal = nullptr;
    int FIngresoId = 0;
    int FRegistroId = 0;
    int FPadreId = 0;
    int FOperacion = 0;
    qint64 FContratoId = 0;
    qint64 FProgPyPId = 0;
    bool FLoading = false;
    QString FAlcanceCon;
    QString FAlcanceProg;
    bool FAutCoPago = false;
    QPointer<TClientDataSet> FRegistros;   // the opener's rows
    QString FTipoAtenId;

    // --- Controls (named as the form's components)
    TDataSource* dsProducto = nullptr;
    PageControl* pcCaptura = nullptr;
    TabSheet* tsServicio = nullptr;
    LookupComboBox* dbProcedimId = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    DateEdit* dbFechaNov = nullptr;
    ImageComboBox* dbTipoSerId = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    ImageComboBox* dbTarifaId = nullptr;
    LookupComboBox* dbProgPyPId = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    ImageComboBox* dbContratoId = nullptr;
    QLabel* lbObjeto = nullptr;
    LookupComboBox* dbOrdenaId = nullptr;
    TextEdit* dbAutorizaNro = nullptr;
    ImageComboBox* dbRegistroPyP = nullptr;
    PageControl* nbDetalle = nullptr;
    TabSheet* tsPgServicio = nullptr;
    TabSheet* tsPgActoQx = nullptr;
    CalcEdit* dbCantidad = nullptr;
    CalcEdit* dbValorUNT = nullptr;
    CalcEdit* dbValorTOT = nullptr;
    CalcEdit* dbValorUSR = nullptr;
    ImageComboBox* dbLoteNro = nullptr;
    ImageComboBox* dbViaAcceso = nullptr;
    ImageComboBox* dbTipoEspecial = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildControls();
    void bindLookups();
    void bindChecks();
    void editar();
    void contratos();
    void showLote(bool AVisible);
    QString ingresoText(const char* field) const;
    QString registroText(const char* field) const;
    bool ask(const QString& AQuestion);

    serviceline::ServiceLineLookups FLookups;
    QFormLayout* FPage = nullptr;
    bool FFillingTarifas = false;
};
