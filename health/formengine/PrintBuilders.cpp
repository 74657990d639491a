#include "health/formengine/PrintBuilders.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/StoredLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QScopeGuard>

#include <optional>

namespace PrintBuilders {

namespace {

constexpr Step call(const char* method, Args args = Args::IngNov, const char* cls = "")
{
    return {Op::Call, method, "", cls, args};
}
constexpr Step rebuild(const char* member, const char* dataset, const char* tmpl = "")
{
    return {Op::Rebuild, member, dataset, tmpl};
}
constexpr Step fill(const char* member, const char* dataset) { return {Op::Fill, member, dataset}; }
constexpr Step mergeCodigo(const char* member, const char* dataset) { return {Op::MergeCodigo, member, dataset}; }
constexpr Step mergeLab(const char* member, const char* dataset) { return {Op::MergeLab, member, dataset}; }
constexpr Step layout(const char* target = "") { return {Op::Layout, "", target}; }
constexpr Step diagnoses() { return {Op::Diagnoses}; }
constexpr Step order(const char* fields, const char* dataset) { return {Op::Order, fields, dataset}; }
constexpr Step stopIfEmpty(const char* dataset) { return {Op::StopIfEmpty, "", dataset}; }
constexpr Step bind(const char* name, const char* dataset) { return {Op::Bind, name, dataset}; }

// The reads every builder shares.
#define HEADER_PAIR rebuild("Ingreso", "tbIngreso", "tbIngresoFld"), rebuild("Novedad", "tbNovedad")
#define FORM_DATA rebuild("", "tbDatosForm")
#define PRINT_CALL call("getNovedadConsultaImpr"), rebuild("Detalle", "tbDetalle")
#define PRINT_CALL_FIRST call("getNovedadConsultaImpr"), rebuild("Empresa", "tbEmpresa"), rebuild("Detalle", "tbDetalle")
#define BIND_HEADER bind("Empresa", "tbEmpresa"), bind("Ingreso", "tbIngreso"), bind("Novedad", "tbNovedad")

const Step kConsulta[] = {
    call("getParamsFormConsulta"), HEADER_PAIR, fill("Sistema", "tbSistema"), fill("Zonas", "tbFisico"),
    call("getNovedadDataConsulta"), FORM_DATA, mergeCodigo("Fisico", "tbFisico"), mergeCodigo("Sistema", "tbSistema"),
    PRINT_CALL,
    bind("Empresa", "tbEmpresa"), bind("Detalle", "tbDetalle"), bind("Ingreso", "tbIngreso"), bind("Novedad", "tbNovedad"),
    layout(), bind("Atencion", "tbAtencion"), bind("Sistema", "tbSistema"), bind("Fisico", "tbFisico"),
    bind("Notas", "tbNotas"),
};

const Step kPsicologiaEsp[] = {
    call("getParamsFormConsulta", Args::IngNovForm), HEADER_PAIR,
    call("getNovedadDataConsulta"), FORM_DATA, rebuild("Fisico", "tbFisico"), rebuild("Sistema", "tbSistema"),
    PRINT_CALL,
    call("getNotaclinicaIngreso", Args::NotasClinicas), rebuild("", "tbTrabajo"),
    BIND_HEADER, bind("Ordenes", "tbDetalle"), layout(), bind("Atencion", "tbAtencion"), bind("Sistema", "tbSistema"),
    bind("Fisico", "tbFisico"), bind("Notas", "tbTrabajo"),
};

const Step kTrabajoSocial[] = {
    call("getParamsFormConsulta", Args::IngNovForm), HEADER_PAIR, fill("Riesgo", "tbRiesgo"), fill("Protector", "tbProtector"),
    call("getNovedadDataConsulta", Args::IngNovForm), FORM_DATA, mergeCodigo("Riesgo", "tbRiesgo"),
    mergeCodigo("Protector", "tbProtector"),
    PRINT_CALL,
    BIND_HEADER, bind("Ordenes", "tbDetalle"), layout(), bind("Atencion", "tbAtencion"), bind("Riesgo", "tbRiesgo"),
    bind("Protector", "tbProtector"),
};

// Psychology, physiotherapy, nutrition, occupational therapy and the psychology intake.
const Step kConsultaOrdenes[] = {
    call("getParamsFormConsulta", Args::IngNovForm), HEADER_PAIR,
    call("getNovedadDataConsulta"), FORM_DATA,
    PRINT_CALL,
    BIND_HEADER, bind("Ordenes", "tbDetalle"), layout(), bind("Atencion", "tbAtencion"),
};

// The interconsultation and the three evolutions.
const Step kSalida[] = {
    call("getParamsFormSalida"), HEADER_PAIR,
    call("getNovedadDataConsulta"), FORM_DATA,
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"),
};

const Step kNeurologia[] = {
    call("getParamsFormSalida"), HEADER_PAIR,
    call("getNovedadDataForm"), FORM_DATA,
    PRINT_CALL,
    BIND_HEADER, bind("Detalle", "tbDetalle"), layout(), bind("Atencion", "tbAtencion"),
};

const Step kTerapiaNeural[] = {
    call("getParamsFormNovedad", Args::IngNovGastr), HEADER_PAIR,
    call("getDatosEmpresa", Args::None), rebuild("", "tbEmpresa"),
    call("getNovedadDataForm", Args::IngNovGastr), FORM_DATA, rebuild("TablaPrm", "tbDetalle"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Hallazgo", "tbDetalle"),
};

const Step kCitologia[] = {
    call("getParamsFormNovedad"), HEADER_PAIR, rebuild("Empresa", "tbEmpresa"),
    call("getNovedadDataForm"), FORM_DATA,
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"),
};

const Step kPrenatal[] = {
    call("getParamsFormPyPrenatal"), HEADER_PAIR, rebuild("Empresa", "tbEmpresa"), fill("Zonas", "tbFisico"),
    fill("Habitos", "tbHabito"), fill("Zung", "tbZung"), rebuild("Productos", "tbHijos"),
    rebuild("Laboratorio", "tbLaboratorio", "tbDetalleFld"),
    call("getNovedadDataPyPrenatal"), FORM_DATA,
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Habitos", "tbHabito"),
    bind("Zung", "tbZung"), bind("Hijos", "tbHijos"), bind("Laboratorio", "tbLaboratorio"),
};

const Step kRecienNacido[] = {
    call("getParamsFormMenor2"), HEADER_PAIR, rebuild("PlanVacunas", "tbVacuna", "tbVacunaFld"),
    rebuild("Empresa", "tbEmpresa"),
    call("getNovedadDataPyPMenor"), FORM_DATA, rebuild("Fisico", "tbFisico"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Vacunas", "tbVacuna"),
};

const Step kCronicos[] = {
    call("getParamsFormDiabetes", Args::IngNovForm), HEADER_PAIR, fill("Zonas", "tbFisico"), fill("Habitos", "tbHabito"),
    fill("EduSalud", "tbEduSalud"), rebuild("Laboratorio", "tbLaboratorio", "tbDetalleFld"),
    call("getNovedadDataDiabetes", Args::IngNovForm), FORM_DATA, mergeCodigo("Habitos", "tbHabito"),
    mergeCodigo("Fisico", "tbFisico"), mergeCodigo("EduSalud", "tbEduSalud"), mergeLab("Laboratorio", "tbLaboratorio"),
    PRINT_CALL,
    BIND_HEADER, bind("Ordenes", "tbDetalle"), layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"),
    bind("EduSalud", "tbEduSalud"), bind("Habitos", "tbHabito"), bind("Laboratorio", "tbLaboratorio"),
};

#define BIND_JOVEN                                                                                                    \
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Habitos", "tbHabito"),    \
        bind("Tanner", "tbTaner"), bind("Detalle", "tbDetalle"), bind("Laboratorio", "tbLaboratorio"),                  \
        bind("Vacunas", "tbVacuna")

const Step kVejez[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormPyPJoven", Args::IngNovForm), HEADER_PAIR, fill("Zonas", "tbFisico"), fill("Habitos", "tbHabito"),
    fill("Taner", "tbTaner"), rebuild("Laboratorio", "tbLaboratorio", "tbDetalleFld"),
    rebuild("PlanVacunas", "tbVacuna", "tbVacunaFld"),
    call("getNovedadDataPyPJoven"), FORM_DATA,
    BIND_JOVEN,
};

const Step kJoven[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormPyPJoven", Args::IngNovForm124), HEADER_PAIR, fill("Habitos", "tbHabito"), fill("Taner", "tbTaner"),
    call("getNovedadDataPyPJoven"), FORM_DATA, mergeCodigo("Habitos", "tbHabito"), rebuild("Fisico", "tbFisico"),
    rebuild("Laboratorio", "tbLaboratorio"), rebuild("Vacunas", "tbVacuna"),
    BIND_JOVEN,
};

const Step kPrimeraInfancia[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormPrimeraInf", Args::IngNovForm), HEADER_PAIR, rebuild("PlanVacunas", "tbVacuna", "tbVacunaFld"),
    fill("Zonas", "tbFisico"), rebuild("Escala", "tbEscala", "tbEscalaFld"),
    call("getNovedadDataPrimeraInf"), FORM_DATA, mergeCodigo("Fisico", "tbFisico"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Vacunas", "tbVacuna"),
    bind("Escala", "tbEscala"), bind("Detalle", "tbDetalle"),
};

const Step kInfancia[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormInfancia", Args::IngNovForm), HEADER_PAIR, fill("Zonas", "tbFisico"), fill("Taner", "tbTaner"),
    rebuild("Laboratorio", "tbLaboratorio", "tbDetalleFld"), rebuild("PlanVacunas", "tbVacuna", "tbVacunaFld"),
    call("getNovedadDataInfancia"), FORM_DATA, mergeCodigo("Fisico", "tbFisico"), mergeLab("Laboratorio", "tbLaboratorio"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Tanner", "tbTaner"),
    bind("Detalle", "tbDetalle"), bind("Laboratorio", "tbLaboratorio"), bind("Vacunas", "tbVacuna"),
};

const Step kAdolescencia[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormAdolc", Args::IngNovForm), HEADER_PAIR, fill("Taner", "tbTaner"),
    call("getNovedadDataAdolc"), FORM_DATA, rebuild("Laboratorio", "tbLaboratorio"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Tanner", "tbTaner"), bind("Detalle", "tbDetalle"),
    bind("Laboratorio", "tbLaboratorio"),
};

const Step kAdultez[] = {
    PRINT_CALL_FIRST,
    call("getParamsFormAdultez", Args::IngNovForm), HEADER_PAIR,
    call("getNovedadDataAdultez"), FORM_DATA, rebuild("Fisico", "tbFisico"), rebuild("Laboratorio", "tbLaboratorio"),
    BIND_HEADER, layout(), bind("Atencion", "tbAtencion"), bind("Fisico", "tbFisico"), bind("Detalle", "tbDetalle"),
    bind("Laboratorio", "tbLaboratorio"),
};

const Step kProcedimiento[] = {
    call("getParamsProcNovedad", Args::Periodo), rebuild("Ingreso", "tbIngreso", "tbIngresoFld"),
    rebuild("Detalle", "tbDetalle", "tbProcFld"), rebuild("Procedimiento", "tbRegistro", "tbProcFld"),
    stopIfEmpty("tbDetalle"),
    bind("Empresa", "tbEmpresa"), bind("Ingreso", "tbIngreso"), bind("Procedimiento", "tbRegistro"),
    bind("Detalle", "tbDetalle"),
};

const Step kLaboratorio[] = {
    call("getParamsFormConsulta", Args::IngNovForm), HEADER_PAIR,
    call("getLaboratorioImpr", Args::IngNov, "THospitalInf"), rebuild("Variables", "tbVariables"),
    rebuild("Resultado", "tbTrabajo"), rebuild("Empresa", "tbEmpresa"),
    BIND_HEADER, bind("Resultado", "tbTrabajo"), bind("Variables", "tbVariables"),
};

// The notes of one type in the printing period, over the admission's header.
const Step kNotasEnf[] = {
    call("getNotasIngreso", Args::NotasEnf), rebuild("", "tbDetalle", "tbDetalleFld"),
    rebuild("Ingreso", "tbIngreso", "tbIngresoFld"), stopIfEmpty("tbDetalle"),
    bind("Empresa", "tbEmpresa"), bind("Ingreso", "tbIngreso"), bind("Notas", "tbDetalle"),
};
const Step kNotasHisCli[] = {
    call("getNotasIngreso", Args::NotasHisCli), rebuild("", "tbDetalle", "tbDetalleFld"),
    rebuild("Ingreso", "tbIngreso", "tbIngresoFld"), stopIfEmpty("tbDetalle"),
    bind("Empresa", "tbEmpresa"), bind("Ingreso", "tbIngreso"), bind("Notas", "tbDetalle"),
};

// One management plan: its event row with the consultation's diagnoses, its form data
// laid out into the one-row view, and its order lines.
const Step kPlanManejo[] = {
    call("getPlanManejoParams"), HEADER_PAIR, rebuild("Consulta", "tbAtencion"), diagnoses(),
    call("getNovedadDataOrden"), FORM_DATA, rebuild("Detalle", "tbDetalle", "tbPlanFld"),
    layout("tbTrabajo"),
    bind("Empresa", "tbEmpresa"), bind("Ingreso", "tbIngreso"), bind("Atencion", "tbTrabajo"),
    bind("Novedad", "tbNovedad"), bind("Detalle", "tbDetalle"),
    order("GrupoSerId;EspecialId;NivelComp", "tbDetalle"),
};

const BuilderSpec kNotasEnfermeria{"", "Notas de Enfermería", "", "PATIENTADMISSIONNOTE", kNotasEnf};
const BuilderSpec kNotasHistoria{"", "Notas de Historia Clínica", "", "PATIENTADMISSIONNOTM", kNotasHisCli};
const BuilderSpec kPlan{"", "Plan de Manejo", "TfrmPatientAdmissionOrdn", "PATIENTADMISSIONORDN", kPlanManejo,
                        {.dataset = "tbNovedad", .field = "TipoOrden", .value = "M", .code = "PATIENTADMISSIONMATR"}};

#undef HEADER_PAIR
#undef FORM_DATA
#undef PRINT_CALL
#undef PRINT_CALL_FIRST
#undef BIND_HEADER
#undef BIND_JOVEN

const BuilderSpec kBuilders[] = {
    {"TFRMPATIENTADMISSIONCONS", "Consulta Médica", "TfrmPatientAdmissionCons", "PATIENTADMISSIONCONS", kConsulta},
    {"TFRMPATIENTSAFETYFORMSSOAP", "Evolución Médica", "TfrmPatientSafetyFormsSoap", "PATIENTSAFETYFORMSEV", kSalida},
    {"TFRMPATIENTADMISSIONEVOL", "Evolución Médica", "TfrmPatientAdmissionEvol", "PATIENTADMISSIONEVOL", kSalida},
    {"TFRMSPECIALTYRECORDFORMSEVOL", "Evolución Médica", "TfrmSpecialtyRecordFormsEvol", "PATIENTADMISSIONEVOL", kSalida},
    {"TFRMMORBIDITYFORMSCRON", "Diabetes / Hipertensión", "TfrmMorbidityFormsCron", "PATIENTADMISSIONHTA2", kCronicos},
    {"TFRMCLINICALRECORDFORMSPSIC", "Consulta Psicología", "TfrmClinicalRecordFormsPsic", "PATIENTADMISSIONPSIC", kConsultaOrdenes},
    {"TFRMCLINICALRECORDFORMSOCUP", "Terapia Ocupacional", "TfrmClinicalRecordFormsOcup", "PATIENTADMISSIONOCUP", kConsultaOrdenes},
    {"TFRMCLINICALRECORDFORMSPROC", "Procedimiento", "", "CLINICALRECORDFORMSP2", kProcedimiento},
    {"TFRMPATIENTADMISSIONICNS", "Inter-Consulta", "TfrmPatientAdmissionICns", "PATIENTADMISSIONICNS", kSalida},
    {"TFRMPATIENTSAFETYFORMSCARD", "Riesgo Cardiovascular", "TfrmPatientSafetyFormsCard", "PATIENTSAFETYFORMSCARD", kConsulta},
    {"TFRMMORBIDITYFORMSNEUR", "Consulta Médica", "TfrmMorbidityFormsNeur", "MORBIDITYFORMSNEURO", kNeurologia},
    {"TFRMSPECIALTYRECORDFORMSTSOC", "Trabajo Social", "TfrmSpecialtyRecordFormsTSoc", "PATIENTADMISSIONTSOC", kTrabajoSocial},
    {"TFRMSPECIALTYRECORDFORMSVPSI", "valoración inicial de la consulta psicología", "TfrmSpecialtyRecordFormsVpsi",
     "PATIENTADMISSIONVPSI", kConsultaOrdenes},
    {"TFRMCLINICALRECORDFORMSLAB", "Resultado Laboratorio", "", "CLINICALRECORDFORMSAD", kLaboratorio},
    {"TFRMCLINICALRECORDFORMSFIST", "Consulta FisioTerapia", "TfrmClinicalRecordFormsFist", "PATIENTADMISSIONFIST", kConsultaOrdenes},
    {"TFRMCLINICALRECORDFORMSNUTR", "Nutrición y Dietética", "TfrmClinicalRecordFormsNutr", "PATIENTADMISSIONNUTR", kConsultaOrdenes},
    {"TFRMCAREROUTEFORMSPINF", "Atención Primera Infancia", "TfrmCareRouteFormsPInf", "CAREROUTEFORMSPINF", kPrimeraInfancia},
    {"TFRMCAREROUTEFORMSINFC", "Infancia", "TfrmCareRouteFormsInfc", "PATIENTADMISSIONINFC", kInfancia},
    {"TFRMCLINICALRECORDFORMSCITO", "Citología", "TfrmClinicalRecordFormsCito", "PATIENTADMISSIONCITO", kCitologia},
    {"TFRMCAREROUTEFORMSVEJZ", "Atención vejez", "TfrmCareRouteFormsVEjz", "CAREROUTEFORMSVEJZ", kVejez},
    {"TFRMPREVENTIONFORMSPREN", "Control Prenatal", "TfrmPreventionFormsPreN", "PATIENTADMISSIONPREN", kPrenatal},
    {"TFRMPREVENTIONFORMSMEN2", "Atención al Recién Nacido", "TfrmPreventionFormsMen2", "PATIENTADMISSIONMEN2", kRecienNacido},
    {"TFRMCAREROUTEFORMSADOL", "Atención al Adolescente", "TfrmCareRouteFormsAdol", "PATIENTADMISSIONADOL", kAdolescencia},
    {"TFRMCAREROUTEFORMSAJVN", "Atención al joven", "TfrmCareRouteFormsAJvn", "CAREROUTEFORMSJV", kJoven},
    {"TFRMCAREROUTEFORMSADLT", "Adultez", "TfrmCareRouteFormsAdlt", "CAREROUTEFORMSADLT", kAdultez},
    {"TFRMSPECIALTYRECORDFORMSPSIC", "Consulta Psicología", "TfrmSpecialtyRecordFormsPsic", "SPECIALTYRECORDFORMSPSIC", kPsicologiaEsp},
    {"TFRMCLINICALHISTORYFORMSPRN2", "Control Prenatal", "TfrmClinicalHistoryFormsPrn2", "CLINICALHISTORYFORMSPREN", kPrenatal},
    {"TFRMPATIENTSAFETYFORMSNEUR", "Terapia Neural", "TfrmPatientSafetyFormsNeur", "PATIENTSAFETYFORMSNEUR", kTerapiaNeural},
};

const QList<TFieldDef>& catalogueFields()
{
    static const QList<TFieldDef> f{{QStringLiteral("Codigo"), ftString, 8}, {QStringLiteral("Nombre"), ftString, 120},
                                    {QStringLiteral("Indicador"), ftString, 2}, {QStringLiteral("Resultado"), ftMemo}};
    return f;
}

TClientDataSet& need(Context& c, const char* name)
{
    TClientDataSet* ds = c.dataset ? c.dataset(QString::fromLatin1(name)) : nullptr;
    if (!ds)
        throw AppError(QStringLiteral("No existe el conjunto de datos %1.").arg(QString::fromLatin1(name)));
    return *ds;
}

// A fixed-field catalogue back to its own fields and no rows (a builder before may
// have rebuilt it from a reply).
void resetCatalogue(TClientDataSet& ds, const QList<TFieldDef>& fields)
{
    ds.Close();
    ds.FieldDefs().Clear();
    for (const TFieldDef& f : fields)
        ds.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    ds.CreateDataSet();
}

} // namespace

std::span<const BuilderSpec> builders() { return kBuilders; }

const BuilderSpec* notesBuilder(int ATipoNovId)
{
    switch (ATipoNovId) {
    case 7:
        return &kNotasEnfermeria;
    case 19:
        return &kNotasHistoria;
    default:
        return nullptr;
    }
}

const BuilderSpec& planBuilder() { return kPlan; }

const BuilderSpec* findBuilder(const QString& AUpperClass)
{
    for (const BuilderSpec& b : kBuilders)
        if (AUpperClass == QLatin1String(b.classForm))
            return &b;
    return nullptr;
}

namespace {

QList<TFieldDef> fixedFieldsOf(const QString& name)
{
    if (name == QLatin1String("tbTaner"))
        return {{QStringLiteral("Codigo"), ftString, 8}, {QStringLiteral("Nombre"), ftString, 120},
                {QStringLiteral("ValorCar"), ftMemo}, {QStringLiteral("Mamas"), ftMemo}, {QStringLiteral("Vello"), ftMemo}};
    if (name == QLatin1String("tbZung"))
        return {{QStringLiteral("Codigo"), ftString, 8}, {QStringLiteral("Nombre"), ftString, 120},
                {QStringLiteral("ValorCar"), ftMemo}, {QStringLiteral("ValorInt"), ftInteger},
                {QStringLiteral("Resultado"), ftInteger}, {QStringLiteral("Indicador"), ftInteger}};
    return catalogueFields();
}

// The consultation's diagnosis codes and names onto the event row, stored; a field
// either side lacks is left alone.
void copyDiagnoses(TClientDataSet& AConsulta, TClientDataSet& ANovedad)
{
    if (!AConsulta.Active() || !ANovedad.Active() || ANovedad.IsEmpty())
        return;
    const bool conConsulta = !AConsulta.IsEmpty();
    ANovedad.Edit();
    for (const char* base : {"DiagnostSal", "NombreDiag"})
        for (const char* n : {"", "1", "2", "3"}) {
            const QString name = QString::fromLatin1(base) + QString::fromLatin1(n);
            TField* to = ANovedad.FindField(name);
            TField* from = AConsulta.FindField(name);
            if (!to || !from)
                continue;
            if (conConsulta && !from->IsNull())
                copyFieldValue(from, to);
            else
                to->Clear();
        }
    ANovedad.Post();
}

QString reportCode(const BuilderSpec& ASpec, Context& c)
{
    const CodeWhen& w = ASpec.when;
    if (*w.dataset) {
        TClientDataSet& ds = need(c, w.dataset);
        TField* f = ds.Active() ? ds.FindField(QString::fromLatin1(w.field)) : nullptr;
        if (f && !ds.IsEmpty() && f->AsString() == QLatin1String(w.value))
            return QString::fromLatin1(w.code);
    }
    return QString::fromLatin1(ASpec.code);
}

} // namespace

void addWorkDataSets(ModuleData& AHolder)
{
    for (const char* n : {"tbSistema", "tbFisico", "tbHabito", "tbEduSalud", "tbRiesgo", "tbProtector", "tbTaner", "tbZung"})
        AHolder.addDataSet({.name = QString::fromLatin1(n), .fields = fixedFieldsOf(QString::fromLatin1(n))});
    for (const char* n : {"tbLaboratorio", "tbHijos", "tbVacuna", "tbEscala", "tbRegistro", "tbNotas", "tbVariables"})
        AHolder.addDataSet({.name = QString::fromLatin1(n)});
    AHolder.addDataSet({.name = QStringLiteral("tbVacunaFld"),
                        .fields = {{QStringLiteral("FechaApl"), ftDateTime},
                                   {QStringLiteral("Vacunador"), ftString, 50},
                                   {QStringLiteral("IngresoId"), ftInteger}}});
    QList<TFieldDef> escala;
    for (const char* n : {"Habilita", "Evalua0", "Evalua1", "PtInicio", "PtCierre", "ToTAcum", "ToTItems", "ToTArea"})
        escala.append(TFieldDef(QString::fromLatin1(n), ftInteger));
    AHolder.addDataSet({.name = QStringLiteral("tbEscalaFld"), .fields = escala});
    AHolder.addDataSet({.name = QStringLiteral("tbProcFld"),
                        .fields = {{QStringLiteral("NomNum1"), ftString, 30},
                                   {QStringLiteral("NomNum2"), ftString, 30},
                                   {QStringLiteral("Modifica"), ftString, 1}}});
}

void run(const BuilderSpec& ASpec, Context& c, int ANovedadId, int AFormId)
{
    if (!c.conn || !c.print)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    std::optional<TTCPClientCall> call;
    bool pending = false;   // the next read executes the call
    QList<std::pair<QString, TClientDataSet*>> binds;
    // An order given for the print is taken off again however the record ends.
    QList<TClientDataSet*> ordered;
    for (const Step& s : ASpec.steps)
        if (s.op == Op::Order)
            ordered.append(&need(c, s.b));
    const auto unorder = qScopeGuard([&] {
        for (TClientDataSet* ds : ordered)
            if (ds->Active())
                ds->SetIndexFieldNames(QString());
    });
    const auto read = [&](const Step& s, TClientDataSet& target, bool create, TClientDataSet* tmpl) {
        if (!call)
            throw AppError(QStringLiteral("Lectura sin llamado al servidor."));
        // A table the reply lacks prints empty, not with the rows of the record before.
        if (create)
            target.Close();
        (*call)->getDataSet(&target, tmpl, QString::fromLatin1(s.a), pending, create);
        pending = false;
    };
    for (const Step& s : ASpec.steps) {
        switch (s.op) {
        case Op::Call: {
            call.reset();
            call.emplace(*c.conn, QString::fromLatin1(s.a), *s.c ? QString::fromLatin1(s.c) : QStringLiteral("THospital"));
            TTCPClient& cn = call->client();
            switch (s.args) {
            case Args::None:
                break;
            case Args::NotasClinicas:
                cn.AddParam(QStringLiteral("IngresoId"), c.ingresoId);
                cn.AddParam(QStringLiteral("TipoNovId"), 19);
                break;
            case Args::NotasEnf:
            case Args::NotasHisCli:
                cn.AddParam(QStringLiteral("IngresoId"), c.ingresoId);
                cn.AddParam(QStringLiteral("TipoNovId"), s.args == Args::NotasEnf ? 7 : 19);
                cn.AddParam(QStringLiteral("FechaIni"), c.fechaIni);
                cn.AddParam(QStringLiteral("FechaFin"), c.fechaFin);
                break;
            default:
                cn.AddParam(QStringLiteral("IngresoId"), c.ingresoId);
                cn.AddParam(QStringLiteral("NovedadId"), ANovedadId);
                if (s.args == Args::IngNovForm)
                    cn.AddParam(QStringLiteral("FormId"), AFormId);
                else if (s.args == Args::IngNovForm124)
                    cn.AddParam(QStringLiteral("FormId"), 124);
                else if (s.args == Args::IngNovGastr)
                    cn.AddParam(QStringLiteral("TablaPrm"), QStringLiteral("GASTR"));
                else if (s.args == Args::Periodo) {
                    cn.AddParam(QStringLiteral("FechaIni"), c.fechaIni);
                    cn.AddParam(QStringLiteral("FechaFin"), c.fechaFin);
                }
                break;
            }
            pending = true;
            break;
        }
        case Op::Rebuild:
            read(s, need(c, s.b), true, *s.c ? &need(c, s.c) : nullptr);
            break;
        case Op::Fill: {
            TClientDataSet& target = need(c, s.b);
            resetCatalogue(target, fixedFieldsOf(QString::fromLatin1(s.b)));
            read(s, target, false, nullptr);
            break;
        }
        case Op::MergeCodigo:
        case Op::MergeLab: {
            TClientDataSet& saved = need(c, "tbTrabajo");
            read(s, saved, true, nullptr);
            TClientDataSet& target = need(c, s.b);
            if (saved.Active() && target.Active())
                mergeRowsByKey(&saved, &target,
                               s.op == Op::MergeCodigo ? QStringLiteral("Codigo") : QStringLiteral("ProductoId;VariableId"));
            break;
        }
        case Op::Layout: {
            // The layout's name comes from this table, never from the server's rows.
            const QList<StoredLayout::Column> columns =
                StoredLayout::parse(StoredLayout::fetch(*c.conn, QString::fromLatin1(ASpec.layout)));
            StoredLayout::fill(need(c, "tbDatosForm"), need(c, *s.b ? s.b : "tbAtencion"), columns);
            break;
        }
        case Op::Diagnoses:
            copyDiagnoses(need(c, "tbAtencion"), need(c, "tbNovedad"));
            break;
        case Op::Order:
            need(c, s.b).SetIndexFieldNames(QString::fromLatin1(s.a));
            break;
        case Op::StopIfEmpty: {
            TClientDataSet& ds = need(c, s.b);
            if (!ds.Active() || ds.IsEmpty())
                return;
            break;
        }
        case Op::Bind:
            binds.append({QString::fromLatin1(s.a), &need(c, s.b)});
            break;
        }
    }
    call.reset();

    TdmPrint& print = *c.print;
    print.CargarInforme(reportCode(ASpec, c));
    report::Report& rpt = *print.frInforme;
    rpt.clearDataSets();
    QList<report::ReportDataSlot*> freeSlots{print.dbEmpresa, print.dbDatos1, print.dbDatos2, print.dbDatos3,
                                         print.dbDatos4,  print.dbDatos5, print.dbDatos6, print.dbDatos7,
                                         print.dbDatos8,  print.dbDatos9};
    freeSlots += c.extraSlots;
    int next = 1;
    for (const auto& [name, ds] : binds) {
        report::ReportDataSlot* slot = name == QLatin1String("Empresa") ? print.dbEmpresa : freeSlots.value(next++);
        if (!slot)
            throw AppError(QStringLiteral("No hay espacio para el conjunto de datos %1 del informe.").arg(name));
        slot->setUserName(name);
        slot->setDataSet(ds);
        rpt.addDataSet(slot);
    }
    if (!rpt.prepare(false))
        throw AppError(rpt.errors().join(QLatin1Char('\n')));
}

} // namespace PrintBuilders

namespace PrintBuilders {

void runPlans(Context& c, int ANovedadId, const std::function<void(const QString&)>& AOnFailure)
{
    if (!c.conn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    // The plans are read into plain values first: a plan's own reads never touch the list.
    struct Plan {
        int novedadId;
        QDateTime fechaAtn;
    };
    QList<Plan> planes;
    {
        TClientDataSet lista;
        TTCPClientCall call(*c.conn, QStringLiteral("getHistoriaClinicaPlanes"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), c.ingresoId);
        call->AddParam(QStringLiteral("NovedadId"), ANovedadId);
        call->getDataSet(&lista, nullptr, QStringLiteral("result"), true, true);
        if (lista.Active()) {
            TField* fecha = lista.FindField(QStringLiteral("FechaAtn"));
            for (lista.First(); !lista.Eof(); lista.Next())
                planes.append({lista.FieldByName(QStringLiteral("NovedadId"))->AsInteger(),
                               fecha ? fecha->AsDateTime() : QDateTime()});
        }
    }
    for (const Plan& p : planes) {
        try {
            run(planBuilder(), c, p.novedadId, 0);
        } catch (const std::exception& e) {
            if (AOnFailure)
                AOnFailure(QStringLiteral("No es posible generar el informe para el plan de manejo de ")
                           + p.fechaAtn.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(". ")
                           + QString::fromUtf8(e.what()));
        }
    }
}

} // namespace PrintBuilders

namespace PrintBuilders {

void runRecord(Context& c, const RecordRun& ARun)
{
    if (!c.conn || !ARun.params || !ARun.empresa || !ARun.notas || !ARun.eventos)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TTCPClient& cn = *c.conn;
    {
        TTCPClientCall call(cn, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        // The designs keep the company's fields; a reply without it prints none.
        takeReplyRows(call.client(), ARun.empresa, nullptr, QStringLiteral("Empresa"));
    }
    TClientDataSet& params = *ARun.params;
    if (params.State() != dsEdit)
        params.Edit();
    params.FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(c.ingresoId);
    params.Post();
    {
        // Tomorrow's day number: no note is dated then, so only the notes' columns come.
        const int manana = int(naive::epochOfSerials().daysTo(Clock::instance().now().date())) + 1;
        TTCPClientCall call(cn, QStringLiteral("getNotasIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), c.ingresoId);
        call->AddParam(QStringLiteral("TipoNovId"), 19);
        call->AddParam(QStringLiteral("FechaIni"), manana);
        call->AddParam(QStringLiteral("FechaFin"), manana);
        call->getDataSet(ARun.notas, nullptr, QStringLiteral("result"), true, true);
    }
    if (ARun.notas->Active())
        ARun.notas->EmptyDataSet();
    TClientDataSet* registros = ARun.eventos;
    {
        TTCPClientCall call(cn, QStringLiteral("getHistoriaClinica"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), &params);
        // A reply without the events prints none, never the events of the run before.
        takeReplyTable(call.client(), registros);
    }
    // The events as received: a builder never writes the list being walked, but the list
    // is read into plain values first all the same.
    struct Registro {
        int formId, novedadId;
        QString cls;
    };
    QList<Registro> lista;
    if (registros->Active()) {
        TField* form = registros->FindField(QStringLiteral("FormId"));
        TField* novedad = registros->FindField(QStringLiteral("NovedadId"));
        TField* clase = registros->FindField(QStringLiteral("ClassForm"));
        for (registros->First(); !registros->Eof(); registros->Next())
            lista.append({form && !form->IsNull() ? int(form->AsLargeInt()) : 0,
                          novedad && !novedad->IsNull() ? int(novedad->AsLargeInt()) : 0,
                          clase ? clase->AsString().toUpper() : QString()});
    }
    if (ARun.started)
        ARun.started(int(lista.size()) + 2);
    const auto flag = [&params](const char* AField) {
        TField* f = params.FindField(QString::fromLatin1(AField));
        return f && f->AsString() == QLatin1String("S");
    };
    const bool planes = flag("PlanManejo");
    for (const Registro& r : lista) {
        if (ARun.step)
            ARun.step();
        if (!ARun.selection.isEmpty() && !ARun.selection.contains(r.formId))
            continue;
        try {
            if (const BuilderSpec* b = ARun.builderOf ? ARun.builderOf(r.cls) : findBuilder(r.cls))
                run(*b, c, r.novedadId, r.formId);
            // Each event's plans follow its own pages, also when its class prints nothing.
            if (planes)
                runPlans(c, r.novedadId, ARun.planFailed);
        } catch (const std::exception& e) {
            if (!ARun.eventFailed)
                throw;
            ARun.eventFailed(r.cls, QString::fromUtf8(e.what()));
        }
    }
    if (ARun.step)
        ARun.step();
    // The notes close the record; their failure ends the run.
    if (flag("NotasEnf"))
        run(*notesBuilder(7), c, 0, 0);
    if (flag("NotasHisCli"))
        run(*notesBuilder(19), c, 0, 0);
}

} // namespace PrintBuilders
