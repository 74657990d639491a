#include "assets/assetdisposals/dmAssetDisposalsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "AssetDisposals.BPL", .serverClass = "TActivoFijo", .module = "ASSETDISPOSALS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos"},
            {.name = "tbRegistro"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {TFieldDef("SalidaId", ftInteger), TFieldDef("FechaIni", ftDateTime),
                        TFieldDef("FechaFin", ftDateTime), TFieldDef("tipoDocId", ftString, 4),
                        TFieldDef("Documento", ftInteger), TFieldDef("DocFinal", ftInteger),
                        TFieldDef("Estado", ftString, 2)}}};
}

} // namespace

TdmAssetDisposals::TdmAssetDisposals(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAssetDisposals"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbParams->Append();
    tbParams->Post();
}

bool TdmAssetDisposals::CambiarEstado(TClientDataSet& ADocumento, bool ACerrar)
{
    if (!ADocumento.Active() || ADocumento.IsEmpty() || !svrCont)
        return false;
    const auto texto = [&ADocumento](const char* field) { return ADocumento.FieldByName(QLatin1String(field))->AsString(); };
    // The document as this reply brings it: a reply without it leaves no earlier one to copy.
    tbTrabajo->Close();
    {
        TTCPClientCall call(*svrCont, ACerrar ? QStringLiteral("CerrarSalidaActivo") : QStringLiteral("AbrirSalidaActivo"),
                            QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("SalidaId"), texto("SalidaId"));
        call->AddParam(QStringLiteral("TipoDocId"), texto("TipoDocId"));
        // Closing sends the number as text, reopening as a number.
        if (ACerrar)
            call->AddParam(QStringLiteral("Documento"), texto("Documento"));
        else
            call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento.FieldByName(QStringLiteral("Documento"))->AsLargeInt()));
        call->getDataSet(tbTrabajo);
    }
    return tbTrabajo->Active() && !tbTrabajo->IsEmpty();
}

ModuleData* makeAssetDisposalsData(QObject* owner)
{
    return new TdmAssetDisposals(owner);
}
