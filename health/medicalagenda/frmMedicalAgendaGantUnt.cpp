#include "health/medicalagenda/frmMedicalAgendaGantUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/RowAttachment.h"
#include "health/medicalagenda/AgendaBoardParts.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

struct SlotColumn {
    const char* name;
    const char* field;
    const char* caption;
    int width;
};

// The slot grid's columns, in order.
const SlotColumn kColumns[] = {
    {"tvDatosCitaId", "CitaId", "CitaId", 60},
    {"tvDatosPersonalId", "PersonalId", "Profesional", 80},
    {"tvDatosFechaCta", "FechaCta", "Fecha", 80},
    {"tvDatosHora", "FechaIniCalc", "Hora", 50},
    {"tvDatosAnexo", "IndAnexo", "", 24},
    {"tvDatosNumeroNit", "NumeroNit", "Identificación", 100},
    {"tvDatosNombreBen", "NombreBen", "Nombre del Paciente", 220},
    {"tvDatosModalidad", "Modalidad", "Modalidad", 90},
    {"tvDatosEdadMin", "EdadMin", "Edad", 60},
    {"tvDatosTelfn", "Telefono", "Teléfono", 90},
    {"tvDatosDireccion", "Direccion", "Dirección", 160},
    {"tvDatosContrato", "ContratoNro", "Contrato", 90},
    {"tvDatosAutorizaNro", "AutorizaNro", "Autorización", 90},
    {"tvDatosUsuario", "NombreUsr", "Asignada por", 140},
    {"tvDatosDescripcion", "Descripcion", "Observación", 180},
    {"tvDatosEstado", "Estado", "Estado", 40},
    {"tvDatosPendiente", "AutorizaPnd", "Pendiente", 40},
    {"tvDatosBloqueoCta", "BloqueoCta", "BloqueoCta", 40},
    {"tvDatosIngresoId", "IngresoId", "Ingreso", 70},
    {"tvDatosCodigoSede", "CodigoSede", "Sede", 60},
    {"tvDatosNombreSede", "NombreSede", "Nombre Sede", 140},
    {"tvDatosCodigoProd", "CodigoProd", "Servicio", 70},
    {"tvDatosNombreProd", "NombreProd", "Nombre del Servicio", 180},
    {"tvDatosCausaEst", "CausaEst", "Estado de la Cita", 110},
    {"tvDatosNombreCon", "NombreCon", "Modificada Por", 140},
};

const QString kTodas = QStringLiteral("-- TODAS LAS ESPECIALIDADES --");
const QString kMismoEstado = QStringLiteral("Verifique que todas las citas seleccionadas tengan el mismo Estado");
const QString kSoloPropias = QStringLiteral("Solo puede abrir las citas bloqueadas por usted");

} // namespace

TfrmMedicalAgendaGant::TfrmMedicalAgendaGant(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaGant"));
    setCaption(QStringLiteral("Asignación Citas Médicas"));
    buildComponents();
}

TfrmMedicalAgendaGant::~TfrmMedicalAgendaGant()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmMedicalAgendaGant::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    spPrincipal = new QSplitter(Qt::Horizontal, this);
    spPrincipal->setObjectName(QStringLiteral("spPrincipal"));
    layout->addWidget(spPrincipal, 1);

    // Left pane: site, service, specialty, calendar, professional.
    auto* left = new QWidget(spPrincipal);
    left->setObjectName(QStringLiteral("pnFiltro"));
    auto* l = new QVBoxLayout(left);
    const auto combo = [&](const char* caption, const char* name) { return AgendaBoard::sideCombo(left, l, caption, name); };
    cbSede = combo("Sede / Puesto de Salud :", "cbSede");
    cbProducto = combo("Procedimiento :", "cbProducto");
    cbEspecialId = combo("Especialidad :", "cbEspecialId");
    clFecha = new DateNavigator(left, QStringLiteral("clFecha"));
    l->addWidget(clFecha);
    cbPersonal = combo("Profesional :", "cbPersonal");
    l->addStretch(1);
    spPrincipal->addWidget(left);

    // Right pane: the toolbar "Citas" and the slots.
    auto* right = new QWidget(spPrincipal);
    right->setObjectName(QStringLiteral("pnCitas"));
    auto* r = new QVBoxLayout(right);
    r->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    buildActions();
    r->addWidget(bmCitas);
    buildGrid();
    buildArchivos(right);
    r->addWidget(spArchivos, 1);
    spPrincipal->addWidget(right);
    spPrincipal->setStretchFactor(1, 4);

    buildRules();
    buildDeskRules();

    cbSede->OnChange = [this] { cbSedePropertiesChange(); };
    cbProducto->OnChange = [this] { cbSedePropertiesChange(); };
    cbEspecialId->OnChange = [this] { cbEspecialIdPropertiesChange(); };
    cbPersonal->OnChange = [this] { cbPersonalPropertiesChange(); };
    clFecha->OnRangeSelected = [this](const QDate& a, const QDate& b) { clFechaSelectionChanged(a, b); };
}

void TfrmMedicalAgendaGant::buildActions()
{
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return AgendaBoard::action(*acManager, this, name, caption, image, tag);
    };
    acAgregar = action("acAgregar", "Agregar Cita", "new");
    acAsignar = action("acAsignar", "Asignar Cita", "edit", 1);
    acAsignar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acLiberar = action("acLiberar", "Liberar Cita", "delete", 3);
    acLiberar->setShortcut(QKeySequence(Qt::Key_Delete));
    acBloquear = action("acBloquear", "Bloquear Cita", "lock");
    acAbrir = action("acAbrir", "Abrir Cita", "Unlock");
    acImprimir = action("acImprimir", "Imprimir", "print", 0);
    acImprimirCta = action("acImprimirCta", "Imprimir Cita", "", 0);
    acPreliminar = action("acPreliminar", "Presentación Preliminar", "", 1);
    acDiseno = action("acDiseno", "Modificar Diseño", "", 2);
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acBloquearUsr = action("acBloquearUsr", "Bloquear Usuario", "");
    acCopiar = action("acCopiar", "Copiar Cita", "");
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    acPegar = action("acPegar", "Pegar Cita", "");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acEstado = action("acEstado", "Estado de la cita", "");
    acEstado->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    buildDeskActions();
    for (Action* a : {acAsignar, acLiberar, acCopiar, acPegar, acEstado, acVerificar, acIngresar, acReingresar,
                      acEstadoCuenta, acFacturaIng, acFacturaCita})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    bmCitas = new ToolBar(this, QStringLiteral("bmCitas"));
    bmCitas->setWindowTitle(QStringLiteral("Citas"));
    const auto button = [this](QAction* a) { return AgendaBoard::barButton(bmCitas, a); };
    button(acAgregar);
    button(acAsignar);
    mnImprimir = AgendaBoard::printButton(*this, bmCitas, acImprimir, {acImprimirCta, acPreliminar, acDiseno, nullptr, acNotificar});
    bmCitas->addSeparator();
    button(acLiberar);
    bmCitas->addSeparator();
    button(acBloquear);
    bmCitas->addSeparator();
    button(acAbrir);
    bmCitas->addSeparator();
    mnHerramientas = AgendaBoard::toolsMenu(*this, bmCitas,
                                            {acExcel, acIngresar, acReingresar, acEstadoCuenta, acFacturaIng,
                                             acFacturaCita, acBloquearUsr, acCopiar, acPegar, acAdjuntar, acEstado,
                                             acAuditoria, acVerificar});
}

void TfrmMedicalAgendaGant::buildGrid()
{
    dsCita = new TDataSource(QStringLiteral("dsCita"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const SlotColumn& c : kColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption), c.width);
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    for (const char* hidden : {"tvDatosCitaId", "tvDatosPersonalId", "tvDatosEstado", "tvDatosPendiente", "tvDatosBloqueoCta"})
        col(hidden)->setVisible(false);
    col("tvDatosPersonalId")->setGroupIndex(0);
    GridColumn* fecha = col("tvDatosFechaCta");
    fecha->MergeCells = true;
    fecha->Alignment = Qt::AlignCenter;
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    GridColumn* hora = col("tvDatosHora");
    hora->Alignment = Qt::AlignCenter;
    hora->DisplayFormat = QStringLiteral("hh:nn");
    GridColumn* anexo = col("tvDatosAnexo");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Options.Filtering = false;
    GridColumn* modalidad = col("tvDatosModalidad");
    modalidad->Kind = GridCellKind::ImageCombo;
    modalidad->ImageItems.Add(QStringLiteral("Presencial"), QStringLiteral("P"));
    modalidad->ImageItems.Add(QStringLiteral("TeleConsulta"), QStringLiteral("T"));
    modalidad->ImageItems.Add(QStringLiteral("Domiciliaria"), QStringLiteral("D"));
    col("tvDatosIngresoId")->DisplayFormat = QStringLiteral("#");
    col("tvDatosCausaEst")->Kind = GridCellKind::ImageCombo;
    tvDatos->setMultiSelect(true);

    // A group row names the professional as the professional combo does.
    tvDatos->OnGetGroupText = [this](GridColumn*, const GridRecord& record, QString& text) {
        const QVariant id = record.Values(QStringLiteral("PersonalId"));
        const int at = cbPersonal->Items().indexOfValue(id.toString());
        text = at >= 0 ? cbPersonal->Items()[at].Description : id.toString();
    };
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        const QString estado = r.Values(QStringLiteral("Estado")).toString();
        const QString name = c ? c->objectName() : QString();
        if (name == QLatin1String("tvDatosHora") && estado == QLatin1String("CE"))
            return dm->getStyle(QStringLiteral("AgendaCE"));
        if (name == QLatin1String("tvDatosNombreBen") && r.Values(QStringLiteral("BloqueoCta")).toString() == QLatin1String("S"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (name == QLatin1String("tvDatosAutorizaNro") && !r.Values(QStringLiteral("AutorizaNro")).toString().isEmpty()
            && r.Values(QStringLiteral("AutorizaPnd")).toString() == QLatin1String("S"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (estado == QLatin1String("CE"))
            return dm->getStyle(QStringLiteral("StateCE"));
        if (estado == QLatin1String("BL"))
            return dm->getStyle(QStringLiteral("StateSU"));
        return nullptr;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) {
        // The attachment column shows the appointment's files; any other cell books.
        RowAttachment::cellDblClick(c, *acAsignar, [this] { MostrarArchivos(); });
    };
}

void TfrmMedicalAgendaGant::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto estado = [this] { return row("Estado"); };
    const auto propio = [this] { return rowInt("AsignadoPor") == FUsuarioId; };
    rule(acAgregar, [this] { return oneSlot(); });
    rule(acAsignar, [this] {
        return oneSlot()
               && (FAutorizaMod || rowInt("HistoriaId") == 0 || rowInt("AsignadoPor") == 0
                   || rowInt("AsignadoPor") == FUsuarioId);
    });
    rule(acLiberar, [this, estado, propio] {
        return oneSlot() && appointmentRow() && (propio() || FAutorizaDel) && estado() == QLatin1String("BN");
    });
    rule(acBloquear, [this, estado] { return severalSlots() && estado() == QLatin1String("AC"); });
    rule(acAbrir, [this, estado, propio] {
        return severalSlots() && estado() == QLatin1String("BL") && (propio() || FAutorizaAbr);
    });
    rule(acBloquearUsr, [this, estado] { return oneSlot() && estado() == QLatin1String("BN"); });
    for (Action* print : {acImprimir, acImprimirCta, acPreliminar})
        rule(print, [this, estado] {
            return oneSlot() && appointmentRow() && (estado() == QLatin1String("BN") || estado() == QLatin1String("CE"));
        });
    rule(acDiseno, [this] { return oneSlot(); });
    // Copying, pasting and the other editing of appointments follow "Agregar Cita"'s right.
    rule(acCopiar, [this] { return acAgregar->hasExecuteHandler() && oneSlot() && rowInt("HistoriaId") > 0; });
    rule(acPegar, [this, estado] {
        return acAgregar->hasExecuteHandler() && oneSlot() && estado() == QLatin1String("AC") && FCitaIdCopy > 0;
    });
    rule(acEstado, [] { return true; });
    rule(acExcel, [] { return true; });

    acAgregar->setExecuteHandler([this](Action&) { acAgregarExecute(); });
    acAsignar->setExecuteHandler([this](Action& a) { acAsignarExecute(a.Tag()); });
    acLiberar->setExecuteHandler([this](Action& a) {
        abrirDialogo(QStringLiteral("TfrmMedicalAgendaAnul"),
                     {QStringLiteral("CitaId=%1").arg(rowInt("CitaId")), QStringLiteral("Operacion=%1").arg(a.Tag())});
    });
    acBloquear->setExecuteHandler([this](Action&) {
        if (MessageService::instance().messageDlg(QStringLiteral("Confirma bloquear la Cita Seleccionada? "),
                                                  mtConfirmation, mbYesNo)
            == mrYes)
            BloquearCitasAgenda(QStringLiteral("AC"));
    });
    acAbrir->setExecuteHandler([this](Action&) { BloquearCitasAgenda(QStringLiteral("BL")); });
    acBloquearUsr->setExecuteHandler([this](Action&) { acBloquearUsrExecute(); });
    for (Action* print : {acImprimir, acImprimirCta, acPreliminar, acDiseno})
        print->setExecuteHandler([this](Action& a) { acImprimirExecute(a.Tag()); });
    acCopiar->setExecuteHandler([this](Action&) { acCopiarExecute(); });
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acEstado->setExecuteHandler([this](Action&) { acEstadoExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Agenda")); });
}

// ---------------------------------------------------------------- opening

void TfrmMedicalAgendaGant::setIniParams()
{
    FCitaIdCopy = 0;
    setGridParams(tvDatos);
    tvDatos->setGroupRowHeight(25);
    TdmBase* dm = dmData();
    dm->AddAppStyle(QStringLiteral("AgendaCE"), QColor(0, 128, 255), Qt::white);
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages) {
        bmCitas->setImages(dm->ilImages);
        GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosAnexo"));
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        anexo->ImageItems.Add(QStringLiteral("Adjunto"), QStringLiteral("1"), dm->getImageIndex(QStringLiteral("attachs")));
        for (ImageComboBox* c : {cbSede, cbProducto, cbEspecialId, cbPersonal})
            c->setImages(dm->ilImages);
    }
    setFocusCtl(tvDatos);
}

void TfrmMedicalAgendaGant::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la agenda médica."));
    setIniParams();
    dmLocal = new TdmMedicalAgenda(this);
    AddMenu(bmCitas);
    dmLocal->setConexion(*dm);
    prepararEscritorio();
    bool ok = false;
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).toInt(&ok);
    if (!ok)
        FUsuarioId = 0;
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmMedicalAgendaGant::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    // Admitting the patient creates an admission: the admissions' own right to create one,
    // as their list's "Nuevo Paciente" asks.
    applyOptionGates(*acManager, dm, QStringLiteral("PATIENTADMISSION.BPL"),
                     {{QStringLiteral("MOD"), {QStringLiteral("acIngresar")}}});
    FPrograma = versioned(QStringLiteral("MEDICALAGENDA"), QStringLiteral("CTA"), QStringLiteral("ASG")).programCode(dm);
    applyOptionGates(*acManager, dm, FPrograma,
                     {{QStringLiteral("ASG"), {QStringLiteral("acAsignar"), QStringLiteral("acBloquear"),
                                               QStringLiteral("acAbrir"), QStringLiteral("acEstado"),
                                               QStringLiteral("acNotificar")}},
                      {QStringLiteral("DEL"), {QStringLiteral("acLiberar")}},
                      {QStringLiteral("CRC"), {QStringLiteral("acAgregar")}},
                      {QStringLiteral("DSG"), {QStringLiteral("acDiseno")}},
                      {QStringLiteral("BLQ"), {QStringLiteral("acBloquearUsr")}},
                      {QStringLiteral("BLC"), {QStringLiteral("acBloquear")}}});
    FAutorizaDel = dm.getPermiso(FPrograma, QStringLiteral("ADL"));
    FAutorizaAbr = dm.getPermiso(FPrograma, QStringLiteral("ABR"));
    FAutorizaMod = dm.getPermiso(FPrograma, QStringLiteral("MDC"));
    FAutorizaCrc = dm.getPermiso(FPrograma, QStringLiteral("CRC"));
    acManager->updateNow();
}

void TfrmMedicalAgendaGant::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    {
        FCargando = true;
        FormHelpers::ScopeExit done([this] { FCargando = false; });
        for (ImageComboBox* c : {cbSede, cbProducto, cbEspecialId, cbPersonal})
            c->setItemIndex(-1);
        cbEspecialId->Items().Clear();
        cbPersonal->Items().Clear();
        vaciarCitas();
        FFechaIni = FFechaFin = QDate();

        TClientDataSet* tb = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProcSedeAgenda"), kAgendaServer);
            // Only what this reply names: the scratch set holds the last row action's reply,
            // whose appointment's procedure would otherwise be offered and loaded.
            takeReplyTable(call.client(), dmLocal->tbSede, nullptr, QStringLiteral("Sedes"));
            takeReplyTable(call.client(), tb, nullptr, QString(), false);
        }
        FormHelpers::fillImageCombo(cbSede, dmLocal->tbSede, QStringLiteral("NombreSede"), QStringLiteral("SedeId"));
        FormHelpers::fillImageCombo(cbProducto, tb, QStringLiteral("NombreProd"), QStringLiteral("ProductoId"));

        FSedeId = dmData()->workPlaceValue(QStringLiteral("SedeId")).toInt();
        const int sede = cbSede->Items().indexOfValue(QString::number(FSedeId));
        if (sede >= 0)
            cbSede->setItemIndex(sede);
        if (cbProducto->Items().Count() > 0)
            cbProducto->setItemIndex(0);

        GridColumn* causa = tvDatos->columnByName(QStringLiteral("tvDatosCausaEst"));
        FillImageComboBox(causa->ImageItems, dmLocal->tbEstadoCita, QStringLiteral("Nombre"), QStringLiteral("CausaEst"));
        dmLocal->tbEstadoCita->First();
    }
    cbSedePropertiesChange();
}

// ---------------------------------------------------------------- the loading chain

void TfrmMedicalAgendaGant::vaciarCitas()
{
    tvDatos->setDataSource(nullptr);
    if (dmLocal && dmLocal->tbCita->Active())
        dmLocal->tbCita->EmptyDataSet();
}

void TfrmMedicalAgendaGant::cbSedePropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    {
        FCargando = true;
        FormHelpers::ScopeExit done([this] { FCargando = false; });
        cbPersonal->setItemIndex(-1);
        cbEspecialId->setItemIndex(-1);
        cbPersonal->Items().Clear();
        cbEspecialId->Items().Clear();
    }
    if (cbSede->ItemIndex() < 0 || cbProducto->ItemIndex() < 0)
        return;
    vaciarCitas();
    FFechaIni = FFechaFin = QDate();
    FSedeId = cbSede->editValue().toInt();
    FProductoId = cbProducto->editValue().toInt();
    const QDate dia = clFecha->selectedDate();
    clFechaSelectionChanged(dia, dia);
}

void TfrmMedicalAgendaGant::clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast)
{
    // Nothing to load before a site and a service are chosen.
    if (!dmLocal || cbSede->ItemIndex() < 0 || cbProducto->ItemIndex() < 0)
        return;
    // Another month, or the same month of another year, holds other agenda days.
    const bool otroMes = !FFechaIni.isValid() || AFirst.month() != FFechaIni.month() || AFirst.year() != FFechaIni.year();
    FFechaIni = AFirst;
    FFechaFin = ALast;
    if (!otroMes) {
        cbPersonalPropertiesChange();
        return;
    }
    // Another site's or month's agenda days and professionals never stay behind a reply
    // that leaves them out.
    dmLocal->tbAgenda->Close();
    dmLocal->tbPersonal->Close();
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgAgendaGant"), kAgendaServer);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->AddParam(QStringLiteral("ProductoId"), FProductoId);
        call->AddParam(QStringLiteral("FechaIni"), agendaDay(clFecha->selectedDate()));
        call->getDataSet(dmLocal->tbAgenda);
        call->getDataSet(dmLocal->tbPersonal, nullptr, QStringLiteral("Personal"), false);
    } catch (...) {
        // A month that failed to load shows none of the month before (its specialties,
        // professionals, days and slots), and the next day chosen in it asks again.
        FFechaIni = QDate();
        CargarEspecialidades();
        cbEspecialIdPropertiesChange();
        throw;
    }
    CargarEspecialidades();
    cbEspecialIdPropertiesChange();
}

void TfrmMedicalAgendaGant::CargarEspecialidades()
{
    FCargando = true;
    FormHelpers::ScopeExit done([this] { FCargando = false; });
    ImageComboItems& items = cbEspecialId->Items();
    cbEspecialId->setItemIndex(-1);
    items.Clear();
    items.Add(kTodas, QStringLiteral("0"));
    TClientDataSet* per = dmLocal->tbPersonal;
    QList<QString> ids;
    QList<QString> names;
    if (per->Active()) {
        for (per->First(); !per->Eof(); per->Next()) {
            const QString id = fieldText(per, QStringLiteral("EspecialId"));
            const int at = ids.indexOf(id);
            // The last name read for a specialty is the one shown.
            if (at >= 0) {
                names[at] = fieldText(per, QStringLiteral("NombreEsp"));
                continue;
            }
            ids << id;
            names << fieldText(per, QStringLiteral("NombreEsp"));
        }
        per->First();
    }
    for (int i = 0; i < ids.size(); ++i)
        items.Add(names[i], ids[i]);
    cbEspecialId->setItemIndex(ids.size() == 1 ? 1 : 0);
}

void TfrmMedicalAgendaGant::cbEspecialIdPropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    {
        FCargando = true;
        FormHelpers::ScopeExit done([this] { FCargando = false; });
        const QString especialidad = cbEspecialId->editValue().toString();
        const bool todas = especialidad.isEmpty() || especialidad == QLatin1String("0");
        ImageComboItems& items = cbPersonal->Items();
        cbPersonal->setItemIndex(-1);
        items.Clear();
        TClientDataSet* per = dmLocal->tbPersonal;
        if (per->Active()) {
            for (per->First(); !per->Eof(); per->Next()) {
                if (!todas && fieldText(per, QStringLiteral("EspecialId")) != especialidad)
                    continue;
                const QString id = fieldText(per, QStringLiteral("PersonalId"));
                if (items.indexOfValue(id) >= 0)
                    continue;
                QString nombre = fieldText(per, QStringLiteral("NombreUsr"));
                const QString esp = fieldText(per, QStringLiteral("NombreEsp"));
                if (!esp.isEmpty())
                    nombre += QStringLiteral(" - (") + esp + QLatin1Char(')');
                items.Add(nombre, id);
            }
            per->First();
        }
    }
    CargarAgendaCal();
    cbPersonalPropertiesChange();
}

void TfrmMedicalAgendaGant::CargarAgendaCal()
{
    const QString especialidad = cbEspecialId->ItemIndex() > 0 ? cbEspecialId->editValue().toString() : QString();
    TdmMedicalAgenda::marcarDiasAgenda(*clFecha, *dmLocal->tbAgenda, especialidad);
}

void TfrmMedicalAgendaGant::cbPersonalPropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    TClientDataSet* cita = dmLocal->tbCita;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    vaciarCitas();
    FPersonalId = cbPersonal->ItemIndex() >= 0 ? cbPersonal->editValue().toInt() : 0;
    QString especialId = QStringLiteral("0");
    if (FPersonalId == 0) {
        if (cbEspecialId->ItemIndex() <= 0)
            return;
        const ImageComboItems& items = cbPersonal->Items();
        for (int i = 0; i < items.Count(); ++i)
            especialId += QLatin1Char(',') + items[i].Value;
    }
    if (cita->Active())
        cita->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgAgendaFecha"), kAgendaServer);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->AddParam(QStringLiteral("ProductoId"), FProductoId);
        call->AddParam(QStringLiteral("EspecialId"), especialId);
        call->AddParam(QStringLiteral("PersonalId"), FPersonalId);
        call->AddParam(QStringLiteral("FechaIni"), agendaDay(FFechaIni));
        call->AddParam(QStringLiteral("FechaFin"), agendaDay(FFechaFin));
        call->getDataSet(cita, dmLocal->tbCitaFld);
    }
    if (cita->Active()) {
        cita->SetIndexFieldNames(QStringLiteral("PersonalId;FechaIni"));
        cita->First();
    }
    dsCita->SetDataSet(cita);
    tvDatos->setDataSource(dsCita);
}

// ---------------------------------------------------------------- values

QString TfrmMedicalAgendaGant::row(const char* AField) const
{
    return dmLocal ? fieldText(dmLocal->tbCita, QLatin1String(AField)) : QString();
}

int TfrmMedicalAgendaGant::rowInt(const char* AField) const
{
    return dmLocal ? fieldInt(dmLocal->tbCita, QLatin1String(AField)) : 0;
}

bool TfrmMedicalAgendaGant::oneSlot() const
{
    return tvDatos->DataSource() && GridHaveRecords(tvDatos);
}

bool TfrmMedicalAgendaGant::severalSlots() const
{
    return tvDatos->DataSource() && GridHaveRecords(tvDatos, true);
}

bool TfrmMedicalAgendaGant::appointmentRow() const
{
    return tvDatos->isFocusedRowDataRow();
}

// ---------------------------------------------------------------- dialogs

void TfrmMedicalAgendaGant::abrirDialogo(const QString& AClass, const QStringList& ALines)
{
    StringList params;
    for (const QString& line : ALines)
        params.add(line);
    FormHelpers::showModalForm(*this, kMedicalAgendaLibrary, AClass, params,
                               [this](StringList& r) { CitaEditFinish(this, r); });
}

void TfrmMedicalAgendaGant::acAsignarExecute(int ATag)
{
    abrirDialogo(QStringLiteral("TfrmMedicalAgendaCita"),
                 {QStringLiteral("CitaId=%1").arg(rowInt("CitaId")), QStringLiteral("Operacion=%1").arg(ATag)});
}

void TfrmMedicalAgendaGant::acAgregarExecute()
{
    abrirDialogo(QStringLiteral("TfrmMedicalAgendaCrea"), {QStringLiteral("CitaId=%1").arg(rowInt("CitaId"))});
}

void TfrmMedicalAgendaGant::acEstadoExecute()
{
    abrirDialogo(QStringLiteral("TfrmMedicalAgendaEstC"),
                 {QStringLiteral("CitaId=%1").arg(rowInt("CitaId")), QStringLiteral("IngresoId=%1").arg(rowInt("IngresoId")),
                  QStringLiteral("CausaEst=") + row("CausaEst")});
}

void TfrmMedicalAgendaGant::CitaEditFinish(QObject*, StringList& AParams)
{
    if (AParams.count() == 0 || !dmLocal || !dmLocal->tbCita->Active())
        return;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    UpdateRecordEdit(dmLocal->tbCita, AParams, QStringLiteral("Cita"), rcNone, QStringLiteral("CitaId"));
}

// ---------------------------------------------------------------- block, open, patient block, copy

void TfrmMedicalAgendaGant::BloquearCitasAgenda(const QString& AEstado)
{
    TdmBase* dm = dmData();
    const bool abrir = AEstado == QLatin1String("BL");
    const QString usuario = dm->svrParams().values(QStringLiteral("NombreUsr"));
    SelectionDataset detalle(QStringLiteral("Detalle"),
                             {TFieldDef(QStringLiteral("CitaId"), ftInteger), TFieldDef(QStringLiteral("Estado"), ftString, 2),
                              TFieldDef(QStringLiteral("CausaEst"), ftString, 3),
                              TFieldDef(QStringLiteral("AsignadoPor"), ftInteger),
                              TFieldDef(QStringLiteral("NombreUsr"), ftString, 100)});
    detalle.fill(*tvDatos, SelectionDataset::Order::Selected, [&](const GridRecord& r) {
        if (r.Values(QStringLiteral("Estado")).toString() != AEstado)
            throw AppError(kMismoEstado);
        // Without the right to open other users' blocks, every selected slot must be
        // one the user blocked (not only the focused one).
        if (abrir && !FAutorizaAbr && r.Values(QStringLiteral("AsignadoPor")).toInt() != FUsuarioId)
            throw AppError(kSoloPropias);
    });
    for (detalle.First(); !detalle.Eof(); detalle.Next()) {
        detalle.Edit();
        detalle.FieldByName(QStringLiteral("AsignadoPor"))->SetAsInteger(FUsuarioId);
        detalle.FieldByName(QStringLiteral("NombreUsr"))->SetAsString(usuario);
        detalle.Post();
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("BloquearCitasAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("Estado"), AEstado);
        call->AddParam(QStringLiteral("Detalle"), static_cast<TClientDataSet*>(&detalle));
        call->ExecuteUpdate();
    }
    const QString nuevo = abrir ? QStringLiteral("AC") : QStringLiteral("BL");
    const QString causa = abrir ? QStringLiteral("ACT") : QStringLiteral("BLO");
    for (detalle.First(); !detalle.Eof(); detalle.Next()) {
        detalle.Edit();
        detalle.FieldByName(QStringLiteral("Estado"))->SetAsString(nuevo);
        detalle.FieldByName(QStringLiteral("CausaEst"))->SetAsString(causa);
        detalle.Post();
    }
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    mergeRowsByKey(&detalle, dmLocal->tbCita, QStringLiteral("CitaId"));
}

void TfrmMedicalAgendaGant::reemplazarFoco()
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    if (!reply->Active() || reply->IsEmpty())
        return;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    reply->First();
    UpdateRecordCDS(reply, dmLocal->tbCita, rcMod);
}

void TfrmMedicalAgendaGant::acBloquearUsrExecute()
{
    const QString pregunta = QStringLiteral("Confirma bloquear el usuario ") + row("NombreBen")
                             + QStringLiteral(" para asignación de nuevas Citas?");
    if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("BloquearUsuarioXCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), rowInt("CitaId"));
        call->getDataSet(freshTrabajo());
    }
    reemplazarFoco();
}

void TfrmMedicalAgendaGant::acCopiarExecute()
{
    FCitaIdCopy = rowInt("CitaId");
    // The selected rows' shown cells, one line per row, tab between cells.
    QStringList lines;
    const std::vector<GridColumn*> shown = tvDatos->visibleColumns();
    for (int recNo : tvDatos->selectedRecNos()) {
        QStringList cells;
        for (GridColumn* c : shown)
            cells << tvDatos->cellText(recNo - 1, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    ClipboardService::instance().setText(lines.join(QStringLiteral("\r\n")));
    acManager->updateNow();
}

void TfrmMedicalAgendaGant::acPegarExecute()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CopiarCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaIdCopy);
        call->AddParam(QStringLiteral("CitaIdDst"), rowInt("CitaId"));
        call->getDataSet(freshTrabajo());
    }
    reemplazarFoco();
}

// ---------------------------------------------------------------- printing

void TfrmMedicalAgendaGant::acImprimirExecute(int ATag)
{
    // The detail rides in the second general slot under that slot's own name.
    static const PrintBinding kCita{.code = QStringLiteral("MEDICALAGENDACITA"),
                                    .datasets = {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                                 {.userName = QStringLiteral("Cita"), .dataset = QStringLiteral("tbInforme"),
                                                  .slot = QStringLiteral("dbDatos1")},
                                                 {.userName = QStringLiteral("dbDatos2"), .dataset = QStringLiteral("tbDetalle"),
                                                  .slot = QStringLiteral("dbDatos2")}}};
    AgendaBoard::print(*this, *dmLocal, kCita, ATag, FPrograma, [this] {
        // Nothing of an appointment printed before goes on this one's page.
        for (TClientDataSet* ds : {dmLocal->tbInforme, dmLocal->tbEmpresa, dmLocal->tbDetalle})
            ds->Close();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgendaImpr"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), rowInt("CitaId"));
        call->getDataSet(dmLocal->tbInforme);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    });
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaGant);
