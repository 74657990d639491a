#include "admin/remoteserverupdate/PushStep.h"

#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QStringList kPeriod{"SedeId", "FechaIni", "FechaFin"};

const QList<SyncPart> kInvoiceBundle{{"Factura", "tbRegistro"},      {"Detalle", "tbDetalle"},
                                     {"Tercero", "tbTercero"},       {"Historia", "tbHistoria"},
                                     {"DetalleQx", "tbDetalleQx"},   {"FacturaHsp", "tbRegistroHsp"},
                                     {"DetalleHsp", "tbDetalleHsp"}, {"Liquida", "tbDetalleLiq"},
                                     {"Pagos", "tbDetallePag"},      {"Documento", "tbDocumento"},
                                     {"Movimiento", "tbMovimiento"}};
const QList<SyncPart> kInvoiceSend{{"Tercero", "tbTercero"},       {"Factura", "tbRegistro"},
                                   {"Detalle", "tbDetalle"},       {"Historia", "tbHistoria"},
                                   {"DetalleQx", "tbDetalleQx"},   {"FacturaHsp", "tbRegistroHsp"},
                                   {"DetalleHsp", "tbDetalleHsp"}, {"Liquida", "tbDetalleLiq"},
                                   {"Pagos", "tbDetallePag"},      {"Documento", "tbDocumento"},
                                   {"Movimiento", "tbMovimiento"}};

const QList<SyncPart> kAdmission{{"Ingreso", "tbRegistro"},        {"Historia", "tbHistoria"},
                                 {"IngresoAtn", "tbAtencion"},     {"IngresoNov", "tbNovedad"},
                                 {"IngresoProc", "tbDetalle"},     {"IngresoProcDet", "tbDetalleAdm"},
                                 {"IngresoData", "tbFormData"},    {"IngresoTbl", "tbFormTbl"},
                                 {"IngresoComm", "tbComentar"},    {"HistoriaVac", "tbVacunacion"},
                                 {"IngresoOdn", "tbOdontograma"},  {"IngresoLab", "tbIngresoLab"},
                                 {"IngresoHijo", "tbIngresoHijo"}};

const QList<SyncPart> kFurips{{"Historia", "tbHistoria"},         {"FuripsData", "tbFuripsData"},
                              {"FuripsDet", "tbFuripsDet"},       {"FuripsDetData", "tbFuripsDetData"},
                              {"FuripsRad", "tbFuripsRad"},       {"FuripsRadDet", "tbFuripsRadDet"},
                              {"FuripsRadDetqx", "tbFuripsRadDetqx"}};

QList<SyncPart> withMain(const QString& mainParam, const QString& dataset, const QList<SyncPart>& rest)
{
    QList<SyncPart> out{{mainParam, dataset}};
    out += rest;
    return out;
}

// The row's keys, as read at the start of the row.
struct RowKeys {
    QList<std::pair<QString, QVariant>> values;
    QVariant value(const QString& name) const
    {
        for (const auto& [n, v] : values)
            if (n == name)
                return v;
        return {};
    }
};

RowKeys readKeys(TClientDataSet& list, const QList<SyncKey>& keys)
{
    RowKeys out;
    for (const SyncKey& k : keys) {
        TField* f = list.FindField(k.field);
        if (!f)
            throw AppError(QStringLiteral("La lista de registros pendientes no tiene el campo ") + k.field);
        out.values.push_back({k.field, k.integer ? QVariant(qint64(f->AsLargeInt())) : QVariant(f->AsString())});
    }
    return out;
}

void addParams(TTCPClient& cn, const QStringList& names, const PushRun& run, const QString& table, const RowKeys& keys)
{
    for (const QString& name : names) {
        if (name == QLatin1String("SedeId"))
            cn.AddParam(name, run.sedeId);
        else if (name == QLatin1String("FechaIni"))
            cn.AddParam(name, QDateTime(run.fechaIni, QTime(0, 0)));
        else if (name == QLatin1String("FechaFin"))
            cn.AddParam(name, QDateTime(run.fechaFin, QTime(0, 0)));
        else if (name == QLatin1String("ArchivoRIPS"))
            cn.AddParam(name, table);
        else if (const QVariant v = keys.value(name); v.typeId() == QMetaType::LongLong)
            cn.AddParam(name, int64_t(v.toLongLong()));
        else
            cn.AddParam(name, v.toString());
    }
}

QString logLine(const QString& pattern, const RowKeys& keys, const QString& error)
{
    static const QRegularExpression field(QStringLiteral("\\{(\\w+)\\}"));
    QString out;
    qsizetype at = 0;
    for (auto it = field.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += pattern.mid(at, m.capturedStart() - at);
        out += keys.value(m.captured(1)).toString();
        at = m.capturedEnd();
    }
    return out + pattern.mid(at) + QStringLiteral(": ") + error;
}

void readBundle(const PushStep& step, PushRun& run, const RowKeys& keys)
{
    // The work datasets go from record to record: each is closed first, so that a reply
    // lacking one of its results is refused instead of sending the previous record's rows.
    for (const SyncPart& p : step.bundle)
        run.dm.requireDataSet(p.dataset).Close();
    TTCPClientCall call(run.local, step.bundleMethod, kRemoteClass);
    addParams(call.client(), step.bundleParams, run, QString(), keys);
    bool first = true;
    for (const SyncPart& p : step.bundle) {
        TClientDataSet& ds = run.dm.requireDataSet(p.dataset);
        call->getDataSet(&ds, nullptr, p.name, first, true);
        first = false;
        if (!ds.Active())
            throw AppError(QStringLiteral("La respuesta de %1 no trae el resultado \"%2\"")
                               .arg(step.bundleMethod, p.name.isEmpty() ? QStringLiteral("result") : p.name));
    }
}

} // namespace

const QStringList& ripsTables()
{
    static const QStringList tables{"HC_FacturaCons", "HC_FacturaProc", "HC_FacturaUrg", "HC_FacturaHosp",
                                    "HC_FacturaRNac"};
    return tables;
}

const QList<PushStep>& pushSteps()
{
    static const QList<PushStep> steps{
        {.name = "ProcesarFacturasVenta",
         .listMethod = "getFacturasVenta",
         .listParams = kPeriod,
         .keys = {{"TipoDocId", false}, {"Documento"}},
         .bundleMethod = "getFacturaVenta",
         .bundleParams = {"TipoDocId", "Documento"},
         .bundle = kInvoiceBundle,
         .sendMethod = "ActualizarFacturaVenta",
         .send = kInvoiceSend,
         .markMethod = "setFacturaVentaSyn",
         .markParams = {"TipoDocId", "Documento"},
         .logLine = "{TipoDocId}-{Documento}"},
        {.name = "ProcesarHistoriaClinica",
         .listMethod = "getIngresos",
         .listParams = {"SedeId"},
         .keys = {{"SedeId"}, {"IngresoSd"}, {"IngresoId"}},
         .bundleMethod = "getIngreso",
         .bundleParams = {"IngresoId"},
         .bundle = kAdmission,
         .sendMethod = "ActualizarIngreso",
         .send = kAdmission,
         .markMethod = "setIngresoSyn",
         .markParams = {"IngresoId"},
         .logLine = "Ingreso: {SedeId}-{IngresoSd}"},
        {.name = "ProcesarArchivosRIPS",
         .listMethod = "getRegistrosRIPS",
         .listParams = {"SedeId", "ArchivoRIPS", "FechaIni", "FechaFin"},
         .tables = ripsTables(),
         .keys = {{"TipoDocId", false}, {"Documento"}, {"ItemId"}},
         .sendMethod = "ActualizarRIPS",
         .sendValues = {"ArchivoRIPS"},
         .send = {{"Archivo", "tbRegistro"}},
         .markMethod = "setArchivoRIPSSyn",
         .markParams = {"ArchivoRIPS", "TipoDocId", "Documento", "ItemId"},
         .logLine = "Ingreso: '{TipoDocId}'-{Documento}"},
        {.name = "ProcesarCitasAgenda",
         .listMethod = "getRegistrosCita",
         .listParams = kPeriod,
         .keys = {{"AgendaId"}, {"CitaId"}},
         .bundleMethod = "getRegistroCita",
         .bundleParams = {"AgendaId", "CitaId"},
         .bundle = {{"", "tbNovedad"}, {"Agenda", "tbRegistro"}, {"Historia", "tbHistoria"}},
         .sendMethod = "ActualizarCita",
         .send = {{"Registro", "tbNovedad"}, {"Agenda", "tbRegistro"}, {"Historia", "tbHistoria"}},
         .markMethod = "setCitaSyn",
         .markParams = {"CitaId"},
         .logLine = "Agenda: {AgendaId}"},
        {.name = "ProcesarTratamientos",
         .listMethod = "getRegistrosTratam",
         .listParams = kPeriod,
         .keys = {{"TratamId"}, {"IngresoId"}},
         .bundleMethod = "getRegistroTratam",
         .bundleParams = {"IngresoId", "TratamId"},
         .bundle = {{"", "tbTratamiento"}, {"TratamientoAtn", "tbTratamientoAtn"}, {"TratamientoDet", "tbTratamientoDet"}},
         .sendMethod = "ActualizarTratam",
         .send = {{"Tratamiento", "tbTratamiento"},
                  {"TratamientoAtn", "tbTratamientoAtn"},
                  {"TratamientoDet", "tbTratamientoDet"}},
         .markMethod = "setTratamSyn",
         .markParams = {"TratamId"},
         .logLine = "Tratamiento: {TratamId}"},
        {.name = "ProcesarFurips",
         .listMethod = "getRegistrosFurips",
         .listParams = kPeriod,
         .keys = {{"FuripsId"}},
         .bundleMethod = "getRegistroFurips",
         .bundleParams = {"FuripsId"},
         .bundle = withMain("", "tbFurips", kFurips),
         .sendMethod = "ActualizarFurips",
         .send = withMain("Registro", "tbFurips", kFurips),
         .markMethod = "setFuripsSyn",
         .markParams = {"FuripsId"},
         .logLine = "FuripsId: {FuripsId}"},
    };
    return steps;
}

const PushStep& physiciansStep()
{
    static const PushStep step{.name = "ActualizarMedicosFact",
                               .listMethod = "getFacturasVentaMedico",
                               .keys = {{"TipoDocId", false}, {"Documento"}},
                               .bundleMethod = "getFacturaVentaMedico",
                               .bundleParams = {"TipoDocId", "Documento"},
                               .bundle = {{"Factura", "tbRegistro"}, {"DetalleHsp", "tbDetalleHsp"}},
                               .sendMethod = "ActualizarMedicosFact",
                               .send = {{"Factura", "tbRegistro"}, {"DetalleHsp", "tbDetalleHsp"}},
                               .markMethod = "setFacturaVentaMedico",
                               .markParams = {"TipoDocId", "Documento"},
                               .logLine = "{TipoDocId}-{Documento}"};
    return step;
}

void runPushStep(const PushStep& step, PushRun& run)
{
    const QStringList tables = step.tables.isEmpty() ? QStringList{QString()} : step.tables;
    TClientDataSet& list = *run.dm.tbDatos;
    for (const QString& table : tables) {
        // A reply without the list lists nothing, not the rows of the table or step before.
        list.Close();
        {
            TTCPClientCall call(run.local, step.listMethod, kRemoteClass);
            addParams(call.client(), step.listParams, run, table, RowKeys());
            call->getDataSet(&list, nullptr, QString(), true, true);
        }
        run.restart(list.Active() ? list.RecordCount() : 0);
        if (!list.Active())
            continue;
        for (list.First(); !list.Eof(); list.Next()) {
            const RowKeys keys = readKeys(list, step.keys);
            run.advance();
            if (step.bundleMethod.isEmpty())
                CopyRecordCDS(&list, run.dm.tbRegistro, true);
            else
                readBundle(step, run, keys);

            QString reply, reason;
            {
                TTCPClientCall call(run.central, step.sendMethod, kRemoteClass);
                addParams(call.client(), step.sendValues, run, table, keys);
                for (const SyncPart& p : step.send)
                    call->AddParam(p.name, &run.dm.requireDataSet(p.dataset));
                reply = call->getValueStr(QString(), true);
                if (reply != QLatin1String("OK"))
                    reason = call->getValueStr(QStringLiteral("msgError"), false);
            }
            if (reply == QLatin1String("OK")) {
                TTCPClientCall call(run.local, step.markMethod, kRemoteClass);
                addParams(call.client(), step.markParams, run, table, keys);
                call->ExecuteUpdate();
            } else {
                run.log(logLine(step.logLine, keys, reason));
            }
        }
    }
}
