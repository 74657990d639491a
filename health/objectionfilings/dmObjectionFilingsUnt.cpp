#include "health/objectionfilings/dmObjectionFilingsUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbParams",
         .fields = {TFieldDef("Radicado", ftInteger), TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                    TFieldDef("EntidadId", ftInteger), TFieldDef("Estado", ftString, 20), TFieldDef("Registros", ftInteger)}},
        {.name = "tbDatos", .beforePost = &TdmObjectionFilings::tbDatosBeforePost},
        {.name = "tbDatosFld", .fields = {TFieldDef("NroAnexos", ftInteger)}, .beforePost = &TdmObjectionFilings::tbDatosBeforePost},
        {.name = "tbRegistro"},
        {.name = "tbTrabajo"},
        {.name = "tbArchivo", .beforePost = &TdmObjectionFilings::tbArchivoBeforePost},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
        {.name = "tbDetalle"},
        {.name = "tbEmpresa"},
    };
}

} // namespace

TdmObjectionFilings::TdmObjectionFilings(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmObjectionFilings"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}

void TdmObjectionFilings::tbDatosBeforePost(TClientDataSet& DataSet)
{
    TField* anexos = DataSet.FindField(QStringLiteral("NroAnexos"));
    const TField* id = DataSet.FindField(QStringLiteral("AnexosId"));
    if (anexos && id && !id->IsNull() && id->AsLargeInt() > 0)
        anexos->SetAsInteger(1);
}

void TdmObjectionFilings::tbArchivoBeforePost(TClientDataSet& DataSet)
{
    attachmentCardRow(DataSet, QStringLiteral("NombreFinal"));
}

TTCPClient& TdmObjectionFilings::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}

void TdmObjectionFilings::getRadicadosGlosas()
{
    // The rows arrive without an index; the list sets its own afterwards.
    if (tbDatos->Active())
        tbDatos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(conexion(), QStringLiteral("getRadicadosGlosas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), tbParams);
        // A reply without the list lists nothing, not the filings of the search before.
        takeReplyTable(call.client(), tbDatos, tbDatosFld, QStringLiteral("result"), true);
    }
    if (tbDatos->Active() && tbDatos->FindField(QStringLiteral("RadicaId")))
        tbDatos->SetIndexFieldNames(QStringLiteral("RadicaId"));
}

void TdmObjectionFilings::getAdjuntosRadicado(qint64 ARadicaId)
{
    TTCPClientCall call(conexion(), QStringLiteral("getAdjuntosRadicado"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("RadicaId"), int64_t(ARadicaId));
    // The cards are this filing's alone: none of the filing before stay when the call
    // fails or its reply names no files.
    if (tbArchivo->Active())
        tbArchivo->EmptyDataSet();
    takeReplyTable(call.client(), tbArchivo, tbArchivoFld, QStringLiteral("result"), true);
}

void TdmObjectionFilings::GuardarAnexoRadicado(qint64 ARadicaId, const QString& APath)
{
    TTCPClientCall call(conexion(), QStringLiteral("GuardarAnexoRadicado"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("RadicaId"), int64_t(ARadicaId));
    // Read whole (and refused above the cap) before anything is sent.
    auto archivo = ServerFiles::attachFile(call.client(), APath, ServerFiles::AttachNames{.fileName = QStringLiteral("Nombre")});
    call->ExecuteUpdate();
}

void TdmObjectionFilings::getRadicadoImpr(qint64 ARadicaId)
{
    TTCPClientCall call(conexion(), QStringLiteral("getRadicadoImpr"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("RadicaId"), int64_t(ARadicaId));
    call->getDataSet(tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    call->getDataSet(tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
}

ModuleData* makeObjectionFilingsData(QObject* owner)
{
    return new TdmObjectionFilings(owner);
}
