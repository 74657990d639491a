#include "admin/remoteserverupdate/PullSpec.h"

#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>

namespace {

bool hasRow(const TClientDataSet& ds) { return ds.Active() && !ds.IsEmpty(); }

qint64 intField(const TClientDataSet& ds, const QString& name)
{
    TField* f = hasRow(ds) ? ds.FindField(name) : nullptr;
    return f ? f->AsLargeInt() : 0;
}

void readRow(TTCPClient& cn, const QString& method, const QString& key, const QString& value, TClientDataSet& into)
{
    // A reply without the row is no row: the row read before is never taken for this one.
    into.Close();
    TTCPClientCall call(cn, method, kRemoteClass);
    call->AddParam(key, value);
    call->getDataSet(&into, nullptr, QString(), true, true);
}

void setField(TClientDataSet& ds, const QString& name, qint64 value)
{
    if (TField* f = ds.FindField(name))
        f->SetAsLargeInt(value);
}

QString errorText()
{
    try {
        throw;
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Error inesperado");
    }
}

// One changed row: read on both sides, the central values over the site's row, its
// reference translated, saved on the site.
void pullRow(const PullSpec& spec, PullRun& run, const QString& key)
{
    TClientDataSet& site = *run.dm.tbRegistro;
    TClientDataSet& central = *run.dm.tbTrabajo;
    readRow(run.local, spec.rowMethod, spec.key, key, site);
    const bool exists = hasRow(site);
    readRow(run.central, spec.rowMethod, spec.key, key, central);
    // A row the central server no longer has would make an empty record on the site.
    if (!hasRow(central))
        throw AppError(QStringLiteral("El registro no fue encontrado en el servidor central"));
    const qint64 ownId = exists ? intField(site, spec.ownId) : 0;
    if (exists)
        CopyRecordCDS(&central, &site, false);
    else if (site.Active() && site.FieldCount() > 0)
        AppendRecordCDS(&central, &site);
    else
        CopyRecordCDS(&central, &site, true);

    const QString ref = central.FieldByName(spec.refSource)->AsString();
    const qint64 refId = spec.thirdParty ? VerificarTercero(run, ref) : VerificarEntidad(run, ref);
    site.Edit();
    setField(site, spec.ownId, ownId);
    setField(site, spec.refTarget, refId);
    site.Post();

    TTCPClientCall call(run.local, spec.saveMethod, spec.saveClass);
    call->AddParam(QStringLiteral("Registro"), &site);
    call->AddParam(QStringLiteral("Operacion"), exists ? 1 : 0);
    call->getDataSet(run.dm.tbTrabajo, nullptr, QString(), true, true);
}

} // namespace

const PullSpec& entityPull()
{
    static const PullSpec spec{.tabla = "ENTIDAD",
                               .listMethod = "getEntidadesSync",
                               .key = "CodigoFdo",
                               .rowMethod = "getEntidadSync",
                               .ownId = "FondoId",
                               .thirdParty = true,
                               .refSource = "NumeroNit",
                               .refTarget = "TerceroId",
                               .saveClass = "TNomina",
                               .saveMethod = "ActualizarFondo",
                               .logPrefix = ""};
    return spec;
}

const PullSpec& contractPull()
{
    static const PullSpec spec{.tabla = "CONTRATO",
                               .listMethod = "getContratosSync",
                               .key = "ContratoNro",
                               .rowMethod = "getContratoSync",
                               .ownId = "ContratoId",
                               .thirdParty = false,
                               .refSource = "CodigoFdo",
                               .refTarget = "EntidadId",
                               .saveClass = "THospital",
                               .saveMethod = "ActualizarContrato",
                               .logPrefix = "CONTRATO "};
    return spec;
}

qint64 VerificarTercero(PullRun& run, const QString& numeroNit)
{
    TClientDataSet& tercero = *run.dm.tbTercero;
    readRow(run.local, QStringLiteral("getTerceroSync"), QStringLiteral("NumeroNit"), numeroNit, tercero);
    if (!hasRow(tercero)) {
        readRow(run.central, QStringLiteral("getTerceroSync"), QStringLiteral("NumeroNit"), numeroNit, tercero);
        if (!hasRow(tercero))
            throw AppError(QStringLiteral("Tercero ") + numeroNit + QStringLiteral(" no Encontrado"));
        tercero.Edit();
        setField(tercero, QStringLiteral("TerceroId"), 0);
        tercero.Post();
        TTCPClientCall call(run.local, QStringLiteral("ActualizarTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), &tercero);
        call->AddParam(QStringLiteral("Operacion"), 0);
        call->getDataSet(&tercero, nullptr, QString(), true, true);
        // Without the stored third party the entity would be saved pointing at none.
        if (intField(tercero, QStringLiteral("TerceroId")) == 0)
            throw AppError(QStringLiteral("El tercero ") + numeroNit +
                           QStringLiteral(" no fue devuelto al crearlo en el servidor local"));
    }
    return intField(tercero, QStringLiteral("TerceroId"));
}

qint64 VerificarEntidad(PullRun& run, const QString& codigoFdo)
{
    TClientDataSet& entidad = *run.dm.tbTrabajo;
    readRow(run.local, QStringLiteral("getEntidadSync"), QStringLiteral("CodigoFdo"), codigoFdo, entidad);
    if (!hasRow(entidad))
        throw AppError(QStringLiteral("Entidad ") + codigoFdo + QStringLiteral(" no Encontrado"));
    return intField(entidad, QStringLiteral("FondoId"));
}

void runPull(const PullSpec& spec, PullRun& run)
{
    QDateTime since;
    {
        TTCPClientCall call(run.local, QStringLiteral("getFechaActualizacion"), kRemoteClass);
        call->AddParam(QStringLiteral("Tabla"), spec.tabla);
        since = call->getValueDate(QString(), true);
    }
    TClientDataSet& list = *run.dm.tbDatos;
    // A reply without the list lists nothing, not the rows of the pull before.
    list.Close();
    {
        TTCPClientCall call(run.central, spec.listMethod, kRemoteClass);
        call->AddParam(QStringLiteral("FechaMod"), since);
        call->getDataSet(&list, nullptr, QString(), true, true);
    }
    run.restart(list.Active() ? list.RecordCount() : 0);
    if (!list.Active())
        return;
    bool failed = false;
    for (list.First(); !list.Eof(); list.Next()) {
        const QString key = list.FieldByName(spec.key)->AsString();
        run.advance();
        try {
            pullRow(spec, run, key);
            if (!failed) {
                TTCPClientCall call(run.local, QStringLiteral("setFechaActualizacion"), kRemoteClass);
                call->AddParam(QStringLiteral("Tabla"), spec.tabla);
                call->AddParam(QStringLiteral("FechaMod"), list.FieldByName(QStringLiteral("FechaMod"))->AsDateTime());
                call->ExecuteUpdate();
            }
        } catch (const AbortError&) {
            throw;
        } catch (...) {
            failed = true;
            run.log(spec.logPrefix + key + QStringLiteral(" --> ") + errorText());
        }
    }
}
