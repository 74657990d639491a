#include "health/morbiditycauses/dmMorbidityCausesUnt.h"

#include "health/morbiditycauses/MorbidityFold.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<TFieldDef> consultaFields()
{
    QList<TFieldDef> f{{QStringLiteral("Diagnostico"), ftString, 10}, {QStringLiteral("NombreDiag"), ftString, 600}};
    for (int g = 0; g < MorbidityFold::kGroups; ++g) {
        f.append({QStringLiteral("Grupo%1M").arg(g), ftInteger});
        f.append({QStringLiteral("Grupo%1F").arg(g), ftInteger});
    }
    f.append({QStringLiteral("GrupoE"), ftInteger});
    f.append({QStringLiteral("GrupoTot"), ftInteger});
    f.append({QStringLiteral("GrupoTotM"), ftInteger});
    f.append({QStringLiteral("GrupoTotF"), ftInteger});
    return f;
}

QList<TFieldDef> titulosFields()
{
    QList<TFieldDef> f;
    for (int g = 0; g < MorbidityFold::kGroups; ++g)
        f.append({QStringLiteral("Titulo%1").arg(g), ftString, 30});
    return f;
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbCups")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},           {QStringLiteral("CodigoSede"), ftString, 20},
          {QStringLiteral("NombreSede"), ftString, 120},   {QStringLiteral("UsuarioId"), ftInteger},
          {QStringLiteral("CodigoUsr"), ftString, 60},     {QStringLiteral("NombreUsr"), ftString, 120},
          {QStringLiteral("FechaIni"), ftDate},            {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("EntidadId"), ftInteger},        {QStringLiteral("CodigoFdo"), ftString, 10},
          {QStringLiteral("NombreFdo"), ftString, 250},    {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("ContratoNro"), ftString, 30},   {QStringLiteral("TipoServ"), ftString, 2},
          {QStringLiteral("Nombre"), ftString, 80},        {QStringLiteral("EspecialId"), ftInteger},
          {QStringLiteral("Servicios"), ftMemo},           {QStringLiteral("IncluirPyP"), ftString, 1}}},
        {QStringLiteral("tbConsulta"), consultaFields()},
        {QStringLiteral("tbTitulos"), titulosFields()},
    };
}

} // namespace

TdmMorbidityCauses::TdmMorbidityCauses(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmMorbidityCauses"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbConsulta = dataset(QStringLiteral("tbConsulta"));
    tbTitulos = dataset(QStringLiteral("tbTitulos"));
    tbCups = dataset(QStringLiteral("tbCups"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

void TdmMorbidityCauses::ContarDiagnosticos()
{
    QString companyList;
    if (tbEmpresa->Active() && !tbEmpresa->IsEmpty())
        if (TField* f = tbEmpresa->FindField(QStringLiteral("GrupoEdad")))
            companyList = f->AsString();
    const QList<int> limits = MorbidityFold::ageLimits(companyList);
    MorbidityFold::writeTitles(MorbidityFold::titles(limits), *tbTitulos);
    MorbidityFold::writeRows(MorbidityFold::fold(MorbidityFold::readReply(*tbInforme), limits), *tbConsulta);
}
