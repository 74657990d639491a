#include "health/patientadmission/frmPatientAdmissionViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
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
        {.rule = fixedRule(kProgramaFacturas, Opcion::MOD),
         .withheld = ActionSet(0, {QStringLiteral("acGenerarFactura")})},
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
        call->getDataSet(tb, dmLocal->tbIngresoFld);
        TClientDataSet* tipos = dmLocal->tbTrabajo;
        call->getDataSet(tipos, nullptr, QStringLiteral("TipoServicio"), false, true);
        GridColumn* servicio = tvIngreso->columnByName(QStringLiteral("colTipoSerOt"));
        if (tipos->Active() && tipos->FindField(QStringLiteral("NombreTSer")) && tipos->FindField(QStringLiteral("TipoSerId")))
            FillImageComboBox(servicio->ImageItems, tipos, QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
    }
    tb->SetIndexFieldNames(QStringLiteral("HoraEnt"));
    tb->First();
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
    if (!row || !row->Active() || row->IsEmpty() || !tb->Active())
        return;
    const TRecOperation op = getRecOperation(AParams);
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
    // The invoice of the row and the admission's notices open from their own cells
    // once those forms are part of the list.
    if (field == QLatin1String("Factura") || field == QLatin1String("IndNovedad"))
        return;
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
