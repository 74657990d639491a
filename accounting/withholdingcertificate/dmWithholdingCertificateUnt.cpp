#include "accounting/withholdingcertificate/dmWithholdingCertificateUnt.h"

#include "accounting/common/FieldDefs.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbPeriodo"},
            {.name = "tbTipoImpto"},
            {.name = "tbParams",
             .fields = {text("ImpuestoId", 100), text("Impuestos", 100), integer("PeriodoIni"), integer("PeriodoFin"),
                        text("Periodo", 20), dateTime("FechaIni"), dateTime("FechaFin"), integer("TerceroId"),
                        text("NombreTImp", 120)}},
            {.name = "tbInformeFld",
             .fields = {text("NumeroNit", 15), text("Chequeo", 1), text("NombreTerc", 120), text("Direccion", 120),
                        text("NombreCiudad", 120)}},
            {.name = "tbInforme"},
            {.name = "tbTercero"},
            {.name = "tbEmpresa"},
            {.name = "tbTrabajo"}};
}

} // namespace

TdmWithholdingCertificate::TdmWithholdingCertificate(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmWithholdingCertificate"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTipoImpto = dataset(QStringLiteral("tbTipoImpto"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbTercero = dataset(QStringLiteral("tbTercero"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
