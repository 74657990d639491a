#include "sales/cashboxes/frmCashBoxesViewUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "sales/cashboxes/dmCashBoxesUnt.h"

namespace {

CellStyle* estadoCaja(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    if (estado == QLatin1String("AC"))
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("StateAN"));
    return nullptr;
}

const QString kMonto = QStringLiteral("#,#0.00;(#,#0.00);#");

const CatalogListSpec kView{
    .formClass = "TfrmCashBoxesView",
    .caption = "Cuadres de Caja",
    // The criteria of the last accepted search go with every load (none at first).
    .list = {.method = "getCajas", .params = {{"Params", dataset("tbParams")}}, .target = "tbCajas"},
    .columns = {{.field = "CajaId", .caption = "Id", .width = 60},
                {.field = "FechaApr", .caption = "Apertura", .format = "dd/mm/yyyy", .width = 90},
                {.field = "NombreUsr", .caption = "Responsable de la Caja"},
                {.field = "PuestoPC", .caption = "Estación Trabajo"},
                {.field = "MontoIni", .caption = "Monto Inicial", .format = kMonto},
                {.field = "MontoArq", .caption = "Valor Entregado", .format = kMonto},
                {.field = "CodigoSede", .caption = "Sede"},
                {.field = "NombreSede", .caption = "Nombre Sede"},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "Estado", .caption = "Estado", .width = 50}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .excelName = "CuadresCaja",
    .style = estadoCaja,
    .dataModule = makeCashBoxesData,
};

} // namespace

TfrmCashBoxesView::TfrmCashBoxesView(QObject* AOwner) : CatalogListForm(kView, AOwner)
{
    tbMenu->setWindowTitle(QStringLiteral("Cuadres de Caja"));
}

TfrmCashBoxesView::~TfrmCashBoxesView() = default;

TdmCashBoxes* TfrmCashBoxesView::dm() const
{
    auto* d = qobject_cast<TdmCashBoxes*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return d;
}

void TfrmCashBoxesView::createActions()
{
    using FormHelpers::addAction;
    acBuscar = addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Cajas"));

    acDetalle = addAction(*acManager, this, QStringLiteral("acDetalle"), QStringLiteral("Ver Movimiento"),
                          QStringLiteral("detail"));
    acDetalle->setToolTip(QStringLiteral("Ver Movimientos de la Caja"));
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acDetalle->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && canLookInto()); });
    addBarButton(acDetalle, QStringLiteral("btDetalle"));

    acCerrarCaja = addAction(*acManager, this, QStringLiteral("acCerrarCaja"), QStringLiteral("Cerrar Caja"), QStringLiteral("book"));
    acCerrarCaja->setExecuteHandler([this](Action&) { acCerrarCajaExecute(); });
    acCerrarCaja->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && rowValue(QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    addBarButton(acCerrarCaja, QStringLiteral("btCerrar"), false);

    acImprimir = addAction(*acManager, this, QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), QStringLiteral("print"));
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acImprimir->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && canLookInto()); });
    addBarButton(acImprimir, QStringLiteral("btImprimir"), false);

    tvDatos->OnDblClick = [this] {
        updateActions();
        if (acDetalle->isEnabled())
            acDetalle->trigger();
    };
}

void TfrmCashBoxesView::afterCreate(StringList& AParams)
{
    FModulo = AParams.values(QStringLiteral("MODULO"));
    TdmBase* session = dmData();
    FAutConsulta = session && session->getPermiso(cashBoxesProgram(FModulo), QStringLiteral("CAC"));
    const bool salud = cashBoxesProgram(FModulo) == kCashBoxesHealthProgram;
    for (const char* field : {"CodigoSede", "NombreSede"})
        if (GridColumn* c = tvDatos->columnByField(QString::fromLatin1(field)))
            c->setVisible(salud);
}

bool TfrmCashBoxesView::canLookInto() const
{
    if (!GridHaveRecords(tvDatos) || tvDatos->selectedRecordCount() > 1)
        return false;
    return rowValue(QStringLiteral("Estado")) != QLatin1String("AC") || FAutConsulta;
}

void TfrmCashBoxesView::acBuscarExecute()
{
    if (!FormFind)
        FormFind = std::make_unique<SearchDialogBinding>(kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesFind"));
    FormFind->run(*this, dm()->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmCashBoxesView::acDetalleExecute()
{
    if (!canLookInto())
        return;
    StringList lines;
    lines.add(QStringLiteral("CajaId=") + rowValue(QStringLiteral("CajaId")));
    lines.add(QStringLiteral("MODULO=") + FModulo);
    OpenNewForm(cashBoxesProgram(FModulo), QStringLiteral("TfrmCashBoxesMovt"), &lines, nullptr, true);
}

void TfrmCashBoxesView::acCerrarCajaExecute()
{
    if (!hasRow() || rowValue(QStringLiteral("Estado")) != QLatin1String("AC"))
        return;
    StringList lines;
    lines.add(QStringLiteral("CajaId=") + rowValue(QStringLiteral("CajaId")));
    FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesACja"), lines,
                               [this](StringList& results) { CerrarFinish(this, results); });
}

void TfrmCashBoxesView::acImprimirExecute()
{
    if (!canLookInto())
        return;
    StringList lines;
    lines.add(QStringLiteral("CajaId=") + rowValue(QStringLiteral("CajaId")));
    FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesICja"), lines);
}

void TfrmCashBoxesView::CerrarFinish(QObject*, StringList& AResults)
{
    TdmCashBoxes::AplicarCaja(dm()->tbCajas, AResults);
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmCashBoxesView);
