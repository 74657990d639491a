#include "health/diagnosticresults/link/ResultPoster.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

TTCPClient& conexion(TdmDiagnosticResults& dm)
{
    if (!dm.svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *dm.svrCont;
}

qint64 largo(TClientDataSet* ds, const char* name)
{
    return FormHelpers::fieldLargeInt(ds, QLatin1String(name));
}

} // namespace

void ResultPoster::checkCancelled() const
{
    if (m_cancelled && m_cancelled())
        throw AppError(QStringLiteral("Lectura cancelada al cerrar la interface"));
}

int ResultPoster::lookupSample(qint64 muestraId, bool sampleFirst)
{
    checkCancelled();
    // A reply without the patient row must not leave the sample before's patient for a reply.
    m_dm.tbMuestra->Close();
    m_dm.tbIngreso->Close();
    TTCPClientCall call(conexion(m_dm), QStringLiteral("getMuestraNovedadLab"), QStringLiteral("THospital"));
    if (sampleFirst) {
        call->AddParam(QStringLiteral("MuestraId"), int64_t(muestraId));
        call->AddParam(QStringLiteral("AreaLab"), m_area);
    } else {
        call->AddParam(QStringLiteral("AreaLab"), m_area);
        call->AddParam(QStringLiteral("MuestraId"), int64_t(muestraId));
    }
    call->getDataSet(m_dm.tbMuestra, nullptr, QStringLiteral("result"), true);
    call->getDataSet(m_dm.tbIngreso, m_dm.tbIngresoFld, QStringLiteral("Ingreso"), false);
    return m_dm.tbMuestra->Active() ? m_dm.tbMuestra->RecordCount() : 0;
}

void ResultPoster::loadOrder()
{
    checkCancelled();
    TClientDataSet* orden = m_dm.tbMuestra;
    {
        TTCPClientCall call(conexion(m_dm), QStringLiteral("getMuestraNovedadRslLab"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(largo(orden, "IngresoId")));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(largo(orden, "NovedadDet")));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(largo(orden, "ProductoId")));
        m_dm.tbNovedad->Close();
        m_dm.tbDetalle->Close();
        call->getDataSet(m_dm.tbIngreso, m_dm.tbIngresoFld, QStringLiteral("Ingreso"), true);
        call->getDataSet(m_dm.tbNovedad, nullptr, QStringLiteral("Novedad"), false);
        call->getDataSet(m_dm.tbDetalle, m_dm.tbDetalleFld, QStringLiteral("Detalle"), false);
        m_dm.tbTrabajo->Close();
        call->getDataSet(m_dm.tbTrabajo, nullptr, QStringLiteral("Resultado"), false);
        TClientDataSet* detalle = m_dm.tbDetalle;
        TClientDataSet* guardado = m_dm.tbTrabajo;
        if (detalle->Active() && guardado->Active()) {
            for (guardado->First(); !guardado->Eof(); guardado->Next()) {
                if (!detalle->Locate(QStringLiteral("VariableId"), guardado->FieldByName(QStringLiteral("VariableId"))->Value()))
                    continue;
                detalle->Edit();
                detalle->FieldByName(QStringLiteral("Resultado"))->SetAsString(
                    guardado->FieldByName(QStringLiteral("Resultado"))->AsString());
                detalle->Post();
            }
        }
        m_dm.tbTrabajo->Close();
        call->getDataSet(m_dm.tbTrabajo, nullptr, QStringLiteral("FechaSys"), false);
    }
    TField* fecha = m_dm.tbTrabajo->Active() ? m_dm.tbTrabajo->FindField(QStringLiteral("FechaSys")) : nullptr;
    m_fechaSys = fecha && !m_dm.tbTrabajo->IsEmpty() ? fecha->AsDateTime() : QDateTime();
    m_operacion = m_dm.tbNovedad->Active() && !m_dm.tbNovedad->IsEmpty() ? 1 : 0;
}

bool ResultPoster::setValue(const QString& key, const QString& value)
{
    TClientDataSet* detalle = m_dm.tbDetalle;
    if (!detalle->Active() || detalle->IsEmpty())
        return false;
    bool found = false;
    for (detalle->First(); !detalle->Eof(); detalle->Next()) {
        // Exact, case and all.
        if (detalle->FieldByName(QStringLiteral("CodigoVar"))->AsString() == key) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    detalle->Edit();
    detalle->FieldByName(QStringLiteral("Resultado"))->SetAsString(value);
    detalle->Post();
    return true;
}

void ResultPoster::save(bool writeBack)
{
    checkCancelled();
    TClientDataSet* orden = m_dm.tbMuestra;
    {
        TTCPClientCall call(conexion(m_dm), QStringLiteral("guardarNovedadLab"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(largo(orden, "IngresoId")));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(largo(orden, "NovedadDet")));
        call->AddParam(QStringLiteral("NovedadIn"), int64_t(largo(orden, "NovedadId")));
        call->AddParam(QStringLiteral("ItemId"), int64_t(largo(orden, "ItemId")));
        call->AddParam(QStringLiteral("Operacion"), int64_t(m_operacion));
        call->AddParam(QStringLiteral("FormId"), int64_t(5));
        call->AddParam(QStringLiteral("Estado"), QStringLiteral("SU"));
        call->AddParam(QStringLiteral("FechaIni"), m_fechaSys);
        call->AddParam(QStringLiteral("Detalle"), m_dm.tbDetalle);
        call->getDataSet(m_dm.tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    const qint64 novedad = largo(m_dm.tbTrabajo, "NovedadId");
    if (writeBack && novedad > 0 && orden->FindField(QStringLiteral("NovedadDet"))) {
        orden->Edit();
        orden->FieldByName(QStringLiteral("NovedadDet"))->SetAsLargeInt(novedad);
        orden->Post();
    }
}
