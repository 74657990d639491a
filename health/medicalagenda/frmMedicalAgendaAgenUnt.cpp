#include "health/medicalagenda/frmMedicalAgendaAgenUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;

namespace {

// What the entry takes from the chosen slot.
const char* const kDelTurno[] = {"CitaId", "ProductoId", "FechaCta", "FechaIni", "FechaFin", "PersonalId"};

// A date field of the entry without its time; invalid when empty.
QDate dayOf(TClientDataSet* ds, const char* name)
{
    TField* f = ds->FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
}

} // namespace

TfrmMedicalAgendaAgen::TfrmMedicalAgendaAgen(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaAgen"));
    setCaption(QStringLiteral("Seleccionar Cita"));
    resize(760, 480);
    dsCita = new TDataSource(QStringLiteral("dsCita"), this);
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCita = pcDatos->addSheet(QStringLiteral("tsCita"), QStringLiteral(" Seleccionar Cita "));
    auto* row = new QHBoxLayout(tsCita);
    auto* left = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Servicio"), tsCita);
    label->setObjectName(QStringLiteral("lbProducto"));
    left->addWidget(label);
    cbProducto = new ImageComboBox(tsCita, QStringLiteral("cbProducto"));
    left->addWidget(cbProducto);
    clFecha = new DateNavigator(tsCita, QStringLiteral("clFecha"));
    left->addWidget(clFecha);
    left->addStretch(1);
    row->addLayout(left);
    tvDatos = new GridView(tsCita, QStringLiteral("tvDatos"));
    tvDatos->addColumn(QStringLiteral("tvDatosNombreMed"), QStringLiteral("NombreMed"), QStringLiteral("Profesional"), 160)
        ->setGroupIndex(0);
    tvDatos->addColumn(QStringLiteral("tvDatosHora"), QStringLiteral("FechaIniCalc"), QStringLiteral("Hora"), 80)->DisplayFormat =
        QStringLiteral("hh:nn");
    row->addWidget(tvDatos, 1);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    cbProducto->OnChange = [this] { cbProductoPropertiesChange(); };
    clFecha->OnRangeSelected = [this](const QDate& a, const QDate& b) { clFechaSelectionChanged(a, b); };
}

TfrmMedicalAgendaAgen::~TfrmMedicalAgendaAgen()
{
    tvDatos->setDataSource(nullptr);
}

void TfrmMedicalAgendaAgen::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para seleccionar la cita."));
    setGridParams(tvDatos);
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm);
    FRegistro = getClientDataSet(AParams, QStringLiteral("Registro"));
    if (!FRegistro || !FRegistro->Active() || FRegistro->IsEmpty())
        throw AppError(QStringLiteral("No es posible seleccionar la cita. No se recibió el registro de la lista de espera"));
    FRegistroId = fieldInt(FRegistro, QStringLiteral("RegistroId"));
    FSedeId = fieldInt(FRegistro, QStringLiteral("SedeId"));
    FProductoId = fieldInt(FRegistro, QStringLiteral("ProductoId"));
    FFechaIni = dayOf(FRegistro, "FechaIni");
    FFechaFin = dayOf(FRegistro, "FechaFin");
    clFecha->setSelectedDays({naive::today().date()});
    doUpdateForm(AParams);
}

void TfrmMedicalAgendaAgen::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    FCargando = true;
    FormHelpers::ScopeExit done([this] { FCargando = false; });
    cbProducto->setItemIndex(-1);
    tvDatos->setDataSource(nullptr);
    if (dmLocal->tbCita->Active())
        dmLocal->tbCita->EmptyDataSet();
    TClientDataSet* tb = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProcSedeAgenda"), kAgendaServer);
        call->getDataSet(tb);
    }
    cbProducto->Items().Clear();
    if (tb->Active())
        FillImageComboBox(cbProducto->Items(), tb, QStringLiteral("NombreProd"), QStringLiteral("ProductoId"));
    cbProducto->setItemIndex(-1);
    dsCita->SetDataSet(dmLocal->tbCita);
    tvDatos->setDataSource(dsCita);
    setFocusCtl(cbProducto);
}

void TfrmMedicalAgendaAgen::cbProductoPropertiesChange()
{
    if (FCargando || !dmLocal || cbProducto->ItemIndex() < 0)
        return;
    if (dmLocal->tbCita->Active())
        dmLocal->tbCita->EmptyDataSet();
    FFechaIni = FFechaFin = QDate();
    FProductoId = cbProducto->editValue().toInt();
    const QDate dia = clFecha->selectedDate();
    clFechaSelectionChanged(dia, dia);
}

void TfrmMedicalAgendaAgen::clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast)
{
    // Nothing to list before a service is chosen.
    if (!dmLocal || cbProducto->ItemIndex() < 0 || !AFirst.isValid())
        return;
    // Another month, or the same month of another year, holds other agenda days.
    const bool otroMes = !FFechaIni.isValid() || AFirst.month() != FFechaIni.month() || AFirst.year() != FFechaIni.year();
    if (otroMes) {
        dmLocal->tbAgenda->Close(); // another month's days never stay marked
        try {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgAgendaGant"), kAgendaServer);
            call->AddParam(QStringLiteral("SedeId"), FSedeId);
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->AddParam(QStringLiteral("FechaIni"), agendaDay(clFecha->selectedDate()));
            call->getDataSet(dmLocal->tbAgenda);
        } catch (...) {
            // A month that failed to load shows, and books, none of the slots or days of
            // the days chosen before.
            CargarAgendaCal();
            tvDatos->setDataSource(nullptr);
            dmLocal->tbCita->Close();
            throw;
        }
        CargarAgendaCal();
    }
    FFechaIni = AFirst;
    FFechaFin = ALast.isValid() ? ALast : AFirst;
    CargarCitas();
}

void TfrmMedicalAgendaAgen::CargarAgendaCal()
{
    TdmMedicalAgenda::marcarDiasAgenda(*clFecha, *dmLocal->tbAgenda);
}

void TfrmMedicalAgendaAgen::CargarCitas()
{
    TClientDataSet* cita = dmLocal->tbCita;
    tvDatos->BeginUpdate();
    FormHelpers::ScopeExit unlock([this] { tvDatos->EndUpdate(); });
    tvDatos->setDataSource(nullptr);
    // The slots of the days chosen before never show, nor get booked, as these days' ones.
    if (cita->Active())
        cita->SetIndexFieldNames(QString());
    cita->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgAgendaFecha"), kAgendaServer);
        call->AddParam(QStringLiteral("SedeId"), FSedeId);
        call->AddParam(QStringLiteral("ProductoId"), FProductoId);
        call->AddParam(QStringLiteral("PersonalId"), 0);
        call->AddParam(QStringLiteral("FechaIni"), agendaDay(FFechaIni));
        call->AddParam(QStringLiteral("FechaFin"), agendaDay(FFechaFin));
        call->AddParam(QStringLiteral("Disponible"), QStringLiteral("S"));
        call->getDataSet(cita, dmLocal->tbCitaFld);
    }
    if (cita->Active()) {
        cita->SetIndexFieldNames(QStringLiteral("PersonalId;FechaIni"));
        cita->First();
    }
    dsCita->SetDataSet(cita);
    tvDatos->setDataSource(dsCita);
}

void TfrmMedicalAgendaAgen::btAceptarClick()
{
    VerificarOnExits(this);
    if (cbProducto->ItemIndex() < 0)
        RaiseException(cbProducto, QStringLiteral("No se ha especificado el servicio"));
    TClientDataSet* cita = dmLocal->tbCita;
    if (!GridHaveRecords(tvDatos) || !cita->Active() || cita->IsEmpty())
        RaiseException(tvDatos, QStringLiteral("No se ha seleccionado una cita disponible"));

    // The entry as it will be booked, sent from a copy: the opener's record changes
    // only once the server accepted.
    const auto tomarTurno = [cita](TClientDataSet* ATarget) {
        ATarget->Edit();
        for (const char* name : kDelTurno) {
            const QString field = QLatin1String(name);
            TField* target = ATarget->FindField(field);
            TField* source = cita->FindField(field);
            if (target && source)
                setFieldValue(source, target);
        }
        ATarget->Post();
    };
    TClientDataSet registro(QStringLiteral("tbRegistroCita"));
    CopyRecordCDS(FRegistro, &registro, true);
    tomarTurno(&registro);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), &registro);
        call->AddParam(QStringLiteral("Origen"), QStringLiteral("E"));
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->AddParam(QStringLiteral("Operacion"), 1);
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    tomarTurno(FRegistro);
    AddResultParam(QStringLiteral("Lista"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Booked: the picker closes even when the waiting list fails to take the row, or a
    // second "Aceptar" would book the entry again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaAgen);
