#include "health/preventionreports/HighCost.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

namespace HighCost {

const Constant kConstants[] = {
    {"FechaIngUnidadRenal", "Fecha de Ingreso a Unidad Renal", "1800-01-01"},
    {"HemoDialisis", "Hemo diálisis (HD)", "98"},
    {"DosisHD", "Dosis de diálisis (Kt/V)", "98"},
    {"CostoHD", "Costo total de la Hemo diálisis HD", "98"},
    {"DialisisPeritoneal", "Diálisis peritoneal (DP)", "98"},
    {"DosisDP", "Dosis de diálisis (Kt/V) dpd", "98"},
    {"HorasDialisis", "Número de Horas de dialisis ", "98"},
    {"Peritonitis", "Peritonitis", "99"},
    {"CostoDP", "Costo DP durante el período", "98"},
    {"VacunaHepatitisB", "Vacuna Hepatitis B", "98"},
    {"FechaDxHepatitisB", "Fecha Dx Infección por Hepatitis B", "1800-01-01"},
    {"FechaDxHepatitisC", "Fecha Dx Infección por Hepatitis C", "1800-01-01"},
    {"TerapiaNoDialitica", "Terapia no Dialítica para ERC estadio 5 ", "98"},
    {"CostoTerapiaERC5", "Costo de la terapia ERC estadio 5", "98"},
    {"Hemoglobina98", "Hemo globina", "98"},
    {"AlbuminaSerica", "Albumina sérica", "98"},
    {"Fosforo", "Fosforo (P)", "98"},
    {"ValoracionNefrologia", "Valoración Clínica inicial por nefrología", "98"},
    {"FechaDxHongos", "Fecha Dx. infección por hongos", "1800-01-01"},
    {"FechaDxTuberculosis", "Fecha Dx. Infección Tuberculosis", "1800-01-01"},
    {"FechaDxVascular", "Fecha Dx. Complicación  Vascular", "1800-01-01"},
    {"FechaDxUrologica", "Fecha Dx. Complicación  urológica", "1800-01-01"},
    {"FechaDxHerida", "Fecha Dx Comp. Herida Quirúrjica", "1800-01-01"},
    {"FechaDxCancer", "Fecha primer diagnóstico de cáncer", "1800-01-01"},
    {"FechaRetornoDialisis", "Fecha de retorno a diálisis", "1800-01-01"},
    {"FechaMuerte", "Fecha de Muerte", "1800-01-01"},
};
const int kConstantCount = int(std::size(kConstants));

namespace {

const QDate kNoAplica(1845, 1, 1);
const QDate kSinDato(1800, 1, 1);

bool isDate(const char* AValue)
{
    return QString::fromLatin1(AValue).contains(QLatin1Char('-'));
}

TField& need(TClientDataSet& ARow, const char* AName)
{
    if (TField* f = ARow.FindField(QLatin1String(AName)))
        return *f;
    throw AppError(QStringLiteral("La respuesta del servidor no trae el campo %1").arg(QLatin1String(AName)));
}

bool dateGiven(TField& AField)
{
    return !AField.IsNull() && AField.AsDateTime().isValid() && AField.AsDateTime().date() > naive::epochOfSerials();
}

void setDate(TField& AField, const QDate& ADate)
{
    AField.SetAsDateTime(naive::dateTime(ADate));
}

bool zero(TField& AField)
{
    return AField.IsNull() || AField.AsCurrency() == Currency();
}

bool empty(TField& AField)
{
    return AField.AsString().trimmed().isEmpty();
}

QString regimeLetter(int ARegimen)
{
    switch (ARegimen) {
    case 1:
        return QStringLiteral("C");
    case 2:
        return QStringLiteral("S");
    case 3:
        return QStringLiteral("N");
    case 6:
        return QStringLiteral("E");
    default:
        return QStringLiteral("P");
    }
}

} // namespace

QList<TFieldDef> constantFields()
{
    QList<TFieldDef> out;
    for (const Constant& c : kConstants)
        out << TFieldDef(QLatin1String(c.field), isDate(c.value) ? ftDateTime : ftInteger);
    return out;
}

void recode(TClientDataSet& ARow, const QDate& AToday)
{
    // 1-2: hypertension and its dates.
    TField& hta = need(ARow, "hta");
    const bool hipertenso = hta.AsString() == QLatin1String("SI");
    hta.SetAsString(hipertenso ? QStringLiteral("1") : QStringLiteral("2"));
    need(ARow, "CostoHTA").SetAsCurrency(Currency::fromInt(hipertenso ? 0 : 98));
    for (const char* f : {"FechaIngresoHTA", "FechaDxHTA"})
        if (!dateGiven(need(ARow, f)))
            setDate(need(ARow, f), kNoAplica);
    // 3: the regime as its letter.
    TField& regimen = need(ARow, "Regimen");
    regimen.SetAsString(regimeLetter(regimen.AsString().trimmed().toInt()));
    // 4-5: diabetes, type II as "3".
    TField& dm = need(ARow, "diabetism");
    const bool diabetico = dm.AsString() == QLatin1String("SI");
    if (diabetico)
        dm.SetAsString(need(ARow, "tipodiabetism").AsString().contains(QLatin1String("Tipo II.")) ? QStringLiteral("3")
                                                                                                    : QStringLiteral("1"));
    else
        dm.SetAsString(QStringLiteral("2"));
    need(ARow, "CostoDM").SetAsCurrency(Currency::fromInt(diabetico ? 0 : 98));
    TField& dxDm = need(ARow, "FechaDxDiabetisM");
    if (!dateGiven(dxDm) || !diabetico)
        setDate(dxDm, kNoAplica);
    // 6-7: aetiology and the inhibitors.
    need(ARow, "EtiologiaERC").SetAsString(QStringLiteral("1"));
    need(ARow, "InhibidorIECA")
        .SetAsString(!empty(need(ARow, "Caaptopril")) || !empty(need(ARow, "Enelapril")) ? QStringLiteral("1") : QStringLiteral("99"));
    need(ARow, "InhibidorARAII").SetAsString(!empty(need(ARow, "Losartan")) ? QStringLiteral("1") : QStringLiteral("99"));
    // 8-10: the stage, its date, the population group.
    TField& estadio = need(ARow, "IndicadorTFG_CODE");
    bool number = false;
    const int stage = estadio.AsString().trimmed().toInt(&number);
    if (!number || stage == 0)
        estadio.SetAsString(QStringLiteral("98"));
    const bool stage5 = estadio.AsString().trimmed() == QLatin1String("5");
    setDate(need(ARow, "FechaERC"), stage5 ? AToday : kSinDato);
    TField& poblacion = need(ARow, "PoblacionEspecial_CODE");
    if (empty(poblacion))
        poblacion.SetAsString(QStringLiteral("99"));
    // 11: each laboratory value and its date.
    const std::pair<const char*, const char*> labs[] = {
        {"HemoGlicosilada", "FechaHemoGlicosilada"}, {"ResultadoPTH", "FechaPTH"}, {"Creatinina", "FechaCreatinina"},
        {"Albuminuria", "FechaAlbuminuria"},         {"ColesterolT", "FechaColesterolT"}, {"HDL", "FechaHDL"},
        {"LDL", "FechaLDL"}};
    for (const auto& [value, date] : labs) {
        TField& v = need(ARow, value);
        if (zero(v))
            v.SetAsCurrency(Currency::fromInt(99));
        if (!dateGiven(need(ARow, date)) && v.AsCurrency() > Currency())
            setDate(need(ARow, date), kSinDato);
    }
    // 12-14: creatinuria, PTH and tacrolimus by the stage.
    TField& creatinuria = need(ARow, "Creatinuria");
    if (zero(creatinuria))
        creatinuria.SetAsCurrency(Currency::fromInt(99));
    if (stage5)
        creatinuria.SetAsCurrency(Currency::fromInt(98));
    TField& fechaCreatinuria = need(ARow, "FechaCreatinuria");
    if (!dateGiven(fechaCreatinuria))
        setDate(fechaCreatinuria, kSinDato);
    if (stage5) {
        setDate(fechaCreatinuria, kNoAplica);
        need(ARow, "ResultadoPTH").SetAsCurrency(Currency::fromInt(98));
        setDate(need(ARow, "FechaPTH"), kNoAplica);
    }
    need(ARow, "Tracolimu").SetAsCurrency(Currency::fromInt(98));
    // 15-17: the kidney disease diagnosis, its date and the programme.
    TField& erc = need(ARow, "cbERC_CODE");
    const int stageNumber = estadio.AsString().trimmed().toInt();
    if (stage5)
        erc.SetAsString(QStringLiteral("1"));
    else if (stageNumber >= 1 && stageNumber <= 4)
        erc.SetAsString(QStringLiteral("2"));
    if (empty(erc))
        erc.SetAsString(QStringLiteral("3"));
    if (erc.AsString().trimmed() != QLatin1String("1"))
        setDate(need(ARow, "FechaDxERC"), kNoAplica);
    TField& programa = need(ARow, "ProgramaERC");
    if (empty(programa))
        programa.SetAsString(QStringLiteral("98"));
    // The columns that always hold one value.
    for (const Constant& c : kConstants) {
        TField* f = ARow.FindField(QLatin1String(c.field));
        if (!f)
            continue;
        if (isDate(c.value))
            setDate(*f, QDate::fromString(QLatin1String(c.value), Qt::ISODate));
        else
            f->SetAsInteger(QString::fromLatin1(c.value).toInt());
    }
}

} // namespace HighCost
