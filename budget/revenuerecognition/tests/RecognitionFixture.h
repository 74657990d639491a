#pragma once
// What the form tests of the RevenueRecognition module start from: the module fixture over
// "REVENUERECOGNITION.BPL", a session on the budget year 2024 and branch "001", the clock
// on 15/03/2024, every right of the module, and the recognition rows the server sends.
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

namespace revenuerecognition {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kDocCols{"Vigencia:I", "ReconocId:I", "FechaDoc:D", "Estado:S2", "TipoDocId:S4",
                                  "Documento:I", "Concepto",   "Descripcion", "CausaAnul", "ValorDSP:C"};
// Recognition `id`, on the accounting document tipo-documento (none when documento is 0).
inline QVariantList doc(int id, int dia, const char* estado, const char* tipo = "RC", int documento = 15, double valor = 4800)
{
    return {2024, id, naive::dateTime(QDate(2024, 3, dia)), estado, tipo, documento, "VENTA DE SERVICIOS", "FEBRERO", "",
            valor};
}

// A line of recognition 3 (branch "001", income item "1101").
inline const QStringList kLineCols{"Vigencia:I", "ReconocId:I", "RegistroId:I", "SucursalId:I", "CodigoSuc:S10",
                                   "NombreSuc",  "RubroId:S30", "NombreRubro",  "ValorDSP:C"};
inline QVariantList line(int registro, double valor)
{
    return {2024, 3, registro, 1, "001", "PRINCIPAL", "1101", "VENTA DE SERVICIOS", valor};
}
inline const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};
inline const QStringList kBalanceCols{"ValorDEF:C", "ValorDSP:C", "ValorPAG:C"};

class RecognitionFixture : public moduletest::ModuleFixture {
protected:
    RecognitionFixture() : ModuleFixture(QStringLiteral("REVENUERECOGNITION.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        budgettest::budgetSession(*dm, "S");
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
    }

    void detail(const QVariantList& header, const QList<QVariantList>& lines)
    {
        reply("TPresupto.getDetalleReconocimiento",
              Reply().table("result", kLineCols, lines).table("Documento", kDocCols, {header}));
    }
    TfrmBase* openDocument() { return open("TfrmRevenueRecognitionDocm", {"Vigencia=2024", "ReconocId=3"}); }

    ManualClock clock{naive::dateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScopedClock scopedClock{clock};
};

} // namespace revenuerecognition
