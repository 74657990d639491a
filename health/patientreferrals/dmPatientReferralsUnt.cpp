#include "health/patientreferrals/dmPatientReferralsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = kPatientReferralsLibrary, .serverClass = "THospital", .module = "PATIENTREFERRALS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

QString ReferralRecord::sexName(const QString& ASexoMF)
{
    if (ASexoMF.startsWith(QLatin1Char('F')))
        return QStringLiteral("Femenino");
    if (ASexoMF.startsWith(QLatin1Char('M')))
        return QStringLiteral("Masculino");
    return QStringLiteral("N.A.");
}

QString ReferralRecord::fullAge(const QDateTime& ABirth, const QDateTime& AReference)
{
    if (ABirth > AReference)
        return QStringLiteral("Fechas Erradas");
    return AgeMath::formatAge(AgeMath::calendarAge(ABirth, AReference), AgeMath::AgeFormat::YearsMonthsDays);
}

QString ReferralRecord::shortAge(const QDateTime& ABirth, const QDateTime& AReference)
{
    AgeMath::Age age;
    age.years = AgeMath::calendarYears(ABirth, AReference);
    age.months = AgeMath::monthsBetween(ABirth, AReference) % 12;
    return AgeMath::formatAge(age, AgeMath::AgeFormat::ShortYMLower);
}

void ReferralRecord::fillDerived(TClientDataSet& ARecord)
{
    if (TField* nombre = ARecord.FindField(QStringLiteral("NombreSexo"))) {
        const TField* sexo = ARecord.FindField(QStringLiteral("SexoMF"));
        nombre->SetAsString(sexName(sexo ? sexo->AsString() : QString()));
    }
    TField* edad = ARecord.FindField(QStringLiteral("Edad"));
    if (!edad)
        return;
    TField* edadMin = ARecord.FindField(QStringLiteral("EdadMin"));
    const TField* nacimiento = ARecord.FindField(QStringLiteral("FechaNac"));
    const TField* remision = ARecord.FindField(QStringLiteral("FechaRem"));
    // An age counted from a missing date would be a made-up one: none is shown.
    if (!nacimiento || !remision || nacimiento->IsNull() || remision->IsNull()) {
        edad->Clear();
        if (edadMin)
            edadMin->Clear();
        return;
    }
    const QDateTime birth = nacimiento->AsDateTime();
    const QDateTime reference = remision->AsDateTime();
    edad->SetAsString(fullAge(birth, reference));
    if (edadMin)
        edadMin->SetAsString(shortAge(birth, reference));
}

TdmPatientReferrals::TdmPatientReferrals(QObject* AOwner)
    : ModuleData(AOwner, QList<DataSetSpec>{
                             {.name = QStringLiteral("tbRemision"), .beforePost = ReferralRecord::fillDerived},
                             {QStringLiteral("tbTrabajo")},
                             {QStringLiteral("tbParams"),
                              {TFieldDef(QStringLiteral("FechaIni"), ftDate),
                               TFieldDef(QStringLiteral("FechaFin"), ftDate),
                               TFieldDef(QStringLiteral("EntidadId"), ftInteger),
                               TFieldDef(QStringLiteral("HistoriaId"), ftInteger),
                               TFieldDef(QStringLiteral("Estado"), ftString, 2),
                               TFieldDef(QStringLiteral("IpsRemitido"), ftInteger),
                               TFieldDef(QStringLiteral("TipoSerId"), ftString, 20),
                               TFieldDef(QStringLiteral("SedeId"), ftInteger),
                               TFieldDef(QStringLiteral("CodigoSede"), ftString, 20),
                               TFieldDef(QStringLiteral("NombreSede"), ftString, 20),
                               TFieldDef(QStringLiteral("CodigoFdo"), ftString, 20),
                               TFieldDef(QStringLiteral("NombreFdo"), ftString, 20)}},
                             {QStringLiteral("tbIngresoFld"),
                              {TFieldDef(QStringLiteral("NombreSexo"), ftString, 20),
                               TFieldDef(QStringLiteral("Edad"), ftString, 30),
                               TFieldDef(QStringLiteral("EdadMin"), ftString, 20)}},
                             {QStringLiteral("tbDetalle")},
                             {QStringLiteral("tbNovedad")},
                             {QStringLiteral("tbInforme")},
                             {QStringLiteral("tbEmpresa")},
                         })
{
    tbRemision = dataset(QStringLiteral("tbRemision"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbIngresoFld = dataset(QStringLiteral("tbIngresoFld"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}

TdmPatientReferrals::~TdmPatientReferrals() = default;
