#pragma once
// The register of the insurers' objections ("Glosas"): the rows the server returns for
// the filter of the search dialog, with the sums of the objected, accepted and pending
// values; new, edit and void through the editor; the novelties of one objection and
// one novelty for several; closing and reopening one or several objections, the button
// following the focused row's state; the import of objections; the accounting voucher
// of an acknowledgement or a closing; the files attached to an objection shown as
// cards, downloaded and uploaded; the grid copied to a spreadsheet.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class AttachmentCards;
class GridColumn;
class GridView;
class QMenu;
class SearchDialogBinding;
class SelectionDataset;
class StateToggleAction;
class TDataSource;
class TdmClaimObjections;
class ToolBar;

class TfrmClaimObjectionsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsView(QObject* AOwner = nullptr);
    ~TfrmClaimObjectionsView() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the list with the kept filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acNuevoExecute(int AOperacion);
    void acDetalleExecute();
    void acCerrarGlsExecute();
    void acAbrirGlsExecute();
    void acDetalleMsvExecute();
    void acCargueExecute();
    void acAdjuntarExecute();
    void MostrarAdjuntos();
    void tvDatosCellDblClick(GridColumn* AColumn);
    // The finish callbacks of the editor, the closing and mass-novelty dialogs and the import.
    void GlosaEditFinish(QObject* Sender, StringList& Results);
    void CerrarGlosaFinish(QObject* Sender, StringList& Results);
    void GlosasCargueFinish(QObject* Sender, StringList& Results);

    // ---- components
    TdmClaimObjections* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbGlosas = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    AttachmentCards* FArchivos = nullptr;
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acDetalle = nullptr;
    Action* acCerrarGls = nullptr;
    Action* acAbrirGls = nullptr;
    StateToggleAction* acGlosaAC = nullptr;
    Action* acDetalleMsv = nullptr;
    Action* acCargue = nullptr;
    Action* acAdjuntar = nullptr;
    Action* acExcel = nullptr;

private:
    void buildComponents();
    void buildGrid();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();
    QString row(const QString& AField) const;
    qint64 rowId(const QString& AField) const;
    bool oneRow() const;
    bool aRow() const;
    // The selected rows' GlosaId, in the order selected, into tbTrabajo; a row whose
    // Estado is not AEstado refuses the whole selection with AMessage.
    void seleccion(const QString& AEstado, const QString& AMessage);
    void abrirComprobante(const QString& ATipoField, const QString& ADocField);
    void reload();

    std::unique_ptr<SearchDialogBinding> FFormFind;
    // The GlosaId of the selected rows of the last action on several rows.
    std::unique_ptr<SelectionDataset> FSeleccion;
};
