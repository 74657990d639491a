#include "inventory/purchasereport/dmPurchaseReportUnt.h"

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
                       str("TiposDoc", 100),          typed("TerceroId", ftInteger), typed("AgenteId", ftInteger),
                       typed("CreadorId", ftInteger)};
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        f << TFieldDef{QStringLiteral("Grupo") + s, ftString, 30} << TFieldDef{QStringLiteral("Condicion") + s, ftString, 50}
          << TFieldDef{QStringLiteral("TituloGrp") + s, ftString, 250};
    }
    f << str("GrupoIni", 30) << str("GrupoFin", 30);
    for (const char* prefix : {"CodCla", "NomCla"})
        for (int n = 1; n <= 3; ++n)
            for (const char* side : {"Ini", "Fin"})
                f << TFieldDef{QLatin1String(prefix) + QLatin1String(side) + QString::number(n), ftString,
                               prefix[0] == 'C' ? 20 : 120};
    f << str("NombreGrpI", 120) << str("NombreGrpF", 120);
    for (int n = 1; n <= 4; ++n)
        for (const char* side : {"Ini", "Fin"})
            f << TFieldDef{QStringLiteral("CodClaTer") + QLatin1String(side) + QString::number(n), ftString, 120};
    f << str("CodigoProdIni", 120) << str("CodigoProdFin", 120) << str("NombreProdIni", 120)
      << str("NombreProdFin", 120) << typed("ProyectoId", ftInteger) << str("NombreProy", 120) << str("CodigoProy", 12);
    return f;
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"), params()},
        {QStringLiteral("tbTiposIva")},
    };
}

} // namespace

TdmPurchaseReport::TdmPurchaseReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPurchaseReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTiposIva = dataset(QStringLiteral("tbTiposIva"));
    tbParams->Append();
    tbParams->Post();
}

void TdmPurchaseReport::adjustRow(TClientDataSet& ARow, bool AProductLines)
{
    const auto text = [&ARow](const char* AField) {
        TField* f = ARow.FindField(QLatin1String(AField));
        return f ? f->AsString() : QString();
    };
    QList<const char*> amounts{"SubTotal", "TotalIVA", "TotalFac", "TotalDes"};
    if (AProductLines)
        amounts << "Cantidad";
    if (text("Estado") == QLatin1String("AN"))
        for (const char* name : amounts)
            if (TField* f = ARow.FindField(QLatin1String(name)))
                f->SetAsCurrency(Currency());
    if (text("Alcance") != QLatin1String("DC"))
        return;
    amounts << "TotalRet";
    if (ARow.FindField(QStringLiteral("VlrRetRta")))
        amounts << "VlrRetRta" << "VlrRetIva" << "VlrRetIca";
    for (const char* name : amounts)
        if (TField* f = ARow.FindField(QLatin1String(name)); f && !f->IsNull())
            f->SetAsCurrency(-f->AsCurrency());
}
