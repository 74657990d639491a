#include "health/patientadmission/frmPatientAdmissionMedcUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientadmission/MedicationSheet.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QHash>
#include <QKeyEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>


using FormHelpers::fieldInt;
using FormHelpers::fieldText;
using namespace PatientAdmissionRights;

namespace {

const QString kLibrary = QStringLiteral("PATIENTADMISSION.BPL");
const QString kStatement = QStringLiteral("PATIENTSTATEMENT.BPL");
const QString kSuspenderStyle = QStringLiteral("SuspenderStyle");
const QString kAplicadoStyle = QStringLiteral("AplicadoStyle");
const QString kLinkStyle = QStringLiteral("MedcLinkStyle");
const QString kHourColumn = QStringLiteral("tvSabanaHora");

enum Reporte { kHoja = 0, kAdministrados = 1, kServicio = 2 };

struct ReportSpec {
    const char* code;
    bool dated;          // the period dialog first
    const char* order;   // of "Detalle"
};
const ReportSpec kReports[] = {
    {"PATIENTADMISSIONMEDC", true, "NombreEsp;CodigoProd;FechaAdm"},
    {"PATIENTADMISSIONMEDE", true, "NombreEsp;CodigoProd;FechaAdm"},
    {"PATIENTADMISSIONMEDS", false, "TipoSerId;CodigoProd;FechaAdm"},
};

QString hourField(int AHour) { return QStringLiteral("DatoHor") + QString::number(AHour); }

bool estadoActivo(const QString& AEstado)
{
    return AEstado == QLatin1String("AC") || AEstado == QLatin1String("SU");
}

int intOf(const GridRecord& ARecord, const char* AField)
{
    return ARecord.Values(QString::fromLatin1(AField)).toInt();
}

} // namespace

TfrmBase* newTfrmPatientAdmissionMedc(QObject* AOwner) { return new TfrmPatientAdmissionMedc(AOwner); }

TfrmPatientAdmissionMedc::TfrmPatientAdmissionMedc(QObject* AOwner)
    : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionMedc"));
    setCaption(QStringLiteral("Administración Medicamentos"));
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsDespacho = new TDataSource(QStringLiteral("dsDespacho"), this);
    tbDespacho = new TClientDataSet(QStringLiteral("tbDespacho"), this);
    tbInformeFld = new TClientDataSet(QStringLiteral("tbInformeFld"), this);
    tbInformeFld->FieldDefs().Add(QStringLiteral("CodigoEsp"), ftString, 20);
    tbInformeFld->FieldDefs().Add(QStringLiteral("NombreEsp"), ftString, 120);
    tbSabanaFld = new TClientDataSet(QStringLiteral("tbSabanaFld"), this);
    for (int h = 0; h < 24; ++h)
        tbSabanaFld->FieldDefs().Add(hourField(h), ftString, 2);
    tbSabanaFld->FieldDefs().Add(QStringLiteral("Suspender"), ftString, 1);
    tbSabanaFld->FieldDefs().Add(QStringLiteral("Atencion"), ftString, 120);
    buildControls();
    buildActions();
}

TfrmPatientAdmissionMedc::~TfrmPatientAdmissionMedc()
{
    for (TDataSource* ds : {dsNovedad, dsDetalle, dsDespacho})
        ds->SetDataSet(nullptr);
    StringList none;
    doDestroyFrm(none);
}

void TfrmPatientAdmissionMedc::doDestroyFrm(StringList& AParams)
{
    (void)AParams;
    FOrdenesMed.clear();
}

// ---------------------------------------------------------------- controls

void TfrmPatientAdmissionMedc::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    pcAtencion = new PageControl(this, QStringLiteral("pcAtencion"));
    tsAtencion = pcAtencion->addSheet(QStringLiteral("tsAtencion"), QStringLiteral(" Administración de Medicamentos "));
    tsSabana = pcAtencion->addSheet(QStringLiteral("tsSabana"), QStringLiteral(" Sabana de Medicamentos "));
    tsInventario = pcAtencion->addSheet(QStringLiteral("tsInventario"), QStringLiteral(" Inventario Medicamentos / Materiales "));
    layout->addWidget(pcAtencion, 1);

    auto* atencion = new QVBoxLayout(tsAtencion);
    bmAtencion = new ToolBar(tsAtencion, QStringLiteral("bmAtencion"));
    bmAtencion->setWindowTitle(QStringLiteral("Atención"));
    atencion->addWidget(bmAtencion);
    auto* split = new QSplitter(Qt::Vertical, tsAtencion);
    tvOrdenes = new GridView(split, QStringLiteral("tvOrdenes"));
    tvDetalle = new GridView(split, QStringLiteral("tvDetalle"));
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    atencion->addWidget(split, 1);

    auto* sabana = new QVBoxLayout(tsSabana);
    bmSabana = new ToolBar(tsSabana, QStringLiteral("bmSabana"));
    bmSabana->setWindowTitle(QStringLiteral("Sabana"));
    sabana->addWidget(bmSabana);
    tvSabana = new GridView(tsSabana, QStringLiteral("tvSabana"));
    sabana->addWidget(tvSabana, 1);
    auto* labels = new QFormLayout;
    lbPrescripcion = new Label(QString(), tsSabana, QStringLiteral("lbPrescripcion"));
    lbAtencion = new Label(QString(), tsSabana, QStringLiteral("lbAtencion"));
    lbPrescripcion->setWordWrap(true);
    labels->addRow(QStringLiteral("Prescripción :"), lbPrescripcion);
    labels->addRow(QStringLiteral("Atención :"), lbAtencion);
    sabana->addLayout(labels);
    lbPrescripcion->setDataBinding(dsNovedad, QStringLiteral("Descripcion"));
    lbAtencion->setDataBinding(dsNovedad, QStringLiteral("Atencion"));
    btFecha = new DateEdit(tsSabana, QStringLiteral("btFecha"));

    auto* inventario = new QVBoxLayout(tsInventario);
    bmInventario = new ToolBar(tsInventario, QStringLiteral("bmInventario"));
    bmInventario->setWindowTitle(QStringLiteral("Inventario"));
    inventario->addWidget(bmInventario);
    tvDespacho = new GridView(tsInventario, QStringLiteral("tvDespacho"));
    inventario->addWidget(tvDespacho, 1);
    buildGrids();
}

void TfrmPatientAdmissionMedc::buildGrids()
{
    tvOrdenes->setDataSource(dsNovedad);
    addGridColumns(tvOrdenes, {
        {"tvOrdenesNovedadId", "NovedadId", "Plan de Manejo", "", 0},
        {"tvOrdenesCodigoProd", "CodigoProd", "Código", "", 70},
        {"tvOrdenesNombreProd", "NombreProd", "Nombre Medicamento / Procedimiento", "", 260},
        {"tvOrdenesDescripcion", "Descripcion", "Prescripción", "", 260},
        {"tvOrdenesCantidad", "Cantidad", "Ordenado", "#,##0.00", 70},
        {"tvOrdenesUnidadInv", "UnidadInv", "Unidad ", "", 60},
        {"tvOrdenesDosisAdm", "DosisAdm", "Administrado", "#,##0.00", 80},
        {"tvOrdenesUnidadAdm", "UnidadAdm", "Unidad", "", 60},
        {"tvOrdenesAdministrar", "ItemId", "", "", 80},
        {"tvOrdenesSuspender", "ItemId", "", "", 80},
    });
    GridColumn* plan = tvOrdenes->columnByName(QStringLiteral("tvOrdenesNovedadId"));
    plan->setVisible(false);
    plan->setSortOrder(GridSortOrder::Descending);   // the newest plan first
    plan->setGroupIndex(0);
    tvOrdenes->OnGetGroupText = [this](GridColumn*, const GridRecord& record, QString& text) {
        // Painting goes on whatever happens: a failure shows in the group row itself.
        try {
            text = textoPlan(intOf(record, "NovedadId"));
        } catch (const std::exception& e) {
            text = QStringLiteral("Error Message") + QString::fromUtf8(e.what());
        }
    };

    tvDetalle->setDataSource(dsDetalle);
    addGridColumns(tvDetalle, {
        {"tvDetalleFechaAdm", "FechaAdm", "Fecha - Hora", "dd/mm/yyyy hh:nn", 120},
        {"tvDetalleCantidadAdm", "CantidadAdm", "Catidad", "#,##0.00", 70},
        {"tvDetalleDosisAdm", "DosisAdm", "Dosis", "#,##0.00", 70},
        {"tvDetalleObservacion", "Observacion", "Observación", "", 260},
        {"tvDetalleNombreUsr", "NombreUsr", "Administrada por", "", 200},
        {"tvDetalleModificar", "RegistroId", "", "", 80},
        {"tvDetalleEliminar", "RegistroId", "", "", 80},
    });

    // The link cells: their text, a hand over them and the link's look, only where a
    // click does something.
    struct Link {
        GridView* grid;
        const char* column;
        const char* text;
        bool detail;
    };
    const Link links[] = {
        {tvOrdenes, "tvOrdenesAdministrar", "Administrar", false},
        {tvOrdenes, "tvOrdenesSuspender", "Suspender", false},
        {tvDetalle, "tvDetalleModificar", "Modificar", true},
        {tvDetalle, "tvDetalleEliminar", "Eliminar", true},
    };
    for (const Link& l : links) {
        GridColumn* c = l.grid->columnByName(QString::fromLatin1(l.column));
        c->Options.Sorting = false;
        c->Options.Filtering = false;
        auto shown = [this, detail = l.detail](const GridRecord& r) {
            if (!admisionActiva())
                return false;
            if (!detail)
                return r.Values(QStringLiteral("Estado")).toString() == QLatin1String("AC");
            if (!lineaActiva() || intOf(r, "ModificaId") != FUsuarioId)
                return false;
            return true;
        };
        c->OnGetDisplayText = [shown, text = QString::fromLatin1(l.text), grid = l.grid](const GridRecord& r, QString& out) {
            (void)grid;
            out = shown(r) ? text : QString();
        };
        c->OnGetCellHint = [](const GridRecord&, GridColumn*) { return QString(); };
    }
    auto linkCursor = [this](const GridRecord& r, GridColumn* c) {
        const QString name = c->objectName();
        for (const char* n : {"tvOrdenesAdministrar", "tvOrdenesSuspender"})
            if (name == QLatin1String(n))
                return admisionActiva() && r.Values(QStringLiteral("Estado")).toString() == QLatin1String("AC")
                           ? Qt::PointingHandCursor
                           : Qt::ArrowCursor;
        for (const char* n : {"tvDetalleModificar", "tvDetalleEliminar"})
            if (name == QLatin1String(n))
                return admisionActiva() && lineaActiva() && intOf(r, "ModificaId") == FUsuarioId ? Qt::PointingHandCursor
                                                                                                  : Qt::ArrowCursor;
        return Qt::ArrowCursor;
    };
    tvOrdenes->OnGetCellCursor = linkCursor;
    tvDetalle->OnGetCellCursor = linkCursor;
    auto linkStyle = [this](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        const QString name = c->objectName();
        if (!dm || !(name.endsWith(QLatin1String("Administrar")) || name.endsWith(QLatin1String("Suspender"))
                     || name.endsWith(QLatin1String("Modificar")) || name.endsWith(QLatin1String("Eliminar"))))
            return nullptr;
        return dm->getStyle(kLinkStyle);
    };
    tvOrdenes->OnGetContentStyle = linkStyle;
    tvDetalle->OnGetContentStyle = linkStyle;

    tvSabana->setDataSource(dsNovedad);
    addGridColumns(tvSabana, {
        {"tvSabanaSuspender", "Suspender", "-", "", 30},
        {"tvSabanaNombreProd", "NombreProd", "Medicamento", "", 240},
        {"tvSabanaCantidad", "Cantidad", "Orden", "#,##0.00", 50},
        {"tvSabanaDespacho", "Despacho", "Adm", "#,##0.00", 50},
    });
    tvSabana->columnByName(QStringLiteral("tvSabanaNombreProd"))->setSortOrder(GridSortOrder::Ascending);
    for (int c = 0; c < 24; ++c) {
        const int h = MedicationSheet::columnHour(c);
        const QString hh = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        GridColumn* col = tvSabana->addColumn(kHourColumn + hh, hourField(h), hh, 26);
        col->Alignment = Qt::AlignHCenter;
        col->Options.Sorting = false;
    }
    tvSabana->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        if (c->objectName() == QLatin1String("tvSabanaSuspender"))
            return dm->getStyle(kSuspenderStyle);
        if (!c->objectName().startsWith(kHourColumn))
            return nullptr;
        const QString mark = r.Values(c->FieldName()).toString();
        if (mark == MedicationSheet::kMarkSuspended)
            return dm->getStyle(kSuspenderStyle);
        if (mark == MedicationSheet::kMarkGiven)
            return dm->getStyle(kAplicadoStyle);
        return nullptr;
    };

    tvDespacho->setDataSource(dsDespacho);
    addGridColumns(tvDespacho, {
        {"tvDespachoCodigoProd", "CodigoProd", "Producto", "", 70},
        {"tvDespachoNombreProd", "NombreProd", "Nombre medicamento / Material", "", 260},
        {"tvDespachoLoteNro", "LoteNro", "Lote Número", "", 80},
        {"tvDespachoRecibido", "Recibido", "Recibido", "#,0.00;-#,0.00", 70},
        {"tvDespachoConsumo", "Consumo", "Consumido", "#,0.00;-#,0.00", 70},
        {"tvDespachoAdministrado", "Administrado", "Estado Cuenta", "#,0.00;-#,0.00", 70},
        {"tvDespachoDevuelto", "Devuelto", "Devuelto", "#,0.00;-#,0.00", 70},
        {"tvDespachoFacturado", "Facturado", "Facturado", "#,0.00;-#,0.00", 70},
        {"tvDespachoCantidad", "Cantidad", "Saldo", "#,0.00;-#,0.00", 70},
    });
    tvDespacho->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");

    // One handler serves a click on the order grid and a double click on the sheet.
    connect(tvOrdenes, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
        guarded([this] {
            if (tvOrdenes->isFocusedRowDataRow())
                tvSabanaCellDblClick(tvOrdenes->focusedColumn());
        });
    });
    tvSabana->OnCellDblClick = [this](GridColumn* c) { guarded([this, c] { tvSabanaCellDblClick(c); }); };
    connect(tvDetalle, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
        guarded([this] {
            if (tvDetalle->isFocusedRowDataRow())
                tvDetalleCellClick(tvDetalle->focusedColumn());
        });
    });
    tvOrdenes->OnFocusedRecordChanged = [this] { mostrarDetalleLinea(); };
    btFecha->OnChange = [this] { guarded([this] { btFechaChange(); }); };
    connect(pcAtencion, &PageControl::currentChanged, this, [this] { guarded([this] { pcAtencionChange(); }); });
}

void TfrmPatientAdmissionMedc::buildActions()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    struct PrintMenu {
        const char* names[3];
        const char* captions[3];
        const char* category;
        int report;
    };
    const PrintMenu menus[] = {
        {{"acHojaMed", "acPrelimHoja", "acDisenoHoja"},
         {"Hoja de Medicamentos", "Presentación Preliminar", "Modificar Diseño"}, "Imprimir", kHoja},
        {{"acMedAdministrados", "acPrelimAdm", "acDisenoAdm"},
         {"Medicamentos Administrados", "Presentación Preliminar", "Modificar Diseño"}, "Enfermeria", kAdministrados},
        {{"acMedServicio", "acPrelimServ", "acDisenoServ"},
         {"Medicamentos x Servicio", "Presentación Preliminar", "Modificar Diseño"}, "Servicio", kServicio},
    };
    for (const PrintMenu& m : menus) {
        QList<QAction*> items;
        for (int tag = 0; tag < 3; ++tag) {
            Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(m.names[tag]),
                                               QString::fromUtf8(m.captions[tag]), QStringLiteral("print"), tag);
            a->setProperty("category", QString::fromLatin1(m.category));
            a->setExecuteHandler([this, report = m.report](Action& act) { ImprimirReporte(report, act.Tag()); });
            a->setUpdateHandler([](Action& act) { act.setEnabled(handlerOrKeptRule(act)); });
            items << a;
        }
        // The three prints on the orders' bar; the sheet's bar has the two of its own.
        const QString button = QStringLiteral("bt") + QString::fromLatin1(m.names[0]).mid(2);
        const QString caption = QString::fromUtf8(m.captions[0]);
        FormHelpers::addMenuButton(bmAtencion, button, caption, items, QStringLiteral("print"));
        if (m.report != kHoja)
            FormHelpers::addMenuButton(bmSabana, button + QStringLiteral("Sabana"), caption, items,
                                       QStringLiteral("print"));
    }
    bmSabana->addSeparator();
    bmSabana->addWidget(new Label(QStringLiteral("Fecha :"), bmSabana, QStringLiteral("lbFecha")));
    bmSabana->addWidget(btFecha);

    struct Pharmacy {
        Action** action;
        const char* name;
        const char* caption;
        const char* image;
        bool separator;
    };
    const Pharmacy pharmacy[] = {
        {&acSolicitarMed, "acSolicitarMed", "Solicitar Medicamentos", "new", false},
        {&acSolicitarMat, "acSolicitarMat", "Solicitar Materiales", "new", false},
        {&acDevolver, "acDevolver", "Devolver a Farmacia", "close", true},
        {&acConsumir, "acConsumir", "Consumir en Procedimiento(s)", "book", true},
        {&acEstadoCuenta, "acEstadoCuenta", "A Estado de Cuenta", "unbook", false},
    };
    for (const Pharmacy& p : pharmacy) {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(p.name), QString::fromUtf8(p.caption),
                                           QString::fromLatin1(p.image));
        *p.action = a;
        a->setUpdateHandler([this](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && dmLocal
                           && estadoActivo(fieldText(dmLocal->tbIngreso, QStringLiteral("Estado"))));
        });
        if (p.separator)
            bmInventario->addSeparator();
        bmInventario->addAction(a);
    }
    acSolicitarMed->setExecuteHandler([this](Action&) { abrirSolicitud(QStringLiteral("TfrmPatientStatementSolF")); });
    acSolicitarMat->setExecuteHandler([this](Action&) { abrirSolicitud(QStringLiteral("TfrmPatientStatementSolM")); });
    acDevolver->setExecuteHandler([this](Action&) { abrirMovimiento(QStringLiteral("D")); });
    acConsumir->setExecuteHandler([this](Action&) { abrirMovimiento(QStringLiteral("C")); });
    acEstadoCuenta->setExecuteHandler([this](Action&) { abrirMovimiento(QStringLiteral("F")); });
}

// ---------------------------------------------------------------- opening

void TfrmPatientAdmissionMedc::setIniParams()
{
    pcAtencion->setCurrentIndex(0);
    for (GridView* g : {tvOrdenes, tvDetalle, tvDespacho, tvSabana})
        setGridParams(g);
    // The order, sheet and stock views do not filter as one types: a printable key stops
    // before the grid opens its filter row.
    for (GridView* g : {tvOrdenes, tvSabana, tvDespacho})
        g->OnKeyPress = [](QKeyEvent* key) {
            const QString t = key->text();
            if (t.size() == 1 && t.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                key->accept();
        };
    tvOrdenes->setGroupRowHeight(25);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (!dm->getStyle(kSuspenderStyle)) {
        CellStyle* s = dm->AddAppStyle(kSuspenderStyle, Qt::white, Qt::red);
        s->Font.setBold(true);
        s->HasFont = true;
    }
    if (!dm->getStyle(kAplicadoStyle)) {
        CellStyle* s = dm->AddAppStyle(kAplicadoStyle, Qt::white, Qt::blue);
        s->Font.setBold(true);
        s->HasFont = true;
    }
    if (!dm->getStyle(kLinkStyle)) {
        CellStyle* s = dm->AddAppStyle(kLinkStyle, QColor(), Qt::blue);
        s->Font.setUnderline(true);
        s->HasFont = true;
    }
}

void TfrmPatientAdmissionMedc::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    applyOptionGates(*acManager, dm, kPrograma,
                     {{Opcion::DSG, {QStringLiteral("acDisenoHoja"), QStringLiteral("acDisenoAdm"), QStringLiteral("acDisenoServ")}},
                      {Opcion::SME, {QStringLiteral("acSolicitarMed")}},
                      {Opcion::SMA, {QStringLiteral("acSolicitarMat")}},
                      {Opcion::DVL, {QStringLiteral("acDevolver")}},
                      {Opcion::CNS, {QStringLiteral("acConsumir")}},
                      {Opcion::FAC, {QStringLiteral("acEstadoCuenta")}}});
    FAutorizadoAMD = dm.getPermiso(kPrograma, Opcion::AMD);
    FAutorizadoMED = dm.getPermiso(kPrograma, Opcion::MED);
    tvOrdenes->columnByName(QStringLiteral("tvOrdenesAdministrar"))->setVisible(FAutorizadoAMD);
    tvOrdenes->columnByName(QStringLiteral("tvOrdenesSuspender"))->setVisible(FAutorizadoMED);
}

void TfrmPatientAdmissionMedc::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Administración de Medicamentos."));
    setIniParams();
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
    FFechaSbn = QDateTime();
    VerificarPermisos();

    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    {
        TTCPClient& cn = *dmLocal->svrCont;
        FLoading = true;
        FormHelpers::ScopeExit done([this, &cn] {
            cn.CloseConexion();
            FLoading = false;
        });
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        // The order-line rule: orders not given by doses show what was dispatched.
        novedad->BeforePost = [](TClientDataSet& row) {
            if (FormHelpers::fieldText(&row, QStringLiteral("IndDosis")) == QLatin1String("S"))
                return;
            TField* dosis = row.FindField(QStringLiteral("DosisAdm"));
            TField* despacho = row.FindField(QStringLiteral("Despacho"));
            if (dosis && despacho)
                copyFieldValue(despacho, dosis);
            TField* unidad = row.FindField(QStringLiteral("UnidadAdm"));
            TField* unidadInv = row.FindField(QStringLiteral("UnidadInv"));
            if (unidad && unidadInv)
                unidad->SetAsString(unidadInv->AsString());
        };
        {
            TTCPClientCall call(cn, QStringLiteral("getAdmonPlanManejoDet"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("TipoOrden"), QStringLiteral("M"));
            call->getDataSet(novedad, tbSabanaFld, QStringLiteral("result"), true, true);
            call->getDataSet(detalle, nullptr, QStringLiteral("Detalle"), false, true);
            call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false, true);
        }
        // The rule runs on the rows as they came, too.
        if (novedad->Active())
            FormHelpers::forEachRow(*novedad, [novedad] {
                novedad->Edit();
                novedad->Post();
            });
        TField* sys = dmLocal->tbTrabajo->FindField(QStringLiteral("FechaSys"));
        dmLocal->FFechaSys = sys && !sys->IsNull() ? sys->AsDateTime() : naive::now();
        if (novedad->Active()) {
            novedad->AddIndex(QStringLiteral("Novedad"), QStringLiteral("NovedadId;ItemId"));
            novedad->SetIndexName(QStringLiteral("Novedad"));
        }
        if (detalle->Active())
            detalle->SetIndexFieldNames(QStringLiteral("NovedadId;ItemId;FechaAdm;NombreUsr"));

        // A dose before 07:00 of the admission day belongs to the previous nursing day.
        TClientDataSet* ingreso = dmLocal->tbIngreso;
        TField* sal = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaSal")) : nullptr;
        TField* ent = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
        const QDateTime ultima = sal && !sal->IsNull() && sal->AsDateTime().date() > naive::epochOfSerials()
                                     ? sal->AsDateTime()
                                     : dmLocal->FFechaSys;
        btFecha->setMaximumDate(ultima.date());
        if (ent && !ent->IsNull())
            btFecha->setMinimumDate(ent->AsDateTime().date().addDays(-1));
        btFecha->setDate(naive::dateTime(ultima.date()));
    }
    GenerarResumenOrden();
    GenerarSabanMed();
    dsNovedad->SetDataSet(novedad);
    dsDetalle->SetDataSet(detalle);
    mostrarDetalleLinea();
}

// ---------------------------------------------------------------- plans and sheet

const TPlanManejo* TfrmPatientAdmissionMedc::plan(int ANovedadId) const
{
    return FOrdenesMed.plan(ANovedadId);
}

QString TfrmPatientAdmissionMedc::textoPlan(int ANovedadId) const
{
    return FOrdenesMed.text(ANovedadId);
}

void TfrmPatientAdmissionMedc::GenerarResumenOrden()
{
    FFechaSbn = btFecha->Date();
    FOrdenesMed.collect(*dmLocal->tbNovedad, QStringLiteral("NombreEspRsp"));
}

void TfrmPatientAdmissionMedc::GenerarSabanMed()
{
    FFechaSbn = btFecha->Date();
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!novedad->Active())
        return;
    const QDate dia = FFechaSbn.date();
    for (GridView* g : {tvOrdenes, tvDetalle, tvSabana})
        g->setUpdatesEnabled(false);
    novedad->DisableControls();
    detalle->DisableControls();
    const TBookmark actual = novedad->GetBookmark();
    FormHelpers::ScopeExit restore([&] {
        if (!actual.isNull() && novedad->BookmarkValid(actual))
            novedad->GotoBookmark(actual);
        detalle->EnableControls();
        novedad->EnableControls();
        for (GridView* g : {tvOrdenes, tvDetalle, tvSabana})
            g->setUpdatesEnabled(true);
        mostrarDetalleLinea();
    });

    if (detalle->Active())
        detalle->CancelRange();
    MedicationSheet::fillSheet(*novedad, *detalle, dia, [this](int ANovedadId) { return textoPlan(ANovedadId); });
}

void TfrmPatientAdmissionMedc::mostrarDetalleLinea()
{
    TClientDataSet* detalle = dmLocal ? dmLocal->tbDetalle : nullptr;
    TClientDataSet* novedad = dmLocal ? dmLocal->tbNovedad : nullptr;
    if (!detalle || !detalle->Active() || detalle->ControlsDisabled())
        return;
    if (!novedad->Active() || novedad->IsEmpty()) {
        detalle->SetRange({-1}, {-1});
        return;
    }
    const QVariantList linea{fieldInt(novedad, QStringLiteral("NovedadId")), fieldInt(novedad, QStringLiteral("ItemId"))};
    detalle->SetRange(linea, linea);
}

void TfrmPatientAdmissionMedc::btFechaChange()
{
    if (FLoading || !dmLocal)
        return;
    GenerarSabanMed();
}

// ---------------------------------------------------------------- doses

bool TfrmPatientAdmissionMedc::admisionActiva() const
{
    return dmLocal && estadoActivo(fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")));
}

bool TfrmPatientAdmissionMedc::lineaActiva() const
{
    return dmLocal && fieldText(dmLocal->tbNovedad, QStringLiteral("Estado")) == QLatin1String("AC");
}

bool TfrmPatientAdmissionMedc::registroPropio() const
{
    TClientDataSet* detalle = dmLocal ? dmLocal->tbDetalle : nullptr;
    return detalle && detalle->Active() && !detalle->IsEmpty() && lineaActiva()
           && fieldInt(detalle, QStringLiteral("ModificaId")) == FUsuarioId;
}

void TfrmPatientAdmissionMedc::tvSabanaCellDblClick(GridColumn* AColumn)
{
    if (!AColumn || !admisionActiva() || !lineaActiva())
        return;
    const QString name = AColumn->objectName();
    // The sheet gives and suspends doses as the order grid's two links do: each with its
    // own right, also where the link's column is not shown.
    if (name == QLatin1String("tvOrdenesAdministrar")) {
        if (FAutorizadoAMD)
            acNuevoExecute(0);
        return;
    }
    if (name == QLatin1String("tvOrdenesSuspender") || name == QLatin1String("tvSabanaSuspender")) {
        if (FAutorizadoMED)
            acNuevoExecute(4);
        return;
    }
    if (!name.startsWith(kHourColumn) || !FAutorizadoAMD)
        return;
    bool ok = false;
    const int hora = name.right(2).toInt(&ok);
    if (!ok || hora < 0 || hora > 23)
        return;
    const QDateTime dosis = MedicationSheet::hourDoseTime(btFecha->Date().date(), hora);
    TField* ent = dmLocal->tbIngreso->FindField(QStringLiteral("HoraEnt"));
    if (ent && !ent->IsNull() && !MedicationSheet::doseAfterAdmission(dosis, ent->AsDateTime()))
        throw AppError(QStringLiteral("la Fecha de administración no puede ser Menor a la fecha del Ingreso"));
    acNuevoExecute(0, dosis);
}

void TfrmPatientAdmissionMedc::tvDetalleCellClick(GridColumn* AColumn)
{
    if (!AColumn || !admisionActiva() || !registroPropio())
        return;
    if (AColumn->objectName() == QLatin1String("tvDetalleModificar"))
        acNuevoExecute(1);
    else if (AColumn->objectName() == QLatin1String("tvDetalleEliminar"))
        acNuevoExecute(2);
}

void TfrmPatientAdmissionMedc::acNuevoExecute(int AOperacion, const QDateTime& AFecha)
{
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    const QString servicio = fieldText(ingreso, QStringLiteral("TipoSerOt"));
    if ((servicio == QLatin1String("H") || servicio == QLatin1String("I")) && fieldInt(ingreso, QStringLiteral("CamaId")) == 0)
        throw AppError(QStringLiteral("Debe asignarle una Cama al Paciente para poder Administrarle los Médicamentos"));
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    // The administration in focus of the current line, whatever the operation (the dialog
    // reads it for a new dose or a suspension too); 0 when the line has none.
    const bool delaLinea = detalle->Active() && !detalle->IsEmpty()
                           && fieldInt(detalle, QStringLiteral("NovedadId")) == fieldInt(novedad, QStringLiteral("NovedadId"))
                           && fieldInt(detalle, QStringLiteral("ItemId")) == fieldInt(novedad, QStringLiteral("ItemId"));
    const int registro = delaLinea ? fieldInt(detalle, QStringLiteral("RegistroId")) : 0;
    StringList params{
        QStringLiteral("IngresoId=") + QString::number(FIngresoId),
        QStringLiteral("NovedadId=") + QString::number(fieldInt(novedad, QStringLiteral("NovedadId"))),
        QStringLiteral("ItemId=") + QString::number(fieldInt(novedad, QStringLiteral("ItemId"))),
        QStringLiteral("RegistroId=") + QString::number(registro),
        QStringLiteral("FechaAdm=") + DateTimeToStr(AFecha.isValid() ? AFecha : naive::fromSerial(0)),
        QStringLiteral("Operacion=") + QString::number(AOperacion),
    };
    QPointer<TfrmPatientAdmissionMedc> self(this);
    TfrmBase* form = CreateNewForm(kLibrary, QStringLiteral("TfrmPatientAdmissionAdmM"), &params,
                                   [self](QObject* sender, StringList& results) {
                                       if (self)
                                           self->MedicamentoEditFinish(sender, results);
                                   });
    if (form)
        form->showModal();
}

void TfrmPatientAdmissionMedc::MedicamentoEditFinish(QObject* Sender, StringList& AParams)
{
    (void)Sender;
    TClientDataSet* registro = getClientDataSet(AParams, QStringLiteral("Registro"));
    TClientDataSet* medicamento = getClientDataSet(AParams, QStringLiteral("Medicamento"));
    if (!registro && !medicamento)
        return;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    const TRecOperation op = getRecOperation(AParams);
    // The record returned goes onto the row of its own key; a row that is not there
    // any more is left alone.
    if (registro && registro->Active() && !registro->IsEmpty() && !detalle->Active() && op == rcAdd) {
        // A sheet answered without doses takes the first one given, with its fields.
        registro->First();
        CopyClientDataSet(registro, detalle, true, nullptr, 1);
        const QStringList orden{QStringLiteral("NovedadId"), QStringLiteral("ItemId"), QStringLiteral("FechaAdm"),
                                QStringLiteral("NombreUsr")};
        if (std::all_of(orden.begin(), orden.end(), [detalle](const QString& f) { return detalle->FindField(f); }))
            detalle->SetIndexFieldNames(orden.join(QLatin1Char(';')));
    } else if (registro && registro->Active() && !registro->IsEmpty() && detalle->Active()) {
        registro->First();
        detalle->CancelRange();
        if (op == rcAdd) {
            UpdateRecordCDS(registro, detalle, rcAdd);
        } else if (op == rcMod || op == rcDel) {
            const QString keys = QStringLiteral("NovedadId;ItemId;RegistroId");
            const QVariantList values{registro->FieldByName(QStringLiteral("NovedadId"))->Value(),
                                      registro->FieldByName(QStringLiteral("ItemId"))->Value(),
                                      registro->FieldByName(QStringLiteral("RegistroId"))->Value()};
            if (detalle->Locate(keys, values))
                UpdateRecordCDS(registro, detalle, op);
        }
    }
    // The order line as the server left it waits in tbTrabajo until the dialog is gone.
    if (medicamento && medicamento->Active() && !medicamento->IsEmpty()) {
        medicamento->First();
        CopyClientDataSet(medicamento, dmLocal->tbTrabajo, true, nullptr, 1);
        FPendiente = true;
    }
    postDeferred([this] { ActualizarMedicamento(); });
}

void TfrmPatientAdmissionMedc::ActualizarMedicamento()
{
    if (FPendiente) {
        FPendiente = false;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        if (trabajo->Active() && !trabajo->IsEmpty() && trabajo->FindField(QStringLiteral("NovedadId"))
            && trabajo->FindField(QStringLiteral("ItemId")))
            mergeRowsByKey(trabajo, dmLocal->tbNovedad, QStringLiteral("NovedadId;ItemId"));
    }
    GenerarSabanMed();
}

// ---------------------------------------------------------------- pharmacy

void TfrmPatientAdmissionMedc::pcAtencionChange()
{
    if (pcAtencion->currentWidget() == tsInventario && dmLocal)
        cargarDespacho();
}

void TfrmPatientAdmissionMedc::cargarDespacho()
{
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("getInventarioIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // Read on every visit of the tab and after every movement: a reply without the
        // balance shows no products, not those of the reading before.
        takeReplyRows(call.client(), tbDespacho, nullptr, QStringLiteral("result"), true, true);
    }
    if (tbDespacho->Active() && tbDespacho->FindField(QStringLiteral("TipoRegId"))
        && tbDespacho->FindField(QStringLiteral("NombreProd")))
        tbDespacho->SetIndexFieldNames(QStringLiteral("TipoRegId;NombreProd"));
    dsDespacho->SetDataSet(tbDespacho);
}

void TfrmPatientAdmissionMedc::abrirMovimiento(const QString& ATipoMovId)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId), QStringLiteral("TipoMovId=") + ATipoMovId};
    QPointer<TfrmPatientAdmissionMedc> self(this);
    if (TfrmBase* form = CreateNewForm(kStatement, QStringLiteral("TfrmPatientStatementDevl"), &params,
                                       [self](QObject* sender, StringList& results) {
                                           if (self)
                                               self->SolicitudEditFinish(sender, results);
                                       }))
        form->showModal();
}

void TfrmPatientAdmissionMedc::SolicitudEditFinish(QObject* Sender, StringList& AParams)
{
    (void)Sender;
    (void)AParams;
    // The stock is read again once the movement's dialog is gone: a reading that fails is
    // shown, and never keeps open the dialog of a movement the server made already.
    postDeferred([this] { cargarDespacho(); });
}

void TfrmPatientAdmissionMedc::abrirSolicitud(const QString& AClass)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId)};
    QPointer<TfrmPatientAdmissionMedc> self(this);
    if (TfrmBase* form = CreateNewForm(kStatement, AClass, &params, [self](QObject* sender, StringList& results) {
            if (self)
                self->SolicitaMedFinish(sender, results);
        }))
        form->showModal();
}

void TfrmPatientAdmissionMedc::SolicitaMedFinish(QObject* Sender, StringList& AParams)
{
    (void)Sender;
    TClientDataSet* solicitud = getClientDataSet(AParams, QStringLiteral("Solicitud"));
    if (!solicitud || !solicitud->Active() || solicitud->IsEmpty() || !solicitud->FindField(QStringLiteral("SolicitaId")))
        return;
    // The request's print opens once the request's dialog is gone: a print that cannot
    // open never keeps open the dialog of a request the server made already.
    const QString solicitaId = fieldText(solicitud, QStringLiteral("SolicitaId"));
    postDeferred([this, solicitaId] {
        StringList params{QStringLiteral("SolicitaId=") + solicitaId};
        if (TfrmBase* form = CreateNewForm(QStringLiteral("STOREREQUESTS.BPL"), QStringLiteral("TfrmStoreRequestsISol"),
                                           &params, TProcFrmBase{}))
            form->showModal();
    });
}

// ---------------------------------------------------------------- prints

void TfrmPatientAdmissionMedc::ImprimirReporte(int AReporte, int ATag)
{
    const ReportSpec& spec = kReports[AReporte];
    QDateTime fechaIni;
    QDateTime fechaFin;
    if (spec.dated) {
        if (!FFechas) {
            FFechas = CreateNewForm(kLibrary, QStringLiteral("TfrmPatientAdmissionFFind"), nullptr, TProcFrmBase{}, this);
            if (FFechas)
                FFechas->setFreeOnClose(false);
        }
        if (!FFechas || FFechas->showModal() != mrOk)
            return;
        const StringList& r = FFechas->Results();
        TryStrToDate(r.values(QStringLiteral("FechaIni")), fechaIni);
        TryStrToDate(r.values(QStringLiteral("FechaFin")), fechaFin);
    }
    TdmBase* dm = dmData();
    TTCPClient& cn = *dmLocal->svrCont;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    FormHelpers::ScopeExit done([&cn, trabajo, this] {
        trabajo->SetIndexFieldNames(QString());
        cn.CloseConexion();
        mostrarDetalleLinea();
    });
    TdmPrint print(this);
    print.setServerConn(&cn, dm ? dm->sessionInt(QStringLiteral("EmpresaId")) : 0);
    {
        TTCPClientCall call(cn, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), true, true);
    }
    // The print copy of every administration, with its plan's speciality.
    TClientDataSet* detalle = dmLocal->tbDetalle;
    detalle->CancelRange();
    trabajo->BeforePost = [this](TClientDataSet& row) {
        TField* esp = row.FindField(QStringLiteral("NombreEsp"));
        if (!esp)
            return;
        const TPlanManejo* p = plan(FormHelpers::fieldInt(&row, QStringLiteral("NovedadId")));
        esp->SetAsString(p ? p->NombreEsp : QString());
    };
    {
        FormHelpers::ScopeExit unhook([trabajo] { trabajo->BeforePost = {}; });
        if (detalle->Active()) {
            detalle->First();
            CopyClientDataSet(detalle, trabajo, true, &tbInformeFld->FieldDefs());
        } else {
            trabajo->Close();
        }
    }
    if (trabajo->Active()) {
        trabajo->SetIndexFieldNames(QString::fromLatin1(spec.order));
        // A period of an earlier print never narrows this one.
        trabajo->SetFiltered(false);
        trabajo->SetFilter(QString());
        if (spec.dated) {
            if (fechaIni.isValid() && fechaFin.isValid()) {
                trabajo->SetFilter(QStringLiteral("FechaAdm >= '") + DateToStr(fechaIni) + QStringLiteral("' AND FechaAdm < '")
                                   + DateToStr(fechaFin) + QStringLiteral("'"));
                trabajo->SetFiltered(true);
            }
        }
    }
    const PrintBinding binding{.code = QString::fromLatin1(spec.code),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Ordenes"), .dataset = QStringLiteral("tbNovedad")},
                                            {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbTrabajo")}}};
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, kPrograma));
}
