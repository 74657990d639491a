#pragma once
// "Planilla PILA": the request of the month's contribution sheet, a framed panel in its
// tab: the period (the month before today by default), the branch, payroll type and
// employee type (each "all" first, sent as 0), the sheet type and the resolution in
// force. "Generar Planilla" opens a new sheet form in the same tab on each click.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class PageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TabSheet;
class TdmContributionSheet;

class TfrmContributionSheetView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmContributionSheetView(QObject* AOwner = nullptr);
    ~TfrmContributionSheetView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick();   // "Generar Planilla"
    void btCerrarClick();    // "Cerrar"
    // The seven lines the sheet form opens with, in the order it reads them.
    StringList parametros() const;

    // --- Components ---
    TdmContributionSheet* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pcPlanilla = nullptr;
    TabSheet* tsPlanilla = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbDescripcion = nullptr;
    SpinEdit* edPerAno = nullptr;
    ImageComboBox* cbPerMes = nullptr;
    ImageComboBox* dbSucursalId = nullptr;
    ImageComboBox* dbTipoNomId = nullptr;
    ImageComboBox* dbTipoEmpleado = nullptr;
    ImageComboBox* dbTipoPlanilla = nullptr;
    ImageComboBox* dbResolucion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void setIniParams();
    void CargarListas();
    void periodoAnterior();
};
