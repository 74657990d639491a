// The admission record's appointment flows: the current appointments of a consultation
// patient offered in the chooser and the one chosen applied, and the admission made
// directly from a booked appointment.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/common/ServiceLine.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QPointer>

using serviceline::valueOf;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace {

QDateTime fieldDate(TClientDataSet* ds, const QString& name)
{
    const QVariant v = valueOf(ds, name.toLatin1().constData());
    return v.isValid() ? v.toDateTime() : QDateTime();
}

} // namespace

void TfrmPatientAdmissionEdit::InicializarCitaMedica()
{
    lbCita->setText(QString());
    TClientDataSet* ing = dmLocal->tbIngreso;
    putIngresoInEdit();
    if (!dbFechaEnt->isEnabled() && FFechaIni.isValid()) {
        serviceline::put(ing, "FechaEnt", naive::dateTime(FFechaIni.date()));
        serviceline::put(ing, "HoraEnt", naive::timeOnly(FFechaIni.time()));
    }
    serviceline::put(ing, "CitaId", QVariant());
}

void TfrmPatientAdmissionEdit::VerificarCitasMedicas()
{
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    InicializarCitaMedica();
    if (tipoSerId() != QLatin1String("E"))
        return;
    TClientDataSet* citas = dmLocal->tbCitas;
    {
        TTCPClientCall call(cn, QStringLiteral("getBeneCitasVigentes"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(dmLocal->tbIngreso, QStringLiteral("HistoriaId"))));
        // The patient chosen before may have left appointments here: never offered for this one.
        citas->Close();
        call->getDataSet(citas);
    }
    if (!citas->Active() || citas->IsEmpty())
        return;
    cn.CloseConexion();
    StringList params;
    params.addObject(QStringLiteral("Citas"), citas);
    QPointer<TfrmPatientAdmissionEdit> self(this);
    TfrmBase* chooser = CreateNewForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionCita"),
                                      &params, [self](QObject* s, StringList& r) {
                                          if (self)
                                              self->CitaMedicaFinish(s, r);
                                      });
    if (chooser)
        chooser->showModal();
}

void TfrmPatientAdmissionEdit::aplicarFechaCita()
{
    const QDateTime cita = fieldDate(dmLocal->tbCitas, QStringLiteral("FechaIni"));
    if (!cita.isValid() || !FFechaIni.isValid() || cita.date() <= FFechaIni.date())
        return;
    putIngresoInEdit();
    serviceline::put(dmLocal->tbIngreso, "FechaEnt", naive::dateTime(cita.date()));
    serviceline::put(dmLocal->tbIngreso, "HoraEnt", naive::timeOnly(cita.time()));
}

void TfrmPatientAdmissionEdit::mostrarCita()
{
    TClientDataSet* cita = dmLocal->tbCitas;
    lbCita->setText(fieldText(cita, QStringLiteral("NombreUsr")) + QChar(13) + QStringLiteral("PARA EL: ")
                    + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), fieldDate(cita, QStringLiteral("FechaIni")))
                    + QLatin1Char(' ') + fieldText(cita, QStringLiteral("Descripcion")));
}

void TfrmPatientAdmissionEdit::CitaMedicaFinish(QObject*, StringList& AParams)
{
    FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    lbCita->setText(QString());
    if (AParams.count() == 0 || !dmLocal)
        return;
    bool ok = false;
    const qint64 id = AParams.values(QStringLiteral("CitaId")).trimmed().toLongLong(&ok);
    TClientDataSet* cita = dmLocal->tbCitas;
    if (!cita->Active() || !cita->Locate(QStringLiteral("CitaId"), ok ? id : 0))
        return;
    aplicarFechaCita();
    TClientDataSet* ing = dmLocal->tbIngreso;
    putIngresoInEdit();
    const std::pair<const char*, const char*> fields[] = {
        {"CitaId", "CitaId"},       {"MedicoId", "PersonalId"},   {"CodigoUsr", "CodigoUsr"},
        {"NombreUsr", "NombreUsr"}, {"ContratoId", "ContratoId"}, {"AutorizaNro", "AutorizaNro"},
        {"Observacion", "Descripcion"}, {"ProgPyPId", "ProgPyPId"}};
    for (const auto& [to, from] : fields)
        serviceline::put(ing, to, valueOf(cita, from));
    if (dmLocal->tbContrato->Active())
        dmLocal->tbContrato->Locate(QStringLiteral("ContratoId"), fieldLargeInt(ing, QStringLiteral("ContratoId")));
    mostrarCita();
    AgregarConsultaDetalle();
}

void TfrmPatientAdmissionEdit::CrearIngresoDesdeCita()
{
    TClientDataSet* cita = dmLocal->tbCitas;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaBeneficiario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CitaId"), FCitaId);
        call->getDataSet(cita);
        call->getDataSet(dmLocal->tbBenefici, nullptr, QStringLiteral("Beneficiario"), false, true);
    }
    if (!cita->Active() || cita->IsEmpty())
        throw AppError(QStringLiteral("No es posible registrar el paciente. No se encontró la cita médica"));
    TClientDataSet* ing = dmLocal->tbIngreso;
    if (dmLocal->tbBenefici->Active() && !dmLocal->tbBenefici->IsEmpty())
        UpdateRecordCDS(dmLocal->tbBenefici, ing, rcMod);
    putIngresoInEdit();
    ClinicalDataModule::admissionRowBeforePost(*ing);
    setControlReadOnly(pnContrato, false);
    VerificarDatosSexo();
    VerificarTipoAtencion(fieldText(ing, QStringLiteral("TipoAtenId")));
    lbCita->setText(QString());
    aplicarFechaCita();
    putIngresoInEdit();
    const std::pair<const char*, const char*> fields[] = {
        {"CitaId", "CitaId"}, {"SedeId", "SedeId"}, {"MedicoId", "PersonalId"}, {"CodigoUsr", "CodigoUsr"},
        {"NombreUsr", "NombreUsr"}};
    for (const auto& [to, from] : fields)
        serviceline::put(ing, to, valueOf(cita, from));
    if (fieldLargeInt(cita, QStringLiteral("ContratoId")) > 0) {
        serviceline::put(ing, "ContratoId", valueOf(cita, "ContratoId"));
        if (dmLocal->tbContrato->Active())
            dmLocal->tbContrato->Locate(QStringLiteral("ContratoId"), fieldLargeInt(cita, QStringLiteral("ContratoId")));
    }
    if (!fieldText(cita, QStringLiteral("AutorizaNro")).isEmpty())
        serviceline::put(ing, "AutorizaNro", valueOf(cita, "AutorizaNro"));
    if (fieldLargeInt(cita, QStringLiteral("ProgPyPId")) > 0)
        serviceline::put(ing, "ProgPyPId", valueOf(cita, "ProgPyPId"));
    mostrarCita();
    lbTratamientos->show();
    AgregarConsultaDetalle();
}
