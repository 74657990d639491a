#include "health/claimobjections/dmClaimObjectionsUnt.h"

#include "health/claimobjections/ObjectionRows.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

void tbGlosaAfterOpen(TClientDataSet& DataSet)
{
    if (TField* valor = DataSet.FindField(QStringLiteral("ValorGlosa")))
        valor->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbParams",
         .fields = {TFieldDef("GlosaId", ftInteger), TFieldDef("EntidadId", ftInteger), TFieldDef("ContratoId", ftInteger),
                    TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime), TFieldDef("Estado", ftString, 20),
                    TFieldDef("RadicaId", ftInteger), TFieldDef("TipoDocId", ftString, 4), TFieldDef("Documento", ftInteger),
                    TFieldDef("TerceroId", ftInteger), TFieldDef("Registros", ftInteger),
                    TFieldDef("EstadoNov", ftString, 20), TFieldDef("CausaEstNov", ftString, 20)}},
        {.name = "tbDatos", .beforePost = &TdmClaimObjections::tbDatosBeforePost},
        {.name = "tbDatosFld",
         .fields = {TFieldDef("NroAnexos", ftInteger), TFieldDef("NroDocControl", ftString, 30),
                    TFieldDef("NroDocCierre", ftString, 30)},
         .beforePost = &TdmClaimObjections::tbDatosBeforePost},
        {.name = "tbGlosa", .beforePost = &TdmClaimObjections::tbGlosaBeforePost, .afterOpen = &tbGlosaAfterOpen},
        {.name = "tbGlosaFld", .fields = {TFieldDef("NroFactura", ftString, 30)}},
        {.name = "tbDetalle", .beforePost = &TdmClaimObjections::tbDetalleBeforePost},
        {.name = "tbDetalleFld", .fields = {TFieldDef("NotaCredito", ftString, 30), TFieldDef("NroDocControl", ftString, 30)}},
        {.name = "tbNovedad"},
        {.name = "tbArchivo", .beforePost = &TdmClaimObjections::tbArchivoBeforePost},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
        {.name = "tbCargue"},
        {.name = "tbTrabajo"},
    };
}

} // namespace

TdmClaimObjections::TdmClaimObjections(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmClaimObjections"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbGlosa = dataset(QStringLiteral("tbGlosa"));
    tbGlosaFld = dataset(QStringLiteral("tbGlosaFld"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbDetalleFld = dataset(QStringLiteral("tbDetalleFld"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

void TdmClaimObjections::tbDatosBeforePost(TClientDataSet& DataSet)
{
    ObjectionRows::listRow(DataSet);
}

void TdmClaimObjections::tbDetalleBeforePost(TClientDataSet& DataSet)
{
    ObjectionRows::noveltyRow(DataSet);
}

void TdmClaimObjections::tbGlosaBeforePost(TClientDataSet& DataSet)
{
    ObjectionRows::objectionRow(DataSet);
}

void TdmClaimObjections::tbArchivoBeforePost(TClientDataSet& DataSet)
{
    attachmentCardRow(DataSet, QStringLiteral("NombreFinal"));
}

TTCPClient& TdmClaimObjections::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}

void TdmClaimObjections::getGlosas()
{
    // The server's order is kept.
    if (tbDatos->Active())
        tbDatos->SetIndexFieldNames(QString());
    TTCPClientCall call(conexion(), QStringLiteral("getGlosas"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), tbParams);
    call->getDataSet(tbDatos, tbDatosFld, QStringLiteral("result"), true);
}

void TdmClaimObjections::getAdjuntosGlosa(qint64 AGlosaId)
{
    TTCPClientCall call(conexion(), QStringLiteral("getAdjuntosGlosa"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("GlosaId"), int64_t(AGlosaId));
    call->getDataSet(tbArchivo, tbArchivoFld, QStringLiteral("result"), true);
}

int TdmClaimObjections::AbrirGlosas(TClientDataSet& ARegistros)
{
    {
        TTCPClientCall call(conexion(), QStringLiteral("AbrirGlosas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registros"), &ARegistros);
        call->getDataSet(tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    return aplicarGlosas(tbTrabajo);
}

int TdmClaimObjections::aplicarGlosas(TClientDataSet* AReply)
{
    if (!AReply || !AReply->Active() || AReply->IsEmpty() || !tbDatos->Active())
        return 0;
    return mergeRowsByKey(AReply, tbDatos, QStringLiteral("GlosaId"));
}

void TdmClaimObjections::GuardarAnexoGlosa(qint64 AGlosaId, const QString& APath)
{
    TTCPClientCall call(conexion(), QStringLiteral("GuardarAnexoGlosa"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("GlosaId"), int64_t(AGlosaId));
    // Read whole (and refused above the cap) before anything is sent.
    auto archivo = ServerFiles::attachFile(call.client(), APath, ServerFiles::AttachNames{.fileName = QStringLiteral("Nombre")});
    call->ExecuteUpdate();
}

ModuleData* makeClaimObjectionsData(QObject* owner)
{
    return new TdmClaimObjections(owner);
}
