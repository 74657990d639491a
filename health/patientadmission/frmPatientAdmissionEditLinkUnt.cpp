// The admission record opened read-only as a launcher of the admission's consultation:
// the links the view mode shows and the change of the responsible professional.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

using namespace PatientAdmissionRights;

namespace {

const QString kClaseConsulta = QStringLiteral("TfrmPatientAdmissionCons");

// The signed-in user: the session row's, else the session values'.
int sessionUser(TdmBase& dm)
{
    if (dm.tbSession && dm.tbSession->Active() && !dm.tbSession->IsEmpty()
        && dm.tbSession->FindField(QStringLiteral("UsuarioId")))
        return FormHelpers::fieldInt(dm.tbSession, QStringLiteral("UsuarioId"));
    return dm.svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
}

} // namespace

void TfrmPatientAdmissionEdit::VerificarEnlacesClinicos()
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    const QString tipo = FormHelpers::fieldText(ing, QStringLiteral("TipoSerId"));
    const bool sinConsulta = FormHelpers::fieldInt(ing, QStringLiteral("ConsultaId")) == 0;
    const bool triage = FormHelpers::fieldText(ing, QStringLiteral("SinTriage")) == QLatin1String("S")
                        || FormHelpers::fieldInt(ing, QStringLiteral("Triage")) > 0;
    pnConsultaAmb->setVisible(tipo == QLatin1String("A"));
    lbConsultaAmb->setVisible(tipo == QLatin1String("A") && sinConsulta && FAutorizaMED);
    lbConsultaUrg->setVisible(tipo == QLatin1String("U") && triage && sinConsulta && FAutorizaMED);
    lbConsultaHosp->setVisible((tipo == QLatin1String("H") || tipo == QLatin1String("I") || tipo == QLatin1String("A"))
                               && sinConsulta && FAutorizaMED);
}

bool TfrmPatientAdmissionEdit::AsignarResponsable()
{
    TdmBase& dm = *dmData();
    const int usuario = sessionUser(dm);
    const int medico = FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("MedicoId"));
    if (medico > 0 && medico != usuario
        && MessageDlg(QStringLiteral("El paciente se encuentra actualmente bajo responsabilidad de otro Profesional. "
                                     "Confirma diligenciar la consulta médica cambiando el responsable del paciente?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        return false;
    TClientDataSet* tb = dmLocal->tbTrabajo;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AsignarMedicoUrgencia"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("UsuarioId"), usuario);
    tb->Close();
    call->getDataSet(tb);
    return true;
}

void TfrmPatientAdmissionEdit::abrirConsulta(const QString& ALibrary, const QString& AClass)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId), QStringLiteral("Operacion=0")};
    // The consultation reports to whoever opened this record (the episode hub).
    OpenNewForm(ALibrary, AClass, &params, doCloseForm, true);
}

void TfrmPatientAdmissionEdit::lbConsultaAmbClick()
{
    if (!AsignarResponsable())
        return;
    abrirConsulta(kPrograma, kClaseConsulta);
}

void TfrmPatientAdmissionEdit::lbConsultaClick()
{
    if (!AsignarResponsable())
        return;
    TClientDataSet* tb = dmLocal->tbTrabajo;
    QString library = FormHelpers::fieldText(tb, QStringLiteral("bplFile"));
    QString cls = FormHelpers::fieldText(tb, QStringLiteral("ClassForm"));
    if (library.isEmpty()) {
        library = kPrograma;
        cls = kClaseConsulta;
    }
    abrirConsulta(library, cls);
}
