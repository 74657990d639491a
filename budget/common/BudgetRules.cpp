#include "budget/common/BudgetRules.h"

#include "framework/formfoundation/documents/DocKey.h"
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

void RegistrationFormats(TClientDataSet& ADataSet)
{
    const QString amount = QStringLiteral("#,##0.00");
    format(ADataSet, "ValorREG", amount);
    format(ADataSet, "ValorPAG", amount);
    format(ADataSet, "FechaDoc", QStringLiteral("dd/mm/yyyy"));
    if (ADataSet.FindField(QStringLiteral("ValorDSP")))
        for (const char* name : {"ValorDSP", "ValorREGDsp", "ValorAJSDsp", "SaldoDsp"})
            format(ADataSet, name, amount);
    if (ADataSet.FindField(QStringLiteral("ValorREGOt")))
        for (const char* name : {"ValorREGOt", "ValorPAGOt", "ValorAJSOt", "SaldoREGOt"})
            format(ADataSet, name, amount);
}

void NumeroDoc(TClientDataSet& ADataSet)
{
    TField* numero = ADataSet.FindField(QStringLiteral("NumeroDoc"));
    if (!numero)
        return;
    // A row whose document was taken away shows none (text() of a number 0 is "").
    DocKey key = DocKey::ofRow(ADataSet);
    key.tipoDocId = key.tipoDocId.trimmed();
    numero->SetAsString(key.text(25));
}

void Adjuntos(TClientDataSet& ADataSet)
{
    TField* adjuntos = ADataSet.FindField(QStringLiteral("Adjuntos"));
    TField* anexo = ADataSet.FindField(QStringLiteral("AnexosId"));
    if (adjuntos && anexo && !anexo->IsNull() && anexo->AsLargeInt() > 0)
        adjuntos->SetAsInteger(1);
}

void ModificationFormats(TClientDataSet& ADataSet)
{
    const QString amount = QStringLiteral("#,##0.00");
    format(ADataSet, "Debitos", amount);
    format(ADataSet, "Creditos", amount);
    format(ADataSet, "ValorPAC", amount);
    format(ADataSet, "FechaDoc", QStringLiteral("dd/mm/yyyy"));
}

void DefPagoCalc(TClientDataSet& ADataSet)
{
    if (!ADataSet.FindField(QStringLiteral("Estado")))
        return;
    TField* pagos = ADataSet.FindField(QStringLiteral("ValorCEGCalc"));
    TField* saldo = ADataSet.FindField(QStringLiteral("ValorCXPCalc"));
    if (!pagos || !saldo)
        return;
    pagos->SetAsCurrency(Currency());
    saldo->SetAsCurrency(Currency());
    if (ADataSet.FieldByName(QStringLiteral("Estado"))->AsString() != QLatin1String("CE"))
        return;
    const Currency ceg = money(ADataSet, "ValorCEG");
    const Currency cxp = money(ADataSet, "ValorCXP");
    pagos->SetAsCurrency(ceg + money(ADataSet, "ValorPAG") - cxp);
    saldo->SetAsCurrency(cxp + money(ADataSet, "ValorAJS") - ceg);
}

void NumeroDocCalc(TClientDataSet& ADataSet)
{
    if (TField* numero = ADataSet.FindField(QStringLiteral("NumeroDocCalc"))) {
        const TField* tipo = ADataSet.FindField(QStringLiteral("TipoDocId"));
        const TField* documento = ADataSet.FindField(QStringLiteral("Documento"));
        numero->SetAsString((tipo ? tipo->AsString().trimmed() : QString()) + QLatin1Char('-') +
                            (documento ? documento->AsString() : QString()));
    }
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

namespace {

// The search criteria of the documents with a requester and a beneficiary.
DataSetSpec thirdPartyCriteria()
{
    return {.name = "tbParams",
            .fields = {{"FechaIni", ftDateTime},
                       {"FechaFin", ftDateTime},
                       {"TipoDocId", ftString, 4},
                       {"Documento", ftInteger},
                       {"DocFinal", ftInteger},
                       {"SolicitaId", ftInteger},
                       {"TerceroId", ftInteger},
                       {"Registros", ftInteger},
                       {"Estado", ftString, 2}}};
}

} // namespace

QList<DataSetSpec> registrationTables()
{
    return {
        {.name = "tbDocumentos", .beforePost = SaldoREG},
        thirdPartyCriteria(),
        {.name = "tbDocumento", .afterOpen = RegistrationFormats},
        {.name = "tbDetalle", .beforePost = SaldoREG},
        {.name = "tbRegistro", .afterOpen = RegistrationFormats},
        {.name = "tbRubro"},
        {.name = "tbBalance"},
        {.name = "tbTrabajo"},
        {.name = "tbCargue"},
        {.name = "tbEmpresa"},
        {.name = "tbDocsFld", .fields = {{"SaldoReg", ftCurrency}}},
    };
}

QList<DataSetSpec> recognitionTables()
{
    return {
        {.name = "tbDocumentos", .beforePost = NumeroDoc},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {{"FechaIni", ftDateTime},
                    {"FechaFin", ftDateTime},
                    {"TipoDocId", ftString, 4},
                    {"Documento", ftInteger},
                    {"DocFinal", ftInteger},
                    {"Registros", ftInteger},
                    {"Concepto", ftString, 250},
                    {"Estado", ftString, 2}}},
        {.name = "tbDocumento", .beforePost = NumeroDoc, .afterOpen = DisplayFormats},
        {.name = "tbEmpresa"},
        {.name = "tbDetalle"},
        {.name = "tbRegistro"},
        {.name = "tbRubro"},
        {.name = "tbBalance"},
        {.name = "tbCargue"},
        {.name = "tbDocsFld", .fields = {{"NumeroDoc", ftString, 25}, {"SaldoDsp", ftCurrency}}},
    };
}

namespace {

void defPagoFormats(TClientDataSet& ADataSet)
{
    format(ADataSet, "ValorPAG", QStringLiteral("#,##0.00"));
    format(ADataSet, "FechaDoc", QStringLiteral("dd/mm/yyyy"));
}

void defPagoLineFormats(TClientDataSet& ADataSet)
{
    for (const char* name : {"ValorREG", "SaldoREG", "ValorAJS", "ValorCEG", "SaldoPAG", "ValorPAGReg", "ValorPAGDef"})
        format(ADataSet, name, QStringLiteral("#,##0.00"));
}

} // namespace

QList<DataSetSpec> paymentDefinitiveTables()
{
    return {
        {.name = "tbDocumentos", .beforePost = DefPagoCalc},
        {.name = "tbTrabajo"},
        {.name = "tbDocumento", .afterOpen = defPagoFormats},
        {.name = "tbDetalle"},
        {.name = "tbRegistro", .afterOpen = defPagoLineFormats},
        {.name = "tbRubro"},
        thirdPartyCriteria(),
        {.name = "tbContable", .beforePost = NumeroDocCalc},
        {.name = "tbPagos", .beforePost = NumeroDocCalc},
        {.name = "tbEmpresa"},
        {.name = "tbDocsFld",
         .fields = {{"ValorCEGCalc", ftCurrency},
                    {"ValorCXPCalc", ftCurrency},
                    {"ValorAplMon", ftCurrency},
                    {"ValorDocIni", ftCurrency},
                    {"Selected", ftString, 1},
                    {"NumeroDocCalc", ftString, 20}}},
    };
}

QList<DataSetSpec> modificationTables()
{
    return {
        {.name = "tbDocumentos", .beforePost = Adjuntos},
        {.name = "tbDocsFld", .fields = {{"Adjuntos", ftInteger}}},
        {.name = "tbDocumento", .afterOpen = ModificationFormats},
        {.name = "tbDetalle"},
        {.name = "tbRegistro"},
        {.name = "tbRubro"},
        {.name = "tbCargue"},
        {.name = "tbTrabajo"},
        {.name = "tbEmpresa"},
    };
}

} // namespace BudgetRules
