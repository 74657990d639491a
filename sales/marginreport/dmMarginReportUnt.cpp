#include "sales/marginreport/dmMarginReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

TFieldDef str(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef typed(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

QList<TFieldDef> params()
{
    QList<TFieldDef> f{typed("FechaIni", ftDateTime), typed("FechaFin", ftDateTime), str("Bodegas", 100),
                       str("TiposDoc", 500),          typed("TerceroId", ftInteger), typed("AgenteId", ftInteger),
                       typed("CreadorId", ftInteger)};
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        f << TFieldDef{QStringLiteral("Grupo") + s, ftString, 30} << TFieldDef{QStringLiteral("Condicion") + s, ftString, 50}
          << TFieldDef{QStringLiteral("TituloGrp") + s, ftString, 250};
    }
    f << str("Prefijos", 120) << str("GrupoIni", 30) << str("GrupoFin", 30);
    for (const char* prefix : {"CodCla", "NomCla"})
        for (int n = 1; n <= 3; ++n)
            for (const char* side : {"Ini", "Fin"})
                f << TFieldDef{QLatin1String(prefix) + QLatin1String(side) + QString::number(n), ftString,
                               prefix[0] == 'C' ? 20 : 120};
    f << str("NombreGrpI", 120) << str("NombreGrpF", 120);
    for (const char* side : {"Ini", "Fin"})
        for (int n = 1; n <= 4; ++n)
            f << TFieldDef{QStringLiteral("CodClaTer") + QLatin1String(side) + QString::number(n), ftString, 20};
    f << str("CodigoProdIni", 20) << str("CodigoProdFin", 20) << str("NombreProdIni", 120) << str("NombreProdFin", 120)
      << str("AgrupadoPor1", 200) << str("AgrupadoPor2", 200) << str("NomBodegas", 500) << str("NomPrefijos", 500)
      << str("NomTiposDoc", 500) << str("NomTercero", 200) << str("NomAgente", 200) << str("NomCreador", 200);
    return f;
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme"), {}, &TdmMarginReport::tbInformeBeforePost},
        {QStringLiteral("tbInformeFld"), {typed("Utilidad", ftCurrency), typed("PorcUtil", ftCurrency)}},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"), params()},
    };
}

Currency amount(const TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

TdmMarginReport::TdmMarginReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmMarginReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbParams->Append();
    tbParams->Post();
}

void TdmMarginReport::tbInformeBeforePost(TClientDataSet& ARow)
{
    TField* utilidad = ARow.FindField(QStringLiteral("Utilidad"));
    TField* porcUtil = ARow.FindField(QStringLiteral("PorcUtil"));
    if (!utilidad || !porcUtil)
        return;
    const Currency subTotal = amount(ARow, "SubTotal");
    const Currency costo = amount(ARow, "CostoMov");
    const Currency profit = subTotal - costo;
    utilidad->SetAsCurrency(profit);
    const Currency zero;
    if (subTotal > zero)
        porcUtil->SetAsCurrency(Currency::mulDiv(profit, Currency::fromInt(100), subTotal, 4, Currency::Rounding::HalfEven));
    // Nothing cost: all profit, whatever was invoiced.
    if (costo == zero)
        porcUtil->SetAsCurrency(Currency::fromInt(100));
    TField* estado = ARow.FindField(QStringLiteral("Estado"));
    if (!estado || estado->AsString() != QLatin1String("AN"))
        return;
    for (const char* name : {"SubTotal", "TotalIVA", "TotalFac", "TotalDes", "CostoMov", "Utilidad", "PorcUtil", "Cantidad"})
        if (TField* f = ARow.FindField(QLatin1String(name)))
            f->SetAsCurrency(Currency());
}
