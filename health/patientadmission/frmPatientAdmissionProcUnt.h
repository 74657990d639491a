#pragma once
// "Servicio": one priced service line of an admission added, changed or deleted. The
// service is found by its code (within the admission's programme stage when it has one),
// priced by the server for the tariff chosen, and its charge split between the patient
// and the insurer by the admission's care type. Adding, each accepted line goes to the
// admission at once through the finish callback and the dialog starts the next one;
// changing or deleting, the line goes back and the dialog closes.
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>
#include <QString>

class Action;
class CalcEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TFindCont2;
class TFindHosp;
class TabSheet;
class TdmPatientAdmission;

class TfrmPatientAdmissionProc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionProc(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionProc() override;

    void doCreateForm(StringList& AParams) override;

    void VerificarPermisos();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void CargarDatosForma();
    void HabilitarOpciones();
    // Offers the product's tariffs of the contract, then prices the one shown.
    void CargarListaTarifas(qint64 AProductoId);
    // The product code's check: the refusal's text, "" when the product was taken.
    QString dbProcedimIdPropertiesValidate(const QString& ACodigo);
    void dbTarifaIdPropertiesChange();
    void dbCantidadPropertiesChange();
    void btAceptarClick();

    TdmPatientAdmission* dmLocal = nullptr;
    TRecOperation FOperacion = rcAdd;
    qint64 FIngresoId = 0;
    qint64 FContratoId = 0;
    qint64 FEntidadId = 0;
    qint64 FProgPyPId = 0;
    int FLastItemId = 0;
    QPointer<TClientDataSet> FIngreso;   // the admission row (the opener's)
    QPointer<TClientDataSet> FDetalle;   // the admission's lines (the opener's)
    bool FAutCoPago = false;

    // --- Controls (named as the form's components)
    TDataSource* dsDetalle = nullptr;
    TClientDataSet* tbTarifas = nullptr;
    PageControl* pcCaptura = nullptr;
    TabSheet* tsCaptura = nullptr;
    LookupComboBox* dbProcedimId = nullptr;
    ImageComboBox* dbTarifaId = nullptr;
    CalcEdit* dbCantidad = nullptr;
    CalcEdit* dbValorUNT = nullptr;
    CalcEdit* dbValorTOT = nullptr;
    CalcEdit* dbValorUSR = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    LookupComboBox* dbOrdenadoPor = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    Label* lbRegistroId = nullptr;
    ImageComboBox* dbRegistroId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    Action* acAceptar = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void buildControls();
    void bindChecks();
    void fillStages(TClientDataSet* ARows);
    QString ingresoText(const char* AField) const;
    QString lineText(const char* AField) const;
    bool ask(const QString& AQuestion);

    LineEditorMode FLine{*this, {.rowName = QStringLiteral("Detalle"), .resultName = QStringLiteral("Producto")}};
    TFindHosp* FFindHosp = nullptr;
    TFindCont2* FFindCont = nullptr;
    bool FLoading = false;
    bool FFillingTarifas = false;
};
