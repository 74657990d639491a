#include "sales/cashboxes/frmCashBoxesACjaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "sales/cashboxes/dmCashBoxesUnt.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCashBoxesACja::TfrmCashBoxesACja(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCashBoxesACja"));
    setCaption(QStringLiteral("Arqueo de Caja"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcArqueo"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsArqueo"), QStringLiteral(" Arqueo de Caja "));
    v->addWidget(pages, 1);
    auto* inner = new QVBoxLayout(sheet);
    dsArqueo = new TDataSource(QStringLiteral("dsArqueo"), this);
    tvDatos = new GridView(sheet, QStringLiteral("tvDatos"));
    GridColumn* nombre = tvDatos->addColumn(QStringLiteral("tvDatosNombrePago"), QStringLiteral("NombrePago"),
                                            QStringLiteral("Denominación"), 200);
    nombre->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn* cantidad =
        tvDatos->addColumn(QStringLiteral("tvDatosCantidad"), QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 90);
    cantidad->DisplayFormat = QStringLiteral("#");
    GridColumn* subTotal =
        tvDatos->addColumn(QStringLiteral("tvDatosSubTotal"), QStringLiteral("SubTotal"), QStringLiteral("Sub Total"), 130);
    subTotal->DisplayFormat = QStringLiteral("#,##0.00;(#,##0.00);#");
    subTotal->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
    GridColumn* unidad =
        tvDatos->addColumn(QStringLiteral("tvDatosValorUnd"), QStringLiteral("ValorUnd"), QStringLiteral("ValorUnd"));
    unidad->setVisible(false);
    inner->addWidget(tvDatos);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(460, 420);
}

TfrmCashBoxesACja::~TfrmCashBoxesACja()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmCashBoxesACja::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmCashBoxes(this);
    if (dmData())
        dmLocal->setConexion(*dmData());
    setGridParams(tvDatos);
    // Counted in place: quantities, and the amount of a payment form counted by amount.
    tvDatos->setFooterVisible(true);
    for (int i = 0; i < tvDatos->ColumnCount(); ++i) {
        GridColumn* c = tvDatos->Columns(i);
        c->Options.Filtering = false;   // typing counts, it never filters
        c->Options.Editing = c->FieldName() != QLatin1String("NombrePago");
        c->Options.Focusing = c->Options.Editing;
        c->Properties.Kind = GridEditorKind::Number;
    }
    tvDatos->OnEditing = [this](GridColumn* column, bool& allow) {
        if (column && column->FieldName() == QLatin1String("SubTotal"))
            allow = allow && FormHelpers::fieldMoney(dmLocal->tbArqueo, QStringLiteral("ValorUnd")) == Currency();
    };
    tvDatos->setTabKeyNavigation(true);   // Tab reaches the key handler below
    tvDatos->OnKeyPress = [this](QKeyEvent* key) { tvDatosKeyPress(key); };

    bool ok = false;
    FCajaId = AParams.values(QStringLiteral("CajaId")).toInt(&ok);
    if (!ok)
        FCajaId = 0;
    FModulo = AParams.values(QStringLiteral("MODULO"));
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getArqueoCajaDef"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CajaId"), FCajaId);
        call->getDataSet(dmLocal->tbArqueo);
    }
    // Without its denominations there is nothing to count: the box would close on nothing.
    if (!dmLocal->tbArqueo->Active())
        throw AppError(QStringLiteral("El servidor no devolvió las formas de pago del arqueo de la caja."));
    dmLocal->tbArqueo->BeforePost = &TdmCashBoxes::CalcularSubTotal;
    dsArqueo->SetDataSet(dmLocal->tbArqueo);
    tvDatos->setDataSource(dsArqueo);
    setFocusCtl(tvDatos);
}

void TfrmCashBoxesACja::tvDatosKeyPress(QKeyEvent* AKey)
{
    const bool next = AKey->key() == Qt::Key_Return || AKey->key() == Qt::Key_Enter || AKey->key() == Qt::Key_Tab;
    if (!next || AKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    const QModelIndex cur = tvDatos->currentIndex();
    if (!cur.isValid())
        return;
    const std::vector<GridColumn*> columns = tvDatos->visibleColumns();
    int row = tvDatos->focusedSourceRow();
    const int rows = dmLocal->tbArqueo->RecordCount();
    GridColumn* at = tvDatos->focusedColumn();
    auto it = std::find(columns.begin(), columns.end(), at);
    int col = it == columns.end() ? -1 : int(it - columns.begin());
    for (int steps = 0; steps < int(columns.size()) * (rows + 1); ++steps) {
        if (++col >= int(columns.size())) {
            col = 0;
            if (++row >= rows)
                return;   // the last cell: the focus stays
        }
        const QModelIndex target = tvDatos->indexOf(row, columns[size_t(col)]);
        if (target.isValid() && columns[size_t(col)]->Options.Focusing) {
            tvDatos->setCurrentIndex(target);
            if (tvDatos->canEdit(target)) {
                AKey->accept();
                return;
            }
        }
    }
}

void TfrmCashBoxesACja::btAceptarClick()
{
    if (!tvDatos->postEditor())
        return;
    TClientDataSet* arqueo = dmLocal->tbArqueo;
    if (arqueo->Active() && arqueo->State() != dsBrowse)
        arqueo->Post();
    VerificarConteo();
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarArqueoCaja"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registros"), arqueo);
        call->AddParam(QStringLiteral("CajaId"), FCajaId);
        call->AddParam(QStringLiteral("Modulo"), FModulo);
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Caja"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    CloseSaved(mrOk);
}

void TfrmCashBoxesACja::VerificarConteo()
{
    // Pieces and amounts are counted from nothing up, pieces whole: anything else is a typing
    // slip, and the server would close the box on it. The cursor stays on the row to correct.
    TClientDataSet* arqueo = dmLocal->tbArqueo;
    if (!arqueo->Active() || arqueo->IsEmpty())
        return;
    const TBookmark volver = arqueo->GetBookmark();
    for (arqueo->First(); !arqueo->Eof(); arqueo->Next()) {
        TField* nombre = arqueo->FindField(QStringLiteral("NombrePago"));
        const QString denominacion = nombre ? nombre->AsString().trimmed() : QString();
        const Currency cantidad = FormHelpers::fieldMoney(arqueo, QStringLiteral("Cantidad"));
        if (cantidad < Currency())
            RaiseException(tvDatos, QStringLiteral("La cantidad contada de ") + denominacion +
                                        QStringLiteral(" no puede ser negativa."));
        // The column shows whole pieces: a fraction would be counted at a worth it does not show.
        if (cantidad != Currency::fromInt(cantidad.truncated()))
            RaiseException(tvDatos, QStringLiteral("La cantidad contada de ") + denominacion +
                                        QStringLiteral(" debe ser un número entero de piezas."));
        if (FormHelpers::fieldMoney(arqueo, QStringLiteral("SubTotal")) < Currency())
            RaiseException(tvDatos, QStringLiteral("El valor contado de ") + denominacion +
                                        QStringLiteral(" no puede ser negativo."));
    }
    arqueo->GotoBookmark(volver);
}

QUORLA_REGISTER_FORM(TfrmCashBoxesACja);
