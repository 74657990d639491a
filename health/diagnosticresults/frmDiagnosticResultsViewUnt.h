#pragma once
// The laboratory's worklist ("Ayudas Diagnósticas"): the diagnostic-aid requests of the
// search dialog's filter; samples taken, received and numbered; the result-capture form
// the server names for a request; result, label and worksheet printing; result PDFs
// downloaded per admission; and the link form of each laboratory analyzer.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GridView;
class QMenu;
class SearchDialogBinding;
class SelectionDataset;
class TClientDataSet;
class TDataSource;
class TdmDiagnosticResults;
class ToolBar;

class TfrmDiagnosticResultsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsView(QObject* AOwner = nullptr);
    ~TfrmDiagnosticResultsView() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the list with the kept filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    void acBuscarExecute();
    void acEditarExecute();
    void acImprimirExecute();
    void acBucarMuestraExecute();
    void acImprimirEtqExecute();
    void acTomarMuestraExecute(bool ARecibir);
    void acMuestraExecute();
    void acHojaTrabExecute();
    void acDescargarExecute();
    // Opens the link form of the analyzer with that EquipoId.
    void abrirInterface(qint64 AEquipoId);
    void CapturaFinish(QObject* Sender, StringList& Results);

    TdmDiagnosticResults* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbAyudas = nullptr;
    QMenu* mnMuestra = nullptr;
    QMenu* mnHerramientas = nullptr;
    QMenu* mnInterfaces = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acBuscar = nullptr;
    Action* acEditar = nullptr;
    Action* acImprimir = nullptr;
    Action* acBucarMuestra = nullptr;
    Action* acImprimirEtq = nullptr;
    Action* acTomarMuestra = nullptr;
    Action* acRecibirMuestra = nullptr;
    Action* acMuestra = nullptr;
    Action* acExcel = nullptr;
    Action* acHojaTrab = nullptr;
    Action* acDescargar = nullptr;

private:
    void buildComponents();
    void buildGrid();
    void buildRules();
    void VerificarPermisos();
    void cargarEquipos();
    void reload();
    QString row(const QString& AField) const;
    qint64 rowId(const QString& AField) const;
    bool oneRow() const;
    bool aRow() const;
    // Replaces the filter by one row with these values.
    void filtro(const QList<std::pair<QString, QVariant>>& AValues);
    // Copies the first row of a reply into the current list row.
    void copiarFila(TClientDataSet* AReply);

    std::unique_ptr<SearchDialogBinding> FFormFind;
    std::unique_ptr<SelectionDataset> FSeleccion;
    std::unique_ptr<TClientDataSet> FIngresos;
    QString FMuestraId;
};
