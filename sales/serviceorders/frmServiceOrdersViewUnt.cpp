#include "sales/serviceorders/frmServiceOrdersViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

// Finished contracts and voided ones are drawn in their states' styles.
CellStyle* estadoContrato(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    if (estado == QLatin1String("CE"))
        return dm->getStyle(QStringLiteral("StateCE"));
    if (estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("StateAN"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmServiceOrdersView",
    .caption = "Contratos",
    .library = kServiceOrdersLibrary,
    .editorClass = "TfrmServiceOrdersEdit",
    .serverClass = "TInventar",
    .list = {.method = "getContratos", .params = {{"Params", dataset("tbParams")}}, .fieldsTemplate = "tbDatosFld"},
    .columns = {{.field = "ContratoNro", .caption = "Contrato"},
                {.field = "SoporteId", .caption = "SoporteId", .hidden = true},
                {.field = "NombrePlan", .caption = "Plantilla de Facturación"},
                {.field = "NumeroNit", .caption = "Cliente"},
                {.field = "NombreTerc", .caption = "Nombre del Cliente"},
                {.field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "ValorMes", .caption = "Valor Mensual", .format = "#,##0"},
                {.field = "FechaFac", .caption = "Facturado a", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "NumeroDoc", .caption = "Ultima Factura"},
                {.field = "Descripcion", .caption = "Objeto del Contrato"},
                {.field = "EstadoCalc", .caption = "Estado"},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    // "Nuevo" hands over the focused contract too (0 on an empty list).
    .editorParams = {opLine(), rowLine("ContratoId", "ContratoId", "0")},
    .keyFields = {"ContratoId"},
    .resultName = "Contrato",
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::New, {"acFacturar"})},
              {.rule = fixedRule(kServiceOrdersLibrary, "ANL"), .withheld = ActionSet(0, {"acAnular"})}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Contratos",
    .details = {{.name = "acDetalle",
                 .caption = "Productos",
                 .formClass = "TfrmServiceOrdersCont",
                 .params = {rowLine("ContratoId")},
                 .sameForm = true},
                {.name = "acImprimir",
                 .caption = "Imprimir",
                 .formClass = "TfrmServiceOrdersImpr",
                 .params = {rowLine("ContratoId")},
                 .openNew = false,
                 .withFinish = false,
                 .shortcut = QKeySequence(Qt::CTRL | Qt::Key_P),
                 .image = "print"}},
    .style = estadoContrato,
    .dataModule = makeServiceOrdersData,
};

} // namespace

TfrmServiceOrdersView::TfrmServiceOrdersView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FormFind(kServiceOrdersLibrary, QStringLiteral("TfrmServiceOrdersFind"))
{
}

// ---------------------------------------------------------------- set-up

void TfrmServiceOrdersView::createActions()
{
    const auto make = [this](const char* name, const QString& caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image), tag);
    };
    const auto hasRow = [this] { return GridHaveRecords(tvDatos); };
    const auto activo = [this] { return rowText("Estado") == QLatin1String("AC"); };

    addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Contratos"));
    acBuscar = acManager->find(QStringLiteral("acBuscar"));
    tbMenu->insertSeparator(acNuevo);

    // "Nuevo" and "Editar" open the editor; its drop-down duplicates the focused contract.
    acNuevo->setExecuteHandler([this](Action&) { acNuevoExecute(0); });
    acEditar->setExecuteHandler([this](Action&) { acNuevoExecute(1); });
    acDuplicar = make("acDuplicar", QStringLiteral("Duplicar Contrato"), "copy");
    acDuplicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acDuplicar->setExecuteHandler([this](Action&) { acDuplicarExecute(); });
    acDuplicar->setUpdateHandler([this, hasRow](Action& a) { a.setEnabled(acNuevo->hasExecuteHandler() && hasRow()); });
    if (auto* btNuevo = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acNuevo))) {
        pmNuevo = new QMenu(btNuevo);
        pmNuevo->setObjectName(QStringLiteral("pmNuevo"));
        pmNuevo->addAction(acDuplicar);
        btNuevo->setMenu(pmNuevo);
        btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // "Anular" takes the place of the list's delete button: it voids through the editor,
    // and its drop-down voids or deletes the contract.
    acAnular = make("acAnular", QStringLiteral("Anular"), "cancel", 3);
    acAnular->setExecuteHandler([this](Action&) { acNuevoExecute(3); });
    const auto anulable = [this, hasRow, activo](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && acAnular->hasExecuteHandler() && hasRow() && activo());
    };
    acAnular->setUpdateHandler(anulable);
    acAnularDoc = make("acAnularDoc", QStringLiteral("Anular Contrato"), "cancel", 3);
    acAnularDoc->setShortcut(QKeySequence(Qt::Key_Delete));
    acAnularDoc->setExecuteHandler([this](Action&) { acNuevoExecute(3); });
    acAnularDoc->setUpdateHandler(anulable);
    acEliminar->setText(QStringLiteral("Eliminar Contrato"));
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acEliminar->setUpdateHandler(anulable);
    tbMenu->insertAction(acEliminar, acAnular);
    tbMenu->removeAction(acEliminar);
    if (auto* btAnular = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acAnular))) {
        btAnular->setObjectName(QStringLiteral("btAnular"));
        pmAnular = new QMenu(btAnular);
        pmAnular->setObjectName(QStringLiteral("pmAnular"));
        pmAnular->addAction(acAnularDoc);
        pmAnular->addAction(acEliminar);
        btAnular->setMenu(pmAnular);
        btAnular->setPopupMode(QToolButton::MenuButtonPopup);
    }

    acDesAnular = make("acDesAnular", QString::fromUtf8("Reversar Anulación"), "undelete");
    acDesAnular->setExecuteHandler([this](Action&) { acDesAnularExecute(); });
    acDesAnular->setUpdateHandler([this, hasRow](Action& a) {
        const bool anulado = hasRow() && rowText("Estado") == QLatin1String("AN");
        a.setEnabled(anulado);
        a.setVisible(anulado);
    });
    const QList<QAction*> bar = tbMenu->actions();
    const int at = int(bar.indexOf(acAnular));
    QAction* after = at >= 0 && at + 1 < bar.size() ? bar.at(at + 1) : nullptr;
    tbMenu->insertSeparator(after);
    tbMenu->insertAction(after, acDesAnular);
    if (QWidget* w = tbMenu->widgetForAction(acDesAnular))
        w->setObjectName(QStringLiteral("btDesAnular"));

    // "Productos" and "Imprimir" follow the rows; the print starts a group of its own.
    for (const char* name : {"acDetalle", "acImprimir"})
        if (Action* a = detailAction(QLatin1String(name)))
            a->setUpdateHandler([hasRow](Action& act) { act.setEnabled(hasRow()); });
    if (Action* imprimir = detailAction(QStringLiteral("acImprimir")))
        tbMenu->insertSeparator(imprimir);

    // "Facturación": the invoice of the focused contract, made or shown.
    acFacturar = make("acFacturar", QStringLiteral("Generar Factura"), "invoice");
    acFacturar->setExecuteHandler([this](Action&) { acFacturarExecute(); });
    acFacturar->setUpdateHandler([hasRow, activo](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow() && activo()); });
    acVerFactura = make("acVerFactura", QStringLiteral("Ver Factura de Venta"), "detail");
    acVerFactura->setExecuteHandler([this](Action&) { acVerFacturaExecute(); });
    acVerFactura->setUpdateHandler([this, hasRow](Action& a) {
        a.setEnabled(hasRow() && FormHelpers::fieldLargeInt(tbDatos(), QStringLiteral("Documento")) > 0);
    });
    pmFacturacion = new QMenu(QString::fromUtf8("Facturación"), this);
    pmFacturacion->setObjectName(QStringLiteral("pmFacturacion"));
    pmFacturacion->addAction(acFacturar);
    pmFacturacion->addAction(acVerFactura);
    QAction* facturacion = pmFacturacion->menuAction();
    facturacion->setObjectName(QStringLiteral("acFacturacion"));
    facturacion->setProperty("imageName", QStringLiteral("book"));
    addBarButton(facturacion, QStringLiteral("btFacturacion"));
}

QString TfrmServiceOrdersView::rowText(const char* AField) const
{
    return GridHaveRecords(tvDatos) ? FormHelpers::fieldText(tbDatos(), QLatin1String(AField)) : QString();
}

bool TfrmServiceOrdersView::confirm(const QString& AQuestion)
{
    return MessageService::instance().messageDlg(AQuestion, mtWarning, TMsgDlgButtons(mbYes | mbNo), mbNo) == mrYes;
}

// ---------------------------------------------------------------- search

void TfrmServiceOrdersView::acBuscarExecute()
{
    QPointer<TfrmServiceOrdersView> self(this);
    FormFind.run(*this, dataset(QStringLiteral("tbParams")), [self] {
        if (!self)
            return;
        StringList none;
        self->doUpdateForm(none);
    });
}

// ---------------------------------------------------------------- editor and the contract's other forms

void TfrmServiceOrdersView::acNuevoExecute(int AOperacion)
{
    FNuevoContrato = false;
    QPointer<TfrmServiceOrdersView> self(this);
    openEditor(AOperacion);
    if (self && AOperacion == 0 && FNuevoContrato) {
        FNuevoContrato = false;
        acDetalleExecute();
    }
}

void TfrmServiceOrdersView::afterCreate(StringList&)
{
    // After the list's standard keys: Delete voids, Ctrl+Delete deletes.
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void TfrmServiceOrdersView::afterEdit(TRecOperation AOp, StringList&)
{
    // The new row is the current one now.
    FNuevoContrato = AOp == rcAdd;
}

void TfrmServiceOrdersView::acDetalleExecute()
{
    for (const DetailAction& d : FSpec.details)
        if (d.name == QLatin1String("acDetalle") && GridHaveRecords(tvDatos)) {
            runDetail(d);
            return;
        }
}

void TfrmServiceOrdersView::acEliminarExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    const QString numero = rowText("ContratoNro");
    if (!confirm(QStringLiteral("El contrato ") + numero + QStringLiteral(" será ELIMINADO definitivamente. ") +
                 QStringLiteral("Confirma Eliminar el Contrato ") + numero + QStringLiteral("?")))
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("EliminarContrato"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("ContratoId"), FormHelpers::fieldInt(tbDatos(), QStringLiteral("ContratoId")));
        call->getDataSet(trabajo);
    }
    UpdateRecordCDS(trabajo, tbDatos(), rcDel);
    tvDatos->refresh();
    updateActions();
}

void TfrmServiceOrdersView::acDesAnularExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    const QString numero = rowText("ContratoNro");
    if (!confirm(QStringLiteral("El Contrato ") + numero + QString::fromUtf8(" será \"Revivido\". ") +
                 QString::fromUtf8("Confirma reversar la anulación del Contrato ") + numero + QStringLiteral("?")))
        return;
    replaceContract(QStringLiteral("DesAnularContrato"));
}

void TfrmServiceOrdersView::acDuplicarExecute()
{
    if (!hasRow())
        return;
    StringList lines;
    lines.add(QStringLiteral("ContratoId=") + rowText("ContratoId"));
    lines.add(QStringLiteral("ContratoNro=") + rowText("ContratoNro"));
    QPointer<TfrmServiceOrdersView> self(this);
    TfrmBase* copia = CreateNewForm(kServiceOrdersLibrary, QStringLiteral("TfrmServiceOrdersCopy"), &lines,
                                    [self](QObject* s, StringList& r) {
                                        if (self)
                                            self->EditFinish(s, r);
                                    });
    if (copia)
        copia->showModal();
    if (self)
        updateActions();
}

void TfrmServiceOrdersView::acFacturarExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    replaceContract(QStringLiteral("FacturarContrato"));
    acVerFactura->update();
    if (acVerFactura->isEnabled())
        acVerFacturaExecute();
}

void TfrmServiceOrdersView::acVerFacturaExecute()
{
    if (!hasRow())
        return;
    StringList lines;
    lines.add(QStringLiteral("TipoDocId=") + rowText("TipoDocId"));
    lines.add(QStringLiteral("Documento=") +
              QString::number(FormHelpers::fieldLargeInt(tbDatos(), QStringLiteral("Documento"))));
    OpenNewForm(QStringLiteral("SALESINVOICES.BPL"), QStringLiteral("TfrmSalesInvoicesFact"), &lines, nullptr, true);
}

void TfrmServiceOrdersView::replaceContract(const QString& AMethod)
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    // The reply's own row only: one that names none puts back no row of a call before.
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("ContratoId"), FormHelpers::fieldInt(tbDatos(), QStringLiteral("ContratoId")));
        call->getDataSet(trabajo);
    }
    replaceRow(QStringLiteral("ContratoId"));
}

QUORLA_REGISTER_FORM(TfrmServiceOrdersView);
