#include "payroll/contributionsheet/dmContributionSheetUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "payroll/contributionsheet/PilaSheet.h"
#include "platform/data/ClientDataSet.h"

namespace {

// The module's catalogue forms (the electronic-payroll periods) ask their rights on
// "CONTRIBUTIONSHEET..." and call the payroll's server class.
const CatalogDefaults kDefaults{.library = kContributionSheetBpl, .serverClass = "TNomina", .module = "CONTRIBUTIONSHEET"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmContributionSheet::TdmContributionSheet(QObject* AOwner)
    : ModuleData(AOwner, {{.name = QStringLiteral("tbPlanilla")},
                          {.name = QStringLiteral("tbPersonal")},
                          {.name = QStringLiteral("tbTipoEmpl"),
                           .fields = {TFieldDef(QStringLiteral("TipoEmple"), ftInteger),
                                      TFieldDef(QStringLiteral("NombreTipo"), ftString, 60)}},
                          {.name = QStringLiteral("tbTrabajo")},
                          {.name = QStringLiteral("tbDatos")},
                          {.name = QStringLiteral("tbDetalle"), .beforePost = &TdmContributionSheet::tbDetalleBeforePost},
                          {.name = QStringLiteral("tbRegistro")},
                          {.name = QStringLiteral("tbArchivo")},
                          {.name = QStringLiteral("tbArchivoFld"),
                           .fields = {TFieldDef(QStringLiteral("Extension"), ftString, 20),
                                      TFieldDef(QStringLiteral("NombreFinal"), ftString, 60)}},
                          {.name = QStringLiteral("tbDatosFld"), .fields = {TFieldDef(QStringLiteral("IndAnexo"), ftInteger)}}})
{
    setObjectName(QStringLiteral("dmContributionSheet"));
    tbPlanilla = dataset(QStringLiteral("tbPlanilla"));
    tbPersonal = dataset(QStringLiteral("tbPersonal"));
    tbTipoEmpl = dataset(QStringLiteral("tbTipoEmpl"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    DataModuleCreate();
}

void TdmContributionSheet::DataModuleCreate()
{
    struct Tipo {
        int id;
        const char* name;
    };
    static const Tipo kTipos[] = {{0, "-- Todos los Empleados --"},
                                  {1, "Empleado Cotizante"},
                                  {2, "Empleado Jubilado"},
                                  {3, "Empleado Estudiante (Aprendiz SENA)"}};
    for (const Tipo& t : kTipos)
        tbTipoEmpl->AppendRecord({t.id, QString::fromUtf8(t.name)});
    tbTipoEmpl->First();
}

// The attachment mark of an electronic-payroll document: 1 when it has a set of files.
void TdmContributionSheet::tbDetalleBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexosId = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indAnexo && anexosId)
        indAnexo->SetAsInteger(anexosId->AsLargeInt() > 0 ? 1 : 0);
}

void TdmContributionSheet::CrearTablaPlanilla()
{
    PilaSheet::createTable(*tbPlanilla);
}

ModuleData* makeContributionSheetData(QObject* owner)
{
    return new TdmContributionSheet(owner);
}

QString nombrePeriodoNomina(int AMonth, const QString& AYear)
{
    static const char* const kMeses[] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                                         "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    if (AMonth < 1 || AMonth > 12)
        return {};
    return QStringLiteral("NÓMINA ") + QLatin1String(kMeses[AMonth - 1]) + QStringLiteral(" DE ") + AYear;
}
