#pragma once
// The concept lines of one employee's liquidation, shown on demand under a grid of
// liquidations: the lines (concept, quantity, earned, deducted, the employer's share, the
// base, the credit balance left), the server's log of the current line beside them, and
// optionally the employee's totals. It hides itself a second after the row above it
// changes (the first change starts the delay, later ones do not restart it), so a
// detail never stands under another employee; asking again keeps it shown.
#include <QWidget>

class DeferredHide;
class GridView;
class Label;
class Memo;
class TClientDataSet;
class TDataSource;
class TTCPClient;

class LiquidationDetailPanel : public QWidget {
    Q_OBJECT
public:
    // ATotals: the employee rows, whose Devengados, Descuentos and NetoPagar show under the
    // lines ("Devengados :", "Descuentos :", "Neto a Pagar :"); null: no totals.
    LiquidationDetailPanel(QWidget* AParent, TDataSource* ATotals = nullptr);
    ~LiquidationDetailPanel() override;

    // TNomina.getDetalleLiqContrato for the liquidation into ADetalle (its index cleared
    // first, then "CodigoConc"), on its first line; then the panel shows.
    void showDetail(TTCPClient& ACn, TClientDataSet& ADetalle, int APeriodoId, int APlanillaId, qint64 AContratoId);
    // The row above moved: hide in a second.
    void ownerRowChanged();

    GridView* tvDetalle = nullptr;
    Memo* mmLiquidaLog = nullptr;
    TDataSource* dsDetalle = nullptr;
    DeferredHide* tDetalle = nullptr;
    Label* lbDevengados = nullptr;
    Label* lbDescuentos = nullptr;
    Label* lbNetoPagar = nullptr;
};
