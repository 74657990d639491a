// The look-up checks of ledger accounts, concepts and document types many forms share.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

namespace {

using formdriver::CodeCheckBench;
using formdriver::Reply;

QByteArray oneRow(const QStringList& columns, const QVariantList& row)
{
    return Reply().table("result", columns, row.isEmpty() ? QList<QVariantList>() : QList<QVariantList>{row});
}

struct Case {
    const char* name;
    const CodeCheck* check;
    QString text;
    QVariantList row;   // empty: no row
    QString error;
    bool asked;
};

void runCases(CodeCheckBench& b, const QString& classMethod, const QString& param, const QStringList& columns,
              std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        bool asked = false;
        EXPECT_EQ(b.run(*c.check, classMethod, oneRow(columns, c.row), c.text, &asked), c.error) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        if (asked) {
            EXPECT_EQ(b.server.lastRequest().paramNames(), QStringList{param}) << c.name;
            EXPECT_EQ(b.server.lastRequest().param(param), c.text) << c.name;
        }
    }
}

TEST(AccountingChecks, AccountsMustBeAuxiliaryAndKnown)
{
    CodeCheckBench b;
    const CodeCheck account = accountCheck(QStringLiteral("dbCodigo"));
    const CodeCheck anyAccount = accountCheck(QStringLiteral("dbCodigo"), {.notAuxiliary = QString()});
    const CodeCheck ledger = accountCheck(QStringLiteral("dbCodigo"),
                                          {.notFound = "La cuenta contable especificada no es una cuenta válida"});
    runCases(b, "TContable.getCuentaContable", "CuentaId", {"CuentaId:S20", "NombreCuenta"},
             {
                 {"not auxiliary", &account, "1105", {}, AccountingTexts::CuentaNoAuxiliar, false},
                 {"unknown", &account, "1105.99", {}, QString::fromUtf8("La cuenta especificada no es una cuenta válida"), true},
                 {"known", &account, "1105.05", {"1105.05", "CAJA GENERAL"}, QString(), true},
                 {"any level", &anyAccount, "1105", {"1105", "CAJA"}, QString(), true},
                 {"own text", &ledger, "2205.01", {}, QString::fromUtf8("La cuenta contable especificada no es una cuenta válida"),
                  true},
             });
    EXPECT_EQ(AccountingTexts::CuentaNoAuxiliar,
              QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
}

TEST(AccountingChecks, ConceptsKnownAndOfTheScopeAsked)
{
    CodeCheckBench b({"ConceptoId:I", "NombreConc"});
    const CodeCheck anyConcept = conceptCheck(QStringLiteral("dbCodigo"));
    const CodeCheck receivable = conceptCheck(QStringLiteral("dbCodigo"), {.scopes = {"CC"}});
    runCases(b, "TContable.getConceptoXCod", "CodigoConc", {"ConceptoId:I", "NombreConc", "Alcance:S2"},
             {
                 {"unknown", &anyConcept, "X9", {}, QString::fromUtf8("El concepto especificado no es un concepto válido"), true},
                 {"other scope", &receivable, "AB", {4, "ABONO", "CP"},
                  QString::fromUtf8("El concepto especificado no es permito. Verifique que el concepto sea un concepto que "
                                    "corresponda con el tipo Cartera"),
                  true},
                 {"any scope", &anyConcept, "AB", {4, "ABONO", "CP"}, QString(), true},
                 {"its scope", &receivable, "IN", {5, "INTERESES", "CC"}, QString(), true},
             });
    EXPECT_EQ(b.record.FieldByName(QStringLiteral("ConceptoId"))->AsInteger(), 5);
    EXPECT_EQ(b.record.FieldByName(QStringLiteral("NombreConc"))->AsString(), QStringLiteral("INTERESES"));
}

TEST(AccountingChecks, DocumentTypesKnownAndOfTheScopeAsked)
{
    CodeCheckBench b;
    const CodeCheck type = documentTypeCheck(QStringLiteral("dbCodigo"));
    const CodeCheck invoices = documentTypeCheck(
        QStringLiteral("dbCodigo"),
        {.notFound = QString::fromUtf8("El valor especificado para el Tipo de Documento no es un valor válido"),
         .scopes = {"FV"},
         .wrongScope = "El tipo de documento especificado no corresponde a una Factura de Venta"});
    runCases(b, "TContable.getTipoDocumento", "TipoDocId", {"TipoDocId:S5", "NombreTDoc", "Alcance:S2"},
             {
                 {"unknown", &type, "ZZ", {}, QString::fromUtf8("El Tipo de Documento especificado no es válido"), true},
                 {"any scope", &type, "RC", {"RC", "RECIBO DE CAJA", "RC"}, QString(), true},
                 {"own text", &invoices, "ZZ", {},
                  QString::fromUtf8("El valor especificado para el Tipo de Documento no es un valor válido"), true},
                 {"other scope", &invoices, "RC", {"RC", "RECIBO DE CAJA", "RC"},
                  "El tipo de documento especificado no corresponde a una Factura de Venta", true},
                 {"its scope", &invoices, "FV", {"FV", "FACTURA DE VENTA", "FV"}, QString(), true},
             });
}

TEST(AccountingChecks, ThirdPartiesKnownByTheirNumber)
{
    CodeCheckBench b;
    const CodeCheck party = thirdPartyCheck(QStringLiteral("dbCodigo"));
    runCases(b, "TContable.getTerceroXNit", "NumeroNit", {"TerceroId:I", "NumeroNit:S15", "NombreTerc"},
             {
                 {"unknown", &party, "900", {}, QString::fromUtf8("El Número de Identificación especificado no es válido"), true},
                 {"known", &party, "900123456", {12, "900123456", "DROGUERIA CENTRAL"}, QString(), true},
             });
}

} // namespace
