#pragma once
// What the form tests of the BudgetAvailability module start from: the module fixture
// over "BUDGETAVAILABILITY.BPL", a session on the budget year 2024 and branch "001", the
// clock on 15/03/2024, every right of the module, and the certificate rows the server sends.
#include "budget/common/tests/BudgetSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "testing/moduletest/ModuleFixture.h"

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace budgetavailability {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kDocCols{"Vigencia:I", "DisponId:I", "FechaDoc:D", "TipoDspId:S1", "Estado:S2", "DisponOt:I",
                                  "SolicitaId:I", "NitSolicita:S20", "NombreSolc", "DependenId:I", "CodigoCar:S20",
                                  "NombreCar", "Concepto", "Descripcion", "Radicado:S20", "CausaAnul", "ValorDSP:C",
                                  "ValorREG:C", "ValorAJS:C"};
inline QVariantList doc(int id, int dia, const char* estado, double dsp = 1000, double reg = 400, double ajs = -100)
{
    return {2024, id, naive::dateTime(QDate(2024, 3, dia)), "D", estado, 0, 55, "900123", "PROVEEDOR SAS", 3, "01",
            "GERENCIA", "COMPRA DE INSUMOS", "OBJETO", "R-1", "", dsp, reg, ajs};
}

// A line of certificate 12 (branch "001", item "2101"); the adjusted amounts stay 0.
inline const QStringList kLineCols{"Vigencia:I",  "DisponId:I",   "RegistroId:I", "SucursalId:I", "CodigoSuc:S10",
                                   "NombreSuc",   "RubroId:S30",  "NombreRubro",  "CPCId:I",      "CodigoCPC:S20",
                                   "ValorDsp:C",  "ValorReg:C",   "ValorAJS:C",   "ValorDSPOt:C", "ValorREGOt:C",
                                   "ValorAJSOt:C", "SaldoDSPOt:C"};
inline QVariantList line(int registro, double dsp, double reg = 0)
{
    return {2024, 12, registro, 1, "001", "PRINCIPAL", "2101", "SUELDOS", 0, "", dsp, reg, 0, 0, 0, 0, 0};
}

class BudgetFixture : public moduletest::ModuleFixture {
protected:
    BudgetFixture() : ModuleFixture(QStringLiteral("BUDGETAVAILABILITY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        session("S");
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
    }

    // The budget year 2024 and branch 1 "001" in the session parameters; PresuptoMs as given in the session row.
    void session(const char* presuptoMs) { budgettest::budgetSession(*dm, presuptoMs); }

    ManualClock clock{naive::dateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScopedClock scopedClock{clock};
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace budgetavailability
