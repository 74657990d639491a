#include "health/medicalagenda/frmMedicalAgendaCreaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The length of a slot created by hand.
constexpr int kDuracionSecs = 10 * 60;
// What the new slot takes from the initial one.
const char* const kCopiados[] = {"AgendaId", "SedeId", "PersonalId", "ProductoId", "FechaCta"};

} // namespace

TfrmMedicalAgendaCrea::TfrmMedicalAgendaCrea(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaCrea"));
    setCaption(QStringLiteral("Crear Cita"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCrear = pcDatos->addSheet(QStringLiteral("tsCrear"), QStringLiteral(" Crear Cita "));
    auto* row = new QHBoxLayout(tsCrear);
    auto* label = new QLabel(QStringLiteral("Fecha/Hora :"), tsCrear);
    label->setObjectName(QStringLiteral("lbFecha"));
    row->addWidget(label);
    dbFechaCta = new DateEdit(tsCrear, QStringLiteral("dbFechaCta"));
    dbFechaCta->setEnabled(false);
    row->addWidget(dbFechaCta);
    dbHora = new TimeEdit(tsCrear, QStringLiteral("dbHora"));
    row->addWidget(dbHora);
    row->addStretch(1);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmMedicalAgendaCrea::~TfrmMedicalAgendaCrea() = default;

void TfrmMedicalAgendaCrea::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para crear la cita."));
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm);
    FCitaId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("CitaId"));

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->getDataSet(reg);
    }
    if (!reg->Active() || reg->IsEmpty())
        throw AppError(QStringLiteral("No es posible Crear la cita. No se encontro el registro de la cita inicial"));
    reg->First();
    const QDateTime dia = reg->FieldByName(QStringLiteral("FechaCta"))->AsDateTime();
    dbFechaCta->setDate(dia.isValid() ? naive::dateTime(dia.date()) : QDateTime());
    const QDateTime ini = reg->FieldByName(QStringLiteral("FechaIni"))->AsDateTime();
    if (ini.isValid())
        dbHora->setEditValue(naive::timeOnly(ini.time()));

    // The initial slot stays in tbTrabajo; tbRegistro becomes the new slot's record,
    // holding only what it shares with the initial one.
    TClientDataSet* inicial = dmLocal->tbTrabajo;
    CopyRecordCDS(reg, inicial, true);
    reg->EmptyDataSet();
    reg->Append();
    for (const char* name : kCopiados) {
        const QString field = QLatin1String(name);
        if (TField* target = reg->FindField(field))
            setFieldValue(inicial->FieldByName(field), target);
    }
    reg->Post();
    setFocusCtl(dbHora);
}

void TfrmMedicalAgendaCrea::btAceptarClick()
{
    VerificarOnExits(this);
    VerificarRequerido(dbHora, QStringLiteral("No se ha especificado la Hora de la cita"));
    const QDateTime ini = naive::dateTime(dbFechaCta->Date().date(), dbHora->Time());
    TClientDataSet* reg = dmLocal->tbRegistro;
    reg->Edit();
    reg->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(ini);
    reg->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(ini.addSecs(kDuracionSecs));
    reg->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CrearCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), reg);
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Cita"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 0);
    // Created: the dialog closes even when the board fails to take the slot, or a second
    // "Aceptar" would create another one.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaCrea);
