#pragma once
// "Evoluciones Médicas": the evolutions of one care episode of an admission ("IngresoId",
// "AtencionId"), grouped by kind (inter-consultations, medical and intrahospital
// evolutions, the physiotherapist's) with each one's full text, in date order. The episode
// hub docks it for the form type 10, 15 or 16 ("FormId"); a new evolution or the selected
// one opens the form the server's catalogue names for its form type, stacked in the tab,
// and the hub hears of the save through the list's own finish callback. The list prints.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class PageControl;
class TabSheet;
class TClientDataSet;
class TDataSource;
class ToolBar;
class TdmPatientAdmission;

class TfrmPatientAdmissionEvls : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionEvls(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionEvls() override;

    void doCreateForm(StringList& AParams) override;

    // The episode's evolutions (getEvolucionesAtencion) and the admission row.
    void CargarEvoluciones();
    // ATag 0 a new evolution of the list's form type, 1 the selected one.
    void acNuevoExecute(int ATag);
    bool acNuevoEnabled() const;
    bool acEditarEnabled() const;
    // ATag 0 prints, 1 previews, 2 designs.
    void acImprimirExecute(int ATag);

    // The group code of an evolution by its form type and order kind, and the group's name.
    static QString tipoEvolucion(int AFormId, const QString& ATipoOrden);
    static QString nombreTipoEvolucion(const QString& ATipoEvol);
    // The text of a listed evolution from its parts (the row being posted).
    static void evolucionBeforePost(TClientDataSet& ARow);

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FAtencionId = 0;
    int FFormId = 10;

    TClientDataSet* tbEvolucionFld = nullptr;
    TDataSource* dsDetalle = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    ToolBar* bmEvolucion = nullptr;
    PageControl* pcEvolucion = nullptr;
    TabSheet* tsEvolucion = nullptr;
    GridView* tvEvolucion = nullptr;

private:
    bool right(const QString& AOption) const;
    bool FDiseno = false;
};
