#include "health/medicalagenda/frmMedicalAgendaAgQxUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/medicalagenda/AgendaBoardParts.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

struct Columna {
    const char* field;
    const char* caption;
    const char* format;
    int width;
    bool hidden;
};

const Columna kColumnas[] = {
    {"AgendaQxId", "AgendaQxId", "", 50, true},
    {"Salaid", "Sala", "", 60, true},
    {"FechaIni", "Fecha", "dd/mm/yyyy", 80, false},
    {"HoraIni", "Hora", "hh:nn", 50, false},
    {"FechaFin", "Fecha Final", "dd/mm/yyyy", 80, false},
    {"HoraFin", "Hora Final", "hh:nn", 50, false},
    {"CodigoProd", "Servicio", "", 70, false},
    {"NombreProd", "Nombre del Servicio", "", 200, false},
    {"NumeroNit", "Identificación", "", 90, false},
    {"NombreBen", "Nombre del Paciente", "", 200, false},
    {"Telefono", "Teléfono", "", 90, false},
    {"ContratoNro", "Contrato", "", 80, true},
    {"AutorizaNro", "Autorización", "", 80, true},
    {"NombreUsr", "Asignada por", "", 140, false},
    {"Descripcion", "Observación", "", 200, false},
    {"Estado", "Estado", "", 40, true},
    {"AutorizaPnd", "Pendiente", "", 40, true},
    {"BloqueoCta", "BloqueoCta", "", 40, true},
    {"IngresoId", "Ingreso", "#", 60, true},
    {"CodigoSede", "Sede", "", 60, true},
    {"NombreSede", "Nombre Sede", "", 140, true},
    {"FechaIng", "Fecha Creación", "dd/mm/yyyy hh:nn", 110, false},
};

} // namespace

TfrmMedicalAgendaAgQx::TfrmMedicalAgendaAgQx(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaAgQx"));
    setCaption(QStringLiteral("Agenda Cirugía"));
    buildComponents();
}

void TfrmMedicalAgendaAgQx::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("spPrincipal"));
    layout->addWidget(split, 1);

    auto* left = new QWidget(split);
    left->setObjectName(QStringLiteral("pnFiltro"));
    auto* l = new QVBoxLayout(left);
    cbSede = AgendaBoard::sideCombo(left, l, "Sede / Puesto de Salud :", "cbSede");
    clFecha = new DateNavigator(left, QStringLiteral("clFecha"));
    l->addWidget(clFecha);
    cbSala = AgendaBoard::sideCombo(left, l, "Sala Cirugía :", "cbSala");
    l->addStretch(1);
    split->addWidget(left);

    auto* right = new QWidget(split);
    right->setObjectName(QStringLiteral("pnCitas"));
    auto* r = new QVBoxLayout(right);
    r->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    buildActions();
    r->addWidget(bmCitas);
    dsCita = new TDataSource(QStringLiteral("dsCita"), this);
    tvDatos = new GridView(right, QStringLiteral("tvDatos"));
    for (const Columna& c : kColumnas) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                             QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QLatin1String(c.format);
        col->setVisible(!c.hidden);
    }
    tvDatos->columnByName(QStringLiteral("tvDatosSalaid"))->setGroupIndex(0);
    GridColumn* fecha = tvDatos->columnByName(QStringLiteral("tvDatosFechaIni"));
    fecha->MergeCells = true;
    fecha->Alignment = Qt::AlignCenter;
    tvDatos->setMultiSelect(true);
    // A room heading names the room as the room choice does.
    tvDatos->OnGetGroupText = [this](GridColumn*, const GridRecord& record, QString& text) {
        const QString id = record.Values(QStringLiteral("Salaid")).toString();
        const int at = cbSala->Items().indexOfValue(id);
        text = at >= 0 ? cbSala->Items()[at].Description : id;
    };
    tvDatos->OnCellDblClick = [this](GridColumn*) {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
    r->addWidget(tvDatos, 1);
    split->addWidget(right);
    split->setStretchFactor(1, 4);
    buildRules();

    cbSede->OnChange = [this] { cbSedePropertiesChange(); };
    cbSala->OnChange = [this] {
        if (!FCargando)
            CargarCitas();
    };
    clFecha->OnRangeSelected = [this](const QDate& a, const QDate& b) { clFechaSelectionChanged(a, b); };
}

void TfrmMedicalAgendaAgQx::buildActions()
{
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return AgendaBoard::action(*acManager, this, name, caption, image, tag);
    };
    acAgregar = action("acAgregar", "Agregar Cita", "new");
    acEditar = action("acEditar", "Editar Cita", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acAtencion = action("acAtencion", "Atención de Cirugía", "Book");
    acLiberar = action("acLiberar", "Liberar Cita", "delete", 2);
    acLiberar->setShortcut(QKeySequence(Qt::Key_Delete));
    acImprimir = action("acImprimir", "Imprimir", "print", 0);
    acImprimirCta = action("acImprimirCta", "Imprimir Cita", "", 0);
    acPreliminar = action("acPreliminar", "Presentación Preliminar", "", 1);
    acDiseno = action("acDiseno", "Modificar Diseño", "", 2);
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    for (Action* a : {acEditar, acLiberar})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    bmCitas = new ToolBar(this, QStringLiteral("bmCitas"));
    bmCitas->setWindowTitle(QStringLiteral("Citas"));
    for (Action* a : {acAgregar, acEditar, acAtencion})
        AgendaBoard::barButton(bmCitas, a);
    bmCitas->addSeparator();
    AgendaBoard::barButton(bmCitas, acLiberar);
    mnImprimir = AgendaBoard::printButton(*this, bmCitas, acImprimir, {acImprimirCta, acPreliminar, acDiseno});
    bmCitas->addSeparator();
    mnHerramientas = AgendaBoard::toolsMenu(*this, bmCitas, {acExcel});
}

void TfrmMedicalAgendaAgQx::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto abierta = [this] { return unaCita() && fila("Estado") == QLatin1String("AC"); };
    rule(acAgregar, [] { return true; });
    rule(acEditar, abierta);
    rule(acLiberar, abierta);
    // The attention is recorded from the surgery's start on.
    rule(acAtencion, [this, abierta] {
        if (!abierta())
            return false;
        const QDateTime inicio = dmLocal->tbCita->FieldByName(QStringLiteral("FechaIni"))->AsDateTime();
        return inicio.isValid() && inicio <= naive::now();
    });
    rule(acImprimir, [this] {
        const QString estado = fila("Estado");
        return unaCita() && (estado == QLatin1String("AC") || estado == QLatin1String("CE"));
    });
    // The print's entries need a surgery too: there is nothing to print without one.
    for (Action* a : {acImprimirCta, acPreliminar, acDiseno})
        rule(a, [this] { return unaCita(); });
    rule(acExcel, [] { return true; });

    acAgregar->setExecuteHandler([this](Action&) { acAgregarExecute(); });
    for (Action* a : {acEditar, acLiberar})
        a->setExecuteHandler([this](Action& self) { acEditarExecute(self.Tag()); });
    acAtencion->setExecuteHandler([this](Action&) { acAtencionExecute(); });
    for (Action* a : {acImprimir, acImprimirCta, acPreliminar, acDiseno})
        a->setExecuteHandler([this](Action& self) { acImprimirExecute(self.Tag()); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Agenda_Qx")); });
}

bool TfrmMedicalAgendaAgQx::unaCita() const
{
    return dmLocal && tvDatos->DataSource() && GridHaveRecords(tvDatos) && tvDatos->isFocusedRowDataRow();
}

QString TfrmMedicalAgendaAgQx::fila(const char* AField) const
{
    return dmLocal ? fieldText(dmLocal->tbCita, QLatin1String(AField)) : QString();
}

// ---------------------------------------------------------------- opening

void TfrmMedicalAgendaAgQx::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la agenda de cirugía."));
    setGridParams(tvDatos);
    // Typing on the rows does not open the filter row.
    tvDatos->OnKeyPress = nullptr;
    tvDatos->setGroupRowHeight(25);
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages) {
        bmCitas->setImages(dm->ilImages);
        for (ImageComboBox* c : {cbSede, cbSala})
            c->setImages(dm->ilImages);
    }
    setFocusCtl(tvDatos);
    dmLocal = new TdmMedicalAgenda(this);
    AddMenu(bmCitas);
    dmLocal->setConexion(*dm);
    clFecha->setSelectedDate(naive::today().date());
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmMedicalAgendaAgQx::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    FPrograma = versioned(QStringLiteral("MEDICALAGENDA"), QStringLiteral("AQX"), QStringLiteral("ASG")).programCode(dm);
    applyOptionGates(*acManager, dm, FPrograma,
                     {{QStringLiteral("ASG"), {QStringLiteral("acAgregar")}},
                      {QStringLiteral("DEL"), {QStringLiteral("acLiberar")}},
                      {QStringLiteral("DSG"), {QStringLiteral("acDiseno")}}});
    acManager->updateNow();
}

void TfrmMedicalAgendaAgQx::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    {
        FCargando = true;
        FormHelpers::ScopeExit done([this] { FCargando = false; });
        cbSala->setItemIndex(-1);
        cbSede->setItemIndex(-1);
        cbSala->Items().Clear();
        cbSede->Items().Clear();
        if (dmLocal->tbPersonal->Active())
            dmLocal->tbPersonal->EmptyDataSet();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProcSedeAgenda"), kAgendaServer);
            call->getDataSet(dmLocal->tbSede, nullptr, QStringLiteral("Sedes"));
        }
        FormHelpers::fillImageCombo(cbSede, dmLocal->tbSede, QStringLiteral("NombreSede"), QStringLiteral("SedeId"));
        FSedeId = dmData()->workPlaceValue(QStringLiteral("SedeId")).toInt();
        const int sede = cbSede->Items().indexOfValue(QString::number(FSedeId));
        if (sede >= 0)
            cbSede->setItemIndex(sede);
    }
    cbSedePropertiesChange();
}

void TfrmMedicalAgendaAgQx::cbSedePropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    tvDatos->setDataSource(nullptr);
    if (dmLocal->tbCita->Active())
        dmLocal->tbCita->EmptyDataSet();
    {
        FCargando = true;
        FormHelpers::ScopeExit done([this] { FCargando = false; });
        cbSala->setItemIndex(-1);
        cbSala->Items().Clear();
    }
    // The room chosen was the site before's: none is booked in it under this one, even
    // when this site's rooms fail to load.
    FSalaId = 0;
    if (cbSede->ItemIndex() < 0)
        return;
    FSedeId = cbSede->editValue().toInt();
    CargarSalasCirugia();
    // Another site starts again on the calendar's day.
    const QDate dia = clFecha->selectedDate();
    clFecha->setSelectedDays({dia});
    FFechaIni = FFechaFin = dia;
    CargarCitas();
}

void TfrmMedicalAgendaAgQx::CargarSalasCirugia()
{
    FCargando = true;
    FormHelpers::ScopeExit done([this] { FCargando = false; });
    dmLocal->tbPersonal->Close(); // another site's rooms are never offered
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSalas"), kAgendaServer);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->getDataSet(dmLocal->tbPersonal);
    }
    cbSala->Items().Clear();
    cbSala->Items().Add(QStringLiteral("-- TODAS LAS SALAS --"), QStringLiteral("0"));
    TClientDataSet* salas = dmLocal->tbPersonal;
    FormHelpers::forEachRow(*salas, [&] {
        cbSala->Items().Add(fieldText(salas, QStringLiteral("CodigoSala")), QString::number(fieldInt(salas, QStringLiteral("SalaId"))));
    });
}

void TfrmMedicalAgendaAgQx::clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast)
{
    FFechaIni = AFirst;
    FFechaFin = ALast;
    if (dmLocal && cbSede->ItemIndex() >= 0)
        CargarCitas();
}

void TfrmMedicalAgendaAgQx::CargarCitas()
{
    if (!dmLocal)
        return;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit done([this] {
        tvDatos->EndUpdate();
        acManager->updateNow();
    });
    FSalaId = cbSala->ItemIndex() >= 0 ? cbSala->editValue().toInt() : 0;
    TClientDataSet* citas = dmLocal->tbCita;
    citas->SetIndexFieldNames(QString());
    citas->Close(); // the surgeries of the days or room chosen before never stay
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgAgendaQx"), kAgendaServer);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->AddParam(QStringLiteral("SalaId"), FSalaId);
        call->AddParam(QStringLiteral("FechaIni"), agendaDay(FFechaIni));
        call->AddParam(QStringLiteral("FechaFin"), agendaDay(FFechaFin));
        call->getDataSet(citas);
    }
    if (citas->Active()) {
        citas->SetIndexFieldNames(QStringLiteral("FechaIni;HoraIni"));
        citas->First();
    }
    dsCita->SetDataSet(citas);
    tvDatos->setDataSource(dsCita);
}

// ---------------------------------------------------------------- dialogs

void TfrmMedicalAgendaAgQx::abrir(const QString& AClass, const QStringList& ALines)
{
    StringList params;
    for (const QString& line : ALines)
        params.add(line);
    QPointer<TfrmMedicalAgendaAgQx> self(this);
    FormHelpers::showModalForm(*this, kMedicalAgendaLibrary, AClass, params, [self](StringList& r) {
        if (self)
            self->CitaEditFinish(r);
    });
}

void TfrmMedicalAgendaAgQx::acAgregarExecute()
{
    if (FSalaId <= 0) {
        cbSala->setFocus();
        throw AppError(QStringLiteral("No se ha seleccionado una sala de Cirugía"));
    }
    abrir(QStringLiteral("TfrmMedicalAgendaCtQx"),
          {QStringLiteral("SedeId=%1").arg(FSedeId), QStringLiteral("SalaId=%1").arg(FSalaId),
           QStringLiteral("Fechaini=") + FFechaIni.toString(QStringLiteral("dd/MM/yyyy"))});
}

void TfrmMedicalAgendaAgQx::acEditarExecute(int ATag)
{
    const int id = fieldInt(dmLocal->tbCita, QStringLiteral("AgendaQxId"));
    if (id <= 0)
        return;
    abrir(QStringLiteral("TfrmMedicalAgendaCtQx"), {QStringLiteral("Operacion=%1").arg(ATag), QStringLiteral("AgendaQxId=%1").arg(id)});
}

void TfrmMedicalAgendaAgQx::acAtencionExecute()
{
    abrir(QStringLiteral("TfrmMedicalAgendaAtQx"),
          {QStringLiteral("AgendaQxId=%1").arg(fieldInt(dmLocal->tbCita, QStringLiteral("AgendaQxId")))});
}

void TfrmMedicalAgendaAgQx::CitaEditFinish(StringList& AResults)
{
    if (AResults.count() == 0 || !dmLocal)
        return;
    TClientDataSet* citas = dmLocal->tbCita;
    TClientDataSet* agenda = getClientDataSet(AResults, QStringLiteral("Agenda"));
    // A list never loaded takes the returned row's fields.
    if (!citas->Active() && agenda && agenda->Active())
        CreateFromDataSet(agenda, citas);
    UpdateRecordEdit(citas, AResults, QStringLiteral("Agenda"), rcNone);
    if (!tvDatos->DataSource()) {
        dsCita->SetDataSet(citas);
        tvDatos->setDataSource(dsCita);
    }
    acManager->updateNow();
}

// ---------------------------------------------------------------- printing

void TfrmMedicalAgendaAgQx::acImprimirExecute(int ATag)
{
    if (ATag < 0 || ATag > 2 || !unaCita())
        return;
    static const PrintBinding kCita{.code = QStringLiteral("MEDICALAGENDAQX"),
                                    .datasets = {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                                 {.userName = QStringLiteral("Cita"), .dataset = QStringLiteral("tbInforme")}}};
    AgendaBoard::print(*this, *dmLocal, kCita, ATag, FPrograma, [this] {
        // Nothing of a surgery printed before goes on this one's page.
        for (TClientDataSet* ds : {dmLocal->tbInforme, dmLocal->tbEmpresa})
            ds->Close();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgendaQxImpr"), kAgendaServer);
        call->AddParam(QStringLiteral("AgendaQxId"), fieldInt(dmLocal->tbCita, QStringLiteral("AgendaQxId")));
        call->getDataSet(dmLocal->tbInforme);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    });
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaAgQx);
