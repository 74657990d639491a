// The affiliation levels fix and the look-up code checks shared by the health modules.
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

namespace {

TEST(NivelesVinculacion, AppendsEachMissingLevelNamedByItsDigitAndKeepsTheRest)
{
    TClientDataSet niveles(QStringLiteral("NivelVinc"), nullptr);
    niveles.FieldDefs().Add(QStringLiteral("NivelVinc"), ftString, 2);
    niveles.FieldDefs().Add(QStringLiteral("NombreNiv"), ftString, 40);
    niveles.CreateDataSet();
    niveles.AppendRecord({QStringLiteral("0"), QStringLiteral("Nivel Cero")});
    niveles.AppendRecord({QStringLiteral("2"), QStringLiteral("Nivel Dos")});
    niveles.AppendRecord({QStringLiteral("6"), QStringLiteral("Nivel Seis")});

    VerificarNivelesVinculacion(niveles);

    QStringList rows;
    for (niveles.First(); !niveles.Eof(); niveles.Next())
        rows << niveles.FieldByName(QStringLiteral("NivelVinc"))->AsString() + QLatin1Char('=') +
                    niveles.FieldByName(QStringLiteral("NombreNiv"))->AsString();
    EXPECT_EQ(rows, (QStringList{"0=Nivel Cero", "2=Nivel Dos", "6=Nivel Seis", "1=1", "3=3", "4=4", "5=5"}));

    // Complete already: nothing more.
    VerificarNivelesVinculacion(niveles);
    EXPECT_EQ(niveles.RecordCount(), 7);
}

using formdriver::CodeCheckBench;
using formdriver::Reply;

TEST(HealthCodeChecks, ProductsRefusedWhenUnknownOrBlocked)
{
    CodeCheckBench b({"ProductoId:I", "NombreProd"});
    const ProductCheckTexts texts{QStringLiteral("El código de Servicio especificado no fue encontrado"),
                                  QStringLiteral("El servicio / producto especificado se encuentra bloqueado")};
    const CodeCheck check = productCheck(QStringLiteral("dbCodigo"), texts);
    struct Case { QList<QVariantList> rows; QString error; int productoId; };
    const Case cases[] = {
        {{}, texts.notFound, 0},
        {{{31, "HEMOGRAMA", "SU"}}, texts.blocked, 0},
        {{{31, "HEMOGRAMA", ""}}, texts.blocked, 0},
        {{{31, "HEMOGRAMA", "AC"}}, QString(), 31},
    };
    for (const Case& c : cases) {
        const QByteArray reply = Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2"}, c.rows);
        EXPECT_EQ(b.run(check, "THospital.getProductoXCodigo", reply, "X1"), c.error) << reply.constData();
        EXPECT_EQ(b.record.FieldByName(QStringLiteral("ProductoId"))->AsInteger(), c.productoId);
        const StandInRequest r = b.server.lastRequest();
        EXPECT_EQ(r.paramNames(), QStringList{QStringLiteral("CodigoProd")});
        EXPECT_EQ(r.param(QStringLiteral("CodigoProd")), QStringLiteral("X1"));
    }
    EXPECT_EQ(b.record.FieldByName(QStringLiteral("NombreProd"))->AsString(), QStringLiteral("HEMOGRAMA"));
}

TEST(HealthCodeChecks, InsurersPrivatePatientsAndInactiveOnesRefused)
{
    CodeCheckBench b;
    const CodeCheck strict = insurerCheck(QStringLiteral("dbCodigo"), {.refuseParticular = true});
    const CodeCheck plain = insurerCheck(QStringLiteral("dbCodigo"));
    const CodeCheck anyState = insurerCheck(QStringLiteral("dbCodigo"), {.inactive = QString()});
    struct Case {
        const char* name;
        const CodeCheck* check;
        QString text;
        QVariantList row;
        QString error;
        bool asked;
        qint64 tag;
    };
    const Case cases[] = {
        {"private patients", &strict, "PAR000", {1, "PARTICULARES", "AC"},
         QString::fromUtf8("No está permitido el uso de la Entidad PAR000 - PARTICULARES"), false, 0},
        {"private, lower case", &strict, "par000", {1, "PARTICULARES", "AC"}, HealthTexts::EntidadParticularNoPermitida,
         false, 0},
        {"unknown", &strict, "EPS99", {}, "El código de Aseguradora especificado no fue encontrado", true, 0},
        {"suspended", &strict, "EPS01", {7, "NUEVA EPS", "SU"},
         "La entidad Aseguradora especificada no se encuentra Activa", true, 0},
        {"active", &strict, "EPS01", {7, "NUEVA EPS", "AC"}, QString(), true, 7},
        {"private where allowed", &plain, "PAR000", {1, "PARTICULARES", "AC"}, QString(), true, 1},
        {"state not asked", &anyState, "EPS01", {7, "NUEVA EPS", "SU"}, QString(), true, 7},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const QList<QVariantList> rows = c.row.isEmpty() ? QList<QVariantList>() : QList<QVariantList>{c.row};
        const QByteArray reply = Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, rows);
        EXPECT_EQ(b.run(*c.check, "THospital.getEntidadXCodigo", reply, c.text, &asked), c.error) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(b.combo.Tag(), c.tag) << c.name;
        if (asked) {
            EXPECT_EQ(b.server.lastRequest().param(QStringLiteral("CodigoFdo")), c.text) << c.name;
        }
    }
}

TEST(HealthCodeChecks, ContractsBelongToTheChosenInsurerUnlessFixedByNumber)
{
    CodeCheckBench b;
    const CodeCheck check = contractCheck(QStringLiteral("dbCodigo"), QStringLiteral("dbEntidadId"));
    const QStringList columns{"ContratoId:I", "ContratoNro:S20", "EntidadId:I", "Objeto"};
    auto reply = [&columns](const QVariantList& row) {
        return Reply().table("result", columns, row.isEmpty() ? QList<QVariantList>() : QList<QVariantList>{row}).json();
    };
    struct Case {
        const char* name;
        QString text;
        QVariantList row;
        qint64 insurerTag;
        QString error;
        qint64 tag;
    };
    const Case cases[] = {
        {"unknown", "C-9", {}, 7, "El contrato especificado no fue encontrado", 0},
        {"same insurer", "C-1", {11, "C-1", 7, "CAPITA"}, 7, QString(), 11},
        // Refused, but the contract's id stays taken.
        {"other insurer", "C-2", {12, "C-2", 8, "EVENTO"}, 7, "El Contrato no pertenece a la Entidad Seleccionada", 12},
        {"no insurer chosen", "C-2", {12, "C-2", 8, "EVENTO"}, 0, HealthTexts::ContratoDeOtraEntidad, 12},
        {"event contract", "CON000", {2, "CON000", 8, "EVENTO"}, 7, QString(), 2},
        {"private contract", "PAR000", {3, "PAR000", 1, "PARTICULAR"}, 0, QString(), 3},
    };
    for (const Case& c : cases) {
        b.insurer.setTag(c.insurerTag);
        EXPECT_EQ(b.run(check, "THospital.getContratoXNumero", reply(c.row), c.text), c.error) << c.name;
        EXPECT_EQ(b.combo.Tag(), c.tag) << c.name;
        EXPECT_EQ(b.server.lastRequest().param(QStringLiteral("ContratoNro")), c.text) << c.name;
    }
    // Without an insurer combo any contract found is accepted.
    EXPECT_EQ(b.run(contractCheck(QStringLiteral("dbCodigo")), "THospital.getContratoXNumero",
                    reply({12, "C-2", 8, "EVENTO"}), "C-2"),
              QString());
    EXPECT_TRUE(isFixedContract(kContratoEvento) && isFixedContract(" par000 ") && !isFixedContract("PAR0001"));
}

TEST(HealthCodeChecks, DiagnosesUnknownRefusedKnownNamed)
{
    CodeCheckBench b;
    CodeCheck check = diagnosisCheck(QStringLiteral("dbCodigo"));
    check.labelObject = QStringLiteral("lbNombre");
    check.labelField = QStringLiteral("NombreDiag");
    const QStringList columns{"Diagnostico:S10", "NombreDiag:S200"};
    EXPECT_EQ(b.run(check, "THospital.getDiagnostico", Reply().table("result", columns, {}), "Z999"),
              QString::fromUtf8("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(b.run(check, "THospital.getDiagnostico",
                    Reply().table("result", columns, {{"J00X", "RINOFARINGITIS AGUDA"}}), "J00X"),
              QString());
    EXPECT_EQ(b.label.text(), QStringLiteral("RINOFARINGITIS AGUDA"));
    EXPECT_EQ(b.server.lastRequest().paramNames(), QStringList{QStringLiteral("Diagnostico")});
}

TEST(HealthCodeChecks, ADiagnosisOfARecordGivesItsNameAndAServerErrorRefusesIt)
{
    CodeCheckBench b({"Diagnostico", "NombreDiag"});
    const CodeCheck check = diagnosisRecordCheck(QStringLiteral("dbCodigo"));
    const QStringList columns{"Diagnostico:S10", "NombreDiag:S200"};
    EXPECT_EQ(b.run(check, "THospital.getDiagnostico", Reply().table("result", columns, {{"Z000", "EXAMEN GENERAL"}}),
                    "Z000"),
              QString());
    EXPECT_EQ(b.record.FieldByName(QStringLiteral("NombreDiag"))->AsString(), QStringLiteral("EXAMEN GENERAL"));
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.getDiagnostico"), StandInReply::exception(QStringLiteral("X")));
    EXPECT_EQ(runCodeCheck(check, b.env, b.combo, QStringLiteral("Z001")), QStringLiteral("Server Error: X"));
}

TEST(HealthCodeChecks, ReferringInstitutionsMustBeActiveProviders)
{
    CodeCheckBench b({"EntidadId:I", "NombreFdo"});
    const CodeCheck check = referringIpsCheck(QStringLiteral("dbCodigo"));
    const QStringList columns{"FondoId:I", "Estado:S2", "TipoFondo:S5", "NombreFdo"};
    struct Case { QList<QVariantList> rows; const char* error; int entidadId; };
    const Case cases[] = {
        {{}, "El código de I.P.S. especificado no fue encontrado", 0},
        {{{44, "IN", "IPS", "CLINICA VIEJA"}}, "La entidad especificada no se encuentra Activa", 0},
        {{{45, "AC", "EPS", "SALUD TOTAL"}}, "La entidad especificada no corresponde a una IPS", 0},
        {{{46, "AC", "IPS", "HOSPITAL SAN JOSE"}}, "", 46},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.run(check, "THospital.getEntidadXCodigo", Reply().table("result", columns, c.rows), "IPS01"),
                  QString::fromUtf8(c.error));
        EXPECT_EQ(b.record.FieldByName(QStringLiteral("EntidadId"))->AsInteger(), c.entidadId);
    }
    EXPECT_EQ(b.record.FieldByName(QStringLiteral("NombreFdo"))->AsString(), QStringLiteral("HOSPITAL SAN JOSE"));
    EXPECT_EQ(b.server.lastRequest().paramLines(), QStringList{QStringLiteral("CodigoFdo=IPS01")});
}

} // namespace
