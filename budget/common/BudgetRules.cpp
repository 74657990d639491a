#include "budget/common/BudgetRules.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace BudgetRules {

namespace {

Currency money(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void format(TClientDataSet& ds, const char* name, const QString& fmt)
{
    if (TField* f = ds.FindField(QLatin1String(name)))
        f->SetDisplayFormat(fmt);
}

} // namespace

void SaldoDSP(TClientDataSet& ADataSet)
{
    if (TField* saldo = ADataSet.FindField(QStringLiteral("SaldoDSP")))
        saldo->SetAsCurrency(money(ADataSet, "ValorDSP") - money(ADataSet, "ValorREG") + money(ADataSet, "ValorAJS"));
}

void SaldoREG(TClientDataSet& ADataSet)
{
    if (TField* saldo = ADataSet.FindField(QStringLiteral("SaldoREG")))
        saldo->SetAsCurrency(money(ADataSet, "ValorREG") - money(ADataSet, "ValorPAG") + money(ADataSet, "ValorAJS"));
}

void DisplayFormats(TClientDataSet& ADataSet)
{
    const QString amount = QStringLiteral("#,##0.00");
    format(ADataSet, "ValorDSP", amount);
    format(ADataSet, "ValorREG", amount);
    format(ADataSet, "FechaDoc", QStringLiteral("dd/mm/yyyy"));
    if (ADataSet.FindField(QStringLiteral("ValorDSPOt")))
        for (const char* name : {"ValorDSPOt", "ValorREGOt", "ValorAJSOt", "SaldoDSPOt"})
            format(ADataSet, name, amount);
}

void setIfPresent(TClientDataSet& ADataSet, const QString& AField, const QVariant& AValue)
{
    if (TField* f = ADataSet.FindField(AField))
        f->SetValue(AValue);
}

QList<DataSetSpec> documentTables(const QString& ATypeField)
{
    return {
        {.name = "tbDocumentos", .beforePost = SaldoDSP},
        {.name = "tbParams",
         .fields = {{"FechaIni", ftDateTime},
                    {"FechaFin", ftDateTime},
                    {"TipoDocId", ftString, 4},
                    {"Documento", ftInteger},
                    {"Concepto", ftString, 250},
                    {"DocFinal", ftInteger},
                    {"SolicitaId", ftInteger},
                    {"Registros", ftInteger},
                    {"Estado", ftString, 2},
                    {ATypeField, ftString, 1}}},
        {.name = "tbDocumento", .afterOpen = DisplayFormats},
        {.name = "tbDetalle", .beforePost = SaldoDSP},
        {.name = "tbRegistro", .beforePost = SaldoREG, .afterOpen = DisplayFormats},
        {.name = "tbRubro"},
        {.name = "tbBalance"},
        {.name = "tbTrabajo"},
        {.name = "tbCargue"},
        {.name = "tbEmpresa"},
        {.name = "tbDocsFld", .fields = {{"SaldoDsp", ftCurrency}, {"SaldoReg", ftCurrency}}, .afterOpen = DisplayFormats},
    };
}

} // namespace BudgetRules
