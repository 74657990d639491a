#pragma once
// The lists of an admission's blood requests, docked in the episode hub: the
// reservations ("Solicitud Reserva Sanguinea", type "RE") and the transfusion requests
// ("Solicitud Transfusión Sanguínea", type "AP"), one request per row in SolicitaId
// order with its state's name. New, modify and delete open the request's editor and take
// back the row it saved, without reloading; any request prints. What differs between
// the two is a table of their own (BloodRequestListKind).
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class PageControl;
class QToolButton;
class TDataSource;
class TabSheet;
class TdmTransfusionForms;
class ToolBar;
struct BloodRequestListKind;

class TfrmTransfusionFormsBloodRequestList : public TfrmBase {
    Q_OBJECT
public:
    TfrmTransfusionFormsBloodRequestList(const BloodRequestListKind& AKind, QObject* AOwner);
    ~TfrmTransfusionFormsBloodRequestList() override;

    void doCreateForm(StringList& AParams) override;
    // New (Tag 0), modify (1) and delete (2).
    void acNuevoExecute(int ATag);
    // Print (0), preview (1) and design (2).
    void acImpOrdenExecute(int ATag);

    TdmTransfusionForms* dmLocal = nullptr;
    int FIngresoId = 0;

    PageControl* pcPrincipal = nullptr;
    TabSheet* tsSolicitudes = nullptr;
    ToolBar* mnAtencion = nullptr;
    QToolButton* btImprimir = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;

private:
    void VerificarPermisos();
    // The admission allows requests (active, with its first consultation).
    bool admisionAbierta() const;
    // The focused request is only requested ("AC" / ".").
    bool solicitudAbierta() const;

    const BloodRequestListKind& FKind;
};
