#pragma once
// The depreciation periods ("Depreciación de Activos Fijos"): every period of the
// latest search with the month's values in both books, new periods through the period
// editor, the liquidation of an open period by the server, its close into an accounting
// voucher and its reopening, the deletion of an open period, the liquidation detail,
// the voucher of a period and the search of earlier periods.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class GridColumn;
class StateToggleAction;
class TdmDepreciation;

class TfrmDepreciationView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmDepreciationView(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acDetalle = nullptr;
    Action* acLiquidar = nullptr;
    Action* acAsentar = nullptr;      // "Cerrar Documento"
    Action* acDesAsentar = nullptr;   // "Abrir Documento"
    StateToggleAction* acContabilizar = nullptr;   // the bar's close/open button

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acLiquidarExecute();
    void acAsentarExecute();
    void acDesAsentarExecute();
    void acEliminarExecute();
    // A double click on a cell: the liquidation's document opens its voucher, any other
    // cell the detail.
    void tvDatosCellDblClick(GridColumn* AColumn);

protected:
    void createActions() override;

private:
    TdmDepreciation* data() const;
    QString estado() const;
    // Sends the period's close or reopening and copies the period the server returns
    // over the list's row.
    void cambiarEstado(const QString& AMethod);
};
