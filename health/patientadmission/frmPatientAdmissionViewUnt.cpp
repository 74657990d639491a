#include "health/patientadmission/frmPatientAdmissionViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionView(QObject* AOwner) { return new TfrmPatientAdmissionView(AOwner); }

namespace {

const QString kViewLibrary = QStringLiteral("PATIENTADMISSION.BPL");

// Which service types of the list show a column.
enum class Shown { Always, Never, E, EAOrNone, U, UHO, UH, UHI };

struct ViewColumn {
    const char* field;
    const char* caption;   // empty: the field's name shows
    Shown shown;
    int width;
    const char* name = ""; // the grid's name of the column; empty: "col" + the field
};

// The grid's columns in display order.
const ViewColumn kViewColumns[] = {
    {"IngresoId", "Ingreso", Shown::Always, 60},
    {"IndAnexo", "", Shown::Always, 24},
    {"HoraEnt", "Fecha Ingreso", Shown::Always, 100},
    {"CitaIng", "Fecha Cita", Shown::E, 120},
    {"TipoDoc", "T.D.", Shown::Always, 35},
    {"NumeroNit", "Identificación", Shown::Always, 90},
    {"NombreBen", "Nombre del Paciente", Shown::Always, 220},
    {"EnfoqueDif", "E. D.", Shown::Always, 40},
    {"Rcaida", "Caída", Shown::Always, 40},
    {"EdadMin", "Edad", Shown::Always, 60},
    {"TipoSerOt", "Servicio Actual", Shown::Always, 110},
    {"CodigoPyP", "Prog", Shown::E, 50},
    {"AutorizaNro", "Autorización", Shown::EAOrNone, 90},
    {"TipoSerId", "Tipo Ingreso", Shown::Never, 90},
    {"MotivoCalc", "Motivo del Ingreso", Shown::U, 220},
    {"Triage", "Trg", Shown::UHO, 30},
    {"IndNovedad", "", Shown::Always, 24},
    {"NombreMed", "Profesional Responsable", Shown::Always, 180},
    {"NombreEsp", "Especialidad", Shown::Always, 120},
    {"Tiempo", "", Shown::Always, 90},
    {"NombreUbc", "Ubicación", Shown::Always, 110},
    {"CodigoCama", "Cama", Shown::UHI, 50},
    {"ContratoNro", "Contrato", Shown::Always, 80},
    {"NombreFdo", "Entidad", Shown::Always, 160},
    {"NombreReg", "Régimen", Shown::Always, 90},
    {"FechaAdm", "Prox. Medicamento", Shown::UH, 100},
    {"HoraSal", "Fecha Salida", Shown::Always, 80},
    {"Estado", "", Shown::Never, 40},
    {"CausaEstado", "", Shown::Never, 60},
    {"CodigoSede", "Sede", Shown::Always, 50},
    {"CitaId", "Cita", Shown::Always, 50},
    {"Atendido", "", Shown::Always, 40},
    {"Factura", "", Shown::Always, 90},
    {"FechaCrea", "Fec. Creación Factura", Shown::Never, 100},
    {"RemisionEnt", "", Shown::Never, 50},
    {"ConsultaId", "Consulta", Shown::Never, 60},
    {"TipoSerOt", "", Shown::Never, 40, "colTipoSerOtCod"},
    {"Horas", "", Shown::Never, 40},
    {"NombreUsr", "Registrado por", Shown::Always, 140},
    {"TelePaciente", "Teléfono Paciente", Shown::Always, 100},
    {"Observacion", "Observación", Shown::Always, 200},
    {"Novedades", "", Shown::Never, 60},
};

bool shownFor(Shown rule, const QString& t)
{
    switch (rule) {
    case Shown::Always: return true;
    case Shown::Never: return false;
    case Shown::E: return t == QLatin1String("E");
    case Shown::EAOrNone: return t.isEmpty() || t == QLatin1String("E") || t == QLatin1String("A");
    case Shown::U: return t == QLatin1String("U");
    case Shown::UHO: return t == QLatin1String("U") || t == QLatin1String("H") || t == QLatin1String("O");
    case Shown::UH: return t == QLatin1String("U") || t == QLatin1String("H");
    case Shown::UHI: return t == QLatin1String("U") || t == QLatin1String("H") || t == QLatin1String("I");
    }
    return false;
}

QString viewColumnName(const ViewColumn& c)
{
    return *c.name ? QString::fromLatin1(c.name) : QStringLiteral("col") + QString::fromLatin1(c.field);
}

// Named styles of the list (created once per session, reused when present).
struct NamedStyle {
    const char* name;
    QColor background, text;
};
const NamedStyle kViewStyles[] = {
    {"TriageStyle1", QColor(236, 50, 55), Qt::white},
    {"TriageStyle2", QColor(245, 135, 52), Qt::white},
    {"TriageStyle3", QColor(255, 204, 42), QColor(110, 88, 51)},
    {"TriageStyle4", QColor(0, 168, 90), Qt::white},
    {"RemitidoStyle", QColor(192, 220, 192), Qt::black},
};

QVariant rowValue(const GridRecord& r, const char* field) { return r.Values(QString::fromLatin1(field)); }

} // namespace

TfrmPatientAdmissionView::TfrmPatientAdmissionView(QObject* AOwner)
    : TfrmBase(AOwner), FFormFind(kViewLibrary, QStringLiteral("TfrmPatientAdmissionFind"))
{
    setObjectName(QStringLiteral("frmPatientAdmissionView"));
    setCaption(QStringLiteral("Registros de Pacientes"));
    resize(1100, 650);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    bmPacientes = new ToolBar(this, QStringLiteral("bmPacientes"));
    bmPacientes->setWindowTitle(QStringLiteral("Pacientes"));
    layout->addWidget(bmPacientes);

    spDescripcion = new QSplitter(Qt::Vertical, this);
    spDescripcion->setObjectName(QStringLiteral("spDescripcion"));
    layout->addWidget(spDescripcion, 1);
    buildGrid();

    pnDescripcion = new QWidget(spDescripcion);
    pnDescripcion->setObjectName(QStringLiteral("pnDescripcion"));
    auto* halves = new QHBoxLayout(pnDescripcion);
    halves->setContentsMargins(2, 2, 2, 2);
    auto half = [&](const QString& title, const QString& name, const QString& field) {
        auto* box = new QWidget(pnDescripcion);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(title, box);
        caption->setStyleSheet(QStringLiteral("font-weight: bold"));
        v->addWidget(caption);
        auto* memo = new Memo(box, name);
        memo->setReadOnly(true);
        memo->setDataBinding(dsIngresos, field);
        v->addWidget(memo, 1);
        // Both halves stretch alike: the left one keeps half the panel's width.
        halves->addWidget(box, 1);
        return memo;
    };
    dbMotivoCalc = half(QStringLiteral("Motivo del Ingreso"), QStringLiteral("dbMotivoCalc"), QStringLiteral("MotivoCalc"));
    dbObservacion = half(QStringLiteral("Observación General"), QStringLiteral("dbObservacion"), QStringLiteral("Observacion"));
    spDescripcion->addWidget(pnDescripcion);
    spDescripcion->setStretchFactor(0, 1);
    spDescripcion->setStretchFactor(1, 0);
    spDescripcion->setSizes({480, 120});

    buildActions();
}

TfrmPatientAdmissionView::~TfrmPatientAdmissionView() = default;

void TfrmPatientAdmissionView::buildGrid()
{
    dsIngresos = new TDataSource(QStringLiteral("dsIngresos"), this);
    tvIngreso = new GridView(spDescripcion, QStringLiteral("tvIngreso"));
    tvIngreso->setDataSource(dsIngresos);
    spDescripcion->addWidget(tvIngreso);
    tvIngreso->BeginUpdate();
    for (const ViewColumn& c : kViewColumns) {
        GridColumn* col = tvIngreso->addColumn(viewColumnName(c), QString::fromLatin1(c.field),
                                               *c.caption ? QString::fromUtf8(c.caption) : QString::fromLatin1(c.field),
                                               c.width);
        col->setVisible(c.shown != Shown::Never);
    }
    tvIngreso->EndUpdate();

    auto col = [this](const char* name) { return tvIngreso->columnByName(QString::fromLatin1(name)); };
    col("colIngresoId")->Options.Filtering = false;
    col("colIngresoId")->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    col("colHoraEnt")->DisplayFormat = QStringLiteral("dd/mm/yy hh:nn");
    col("colFechaCrea")->DisplayFormat = QStringLiteral("dd/mm/yy hh:nn");
    col("colFechaAdm")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("colFechaAdm")->Kind = GridCellKind::Date;
    col("colFechaAdm")->Options.Filtering = false;
    col("colHoraSal")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("colHoraSal")->Kind = GridCellKind::Date;
    col("colEdadMin")->Options.Filtering = false;
    col("colTiempo")->Options.Filtering = false;
    col("colTiempo")->Options.Sorting = false;
    col("colEnfoqueDif")->HeaderHint = QStringLiteral("Enfoque Diferencial");
    col("colRcaida")->HeaderHint = QStringLiteral("Riesgo de Caída");
    for (const char* name : {"colIndAnexo", "colRcaida", "colTipoSerOt", "colTipoSerId", "colIndNovedad", "colAtendido"})
        col(name)->Kind = GridCellKind::ImageCombo;
    col("colRcaida")->ImageItems.Add(QStringLiteral("SI"), QStringLiteral("S"));
    col("colAtendido")->ImageItems.Add(QStringLiteral("SI"), QStringLiteral("S"));
    col("colAtendido")->ImageItems.Add(QStringLiteral("NO"), QStringLiteral("N"));
    col("colIndNovedad")->OnGetCellHint = [](const GridRecord& r, GridColumn*) {
        return r.Values(QStringLiteral("Novedades")).toString();
    };
    tvIngreso->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) {
        return tvIngresoStylesGetContentStyle(r, c);
    };
    tvIngreso->OnCellDblClick = [this](GridColumn* c) { guarded([&] { tvIngresoCellDblClick(c); }); };
}

void TfrmPatientAdmissionView::buildActions()
{
    struct ActionRow {
        Action* TfrmPatientAdmissionView::*member;
        const char* name;
        const char* caption;
        const char* shortcut;
        int tag;
    };
    const ActionRow rows[] = {
        {&TfrmPatientAdmissionView::acBuscar, "acBuscar", "Buscar", "Ctrl+B", 0},
        {&TfrmPatientAdmissionView::acNuevo, "acNuevo", "Nuevo Paciente", "Ins", 0},
        {&TfrmPatientAdmissionView::acModificar, "acModificar", "Modificar", "Ctrl+Return", 1},
        {&TfrmPatientAdmissionView::acAnular, "acAnular", "Anular", "Del", 0},
        {&TfrmPatientAdmissionView::acImprimirIngreso, "acImprimirIngreso", "Imprimir Ingreso", "Ctrl+P", 0},
        {&TfrmPatientAdmissionView::acImprimirEtiqueta, "acImprimirEtiqueta", "Imprimir Etiqueta de Ingreso", "Ctrl+M", 1},
        {&TfrmPatientAdmissionView::acImprimirCabecera, "acImprimirCabecera", "Imprimir Cabecera", "", 2},
        {&TfrmPatientAdmissionView::acImprimirHistoria, "acImprimirHistoria", "Imprimir Historia Clínica", "", 0},
        {&TfrmPatientAdmissionView::acEtiquetaLab, "acEtiquetaLab", "Imprimir Etiqueta(s) Laboratorio", "Ctrl+L", 0},
        {&TfrmPatientAdmissionView::acResultadosLab, "acResultadosLab", "Imprimir Resultados Laboratorio", "Ctrl+K", 0},
        {&TfrmPatientAdmissionView::acDetalle, "acDetalle", "Detalle Atención", "Return", 0},
        {&TfrmPatientAdmissionView::acTrasladar, "acTrasladar", "Trasladar Paciente (Servicio - Cama)", "", 0},
        {&TfrmPatientAdmissionView::acLiberarCama, "acLiberarCama", "Liberar Cama", "", 0},
        {&TfrmPatientAdmissionView::acInformeUrg, "acInformeUrg", "Informe Ingreso a Urgencias", "", 0},
        {&TfrmPatientAdmissionView::acSolicitudAut, "acSolicitudAut", "Solicitudes Autorización de Servicios", "", 0},
        {&TfrmPatientAdmissionView::acTransmitir, "acTransmitir", "Transmitir", "", 0},
        {&TfrmPatientAdmissionView::acEstadoCuenta, "acEstadoCuenta", "Estado de Cuenta", "F12", 0},
        {&TfrmPatientAdmissionView::acGenerarFactura, "acGenerarFactura", "Generar Factura", "F11", 0},
        {&TfrmPatientAdmissionView::acReciboCaja, "acReciboCaja", "Recibo de Caja", "Ctrl+R", 0},
        {&TfrmPatientAdmissionView::acFacturadoConsumido, "acFacturadoConsumido", "Facturado y Consumido", "", 0},
        {&TfrmPatientAdmissionView::acFacturarIngresos, "acFacturarIngresos", "Facturar Ingresos", "", 0},
        {&TfrmPatientAdmissionView::acCopiarExcel, "acCopiarExcel", "Copiar a Excel", "", 0},
        {&TfrmPatientAdmissionView::acRegistroMod, "acRegistroMod", "Registro de Modificaciones", "", 0},
        {&TfrmPatientAdmissionView::acCuotaModeradora, "acCuotaModeradora", "Asignar Cuota Moderadora", "Ctrl+T", 0},
        {&TfrmPatientAdmissionView::acVerificarRegistro, "acVerificarRegistro", "Verificar Registro", "", 0},
    };
    for (const ActionRow& r : rows) {
        Action* a = acManager->addAction(QString::fromLatin1(r.name), QString::fromUtf8(r.caption), this);
        if (*r.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(r.shortcut)));
        a->setTag(r.tag);
        this->*r.member = a;
        // The actions whose work is not part of the list yet have no handler and stay off.
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    }

    acBuscar->setExecuteHandler([this](Action&) {
        FFormFind.run(*this, dmLocal->tbParams, [this] {
            FTipoSerId = dmLocal->tbParams->FieldByName(QStringLiteral("TipoSerId"))->AsString();
            ConfigurarViewServicio();
            StringList none;
            doUpdateForm(none);
        });
    });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    acNuevo->setExecuteHandler([this](Action& a) { abrirRegistro(a.Tag()); });
    acModificar->setExecuteHandler([this](Action& a) { abrirRegistro(a.Tag()); });
    acModificar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && rowFocused()); });
    acDetalle->setExecuteHandler([this](Action&) {
        StringList params;
        params.add(QStringLiteral("IngresoId=")
                   + QString::number(dmLocal->tbIngresos->FieldByName(QStringLiteral("IngresoId"))->AsInteger()));
        OpenNewForm(kViewLibrary, QStringLiteral("TfrmPatientAdmissionIngr"), &params,
                    [this](QObject* s, StringList& p) { IngresoEditFinish(s, p); }, true);
    });
    acDetalle->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && rowFocused()); });
    acCopiarExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvIngreso, QStringLiteral("Ingresos")); });
    acCopiarExcel->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    buildRowActions();

    // The bar "Pacientes": plain items, then the designed submenus.
    auto submenu = [this](const char* name, const char* caption, std::initializer_list<Action*> items) {
        auto* button = new QToolButton(bmPacientes);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromUtf8(caption));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto* menu = new QMenu(button);
        menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        for (Action* a : items)
            if (a)
                menu->addAction(a);
            else
                menu->addSeparator();
        button->setMenu(menu);
        bmPacientes->addWidget(button);
        return button;
    };
    bmPacientes->addAction(acBuscar);
    bmPacientes->addAction(acNuevo);
    bmPacientes->addAction(acModificar);
    bmPacientes->addSeparator();
    bmPacientes->addAction(acAnular);
    submenu("bmImprimir", "Imprimir",
            {acImprimirIngreso, acImprimirEtiqueta, acImprimirCabecera, nullptr, acImprimirHistoria, nullptr,
             acEtiquetaLab, acResultadosLab});
    bmPacientes->addSeparator();
    submenu("bmOpciones", "Opciones Atención",
            {acDetalle, acTrasladar, acLiberarCama, nullptr, acInformeUrg, acSolicitudAut, nullptr, acTransmitir});
    submenu("bmFacturacion", "Facturación",
            {acEstadoCuenta, acGenerarFactura, acReciboCaja, nullptr, acFacturadoConsumido, nullptr,
             acFacturarIngresos});
    bmPacientes->addSeparator();
    submenu("bmHerramientas", "Herramientas", {acCopiarExcel, nullptr, acRegistroMod, acCuotaModeradora});
}

void TfrmPatientAdmissionView::setIniParams()
{
    setGridParams(tvIngreso);
    TdmBase* dm = dmData();
    if (!dm)
        return;
    ImageList* images = dm->ilImages;
    bmPacientes->setImages(images);
    auto image = [&](QObject* target, const char* name) {
        const int index = dm->getImageIndex(QString::fromLatin1(name));
        if (index < 0 || !images)
            return;
        if (auto* a = qobject_cast<QAction*>(target))
            a->setIcon(images->icon(index));
        else if (auto* b = qobject_cast<QToolButton*>(target))
            b->setIcon(images->icon(index));
    };
    image(acBuscar, "find");
    image(acNuevo, "new");
    image(acModificar, "edit");
    image(acAnular, "delete");
    image(findChild<QToolButton*>(QStringLiteral("bmImprimir")), "print");
    image(acImprimirIngreso, "print");
    image(acImprimirEtiqueta, "print");
    image(acImprimirCabecera, "print");
    image(findChild<QToolButton*>(QStringLiteral("bmOpciones")), "detail");
    image(findChild<QToolButton*>(QStringLiteral("bmFacturacion")), "book");
    image(findChild<QToolButton*>(QStringLiteral("bmHerramientas")), "tools");
    image(acCopiarExcel, "excel");

    for (const NamedStyle& s : kViewStyles)
        dm->AddAppStyle(QString::fromLatin1(s.name), s.background, s.text);
    FLinkStyle = std::make_unique<CellStyle>(QColor(), QColor(0, 0, 128), QStringLiteral("FacturaLink"));
    FLinkStyle->Font = font();
    FLinkStyle->Font.setUnderline(true);
    FLinkStyle->HasFont = true;

    // The two icon columns: one item each.
    auto iconColumn = [&](const char* column, const char* description, const char* imageName) {
        GridColumn* c = tvIngreso->columnByName(QString::fromLatin1(column));
        c->ImageItems.Clear();
        c->Images = images;
        c->ImageItems.Add(QString::fromLatin1(description), QStringLiteral("1"),
                          dm->getImageIndex(QString::fromLatin1(imageName)));
    };
    iconColumn("colIndAnexo", "Adjunto", "attachs");
    iconColumn("colIndNovedad", "Novedad", "note");
    setFocusCtl(tvIngreso);
}

void TfrmPatientAdmissionView::doCreateForm(StringList&)
{
    dmLocal = new TdmPatientAdmission(this);
    setIniParams();
    CargarParametrosIni();
    ConfigurarViewServicio();
    AddMenu(bmPacientes);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    StringList none;
    doUpdateForm(none);
}

void TfrmPatientAdmissionView::CargarParametrosIni()
{
    TdmBase* dm = dmData();
    const int sede = dm ? dm->workPlaceValue(QStringLiteral("SedeId")).toInt() : 0;
    const int ubicacion = dm ? dm->workPlaceValue(QStringLiteral("UbicacionId")).toInt() : 0;
    if (sede == 0 || ubicacion == 0)
        throw AppError(QStringLiteral(
            "No se ha especificado configuración del puesto de trabajo. Utilice la opción de configurar puesto de "
            "trabajo, en el menú de acceso rápido en la parte superior de la ventana principal"));
    FTipoSerId = dm->workPlaceValue(QStringLiteral("TipoSerId")).toString();
    if (FTipoSerId.isEmpty())
        FTipoSerId = QStringLiteral("C");
    FPerfilId = dm->workPlaceValue(QStringLiteral("PerfilSld")).toString();
    if (FPerfilId.isEmpty())
        FPerfilId = QStringLiteral("MG");

    TClientDataSet* p = dmLocal->tbParams;
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("TipoSerId"))->SetAsString(FTipoSerId);
    p->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(sede);
    p->FieldByName(QStringLiteral("UbicacionId"))->SetAsInteger(ubicacion);
    bool ok = false;
    const int usuario = dm->svrParams().values(QStringLiteral("UsuarioId")).toInt(&ok);
    p->FieldByName(QStringLiteral("MedicoId"))->SetAsInteger(ok ? usuario : 0);
    if (FPerfilId == QLatin1String("MG") && FTipoSerId == QLatin1String("U"))
        p->FieldByName(QStringLiteral("Triage"))->SetAsString(QStringLiteral("S"));
    if (FPerfilId == QLatin1String("ET"))
        p->FieldByName(QStringLiteral("Triage"))->SetAsString(QStringLiteral("N"));
    // Up to the start of tomorrow: the whole of today's admissions.
    p->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::today().addDays(1));
    p->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
    p->Post();
}

void TfrmPatientAdmissionView::ConfigurarViewServicio()
{
    for (const ViewColumn& c : kViewColumns)
        if (GridColumn* col = tvIngreso->columnByName(viewColumnName(c)))
            col->setVisible(shownFor(c.shown, FTipoSerId));
    pnDescripcion->setVisible(FTipoSerId == QLatin1String("U"));
}

void TfrmPatientAdmissionView::VerificarPermisos()
{
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::MOD),
         .withheld = ActionSet(0, {QStringLiteral("acNuevo"), QStringLiteral("acModificar"),
                                   QStringLiteral("acInformeUrg"), QStringLiteral("acSolicitudAut")})},
        {.rule = rule(Opcion::UBC),
         .withheld = ActionSet(0, {QStringLiteral("acTrasladar"), QStringLiteral("acLiberarCama")})},
        // Invoicing one admission or every listed one: the invoicing right both.
        {.rule = fixedRule(kProgramaFacturas, Opcion::MOD),
         .withheld = ActionSet(0, {QStringLiteral("acGenerarFactura"), QStringLiteral("acFacturarIngresos")})},
        {.rule = rule(Opcion::ANL), .withheld = ActionSet(0, {QStringLiteral("acAnular")})},
    };
    applyGates(*acManager, gates, *dmData());
    acManager->updateNow();
}

void TfrmPatientAdmissionView::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* tb = dmLocal->tbIngresos;
    tvIngreso->setUpdatesEnabled(false);
    struct Repaint {
        GridView* grid;
        ~Repaint() { grid->setUpdatesEnabled(true); }
    } repaint{tvIngreso};
    if (tb->Active())
        tb->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresos"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
        // This search's rows alone: a reply without them lists none of the search before.
        takeReplyRows(call.client(), tb, dmLocal->tbIngresoFld);
        TClientDataSet* tipos = dmLocal->tbTrabajo;
        call->getDataSet(tipos, nullptr, QStringLiteral("TipoServicio"), false, true);
        GridColumn* servicio = tvIngreso->columnByName(QStringLiteral("colTipoSerOt"));
        if (tipos->Active() && tipos->FindField(QStringLiteral("NombreTSer")) && tipos->FindField(QStringLiteral("TipoSerId")))
            FillImageComboBox(servicio->ImageItems, tipos, QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
    }
    // A search answered without its rows leaves the list closed: it shows none.
    if (tb->Active()) {
        tb->SetIndexFieldNames(QStringLiteral("HoraEnt"));
        tb->First();
    }
    dsIngresos->SetDataSet(tb);
    tvIngreso->refresh();
    acManager->updateNow();
}

void TfrmPatientAdmissionView::abrirRegistro(int ATag)
{
    TClientDataSet* tb = dmLocal->tbIngresos;
    const int ingreso = tb->Active() && !tb->IsEmpty() ? tb->FieldByName(QStringLiteral("IngresoId"))->AsInteger() : 0;
    StringList params;
    params.add(QStringLiteral("Operacion=") + QString::number(ATag));
    params.add(QStringLiteral("IngresoId=") + QString::number(ingreso));
    OpenNewForm(kViewLibrary, QStringLiteral("TfrmPatientAdmissionEdit"), &params,
                [this](QObject* s, StringList& p) { IngresoEditFinish(s, p); }, true);
}

void TfrmPatientAdmissionView::IngresoEditFinish(QObject*, StringList& AParams)
{
    if (AParams.count() == 0 || !dmLocal)
        return;
    TClientDataSet* tb = dmLocal->tbIngresos;
    TClientDataSet* row = getClientDataSet(AParams, QStringLiteral("Ingreso"));
    if (!row || !row->Active() || row->IsEmpty())
        return;
    const TRecOperation op = getRecOperation(AParams);
    // A list answered without its rows takes a new admission with the fields it came with.
    if (op == rcAdd)
        TdmPatientAdmission::openLike(*tb, row, dmLocal->tbIngresoFld);
    if (!tb->Active())
        return;
    // A modified, deleted or voided admission is found by its key, never taken to be
    // the focused row; when the list does not hold it nothing changes.
    if (op == rcMod || op == rcDel || op == rcAnl) {
        TField* key = row->FindField(QStringLiteral("IngresoId"));
        if (!key || !tb->Locate(QStringLiteral("IngresoId"), key->Value()))
            return;
    }
    UpdateRecordEdit(tb, AParams, QStringLiteral("Ingreso"), rcNone, QStringLiteral("IngresoId"));
}

bool TfrmPatientAdmissionView::rowFocused() const
{
    return GridHaveRecords(tvIngreso);
}

void TfrmPatientAdmissionView::tvIngresoCellDblClick(GridColumn* AColumn)
{
    const QString field = AColumn ? AColumn->FieldName() : QString();
    // The invoice of the row and the admission's notices open from their own cells.
    if (field == QLatin1String("Factura")) {
        MostrarFacturaVenta();
        return;
    }
    if (field == QLatin1String("IndNovedad")) {
        MostrarNovedades();
        return;
    }
    acDetalle->update();
    if (acDetalle->isEnabled())
        acDetalle->execute();
}

CellStyle* TfrmPatientAdmissionView::tvIngresoStylesGetContentStyle(const GridRecord& r, GridColumn* c) const
{
    TdmBase* dm = dmData();
    if (!dm || !c)
        return nullptr;
    const QString estado = rowValue(r, "Estado").toString();
    CellStyle* style = nullptr;
    if (estado == QLatin1String("SU") || estado == QLatin1String("AN") || estado == QLatin1String("CE"))
        style = dm->getStyle(QStringLiteral("State") + estado);

    const QString name = c->objectName();
    CellStyle* own = nullptr;
    if (name == QLatin1String("colIngresoId")) {
        if (rowValue(r, "RemisionEnt").toDouble() > 0)
            own = dm->getStyle(QStringLiteral("RemitidoStyle"));
    } else if (name == QLatin1String("colTriage")) {
        bool ok = false;
        const int triage = rowValue(r, "Triage").toString().trimmed().toInt(&ok);
        if (ok)
            own = dm->getStyle(QStringLiteral("TriageStyle") + QString::number(triage));
    } else if (name == QLatin1String("colNombreMed")) {
        if (rowValue(r, "ConsultaId").toDouble() > 0)
            own = dm->getStyle(QStringLiteral("RemitidoStyle"));
    } else if (name == QLatin1String("colTiempo")) {
        // An emergency patient kept in observation eight hours or more.
        if (!rowValue(r, "Tiempo").toString().isEmpty() && rowValue(r, "TipoSerId").toString() == QLatin1String("U")
            && rowValue(r, "TipoSerOt").toString() == QLatin1String("O") && rowValue(r, "Horas").toInt() >= 8
            && estado == QLatin1String("AC"))
            own = dm->getStyle(QStringLiteral("TriageStyle1"));
    } else if (name == QLatin1String("colFactura")) {
        own = FLinkStyle.get();
    }
    return own ? own : style;
}

// ---------------------------------------------------------------- row actions

namespace {

// A form opened for the focused admission: as a dialog (no right asked) or in the list's
// tab (its "RUN" asked first); the line "IngresoId=" and the action's further lines.
struct RowOpening {
    const char* action;
    bool tab;
    const char* library;
    const char* className;
    const char* extra;        // one further line ("" none); "Opcion=" takes the action's Tag
    bool callback;            // IngresoEditFinish
};

const RowOpening kRowOpenings[] = {
    {"acImprimirIngreso", false, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionIIng", "Opcion=", false},
    {"acImprimirEtiqueta", false, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionIIng", "Opcion=", false},
    {"acImprimirCabecera", false, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionIIng", "Opcion=", false},
    {"acImprimirHistoria", true, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionImpV", "", false},
    {"acEtiquetaLab", false, "DIAGNOSTICRESULTS.BPL", "TfrmDiagnosticResultsILab", "", false},
    {"acResultadosLab", false, "DIAGNOSTICRESULTS.BPL", "TfrmDiagnosticResultsIRst", "", false},
    {"acTrasladar", false, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionUbic", "", true},
    {"acEstadoCuenta", true, "PATIENTSTATEMENT.BPL", "TfrmPatientStatementCnta", "", true},
    {"acFacturadoConsumido", true, "PATIENTSTATEMENT.BPL", "TfrmPatientStatementMovt", "", true},
    {"acCuotaModeradora", false, "PATIENTADMISSION.BPL", "TfrmPatientAdmissionCMod", "", true},
};

// What the focused admission must be for an action (besides keeping its handler).
enum class RowNeeds { Always, Row, RowOpen, OpenOrExitOrdered, ExitWithBed, Emergency, RowNotVoided };

struct RowRule {
    const char* action;
    RowNeeds needs;
};

const RowRule kRowRules[] = {
    {"acAnular", RowNeeds::RowOpen},
    {"acImprimirIngreso", RowNeeds::Row},
    {"acImprimirEtiqueta", RowNeeds::Always},
    {"acImprimirCabecera", RowNeeds::Always},
    {"acImprimirHistoria", RowNeeds::Row},
    {"acEtiquetaLab", RowNeeds::Row},
    {"acResultadosLab", RowNeeds::Always},
    {"acTrasladar", RowNeeds::OpenOrExitOrdered},
    {"acLiberarCama", RowNeeds::ExitWithBed},
    {"acInformeUrg", RowNeeds::Emergency},
    {"acSolicitudAut", RowNeeds::RowNotVoided},
    {"acTransmitir", RowNeeds::Always},
    {"acEstadoCuenta", RowNeeds::Row},
    {"acGenerarFactura", RowNeeds::RowNotVoided},
    {"acReciboCaja", RowNeeds::Row},
    {"acFacturadoConsumido", RowNeeds::Always},
    {"acFacturarIngresos", RowNeeds::Row},
    {"acRegistroMod", RowNeeds::Row},
    {"acCuotaModeradora", RowNeeds::RowOpen},
};

} // namespace

QString TfrmPatientAdmissionView::rowText(const char* AField) const
{
    TClientDataSet* tb = dmLocal ? dmLocal->tbIngresos : nullptr;
    if (!tb || !tb->Active() || tb->IsEmpty())
        return QString();
    TField* f = tb->FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsString() : QString();
}

QString TfrmPatientAdmissionView::ingresoText() const
{
    return rowText("IngresoId");
}

int TfrmPatientAdmissionView::ingresoId() const
{
    return ingresoText().toInt();
}

TProcFrmBase TfrmPatientAdmissionView::ingresoFinish()
{
    QPointer<TfrmPatientAdmissionView> self(this);
    return [self](QObject* sender, StringList& results) {
        if (self)
            self->IngresoEditFinish(sender, results);
    };
}

QString TfrmPatientAdmissionView::libreriaAutorizaciones(const QString& ASuffix) const
{
    return versioned(QStringLiteral("INSURERAUTHORIZATIONS"), ASuffix).programCode(*dmData());
}

void TfrmPatientAdmissionView::buildRowActions()
{
    for (const RowRule& r : kRowRules) {
        const RowNeeds needs = r.needs;
        DocumentList::enableWhen(acManager->find(QString::fromLatin1(r.action)), [this, needs] {
            const bool row = rowFocused();
            const QString estado = rowText("Estado");
            switch (needs) {
            case RowNeeds::Always: return true;
            case RowNeeds::Row: return row;
            case RowNeeds::RowOpen: return row && estado == QLatin1String("AC");
            case RowNeeds::OpenOrExitOrdered: return row && (estado == QLatin1String("AC") || estado == QLatin1String("SU"));
            case RowNeeds::ExitWithBed: return row && estado == QLatin1String("SU") && rowText("CamaId").toInt() > 0;
            case RowNeeds::Emergency:
                return row && rowText("TipoAtenId") != QLatin1String("P") && rowText("TipoSerId") == QLatin1String("U");
            case RowNeeds::RowNotVoided: return row && estado != QLatin1String("AN");
            }
            return false;
        });
    }
    // Verifying goes with the right to ask for authorizations.
    acVerificarRegistro->setUpdateHandler(
        [this](Action& a) { a.setEnabled(acSolicitudAut->hasExecuteHandler() && rowFocused()); });

    for (const RowOpening& o : kRowOpenings)
        acManager->find(QString::fromLatin1(o.action))->setExecuteHandler([this, o](Action& a) {
            StringList params{QStringLiteral("IngresoId=") + ingresoText()};
            if (*o.extra)
                params.add(QString::fromLatin1(o.extra)
                           + (QLatin1String(o.extra) == QLatin1String("Opcion=") ? QString::number(a.Tag()) : QString()));
            const QString library = QString::fromLatin1(o.library);
            const QString cls = QString::fromLatin1(o.className);
            TProcFrmBase finish = o.callback ? ingresoFinish() : TProcFrmBase{};
            if (o.tab) {
                OpenNewForm(library, cls, &params, std::move(finish), true);
            } else if (TfrmBase* form = CreateNewForm(library, cls, &params, std::move(finish))) {
                form->showModal();
            }
        });
    acAnular->setExecuteHandler([this](Action&) { AnularIngreso(); });
    acLiberarCama->setExecuteHandler([this](Action&) { LiberarCama(); });
    acInformeUrg->setExecuteHandler([this](Action&) { InformeIngresoUrgencias(); });
    acSolicitudAut->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("TipoAutId=2"), QStringLiteral("IngresoId=") + ingresoText()};
        OpenNewForm(libreriaAutorizaciones(QStringLiteral("APR")), QStringLiteral("TfrmInsurerAuthorizationsView"),
                    &params, {}, true);
    });
    acTransmitir->setExecuteHandler([this](Action&) { Transmitir(); });
    acGenerarFactura->setExecuteHandler([this](Action&) { GenerarFactura(); });
    acReciboCaja->setExecuteHandler([this](Action&) { ReciboCaja(); });
    acFacturarIngresos->setExecuteHandler([this](Action&) { FacturarIngresos(); });
    acRegistroMod->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("Objeto=HC_INGRESO"), QStringLiteral("Documento=") + ingresoText()};
        OpenNewForm(QStringLiteral("AUDITLOGQUERY.BPL"), QStringLiteral("TfrmAuditLogQueryData"), &params, {}, true);
    });
    acVerificarRegistro->setExecuteHandler([this](Action&) { VerificarRegistro(); });
}

bool TfrmPatientAdmissionView::aplicarRespuesta(TClientDataSet& AReply)
{
    TClientDataSet* tb = dmLocal->tbIngresos;
    if (!AReply.Active() || AReply.IsEmpty() || !AReply.FindField(QStringLiteral("IngresoId")))
        return false;
    AReply.First();
    // The row of the admission the reply is about, whatever row is focused by now.
    const bool applied =
        DocumentList::copyFirstRow(AReply, *tb, DocumentList::RowAnchor(AReply, QStringLiteral("IngresoId")));
    tvIngreso->refresh();
    acManager->updateNow();
    return applied;
}

void TfrmPatientAdmissionView::llamarYAplicar(const QString& AMetodo, const QList<std::pair<QString, int>>& AParams)
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMetodo, QStringLiteral("THospital"));
        for (const auto& [name, value] : AParams)
            call->AddParam(name, value);
        // This action's row alone: a reply without it copies no row an earlier action left.
        takeReplyTable(call.client(), reply);
    }
    aplicarRespuesta(*reply);
}

void TfrmPatientAdmissionView::AnularIngreso()
{
    const int ingreso = ingresoId();
    if (MessageDlg(QStringLiteral("Confirma Anular el Ingreso ") + ingresoText() + QStringLiteral(" del paciente ")
                       + rowText("NombreBen") + QLatin1Char('?'),
                   mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    llamarYAplicar(QStringLiteral("AnularIngreso"), {{QStringLiteral("IngresoId"), ingreso}});
}

void TfrmPatientAdmissionView::LiberarCama()
{
    const int ingreso = ingresoId();
    const int cama = rowText("CamaId").toInt();
    if (MessageDlg(QStringLiteral("Confirma que desea Liberar la Cama ") + rowText("CodigoCama") + QStringLiteral(" ?"),
                   mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    llamarYAplicar(QStringLiteral("LiberarCama"), {{QStringLiteral("IngresoId"), ingreso}, {QStringLiteral("CamaId"), cama}});
}

void TfrmPatientAdmissionView::InformeIngresoUrgencias()
{
    const int ingreso = ingresoId();
    TClientDataSet* aut = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionesIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), ingreso);
        call->AddParam(QStringLiteral("TipoAutId"), 1);
        // Another admission's authorization, left from an earlier report, is never printed
        // for this one.
        aut->Close();
        call->getDataSet(aut);
    }
    if (!aut->Active() || aut->IsEmpty()) {
        if (MessageDlg(QStringLiteral("No se ha generado la notificación de Autorización para el Ingreso a Urgencias. "
                                      "Desea registrar la solicitud de Autorización de Ingreso a Urgencias para este "
                                      "paciente?"),
                       mtConfirmation, mbYes | mbNo)
            != mrYes)
            return;
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RegistrarAutUrgencias"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), ingreso);
        aut->Close();
        call->getDataSet(aut);
    }
    if (!aut->Active() || aut->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la autorización de Ingreso a Urgencias."));
    aut->First();
    StringList params{QStringLiteral("AutorizaId=") + FormHelpers::fieldText(aut, QStringLiteral("AutorizaId"))};
    FormHelpers::showModalForm(*this, libreriaAutorizaciones(QStringLiteral("AIU")),
                               QStringLiteral("TfrmInsurerAuthorizationsImpr"), params);
}

void TfrmPatientAdmissionView::Transmitir()
{
    const int ingreso = ingresoId();
    TClientDataSet* tb = dmLocal->tbIngresos;
    DocumentList::Reload reload(*tvIngreso, *dsIngresos, *tb, *acManager);
    if (tb->Active())
        tb->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("transmitirConsultaSanitas"), QStringLiteral("TIntegracion"));
    call->AddParam(QStringLiteral("IngresoId"), ingreso);
    // The list becomes the reply's rows, with the client's own fields computed again.
    call->getDataSet(tb, dmLocal->tbIngresoFld);
    tb->First();
}

void TfrmPatientAdmissionView::GenerarFactura()
{
    TClientDataSet* tb = dmLocal->tbIngresos;
    const int ingreso = ingresoId();
    const QString servicio = rowText("TipoSerOt");
    // The zero date-time: no period, the charges pending.
    QDateTime inicio = naive::fromSerial(0);
    QDateTime fin = naive::fromSerial(0);
    if (servicio == QLatin1String("A") || servicio == QLatin1String("H") || servicio == QLatin1String("I")) {
        // A stay is invoiced for the period chosen on the account statement's search.
        StringList params;
        params.addObject(QStringLiteral("Ingreso"), tb);
        StringList periodo;
        bool elegido = false;
        const int result = FormHelpers::showModalForm(*this, QStringLiteral("PATIENTSTATEMENT.BPL"),
                                                      QStringLiteral("TfrmPatientStatementFind"), params,
                                                      [&](StringList& results) {
                                                          for (int i = 0; i < results.count(); ++i)
                                                              periodo.add(results[i]);
                                                          elegido = true;
                                                      });
        if (result != mrOk || !elegido)
            return;
        auto fecha = [&](const QString& name) {
            QDateTime value;
            return TryStrToDateTime(periodo.values(name).trimmed(), value) ? value : naive::fromSerial(0);
        };
        inicio = fecha(QStringLiteral("FechaIni"));
        fin = fecha(QStringLiteral("FechaFin"));
    } else if (MessageDlg(QStringLiteral("Confirma generar la Factura de Venta para los cargos pendientes de Facturar?"),
                          mtConfirmation, mbYes | mbNo)
               != mrYes) {
        return;
    }
    TClientDataSet* factura = dmLocal->tbTrabajo;
    {
        TClientDataSet* reply = dmLocal->tbDetalleTmp;
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarFacturaIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), ingreso);
        call->AddParam(QStringLiteral("FechaIni"), inicio);
        call->AddParam(QStringLiteral("FechaFin"), fin);
        // Only this call's invoice goes to its payment: a reply without one (nothing was
        // pending) must not reopen an invoice an earlier call left behind.
        reply->Close();
        factura->Close();
        call->getDataSet(reply);
        call->getDataSet(factura, nullptr, QStringLiteral("Factura"), false, true);
        aplicarRespuesta(*reply);
    }
    if (!factura->Active() || factura->IsEmpty())
        return;
    factura->First();
    StringList params{QStringLiteral("TipoDocId=") + FormHelpers::fieldText(factura, QStringLiteral("TipoDocId")),
                      QStringLiteral("Documento=") + FormHelpers::fieldText(factura, QStringLiteral("Documento")),
                      QStringLiteral("Operacion=1")};
    FormHelpers::showModalForm(*this, QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesPago"),
                               params, [this](StringList& results) { FacturaPagoFinish(results); });
}

void TfrmPatientAdmissionView::FacturaPagoFinish(StringList& AParams)
{
    // The closed invoice comes back when it was paid: its print follows.
    TClientDataSet* factura = DocumentList::returnedRecord(AParams, QStringLiteral("Factura"));
    if (!factura)
        return;
    factura->First();
    // The print opens once the payment dialog is gone: a print that cannot open never
    // keeps open the payment of an invoice the server closed already.
    const QString tipo = FormHelpers::fieldText(factura, QStringLiteral("TipoDocId"));
    const QString documento = FormHelpers::fieldText(factura, QStringLiteral("Documento"));
    postDeferred([this, tipo, documento] {
        StringList params{QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=") + documento};
        FormHelpers::showModalForm(*this, QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesIFac"),
                                   params);
    });
}

void TfrmPatientAdmissionView::FacturarIngresos()
{
    if (MessageDlg(QStringLiteral("Confirma generar las Factura de Venta para los cargos pendientes de Facturar?"),
                   mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarFacturasIngresos"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registros"), dmLocal->tbIngresos);
        takeReplyTable(call.client(), reply);
    }
    aplicarRespuesta(*reply);
}

void TfrmPatientAdmissionView::ReciboCaja()
{
    // The right to the cash receipts is asked before the server checks the patient.
    const QString programa = QStringLiteral("TREASURYDOCUMENTSRC");
    TdmBase* dm = dmData();
    if (!dm || !dm->getPermiso(programa, QStringLiteral("RUN")))
        throw AppError(refusedRunMessage());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VerificarTerceroBeneficiario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), rowText("HistoriaId").toInt());
        call->getDataSet(dmLocal->tbTrabajo);
    }
    StringList params{QStringLiteral("ALCANCE=RC")};
    OpenNewForm(programa, QStringLiteral("TfrmTreasuryDocumentsView"), &params, ingresoFinish(), true);
}

void TfrmPatientAdmissionView::VerificarRegistro()
{
    const int ingreso = ingresoId();
    if (MessageDlg(QStringLiteral("Verificar la información asociada al registro Seleccionado ?"), mtConfirmation,
                   mbYes | mbNo)
        != mrYes)
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VerificarIngreso"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), ingreso);
    call->ExecuteUpdate();
}

void TfrmPatientAdmissionView::MostrarFacturaVenta()
{
    const QString tipo = rowText("TipoDocId");
    if (!rowFocused() || tipo.isEmpty())
        return;
    bool ok = false;
    const qint64 documento = rowText("Documento").trimmed().toLongLong(&ok);
    StringList params{QStringLiteral("TipoDocId=") + tipo,
                      QStringLiteral("Documento=") + QString::number(ok ? documento : 0)};
    OpenNewForm(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesFact"), &params, {}, true);
}

void TfrmPatientAdmissionView::MostrarNovedades()
{
    if (!rowFocused())
        return;
    StringList params{QStringLiteral("IngresoId=") + ingresoText()};
    if (TfrmBase* form = CreateNewForm(kViewLibrary, QStringLiteral("TfrmPatientAdmissionNovd"), &params, ingresoFinish()))
        form->showModal();
}
