// The mother's document on a child's record: a known patient fills in her names,
// occupation and schooling and locks the names, from her patient row or, where the
// record asks it, from its own second call; an unknown document or an empty second
// reply leaves the boxes open as they were.
#include "health/formengine/scales/MotherLookup.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kMadreColumns = {"Nombre1:S30", "Nombre2:S30", "Apellido1:S30", "Apellido2:S30", "NombreOcup", "NivEducacion:I"};

struct MotherForm {
    QWidget root;
    MotherForm()
    {
        auto* box = new QVBoxLayout(&root);
        for (const char* name : {"NombresMadre", "ApellidosMadre", "OcupacionMadre", "EstudioMadre"})
            box->addWidget(new TextEdit(&root, QString::fromLatin1(name)));
    }
    QString value(const char* name) { return FormControls::valueText(FormControls::control(&root, QString::fromLatin1(name))); }
    bool open(const char* name) { return FormControls::control(&root, QString::fromLatin1(name))->isEnabled(); }
};

class MotherLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start();
        server.signIn(cn, QStringLiteral("S-MADRE"));
    }
    void TearDown() override
    {
        cn.CloseConexion(true);
        server.stop();
    }
    QStringList methods() const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            out << r.mth + QLatin1Char('(') + r.paramLines().join(QLatin1Char(',')) + QLatin1Char(')');
        return out;
    }
    StandInServer server;
    TTCPClient cn{nullptr, QStringLiteral("client")};
};

TEST_F(MotherLookupTest, TheRecordsOwnCallGivesTheKnownMothersData)
{
    const MotherLookup::Controls segunda{.dataMethod = "getDatosBeneficiXNit"};
    server.on("THospital.getBeneficiXNit", Reply().table("result", kMadreColumns, {{"PACIENTE", "", "SIN", "DATOS", "OTRA", 2}}));
    server.on("THospital.getDatosBeneficiXNit",
              Reply().table("result", kMadreColumns, {{"ANA", "MARIA", "PEREZ", "GOMEZ", "DOCENTE", 4}}));
    MotherForm f;
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("1234"), segunda), QString());
    EXPECT_EQ(methods(), (QStringList{"getBeneficiXNit(NumeroNit=1234)", "getDatosBeneficiXNit(NumeroNit=1234)"}));
    EXPECT_EQ(f.value("NombresMadre"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(f.value("ApellidosMadre"), QStringLiteral("PEREZ GOMEZ"));
    EXPECT_EQ(f.value("OcupacionMadre"), QStringLiteral("DOCENTE"));
    EXPECT_EQ(f.value("EstudioMadre"), QStringLiteral("Básica Secundaria(Bachillerato Básico)"));
    EXPECT_FALSE(f.open("NombresMadre"));
    EXPECT_FALSE(f.open("ApellidosMadre"));

    // An unknown document asks nothing more and opens the names as they are.
    server.on("THospital.getBeneficiXNit", Reply().table("result", kMadreColumns, {}));
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("999"), segunda), QString());
    EXPECT_EQ(server.requests("THospital.getDatosBeneficiXNit").size(), 1);
    EXPECT_TRUE(f.open("NombresMadre"));
    EXPECT_EQ(f.value("NombresMadre"), QStringLiteral("ANA MARIA"));

    // A patient whose data the second call does not give keeps the boxes open and unchanged.
    server.on("THospital.getBeneficiXNit", Reply().table("result", kMadreColumns, {{"LUISA", "", "ROJAS", "", "", 1}}));
    server.on("THospital.getDatosBeneficiXNit", Reply().table("result", kMadreColumns, {}));
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("52123456"), segunda), QString());
    EXPECT_TRUE(f.open("NombresMadre"));
    EXPECT_EQ(f.value("NombresMadre"), QStringLiteral("ANA MARIA"));

    // The second call's failure is the editor's refusal.
    server.on("THospital.getDatosBeneficiXNit", StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("52123456"), segunda), QStringLiteral("Server Error: sin conexion"));
}

TEST_F(MotherLookupTest, WithoutADataCallThePatientRowGivesThem)
{
    server.on("THospital.getBeneficiXNit",
              Reply().table("result", kMadreColumns, {{"LUISA", "FERNANDA", "ROJAS", "DIAZ", "COMERCIANTE", 13}}));
    MotherForm f;
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("52123456")), QString());
    EXPECT_EQ(methods(), QStringList{"getBeneficiXNit(NumeroNit=52123456)"});
    EXPECT_EQ(f.value("NombresMadre"), QStringLiteral("LUISA FERNANDA"));
    EXPECT_EQ(f.value("EstudioMadre"), QStringLiteral("Doctorado"));
    // One name and one surname stand alone; a schooling code out of the list leaves it.
    server.on("THospital.getBeneficiXNit", Reply().table("result", kMadreColumns, {{"CAROLINA", "", "RUIZ", "", "DOCENTE", 0}}));
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("52987654")), QString());
    EXPECT_EQ(f.value("NombresMadre"), QStringLiteral("CAROLINA"));
    EXPECT_EQ(f.value("ApellidosMadre"), QStringLiteral("RUIZ"));
    EXPECT_EQ(f.value("EstudioMadre"), QStringLiteral("Doctorado"));
    // An empty document is accepted without a call and opens the names.
    EXPECT_EQ(MotherLookup::validate(&f.root, cn, QStringLiteral("  ")), QString());
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(f.open("NombresMadre"));
}

} // namespace
