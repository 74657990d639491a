#include "health/patientstatement/frmPatientStatementCntaUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "health/patientstatement/StatementRows.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace {

const QString kHealthInvoices = QStringLiteral("HEALTHINVOICES.BPL");
const QString kPatientAdmission = QStringLiteral("PATIENTADMISSION.BPL");
// The invoice of a charge is a link: navy and underlined.
const QString kFacturaLinkStyle = QStringLiteral("EstadoCuentaLinkStyle");

struct ColumnRow {
    const char* field;
    const char* caption;
    bool hidden = false;
};

// The charges, in the order shown.
constexpr ColumnRow kDetalleColumns[] = {
    {"RegistroId", "Item"},         {"FechaNov", "Fecha Nov"},      {"CodigoProd", "Servicio"},
    {"LoteNro", "Lote"},            {"Programa", "Programa"},       {"CodigoFdo", "Entidad"},
    {"ContratoNro", "Contrato Número"}, {"CodigoTar", "Tarifa"},    {"Factura", "Factura"},
    {"Descripcion", "Descripción"}, {"Cantidad", "Cantidad"},       {"ValorUNT", "Valor Unidad"},
    {"ValorTOT", "Valor Total"},    {"ValorUSR", "Valor CoPago"},   {"NombreProd", "Nombre del Producto"},
    {"Estado", "Estado", true},     {"NovedadDet", "Novedad", true}, {"AutorizaNro", "Autorización"},
    {"ProcedimPOS", "POS"},         {"EstadoFac", "Estado Factura", true},
};

// The procedures of the focused surgical act.
constexpr ColumnRow kProcedimientoColumns[] = {
    {"RegistroId", "Item"},         {"CodigoProd", "Servicio"},     {"CodigoFdo", "Entidad"},
    {"ContratoNro", "Contrato Número"}, {"CodigoTar", "Tarifa"},    {"Descripcion", "Descripción"},
    {"Cantidad", "Cantidad"},       {"ValorUNT", "Valor Unidad"},   {"ValorTOT", "Valor Total"},
    {"ValorUSR", "Valor CoPago"},   {"TipoDocId", "T.F."},          {"Documento", "Factura"},
    {"NombreProd", "Nombre del Producto"}, {"Estado", "Estado", true},
};

constexpr ColumnRow kDespachoColumns[] = {
    {"CodigoProd", "Producto"},
    {"NombreProd", "Nombre medicamento / Material"},
    {"LoteNro", "Lote Número"},
    {"Cantidad", "Cantidad"},
};

// The admission's totals as the summary labels them.
constexpr ColumnRow kTotales[] = {
    {"ValorTOT", "Total Facturado :"}, {"ValorEPS", "Total Asegurado :"}, {"ValorCGO", "Total CoPago :"},
    {"ValorIPS", "Cargo a la IPS :"},  {"ValorOFR", "Subsidio Oferta :"}, {"ValorUSR", "Total a Pagar :"},
};

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

GridView* grid(QWidget* parent, const char* name, TDataSource* source, const ColumnRow* columns, size_t count)
{
    auto* view = new GridView(parent, QString::fromLatin1(name));
    for (size_t i = 0; i < count; ++i) {
        const QString field = QString::fromLatin1(columns[i].field);
        GridColumn* c = view->addColumn(QString::fromLatin1(name) + field, field, QString::fromUtf8(columns[i].caption));
        if (columns[i].hidden)
            c->setVisible(false);
    }
    view->setDataSource(source);
    return view;
}

QVariant rowValue(const GridRecord& r, const char* field)
{
    return r.Values(QString::fromLatin1(field));
}

} // namespace

TfrmPatientStatementCnta::TfrmPatientStatementCnta(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementCnta"));
    setCaption(QStringLiteral("Estado de Cuenta"));
    resize(1000, 640);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsDetalleQx = new TDataSource(QStringLiteral("dsDetalleQx"), this);
    dsDespacho = new TDataSource(QStringLiteral("dsDespacho"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* top = new QWidget(this);
    buildHeader(top);
    layout->addWidget(top);
    buildPages();
    buildActions();
    layout->addWidget(pcDetalle, 1);
    auto* bottom = new QWidget(this);
    buildSummary(bottom);
    layout->addWidget(bottom);
}

TfrmPatientStatementCnta::~TfrmPatientStatementCnta()
{
    if (dmLocal)
        dmLocal->tbDetalle->AfterScroll = nullptr;
    for (GridView* g : {tvDetalle, tvDetalleQx, tvDespacho})
        g->setDataSource(nullptr);
    for (TDataSource* s : {dsIngreso, dsDetalle, dsDetalleQx, dsDespacho})
        s->SetDataSet(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmPatientStatementCnta::buildHeader(QWidget* top)
{
    auto* g = new QGridLayout(top);
    g->setContentsMargins(4, 4, 4, 4);
    const auto pair = [&](int row, int column, const char* caption, QLabel*& value, const char* name) {
        g->addWidget(label(QString::fromUtf8(caption), top), row, column);
        value = label(QString(), top, name);
        g->addWidget(value, row, column + 1);
    };
    pair(0, 0, "Historia :", lbHistoria, "lbHistoria");
    pair(1, 0, "Entidad :", lbEntidad, "lbEntidad");
    pair(2, 0, "Contrato :", lbContrato, "lbContrato");
    pair(0, 2, "Ingreso :", lbIngreso, "lbIngreso");
    pair(1, 2, "Fecha :", lbFecha, "lbFecha");
    lbEstado = label(QString(), top, "lbEstado");
    QFont bold = lbEstado->font();
    bold.setBold(true);
    lbEstado->setFont(bold);
    lbEstado->setStyleSheet(QStringLiteral("color: maroon;"));
    g->addWidget(lbEstado, 2, 3);
    g->setColumnStretch(1, 1);
}

void TfrmPatientStatementCnta::buildPages()
{
    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    tsServicios = pcDetalle->addSheet(QStringLiteral("tsServicios"), QStringLiteral(" Servicios / Productos "));
    tsActoQx = pcDetalle->addSheet(QStringLiteral("tsActoQx"), QString::fromUtf8(" Acto Quirúrgico "));
    tsMedicamentos = pcDetalle->addSheet(QStringLiteral("tsMedicamentos"), QStringLiteral(" Medicamentos / Materiales "));

    auto* servicios = new QVBoxLayout(tsServicios);
    servicios->setContentsMargins(0, 0, 0, 0);
    tbProducto = new ToolBar(tsServicios, QStringLiteral("tbProducto"));
    tbProducto->setWindowTitle(QStringLiteral("Producto"));
    servicios->addWidget(tbProducto);
    tvDetalle = grid(tsServicios, "tvDetalle", dsDetalle, kDetalleColumns, std::size(kDetalleColumns));
    tvDetalle->setMultiSelect(true);
    servicios->addWidget(tvDetalle, 1);

    auto* acto = new QVBoxLayout(tsActoQx);
    acto->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QGridLayout;
    caption->addWidget(label(QString::fromUtf8("Acto Quirúrjico :"), tsActoQx), 0, 0);
    lbActoQx = label(QString(), tsActoQx, "lbActoQx");
    QFont bold = lbActoQx->font();
    bold.setBold(true);
    lbActoQx->setFont(bold);
    caption->addWidget(lbActoQx, 0, 1);
    caption->addWidget(label(QString::fromUtf8("Descripción :"), tsActoQx), 1, 0);
    lbDescripcionQx = label(QString(), tsActoQx, "lbDescripcionQx");
    lbDescripcionQx->setWordWrap(true);
    caption->addWidget(lbDescripcionQx, 1, 1);
    caption->setColumnStretch(1, 1);
    acto->addLayout(caption);
    tbActoQx = new ToolBar(tsActoQx, QStringLiteral("tbActoQx"));
    tbActoQx->setWindowTitle(QString::fromUtf8("Acto Quirúrjico"));
    acto->addWidget(tbActoQx);
    tvDetalleQx = grid(tsActoQx, "tvDetalleQx", dsDetalleQx, kProcedimientoColumns, std::size(kProcedimientoColumns));
    acto->addWidget(tvDetalleQx, 1);
    tsActoQx->setTabVisible(false);

    auto* medicamentos = new QVBoxLayout(tsMedicamentos);
    medicamentos->setContentsMargins(0, 0, 0, 0);
    tbMedicamentos = new ToolBar(tsMedicamentos, QStringLiteral("tbMedicamentos"));
    tbMedicamentos->setWindowTitle(QStringLiteral("Medicamentos / Materiales"));
    medicamentos->addWidget(tbMedicamentos);
    tvDespacho = grid(tsMedicamentos, "tvDespacho", dsDespacho, kDespachoColumns, std::size(kDespachoColumns));
    medicamentos->addWidget(tvDespacho, 1);

    const QString money = QStringLiteral("#,0.00;-#,0.00");
    for (GridView* g : {tvDetalle, tvDetalleQx})
        for (const char* f : {"Cantidad", "ValorUNT", "ValorTOT", "ValorUSR"})
            g->columnByField(QString::fromLatin1(f))->DisplayFormat = money;
    tvDespacho->columnByField(QStringLiteral("Cantidad"))->DisplayFormat = money;
    tvDetalleQx->columnByField(QStringLiteral("Documento"))->DisplayFormat = QStringLiteral("#");
    // Service codes read in capitals, however they were stored.
    for (GridView* g : {tvDetalle, tvDetalleQx})
        g->columnByField(QStringLiteral("CodigoProd"))->OnGetDisplayText = [](const GridRecord&, QString& text) {
            text = text.toUpper();
        };
    // "N" shows as "NO"; a covered service shows nothing.
    tvDetalle->columnByField(QStringLiteral("ProcedimPOS"))->OnGetDisplayText = [](const GridRecord&, QString& text) {
        text = text == QLatin1String("N") ? QStringLiteral("NO") : QString();
    };
    GridColumn* factura = tvDetalle->columnByField(QStringLiteral("Factura"));
    factura->OnGetCellHint = [](const GridRecord& r, GridColumn*) { return rowValue(r, "Factura").toString(); };
    tvDetalle->OnGetCellCursor = [factura](const GridRecord& r, GridColumn* c) {
        return c == factura && !rowValue(r, "TipoDocId").toString().isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvDetalle->OnGetContentStyle = [this, factura](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        if (c && c->FieldName() == QLatin1String("RegistroId") && rowValue(r, "NovedadDet").toLongLong() > 0)
            return dm->getStyle(QStringLiteral("StateSU"));
        if (c == factura && rowValue(r, "EstadoFac").toString() == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("RemitidoStyle"));
        if (rowValue(r, "Estado").toString() == QLatin1String("CE"))
            return dm->getStyle(QStringLiteral("StateCE"));
        if (c == factura)
            return dm->getStyle(kFacturaLinkStyle);
        return nullptr;
    };
}

void TfrmPatientStatementCnta::buildSummary(QWidget* bottom)
{
    auto* g = new QGridLayout(bottom);
    g->setContentsMargins(4, 0, 4, 4);
    const auto bound = [&](int row, int column, const char* caption, TDataSource* source, const char* field,
                           const QString& name) {
        g->addWidget(label(QString::fromUtf8(caption), bottom), row, column);
        auto* value = new Label(QString(), bottom, name);
        value->setDataBinding(source, QString::fromLatin1(field));
        g->addWidget(value, row, column + 1);
        return value;
    };
    bound(0, 0, "Descripción :", dsDetalle, "Descripcion", QStringLiteral("lbDescripcion"));
    bound(1, 0, "Aseguradora :", dsDetalle, "NombreFdo", QStringLiteral("lbNombreFdo"));
    bound(2, 0, "Contrato :", dsDetalle, "Objeto", QStringLiteral("lbObjeto"));
    int i = 0;
    for (const ColumnRow& t : kTotales) {
        Label* value = bound(i % 3, 2 + 2 * (i / 3), t.caption, dsIngreso, t.field,
                             QStringLiteral("db") + QLatin1String(t.field));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ++i;
    }
    g->setColumnStretch(1, 1);
}

void TfrmPatientStatementCnta::buildActions()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    struct Row {
        Action* TfrmPatientStatementCnta::*member;
        const char* name;
        const char* caption;
        const char* hint;
        const char* image;
        int tag;
        GridView* TfrmPatientStatementCnta::*owner;   // the grid whose keys the action takes; else the form
    };
    static const Row kActions[] = {
        {&TfrmPatientStatementCnta::acNuevo, "acNuevo", "Nuevo", "Nuevo Registro", "new", 0, &TfrmPatientStatementCnta::tvDetalle},
        {&TfrmPatientStatementCnta::acEditar, "acEditar", "Editar", "Modificar Registro", "edit", 1, &TfrmPatientStatementCnta::tvDetalle},
        {&TfrmPatientStatementCnta::acEliminar, "acEliminar", "Eliminar", "Eliminar Registro", "delete", 2,
         &TfrmPatientStatementCnta::tvDetalle},
        {&TfrmPatientStatementCnta::acContrato, "acContrato", "Modificar Contrato", "", "value", 0, nullptr},
        {&TfrmPatientStatementCnta::acNoCobrar, "acNoCobrar", "No Cobrar Servicio", "", "", 0, nullptr},
        {&TfrmPatientStatementCnta::acRecalcular, "acRecalcular", "Recalcular Precios", "", "", 0, nullptr},
        {&TfrmPatientStatementCnta::acExcel, "acExcel", "Copiar a Excel", "", "excel", 0, nullptr},
        {&TfrmPatientStatementCnta::acContratoIng, "acContratoIng", "Modificar Contrato Ingreso", "", "value", 0, nullptr},
        {&TfrmPatientStatementCnta::acFacturar, "acFacturar", "Generar Factura", "Generar Factura", "book", 0, nullptr},
        {&TfrmPatientStatementCnta::acImprimir, "acImprimir", "Imprimir", "", "print", 0, nullptr},
        {&TfrmPatientStatementCnta::acNuevoQx, "acNuevoQx", "Nuevo Procedimiento Qx", "Nuevo Procedimiento Acto Quirúrjico",
         "new", 0, &TfrmPatientStatementCnta::tvDetalleQx},
        {&TfrmPatientStatementCnta::acEditarQx, "acEditarQx", "Editar", "Modificar Procedimiento", "edit", 1,
         &TfrmPatientStatementCnta::tvDetalleQx},
        {&TfrmPatientStatementCnta::acEliminarQx, "acEliminarQx", "Eliminar", "Eliminar Procedimiento", "delete", 2,
         &TfrmPatientStatementCnta::tvDetalleQx},
        {&TfrmPatientStatementCnta::acLiquidarQx, "acLiquidarQx", "Liquidación Qx", "Liquidación Acto Quirúrjico", "value", 0,
         nullptr},
        {&TfrmPatientStatementCnta::acDevolver, "acDevolver", "Devolver a Farmacia", "", "book", 0, nullptr},
        {&TfrmPatientStatementCnta::acConsumo, "acConsumo", "Consumir en Procedimiento(s)", "", "book", 0, nullptr},
    };
    for (const Row& r : kActions) {
        QWidget* owner = r.owner ? static_cast<QWidget*>(this->*r.owner) : static_cast<QWidget*>(this);
        Action* a = new Action(QString::fromLatin1(r.name), QString::fromUtf8(r.caption), owner);
        acManager->add(a);
        a->setTag(r.tag);
        if (*r.hint)
            a->setHint(QString::fromUtf8(r.hint));
        if (*r.image)
            a->setProperty("imageName", QString::fromLatin1(r.image));
        this->*r.member = a;
    }
    // Insert and Enter act on the grid that has the focus: each grid owns its set.
    for (Action* a : {acNuevo, acNuevoQx})
        a->setShortcut(QKeySequence(Qt::Key_Insert));
    for (Action* a : {acEditar, acEditarQx})
        a->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acNoCobrar->setShortcut(QKeySequence(Qt::Key_F8));
    acRecalcular->setShortcut(QKeySequence(Qt::Key_F9));
    acFacturar->setShortcut(QKeySequence(Qt::Key_F11));

    const auto run = [this](void (TfrmPatientStatementCnta::*fn)()) {
        return [this, fn](Action&) { (this->*fn)(); };
    };
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& x) { abrirItem(x.Tag(), false); });
    for (Action* a : {acNuevoQx, acEditarQx, acEliminarQx})
        a->setExecuteHandler([this](Action& x) { abrirItem(x.Tag(), true); });
    acContrato->setExecuteHandler(run(&TfrmPatientStatementCnta::modificarContrato));
    acNoCobrar->setExecuteHandler(run(&TfrmPatientStatementCnta::noCobrar));
    acRecalcular->setExecuteHandler(run(&TfrmPatientStatementCnta::recalcular));
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDetalle, QStringLiteral("Estado_Cuenta")); });
    acContratoIng->setExecuteHandler(run(&TfrmPatientStatementCnta::modificarContratoIng));
    acFacturar->setExecuteHandler(run(&TfrmPatientStatementCnta::facturar));
    acImprimir->setExecuteHandler(run(&TfrmPatientStatementCnta::imprimir));
    acLiquidarQx->setExecuteHandler(run(&TfrmPatientStatementCnta::liquidarQx));
    acDevolver->setExecuteHandler([this](Action&) { movimientoFarmacia(QStringLiteral("D")); });
    acConsumo->setExecuteHandler([this](Action&) { movimientoFarmacia(QStringLiteral("C")); });
    setRules();

    // The bars: "Producto" (new, edit, delete, contract, tools), "Menú Principal"
    // (admission contract, invoice, print), the act's and the medicines'.
    tbProducto->addAction(acNuevo);
    tbProducto->addAction(acEditar);
    tbProducto->addSeparator();
    tbProducto->addAction(acEliminar);
    tbProducto->addSeparator();
    tbProducto->addAction(acContrato);
    tbProducto->addSeparator();
    FormHelpers::addMenuButton(tbProducto, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                               {acNoCobrar, acRecalcular, nullptr, acExcel}, QStringLiteral("tools"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    tbMenu->addAction(acContratoIng);
    tbMenu->addAction(acFacturar);
    tbMenu->addAction(acImprimir);
    tbMenu->hide();
    tbActoQx->addAction(acNuevoQx);
    tbActoQx->addAction(acEditarQx);
    tbActoQx->addSeparator();
    tbActoQx->addAction(acEliminarQx);
    tbActoQx->addSeparator();
    tbActoQx->addAction(acLiquidarQx);
    tbMedicamentos->addAction(acDevolver);
    tbMedicamentos->addAction(acConsumo);

    tvDetalle->OnCellDblClick = [this](GridColumn* column) {
        if (column && column->FieldName() == QLatin1String("Factura")) {
            abrirFactura();
            return;
        }
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
    tvDetalleQx->OnDblClick = [this] {
        acEditarQx->update();
        if (acEditarQx->isEnabled())
            acEditarQx->execute();
    };
}

void TfrmPatientStatementCnta::setRules()
{
    const auto rule = [](Action* a, std::function<bool()> on) {
        a->setUpdateHandler([on = std::move(on)](Action& x) { x.setEnabled(x.hasExecuteHandler() && on()); });
    };
    const auto abierto = [this] { return fieldText(dmLocal ? dmLocal->tbDetalle : nullptr, QStringLiteral("Estado")) == QLatin1String("AC"); };
    const auto uno = [this] { return hasRow(); };
    rule(acNuevo, [] { return true; });
    rule(acEditar, uno);
    // Deleting a charge goes through the editor: it needs the edit right too. It deletes
    // the focused charge, whatever else is selected.
    rule(acEliminar, [this, abierto] { return acEditar->hasExecuteHandler() && GridHaveRecords(tvDetalle, true) && abierto(); });
    rule(acContrato, [this, abierto] { return GridHaveRecords(tvDetalle, true) && abierto(); });
    rule(acNoCobrar, [this, abierto] {
        return hasRow() && fieldText(dmLocal->tbDetalle, QStringLiteral("TipoRegId")) != QLatin1String("Q") && abierto();
    });
    rule(acRecalcular, uno);
    rule(acExcel, [] { return true; });
    rule(acContratoIng, [this] { return ingresoText("Estado") == QLatin1String("AC"); });
    rule(acFacturar, uno);
    rule(acImprimir, [] { return true; });
    rule(acNuevoQx, [this, abierto] {
        return abierto() && fieldText(dmLocal->tbDetalle, QStringLiteral("TipoRegId")) == QLatin1String("Q");
    });
    rule(acEditarQx, [this] { return hasProcedure(); });
    rule(acEliminarQx, [this] {
        return hasProcedure() && fieldText(dmLocal->tbDetalleQx, QStringLiteral("Estado")) == QLatin1String("AC");
    });
    rule(acLiquidarQx, [this] { return hasProcedure(); });
    rule(acDevolver, [] { return true; });
    rule(acConsumo, [] { return true; });
}

// ---------------------------------------------------------------- opening

void TfrmPatientStatementCnta::doCreateForm(StringList& AParams)
{
    for (GridView* g : {tvDetalle, tvDetalleQx, tvDespacho})
        setGridParams(g);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el Estado de Cuenta."));
    if (!dm->getStyle(QStringLiteral("RemitidoStyle")))
        dm->AddAppStyle(QStringLiteral("RemitidoStyle"), QColor(192, 220, 192), Qt::black);
    if (!dm->getStyle(kFacturaLinkStyle)) {
        CellStyle* link = dm->AddAppStyle(kFacturaLinkStyle, QColor(), QColor(0, 0, 128));
        link->Font.setUnderline(true);
        link->HasFont = true;
    }
    FormHelpers::setActionImages(dm, *acManager);
    setFocusCtl(tvDetalle);
    dmLocal = new TdmPatientStatement(this);
    AddMenu(tbMenu);
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    bool ok = false;
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(AParams.values(QStringLiteral("IngresoId"))));
    cargarEstadoCuenta();
    // Every action of the statement works on its admission: without it nothing opens.
    if (!dmLocal->tbIngreso->Active() || dmLocal->tbIngreso->IsEmpty())
        throw AppError(QString::fromUtf8("El servidor no devolvió el ingreso %1 de este Estado de Cuenta").arg(FIngresoId));
}

void TfrmPatientStatementCnta::doUpdateForm(StringList&)
{
    if (dmLocal)
        cargarEstadoCuenta();
}

void TfrmPatientStatementCnta::VerificarPermisos()
{
    const auto gate = [](const QString& program, const char* option, QStringList actions) {
        return PermissionGate{.rule = fixedRule(program, QString::fromLatin1(option)), .withheld = ActionSet(0, std::move(actions))};
    };
    const SpecList<PermissionGate> gates = {
        gate(kHealthInvoices, "MOD",
             {QStringLiteral("acNuevo"), QStringLiteral("acEditar"), QStringLiteral("acContrato"), QStringLiteral("acNuevoQx"),
              QStringLiteral("acEditarQx"), QStringLiteral("acFacturar"), QStringLiteral("acNoCobrar"),
              QStringLiteral("acRecalcular")}),
        gate(kHealthInvoices, "ETM", {QStringLiteral("acEliminar"), QStringLiteral("acEliminarQx")}),
        gate(kPatientAdmission, "DVL", {QStringLiteral("acDevolver")}),
        gate(kPatientAdmission, "CNS", {QStringLiteral("acConsumo")}),
        // The admission's contract is changed by modifying the admission in its own record:
        // the admissions' right to modify, as the admission list asks for its "Modificar".
        gate(kPatientAdmission, "MOD", {QStringLiteral("acContratoIng")}),
    };
    applyGates(*acManager, gates, *dmData());
}

void TfrmPatientStatementCnta::cargarEstadoCuenta()
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    tvDetalle->BeginUpdate();
    pcDetalle->setActivePage(tsServicios);
    rows->AfterScroll = nullptr;
    {
        FormHelpers::ScopeExit resume([this] { tvDetalle->EndUpdate(); });
        // A load the server refuses leaves the rows it had: they keep their order and the
        // act's tab follows them again.
        bool loaded = false;
        FormHelpers::ScopeExit restore([this, rows, &loaded] {
            if (!loaded && rows->Active() && rows->FindField(QStringLiteral("RegistroId")))
                rows->SetIndexFieldNames(QStringLiteral("RegistroId"));
            rows->AfterScroll = [this](TClientDataSet& ds) { tbDetalleAfterScroll(ds); };
        });
        if (rows->Active())
            rows->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEstadoCuentaIng"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            // A reload shows the charges and dispatches it brings, none of the load before.
            takeReplyRows(call.client(), rows, dmLocal->tbDetalleFld, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
            takeReplyRows(call.client(), dmLocal->tbDespacho, nullptr, QStringLiteral("Despachos"), false);
        }
        loaded = true;
        separarActos();
        rows->AfterScroll = [this](TClientDataSet& ds) { tbDetalleAfterScroll(ds); };
        MostrarDatosForma();
        dsIngreso->SetDataSet(dmLocal->tbIngreso);
        dsDetalle->SetDataSet(rows);
        dsDetalleQx->SetDataSet(dmLocal->tbDetalleQx);
        dsDespacho->SetDataSet(dmLocal->tbDespacho);
    }
    tbDetalleAfterScroll(*rows);
    acManager->updateNow();
}

// The procedures of the surgical acts leave the charges for their own dataset, in one
// pass over the rows.
void TfrmPatientStatementCnta::separarActos()
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    TClientDataSet* procs = dmLocal->tbDetalleQx;
    if (!rows->Active())
        return;
    if (rows->FindField(QStringLiteral("RegistroId")))
        rows->SetIndexFieldNames(QStringLiteral("RegistroId"));
    rows->First();
    CreateFromDataSet(rows, procs);
    if (!rows->FindField(QStringLiteral("PadreId")))
        return;
    procs->DisableControls();
    FormHelpers::ScopeExit enable([procs] { procs->EnableControls(); });
    while (!rows->Eof()) {
        if (fieldInt(rows, QStringLiteral("PadreId")) > 0) {
            AppendRecordCDS(rows, procs);
            rows->Delete();
        } else {
            rows->Next();
        }
    }
    procs->SetIndexFieldNames(QStringLiteral("PadreId;RegistroId"));
    rows->First();
}

void TfrmPatientStatementCnta::tbDetalleAfterScroll(TClientDataSet& ADataSet)
{
    mostrarActo();
    (void)ADataSet;
}

// The act tab follows the focused charge; AProcedimiento keeps that procedure focused.
void TfrmPatientStatementCnta::mostrarActo(int AProcedimiento)
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    const bool act = rows->Active() && !rows->IsEmpty() && fieldText(rows, QStringLiteral("TipoRegId")) == QLatin1String("Q");
    tsActoQx->setTabVisible(act);
    TClientDataSet* procs = dmLocal->tbDetalleQx;
    if (!act || !procs->Active() || !procs->FindField(QStringLiteral("PadreId")))
        return;
    lbActoQx->setText(fieldText(rows, QStringLiteral("CodigoProd")) + QStringLiteral(" - ") + fieldText(rows, QStringLiteral("NombreProd")));
    lbDescripcionQx->setText(fieldText(rows, QStringLiteral("Descripcion")));
    const int actoId = fieldInt(rows, QStringLiteral("RegistroId"));
    procs->SetRange({actoId}, {actoId});
    procs->First();
    if (AProcedimiento > 0)
        procs->Locate(QStringLiteral("RegistroId"), AProcedimiento);
}

void TfrmPatientStatementCnta::MostrarDatosForma()
{
    TClientDataSet* h = dmLocal->tbIngreso;
    lbIngreso->setText(QString::number(fieldLargeInt(h, QStringLiteral("IngresoId"))));
    TField* fecha = h->Active() && !h->IsEmpty() ? h->FindField(QStringLiteral("FechaEnt")) : nullptr;
    lbFecha->setText(fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString());
    lbHistoria->setText(ingresoText("NumeroNit") + QStringLiteral(" - ") + ingresoText("NombreBen"));
    lbEntidad->setText(ingresoText("CodigoFdo") + QStringLiteral(" - ") + ingresoText("NombreFdo"));
    lbContrato->setText(ingresoText("ContratoNro") + QStringLiteral(" - ") + ingresoText("Objeto"));
    const QString estado = ingresoText("Estado");
    if (estado == QLatin1String("AC"))
        lbEstado->setText(QStringLiteral("Ingreso Abierto"));
    else if (estado == QLatin1String("CE"))
        lbEstado->setText(QStringLiteral("Ingreso Cerrado"));
    else if (estado == QLatin1String("AN"))
        lbEstado->setText(QStringLiteral("Ingreso Anulado"));
    setCaption(QStringLiteral("Estado Cuenta # ") + QString::number(FIngresoId));
}

// ---------------------------------------------------------------- helpers

QString TfrmPatientStatementCnta::ingresoText(const char* field) const
{
    return fieldText(dmLocal ? dmLocal->tbIngreso : nullptr, QString::fromLatin1(field));
}

bool TfrmPatientStatementCnta::hasRow() const
{
    return GridHaveRecords(tvDetalle);
}

bool TfrmPatientStatementCnta::hasProcedure() const
{
    return tsActoQx->TabVisible() && GridHaveRecords(tvDetalleQx);
}

void TfrmPatientStatementCnta::setResultados()
{
    AddResultParam(QStringLiteral("Ingreso"), dmLocal->tbIngreso, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
}

// ---------------------------------------------------------------- actions

void TfrmPatientStatementCnta::abrirItem(int AOperacion, bool AProcedimiento)
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    TClientDataSet* current = AProcedimiento ? dmLocal->tbDetalleQx : rows;
    const bool hasCurrent = current->Active() && !current->IsEmpty();
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId),
                 QStringLiteral("RegistroId=%1").arg(hasCurrent ? fieldInt(current, QStringLiteral("RegistroId")) : 0),
                 QStringLiteral("Operacion=%1").arg(AOperacion)};
    if (AProcedimiento)
        p.add(QStringLiteral("PadreId=%1").arg(fieldInt(rows, QStringLiteral("RegistroId"))));
    p.addObject(QStringLiteral("Detalle"), rows);
    QPointer<TfrmPatientStatementCnta> self(this);
    FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementProd"), p,
                               [self, AProcedimiento](StringList& results) {
                                   // Taken while the editor closes: its results die with it.
                                   guarded([&] {
                                       if (AProcedimiento)
                                           self->ProcedimientoEditFinish(results);
                                       else
                                           self->ProductoEditFinish(results);
                                   });
                               });
}

void TfrmPatientStatementCnta::ProductoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* rows = dmLocal->tbDetalle;
    if (TClientDataSet* registro = getClientDataSet(AResults, QStringLiteral("Registro"))) {
        if (registro->Active() && !rows->Active())
            CreateFromDataSet(registro, rows);
        rows->AfterScroll = nullptr;
        FormHelpers::ScopeExit attach([this, rows] { rows->AfterScroll = [this](TClientDataSet& ds) { tbDetalleAfterScroll(ds); }; });
        UpdateRecordEdit(rows, AResults, QStringLiteral("Registro"), getRecOperation(AResults));
    }
    UpdateRecordEdit(dmLocal->tbIngreso, AResults, QStringLiteral("Ingreso"), rcMod);
    ActualizarRegistros(AResults);
    setResultados();
    acManager->updateNow();
}

void TfrmPatientStatementCnta::ProcedimientoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* procs = dmLocal->tbDetalleQx;
    if (TClientDataSet* registro = getClientDataSet(AResults, QStringLiteral("Registro")); registro && registro->Active()
                                                                                            && !procs->Active())
        CreateFromDataSet(registro, procs);
    UpdateRecordEdit(procs, AResults, QStringLiteral("Registro"), getRecOperation(AResults));
    UpdateRecordEdit(dmLocal->tbIngreso, AResults, QStringLiteral("Ingreso"), rcMod);
    ActualizarRegistros(AResults);
    setResultados();
    acManager->updateNow();
}

// Rows the server changed besides the edited one: each onto its own, whichever act it
// belongs to; the act shown and both positions stay.
void TfrmPatientStatementCnta::ActualizarRegistros(StringList& AResults)
{
    TClientDataSet* registros = getClientDataSet(AResults, QStringLiteral("Registros"));
    TClientDataSet* rows = dmLocal->tbDetalle;
    if (!registros || !registros->Active()) {
        // The edited row may have come or gone: the act shown follows the focused row.
        mostrarActo(dmLocal->tbDetalleQx->Active() && !dmLocal->tbDetalleQx->IsEmpty()
                        ? fieldInt(dmLocal->tbDetalleQx, QStringLiteral("RegistroId"))
                        : 0);
        return;
    }
    TClientDataSet* procs = dmLocal->tbDetalleQx;
    const int procedimiento = procs->Active() && !procs->IsEmpty() ? fieldInt(procs, QStringLiteral("RegistroId")) : 0;
    rows->AfterScroll = nullptr;
    procs->DisableControls();
    FormHelpers::ScopeExit restore([this, rows, procs, procedimiento] {
        rows->AfterScroll = [this](TClientDataSet& ds) { tbDetalleAfterScroll(ds); };
        mostrarActo(procedimiento);
        procs->EnableControls();
    });
    patientstatement::applyChangedRows(registros, rows, procs);
}

void TfrmPatientStatementCnta::modificarContrato()
{
    SelectionDataset registros(QStringLiteral("Registros"), {TFieldDef(QStringLiteral("RegistroId"), ftInteger)});
    registros.fill(*tvDetalle, SelectionDataset::Order::Selected);
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId)};
    p.addObject(QStringLiteral("Registros"), &registros);
    QPointer<TfrmPatientStatementCnta> self(this);
    FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementCont"), p,
                               [self](StringList& results) { guarded([&] { self->ContratoEditFinish(results); }); });
}

void TfrmPatientStatementCnta::ContratoEditFinish(StringList& AResults)
{
    tvDetalle->BeginUpdate();
    FormHelpers::ScopeExit resume([this] { tvDetalle->EndUpdate(); });
    ActualizarRegistros(AResults);
    UpdateRecordEdit(dmLocal->tbIngreso, AResults, QStringLiteral("Ingreso"), rcMod);
    acManager->updateNow();
}

void TfrmPatientStatementCnta::modificarContratoIng()
{
    StringList p{QStringLiteral("Operacion=1"), QStringLiteral("IngresoId=%1").arg(FIngresoId)};
    QPointer<TfrmPatientStatementCnta> self(this);
    OpenNewForm(kPatientAdmission, QStringLiteral("TfrmPatientAdmissionEdit"), &p,
                [self](QObject*, StringList& results) {
                    if (self)
                        guarded([&] { self->IngresoEditFinish(results); });
                },
                true);
}

void TfrmPatientStatementCnta::IngresoEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbIngreso, AResults, QStringLiteral("Ingreso"), getRecOperation(AResults));
    setResultados();
    MostrarDatosForma();
    acManager->updateNow();
}

void TfrmPatientStatementCnta::noCobrar()
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("NoCobrarItemEstadoCta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("RegistroId"), fieldInt(rows, QStringLiteral("RegistroId")));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, rows, false);
    acManager->updateNow();
}

void TfrmPatientStatementCnta::recalcular()
{
    TClientDataSet* h = dmLocal->tbIngreso;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RecalcularPreciosEstCta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(fieldLargeInt(h, QStringLiteral("IngresoId"))));
        call->AddParam(QStringLiteral("TipoAtenId"), ingresoText("TipoAtenId"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(h, QStringLiteral("HistoriaId"))));
        call->ExecuteUpdate();
    }
    cargarEstadoCuenta();
}

void TfrmPatientStatementCnta::facturar()
{
    TClientDataSet* h = dmLocal->tbIngreso;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsEmpresa"), QStringLiteral("THospital"));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    StringList params;
    params.setText(fieldText(reply, QStringLiteral("Params")));
    const QString fechaFacturar = params.values(QStringLiteral("FechaFacturar"));

    const QDateTime zero = naive::dateTime(naive::epochOfSerials());
    QDateTime fechaIni = zero;
    QDateTime fechaFin = zero;
    const QString servicio = ingresoText("TipoSerOt");
    if ((servicio == QLatin1String("A") || servicio == QLatin1String("H") || servicio == QLatin1String("I"))
        && fechaFacturar == QLatin1String("S")) {
        StringList p;
        p.addObject(QStringLiteral("Ingreso"), h);
        QString ini;
        QString fin;
        const int result = FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementFind"),
                                                      p, [&ini, &fin](StringList& results) {
                                                          ini = results.values(QStringLiteral("FechaIni"));
                                                          fin = results.values(QStringLiteral("FechaFin"));
                                                      });
        if (result != mrOk)
            return;
        // An unreadable date goes as the zero date.
        if (!TryStrToDate(ini, fechaIni))
            fechaIni = zero;
        if (!TryStrToDate(fin, fechaFin))
            fechaFin = zero;
    }

    TClientDataSet* factura = dmLocal->tbRegistro;
    reply->Close();
    factura->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarFacturaIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("FechaIni"), fechaIni);
        call->AddParam(QStringLiteral("FechaFin"), fechaFin);
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        call->getDataSet(factura, nullptr, QStringLiteral("Factura"), false);
    }
    if (reply->Active() && !reply->IsEmpty())
        CopyRecordCDS(reply, h, false);
    setResultados();
    MostrarDatosForma();
    const QString tipoDocId = fieldText(factura, QStringLiteral("TipoDocId"));
    const qint64 documento = fieldLargeInt(factura, QStringLiteral("Documento"));
    if (tipoDocId.isEmpty() || documento == 0) {
        // An invoice the reply does not name cannot be paid nor printed: the statement
        // shows its charges as they now stand and the clerk is told.
        cargarEstadoCuenta();
        throw AppError(QStringLiteral("El servidor no devolvió la factura generada para el ingreso %1. "
                                      "No es posible registrar su pago.")
                           .arg(FIngresoId));
    }

    StringList pago{QStringLiteral("TipoDocId=") + tipoDocId, QStringLiteral("Documento=%1").arg(documento),
                    QStringLiteral("Operacion=1")};
    // The payment's invoice row dies with the payment form: its key is copied here.
    bool pagada = false;
    QString pagadaTipo;
    qint64 pagadaDoc = 0;
    FormHelpers::showModalForm(*this, QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesPago"), pago,
                               [&](StringList& results) {
                                   if (results.count() == 0)
                                       return;
                                   pagada = true;
                                   // A payment that hands back no invoice row prints the invoice generated here.
                                   TClientDataSet* f = getClientDataSet(results, QStringLiteral("Factura"));
                                   const bool row = f && f->Active() && !f->IsEmpty();
                                   pagadaTipo = row ? fieldText(f, QStringLiteral("TipoDocId")) : tipoDocId;
                                   pagadaDoc = row ? fieldLargeInt(f, QStringLiteral("Documento")) : documento;
                               });
    if (!pagada)
        return;
    cargarEstadoCuenta();
    StringList imprimir{QStringLiteral("TipoDocId=") + pagadaTipo, QStringLiteral("Documento=%1").arg(pagadaDoc)};
    FormHelpers::showModalForm(*this, QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesIFac"), imprimir);
}

void TfrmPatientStatementCnta::abrirFactura()
{
    TClientDataSet* rows = dmLocal->tbDetalle;
    const QString tipo = fieldText(rows, QStringLiteral("TipoDocId"));
    if (tipo.isEmpty())
        return;
    StringList p{QStringLiteral("TipoDocId=") + tipo,
                 QStringLiteral("Documento=%1").arg(fieldLargeInt(rows, QStringLiteral("Documento")))};
    OpenNewForm(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesFact"), &p, nullptr, true);
}

void TfrmPatientStatementCnta::liquidarQx()
{
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId),
                 QStringLiteral("RegistroId=%1").arg(fieldInt(dmLocal->tbDetalleQx, QStringLiteral("RegistroId"))),
                 QStringLiteral("Estado=") + fieldText(dmLocal->tbDetalle, QStringLiteral("Estado"))};
    QPointer<TfrmPatientStatementCnta> self(this);
    FormHelpers::showModalForm(*this, QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesLqQx"), p,
                               [self](StringList& results) { guarded([&] { self->ProcedimientoEditFinish(results); }); });
}

void TfrmPatientStatementCnta::movimientoFarmacia(const QString& ATipoMovId)
{
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId), QStringLiteral("TipoMovId=") + ATipoMovId};
    FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementDevl"), p);
}

void TfrmPatientStatementCnta::imprimir()
{
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId)};
    FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementICta"), p);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementCnta);
