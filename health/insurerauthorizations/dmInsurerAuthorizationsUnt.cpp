#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"

#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

QString AuthorizationKeys::programKey(const TdmBase& ADm, int ATipoAutId)
{
    if (ATipoAutId != 1 && ATipoAutId != 2)
        return kInsurerAuthorizationsLibrary;
    return versioned(QStringLiteral("INSURERAUTHORIZATIONS"), ATipoAutId == 1 ? QStringLiteral("AIU") : QStringLiteral("APR"))
        .programCode(ADm);
}

bool AuthorizationKeys::canModify(TdmBase& ADm, int ATipoAutId)
{
    return ADm.getPermiso(programKey(ADm, ATipoAutId), QStringLiteral("MOD"));
}

TdmInsurerAuthorizations::TdmInsurerAuthorizations(QObject* AOwner)
    : ModuleData(AOwner, QList<DataSetSpec>{
                             {QStringLiteral("tbDatos")},
                             {QStringLiteral("tbRegistro")},
                             {QStringLiteral("tbTrabajo")},
                             {QStringLiteral("tbParams"),
                              {TFieldDef(QStringLiteral("AutorizaId"), ftInteger),
                               TFieldDef(QStringLiteral("TipoAutId"), ftInteger),
                               TFieldDef(QStringLiteral("FechaIni"), ftDateTime),
                               TFieldDef(QStringLiteral("FechaFin"), ftDateTime),
                               TFieldDef(QStringLiteral("IngresoId"), ftInteger),
                               TFieldDef(QStringLiteral("HistoriaId"), ftInteger),
                               TFieldDef(QStringLiteral("EntidadId"), ftInteger),
                               TFieldDef(QStringLiteral("Estado"), ftString, 2)}},
                             {QStringLiteral("tbAutoriza")},
                             {QStringLiteral("tbEmpresa")},
                             {QStringLiteral("tbDetalle")},
                             {QStringLiteral("tbIngreso")},
                             {QStringLiteral("tbConsulta")},
                             {QStringLiteral("tbInforme")},
                         })
{
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbAutoriza = dataset(QStringLiteral("tbAutoriza"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbIngreso = dataset(QStringLiteral("tbIngreso"));
    tbConsulta = dataset(QStringLiteral("tbConsulta"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
}

TdmInsurerAuthorizations::~TdmInsurerAuthorizations() = default;
