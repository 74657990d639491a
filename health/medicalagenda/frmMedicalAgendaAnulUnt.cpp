#include "health/medicalagenda/frmMedicalAgendaAnulUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The shortest justification the desk may write.
constexpr int kMinJustificacion = 10;

} // namespace

TfrmMedicalAgendaAnul::TfrmMedicalAgendaAnul(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaAnul"));
    setCaption(QStringLiteral("Liberar Cita"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsJustificacion = pcDatos->addSheet(QStringLiteral("tsJustificacion"), QStringLiteral("Justificación"));
    auto* page = new QVBoxLayout(tsJustificacion);
    auto* label = new QLabel(QStringLiteral("Justifique Claramente el Motivo de la liberación de la Cita"), tsJustificacion);
    label->setObjectName(QStringLiteral("lbCausaAnul"));
    page->addWidget(label);
    edCausaAnul = new Memo(tsJustificacion, QStringLiteral("edCausaAnul"));
    page->addWidget(edCausaAnul, 1);
    auto* causa = new QHBoxLayout;
    auto* causaLabel = new QLabel(QStringLiteral("Causal:"), tsJustificacion);
    causaLabel->setObjectName(QStringLiteral("lbCausaest"));
    causa->addWidget(causaLabel);
    edCausaest = new ImageComboBox(tsJustificacion, QStringLiteral("edCausaest"));
    causa->addWidget(edCausaest, 1);
    page->addLayout(causa);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmMedicalAgendaAnul::~TfrmMedicalAgendaAnul() = default;

void TfrmMedicalAgendaAnul::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para liberar la cita."));
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm);
    FCitaId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("CitaId"));
    FOperacion = getRecOperation(AParams);

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->getDataSet(reg);
    }
    if (!reg->Active() || reg->IsEmpty())
        throw AppError(QStringLiteral("No es posible Liberar la cita. No se encontro el registro de la cita"));
    reg->First();

    TClientDataSet* causas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCausaEstado"), kAgendaServer);
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("AG"));
        call->AddParam(QStringLiteral("Estado"), QStringLiteral("AC"));
        call->getDataSet(causas);
    }
    edCausaest->Items().Clear();
    if (causas->Active())
        FillImageComboBox(edCausaest->Items(), causas, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
    edCausaest->setItemIndex(-1);
    setFocusCtl(edCausaAnul);
}

void TfrmMedicalAgendaAnul::btAceptarClick()
{
    VerificarOnExits(this);
    const QString justificacion = edCausaAnul->Text().trimmed();
    if (justificacion.isEmpty())
        RaiseException(edCausaAnul, QStringLiteral("No se ha especificado la Justificación para liberar la Cita"));
    if (edCausaest->ItemIndex() < 0)
        RaiseException(edCausaest, QStringLiteral("No se ha especificado Causal para liberar la Cita"));
    if (justificacion.size() < kMinJustificacion)
        RaiseException(edCausaAnul,
                       QStringLiteral("La Justificación especificada no es válida. Escriba al menos 10 Caracteres"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCitaAgenda"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), dmLocal->tbRegistro);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->AddParam(QStringLiteral("CausaAnul"), edCausaAnul->Text());
        call->AddParam(QStringLiteral("CausaEst"), edCausaest->editValue().toString());
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Cita"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Released: the dialog closes even when the board fails to take the row, or a second
    // "Aceptar" would release the appointment again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaAnul);
