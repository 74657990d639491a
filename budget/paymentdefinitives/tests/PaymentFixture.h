#pragma once
// What the form tests of the PaymentDefinitives module start from: the module fixture over
// "PAYMENTDEFINITIVES.BPL", a session on the budget year 2024 and branch "001", the clock
// on 15/03/2024, every right of the module, and the rows the server sends.
#include "budget/common/tests/BudgetSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "testing/moduletest/ModuleFixture.h"

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace paymentdefinitives {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kDocCols{"Vigencia:I",  "DefPagoId:I",  "FechaDoc:D",  "TipoPagId:S1", "Estado:S2",  "ReservaId:I",
                                  "DefPagoOt:I", "SolicitaId:I", "NitSolicita", "NombreSolc",   "TerceroId:I", "NumeroNit",
                                  "NombreTerc",  "TipoDocId:S4", "Documento:I", "Concepto",     "Descripcion", "CausaAnul",
                                  "ValorPAG:C",  "ValorAJS:C",   "ValorCEG:C",  "ValorCXP:C"};
// Definitive `id` of registration 7 on the payable FC-1234 of beneficiary 55.
inline QVariantList doc(int id, const char* estado, double pag = 1000, double cxp = 1000, double ceg = 400, double ajs = 0,
                        const char* tipo = "P", int defPagoOt = 0)
{
    return {2024, id, naive::dateTime(QDate(2024, 3, id % 28 + 1)), tipo, estado, 7, defPagoOt, 3, "800100", "GERENCIA",
            55, "900123", "PROVEEDOR SAS", "FC", 1234, "PAGO SUMINISTROS", "OBJETO", "", pag, ajs, ceg, cxp};
}

inline const QStringList kLineCols{"Vigencia:I", "DefPagoId:I", "RegistroId:I", "ReservaId:I", "SucursalId:I", "CodigoSuc:S10",
                                   "NombreSuc",  "RubroId:S30", "NombreRubro",  "CPCId:I",     "CodigoCPC",    "ValorPag:C",
                                   "ValorAJS:C", "ValorCEGCalc:C", "ValorCXPCalc:C"};
inline QVariantList line(int registro, double valor)
{
    return {2024, 15, registro, 7, 1, "001", "PRINCIPAL", "2101", "SUELDOS", 0, "", valor, 0, 0, valor};
}
// A payable of beneficiary 55 as the picker's server call lists it.
inline const QStringList kCartCols{"TipoDocId:S4", "Documento:I", "NumeroDoc", "Soporte", "FechaDoc:D", "Vencimiento:D",
                                   "NombreTerc",   "Naturaleza:S1", "MovtoDebMon:C", "MovtoCreMon:C", "SaldoDocMon:C",
                                   "MovtoCre:C",   "IndMovito:S1", "IndDefPago:S1", "DefPagoId:I"};
inline QVariantList payable(const char* tipo, int numero, int vence, const char* naturaleza, double monto,
                            const char* indDefPago = "N", int defPago = 0)
{
    const bool debit = QByteArray(naturaleza) == "D";
    return {tipo, numero, QStringLiteral("%1-%2").arg(tipo).arg(numero), "S-1", naive::dateTime(QDate(2024, 2, 1)),
            naive::dateTime(QDate(2024, 3, vence)), "PROVEEDOR SAS", naturaleza, debit ? monto : 0, debit ? 0 : monto,
            monto, 0, "N", indDefPago, defPago};
}

inline const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};

class PaymentFixture : public moduletest::ModuleFixture {
protected:
    PaymentFixture() : ModuleFixture(QStringLiteral("PAYMENTDEFINITIVES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        budgettest::budgetSession(*dm, "S");
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
    }

    ManualClock clock{naive::dateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScopedClock scopedClock{clock};
};

} // namespace paymentdefinitives
