#include "admin/supportrequests/dmSupportRequestsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MonthMath.h"

#include <utility>

namespace {

using D = TdmSupportRequests;

const TFieldDef kIndAnexo{QStringLiteral("IndAnexo"), ftInteger};

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbSolicitudes", .beforePost = D::tbSolicitudesBeforePost},
        {.name = "tbSolicitudFld"},
        {.name = "tbSolicitud"},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {{"TicketId", ftInteger}, {"TicketOt", ftInteger}, {"EmpresaId", ftInteger},
                    {"FechaIni", ftDateTime}, {"FechaFin", ftDateTime}, {"PerfilId", ftInteger},
                    {"SolicitaId", ftInteger}, {"EjecutaId", ftInteger}, {"Estado", ftString, 2},
                    {"NombreEje", ftString, 120}, {"TipoNovId", ftInteger}, {"TipoSolId", ftInteger},
                    {"Distribuidor", ftString, 20}}},
        {.name = "tbAvances", .beforePost = D::tbAvancesBeforePost},
        {.name = "tbAvancesFld", .fields = {kIndAnexo}},
        {.name = "tbAnotacion"},
        {.name = "tbEstado", .fields = {{"Estado", ftString, 2}, {"NombreEst", ftString, 50}}},
        {.name = "tbTipoSol"},
        {.name = "tbEtapa", .fields = {{"TipoAudId", ftInteger}, {"NombreAud", ftString, 50}}},
        {.name = "tbPlanes"},
        {.name = "tbPlanesFld", .fields = {kIndAnexo}},
        {.name = "tbInforme", .beforePost = D::tbInformeBeforePost},
        {.name = "tbInformeFld", .fields = {kIndAnexo}},
        {.name = "tbGestionFld", .fields = {{"TiempoBit", ftCurrency}, {"Cantidad", ftInteger}, {"Cumplido", ftInteger}}},
        {.name = "tbArchivo"},
        {.name = "tbArchivoFld", .fields = {{"Extension", ftString, 20}, {"NombreFinal", ftString, 60}}},
        {.name = "TbTarea"},
        {.name = "tbEmpresa"},
        {.name = "tbRegistro"},
    };
}

// The request states, in the order the forms show them.
const std::pair<const char*, const char*> kEstados[] = {
    {"CA", "Nueva"},   {"CL", "En Clasificación"}, {"AC", "En Atención"}, {"NV", "Escalada"},
    {"DV", "Devuelta"}, {"SC", "En Cierre"},        {"CE", "Cerrada"},
};

// The stages of the development cycle.
const std::pair<int, const char*> kEtapas[] = {
    {10, "Planificación y Recopilación de Requisitos"},
    {20, "Planificación del Diseño y Desarrollo"},
    {30, "Entradas del diseño y desarrollo"},
    {40, "Validación del Diseño"},
    {50, "Desarrollo - Codificación"},
    {60, "Pruebas y garantía de calidad (QA)"},
    {70, "Despliegue - Salida a Producción"},
};

// The field's text, "" when the row has no such field.
QString text(TClientDataSet& ADataSet, const char* AField)
{
    TField* f = ADataSet.FindField(QString::fromLatin1(AField));
    return f ? f->AsString() : QString();
}

// A non-empty typed name replaces the target field (only an empty one when AOnlyEmpty).
void typedName(TClientDataSet& ADataSet, const char* ATyped, const char* ATarget, bool AOnlyEmpty)
{
    const QString typed = text(ADataSet, ATyped);
    TField* target = ADataSet.FindField(QString::fromLatin1(ATarget));
    if (typed.isEmpty() || !target)
        return;
    if (AOnlyEmpty && !target->AsString().isEmpty())
        return;
    target->SetAsString(typed);
}

void indAnexo(TClientDataSet& ADataSet)
{
    TField* ind = ADataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexos = ADataSet.FindField(QStringLiteral("AnexosId"));
    if (!ind || !anexos)
        return;
    ind->SetAsInteger(anexos->AsInteger() > 0 ? 1 : 0);
}

} // namespace

TdmSupportRequests::TdmSupportRequests(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmSupportRequests"));
    tbSolicitudes = dataset(QStringLiteral("tbSolicitudes"));
    tbSolicitudFld = dataset(QStringLiteral("tbSolicitudFld"));
    tbSolicitud = dataset(QStringLiteral("tbSolicitud"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbAvances = dataset(QStringLiteral("tbAvances"));
    tbAvancesFld = dataset(QStringLiteral("tbAvancesFld"));
    tbAnotacion = dataset(QStringLiteral("tbAnotacion"));
    tbEstado = dataset(QStringLiteral("tbEstado"));
    tbTipoSol = dataset(QStringLiteral("tbTipoSol"));
    tbEtapa = dataset(QStringLiteral("tbEtapa"));
    tbPlanes = dataset(QStringLiteral("tbPlanes"));
    tbPlanesFld = dataset(QStringLiteral("tbPlanesFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbGestionFld = dataset(QStringLiteral("tbGestionFld"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    TbTarea = dataset(QStringLiteral("TbTarea"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));

    for (const auto& [estado, nombre] : kEstados)
        tbEstado->AppendRecord({QString::fromLatin1(estado), QString::fromUtf8(nombre)});
    for (const auto& [etapa, nombre] : kEtapas)
        tbEtapa->AppendRecord({etapa, QString::fromUtf8(nombre)});
    tbEstado->First();
    tbEtapa->First();
}

void TdmSupportRequests::tbSolicitudesBeforePost(TClientDataSet& ADataSet)
{
    typedName(ADataSet, "NombreUsrS", "NombreUsr", false);
    typedName(ADataSet, "NombreEmpS", "NombreEmpr", false);
}

void TdmSupportRequests::tbAvancesBeforePost(TClientDataSet& ADataSet)
{
    indAnexo(ADataSet);
    typedName(ADataSet, "NombreUsrS", "NombreUsr", true);
}

void TdmSupportRequests::tbInformeBeforePost(TClientDataSet& ADataSet)
{
    indAnexo(ADataSet);
}

ModuleData* makeSupportRequestsData(QObject* owner)
{
    return new TdmSupportRequests(owner);
}

void TdmSupportRequests::setPeriodoMes(int ATipoNovId)
{
    const QDate today = naive::today().date();
    if (tbParams->IsEmpty())
        tbParams->Append();
    else
        tbParams->Edit();
    tbParams->FieldByName(QStringLiteral("FechaIni"))->SetValue(naive::dateTime(MonthMath::firstDayOfMonth(today)));
    tbParams->FieldByName(QStringLiteral("FechaFin"))->SetValue(naive::dateTime(MonthMath::lastDayOfMonth(today)));
    if (ATipoNovId > 0)
        tbParams->FieldByName(QStringLiteral("TipoNovId"))->SetAsInteger(ATipoNovId);
    tbParams->Post();
}
