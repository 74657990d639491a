#pragma once
// The novelties of one objection ("Novedades Glosa"): its header and the dated entries
// that answer it, with the credit notes that accept part of its value. New progress
// entries, credit notes and deletions only while the objection is open ("AC"); a credit
// note saved opens its invoice, and the note's and the acknowledgement's cells open
// their documents. A saved novelty hands the objection as changed back to the register.
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/documents/DrillLinks.h"

class Action;
class ActionList;
class GridView;
class Label;
class QLabel;
class TDataSource;
class TdmClaimObjections;
class ToolBar;

class TfrmClaimObjectionsGlos : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsGlos(QObject* AOwner = nullptr);
    ~TfrmClaimObjectionsGlos() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    // The novelty dialog for the action's operation (its Tag); with ANotaCredito a new
    // credit note, whose invoice opens once it is saved.
    void acNuevoExecute(TRecOperation AOperacion, bool ANotaCredito = false);
    void NovedadEditFinish(StringList& AResults);

    Label* dbGlosaId = nullptr;
    Label* dbNombreTGls = nullptr;
    QLabel* lbDescripcion = nullptr;
    Label* dbFechaGls = nullptr;
    Label* dbNroFactura = nullptr;
    Label* dbValorGlosa = nullptr;
    GridView* tvDatos = nullptr;
    ToolBar* tbNovedades = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acCredito = nullptr;
    Action* acModificar = nullptr;
    Action* acEliminar = nullptr;

private:
    void VerificarPermisos();
    bool abierta() const;

    TdmClaimObjections* dmLocal = nullptr;
    TDataSource* dsGlosa = nullptr;
    TDataSource* dsDetalle = nullptr;
    DrillLinks FLinks;
    qint64 FGlosaId = 0;
    bool FNovedadDevuelta = false; // the last novelty dialog handed back its saved row
};
