#pragma once
// The supervisor's list of cash boxes ("Cuadres de Caja"): boxes by period, user and
// state; from a box its movements, its count (closing an open box) and its closing print.
#include "framework/formfoundation/catalog/CatalogListForm.h"

#include <memory>

class SearchDialogBinding;
class TdmCashBoxes;

class TfrmCashBoxesView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmCashBoxesView(QObject* AOwner = nullptr);
    ~TfrmCashBoxesView() override;

    Action* acBuscar = nullptr;
    Action* acDetalle = nullptr;
    Action* acCerrarCaja = nullptr;   // "acCerrar" is the pick mode's Esc in the base
    Action* acImprimir = nullptr;

    void acBuscarExecute();
    void acDetalleExecute();
    void acCerrarCajaExecute();
    void acImprimirExecute();
    // The count form's saved box ("Caja") replaces its row in the list.
    void CerrarFinish(QObject* ASender, StringList& AResults);

    QString FModulo;            // "MODULO": "SALUD" is the health variant
    bool FAutConsulta = false;  // the user may look into open boxes ("CAC")

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    TdmCashBoxes* dm() const;
    bool canLookInto() const;

    std::unique_ptr<SearchDialogBinding> FormFind;   // the search dialog, made at its first use and kept
};
