// The occupation, city and neighbourhood boxes of a record's personal data.
#include "health/common/PersonalDataLookups.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

struct Bench {
    StandInServer server;
    TTCPClient cn{nullptr, QStringLiteral("client")};
    TClientDataSet trabajo{QStringLiteral("tbTrabajo"), nullptr};
    TClientDataSet barrios{QStringLiteral("tbBarrios"), nullptr};
    QWidget form;
    TextEdit ocupacion{&form, QStringLiteral("Ocupacion")};
    TextEdit ciudad{&form, QStringLiteral("Ciudad")};
    ImageComboBox barrio{&form, QStringLiteral("Barrio")};
    Label nombreOcupacion{QString(), &form, QStringLiteral("NombreOcupacion")};
    Label nombreCiudad{QString(), &form, QStringLiteral("lbNombreCiudad")};
    PersonalDataLookups::Env env;
    int mark = 0;   // the requests before this one are not the case's

    Bench()
    {
        server.start();
        server.signIn(cn, QStringLiteral("S-LOOKUP"));
        env.form = &form;
        env.connection = [this] { return &cn; };
        env.dataset = [this](const QString& AName) -> TClientDataSet* {
            return AName == QLatin1String("tbBarrios") ? &barrios : &trabajo;
        };
        server.on(QStringLiteral("THospital.getBarriosXCiudad"),
                  Reply().table("result", {"BarrioId:I", "NombreBarrio"}, {{7, "SAN FERNANDO"}, {3, "EL PEÑON"}}));
    }
    ~Bench() { server.stop(); }

    QStringList barrioItems() const
    {
        QStringList items;
        for (int i = 0; i < barrio.count(); ++i)
            items << barrio.itemText(i);
        return items;
    }
    QStringList methods() const
    {
        QStringList names;
        for (const StandInRequest& r : server.requests().mid(mark))
            names << r.classMethod();
        return names;
    }
};

TEST(PersonalDataLookups, TheCityShowsItsNameAndItsNeighbourhoodsFollowTheCodeFoundOrNot)
{
    struct Case {
        const char* name;
        QString code;
        StandInReply reply;
        QString error;
        QString label;
        QStringList barrios;
        QStringList methods;
    };
    const QStringList both{"TContable.getCiudad", "THospital.getBarriosXCiudad"};
    const Case cases[] = {
        {"found", " 76001 ", StandInReply::object(Reply().table("result", {"CiudadId", "NombreCiudad"}, {{"76001", "CALI"}})), "",
         "CALI", {"EL PEÑON", "SAN FERNANDO"}, both},
        {"unknown", "99999", StandInReply::object(Reply().table("result", {"CiudadId", "NombreCiudad"}, {})),
         "La ciudad especificada no es una ciudad válida", "ANTES", {"EL PEÑON", "SAN FERNANDO"}, both},
        {"server error", "76001", StandInReply::exception("sin conexión a la base"), "Server Error: sin conexión a la base",
         "ANTES", {"EL PEÑON", "SAN FERNANDO"}, both},
        {"empty", "  ", StandInReply::object(Reply().json()), "", "ANTES", {"VIEJO"}, {}},
    };
    for (const Case& c : cases) {
        Bench b;
        b.nombreCiudad.setText(QStringLiteral("ANTES"));
        b.barrio.Items().Add(QStringLiteral("VIEJO"), QStringLiteral("1"));
        b.server.on(QStringLiteral("TContable.getCiudad"), c.reply);
        b.mark = b.server.requestCount();
        EXPECT_EQ(PersonalDataLookups::CiudadPropertiesValidate(b.env, c.code), c.error) << c.name;
        EXPECT_EQ(b.nombreCiudad.text(), c.label) << c.name;
        EXPECT_EQ(b.barrioItems(), c.barrios) << c.name;
        EXPECT_EQ(b.methods(), c.methods) << c.name;
        for (const StandInRequest& r : b.server.requests().mid(b.mark))
            EXPECT_EQ(r.param(QStringLiteral("CiudadId")), c.code.trimmed()) << c.name << " " << r.classMethod().toStdString();
    }
}

TEST(PersonalDataLookups, TheOccupationNameIsEmptiedBeforeTheCodeIsChecked)
{
    struct Case {
        const char* name;
        QString code;
        QList<QVariantList> rows;
        QString error;
        QString label;
        bool asked;
    };
    const Case cases[] = {
        {"found", "2521", {{"2521", "ENFERMERA"}}, "", "ENFERMERA", true},
        {"unknown", "0000", {}, "La Ocupación especificada no es válida", "", true},
        {"empty", "", {}, "", "", false},
    };
    for (const Case& c : cases) {
        Bench b;
        b.nombreOcupacion.setText(QStringLiteral("ANTERIOR"));
        b.server.on(QStringLiteral("TConsole.getOcupacionXCodigo"),
                    Reply().table("result", {"CodigoOcup", "NombreOcup"}, c.rows));
        b.mark = b.server.requestCount();
        EXPECT_EQ(PersonalDataLookups::OcupacionPropertiesValidate(b.env, c.code), c.error) << c.name;
        EXPECT_EQ(b.nombreOcupacion.text(), c.label) << c.name;
        EXPECT_EQ(b.methods(), c.asked ? QStringList{"TConsole.getOcupacionXCodigo"} : QStringList{}) << c.name;
        if (c.asked) {
            EXPECT_EQ(b.server.lastRequest().param(QStringLiteral("CodigoOcup")), c.code) << c.name;
        }
    }
}

TEST(PersonalDataLookups, BoundBoxesRefuseAnUnknownCodeAsTheyAreLeft)
{
    Bench b;
    b.server.on(QStringLiteral("TConsole.getOcupacionXCodigo"), Reply().table("result", {"CodigoOcup", "NombreOcup"}, {}));
    b.server.on(QStringLiteral("TContable.getCiudad"), Reply().table("result", {"CiudadId", "NombreCiudad"}, {{"5001", "MEDELLIN"}}));
    PersonalDataLookups::bind(b.env, &b.ocupacion, &b.ciudad);

    b.ocupacion.setEditValue(QStringLiteral("X9"));
    b.ocupacion.setEditModified(true);
    QString error;
    EXPECT_FALSE(b.ocupacion.validateEdit(&error));
    EXPECT_EQ(error, QStringLiteral("La Ocupación especificada no es válida"));

    b.ciudad.setEditValue(QStringLiteral("5001"));
    b.ciudad.setEditModified(true);
    EXPECT_TRUE(b.ciudad.validateEdit(&error)) << error.toStdString();
    EXPECT_EQ(b.nombreCiudad.text(), QStringLiteral("MEDELLIN"));
    EXPECT_EQ(b.barrioItems(), (QStringList{"EL PEÑON", "SAN FERNANDO"}));
}

TEST(PersonalDataLookups, NeighbourhoodsOfAReplyWithoutNamesLeaveTheListClosed)
{
    Bench b;
    b.server.on(QStringLiteral("THospital.getBarriosXCiudad"), Reply().table("result", {"BarrioId:I"}, {{7}}));
    EXPECT_TRUE(PersonalDataLookups::loadNeighbourhoods(b.cn, b.barrios, QStringLiteral("76001")));
    EXPECT_FALSE(b.barrios.Active());
    b.mark = b.server.requestCount();
    EXPECT_FALSE(PersonalDataLookups::loadNeighbourhoods(b.cn, b.barrios, QStringLiteral(" ")));
    EXPECT_TRUE(b.methods().isEmpty());
}

} // namespace
