#include "accounting/thirdpartyreport/dmThirdPartyReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    const auto text = [](const QString& AName, int ASize) { return TFieldDef(AName, ftString, ASize); };
    QList<TFieldDef> params = {text(QStringLiteral("NumeroNit"), 20), text(QStringLiteral("Nombre1"), 40),
                               text(QStringLiteral("Nombre2"), 40)};
    for (const char* role : {"Cliente", "Proveedor", "Vendedor", "Empleado"})
        params << text(QLatin1String(role), 1);
    params << TFieldDef(QStringLiteral("CiudadId"), ftInteger) << TFieldDef(QStringLiteral("AgenteId"), ftInteger);
    for (const char* end : {"Ini", "Fin"})
        for (int n = 1; n <= 4; ++n)
            params << text(QStringLiteral("CodClaTer%1%2").arg(QLatin1String(end)).arg(n), 20);
    return {{.name = "tbParams", .fields = params}, {.name = "tbEmpresa"}, {.name = "tbInforme"}, {.name = "tbTrabajo"}};
}

} // namespace

TdmThirdPartyReport::TdmThirdPartyReport(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmThirdPartyReport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams->Append();
    tbParams->Post();
}
