#include "health/carereports/dmCareReportsUnt.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // Every field travels on every run; the ones a report does not set travel empty.
        {QStringLiteral("tbParams"),
         {{QStringLiteral("FechaIni"), ftDateTime},         {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("Formato"), ftInteger},           {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("UbicacionId"), ftInteger},       {QStringLiteral("CamasTodas"), ftString, 1},
          {QStringLiteral("Notificacion"), ftInteger},      {QStringLiteral("Triage"), ftString, 20},
          {QStringLiteral("EntidadId"), ftInteger},         {QStringLiteral("TipoSerId"), ftString, 2},
          {QStringLiteral("CodigoSede"), ftString, 6},      {QStringLiteral("NombreSede"), ftString, 120},
          {QStringLiteral("CodigoUbic"), ftString, 10},     {QStringLiteral("NombreUbic"), ftString, 120},
          {QStringLiteral("NombreServicio"), ftString, 100}}},
        {QStringLiteral("tbCensoFld"),
         {{QStringLiteral("Ingreso"), ftString, 1},
          {QStringLiteral("PaseDe"), ftString, 120},
          {QStringLiteral("Vivo"), ftString, 1},
          {QStringLiteral("Muerto"), ftString, 1},
          {QStringLiteral("PaseA"), ftString, 120},
          {QStringLiteral("Existencia"), ftInteger}}},
        {QStringLiteral("tbInformeFld"),
         {{QStringLiteral("EdadMin"), ftString, 20},
          {QStringLiteral("Permanencia"), ftString, 200},
          {QStringLiteral("ValorTot"), ftCurrency},
          {QStringLiteral("EnfoqueDif"), ftString, 20}}},
    };
}

QString text(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

void put(TClientDataSet& ARow, const char* AField, const QString& AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AValue);
}

} // namespace

TdmCareReports::TdmCareReports(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmCareReports"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbCensoFld = dataset(QStringLiteral("tbCensoFld"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbParams->Append();
    tbParams->Post();
}

QString TdmCareReports::getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac)
{
    return AgeMath::shortAgeText(FechaNac, FechaEnt, AgeMath::AgeFormat::ShortYMUpper);
}

void TdmCareReports::putAge(TClientDataSet& ARow)
{
    TField* nac = ARow.FindField(QStringLiteral("FechaNac"));
    TField* ent = ARow.FindField(QStringLiteral("FechaEnt"));
    if (!nac || !ent || nac->IsNull() || !nac->AsDateTime().isValid())
        return;
    put(ARow, "EdadMin", getNombreEdadMin(ent->AsDateTime(), nac->AsDateTime()));
}

void TdmCareReports::putDifferentialFocus(TClientDataSet& ARow)
{
    if (!ARow.FindField(QStringLiteral("EnfoqueDif")) || !ARow.FindField(QStringLiteral("Cid9")))
        return;
    if (text(ARow, "Cid9") == QLatin1String("S"))
        put(ARow, "EnfoqueDif", QStringLiteral("9S"));
    else if (text(ARow, "VictimaConf") == QLatin1String("S"))
        put(ARow, "EnfoqueDif", QStringLiteral("VCA"));
}

void TdmCareReports::tbInformeFldBeforePost(TClientDataSet& ARow)
{
    putAge(ARow);
    // 2880 minutes are exactly 48 hours, and count as more.
    TField* stay = ARow.FindField(QStringLiteral("TiempoPerm"));
    const qint64 minutes = stay ? stay->AsLargeInt() : 0;
    put(ARow, "Permanencia", minutes >= 2880 ? QStringLiteral("Mayor a 48 Horas") : QStringLiteral("Menor a 48 Horas"));
    putDifferentialFocus(ARow);
}

void TdmCareReports::tbInformeCensoBeforePost(TClientDataSet& ARow)
{
    const QString entry = text(ARow, "TipoIngId");
    if (entry == QLatin1String("E"))
        put(ARow, "Ingreso", QStringLiteral("X"));
    else if (entry == QLatin1String("T"))
        put(ARow, "PaseDe", text(ARow, "Origen"));
    const QString exit = text(ARow, "TipoSalId");
    if (exit == QLatin1String("T"))
        put(ARow, "PaseA", text(ARow, "Destino"));
    else if (exit == QLatin1String("S")) {
        const QString condition = text(ARow, "CondicionId");
        if (condition == QLatin1String("1"))
            put(ARow, "Vivo", QStringLiteral("X"));
        else if (condition == QLatin1String("2"))
            put(ARow, "Muerto", QStringLiteral("X"));
    }
    TField* location = ARow.FindField(QStringLiteral("UbicacionId"));
    TField* count = ARow.FindField(QStringLiteral("Existencia"));
    if (!location || !count || !tbTrabajo->Active() || !tbTrabajo->FindField(QStringLiteral("UbicacionId")) ||
        !tbTrabajo->FindField(QStringLiteral("Existencia")))
        return;
    if (tbTrabajo->Locate(QStringLiteral("UbicacionId"), location->Value()))
        count->SetAsInteger(int(tbTrabajo->FieldByName(QStringLiteral("Existencia"))->AsLargeInt()));
}
