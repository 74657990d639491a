// Pending remissions, orders or invoices brought into a purchase.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesRemEUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace {

// The captions of each source scope: window and first tab.
struct RemEScope {
    const char* alcance;
    const char* caption;
    const char* tab;
};
constexpr RemEScope kRemEScopes[] = {
    {"OC", "Ordenes de Compra", "Ordenes de Compra"},
    {"FC", "Factura de Compra", "Facturas de Compra"},
    {"", "Remisiones de Entrada", " Remisiones de Entrada"},
};

// A column of one of the two grids.
struct RemECol {
    const char* field;
    const char* caption;
    const char* format;
    bool editable;
};
constexpr RemECol kRemisionCols[] = {
    {"Selected", "", "", true},        {"TipoDocId", "Tipo", "", false},     {"Documento", "Documento", "", false},
    {"FechaDoc", "Fecha", "dd/mm/yyyy", false}, {"Descripcion", "Descripción", "", false},
    {"SubTotal", "Total", ",0.00;-,0.00", false},
};
constexpr RemECol kProductoCols[] = {
    {"Seleccionado", "", "", true},           {"Remision", "Remisión", "", false},
    {"CodigoProd", "Producto", "", true},     {"NombreProd", "Nombre Producto", "", true},
    {"LoteNro", "Detalle", "", true},         {"Cantidad", "Cantidad", "#,##0.00", true},
    {"UnidadCpra", "Unidad", "", true},       {"PrecioCpra", "Precio Und", "#,##0.00", true},
    {"CodigoTar", "Cod. I.V.A", "", true},    {"SubTotal", "Sub Total", "#,##0.00", true},
    {"Descuento", "Descuento", "#,##0.00", true},
};

template <size_t N>
void addColumns(GridView* grid, const QString& prefix, const RemECol (&cols)[N])
{
    for (const RemECol& c : cols) {
        GridColumn* col = grid->addColumn(prefix + QLatin1String(c.field), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
        if (QLatin1String(c.field) == QLatin1String("Selected") || QLatin1String(c.field) == QLatin1String("Seleccionado"))
            col->Kind = GridCellKind::Check;
    }
}

// setGridParams turns editing off: the editable columns get it back. These grids are
// worked by typing, so a key typed never opens the filter row (it would hide rows).
template <size_t N>
void allowEditing(GridView* grid, const QString& prefix, const RemECol (&cols)[N])
{
    for (const RemECol& c : cols)
        if (GridColumn* col = grid->columnByName(prefix + QLatin1String(c.field))) {
            col->Options.Editing = c.editable;
            col->Options.Filtering = false;
        }
}

void setText(TClientDataSet* ds, const char* field, const QString& value)
{
    if (TField* f = ds->FindField(QLatin1String(field)))
        f->SetAsString(value);
}

} // namespace

TfrmPurchaseInvoicesRemE::TfrmPurchaseInvoicesRemE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesRemE"));
    setCaption(QStringLiteral("Remisiones de Entrada"));
    resize(820, 520);
    buildForm();
}

TfrmPurchaseInvoicesRemE::~TfrmPurchaseInvoicesRemE()
{
    tvRemisiones->setDataSource(nullptr);
    tvProductos->setDataSource(nullptr);
}

void TfrmPurchaseInvoicesRemE::buildForm()
{
    tbRemisiones = new TClientDataSet(QStringLiteral("tbRemisiones"), this);
    tbRemFld = new TClientDataSet(QStringLiteral("tbRemFld"), this);
    tbRemFld->FieldDefs().Add(QStringLiteral("Selected"), ftString, 1);
    tbRemFld->CreateDataSet();
    tbProdSel = new TClientDataSet(QStringLiteral("tbProdSel"), this);
    tbProdSelFld = new TClientDataSet(QStringLiteral("tbProdSelFld"), this);
    tbProdSelFld->FieldDefs().Add(QStringLiteral("Remision"), ftString, 20);
    tbProdSelFld->FieldDefs().Add(QStringLiteral("Seleccionado"), ftString, 1);
    tbProdSelFld->FieldDefs().Add(QStringLiteral("ValSubtotal"), ftCurrency);
    tbProdSelFld->CreateDataSet();
    // Every gathered line names the document it comes from.
    tbProdSel->BeforePost = [](TClientDataSet& ds) {
        setText(&ds, "Remision", fieldText(&ds, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                                     QString::number(fieldLargeInt(&ds, QStringLiteral("Documento"))));
    };
    dsRemisiones = new TDataSource(QStringLiteral("dsRemisiones"), this);
    dsProdSel = new TDataSource(QStringLiteral("dsProdSel"), this);

    auto* v = new QVBoxLayout(this);
    pcRemisiones = new PageControl(this, QStringLiteral("pcRemisiones"));
    tsRemisiones = pcRemisiones->addSheet(QStringLiteral("tsRemisiones"), QStringLiteral(" Remisiones de Entrada"));
    tsSeleccionados = pcRemisiones->addSheet(QStringLiteral("tsSeleccionados"), QStringLiteral("Seleccionados"));
    // Each page: its tool bar (named, the name not shown while docked) with "Copiar a
    // Excel", and its grid.
    const auto page = [this](TabSheet* sheet, const char* barName, const char* title, const char* actionName,
                             const char* button, ToolBar*& bar, QAction*& excel, QToolButton*& excelButton,
                             GridView*& grid, const char* gridName) {
        auto* l = new QVBoxLayout(sheet);
        bar = new ToolBar(sheet, QLatin1String(barName));
        bar->setWindowTitle(QLatin1String(title));
        excel = new QAction(QStringLiteral("Copiar a Excel"), this);
        excel->setObjectName(QLatin1String(actionName));
        excel->setProperty("imageName", QStringLiteral("excel"));
        excelButton = bar->addActionButton(excel);
        excelButton->setObjectName(QLatin1String(button));
        l->addWidget(bar);
        grid = new GridView(sheet, QLatin1String(gridName));
        l->addWidget(grid, 1);
    };
    page(tsRemisiones, "barRemisiones", "Remisiones", "acExcelRem", "btExcelRem", barRemisiones, acExcelRem, btExcelRem,
         tvRemisiones, "tvRemisiones");
    page(tsSeleccionados, "barProductos", "productos", "acExcelProd", "btExcelProd", barProductos, acExcelProd,
         btExcelProd, tvProductos, "tvProductos");
    addColumns(tvRemisiones, QStringLiteral("tvRemisiones"), kRemisionCols);
    addColumns(tvProductos, QStringLiteral("tvProductos"), kProductoCols);
    tvRemisiones->columnByName(QStringLiteral("tvRemisionesDescripcion"))->setVisible(false);
    tvProductos->columnByName(QStringLiteral("tvProductosSubTotal"))->FooterSummary = {SummaryKind::Sum,
                                                                                      QStringLiteral("#,##0.00")};
    tvProductos->setFooterVisible(true);
    v->addWidget(pcRemisiones, 1);

    lbNombreProd = new QLabel(this);
    lbNombreProd->setObjectName(QStringLiteral("lbNombreProd"));
    lbNombreProd->setVisible(false);
    v->addWidget(lbNombreProd);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);

    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(acExcelRem, &QAction::triggered, this,
            guardedSlot([this](bool) { ExportToExcel(tvRemisiones, QStringLiteral("Listado_Remisiones")); }));
    connect(acExcelProd, &QAction::triggered, this,
            guardedSlot([this](bool) { ExportToExcel(tvProductos, QStringLiteral("Productos_Remisionados")); }));
    connect(pcRemisiones, &PageControl::currentChanged, this, [this](int) { mostrarNombre(); });
    tvRemisiones->columnByName(QStringLiteral("tvRemisionesSelected"))->OnEditValueChanged = [this](GridColumn*) {
        guarded([this] { remisionTicked(); });
    };
    tvProductos->columnByName(QStringLiteral("tvProductosSeleccionado"))->OnEditValueChanged = [this](GridColumn*) {
        guarded([this] { productoTicked(); });
    };
    tvProductos->OnFocusedRecordChanged = [this] { mostrarNombre(); };
}

void TfrmPurchaseInvoicesRemE::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para importar los documentos pendientes."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm);
    FormHelpers::setActionImages(dm, QList<QAction*>{acExcelRem, acExcelProd});
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    for (GridView* g : {tvRemisiones, tvProductos})
        setGridParams(g);
    allowEditing(tvRemisiones, QStringLiteral("tvRemisiones"), kRemisionCols);
    allowEditing(tvProductos, QStringLiteral("tvProductos"), kProductoCols);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getResimionesPendientesxCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Alcance"), FAlcance);
        call->getDataSet(tbRemisiones, tbRemFld, QStringLiteral("result"), true, true);
        call->getDataSet(tbProdSel, tbProdSelFld, QStringLiteral("Productos"), false, true);
    }
    if (tbRemisiones->Active())
        for (tbRemisiones->First(); !tbRemisiones->Eof(); tbRemisiones->Next()) {
            tbRemisiones->Edit();
            setText(tbRemisiones, "Selected", QStringLiteral("N"));
            tbRemisiones->Post();
        }
    if (!tbProdSel->Active())
        tbProdSel->CreateDataSet();
    // Lines handed over already gathered start ticked, like every line added.
    for (tbProdSel->First(); !tbProdSel->Eof(); tbProdSel->Next())
        if (fieldText(tbProdSel, QStringLiteral("Seleccionado")).isEmpty()) {
            tbProdSel->Edit();
            setText(tbProdSel, "Seleccionado", QStringLiteral("S"));
            tbProdSel->Post();
        }
    tbProdSel->First();
    tbRemisiones->First();
    dsRemisiones->SetDataSet(tbRemisiones);
    dsProdSel->SetDataSet(tbProdSel);
    tvRemisiones->setDataSource(dsRemisiones);
    tvProductos->setDataSource(dsProdSel);
    VerificarAlcance();
}

void TfrmPurchaseInvoicesRemE::VerificarAlcance()
{
    for (const RemEScope& s : kRemEScopes)
        if (FAlcance == QLatin1String(s.alcance) || !*s.alcance) {
            setCaption(QString::fromUtf8(s.caption));
            pcRemisiones->setTabText(pcRemisiones->indexOf(tsRemisiones), QString::fromUtf8(s.tab));
            return;
        }
}

void TfrmPurchaseInvoicesRemE::remisionTicked()
{
    const QString tipo = fieldText(tbRemisiones, QStringLiteral("TipoDocId"));
    const qint64 documento = fieldLargeInt(tbRemisiones, QStringLiteral("Documento"));
    tbProdSel->DisableControls();
    FormHelpers::ScopeExit enable([this] { tbProdSel->EnableControls(); });
    if (fieldText(tbRemisiones, QStringLiteral("Selected")) == QLatin1String("S")) {
        TClientDataSet* lineas = dmLocal->tbTrabajo;
        // Only the lines this reply names: never those of the document ticked before.
        if (lineas->Active())
            lineas->EmptyDataSet();
        try {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProdPendientexRemEntrada"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), tipo);
            call->AddParam(QStringLiteral("Documento"), int64_t(documento));
            call->getDataSet(lineas, nullptr, QStringLiteral("result"), true, true);
        } catch (...) {
            // Lines that never came are not shown as taken: the document goes back to
            // unticked, so ticking it again asks for them again.
            tbRemisiones->Edit();
            setText(tbRemisiones, "Selected", QStringLiteral("N"));
            tbRemisiones->Post();
            throw;
        }
        for (lineas->First(); lineas->Active() && !lineas->Eof(); lineas->Next()) {
            AppendRecordCDS(lineas, tbProdSel);
            tbProdSel->Edit();
            setText(tbProdSel, "Seleccionado", QStringLiteral("S"));
            tbProdSel->Post();
        }
    } else {
        tbProdSel->First();
        while (!tbProdSel->Eof()) {
            if (fieldText(tbProdSel, QStringLiteral("TipoDocId")) == tipo &&
                fieldLargeInt(tbProdSel, QStringLiteral("Documento")) == documento)
                tbProdSel->Delete();
            else
                tbProdSel->Next();
        }
    }
    tbProdSel->First();
}

void TfrmPurchaseInvoicesRemE::productoTicked()
{
    // An unticked line keeps its subtotal aside, so the footer counts the ticked ones.
    TField* subtotal = tbProdSel->FindField(QStringLiteral("SubTotal"));
    TField* guardado = tbProdSel->FindField(QStringLiteral("ValSubtotal"));
    if (!subtotal || !guardado)
        return;
    tbProdSel->Edit();
    if (fieldText(tbProdSel, QStringLiteral("Seleccionado")) == QLatin1String("N")) {
        guardado->SetAsCurrency(subtotal->AsCurrency());
        subtotal->SetAsCurrency(Currency());
    } else {
        subtotal->SetAsCurrency(guardado->AsCurrency());
    }
    tbProdSel->Post();
}

void TfrmPurchaseInvoicesRemE::mostrarNombre()
{
    const bool lineas = pcRemisiones->currentWidget() == tsSeleccionados;
    lbNombreProd->setVisible(lineas);
    lbNombreProd->setText(lineas && tbProdSel->Active() && !tbProdSel->IsEmpty()
                              ? fieldText(tbProdSel, QStringLiteral("NombreProd"))
                              : QString());
}

void TfrmPurchaseInvoicesRemE::btAceptarClick()
{
    // A cell still being typed goes to its line first; a value the line refuses has shown
    // its message and stops the import, the cell keeping what was typed.
    if (!tvProductos->postEditor())
        return;
    if (!tbProdSel->Active() || tbProdSel->IsEmpty())
        RaiseException(tvProductos, QStringLiteral("No se ha seleccionado ningún Producto a importar"));
    if (tbProdSel->State() != dsBrowse)
        tbProdSel->Post();
    // The three tables hold exactly what this reply returns: the scratch table still has
    // the lines of the document ticked last, which are no refused rows.
    for (TClientDataSet* ds : {dmLocal->tbCargue, dmLocal->tbFactura, dmLocal->tbTrabajo})
        if (ds->Active())
            ds->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetProductosRemEnt"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Documentos"), tbProdSel);
        call->getDataSet(dmLocal->tbCargue, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false, true);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Errados"), false, true);
    }
    AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(dmLocal->tbCargue), true);
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbFactura));
    AddResultParam(QStringLiteral("Errores"), static_cast<QObject*>(dmLocal->tbTrabajo));
    ImportResult r;
    r.stored = dmLocal->tbCargue->Active() ? dmLocal->tbCargue->RecordCount() : 0;
    r.refused = dmLocal->tbTrabajo->Active() ? dmLocal->tbTrabajo->RecordCount() : 0;
    ServerImport::report(TdmPurchaseInvoices::movimientoImport(), *dmLocal->tbTrabajo, r);
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesRemE);
