#pragma once
// "Unidades Disponibles": the blood units reserved for the patient; the user picks one
// the server marks as selectable ("Habilita" "S") and it joins the admission's
// transfusion plan. Opened by the transfusion monitor with HistoriaId, SedeId and
// IngresoId; it hands back the new transfusion line as "Unidades" with "Operacion=0".
// The client makes no compatibility decision of its own.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class PageControl;
class QToolButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmTransfusionForms;
class ToolBar;

class TfrmTransfusionFormsAdicUnd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTransfusionFormsAdicUnd(QObject* AOwner = nullptr);
    ~TfrmTransfusionFormsAdicUnd() override;

    void doCreateForm(StringList& AParams) override;
    void acSeleccionarExecute();
    bool acSeleccionarEnabled() const;

    TdmTransfusionForms* dmLocal = nullptr;
    TClientDataSet* tbUnidadesI = nullptr;
    TDataSource* dsUnidades = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsUnidades = nullptr;
    ToolBar* mnAcciones = nullptr;
    GridView* tvEvolucion = nullptr;
    ActionList* acManager = nullptr;
    Action* acSeleccionar = nullptr;
    Action* acCerrar = nullptr;

    int FHistoriaId = 0;
    int FIngresoId = 0;
    int FSedeId = 0;
};
