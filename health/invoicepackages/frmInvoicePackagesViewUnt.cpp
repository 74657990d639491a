#include "health/invoicepackages/frmInvoicePackagesViewUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/invoicepackages/dmInvoicePackagesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace {

CellStyle* estiloPaquete(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    const QString name = TdmInvoicePackages::estilo(ARecord.Values(QStringLiteral("Estado")).toString(),
                                                     ARecord.Values(QStringLiteral("EstadoRips")).toString());
    TdmBase* dm = AForm.dmData();
    return name.isEmpty() || !dm ? nullptr : dm->getStyle(name);
}

const CatalogListSpec kView{
    .formClass = "TfrmInvoicePackagesView",
    .caption = "Paquetes de Facturas",
    .library = kInvoicePackagesLibrary,
    .editorClass = "TfrmInvoicePackagesEdit",
    .list = {.method = "getPaquetesAuditor", .params = {{"Params", dataset("tbParams")}}, .target = "tbPaquetes"},
    .columns = {{.objectName = "tvDatosPaqueteId", .field = "PaqueteId", .caption = "Paquete"},
                {.objectName = "tvDatosFechaPaq", .field = "FechaPaq", .caption = "Fecha Paq", .format = "dd/mm/yyyy",
                 .align = Qt::AlignCenter},
                {.objectName = "tvDatosCodigoFdo", .field = "CodigoFdo", .caption = "Entidad"},
                {.objectName = "tvDatosNombreFdo", .field = "NombreFdo", .caption = "Nombre de la Entidad"},
                {.objectName = "tvDatosContratoNro", .field = "ContratoNro", .caption = "Contrato Número"},
                {.objectName = "tvDatosPaqueteInt", .field = "PaqueteInt", .caption = "Paq Contrato"},
                {.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Item(s)"},
                {.objectName = "tvDatosPeriodoId", .field = "PeriodoId", .caption = "Periodo", .align = Qt::AlignCenter},
                {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Auditor"},
                {.objectName = "tvDatosObjeto", .field = "Objeto", .caption = "Objeto"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado Paquete",
                 .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}, {"AN", "Anulado"}}},
                {.objectName = "tvDatosEstadoRips", .field = "EstadoRips", .caption = "Estado Rips", .hidden = true}},
    .editorParams = {opLine(), rowLine("PaqueteId")},
    .keyFields = {"PaqueteId"},
    .resultName = "Paquete",
    .gates = {{.rule = fixedRule(kInvoicePackagesLibrary, "MOD"), .withheld = Act::All},
              {.rule = fixedRule(kInvoicePackagesLibrary, "CON"), .withheld = ActionSet(0, {"acCerrarPaq"})},
              {.rule = fixedRule(kInvoicePackagesLibrary, "RPS"), .withheld = ActionSet(0, {"acCerradoRips"})}},
    .addMenu = true,
    .excelName = "Documentos",
    .style = estiloPaquete,
    .dataModule = makeInvoicePackagesData,
};

} // namespace

TfrmInvoicePackagesView::TfrmInvoicePackagesView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kInvoicePackagesLibrary, QStringLiteral("TfrmInvoicePackagesFind"))
{
    FFormFind.emptyReloads = true;
    FFormFind.emptyLeavesNoRow = true;
}

void TfrmInvoicePackagesView::createActions()
{
    acBuscar = addSearchAction([this] { acBuscarExecute(); });
    // "Nuevo" is offered on an empty list too; without "MOD" it does nothing.
    acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(true); });

    const auto make = [this](const char* name, const char* caption, const char* image, std::function<void()> run) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image));
        a->setExecuteHandler([run = std::move(run)](Action&) { run(); });
        return a;
    };
    acCerrarPaq = make("acCerrarPaq", "Cerrar Paquete", "book", [this] { acCerrarPaqExecute(); });
    acCerrarPaq->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow() && estado() == QLatin1String("AC")); });
    // Reopening and the closing for the service records both follow the closing's right.
    const auto cerradoAbierto = [this](Action& a) {
        a.setEnabled(acCerrarPaq->hasExecuteHandler() && hasRow() && estado() == QLatin1String("CE") &&
                     estadoRips() == QLatin1String("AC"));
    };
    acAbrirPaq = make("acAbrirPaq", "Abrir Paquete", "folderOpen", [this] { acAbrirPaqExecute(); });
    acAbrirPaq->setUpdateHandler(cerradoAbierto);
    acCerradoRips = make("acCerradoRips", "Cerrado Por RIPS", "book", [this] { acCerradoRipsExecute(); });
    acCerradoRips->setUpdateHandler(cerradoAbierto);
    acImprimirPaq = make("acImprimirPaq", "Imprimir Paquete", "print", [this] { acImprimirPaqExecute(); });
    acImprimirPaq->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow() && estado() == QLatin1String("CE")); });

    addBarButton(acCerrarPaq, QStringLiteral("btCerrarPaq"), true);
    addBarButton(acAbrirPaq, QStringLiteral("btAbrirPaq"), false);
    addBarButton(acCerradoRips, QStringLiteral("btCerradoRips"), true);
    addBarButton(acImprimirPaq, QStringLiteral("btImprimirPaq"), true);
}

QString TfrmInvoicePackagesView::estado() const
{
    return rowValue(QStringLiteral("Estado"));
}

QString TfrmInvoicePackagesView::estadoRips() const
{
    return rowValue(QStringLiteral("EstadoRips"));
}

void TfrmInvoicePackagesView::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmInvoicePackagesView::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmInvoicePackagesView::cambiarEstado(const QString& APregunta, const QString& AMethod)
{
    if (!hasRow())
        return;
    if (MessageService::instance().messageDlg(APregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    auto* dm = static_cast<TdmInvoicePackages*>(dmLocal);
    TClientDataSet* fila = dm->cambiarEstado(AMethod, rowValue(QStringLiteral("PaqueteId")).toInt());
    if (fila->Active() && !fila->IsEmpty())
        UpdateRecordCDS(fila, tbDatos(), rcMod, QStringLiteral("PaqueteId"));
    tvDatos->refresh();
    updateActions();
}

void TfrmInvoicePackagesView::acCerrarPaqExecute()
{
    cambiarEstado(QStringLiteral("Al cerrar el paquete, no se permite agregar más Facturas. ¿Confirma cerrar el Paquete?"),
                  QStringLiteral("CerrarPaqueteFact"));
}

void TfrmInvoicePackagesView::acAbrirPaqExecute()
{
    cambiarEstado(QStringLiteral("Al Abrir el paquete, se permite agregar más facturas al Paquete. ¿Confirma abrir el paquete?"),
                  QStringLiteral("AbrirPaqueteFact"));
}

void TfrmInvoicePackagesView::acCerradoRipsExecute()
{
    cambiarEstado(QStringLiteral("Al cerrar el paquete, no se permite agregar, ni desempaquetar más Facturas. "
                                 "¿Confirma cerrar el Paquete?"),
                  QStringLiteral("CerrarPaqueteRips"));
}

void TfrmInvoicePackagesView::acImprimirPaqExecute()
{
    if (!hasRow())
        return;
    StringList params;
    params.add(QStringLiteral("PaqueteId=") + rowValue(QStringLiteral("PaqueteId")));
    params.add(QStringLiteral("Entidad=") + rowValue(QStringLiteral("CodigoFdo")));
    params.add(QStringLiteral("NombreEntidad=") + rowValue(QStringLiteral("NombreFdo")));
    FormHelpers::showModalForm(*this, kInvoicePackagesLibrary, QStringLiteral("TfrmInvoicePackagesIPqt"), params);
}

QUORLA_REGISTER_FORM(TfrmInvoicePackagesView);
