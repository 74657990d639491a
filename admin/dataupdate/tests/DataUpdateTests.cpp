// Copying catalogues between companies: the form's tabs and companies, the company
// checks, the copies sent with both companies and reported with the target's name,
// the parameter tables and the document check against receivables.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

QString s(const char* t) { return QString::fromUtf8(t); }

class DataUpdate : public moduletest::ModuleFixture {
protected:
    DataUpdate() : ModuleFixture(QStringLiteral("DATAUPDATE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply("TConsole.getEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
        form = open(QStringLiteral("TfrmDataUpdateView"));
        ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    }

    // The two companies typed and accepted: the target 4 ("CLINICA NORTE") and the source.
    void companies(const QString& target, const QString& source)
    {
        find<LookupComboBox>(form, "edEmpresaId")->setText(target);
        find<LookupComboBox>(form, "edEmpresaOt")->setText(source);
        find<QLabel>(form, "lbEmpresa")->setText(s("CLINICA NORTE"));
    }
    QStringList press(const char* name)
    {
        messages.clear();
        fd::click(find<QPushButton>(form, QString::fromLatin1(name)));
        fd::processEvents();
        return messages.texts();
    }
    void text(const char* name, const QString& value) { find<TextEdit>(form, QString::fromLatin1(name))->setText(value); }

    TfrmBase* form = nullptr;
};

TEST_F(DataUpdate, TheFormOpensOnTheHealthTabWithEmptyCompanies)
{
    EXPECT_EQ(form->Caption(), s("Actualización de Datos"));
    auto* pages = find<PageControl>(form, "pcDatos");
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i);
    EXPECT_EQ(tabs, (QStringList{s(" Contabilidad "), s(" Gestión Salud "), s(" Nómina "), s(" General ")}));
    EXPECT_EQ(pages->tabText(pages->currentIndex()), s(" Gestión Salud "));
    EXPECT_EQ(find<QLabel>(form, "lbEmpresa")->text(), QString());
    EXPECT_EQ(find<QLabel>(form, "lbEmpresaOt")->text(), QString());
    EXPECT_TRUE(sentMethods().filter("TInstalar").isEmpty());
}

TEST_F(DataUpdate, EachCompanyIsCheckedAndShowsItsName)
{
    struct Case {
        const char* combo;
        const char* label;
    };
    for (const Case& c : {Case{"edEmpresaId", "lbEmpresa"}, Case{"edEmpresaOt", "lbEmpresaOt"}}) {
        SCOPED_TRACE(c.combo);
        EXPECT_EQ(typeAndLeave(form, c.combo, "4"), QString());
        EXPECT_EQ(lastParams("TConsole.getEmpresa"), QStringList{"EmpresaId=4"});
        EXPECT_EQ(find<QLabel>(form, c.label)->text(), s("CLINICA NORTE"));

        reply("TConsole.getEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {}));
        EXPECT_EQ(typeAndLeave(form, c.combo, "77"), s("El número de Empresa especificado no corresponde a una Empresa válida"));
        EXPECT_EQ(find<QLabel>(form, c.label)->text(), s("CLINICA NORTE"));

        const int asked = calls("TConsole.getEmpresa").size();
        EXPECT_EQ(typeAndLeave(form, c.combo, ""), QString());
        EXPECT_EQ(calls("TConsole.getEmpresa").size(), asked);
        reply("TConsole.getEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
    }
}

// A copy of each tab: its method with the two companies and nothing else, then its
// message with the target's name.
TEST_F(DataUpdate, ACopySendsBothCompaniesAndNamesTheTarget)
{
    struct Case {
        const char* button;
        const char* method;
        const char* message;
    };
    const Case cases[] = {
        {"btExogena", "ReplicarExogena", "Se cargaron los conceptos de información Exógena de la empresa CLINICA NORTE"},
        {"btActivEcon", "ReplicarTablaCIUU", "Se cargaron las Actividades Económicas CLINICA NORTE"},
        {"btVacunacion", "ReplicarVacunacion", "Se cargo el plan de vacunación de la empresa CLINICA NORTE"},
        {"btTipoTraslado", "ReplicarTipoTraslado", "Se cargaron los Tipos de Traslados de la empresa CLINICA NORTE"},
        {"btTiposContrato", "ReplicarTiposContratosNomina", "Se cargaron los tipos de Contrato de nómina de la empresa CLINICA NORTE"},
        {"btMonedas", "ReplicarMonedas", "Se cargaron las monedas de la empresa CLINICA NORTE"},
    };
    companies("4", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const QString method = QStringLiteral("TInstalar.") + QLatin1String(c.method);
        reply(method, Reply().value("result", "OK"));
        EXPECT_EQ(press(c.button), QStringList{s(c.message)});
        EXPECT_EQ(lastParams(method), (QStringList{"EmpresaId=4", "EmpresaOt=1"}));
    }
    // The same company in both fields is sent as it is.
    companies("4", "4");
    reply("TInstalar.ReplicarRIAS", Reply().value("result", "OK"));
    press("btRIAS");
    EXPECT_EQ(lastParams("TInstalar.ReplicarRIAS"), (QStringList{"EmpresaId=4", "EmpresaOt=4"}));
}

TEST_F(DataUpdate, ACompanyThatIsNoNumberStopsTheCopyAndAServerErrorReportsNoSuccess)
{
    struct Case {
        const char* target;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"", "1", "'' no es un valor entero válido"},
        {"4", "", "'' no es un valor entero válido"},
        {"4", "UNO", "'UNO' no es un valor entero válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + "/" + c.source);
        companies(QString::fromLatin1(c.target), QString::fromLatin1(c.source));
        EXPECT_EQ(press("btDiagnosticos"), QStringList{s(c.error)});
    }
    EXPECT_TRUE(calls("TInstalar.ReplicarDiagnosticos").isEmpty());

    companies("4", "1");
    server.on("TInstalar.ReplicarDiagnosticos", StandInReply::exception(s("Tabla bloqueada")));
    EXPECT_EQ(press("btDiagnosticos"), QStringList{s("Server Error: Tabla bloqueada")});
}

// A company refused when typed stays in its box for the user to correct: no copy or
// check is made with it, whatever name its label still shows.
TEST_F(DataUpdate, ACompanyRefusedWhenTypedIsNotCopiedToOrFrom)
{
    const QString refused = s("El número de Empresa especificado no corresponde a una Empresa válida");
    struct Case {
        const char* combo;
        const char* button;
        const char* method;
    };
    const Case cases[] = {
        {"edEmpresaId", "btExogena", "ReplicarExogena"},
        {"edEmpresaOt", "btExogena", "ReplicarExogena"},
        {"edEmpresaOt", "btTablaHsp", "ReplicarTablaParametros"},
        {"edEmpresaId", "btCartera", "VerificarDocCartera"},
    };
    text("edDocumento", "FV-15");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.button);
        companies("4", "1");
        reply("TConsole.getEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {}));
        const QString method = QStringLiteral("TInstalar.") + QLatin1String(c.method);
        const int before = calls(method).size();
        ASSERT_EQ(typeAndLeave(form, c.combo, "77"), refused);
        const QStringList shown = press(c.button);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.filter(refused).size(), shown.size()) << shown.join('\n').toStdString();
        EXPECT_EQ(calls(method).size(), before);

        // Corrected, the same press goes through with the company accepted.
        reply("TConsole.getEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
        reply(method, Reply().value("result", "OK"));
        ASSERT_EQ(typeAndLeave(form, c.combo, "4"), QString());
        press(c.button);
        EXPECT_EQ(calls(method).size(), before + 1);
    }
}

TEST_F(DataUpdate, AValueListIsCopiedByItsTableAndAnyParameterTableByItsName)
{
    reply("TInstalar.ReplicarTablaParametros", Reply().value("result", "OK"));
    companies("4", "1");
    // Nothing chosen yet: the list's first value goes.
    EXPECT_EQ(press("btTablaHsp"), QStringList{s("Se cargo la lista de valores para ")});
    EXPECT_EQ(lastParams("TInstalar.ReplicarTablaParametros"),
              (QStringList{"EmpresaId=4", "EmpresaOt=1", "Modulo=HOSPITAL", "Tabla=1"}));

    auto* lista = find<ImageComboBox>(form, "cbTablaHsp");
    lista->setEditValue("NANDA");
    EXPECT_EQ(press("btTablaHsp"), QStringList{s("Se cargo la lista de valores para Cuidado Standard de Enfermeria - NANDA")});
    EXPECT_EQ(lastParams("TInstalar.ReplicarTablaParametros").last(), s("Tabla=NANDA"));

    fd::focus(find<TextEdit>(form, "edModulo"));
    fd::typeText(find<TextEdit>(form, "edModulo"), "nomina");
    fd::focus(find<TextEdit>(form, "edTabla"));
    fd::typeText(find<TextEdit>(form, "edTabla"), "cargos");
    EXPECT_EQ(press("btParametros"), QStringList{s("Se cargo la lista de valores para CARGOS")});
    EXPECT_EQ(lastParams("TInstalar.ReplicarTablaParametros"),
              (QStringList{"EmpresaId=4", "EmpresaOt=1", "Modulo=NOMINA", "Tabla=CARGOS"}));
    // Nothing is copied with the products button.
    const int sent = sentMethods().size();
    EXPECT_TRUE(press("btProductos").isEmpty());
    EXPECT_EQ(sentMethods().size(), sent);
}

TEST_F(DataUpdate, ADocumentIsCheckedByItsTypeAndNumberInTheTargetCompany)
{
    reply("TInstalar.VerificarDocCartera", Reply().value("result", "Documento sin saldo"));
    struct Case {
        const char* documento;
        QStringList sent;       // empty: no call
        const char* shown;
    };
    const Case cases[] = {
        {"FV-1520", {"EmpresaId=4", "TipoDocId=FV", "Documento=1520"},
         "Se verifico el documento FV-1520 en contabilidad / Cartera: Documento sin saldo"},
        {"FV1520", {}, ""},
        {"", {}, ""},
        {"NC-15-2", {}, "'15-2' no es un valor entero válido"},
        {"FV-", {}, "'' no es un valor entero válido"},
    };
    // The source plays no part: it may be empty.
    companies("4", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documento);
        const int before = calls("TInstalar.VerificarDocCartera").size();
        text("edDocumento", QString::fromLatin1(c.documento));
        const QStringList shown = press("btCartera");
        EXPECT_EQ(shown.join('\n'), s(c.shown));
        EXPECT_EQ(calls("TInstalar.VerificarDocCartera").size(), before + (c.sent.isEmpty() ? 0 : 1));
        if (!c.sent.isEmpty())
            EXPECT_EQ(lastParams("TInstalar.VerificarDocCartera"), c.sent);
    }
}

} // namespace
