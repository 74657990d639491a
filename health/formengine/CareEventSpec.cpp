#include "health/formengine/CareEventSpec.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"

template class SpecList<CareResult>;
template class SpecList<CareMerge>;
template class SpecList<CareParam>;
template class SpecList<CareRight>;
template class SpecList<CareDiagnosis>;
template class SpecList<CareReportData>;
template class SpecList<CarePrefill>;

CareResult::~CareResult() = default;
CareRight::~CareRight() = default;
CareEventSpec::~CareEventSpec() = default;

CareResult careTable(const QString& AResult, const QString& ADataSet, const QString& AExtraFields)
{
    return {.kind = CareResult::Table, .result = AResult, .dataset = ADataSet, .extraFields = AExtraFields};
}

CareResult careRows(const QString& AResult, const QString& ADataSet)
{
    return {.kind = CareResult::Rows, .result = AResult, .dataset = ADataSet};
}

CareResult careCombo(const QString& AResult, const QString& AControl, const QString& ADescription,
                     const QString& AValue, const QString& AOrder)
{
    return {.kind = CareResult::Combo,
            .result = AResult,
            .control = AControl,
            .description = ADescription,
            .value = AValue,
            .order = AOrder};
}

CareResult careMergeRows(const QString& AResult, const QString& ADataSet, const QString& AKey)
{
    return {.kind = CareResult::Merge, .result = AResult, .dataset = ADataSet, .value = AKey};
}

CareResult careServerTime(const QString& AResult)
{
    return {.kind = CareResult::ServerTime, .result = AResult};
}

QString CareParam::paramName() const
{
    if (!name.isEmpty())
        return name;
    switch (kind) {
    case IngresoId: return QStringLiteral("IngresoId");
    case NovedadId: return QStringLiteral("NovedadId");
    case NovedadIn: return QStringLiteral("NovedadIn");
    case ItemId: return QStringLiteral("ItemId");
    case Operacion: return QStringLiteral("Operacion");
    case FormId: return QStringLiteral("FormId");
    case FechaIni: return QStringLiteral("FechaIni");
    case FechaAtn: return QStringLiteral("FechaAtn");
    case DatosForm: return QStringLiteral("DatosForm");
    case DataSet:
    case Member: break;
    }
    return QString();
}

CareParam careParam(CareParam::Kind AKind, const QString& AName)
{
    return {AKind, AName, QString()};
}

CareParam careDataSet(const QString& AName, const QString& ADataSet)
{
    return {CareParam::DataSet, AName, ADataSet};
}

CareParam careMember(const QString& AName)
{
    return {CareParam::Member, AName, QString()};
}

SpecProblems CareEventSpec::problems() const
{
    SpecProblems out;
    auto need = [&](const QString& value, const char* what) {
        if (value.trimmed().isEmpty())
            out << QStringLiteral("falta %1").arg(QString::fromLatin1(what));
    };
    need(className, "className");
    need(library, "library");
    need(openMethod, "openMethod");
    need(loadMethod, "loadMethod");
    need(saveMethod, "saveMethod");
    if (defaultFormId <= 0)
        out << QStringLiteral("defaultFormId debe ser mayor que 0");
    if (openResults.isEmpty() || openResults.first().kind != CareResult::Table)
        out << QStringLiteral("el primer resultado de %1 debe ser una tabla").arg(openMethod);
    bool serverTime = false;
    for (const CareResult& r : openResults) {
        need(r.result, "result");
        if ((r.kind == CareResult::Table || r.kind == CareResult::Rows || r.kind == CareResult::Merge) && r.dataset.isEmpty())
            out << QStringLiteral("el resultado %1 no nombra su dataset").arg(r.result);
        if (r.kind == CareResult::Merge && r.value.isEmpty())
            out << QStringLiteral("el resultado %1 no nombra su campo clave").arg(r.result);
        if (r.kind == CareResult::Combo && (r.control.isEmpty() || r.description.isEmpty() || r.value.isEmpty()))
            out << QStringLiteral("el resultado %1 no nombra su combo, descripción y valor").arg(r.result);
        serverTime = serverTime || r.kind == CareResult::ServerTime;
    }
    if (!serverTime && readsServerTime)
        out << QStringLiteral("%1 no lee la hora del servidor").arg(openMethod);
    for (const CareResult& r : printResults)
        if (r.kind != CareResult::Table || r.dataset.isEmpty())
            out << QStringLiteral("el resultado de impresión %1 debe ser una tabla con su dataset").arg(r.result);
    for (const SpecList<CareParam>* list : {&openParams, &loadParams, &saveParams, &printParams})
        for (const CareParam& p : *list) {
            if (p.paramName().isEmpty())
                out << QStringLiteral("un parámetro sin nombre");
            if (p.kind == CareParam::DataSet && p.dataset.isEmpty())
                out << QStringLiteral("el parámetro %1 no nombra su dataset").arg(p.name);
        }
    if (!reportDataSets.isEmpty())
        need(reportCode, "reportCode");
    if (!copyMethod.isEmpty())
        need(copyQuestion, "copyQuestion");
    for (const CareRight& r : rights)
        need(r.option, "option");
    for (const SaveCheck& c : checks) {
        if (c.kind != SaveCheck::FieldRules && !c.control)
            out << QStringLiteral("una validación sin control");
        // An answer and its date, or a date range, speaks by the message of each side it checks.
        bool mensajes = c.message != nullptr;
        if (c.kind == SaveCheck::DateRange)
            mensajes = c.message || c.otherMessage;
        else if (c.kind == SaveCheck::AnswerDated)
            mensajes = c.date && (c.needs || c.refuses) && (!c.needs || c.message) && (!c.refuses || c.otherMessage);
        if (c.kind != SaveCheck::FieldRules && c.kind != SaveCheck::Rule && !mensajes)
            out << QStringLiteral("la validación de %1 sin mensaje").arg(QString::fromUtf8(c.control ? c.control : ""));
        if (c.kind == SaveCheck::Rule && !c.rule)
            out << QStringLiteral("la validación de %1 no nombra su regla").arg(QString::fromUtf8(c.control ? c.control : ""));
    }
    return out;
}

SpecList<CareRight> careClinicalRights(bool AOthersRecords)
{
    QList<CareRight> out{{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                         {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}}};
    if (AOthersRecords)
        out.append({.option = QStringLiteral("ACT")});
    return out;
}

SpecList<CareResult> careRecordOpenResults()
{
    return QList<CareResult>{
        careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
        careServerTime(QStringLiteral("FechaSys"))};
}

SpecList<CareParam> careRecordSaveParams(std::initializer_list<CareParam> AMore)
{
    QList<CareParam> out{careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
                         careParam(CareParam::NovedadIn), careParam(CareParam::ItemId),
                         careParam(CareParam::Operacion), careParam(CareParam::FormId),
                         careParam(CareParam::FechaIni),  careParam(CareParam::DatosForm)};
    out.append(QList<CareParam>(AMore));
    return out;
}

SpecList<CareReportData> careRecordReportData(std::initializer_list<CareReportData> AMore)
{
    QList<CareReportData> out{{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                              {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                              {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                              {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}};
    out.append(QList<CareReportData>(AMore));
    return out;
}

SpecList<CareRight> careConsultationRights()
{
    return QList<CareRight>{{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                            {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                            {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
                            {.option = QStringLiteral("ACT")}};
}

SpecList<CareDiagnosis> careDiagnoses(int ARelated)
{
    QList<CareDiagnosis> out{{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")}};
    for (int i = 1; i <= ARelated; ++i)
        out.append({QStringLiteral("DiagnosticoRel%1").arg(i), QStringLiteral("NomDiagnosticoRel%1").arg(i)});
    return out;
}
