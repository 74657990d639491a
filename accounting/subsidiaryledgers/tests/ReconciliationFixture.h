#pragma once
// What the bank reconciliation tests start from: the module over the stand-in on
// 15 March 2024, user 7 with every right, and the replies of a reconciliation list, a
// reconciliation's header and its book movements.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <functional>
#include <ostream>

inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

namespace reconciliation {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kConciliaCols{"ConciliaId:I", "FechaDoc:D",  "CuentaId:S20",   "NombreCuenta", "PeriodoId:I",
                                       "NombrePer",    "SaldoAnt:C",  "Debitos:C",      "Creditos:C",   "SaldoBanco:C",
                                       "DebitosCon:C", "CreditosCon:C", "DebitoPnd:C",  "CreditoPnd:C", "Estado:S2",
                                       "AnexosId:I"};

// Reconciliation `id` of BANCO DE BOGOTA in March 2024: 1.000.000 before, 250.000,50 in
// and 80.000,25 out.
inline QVariantList concilia(int id, const char* estado = "AC", int anexos = 0, const char* debitosCon = "0")
{
    return {id, naive::dateTime(2024, 3, 31), "111005.01", "BANCO DE BOGOTA", 202403, "MARZO 2024", "1000000",
            "250000.50", "80000.25", "1170000", debitosCon, "0", "0", "0", estado, anexos};
}

inline QByteArray conciliaReply(const QList<QVariantList>& rows)
{
    return Reply().table("result", kConciliaCols, rows).json();
}

inline const QStringList kAuxiliarCols{"FechaDoc:D", "Debito:C",       "Credito:C",   "TipoDocId:S4", "Documento:I",
                                       "RegistroId:I", "IndAnexo:S1", "Descripcion", "NumeroNit:S20", "NombreTerc",
                                       "Soporte:S20",  "CausaEst:S3", "ChequeNro:S20"};

inline QVariantList movto(const char* tipo, int doc, int reg, const char* debito, const char* credito, const char* causa)
{
    return {naive::dateTime(2024, 3, 5), debito, credito, tipo, doc, reg, "0", "PAGO", "900", "ACME SAS", "", causa, ""};
}

class ReconciliationFixture : public moduletest::ModuleFixture {
protected:
    ReconciliationFixture() : ModuleFixture(QStringLiteral("SUBSIDIARYLEDGERS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
    }

    static GridView* grid(TfrmBase* f, const char* name = "tvDatos") { return fd::find<GridView>(f, QLatin1String(name)); }
    static TClientDataSet* rows(TfrmBase* f, const char* name = "tvDatos") { return grid(f, name)->DataSet(); }
    static bool enabled(TfrmBase* f, const char* name)
    {
        Action* a = action(f, QLatin1String(name));
        a->update();
        return a->isEnabled();
    }
    static QString text(TClientDataSet* ds, const char* field) { return ds->FieldByName(QLatin1String(field))->AsString(); }

    ManualClock clock{naive::dateTime(2024, 3, 15, 9, 40)};
    ScopedClock scopedClock{clock};
};

} // namespace reconciliation
