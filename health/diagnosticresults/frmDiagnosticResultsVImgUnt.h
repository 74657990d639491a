#pragma once
// The imaging studies the equipment sent ("Interface DICOM"): each study with the
// admission and procedure it was identified with and its identification state, the
// list's filter set by its search dialog, a study in error tied by hand to an admission
// and one of its procedures, the identified study's result printed, the list exported.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GridView;
class QMenu;
class SearchDialogBinding;
class TDataSource;
class TdmDiagnosticResults;
class ToolBar;

class TfrmDiagnosticResultsVImg : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsVImg(QObject* AOwner = nullptr);
    ~TfrmDiagnosticResultsVImg() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the list with the kept filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    void acBuscarExecute();
    void acEditarExecute();
    void acImprimirExecute();

    TdmDiagnosticResults* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbAyudas = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acBuscar = nullptr;
    Action* acEditar = nullptr;
    Action* acImprimir = nullptr;
    Action* acExcel = nullptr;

private:
    void buildGrid();
    bool oneRow() const;
    QString row(const QString& AField) const;

    std::unique_ptr<SearchDialogBinding> FFormFind;
};
