#include "health/healthfilereports/dmHealthFileReportsUnt.h"

#include "framework/clientruntime/StrUtilsUnt.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <cstdlib>

namespace {

// The substances of the use assessment: the age at first use the row carries and the
// two columns the years and months of use go to (the months column of "Otros" is
// spelled with a double "s", as the report designs name it).
struct Substance {
    const char* edad;
    const char* anos;
    const char* meses;
};
constexpr Substance kSubstances[] = {
    {"EdadConsumoAlcohol", "TmCmAlcoholAnos", "TmCmAlcoholMeses"},
    {"EdadConsumoTabaco", "TmCmTabacoAnos", "TmCmTabacoMeses"},
    {"EdadConsumoCannabis", "TmCmCannabisAnos", "TmCmCannabisMeses"},
    {"EdadConsumoBasuco", "TmCmBasucoAnos", "TmCmBasucoMeses"},
    {"EdadConsumoCocaina", "TmCmCocainaAnos", "TmCmCocainaMeses"},
    {"EdadConsumoAnfetamina", "TmCmAnfetaminaAnos", "TmCmAnfetaminaMeses"},
    {"EdadConsumoInhalantes", "TmCmInhalantesAnos", "TmCmInhalantesMeses"},
    {"EdadConsumoOpiaceos", "TmCmOpiaceosAnos", "TmCmOpiaceosMeses"},
    {"EdadConsumoSedantes", "TmCmSedantesAnos", "TmCmSedantesMeses"},
    {"EdadConsumoAlucinogenos", "TmCmAlucinogenosAnos", "TmCmAlucinogenosMeses"},
    {"EdadConsumoOtros", "TmCmOtrasAnos", "TmCmOtrassMeses"},
};

QList<TFieldDef> derivedFields()
{
    QList<TFieldDef> defs{{QStringLiteral("Cod_Departamento"), ftString, 2},
                          {QStringLiteral("Cod_Municipio"), ftString, 3},
                          {QStringLiteral("SaldoPendiente"), ftString, 2},
                          {QStringLiteral("Edad"), ftString, 30},
                          {QStringLiteral("Meses"), ftInteger},
                          {QStringLiteral("NombreBenefi"), ftString, 200},
                          {QStringLiteral("DiasEstancia"), ftInteger}};
    for (const Substance& s : kSubstances) {
        defs.append({QLatin1String(s.anos), ftInteger});
        defs.append({QLatin1String(s.meses), ftInteger});
    }
    return defs;
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme"), {}, &TdmHealthFileReports::tbInformeBeforePost},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // Each viewer fills the fields it filters on; the others travel as they are.
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},          {QStringLiteral("CodigoSede"), ftString, 20},
          {QStringLiteral("NombreSede"), ftString, 120},  {QStringLiteral("UsuarioId"), ftInteger},
          {QStringLiteral("CodigoUsr"), ftString, 60},    {QStringLiteral("NombreUsr"), ftString, 120},
          {QStringLiteral("FechaIni"), ftDateTime},       {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("EntidadId"), ftInteger},       {QStringLiteral("CodigoFdo"), ftString, 10},
          {QStringLiteral("NombreFdo"), ftString, 250},   {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("ContratoNro"), ftString, 30},  {QStringLiteral("Estado"), ftString, 2},
          {QStringLiteral("Formato"), ftInteger},         {QStringLiteral("TiposDoc"), ftString, 100},
          {QStringLiteral("NomTiposDoc"), ftString, 500}, {QStringLiteral("CodigoHab"), ftString, 30},
          {QStringLiteral("Informe"), ftString, 1},       {QStringLiteral("HistoriaId"), ftInteger},
          {QStringLiteral("InformeId"), ftString, 10},    {QStringLiteral("Profesional"), ftInteger}}},
        {QStringLiteral("tbInformefld"), derivedFields()},
    };
}

bool has(const TClientDataSet& ARow, const char* AField)
{
    return ARow.FindField(QLatin1String(AField)) != nullptr;
}

TField& field(const TClientDataSet& ARow, const char* AField)
{
    return *ARow.FieldByName(QLatin1String(AField));
}

// A date the row really holds: after the zero date of the day serials.
bool isSet(const TField& AField)
{
    return !AField.IsNull() && AField.AsDateTime().isValid() && naive::toSerial(AField.AsDateTime()) > 0.0;
}

// An empty date counts as the zero date.
QDateTime dateOf(const TField& AField)
{
    return !AField.IsNull() && AField.AsDateTime().isValid() ? AField.AsDateTime() : naive::fromSerial(0.0);
}

// Whole numbers and amounts the server may send empty: empty counts as 0.
bool isEmpty(const TField& AField)
{
    return AField.IsNull() || AField.AsString().trimmed().isEmpty();
}

void putBalanceAndPlace(TClientDataSet& ARow)
{
    const TField& pendiente = field(ARow, "Pendiente");
    const bool owes = !isEmpty(pendiente) && pendiente.AsCurrency() > Currency();
    field(ARow, "SaldoPendiente").SetAsString(owes ? QStringLiteral("SI") : QStringLiteral("NO"));
    const QString place = StrZero(field(ARow, "CiudadId").AsString(), 5);
    field(ARow, "Cod_Departamento").SetAsString(place.left(2));
    field(ARow, "Cod_Municipio").SetAsString(place.mid(2, 3));
}

void putAge(TClientDataSet& ARow)
{
    const TField& nac = field(ARow, "FechaNac");
    const TField& doc = field(ARow, "FechaDoc");
    int years = 0;
    int months = 0;
    if (isSet(nac) && nac.AsDateTime() < dateOf(doc)) {
        years = AgeMath::wholeYears(nac.AsDateTime(), doc.AsDateTime());
        months = AgeMath::monthsBegun(nac.AsDateTime(), doc.AsDateTime());
    }
    field(ARow, "Edad").SetAsString(QString::number(years));
    field(ARow, "Meses").SetAsInteger(months);
}

void putFullName(TClientDataSet& ARow)
{
    const QString name = field(ARow, "Nombre1").AsString() + QLatin1Char(' ') + field(ARow, "Nombre2").AsString() +
                         QLatin1Char(' ') + field(ARow, "Apellido1").AsString() + QLatin1Char(' ') +
                         field(ARow, "Apellido2").AsString();
    field(ARow, "NombreBenefi").SetAsString(name);
}

void putStay(TClientDataSet& ARow)
{
    const TField& sal = field(ARow, "FechaSal");
    const int days = isSet(sal) ? std::abs(AgeMath::daysBetween(dateOf(field(ARow, "FechaEnt")), sal.AsDateTime())) : 0;
    field(ARow, "DiasEstancia").SetAsInteger(days);
}

void putSubstanceUse(TClientDataSet& ARow)
{
    const int current = isEmpty(field(ARow, "edadA")) ? 0 : field(ARow, "edadA").AsInteger();
    for (const Substance& s : kSubstances) {
        const TField& first = field(ARow, s.edad);
        const int since = isEmpty(first) ? 0 : first.AsInteger();
        if (since <= 0)
            continue;
        const int years = current - since;
        field(ARow, s.anos).SetAsInteger(years);
        field(ARow, s.meses).SetAsInteger(years * 12);
    }
}

} // namespace

TdmHealthFileReports::TdmHealthFileReports(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmHealthFileReports"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformefld = dataset(QStringLiteral("tbInformefld"));
    tbParams->Append();
    tbParams->Post();
}

void TdmHealthFileReports::tbInformeBeforePost(TClientDataSet& DataSet)
{
    if (has(DataSet, "SaldoPendiente") && has(DataSet, "Pendiente"))
        putBalanceAndPlace(DataSet);
    if (has(DataSet, "Edad") && has(DataSet, "FechaNac") && has(DataSet, "FechaDoc"))
        putAge(DataSet);
    if (has(DataSet, "NombreBenefi") && has(DataSet, "Nombre1"))
        putFullName(DataSet);
    if (has(DataSet, "DiasEstancia") && has(DataSet, "FechaEnt") && has(DataSet, "FechaSal"))
        putStay(DataSet);
    if (has(DataSet, "EdadConsumoTabaco") && has(DataSet, "EdadConsumoAlcohol") && has(DataSet, "Edad"))
        putSubstanceUse(DataSet);
}

ModuleData* makeHealthFileReportsData(QObject* owner)
{
    return new TdmHealthFileReports(owner);
}
