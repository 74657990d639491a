// The treasury document list of one scope.
#include "accounting/payablesreceivables/frmPayablesReceivablesViewUnt.h"

#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>

namespace {

// The accounting voucher forms view, void, print and find the treasury documents.
const QString kVouchersBpl = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");
constexpr Qt::Alignment kCentrado = Qt::AlignCenter;
const char* const kMoney = ",0.00;-,0.00";

CellStyle* estadoDocumento(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (estado == QLatin1String("AC"))
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("StateAN"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmPayablesReceivablesView",
    .caption = "Documentos CxC / CxP",
    .library = kPayablesReceivablesBpl,
    .serverClass = "TContable",
    .contextStrings = {"ALCANCE"},
    .list = {.method = "getDocumentos",
             .params = {{"Params", dataset("tbParams")}, {"Alcance", ctx("ALCANCE")}},
             .target = "tbDocumentos",
             .index = "TipoDocId;Documento"},
    .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = kCentrado},
                {.field = "Documento", .caption = "Documento"},
                {.field = "SoporteId", .caption = "", .width = 24, .imageMap = {{"1", "attachs"}}},
                {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = kCentrado},
                {.field = "NumeroNit", .caption = "Tercero"},
                {.field = "NombreTerc", .caption = "Nombre del Tercero"},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "DebitoMon", .caption = "Débitos", .format = kMoney},
                {.field = "CreditoMon", .caption = "Créditos", .format = kMoney},
                {.field = "Moneda", .caption = "Mon", .align = kCentrado},
                {.field = "Soporte", .caption = "Soporte"},
                {.field = "NombreSuc", .caption = "Sucursal"},
                {.field = "Estado", .caption = "Estado Actual"},
                {.field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true}},
    .keyFields = {"TipoDocId", "Documento"},
    .resultName = "Documento",
    .gates = {{.rule = fixedRule(kVouchersBpl, QStringLiteral("MOD")), .withheld = ActionSet(0, {"acNuevo"})},
              {.rule = fixedRule(kVouchersBpl, QStringLiteral("ANL")), .withheld = ActionSet(0, {"acAnular"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .barTitle = "Menú Principal",
    .excelName = "Documentos",
    .details = {{.name = "acDetalle",
                 .caption = "Ver Documento",
                 .formClass = "TfrmAccountingVouchersDocm",
                 .params = {rowLine("TipoDocId"), rowLine("Documento")},
                 .library = kVouchersBpl,
                 .sameForm = true},
                {.name = "acImprimir",
                 .caption = "Imprimir",
                 .formClass = "TfrmAccountingVouchersIDoc",
                 .params = {rowLine("TipoDocId"), rowLine("Documento")},
                 .library = kVouchersBpl,
                 .openNew = false,
                 .withFinish = false,
                 .shortcut = QKeySequence(Qt::CTRL | Qt::Key_P),
                 .image = "print"}},
    .style = estadoDocumento,
    .dataModule = [](QObject* owner) -> ModuleData* { return new TdmPayablesReceivables(owner); },
};

// How each scope names the list.
struct ViewScopeCaption {
    const char* alcance;
    const char* caption;
};
const ViewScopeCaption kViewCaptions[] = {{"RC", "Recibos de Caja"}, {"CE", "Comprobantes de Pago"}};

} // namespace

TfrmPayablesReceivablesView::TfrmPayablesReceivablesView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kVouchersBpl, QStringLiteral("TfrmAccountingVouchersFind"))
{
}

TdmPayablesReceivables* TfrmPayablesReceivablesView::data() const
{
    return static_cast<TdmPayablesReceivables*>(dmLocal);
}

// ---------------------------------------------------------------- set-up

void TfrmPayablesReceivablesView::createActions()
{
    const auto make = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image));
    };
    acBuscar = make("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    acNuevoDoc = make("acNuevo", "Nuevo", "new");
    acNuevoDoc->setShortcut(QKeySequence(Qt::Key_Insert));
    acNuevoDoc->setExecuteHandler([this](Action&) { acNuevoExecute(); });
    acNuevoDoc->setUpdateHandler([](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
    acAnular = make("acAnular", "Anular", "delete");
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acAnular->setExecuteHandler([this](Action&) { acAnularExecute(); });
    acAnular->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && hasRow() && rowValue(QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    // The first buttons of the bar, each starting its group (the views' group already
    // starts with its own separator).
    QAction* first = tbMenu->actions().value(0);
    for (Action* a : {acBuscar, acNuevoDoc, acAnular}) {
        tbMenu->insertAction(first, a);
        if (a != acAnular || !first || !first->isSeparator())
            tbMenu->insertSeparator(first);
    }
    acSoporte = make("acSoporte", "Adjuntar Soporte", "attach");
    acSoporte->setUpdateHandler([](Action& a) { a.setEnabled(false); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
        tools->addAction(acSoporte);
    tvDatos->OnDblClick = [this] {
        Action* detalle = detailAction(QStringLiteral("acDetalle"));
        detalle->update();
        if (detalle->isEnabled())
            detalle->execute();
    };
}

void TfrmPayablesReceivablesView::afterCreate(StringList&)
{
    FAlcance = ctxStr(QStringLiteral("ALCANCE")).trimmed();
    for (const ViewScopeCaption& c : kViewCaptions)
        if (FAlcance == QLatin1String(c.alcance))
            setCaption(QString::fromUtf8(c.caption));
    FFormFind.createLines = {QStringLiteral("ALCANCE=") + FAlcance};
    // The state: its name, and the mark of the documents still in force.
    GridColumn* estado = tvDatos->columnByField(QStringLiteral("Estado"));
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Clear();
    TdmBase* dm = dmData();
    const bool images = dm && dm->ilImages && dm->ilImages->count() > 0;
    if (images)
        estado->Images = dm->ilImages;
    estado->ImageItems.Add(QStringLiteral("Pendiente de Contabilizar"), QStringLiteral("AC"), images ? 0 : -1);
    estado->ImageItems.Add(QStringLiteral("Contabilizado"), QStringLiteral("CE"), images ? 0 : -1);
    estado->ImageItems.Add(QStringLiteral("Anulado"), QStringLiteral("AN"));
}

// ---------------------------------------------------------------- search

void TfrmPayablesReceivablesView::acBuscarExecute()
{
    QPointer<TfrmPayablesReceivablesView> self(this);
    FFormFind.run(*this, data()->tbParams, [self] {
        if (self)
            self->DocumentoFindFinish();
    });
}

void TfrmPayablesReceivablesView::DocumentoFindFinish()
{
    TClientDataSet* params = data()->tbParams;
    if (params->IsEmpty())
        params->Append();
    else
        params->Edit();
    params->FieldByName(QStringLiteral("Alcance"))->SetAsString(FAlcance);
    params->Post();
    // The void cause is shown for a search of voided documents only.
    tvDatos->columnByField(QStringLiteral("CausaAnul"))
        ->setVisible(FormHelpers::fieldText(params, QStringLiteral("Estado")) == QLatin1String("AN"));
    StringList none;
    doUpdateForm(none);
}

// ---------------------------------------------------------------- new, void

void TfrmPayablesReceivablesView::acNuevoExecute()
{
    FIndAbono.clear();
    StringList params;
    params.add(QStringLiteral("ALCANCE=") + FAlcance);
    QPointer<TfrmPayablesReceivablesView> self(this);
    QPointer<TfrmBase> editor = CreateNewForm(kPayablesReceivablesBpl, QStringLiteral("TfrmPayablesReceivablesEdit"), &params,
                                              [self](QObject*, StringList& r) {
                                                  if (self)
                                                      self->DocumentoPreFinish(r);
                                              });
    if (!editor)
        return;
    const int result = editor->showModal();
    delete editor.data();
    if (!self || result != mrOk || FIndAbono.isEmpty())
        return;
    TClientDataSet* documento = data()->tbDocumento;
    if (FIndAbono == QLatin1String("S")) {
        // A deposit was created by the editor itself: its row joins the list.
        if (documento->Active() && !documento->IsEmpty()) {
            UpdateRecordCDS(documento, tbDatos(), rcAdd);
            tvDatos->refresh();
            updateActions();
        }
        return;
    }
    PrepararDocTesoreria();
}

void TfrmPayablesReceivablesView::DocumentoPreFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* returned = getClientDataSet(AResults, QStringLiteral("Documento"));
    if (!returned || !returned->Active())
        return;
    FIndAbono = AResults.values(QStringLiteral("INDABONO"));
    returned->First();
    CopyClientDataSet(returned, data()->tbDocumento, true);
}

void TfrmPayablesReceivablesView::PrepararDocTesoreria()
{
    StringList params;
    params.addObject(QStringLiteral("Documento"), data()->tbDocumento);
    params.add(QStringLiteral("ALCANCE=") + FAlcance);
    QPointer<TfrmPayablesReceivablesView> self(this);
    OpenNewForm(kPayablesReceivablesBpl, QStringLiteral("TfrmPayablesReceivablesDocm"), &params,
                [self](QObject* s, StringList& r) {
                    if (self) {
                        self->EditFinish(s, r);
                        self->updateActions();
                    }
                },
                true);
}

void TfrmPayablesReceivablesView::acAnularExecute()
{
    if (!hasRow())
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(int(rcAnl)));
    params.add(QStringLiteral("TipoDocId=") + rowValue(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + rowValue(QStringLiteral("Documento")));
    QPointer<TfrmPayablesReceivablesView> self(this);
    FormHelpers::showModalForm(*this, kVouchersBpl, QStringLiteral("TfrmAccountingVouchersEdit"), params,
                               [this](StringList& r) { EditFinish(nullptr, r); });
    if (self)
        updateActions();
}

QUORLA_REGISTER_FORM(TfrmPayablesReceivablesView);
