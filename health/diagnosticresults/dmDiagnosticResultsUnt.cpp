#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "health/diagnosticresults/DiagnosticRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/PrinterService.h"

namespace {

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbDatos", .beforePost = &TdmDiagnosticResults::tbDatosBeforePost},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("SedeId", ftInteger), TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                    TFieldDef("TipoSerId", ftString, 2), TFieldDef("IngresoId", ftInteger),
                    TFieldDef("NovedadId", ftInteger), TFieldDef("ItemId", ftInteger), TFieldDef("HistoriaId", ftInteger),
                    TFieldDef("MedicoId", ftInteger), TFieldDef("Estado", ftString, 2), TFieldDef("Registros", ftInteger),
                    TFieldDef("ProductoId", ftInteger), TFieldDef("SiglaProd", ftString, 10),
                    TFieldDef("MuestraId", ftString, 20)}},
        {.name = "tbEmpresa"},
        {.name = "tbDetalle"},
        {.name = "tbIngreso", .beforePost = &TdmDiagnosticResults::tbIngresoBeforePost},
        {.name = "tbIngresoFld",
         .fields = {TFieldDef("Selected", ftString, 1), TFieldDef("Edad", ftString, 30), TFieldDef("EdadAA", ftInteger),
                    TFieldDef("EdadMin", ftString, 20), TFieldDef("SexoCalc", ftString, 20), TFieldDef("Tiempo", ftString, 20),
                    TFieldDef("MotivoCalc", ftMemo), TFieldDef("Factura", ftString, 20),
                    TFieldDef("CodigoBar", ftString, 20)}},
        {.name = "tbNovedad"},
        {.name = "tbRegistro"},
        {.name = "tbDetalleFld", .fields = {TFieldDef("Resultado", ftMemo), TFieldDef("EditarPlan", ftString, 1)}},
        {.name = "tbMuestra"},
        {.name = "tbEquipo"},
    };
}

} // namespace

TdmDiagnosticResults::TdmDiagnosticResults(QObject* AOwner)
    : ModuleData(AOwner, tables()), fsFormula(std::make_unique<DiagnosticRows::FormulaPass>())
{
    setObjectName(QStringLiteral("dmDiagnosticResults"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbIngreso = dataset(QStringLiteral("tbIngreso"));
    tbIngresoFld = dataset(QStringLiteral("tbIngresoFld"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbDetalleFld = dataset(QStringLiteral("tbDetalleFld"));
    tbMuestra = dataset(QStringLiteral("tbMuestra"));
    tbEquipo = dataset(QStringLiteral("tbEquipo"));
}

TdmDiagnosticResults::~TdmDiagnosticResults() = default;

void TdmDiagnosticResults::tbDatosBeforePost(TClientDataSet& DataSet)
{
    DiagnosticRows::listRow(DataSet);
}

void TdmDiagnosticResults::tbIngresoBeforePost(TClientDataSet& DataSet)
{
    DiagnosticRows::admissionRow(DataSet);
}

QString TdmDiagnosticResults::getImpresasoraRed(const QString& AImpresora)
{
    return PrinterService::localName(AImpresora, GetPCName());
}

void TdmDiagnosticResults::procesarFormulas()
{
    fsFormula->run(*tbDetalle);
}

QString TdmDiagnosticResults::getNombreEdad(const QDateTime& ARef, const QDateTime& ANac)
{
    return DiagnosticRows::nombreEdad(ARef, ANac);
}

QString TdmDiagnosticResults::getNombreEdadMin(const QDateTime& ARef, const QDateTime& ANac)
{
    return DiagnosticRows::nombreEdadMin(ARef, ANac);
}
