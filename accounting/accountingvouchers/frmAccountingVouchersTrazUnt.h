#pragma once
// The traceability of one accounting voucher, docked in the list's tab: its header and,
// read-only, the lines the server traces for it (they may belong to several documents:
// each names its own), with a running balance, in the books the user chooses. Nothing
// is edited and nothing goes back.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class ActionList;
class GridView;
class LinkLabel;
class QComboBox;
class QLabel;
class QShowEvent;
class TDataSource;
class TdmAccountingVouchers;
class ToolBar;
class VoucherHeaderPanel;

class TfrmAccountingVouchersTraz : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersTraz(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersTraz() override;

    void doCreateForm(StringList& AParams) override;

    TdmAccountingVouchers* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbRegistros = nullptr;
    QComboBox* cbContabilidad = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDocumento = nullptr;
    TDataSource* dsDetalle = nullptr;
    QLabel* lbEstado = nullptr;
    LinkLabel* imAnexo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildComponents();
    void CargarDocumento();
    // The running balance of the company-currency amounts, line after line as received.
    void CalcularSaldos();
    void MostrarDatosForma();
    void cbContabilidadChange(int AIndex);
    QString header(const QString& AField) const;

    std::unique_ptr<VoucherHeaderPanel> FHeader;
    QList<QAction*> FMenus;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};
