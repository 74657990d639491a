#include "health/formengine/procedure/ProcedureAttentionForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/procedure/ProcedureSessions.h"
#include "health/formengine/procedure/SessionCodec.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

const QString kDetalle = QStringLiteral("tbDetalle");

} // namespace

CareEventSpec procedureAttentionSpec(const ProcedureMember& m)
{
    CareEventSpec spec{
        .className = text(m.className),
        .caption = text(m.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .defaultFormId = m.defaultFormId,
        .openMethod = QStringLiteral("getParamsProcNovedad"),
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Detalle"), kDetalle, QStringLiteral("tbProcFld")),
                        careTable(QStringLiteral("Variables"), QStringLiteral("tbVariable")),
                        careTable(QStringLiteral("Procedimiento"), QStringLiteral("tbRegistro"), QStringLiteral("tbProcFld")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataConsulta"),
        .saveMethod = QStringLiteral("guardarNovedadConsulta"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = text(m.reportCode),
        .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                           {QStringLiteral("Detalle"), kDetalle},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                           {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
        .lockNoun = m.lockNoun ? text(m.lockNoun) : QStringLiteral("la Consulta"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                   {.option = QStringLiteral("PRN"), .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}},
                   {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                   {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
                   {.option = QStringLiteral("ACT")}},
        .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::StampRecord},
        .attentionTime = false,
        .registroPage = m.summaryPage,
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
    if (m.orderInOpening)
        spec.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
                           careParam(CareParam::NovedadIn), careParam(CareParam::ItemId)};
    if (m.diagnosis)
        spec.diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")}};
    return spec;
}

ProcedureAttentionForm::ProcedureAttentionForm(const CareEventSpec& ASpec, const ProcedureMember& AMember,
                                               std::span<const LayoutRow> APages, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FMember(AMember)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    tsAtencion->setCaption(QStringLiteral("Resumen Atención"));
    if (auto* registrado = findChild<QLabel*>(QStringLiteral("lbNombreUsr")))
        registrado->setText(QStringLiteral("Registrado Por :"));
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    buildPages(RecordLayout(APages));
    buildSessionsPage();
    if (FMember.finalAssessment)
        buildFinalPage();
}

ProcedureAttentionForm::~ProcedureAttentionForm() = default;

void ProcedureAttentionForm::buildSessionsPage()
{
    tsEvolucion = addPage(QStringLiteral("tsEvolucion"), QStringLiteral(" Evoluciones "));
    acNuevoEvl = addAction(QStringLiteral("acNuevoEvl"), QStringLiteral("Nuevo Evolución"), QStringLiteral("new"), 0);
    acEditarEvl = addAction(QStringLiteral("acEditarEvl"), QStringLiteral("Modificar Evolución"), QStringLiteral("edit"), 1);
    for (Action* a : {acNuevoEvl, acEditarEvl})
        a->setExecuteHandler([this](Action& act) { acNuevoEvlExecute(act.Tag()); });
    acNuevoEvl->setUpdateHandler([this](Action& a) { a.setEnabled(acNuevoEvlEnabled()); });
    acEditarEvl->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarEvlEnabled()); });
    FSesiones = ProcedureSessions::build(tsEvolucion, {acNuevoEvl, acEditarEvl},
                                         FMember.caregiverSessions ? QStringLiteral("ResultadoCalc") : QStringLiteral("Resultado"));
    lbNombreProc = FSesiones.lbNombreProc;
    lbDescripcion = FSesiones.lbDescripcion;
    lbCantidad = FSesiones.lbCantidad;
    lbEjecutado = FSesiones.lbEjecutado;
    tvDatos = FSesiones.grid;
}

void ProcedureAttentionForm::buildFinalPage()
{
    static const LayoutRow kFinal[] = {
        {LayoutKind::Page, "tsValoracionFin", " Valoración Final "},
        {LayoutKind::Memo, "diagnosticofin", "Diagnóstico :", nullptr, 1},
        {LayoutKind::Memo, "valoracionfinal", "Valoración Final :", nullptr, 1},
    };
    buildPages(RecordLayout(kFinal));
    tsValoracionFin = findChild<TabSheet*>(QStringLiteral("tsValoracionFin"));
}

void ProcedureAttentionForm::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(tvDatos);
    // After the standard options: every row as high as its whole text, long lines wrapped.
    tvDatos->setUniformRowHeights(false);
    tvDatos->setWordWrap(true);
    if (TdmBase* dm = dmData())
        if (auto* bar = findChild<ToolBar*>(QStringLiteral("mnPaciente")))
            bar->setImages(dm->ilImages);
    if (FMember.diagnosis)
        if (auto* nombre = findChild<Label*>(QStringLiteral("NomDiagnosticoPpal")))
            nombre->setText(QString());
}

void ProcedureAttentionForm::beforeOpeningCall()
{
    QList<TFieldDef> fields = {{QStringLiteral("NomNum1"), ftString, 30},
                               {QStringLiteral("NomNum2"), ftString, 30},
                               {QStringLiteral("Modifica"), ftString, 1}};
    if (FMember.caregiverSessions) {
        for (const char* name : {"hbucal", "aoral", "meoral", "bpaciente", "tcama", "agenital", "cposicion", "aapoyo",
                                 "aentreten", "oactividad"})
            fields.append({QString::fromLatin1(name), ftMemo});
        fields.append({QStringLiteral("njornada"), ftString, 20});
        for (const char* name : {"ResultadoCalc", "recibido", "entregado"})
            fields.append({QString::fromLatin1(name), ftMemo});
        // Every session row, loaded or saved, is read into the caregiver's fields.
        dataset(kDetalle)->BeforePost = tbDetalleBeforePost;
    }
    dmLocal->addDataSet({.name = QStringLiteral("tbProcFld"), .fields = fields});
    dmLocal->addDataSet({.name = QStringLiteral("tbVariable")});
    dmLocal->addDataSet({.name = QStringLiteral("tbRegistro")});
}

void ProcedureAttentionForm::afterOpeningCall()
{
    // The psychology rule counts from the opening time itself: the data module's is not kept.
    if (!FMember.lockNoun)
        dmLocal->FFechaSys = QDateTime();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsEmpresa"), spec().serverClass);
        call->getDataSet(dmLocal->tbEmpresa);
    }
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    dsDetalle->SetDataSet(dataset(kDetalle));
    tvDatos->setDataSource(dsDetalle);
    if (FMember.orderInOpening)
        setSessionsEnabled(false);
}

void ProcedureAttentionForm::setSessionsEnabled(bool AEnabled)
{
    pcAtencion->setTabEnabled(pcAtencion->indexOf(tsEvolucion), AEnabled);
}

void ProcedureAttentionForm::ModificarRegistro()
{
    if (FMember.lockNoun) {
        CareEventForm::ModificarRegistro();
        return;
    }
    // Psychology: the author, and the time of care plus the edit time, unless the user
    // holds "ACT"; an admission of service type "E" is never locked.
    mnHistoria->setVisible(spec().historyBar);
    if (FHistorico)
        return;
    if (fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(spec().ownershipMessage);
    const double minutes = dmLocal->tbEmpresa->FieldByName(QStringLiteral("TiempoEvl"))->AsFloat();
    TField* atencion = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn"));
    if (minutes > 0 && atencion && !atencion->IsNull() && FFechaIni.isValid()
        && FFechaIni > atencion->AsDateTime().addMSecs(qint64(minutes * 60000.0))
        && ingresoText(QStringLiteral("TipoSerOt")) != QLatin1String("E"))
        throw AppError(QStringLiteral("No se permite modificar la Consulta después de %1 min(s) de registrada")
                           .arg(FormatFloat(QStringLiteral("0"), minutes)));
}

void ProcedureAttentionForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    ProcedureSessions::showHeader(FSesiones, dataset(QStringLiteral("tbRegistro")), dataset(kDetalle));
}

void ProcedureAttentionForm::CargarDatosForm()
{
    CareEventForm::CargarDatosForm();
    if (FMember.orderInOpening)
        setSessionsEnabled(true);
}

bool ProcedureAttentionForm::acNuevoEvlEnabled() const
{
    const QString estado = ingresoText(QStringLiteral("Estado"));
    return (FOperation == rcAdd || FOperation == rcMod) && acNuevoEvl->hasExecuteHandler()
           && (estado == QLatin1String("AC") || estado == QLatin1String("SU"));
}

bool ProcedureAttentionForm::acEditarEvlEnabled() const
{
    if (!dmLocal || !(FOperation == rcAdd || FOperation == rcMod) || ingresoText(QStringLiteral("Estado")) != QLatin1String("AC"))
        return false;
    TClientDataSet* detalle = dataset(kDetalle);
    return detalle->Active() && !detalle->IsEmpty() && fieldInt(detalle, QStringLiteral("ModificaId")) == FUsuarioId;
}

void ProcedureAttentionForm::acNuevoEvlExecute(int ATag)
{
    QPointer<ProcedureAttentionForm> self(this);
    ProcedureSessions::open(*this, text(FMember.sessionLibrary), text(FMember.sessionClass), ATag, FIngresoId, FNovedadId,
                            dataset(kDetalle), dataset(QStringLiteral("tbVariable")), [self](StringList& r) {
                                if (self)
                                    self->EvolucionEditFinish(self, r);
                            });
    if (self)
        acManager->updateNow();
}

void ProcedureAttentionForm::EvolucionEditFinish(QObject*, StringList& AParams)
{
    // The dialog's row belongs to the dialog: it is saved and copied here, before the
    // dialog is freed. A refused save goes back to the dialog's Aceptar, so the dialog
    // stays open with what was typed.
    if (AParams.count() == 0)
        return;
    TClientDataSet* session = getClientDataSet(AParams, QStringLiteral("Atencion"));
    if (session)
        ProcedureSessions::store(*dmLocal, spec().serverClass, FIngresoId, FNovedadId, session,
                                 int(getRecOperation(AParams)), dataset(kDetalle));
}

void ProcedureAttentionForm::tbDetalleBeforePost(TClientDataSet& ADetalle)
{
    TField* resultado = ADetalle.FindField(QStringLiteral("Resultado"));
    if (!resultado || resultado->AsString().isEmpty())
        return;
    const SessionCodec::CaregiverSession session = SessionCodec::decodeCaregiver(resultado->AsString());
    for (int i = 0; i < SessionCodec::kCaregiverCount; ++i) {
        const QString name = QString::fromLatin1(SessionCodec::kCaregiverMembers[size_t(i)]);
        // The dash form has no "recibido" and "entregado": those keep their value.
        if (!session.json && (i == 0 || i == SessionCodec::kCaregiverCount - 1))
            continue;
        if (TField* f = ADetalle.FindField(name))
            f->SetAsString(session.values[size_t(i)]);
    }
    if (TField* calc = ADetalle.FindField(QStringLiteral("ResultadoCalc")))
        calc->SetAsString(SessionCodec::caregiverSummary(session));
}
