// The admission record opened read-only as a launcher of the admission's consultation:
// the links the view mode shows and the change of the responsible professional.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/ServiceLine.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

using namespace PatientAdmissionRights;

namespace {

const QString kClaseConsulta = QStringLiteral("TfrmPatientAdmissionCons");
const QString kOtroResponsable = QStringLiteral(
    "El paciente se encuentra actualmente bajo responsabilidad de otro Profesional. Confirma diligenciar la consulta "
    "médica cambiando el responsable del paciente?");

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
    lbActoQx->setVisible(tipo == QLatin1String("A") && !sinConsulta && FAutorizaMED);
    lbTriage->setVisible(tipo == QLatin1String("U") && FormHelpers::fieldText(ing, QStringLiteral("SinTriage")) != QLatin1String("S")
                         && FormHelpers::fieldInt(ing, QStringLiteral("Triage")) == 0 && FAutorizaTRG);
    const int cita = FormHelpers::fieldInt(ing, QStringLiteral("CitaId"));
    lbCita->setVisible(cita > 0);
    lbCita->setText(cita > 0 ? QStringLiteral("CITA MÉDICA: ") + QString::number(cita) : QString());
}

bool TfrmPatientAdmissionEdit::AsignarResponsable()
{
    TdmBase& dm = *dmData();
    const int usuario = sessionUser(dm);
    const int medico = FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("MedicoId"));
    if (medico > 0 && medico != usuario
        && MessageDlg(kOtroResponsable, mtConfirmation, mbYesNo)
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

// ---------------------------------------------------------------- surgical act, triage, service rows

void TfrmPatientAdmissionEdit::abrirFormaServidor(const QString& ALibrary, const QString& AClass, StringList& AParams)
{
    // A class the server names opens only when it is a clinical event form.
    FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
    OpenNewForm(ALibrary, AClass, &AParams, doCloseForm, true);
}

void TfrmPatientAdmissionEdit::lbTriageClick()
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId), QStringLiteral("Operacion=0")};
    OpenNewForm(kPrograma, QStringLiteral("TfrmPatientAdmissionTrig"), &params, doCloseForm, true);
}

void TfrmPatientAdmissionEdit::lbActoQxClick()
{
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TClientDataSet* tb = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(cn, QStringLiteral("getFormActoQx"), QStringLiteral("THospital"));
        // The act's form and record alone: a reply without them takes none an earlier
        // look-up left in the work tables.
        takeReplyTable(cn, tb, nullptr, QStringLiteral("result"), true, true);
    }
    if (!tb->Active() || tb->IsEmpty())
        throw AppError(QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un servicio para "
                                      "registrar el Acto Quirúrgico"));
    const QString library = FormHelpers::fieldText(tb, QStringLiteral("bplFile"));
    const QString cls = FormHelpers::fieldText(tb, QStringLiteral("ClassForm"));
    const QString producto = FormHelpers::fieldText(tb, QStringLiteral("ProductoId"));
    if (cls.isEmpty())
        throw AppError(QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un Formulario para "
                                      "registrar el Acto Quirúrgico"));
    TClientDataSet* evento = dmLocal->tbDetalleTmp;
    {
        TTCPClientCall call(cn, QStringLiteral("getNovedadDetalleIn"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), 2);
        takeReplyTable(cn, evento, nullptr, QStringLiteral("result"), true, true);
    }
    const bool existe = evento->Active() && !evento->IsEmpty();
    const int novedad = existe ? FormHelpers::fieldInt(evento, QStringLiteral("NovedadId")) : 0;
    cn.CloseConexion();
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("Operacion=") + QString(existe ? QStringLiteral("1") : QStringLiteral("0")),
                      QStringLiteral("NovedadId=") + QString::number(novedad), QStringLiteral("NovedadIn=2"),
                      QStringLiteral("ProductoId=") + producto};
    abrirFormaServidor(library, cls, params);
}

bool TfrmPatientAdmissionEdit::enlaceServicio(const QVariant& ATipoRegId, const QVariant& AFormId) const
{
    const QString tipo = ATipoRegId.isValid() && !ATipoRegId.isNull() ? ATipoRegId.toString() : QString();
    if (tipo != QLatin1String("C") && tipo != QLatin1String("Q"))
        return false;
    if (!FAutorizaMED && !FAutorizaAYD && !FAutorizaLAB)
        return false;
    const int form = AFormId.isValid() && !AFormId.isNull() ? AFormId.toInt() : 0;
    const bool abierto = FormHelpers::fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) == QLatin1String("AC");
    // The form 175 opens only on a closed admission, every other one only on an open one.
    return form == 175 ? !abierto : abierto;
}

void TfrmPatientAdmissionEdit::bindServiceLinks()
{
    GridColumn* link = tvCaptura->columnByName(QStringLiteral("colCapOperacion"));
    link->OnGetDisplayText = [this](const GridRecord& r, QString& text) { tvCapturaOperacionGetDisplayText(r, text); };
    tvCaptura->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return tvCapturaMouseMove(r, c); };
    tvCaptura->OnGetContentStyle = [this, link](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && c == link ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    connect(tvCaptura, &QAbstractItemView::clicked, this, [this, link](const QModelIndex& index) {
        if (tvCaptura->columnAt(index.column()) == link)
            guarded([this] { tvCapturaCellClick(); });
    });
}

void TfrmPatientAdmissionEdit::tvCapturaOperacionGetDisplayText(const GridRecord& ARecord, QString& AText)
{
    const bool enlace =
        dmLocal && enlaceServicio(ARecord.Values(QStringLiteral("TipoRegId")), ARecord.Values(QStringLiteral("FormID")));
    AText = enlace ? QStringLiteral("Ver / Diligenciar") : QString();
}

Qt::CursorShape TfrmPatientAdmissionEdit::tvCapturaMouseMove(const GridRecord& ARecord, GridColumn* AColumn)
{
    const QString tipo = ARecord.Values(QStringLiteral("TipoRegId")).toString();
    const QVariant concepto = ARecord.Values(QStringLiteral("Concepto"));
    return AColumn == tvCaptura->columnByName(QStringLiteral("colCapOperacion"))
                   && (tipo == QLatin1String("C") || tipo == QLatin1String("Q")) && concepto.isValid()
                   && !concepto.toString().isEmpty()
               ? Qt::PointingHandCursor
               : Qt::ArrowCursor;
}

void TfrmPatientAdmissionEdit::tvCapturaCellClick()
{
    TClientDataSet* det = dmLocal->tbDetalle;
    if (!det->Active() || det->IsEmpty()
        || !enlaceServicio(serviceline::valueOf(det, "TipoRegId"), serviceline::valueOf(det, "FormID")))
        return;
    const int novedadIn = FormHelpers::fieldInt(det, QStringLiteral("NovedadId"));
    const int item = FormHelpers::fieldInt(det, QStringLiteral("ItemId"));
    const int producto = FormHelpers::fieldInt(det, QStringLiteral("ProductoId"));
    if (item == 0)
        return;
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TClientDataSet* tb = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(cn, QStringLiteral("getFormItemRegistroNov"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), novedadIn);
        call->AddParam(QStringLiteral("ItemId"), item);
        // This service's form alone: a reply without it opens none, never the form another
        // look-up left in the work table.
        takeReplyTable(cn, tb, nullptr, QStringLiteral("result"), true, true);
    }
    TdmBase& dm = *dmData();
    const int medico = FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("MedicoId"));
    if (FormHelpers::fieldText(tb, QStringLiteral("Consulta")) == QLatin1String("S") && medico > 0
        && sessionUser(dm) != medico
        && MessageDlg(kOtroResponsable, mtConfirmation, mbYesNo) != mrYes)
        return;
    const QString cls = FormHelpers::fieldText(tb, QStringLiteral("ClassForm"));
    if (!tb->Active() || tb->IsEmpty() || cls.isEmpty())
        throw AppError(QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario asociado al "
                                      "Servicio / procedimiento seleccionado"));
    const int novedadDet = FormHelpers::fieldInt(tb, QStringLiteral("NovedadDet"));
    const QString library = FormHelpers::fieldText(tb, QStringLiteral("bplFile"));
    StringList params{
        QStringLiteral("IngresoId=") + QString::number(FIngresoId),
        QStringLiteral("NovedadId=") + QString::number(novedadDet),
        QStringLiteral("Operacion=") + QString(novedadDet != 0 ? QStringLiteral("1") : QStringLiteral("0")),
        QStringLiteral("FormId=") + FormHelpers::fieldText(tb, QStringLiteral("FormId")),
        QStringLiteral("NovedadIn=") + QString::number(novedadIn),
        QStringLiteral("ItemId=") + QString::number(item),
        QStringLiteral("ProductoId=") + QString::number(producto),
        QStringLiteral("TipoConsId=") + QString::number(FormHelpers::fieldInt(tb, QStringLiteral("TipoConsId")))};
    {
        // The server checks the professional for the service; its refusal opens nothing.
        TTCPClientCall call(cn, QStringLiteral("VerificarProfIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("ProductoId"), producto);
        call->ExecuteUpdate();
    }
    cn.CloseConexion();
    abrirFormaServidor(library, cls, params);
}
