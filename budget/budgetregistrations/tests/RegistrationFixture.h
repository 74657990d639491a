#pragma once
// What the form tests of the BudgetRegistrations module start from: the module fixture
// over "BUDGETREGISTRATIONS.BPL", a session on the budget year 2024 and branch "001", the
// clock on 15/03/2024, every right of the module, an empty clipboard, the third-party
// pick list's double, and the registration rows the server sends.
#include "budget/common/tests/BudgetSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace budgetregistrations {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kDocCols{"Vigencia:I",   "ReservaId:I",  "FechaDoc:D",    "TipoRsvId:S1", "Estado:S2",
                                  "DisponId:I",   "ReservaOt:I",  "SolicitaId:I",  "NitSolicita:S20", "NombreSolc",
                                  "TerceroId:I",  "NumeroNit:S20", "NombreTerc",   "Concepto",     "Descripcion",
                                  "Radicado:S20", "Contrato:S30", "CausaAnul",     "ValorREG:C",   "ValorPAG:C",
                                  "ValorAJS:C"};
// Registration `id` of certificate 5 for beneficiary 900123 (an adjustment of `ot` when given).
inline QVariantList doc(int id, int dia, const char* estado, double reg = 1000, double pag = 300, double ajs = -100, int ot = 0)
{
    return {2024, id, naive::dateTime(QDate(2024, 3, dia)), ot ? "A" : "R", estado, ot ? 0 : 5, ot, 55, "800100",
            "GERENCIA", 77, "900123", "PROVEEDOR SAS", "SUMINISTRO DE INSUMOS", "OBJETO", "R-1", "C-12", "", reg, pag, ajs};
}

// A line of registration 20 (branch "001", item "2101").
inline const QStringList kLineCols{"Vigencia:I", "ReservaId:I", "RegistroId:I", "SucursalId:I", "CodigoSuc:S10",
                                   "NombreSuc",  "RubroId:S30", "NombreRubro",  "CPCId:I",      "CodigoCPC:S20",
                                   "ValorREG:C", "ValorPAG:C",  "ValorAJS:C",   "ValorDSP:C",   "ValorREGDsp:C",
                                   "ValorAJSDsp:C", "SaldoDSP:C", "ValorREGOt:C", "ValorPAGOt:C", "ValorAJSOt:C",
                                   "SaldoREGOt:C"};
inline QVariantList line(int registro, double reg, double pag = 0)
{
    return {2024, 20, registro, 1, "001", "PRINCIPAL", "2101", "SUELDOS", 0, "", reg, pag, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
inline const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};

class RegistrationFixture : public moduletest::ModuleFixture {
protected:
    RegistrationFixture() : ModuleFixture(QStringLiteral("BUDGETREGISTRATIONS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        ClipboardService::setInstance(&clipboard);
        sessionUser(7);
        budgettest::budgetSession(*dm, "S");
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ManualClock clock{naive::dateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScopedClock scopedClock{clock};
    MemoryClipboardService clipboard;
};

} // namespace budgetregistrations
