// The company's general and treasury parameters: the record a company without one
// gets, the mail lines normalised and written back in their order, the third-party and
// cost-centre checks, the required values and the session seeing what was saved.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QLineEdit>

namespace gs {
namespace {

const QStringList kParmCols{"EmpresaId:I", "CodClasif1",   "IndNumNit:S1", "CarteraCtl:S1", "NumeroNit:S20", "TerceroId:I",
                            "NombreTerc",  "CodigoProy:S20", "ProyectoId:I", "NombreProy",  "CorreoId:I",    "MailParams:S2000"};
const QStringList kTesoCols{"EmpresaId:I", "EdadCar1:F", "IndCartera:S1", "DiasCPre:S10", "CorreoId:I", "MailParams:S2000"};
const QStringList kCorreoCols{"CorreoId:I", "Codigo:S60"};

class Parameters : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        setIniParam(QStringLiteral("CLIENT"), QStringLiteral("ServidorCorreo"), QStringLiteral("smtp.demo.co"), getProgramIniFile());
        reply("TConsole.getParamsEmpresa",
              Reply()
                  .table("result", kParmCols, {{1, "ZONA", "", "N", "900123", 40, "IPS DEMO", "01.01", 8, "ADMIN", 3, ""}})
                  .table("Correos", kCorreoCols, {{3, "notifica"}, {4, "facturas"}}));
        reply("TConsole.ActualizarParamsEmpresa",
              Reply().table("result", kParmCols, {{1, "ZONA", "S", "N", "900123", 40, "IPS DEMO", "01.01", 8, "ADMIN", 3, ""}}));
        reply("TContable.getParamsEmpresaTes",
              Reply().table("result", kTesoCols, {{1, 1.0, "S", "15", 4, ""}}).table("Correos", kCorreoCols, {{4, "facturas"}}));
        reply("TContable.ActualizarParamsEmpresaTes", Reply().table("result", kTesoCols, {{1, 2.0, "S", "20", 4, "Host=h\r\n"}}));
    }
    CatalogEditorForm* openParm() { return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsParm")); }
    CatalogEditorForm* openTeso() { return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTeso")); }
    QString sentMail(const char* method) { return savedRecord(QString::fromLatin1(method)).value("MailParams").toString(); }
};

TEST_F(Parameters, ACompanyWithoutRecordsOpensOneWithItsDefaults)
{
    // An empty result, and none at all.
    for (bool withResult : {true, false}) {
        SCOPED_TRACE(withResult);
        Reply r;
        if (withResult)
            r.table("result", kParmCols, {});
        reply("TConsole.getParamsEmpresa", r.table("Correos", kCorreoCols, {{3, "notifica"}}));
        CatalogEditorForm* f = openParm();
        ASSERT_TRUE(f);
        ASSERT_EQ(f->tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(f->tbRegistro()->FieldByName("IndNumNit")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbCorreoId")), QStringList{"3=notifica"});
        EXPECT_EQ(find<QLineEdit>(f, "edHost")->text(), QStringLiteral("smtp.demo.co"));
        EXPECT_EQ(find<QLineEdit>(f, "edPort")->text(), QStringLiteral("465"));
        // The mail page is kept but not shown; the password is typed blind.
        EXPECT_FALSE(f->sheet(QStringLiteral("tsCorreo"))->TabVisible());
        EXPECT_EQ(find<QLineEdit>(f, "edPassword")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el tercero para la Empresa"));
        EXPECT_TRUE(calls("TConsole.ActualizarParamsEmpresa").isEmpty());
        catalog->close(f);
    }

    reply("TContable.getParamsEmpresaTes", Reply().table("result", kTesoCols, {}).table("Correos", kCorreoCols, {}));
    CatalogEditorForm* t = openTeso();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->tbRegistro()->RecordCount(), 1);
    EXPECT_EQ(t->tbRegistro()->FieldByName("IndCartera")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(catalog->accept(*t), QString());
    EXPECT_EQ(savedRecord("TContable.ActualizarParamsEmpresaTes").value("IndCartera").toString(), QStringLiteral("N"));
}

TEST_F(Parameters, MailLinesAreNormalisedAndWrittenInTheirOrderKeepingOtherLines)
{
    const struct {
        const char* stored;
        const char* sent;
    } cases[] = {
        {"SSL=TRUE\r\nHost=mail.ips.co\r\nPort=25\r\nUserName=a@ips.co\r\nPassword=k1\r\nFromName=IPS\r\nFirma=Gerencia\r\n",
         "FromName=IPS\r\nUserName=a@ips.co\r\nPassword=k1\r\nHost=mail.ips.co\r\nPort=25\r\nSSL=SSL\r\nFirma=Gerencia\r\n"},
        {"", "Host=smtp.demo.co\r\nPort=465\r\nSSL=SSL\r\n"},
        {"Port=587\r\nSSL=TLS\r\n", "Host=smtp.demo.co\r\nPort=465\r\nSSL=TLS\r\n"},
        {"Host=h\r\nSSL=NO\r\n", "Host=h\r\nSSL=NO\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        reply("TContable.getParamsEmpresaTes",
              Reply().table("result", kTesoCols, {{1, 1.0, "S", "15", 4, c.stored}}).table("Correos", kCorreoCols, {}));
        CatalogEditorForm* t = openTeso();
        ASSERT_TRUE(t);
        EXPECT_EQ(catalog->accept(*t), QString());
        EXPECT_EQ(sentMail("TContable.ActualizarParamsEmpresaTes"), QString::fromLatin1(c.sent));
    }
    // The general dialog writes them the same way.
    CatalogEditorForm* f = openParm();
    ASSERT_TRUE(f);
    find<QLineEdit>(f, "edFromName")->setText(QStringLiteral("IPS DEMO"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(sentMail("TConsole.ActualizarParamsEmpresa"), QStringLiteral("FromName=IPS DEMO\r\nHost=smtp.demo.co\r\nPort=465\r\nSSL=SSL\r\n"));
}

TEST_F(Parameters, TreasuryDaysTravelAsTextAndTheReplyReplacesTheRecord)
{
    CatalogEditorForm* t = openTeso();
    ASSERT_TRUE(t);
    auto* dias = find<CalcEdit>(t, "edDiasCPre");
    EXPECT_EQ(dias->text(), QStringLiteral("15"));
    // Passing through the field keeps the days loaded into it.
    formdriver::show(t);
    formdriver::focus(dias);
    EXPECT_EQ(dias->text(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(dias->Value(), 15.0);
    EXPECT_EQ(catalog->items(*t, QStringLiteral("dbCorreoId")), QStringList{"4=facturas"});
    EXPECT_EQ(catalog->accept(*t), QString());
    EXPECT_EQ(lastParamNames("TContable.ActualizarParamsEmpresaTes"), QStringList{"Registro"});
    EXPECT_EQ(savedRecord("TContable.ActualizarParamsEmpresaTes").value("DiasCPre").toString(), QStringLiteral("15"));
    EXPECT_EQ(t->tbRegistro()->FieldByName("DiasCPre")->AsString(), QStringLiteral("20"));
    EXPECT_EQ(t->tbRegistro()->FieldByName("EdadCar1")->AsFloat(), 2.0);
}

TEST_F(Parameters, ThirdPartyAndCostCentreAreCheckedWhenLeft)
{
    CatalogEditorForm* f = openParm();
    ASSERT_TRUE(f);
    // A cost centre without a point is refused before asking.
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProy", "01"),
              QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
                             "movimientos contables"));
    EXPECT_TRUE(calls("TContable.getProyectoXCodigo").isEmpty());
    reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProy", "01.09"), QStringLiteral("El Código de Proyecto especificado no es válido"));
    EXPECT_EQ(lastParams("TContable.getProyectoXCodigo"), QStringList{"CodigoProy=01.09"});
    reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{9, "VENTAS"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProy", "01.02"), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName("ProyectoId")->AsInteger(), 9);
    EXPECT_EQ(f->tbRegistro()->FieldByName("NombreProy")->AsString(), QStringLiteral("VENTAS"));

    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "123"), QStringLiteral("El Número de Identificación especificado no es válido"));
    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{77, "CLINICA SUR"}}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "800100"), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName("TerceroId")->AsInteger(), 77);
    EXPECT_EQ(f->tbRegistro()->FieldByName("NombreTerc")->AsString(), QStringLiteral("CLINICA SUR"));
}

TEST_F(Parameters, AcceptNeedsTheCostCentreAndTheSessionSeesTheSavedValues)
{
    sessionRow(QStringLiteral("IndNumNit"), QStringLiteral("N"));
    sessionRow(QStringLiteral("NombreEmpr"), QStringLiteral("IPS DEMO SAS"));
    CatalogEditorForm* f = openParm();
    ASSERT_TRUE(f);
    f->tbRegistro()->Edit();
    f->tbRegistro()->FieldByName("CodigoProy")->SetAsString(QString());
    f->tbRegistro()->Post();
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el centro de costo por defecto para la Empresa"));
    EXPECT_TRUE(calls("TConsole.ActualizarParamsEmpresa").isEmpty());
    catalog->close(f);

    f = openParm();
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames("TConsole.ActualizarParamsEmpresa"), QStringList{"Registro"});
    EXPECT_EQ(dm->sessionText(QStringLiteral("IndNumNit")), QStringLiteral("S"));
    EXPECT_EQ(dm->sessionText(QStringLiteral("NombreEmpr")), QStringLiteral("IPS DEMO SAS"));
}

} // namespace
} // namespace gs
