#pragma once
// The accounting voucher window: one voucher's header, totals and state, its lines in
// either set of books, and on demand the later movements of a line's open item. Every
// module that shows the voucher of a document opens it ("AccountingVouchers.BPL",
// TipoDocId and Documento). From it lines are added, changed and deleted, the header
// edited, lines pasted or imported, the voucher closed and reopened, printed, its
// attachment opened and crossed documents followed.
#include "accounting/vouchercommon/WindowSteps.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridRecord;
class GridView;
class Label;
class LinkLabel;
class PageControl;
class QComboBox;
class QLabel;
class QAction;
class QWidget;
class TDataSource;
class TdmAccountingVouchers;
class VoucherHeaderPanel;
class ToolBar;
struct CellStyle;

class DeferredHide;

namespace DocumentList {
class RowAnchor;
}

class TfrmAccountingVouchersDocm : public TfrmBase, private VoucherSteps::WindowSteps {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersDocm(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersDocm() override;

    void doCreateForm(StringList& AParams) override;
    // Loads (again) the voucher of the parameters' TipoDocId and Documento.
    void doUpdateForm(StringList& AParams) override;

    // Opens the voucher of that key in a new window in this tab; nothing for an empty type.
    void MostrarDocumentoContable(const QString& ATipoDocId, qint64 ADocumento);
    // Copies the dataset's current row over the header, sets the results, redisplays.
    void ActualizarDocumento(TClientDataSet* ADataSet);
    // The header's texts, caption, attachment mark, state and book choice.
    void MostrarDatosForma();
    // The totals' colours and differences.
    void FormShow();

    // Finish callbacks of the forms this window opens.
    void RegistroEditFinish(QObject* ASender, StringList& AResults);
    void DocumentoEditFinish(QObject* ASender, StringList& AResults);
    void DocumentoCargueFinish(QObject* ASender, StringList& AResults);

    QString TipoDocId() const { return FTipoDocId; }
    qint64 Documento() const { return FDocumento; }

    // ---- components
    TdmAccountingVouchers* dmLocal = nullptr;
    ActionList* acManager = nullptr;   // the actions by name (acEditarDoc, acContabilizar, acNuevo...)
    ToolBar* tbDocumento = nullptr;   // merged into the shell's bar
    ToolBar* tbRegistros = nullptr;
    QComboBox* cbSistema = nullptr;
    TDataSource* dsDocumento = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsMovito = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvMovito = nullptr;
    PageControl* pcMovito = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbTercero = nullptr;
    QLabel* lbDiferencia = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbSaldoMon = nullptr;
    QLabel* lbDefPago = nullptr;
    Label* dbDefPagoId = nullptr;
    QWidget* pnMoneda = nullptr;
    std::unique_ptr<VoucherHeaderPanel> FHeader;
    LinkLabel* imAnexo = nullptr;
    DeferredHide* tDetalle = nullptr;   // hides the movements a second after the line changed

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildComponents();
    void buildHeader(QWidget* panel);
    void buildGrids();
    void setIniParams();
    void VerificarPermisos();
    void loadDocument();
    void cbSistemaChange(int AIndex);

    // Action steps.
    void openLineEditor(int AOperacion);
    void acEditarDocExecute() override;
    void acAsentarExecute() override;
    void acDesAsentarExecute() override;
    void acPegarExecute();
    void acImportarExecute();
    void acActConceptoExecute();
    void acImprimirExecute() override;
    void acAuxiliarExecute();
    void imAnexoClick() override;
    void tvDetalleCellDblClick(GridColumn* AColumn);
    void tvMovitoCellDblClick(GridColumn* AColumn);
    void hideMovements();
    void asentar(const QString& AMethod);

    // Values of the header and the current line.
    QString header(const QString& AField) const;
    QString line(const QString& AField) const;
    int lineInt(const QString& AField) const;
    bool isOpen() const override;
    bool isClosed() const override;
    bool originAllowed() const;
    bool mayChangeState() const override { return originAllowed(); }
    bool hasLine() const;
    bool presupuesto() const;
    bool sistemaN() const;
    CellStyle* linkStyle() const;
    QString param(StringList& AParams, const QString& AName) const;

    QList<QAction*> FMenus;   // the bars' menu buttons
    QString FTipoDocId;
    qint64 FDocumento = 0;
    bool FOtrosMods = false;
    std::unique_ptr<DocumentList::RowAnchor> FRegistroAnchor;   // the line a line editor was opened for
};
