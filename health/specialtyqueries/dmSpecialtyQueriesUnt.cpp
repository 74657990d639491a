#include "health/specialtyqueries/dmSpecialtyQueriesUnt.h"

#include "platform/data/ClientDataSet.h"

TdmSpecialtyQueries::TdmSpecialtyQueries(QObject* AOwner)
    : ModuleData(AOwner, QList<DataSetSpec>{
                             {QStringLiteral("tbTrabajo")},
                             {QStringLiteral("tbInforme")},
                             {QStringLiteral("tbEmpresa")},
                             {QStringLiteral("tbParams"),
                              {TFieldDef(QStringLiteral("FechaIni"), ftDate),
                               TFieldDef(QStringLiteral("FechaFin"), ftDate),
                               TFieldDef(QStringLiteral("EntidadId"), ftInteger),
                               TFieldDef(QStringLiteral("AuditorId"), ftInteger),
                               TFieldDef(QStringLiteral("MostrarRe"), ftString, 1),
                               TFieldDef(QStringLiteral("MostrarsinVal"), ftString, 1),
                               TFieldDef(QStringLiteral("MosrarsinAud"), ftString, 1),
                               TFieldDef(QStringLiteral("FactAuditas"), ftString, 1),
                               TFieldDef(QStringLiteral("MostrarCon"), ftString, 1),
                               TFieldDef(QStringLiteral("MostrarGlo"), ftString, 1),
                               TFieldDef(QStringLiteral("OrigenId"), ftString, 1)}},
                         })
{
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

TdmSpecialtyQueries::~TdmSpecialtyQueries() = default;
