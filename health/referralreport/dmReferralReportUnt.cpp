#include "health/referralreport/dmReferralReportUnt.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // Each report fills its own fields; the others travel empty.
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("EntidadIPS"), ftInteger},
          {QStringLiteral("HistoriaId"), ftInteger},
          {QStringLiteral("EspecialId"), ftInteger},
          {QStringLiteral("EspecialOt"), ftInteger},
          {QStringLiteral("Embarazada"), ftString, 1},
          {QStringLiteral("IgualCausa"), ftString, 1},
          {QStringLiteral("Dias"), ftFloat},
          {QStringLiteral("Factor"), ftString, 4},
          {QStringLiteral("TipoInforme"), ftString, 4},
          {QStringLiteral("Horas"), ftInteger}}},
        {QStringLiteral("tbInformeFld"), {{QStringLiteral("EdadMin"), ftString, 20}, {QStringLiteral("Parto"), ftString, 2}}},
        {QStringLiteral("tbResumen")},
        {QStringLiteral("tbErrores")},
    };
}

// The field's date when the row has the field and it holds one.
QDateTime dateOf(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    if (!f || f->IsNull())
        return {};
    return f->AsDateTime();
}

} // namespace

TdmReferralReport::TdmReferralReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmReferralReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbResumen = dataset(QStringLiteral("tbResumen"));
    tbErrores = dataset(QStringLiteral("tbErrores"));
    tbParams->Append();
    tbParams->Post();
}

QString TdmReferralReport::getNombreEdadMin(const QDateTime& AFechaIni, const QDateTime& AFechaFin)
{
    const int months = AgeMath::monthsBetween(AFechaIni, AFechaFin) % 12;
    return AgeMath::formatAge({.years = AgeMath::yearsBetween(AFechaIni, AFechaFin), .months = months},
                              AgeMath::AgeFormat::ShortYMLower);
}

void TdmReferralReport::tbInformeBeforePost(TClientDataSet& ARow)
{
    const QDateTime born = dateOf(ARow, "FechaNac");
    TField* age = ARow.FindField(QStringLiteral("EdadMin"));
    if (born.isValid() && age) {
        const QDateTime entered = dateOf(ARow, "FechaEnt");
        const QDateTime referred = dateOf(ARow, "FechaRem");
        if (entered.isValid())
            age->SetAsString(getNombreEdadMin(born, entered));
        else if (referred.isValid())
            age->SetAsString(getNombreEdadMin(born, referred));
    }
    TField* pregnant = ARow.FindField(QStringLiteral("Embarazada"));
    TField* delivery = ARow.FindField(QStringLiteral("Parto"));
    if (pregnant && delivery)
        delivery->SetAsString(pregnant->AsString() == QLatin1String("S") ? QStringLiteral("SI") : QStringLiteral("NO"));
}
