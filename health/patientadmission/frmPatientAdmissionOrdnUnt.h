#pragma once
// "Plan de Manejo": one order event of an admission (medicines, procedures, tests,
// materials or a surgical act) with its clinical justification, whether it is
// ambulatory, and for a product outside the benefit plan its non-POS justification with
// the treatments tried before. One form for the four kinds of "TipoOrden" ("P" plan, "F"
// formula, "M" materials, "Q" surgical act). A member of the care-event template; the
// order lines are captured with OrderLineCapture.
#include "health/formengine/CareEventForm.h"

#include <memory>

class CalcEdit;
class CheckBox;
class DateEdit;
class GridView;
class ImageComboBox;
class Label;
class LinkLabel;
class LookupComboBox;
class Memo;
class OrderLineCapture;
class QGroupBox;
class RadioGroup;
class TFindCont;
class TdmPatientAdmission;

class TfrmPatientAdmissionOrdn : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionOrdn(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionOrdn() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The order-line product check (the product box's validation): "" when accepted.
    QString dbCodigoProcPropertiesValidate(TClientDataSet& AProducto);
    void acAgregarExecute();
    void acEliminarExecute();
    void acEditarProcExecute(bool AAnteriores);
    void acAgregarAntExecute();
    void acEliminarAntExecute();
    void acLaboratorioExecute();
    void acImprimirRefExecute(int ATag);
    void LimpiarCamposCaptura();
    void LimpiarCamposCapturaAnt();
    // Lines handed back by the previous plans or the exam list.
    void HistoriaPlanFinish(QObject* Sender, StringList& AParams);
    // The next item number: after the highest loaded or added in this session.
    int nextItemId() const;

    QString FTipoOrden;
    bool FAutorizadoMED = false;
    bool FAutorizadoAMD = false;
    bool FPresplanmanejo = false;
    int FLastItemId = 0;
    int FLastItemIdAnt = 0;

    // Page " Medicamento / Procedimiento "
    TabSheet* tsBasicos = nullptr;
    Memo* Justificacion = nullptr;
    CheckBox* Ambulatorio = nullptr;
    Label* lbFechaEntrega = nullptr;
    DateEdit* FechaEntrega = nullptr;
    QWidget* pnServicio = nullptr;
    std::unique_ptr<OrderLineCapture> FCaptura;
    QGroupBox* gbOpciones = nullptr;
    LinkLabel* lbUltimoPlan = nullptr;
    LinkLabel* lbListaExamenes = nullptr;
    Label* lbConsulta = nullptr;
    QWidget* mnServicio = nullptr;
    GridView* tvOrden = nullptr;
    Action* acAgregar = nullptr;
    Action* acEliminar = nullptr;
    Action* acEditarProc = nullptr;
    // Page " Datos Generales No POS"
    TabSheet* tsGeneralNoPos = nullptr;
    Memo* DescripcioncasoNoPos = nullptr;
    Memo* DescripcionantcasoNoPos = nullptr;
    RadioGroup* RiesgoInminenteNoPOS = nullptr;
    Memo* Justificacionriesgoinmi = nullptr;
    RadioGroup* AgotadoMedPOS = nullptr;
    RadioGroup* AutorizacionInvimaNoPos = nullptr;
    QWidget* pnServicioAnt = nullptr;
    LookupComboBox* dbCodigoProcAnt = nullptr;
    CalcEdit* dbCantidadAnt = nullptr;
    Memo* dbPrescripcionAnt = nullptr;
    GridView* tvAnteriores = nullptr;
    QWidget* mnAnteriores = nullptr;
    Action* acAgregarAnt = nullptr;
    Action* acEditarProcAnt = nullptr;
    Action* acEliminarAnt = nullptr;
    Action* acImprimirRef = nullptr;
    Action* acPreliminarRef = nullptr;
    Action* acDisenoRef = nullptr;
    // Hidden referral pages (their controls are saved with the form's data)
    TabSheet* tsReferencia = nullptr;
    TabSheet* tsRemision = nullptr;
    CheckBox* Embarazada = nullptr;

    TDataSource* dsDetalle = nullptr;
    TDataSource* dsProducto = nullptr;
    TDataSource* dsProdant = nullptr;
    TDataSource* dsProductoA = nullptr;
    TFindCont* FFindCont = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    QVariant memberValue(const QString& AName) const override;

private:
    void buildBasicos();
    void buildNoPos();
    void buildReferral();
    void bindLookups();
    void loadOrder();
    void ConfigurarCaptura();
    void applyKind();
    void openPicker(const QString& AClass, StringList& AParams);
    void showNoPosPage();
    bool currentLineNoPos() const;
    // The checks of a product row for this order (complexity, kind, POS mixing): "" when
    // it may enter; APos receives its benefit-plan status.
    QString productRefusal(TClientDataSet& AProducto, QString& APos) const;
    QString labelCaption() const;
    void printOrder(int ATag);
    TClientDataSet* detalle() const;
    TdmPatientAdmission* dm() const;
    bool FFormIdDado = false;   // the opening named the form type
};
