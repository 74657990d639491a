#include "health/claimobjections/dmClaimObjectionsUnt.h"

#include "health/claimobjections/ObjectionRows.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"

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
        {.name = "tbFactura"},
        {.name = "tbCierre",
         .fields = {TFieldDef("ActaConc", ftString, 20), TFieldDef("FechaActa", ftDateTime),
                    TFieldDef("FechaCierre", ftDateTime), TFieldDef("TipoCierre", ftString, 1)}},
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
    tbFactura = dataset(QStringLiteral("tbFactura"));
    tbCierre = dataset(QStringLiteral("tbCierre"));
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
    // A reply without the list lists nothing, not the objections of the search before.
    takeReplyTable(call.client(), tbDatos, tbDatosFld, QStringLiteral("result"), true);
}

void TdmClaimObjections::getAdjuntosGlosa(qint64 AGlosaId)
{
    TTCPClientCall call(conexion(), QStringLiteral("getAdjuntosGlosa"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("GlosaId"), int64_t(AGlosaId));
    // The cards are this objection's alone: none of the objection before stay when the
    // call fails or its reply names no files.
    if (tbArchivo->Active())
        tbArchivo->EmptyDataSet();
    takeReplyTable(call.client(), tbArchivo, tbArchivoFld, QStringLiteral("result"), true);
}

int TdmClaimObjections::AbrirGlosas(TClientDataSet& ARegistros)
{
    {
        TTCPClientCall call(conexion(), QStringLiteral("AbrirGlosas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registros"), &ARegistros);
        // Only this reply's rows go over the list: a reply without them changes none, never
        // putting back the objections an earlier reopening handed back.
        takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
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

void TdmClaimObjections::getNovedadGlosaCab(qint64 AGlosaId, qint64 AItemId)
{
    TTCPClientCall call(conexion(), QStringLiteral("getNovedadGlosaCab"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("GlosaId"), int64_t(AGlosaId));
    call->AddParam(QStringLiteral("ItemId"), int64_t(AItemId));
    call->getDataSet(tbNovedad, nullptr, QStringLiteral("result"), true);
    call->getDataSet(tbGlosa, tbGlosaFld, QStringLiteral("Glosa"), false);
}

void TdmClaimObjections::getCausaEstado(const QString& AEstado, ImageComboBox& ABox)
{
    {
        TTCPClientCall call(conexion(), QStringLiteral("getCausaEstado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("GD"));
        call->AddParam(QStringLiteral("Estado"), AEstado);
        // A reply without causes offers none, not the rows of the call before.
        takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    ABox.Items().Clear();
    if (!tbTrabajo->Active())
        return;
    FillImageComboBox(ABox.Items(), tbTrabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
}

void TdmClaimObjections::nuevaNovedad(qint64 AGlosaId, bool ANotaCredito)
{
    tbNovedad->EmptyDataSet();
    tbNovedad->Append();
    const auto asignar = [this](const char* AField, const QVariant& AValue) {
        if (TField* f = tbNovedad->FindField(QString::fromLatin1(AField)))
            f->SetValue(AValue);
    };
    asignar("GlosaId", AGlosaId);
    asignar("FechaNov", naive::today());
    asignar("ValorNov", 0);
    asignar("IndNotaCr", ANotaCredito ? QStringLiteral("S") : QStringLiteral("N"));
    tbNovedad->Post();
}

ImportSpec TdmClaimObjections::cargueGlosas()
{
    return ImportSpec{
        .method = QStringLiteral("cargarGlosas"),
        .storedOk = QStringLiteral("Se cargaron %1 glosas correctamente y "),
        .storedNone = QStringLiteral("No se cargo ninguna glosa y "),
        .refusedPart = QStringLiteral("se intento cargar %1 glosa(s) que presenta(n) error(es) al cargue. Desea ver el "
                                      "detalle de las glosas que no fueron cargados?"),
        .errorBase = QStringLiteral("Cargue_Glosas"),
        .line = [](const TClientDataSet& ARow) {
            const TField* radicado = ARow.FindField(QStringLiteral("Radicado"));
            const TField* error = ARow.FindField(QStringLiteral("msgError"));
            return (radicado ? radicado->AsString() : QString()) + QStringLiteral("  => ") + (error ? error->AsString() : QString());
        },
        .askLossyText = true,
    };
}

ModuleData* makeClaimObjectionsData(QObject* owner)
{
    return new TdmClaimObjections(owner);
}
