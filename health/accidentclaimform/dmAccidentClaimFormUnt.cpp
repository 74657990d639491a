#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    return {
        // The register's criteria, in the order the server reads them.
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime), TFieldDef("HistoriaId", ftInteger),
                    TFieldDef("EntidadId", ftInteger), TFieldDef("PolizaNro", ftString, 20),
                    TFieldDef("ConductorId", ftInteger), TFieldDef("PlacaVeh", ftString, 10)}},
        {.name = "tbDatos"},
        {.name = "tbRegistro"},
        {.name = "tbDatosForm"},
        {.name = "tbTrabajo"},
        {.name = "tbTrabajoI"},
        {.name = "tbTiposDoc"},
        {.name = "tbEmpresa"},
        {.name = "tbDetalle"},
        {.name = "tbFacturaFld", .fields = {TFieldDef("Select", ftString, 20), TFieldDef("ValorTrn", ftCurrency)}},
        {.name = "tbDatosIng"},
        {.name = "tbGlosa"},
        {.name = "tbRadicado"},
        {.name = "tbDatosDet"},
        {.name = "tbProcedimDet"},
        {.name = "tbDetalleFld", .fields = {TFieldDef("Selecciona", ftString, 2), TFieldDef("ValorAcept", ftCurrency),
                                            TFieldDef("Saldo", ftCurrency)}},
        {.name = "tbDetalleqx"},
        {.name = "tbSaldo"},
        {.name = "tbSaldoQx"},
        {.name = "tbValores"},
        {.name = "tbValoresqx"},
    };
}

} // namespace

TdmAccidentClaimForm::TdmAccidentClaimForm(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAccidentClaimForm"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbDatosForm = dataset(QStringLiteral("tbDatosForm"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTrabajoI = dataset(QStringLiteral("tbTrabajoI"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbFacturaFld = dataset(QStringLiteral("tbFacturaFld"));
    tbDatosIng = dataset(QStringLiteral("tbDatosIng"));
    tbGlosa = dataset(QStringLiteral("tbGlosa"));
    tbRadicado = dataset(QStringLiteral("tbRadicado"));
    tbDatosDet = dataset(QStringLiteral("tbDatosDet"));
    tbProcedimDet = dataset(QStringLiteral("tbProcedimDet"));
    tbDetalleFld = dataset(QStringLiteral("tbDetalleFld"));
    tbDetalleqx = dataset(QStringLiteral("tbDetalleqx"));
    tbSaldo = dataset(QStringLiteral("tbSaldo"));
    tbSaldoQx = dataset(QStringLiteral("tbSaldoQx"));
    tbValores = dataset(QStringLiteral("tbValores"));
    tbValoresqx = dataset(QStringLiteral("tbValoresqx"));
}

void TdmAccidentClaimForm::getHistoricoFurips()
{
    TTCPClientCall call(*svrCont, QStringLiteral("getHistoricoFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), tbParams);
    // A search the reply answers without rows shows none, never the previous search's.
    takeReplyRows(call.client(), tbDatos, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::ActualizarFuripsDet(qint64 AFuripsId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFuripsDet"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), true);
}

namespace {

// The server's time the last reply left in ATable ("FechaSys"); invalid without one.
QDateTime fechaSys(TClientDataSet* ATable)
{
    const TField* fecha = ATable->Active() ? ATable->FindField(QStringLiteral("FechaSys")) : nullptr;
    if (!fecha || ATable->IsEmpty() || fecha->IsNull())
        return {};
    ATable->First();
    return fecha->AsDateTime();
}

} // namespace

QDateTime TdmAccidentClaimForm::getFuripsParams(qint64 AFuripsId)
{
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getFuripsParams"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
        call->getDataSet(tbRegistro, nullptr, QStringLiteral("result"), true);
        call->getDataSet(tbDatosForm, nullptr, QStringLiteral("DatosForm"), false);
        call->getDataSet(tbTiposDoc, nullptr, QStringLiteral("TipoDoc"), false);
        call->getDataSet(tbTrabajoI, nullptr, QStringLiteral("FechaSys"), false);
    }
    return fechaSys(tbTrabajoI);
}

void TdmAccidentClaimForm::ActualizarFurips(int AOperacion)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Registro"), tbRegistro);
    call->AddParam(QStringLiteral("DatosForm"), tbDatosForm);
    call->AddParam(QStringLiteral("Operacion"), AOperacion);
    // The saved claim goes back to the register as its row: a reply without it hands back
    // nothing, never the row a box's look-up left here.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::getBeneficiarioFurips(qint64 AHistoriaId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getBeneficiarioFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("HistoriaId"), int64_t(AHistoriaId));
    call->getDataSet(tbTiposDoc, nullptr, QStringLiteral("TiposDoc"), true);
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), false);
}

void TdmAccidentClaimForm::getFurtrans()
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFurtrans"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), tbParams);
    // A search the reply answers without rows shows none, never the previous search's.
    takeReplyRows(call.client(), tbDatos, nullptr, QStringLiteral("result"), true);
}

QDateTime TdmAccidentClaimForm::getFurtran(qint64 AFurtranId)
{
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getFurtran"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("FurtranId"), int64_t(AFurtranId));
        call->getDataSet(tbRegistro, nullptr, QStringLiteral("result"), true);
        call->getDataSet(tbTrabajoI, nullptr, QStringLiteral("FechaSys"), false);
    }
    return fechaSys(tbTrabajoI);
}

void TdmAccidentClaimForm::ActualizarFurtran(int AOperacion)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFurtran"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Registro"), tbRegistro);
    call->AddParam(QStringLiteral("Operacion"), AOperacion);
    // As for a claim: without the saved record the register gets no row.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::getFurtranImpr(qint64 AFurtranId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFurtranImpr"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FurtranId"), int64_t(AFurtranId));
    call->getDataSet(tbDatos, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("Empresa"), false);
}

void TdmAccidentClaimForm::getRegistrosFurips(qint64 AFuripsId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getRegistrosFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    // Each table is this load's answer: what the reply leaves out shows no rows, never
    // those of the load before (the grids keep their columns).
    takeReplyRows(call.client(), tbDetalle, nullptr, QStringLiteral("result"), true);
    takeReplyTable(call.client(), tbRegistro, nullptr, QStringLiteral("Furips"), false);
    takeReplyRows(call.client(), tbRadicado, nullptr, QStringLiteral("Radicado"), false);
}

void TdmAccidentClaimForm::RetirarFacturaFurips(qint64 AFuripsId, qint64 ARegistroId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("RetirarFacturaFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->ExecuteUpdate();
}

void TdmAccidentClaimForm::getFacturasFurips(qint64 AFuripsId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFacturasFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->getDataSet(tbDetalle, tbFacturaFld, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::ActualizarFacturaFurips(TClientDataSet* ARegistros)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFacturaFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Registros"), ARegistros);
    // The invoices attached are the server's answer; without it none is, never the ones sent.
    takeReplyTable(call.client(), ARegistros, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::ActualizarFoliosFurips(qint64 AFuripsId, qint64 ARegistroId, const QString& AFolios)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFoliosFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->AddParam(QStringLiteral("Folios"), AFolios);
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::getRegistrosFuripsInt(qint64 AFuripsId, qint64 ARegistroId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getRegistrosFuripsInt"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->getDataSet(tbDatos, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::ActualizarGastosTrnFurips()
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarGastosTrnFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Detalle"), tbDatos);
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::getFuripsDetParams(qint64 AFuripsId, qint64 ARegistroId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFuripsDetParams"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->getDataSet(tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbDatosForm, nullptr, QStringLiteral("DatosForm"), false);
}

void TdmAccidentClaimForm::getIngresoDataFurips(qint64 AIngresoId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getIngresoDataFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), int64_t(AIngresoId));
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbDatosIng, nullptr, QStringLiteral("Ingreso"), false);
}

void TdmAccidentClaimForm::ActualizarDataFurips(qint64 AFuripsId, qint64 ARegistroId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarDataFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->AddParam(QStringLiteral("DatosForm"), tbDatosForm);
    call->AddParam(QStringLiteral("Registro"), tbRegistro);
    // The saved item alone goes back to the claim: never the admission's rows read here before.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void TdmAccidentClaimForm::getFacturaFuripsImpr(qint64 AFuripsId, qint64 ARegistroId, qint64 AIngresoId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFacturaFuripsImpr"), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->AddParam(QStringLiteral("IngresoId"), int64_t(AIngresoId));
    call->getDataSet(tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    call->getDataSet(tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    call->getDataSet(tbDatosForm, nullptr, QStringLiteral("DatosForm"), false);
    call->getDataSet(tbDatosIng, nullptr, QStringLiteral("DatosIng"), false);
}

QDateTime TdmAccidentClaimForm::getRadicadoFuripsInt(qint64 AFuripsId, qint64 ARegistroId, qint64 ARadicaId)
{
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getRadicadoFuripsInt"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
        call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
        call->AddParam(QStringLiteral("RadicaId"), int64_t(ARadicaId));
        call->getDataSet(tbGlosa, nullptr, QStringLiteral("result"), true);
        call->getDataSet(tbRadicado, nullptr, QStringLiteral("Detalle"), false);
        call->getDataSet(tbProcedimDet, nullptr, QStringLiteral("Detalleqx"), false);
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("FechaSys"), false);
    }
    return fechaSys(tbTrabajo);
}

void TdmAccidentClaimForm::ActualizarRadicadoFurips(int AOperacion)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarRadicadoFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Glosa"), tbGlosa);
    call->AddParam(QStringLiteral("Detalle"), tbRadicado);
    call->AddParam(QStringLiteral("DetalleQx"), tbProcedimDet);
    call->AddParam(QStringLiteral("Operacion"), AOperacion);
    // What the reply leaves out goes back as nothing, never as the server's date read at
    // opening.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    takeReplyTable(call.client(), tbTrabajoI, nullptr, QStringLiteral("Registro"), false);
}

void TdmAccidentClaimForm::getFacturasDetFurips(qint64 AFuripsId, qint64 ARegistroId)
{
    TTCPClientCall call(*svrCont, QStringLiteral("getFacturasDetFurips"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->getDataSet(tbSaldo, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbSaldoQx, nullptr, QStringLiteral("SaldoQx"), false);
    call->getDataSet(tbDetalle, tbDetalleFld, QStringLiteral("Detalle"), false);
    call->getDataSet(tbDetalleqx, tbDetalleFld, QStringLiteral("DetalleQx"), false);
}

void TdmAccidentClaimForm::ActualizarRadicadoSiras(qint64 AFuripsId, qint64 ARegistroId, const QString& ARadicado)
{
    TTCPClientCall call(*svrCont, QStringLiteral("ActualizarRadicadoSiras"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("FuripsId"), int64_t(AFuripsId));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(ARegistroId));
    call->AddParam(QStringLiteral("Radicado"), ARadicado);
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
}
