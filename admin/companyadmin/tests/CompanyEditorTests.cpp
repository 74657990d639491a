// The plain company editor: a new company starts empty whatever company it was opened on,
// the database name is fixed once the company exists, the required values (a deletion
// included), the input rules of its boxes, the save and the MOD right.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"EmpresaId:I", "NumeroNit", "NombreEmpr", "Direccion", "InicioOper:D", "InicioNIIF:D", "Pagina",
                        "NombreDB", "EmprBase:I", "Estado:S2"};

class CompanyEditorTest : public moduletest::ModuleFixture {
protected:
    CompanyEditorTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        company({4, "9004", "DELTA", "CALLE 4", QDateTime(QDate(2020, 1, 1), QTime()), QVariant(), "", "delta_db", 1, "AC"});
        reply(QStringLiteral("TConsole.ActualizarEmpresa4"),
              Reply().table("result", kCols, {{9, "9009", "NUEVA", "CALLE 9", QVariant(), QVariant(), "", "nueva", 1, "AC"}}));
    }
    void company(const QVariantList& row) { reply(QStringLiteral("TConsole.getEmpresaModulos4"), Reply().table("result", kCols, {row})); }
    CatalogEditorForm* openEditor(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmCompanyAdminEdit"), lines));
    }
    QString accept(CatalogEditorForm* e)
    {
        messages.clear();
        e->btAceptar()->click();
        fd::processEvents();
        return messages.texts().join('\n');
    }
    static QString value(CatalogEditorForm* e, const char* field)
    {
        return e->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
};

TEST_F(CompanyEditorTest, ANewCompanyAsksForTheIdGivenAndStartsEmptyInStateACOnBase1)
{
    CatalogEditorForm* e = openEditor({"Operacion=0", "EmpresaId=4"});
    ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaModulos4")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(e->tbRegistro()->RecordCount(), 1);
    EXPECT_EQ(value(e, "NumeroNit"), QString());
    EXPECT_EQ(value(e, "EmprBase"), QStringLiteral("1"));
    EXPECT_EQ(value(e, "Estado"), QStringLiteral("AC"));
    EXPECT_TRUE(e->control(QStringLiteral("dbNombreDB"))->isEnabled()) << "a new company names its database";
    for (const auto& [control, text] : {std::pair{"dbNumeroNit", "9009"}, std::pair{"dbNombreEmpr", "nueva"},
                                        std::pair{"dbDireccion", "calle 9"}, std::pair{"dbInicioOper", "01/03/2026"},
                                        std::pair{"dbNombreDB", "nueva_db"}})
        EXPECT_EQ(typeAndLeave(e, QLatin1String(control), QLatin1String(text)), QString()) << control;
    EXPECT_EQ(accept(e), QString());
    const QVariantMap sent = savedRecord(QStringLiteral("TConsole.ActualizarEmpresa4"));
    EXPECT_EQ(sent.value(QStringLiteral("NombreEmpr")).toString(), QStringLiteral("NUEVA")) << "typed in capitals";
    EXPECT_EQ(sent.value(QStringLiteral("EmprBase")).toInt(), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarEmpresa4")).last().param(QStringLiteral("Operacion")), QStringLiteral("0"));
}

TEST_F(CompanyEditorTest, WithoutAnIdCompany0IsAskedAndAModifiedCompanyKeepsItsDatabase)
{
    CatalogEditorForm* e = openEditor({"Operacion=1"});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaModulos4")), QStringList{"EmpresaId=0"});
    EXPECT_FALSE(e->control(QStringLiteral("dbNombreDB"))->isEnabled());
    EXPECT_EQ(value(e, "NombreDB"), QStringLiteral("delta_db"));
}

TEST_F(CompanyEditorTest, TheBoxesTakeOnlyWhatTheirRuleAllows)
{
    CatalogEditorForm* e = openEditor({"Operacion=0", "EmpresaId=4"});
    ASSERT_NE(e, nullptr);
    const struct {
        const char* control;
        const char* typed;
        const char* kept;
    } cases[] = {{"dbNumeroNit", "90A1", "901"}, {"dbDireccion", "CRA 5 #10-2", "CRA 5 102"},
                 {"dbNombreDB", "mi base", "mibase"}, {"dbNombreDB", "base_2", "base_2"}};
    for (const auto& c : cases) {
        typeAndLeave(e, QLatin1String(c.control), QLatin1String(c.typed));
        EXPECT_EQ(find<QLineEdit>(e, QLatin1String(c.control))->text(), QLatin1String(c.kept)) << c.control << " " << c.typed;
    }
}

TEST_F(CompanyEditorTest, EachRequiredValueStopsTheSaveADeletionIncluded)
{
    const struct {
        const char* field;
        const char* message;
    } cases[] = {{"NumeroNit", "No se ha especificado Número de Identificación"},
                 {"NombreEmpr", "No se ha especificado el Nombre de la Empresa"},
                 {"Direccion", "No se ha especificado la Dirección de la Empresa"},
                 {"InicioOper", "No se ha especificado la Fecha de Inicio de Operaciones de la Empresa"}};
    for (const char* op : {"1", "2"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(op) + " " + c.field);
            QVariantList row{4, "9004", "DELTA", "CALLE 4", QDateTime(QDate(2020, 1, 1), QTime()), QVariant(), "", "delta_db", 1, "AC"};
            row[kCols.indexOf(QString::fromLatin1(c.field) + (QLatin1String(c.field) == QLatin1String("InicioOper") ? ":D" : ""))] =
                QVariant();
            company(row);
            CatalogEditorForm* e = openEditor({QStringLiteral("Operacion=") + QLatin1String(op), "EmpresaId=4"});
            ASSERT_NE(e, nullptr);
            if (QLatin1String(op) == QLatin1String("2")) {
                EXPECT_EQ(e->Caption(), QStringLiteral("Eliminar Empresa?"));
                EXPECT_FALSE(e->tsCaptura()->isEnabled());
            }
            EXPECT_EQ(accept(e), QString::fromUtf8(c.message));
            EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarEmpresa4")).isEmpty());
            e->Close();
            fd::processEvents();
        }
}

TEST_F(CompanyEditorTest, ASavedCompanyGoesBackAsTheServerStoredItAndARefusalKeepsTheEditor)
{
    QStringList results;
    StringList lines(QStringList{"Operacion=1", "EmpresaId=4"});
    TfrmBase* f = shell->createForm(library, QStringLiteral("TfrmCompanyAdminEdit"), &lines,
                                    [&results](QObject*, StringList& r) {
                                        for (int i = 0; i < r.count(); ++i)
                                            results << r[i];
                                    },
                                    nullptr);
    auto* e = dynamic_cast<CatalogEditorForm*>(f);
    ASSERT_NE(e, nullptr);
    e->show();
    reply(QStringLiteral("TConsole.ActualizarEmpresa4"), Reply().value("exception", QStringLiteral("La base de datos ya existe")));
    EXPECT_TRUE(accept(e).contains(QStringLiteral("La base de datos ya existe")));
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(results.isEmpty());
    reply(QStringLiteral("TConsole.ActualizarEmpresa4"),
          Reply().table("result", kCols, {{4, "9004", "DELTA S.A.S.", "CALLE 4", QVariant(), QVariant(), "", "delta_db", 1, "AC"}}));
    EXPECT_EQ(accept(e), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TConsole.ActualizarEmpresa4")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(results, (QStringList{"Empresa", "Operacion=1"}));
}

TEST_F(CompanyEditorTest, WithoutModAcceptIsOff)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogEditorForm* e = openEditor({"Operacion=1", "EmpresaId=4"});
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->btAceptar()->isEnabled());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("COMPANYADMIN.BPL")));
}

} // namespace
