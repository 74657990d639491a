#pragma once
// The open-balance picker ("Documentos con Saldo"): the documents of one third party
// (and account) that still carry a balance, each balance lowered by the movement
// already recorded against it and not yet reflected (those rows drawn apart). The user
// picks one; the opener gets its key, instalment, balance and nature (read through
// CarteraPick in accounting/vouchercommon). When the payment form allows it, "Nuevo"
// makes a family-fund receipt in the sales module and offers it in the list.
#include "framework/formfoundation/frmBaseUnt.h"

class ActionList;
class GridView;
class QAction;
class TDataSource;
class TdmAccountingVouchers;
class ToolBar;

class TfrmAccountingVouchersCart : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersCart(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersCart() override;

    void doCreateForm(StringList& AParams) override;

    TdmAccountingVouchers* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;

private:
    void buildGrid();
    void cargarDocumentos();
    // Lowers each open item's balance by the movement recorded against it.
    void restarMovimiento();
    void posicionar();
    bool canSelect() const;
    void acSeleccionarExecute();
    void acNuevoExecute();
    void reciboPagoFinish(StringList& AResults);

    QString FCuentaId;
    int FTipoCtaId = 0;
    qint64 FTerceroId = 0;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FFormaPagId = 0;
    int FAjustada = 0;   // RecNo of the last item lowered by a pending movement (0: none)
};
