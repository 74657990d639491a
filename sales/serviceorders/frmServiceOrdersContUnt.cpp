// "Productos x Contrato" ("Contrato <number>"): the header of one contract and its lines,
// created, edited and deleted through the line editor; each saved line brings the
// contract's header back, which this form hands to the contract list when it closes.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kCantidad = QStringLiteral("#,0.00;-#,0.00");

QString contHeader(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbContrato"), QLatin1String(AField));
}

QString contHeaderDate(CatalogListForm& AForm, const char* AField)
{
    TClientDataSet* contrato = AForm.dataset(QStringLiteral("tbContrato"));
    TField* f = contrato->Active() && !contrato->IsEmpty() ? contrato->FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? DateToStr(f->AsDateTime()) : QString();
}

// Suspended, blocked and inactive lines are drawn in their states' styles.
CellStyle* estadoLinea(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    const QString estado = ARecord.Values(QStringLiteral("EstadoEmp")).toString();
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    if (estado == QLatin1String("SU"))
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == QLatin1String("BL"))
        return dm->getStyle(QStringLiteral("StateCA"));
    if (estado == QLatin1String("CE"))
        return dm->getStyle(QStringLiteral("StateAN"));
    return nullptr;
}

const CatalogListSpec kCont{
    .formClass = "TfrmServiceOrdersCont",
    .caption = "Productos x Contrato",
    .library = kServiceOrdersLibrary,
    .editorClass = "TfrmServiceOrdersProd",
    .serverClass = "TInventar",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getDetalleContrato",
             .params = {ctx("ContratoId")},
             .target = "tbDetalle",
             .sides = {{"Contrato", "tbContrato"}},
             .index = "ItemId"},
    .columns = {{.field = "ItemId", .caption = "Item", .format = "#", .width = 60},
                {.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Nombre del Producto"},
                {.field = "Cantidad", .caption = "Cantidad", .format = kCantidad},
                {.field = "UnidadVta", .caption = "Unidad", .align = Qt::AlignCenter},
                {.field = "PrecioVta", .caption = "Valor Unidad", .format = kCantidad, .footerSum = true},
                {.field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "EmpresaCt", .caption = "Empresa"},
                {.field = "NombreEmpr", .caption = "Nombre Empresa"},
                {.field = "TipoAjuste", .caption = "Aumento", .valueMap = {{"I", "I.P.C."}, {"S", "S.M.L.V."}, {"O", "Otro"}}},
                {.field = "FechaPre", .caption = "F. Precio", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "EstadoEmp", .caption = "Estado",
                 .valueMap = {{"AC", "Activa"}, {"CE", "Inactiva"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}}}},
    .editorParams = {opLine(), ctxLine("ContratoId"), rowLine("ItemId", "ItemId", "0")},
    .keyFields = {"ItemId"},
    .resultName = "Producto",
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::New | Act::Delete, {"acBloquear"})}},
    .excelName = "DetalleContrato",
    .style = estadoLinea,
    .dataModule = makeServiceOrdersData,
    .header = {{.caption = "Contrato No :", .value = [](CatalogListForm& f) { return contHeader(f, "ContratoNro"); }},
               {.caption = "Cliente :",
                .value = [](CatalogListForm& f) { return contHeader(f, "NumeroNit") + QStringLiteral(" - ") + contHeader(f, "NombreTerc"); }},
               {.caption = "Objeto :", .value = [](CatalogListForm& f) { return contHeader(f, "Descripcion"); }},
               {.caption = "Fecha Inicio :", .value = [](CatalogListForm& f) { return contHeaderDate(f, "FechaIni"); }},
               {.caption = "Fecha Final :", .value = [](CatalogListForm& f) { return contHeaderDate(f, "FechaFin"); }}},
};

class TfrmServiceOrdersCont : public CatalogListForm {
public:
    explicit TfrmServiceOrdersCont(QObject* AOwner = nullptr) : CatalogListForm(kCont, AOwner) {}

    ToolBar* tbPrincipal = nullptr;   // "Menú Principal", merged into the shell's bar
    Action* acImprimir = nullptr;     // "Imprimir Factura"
    Action* acBloquear = nullptr;     // "Suspender" / "Activar" the focused line (in "Herramientas")

    // The server suspends or activates the line; its returned row replaces the line.
    void acBloquearExecute()
    {
        if (!GridHaveRecords(tvDatos) || !dmLocal || !dmLocal->svrCont)
            return;
        TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
        // The reply's own line only: one that names none puts back no line of a call before.
        trabajo->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("SuspenderProductoContrato"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ContratoId"), ctx(QStringLiteral("ContratoId")));
            call->AddParam(QStringLiteral("ItemId"), num(QString(), QStringLiteral("ItemId")));
            call->getDataSet(trabajo);
        }
        replaceRow(QStringLiteral("ItemId"));
    }

    void acImprimirExecute()
    {
        StringList lines;
        lines.add(QStringLiteral("ContratoId=") + QString::number(ctx(QStringLiteral("ContratoId"))));
        lines.add(QStringLiteral("ItemId=") + QString::number(GridHaveRecords(tvDatos) ? num(QString(), QStringLiteral("ItemId")) : 0));
        if (TfrmBase* impr = CreateNewForm(kServiceOrdersLibrary, QStringLiteral("TfrmServiceOrdersImpr"), &lines, nullptr))
            impr->showModal();
    }

protected:
    void createActions() override
    {
        // The form's own bar holds the lines' actions; "Menú Principal" the print.
        tbMenu->setObjectName(QStringLiteral("tbProducto"));
        tbMenu->setWindowTitle(QStringLiteral("Producto"));
        tbPrincipal = new ToolBar(this, QStringLiteral("tbMenu"));
        tbPrincipal->setWindowTitle(QString::fromUtf8("Menú Principal"));
        if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
            v->insertWidget(0, tbPrincipal);
        acImprimir = FormHelpers::addAction(*acManager, this, QStringLiteral("acImprimir"),
                                            QStringLiteral("Imprimir Factura"), QStringLiteral("print"));
        acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
        acImprimir->setUpdateHandler([](Action& a) { a.setEnabled(true); });
        tbPrincipal->addActionButton(acImprimir)->setObjectName(QStringLiteral("btImprimir"));

        const auto activo = [this] { return contHeader(*this, "Estado") == QLatin1String("AC"); };
        acNuevo->setUpdateHandler([activo](Action& a) { a.setEnabled(handlerOrKeptRule(a) && activo()); });
        acEliminar->setUpdateHandler([this, activo](Action& a) {
            a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos) && activo());
        });
        // A suspended line is activated again; any other is suspended.
        acBloquear = FormHelpers::addAction(*acManager, this, QStringLiteral("acBloquear"), QStringLiteral("Suspender"),
                                            QStringLiteral("Lock"));
        acBloquear->setExecuteHandler([this](Action&) { acBloquearExecute(); });
        acBloquear->setUpdateHandler([this](Action& a) {
            const bool fila = GridHaveRecords(tvDatos);
            const bool suspendida = fila && str(QString(), QStringLiteral("Estado")) == QLatin1String("SU");
            a.setEnabled(handlerOrKeptRule(a) && fila);
            a.setText(suspendida ? QStringLiteral("Activar") : QStringLiteral("Suspender"));
            const QString image = suspendida ? QStringLiteral("unLock") : QStringLiteral("Lock");
            if (a.property("imageName").toString() != image) {
                a.setProperty("imageName", image);
                if (TdmBase* dm = dmData())
                    FormHelpers::setActionImages(dm, QList<QAction*>{&a});
            }
        });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
            tools->addSeparator();
            tools->addAction(acBloquear);
        }
        if (GridColumn* item = tvDatos->columnByField(QStringLiteral("ItemId")))
            item->Options.Sorting = false;
        if (GridColumn* precio = tvDatos->columnByField(QStringLiteral("PrecioVta")))
            precio->FooterSummary = GridSummary{SummaryKind::Sum, QStringLiteral("#,##0.00")};
    }

    void afterCreate(StringList&) override
    {
        tvDatos->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
        tvDatos->setFooterVisible(true);
        AddMenu(tbPrincipal);
        TdmBase* dm = dmData();
        const bool empresas = dm && dm->sessionInt(QStringLiteral("EmpresaId")) == kEmpresaContratos;
        for (const char* field : {"EmpresaCt", "NombreEmpr", "TipoAjuste", "FechaPre", "EstadoEmp"})
            if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
                c->setVisible(empresas);
        if (dm)
            tbPrincipal->setImages(dm->ilImages);
    }

    // MostrarDatosContrato: the caption follows the contract's number.
    void afterLoad() override { setCaption(QStringLiteral("Contrato ") + contHeader(*this, "ContratoNro")); }

    void afterEdit(TRecOperation, StringList& AResults) override
    {
        TClientDataSet* contrato = dataset(QStringLiteral("tbContrato"));
        UpdateRecordEdit(contrato, AResults, QStringLiteral("Contrato"), rcMod);
        for (int i = 0; i < spec().header.size(); ++i)
            headerValue(i)->setText(spec().header.at(i).value(*this));
        afterLoad();
        // The contract list takes the refreshed header when this form closes.
        AddResultParam(QStringLiteral("Contrato"), contrato, true);
        AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmServiceOrdersCont);
