#pragma once
// A liquidated sheet as the stand-in serves it to the forms of one sheet: three employees
// with concepts of both kinds, an employee's concept lines, and the shared helpers of the
// sheet's views, reports and bank file tests.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QFile>

namespace payrollrun_tests {

using formdriver::Reply;

// Employee rows of getDetallePlanillaLiq: the fixed fields and one per concept.
inline const QStringList kLiqCols{"NombreTNom:S60", "ContratoId:I",   "NumeroNit:S20",  "NombreTerc:S120", "DiasTrab:I",
                                  "Salario:C",      "Devengados:C",   "Descuentos:C",   "NetoPagar:C",     "CodigoCar:S10",
                                  "NombreCar:S60",  "CodigoProy:S10", "NombreProy:S60", "Concepto_11:C",   "Concepto_12:C",
                                  "Concepto_21:C",  "Concepto_61:C"};
inline const QStringList kConcCols{"ConceptoId:I", "Titulo:S40", "Naturaleza:I", "Prioridad:I"};
inline const QStringList kPlanCols{"NombrePer:S60", "NombreTLiq:S60", "Estado:S2"};
inline const QStringList kDetCols{"CodigoConc:S10", "NombreConc:S60", "Cantidad:F",    "Devengado:C", "Descuento:C",
                                  "ValorEmpr:C",    "ValorBase:C",    "SaldoCredito:C", "Descripcion:S60", "LiquidaLog:M"};

inline QVariantList empleado(int contrato, const char* nombre, double c11, double c12, double c21, double c61)
{
    const double dev = c11 + c12 + c21;
    return {"NOMINA ADMIN", contrato, QString::number(1000 + contrato), nombre, 15, 2600000.0, dev, c61, dev - c61,
            "C01",          "AUXILIAR", "P1", "ADMINISTRACION", c11, c12, c21, c61};
}

class SheetFixture : public moduletest::ModuleFixture {
protected:
    SheetFixture() : ModuleFixture(QStringLiteral("PAYROLLRUN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
        picklists::install();
        picklists::reset();
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    // The sheet: concepts (nature, priority) (2,1), (1,2), (6,1) and a nature-1 concept
    // of priority 1, in an order the form must put right.
    void sheet(const QList<QVariantList>& rows, const char* estado = "AC")
    {
        reply(QStringLiteral("TNomina.getDetallePlanillaLiq"),
              Reply()
                  .table("result", kLiqCols, rows)
                  .table("Conceptos", kConcCols,
                         {{21, "Recargo", 2, 1}, {12, "Auxilio", 1, 2}, {61, "Salud", 6, 1}, {11, "Sueldo", 1, 1}})
                  .table("Planilla", kPlanCols, {{"ENERO 2024", "NOMINA QUINCENAL", estado}}));
    }
    void threeEmployees(const char* estado = "AC")
    {
        sheet({empleado(7, "ANA RUIZ", 1300000, 100000, 0, 104000), empleado(8, "LUIS PEREZ", 1000000, 0, 50000, 80000),
               empleado(9, "EVA GOMEZ", 900000, 100000, 25000, 72000)},
              estado);
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    static std::string s(const QStringList& l) { return l.join(QLatin1Char(10)).toStdString(); }
    // The captions of the grid's shown columns, in the order they are shown.
    QStringList captions() const
    {
        QStringList out;
        for (GridColumn* c : grid->visibleColumns())
            out << c->Caption();
        return out;
    }

    RecordingDesktopService desktop;
    GridView* grid = nullptr;   // the grid of the form under test, when it has one
};

} // namespace payrollrun_tests
