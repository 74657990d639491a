// The transfusion lines' texts: the state pairs in their two readings, the time and
// volume, and the request summaries a monitor groups its units under.
#include "health/common/TransfusionLines.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using TransfusionLines::StateTexts;

TEST(TransfusionLines, EachStatePairReadsItsTextAndAnUnknownPairReadsNothing)
{
    struct Case {
        const char* estado;
        const char* causa;
        const char* list;
        const char* monitor;
    };
    const Case cases[] = {
        {"AC", ".", "Solicitado", "Solicitado"},
        {"AC", "RC", "Muestra Recepcionada", "Muestra Recepcionada"},
        {"AC", "RE", "Muestra Rechazada", "Muestra Rechazada"},
        {"AC", "PC", "Compatible", "Compatible"},
        {"AC", "PN", "No Compatible", "Rechazada"},
        {"AC", "TR", "En Transfusión", "En Transfusión"},
        {"CE", "SU", "Transfusión Suspendida", "Transfusión Suspendida"},
        {"CE", ".", "Transfusión Finalizada", "Transfusión Finalizada"},
        {"CE", "RC", nullptr, nullptr},
        {"ac", "pc", nullptr, nullptr},
        {"AC", "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString e = QString::fromLatin1(c.estado), k = QString::fromLatin1(c.causa);
        EXPECT_EQ(TransfusionLines::stateName(e, k, StateTexts::List), c.list ? QString::fromUtf8(c.list) : QString())
            << c.estado << "/" << c.causa;
        EXPECT_EQ(TransfusionLines::stateName(e, k, StateTexts::Monitor), c.monitor ? QString::fromUtf8(c.monitor) : QString())
            << c.estado << "/" << c.causa;
    }
}

TEST(TransfusionLines, APairNotKnownLeavesTheRowsTextAsItWas)
{
    TClientDataSet rows(QStringLiteral("tbDetalle"));
    rows.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    rows.FieldDefs().Add(QStringLiteral("CausaEst"), ftString, 2);
    rows.FieldDefs().Add(QStringLiteral("NombreEstd"), ftString, 200);
    rows.CreateDataSet();
    rows.BeforePost = [](TClientDataSet& ds) {
        TransfusionLines::setStateName(ds, QStringLiteral("Estado"), QStringLiteral("CausaEst"), StateTexts::List);
    };
    auto post = [&](const char* estado, const char* causa, const char* before) {
        rows.Append();
        rows.FieldByName(QStringLiteral("Estado"))->SetAsString(QString::fromLatin1(estado));
        rows.FieldByName(QStringLiteral("CausaEst"))->SetAsString(QString::fromLatin1(causa));
        rows.FieldByName(QStringLiteral("NombreEstd"))->SetAsString(QString::fromLatin1(before));
        rows.Post();
        return rows.FieldByName(QStringLiteral("NombreEstd"))->AsString();
    };
    EXPECT_EQ(post("AC", "PN", ""), QStringLiteral("No Compatible"));
    EXPECT_EQ(post("CE", "RC", "previo"), QStringLiteral("previo"));
    EXPECT_EQ(post("CE", "RC", ""), QString());
}

TEST(TransfusionLines, TimeAndVolumeShowOnlyWhenAbove0WithThousands)
{
    EXPECT_EQ(TransfusionLines::minutesText(0), QString());
    EXPECT_EQ(TransfusionLines::minutesText(75), QStringLiteral("75 min"));
    EXPECT_EQ(TransfusionLines::volumeText(-5), QString());
    EXPECT_EQ(TransfusionLines::volumeText(1250), QStringLiteral("1,250 ml"));
}

TEST(TransfusionLines, RequestsWhoseIdsRunTogetherAloneStillKeepTheirOwnSummary)
{
    TClientDataSet lines(QStringLiteral("tbRegistro"));
    for (const char* f : {"SolicitaId", "ComponentId", "Cantidad"})
        lines.FieldDefs().Add(QString::fromLatin1(f), ftInteger);
    lines.FieldDefs().Add(QStringLiteral("NombreParm"), ftString, 60);
    lines.FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 60);
    lines.FieldDefs().Add(QStringLiteral("HoraSolicita"), ftDateTime);
    lines.CreateDataSet();
    auto add = [&](int solicita, int componente, const char* nombre, int cantidad) {
        lines.Append();
        lines.FieldByName(QStringLiteral("SolicitaId"))->SetAsInteger(solicita);
        lines.FieldByName(QStringLiteral("ComponentId"))->SetAsInteger(componente);
        lines.FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(cantidad);
        lines.FieldByName(QStringLiteral("NombreParm"))->SetAsString(QString::fromUtf8(nombre));
        lines.FieldByName(QStringLiteral("NombreUsr"))->SetAsString(QStringLiteral("DR X"));
        lines.FieldByName(QStringLiteral("HoraSolicita"))->SetAsDateTime(naive::dateTime(2024, 3, 5, 10, 30));
        lines.Post();
    };
    add(12, 3, "Plaquetas", 2);
    add(12, 3, "Otro nombre", 9);   // a second unit of the same request
    add(1, 23, "Glóbulos rojos", 1);

    TransfusionLines::RequestSummaries summaries;
    summaries.addFrom(lines);
    EXPECT_EQ(summaries.count(), 2);
    EXPECT_EQ(lines.RecNo(), 1);
    EXPECT_EQ(summaries.caption(QStringLiteral("12-3")),
              QStringLiteral("   PLAQUETAS       Cantidad: 2       Ordenado por : DR X       El 05/03/2024 10:30"));
    ASSERT_NE(summaries.find(QStringLiteral("1-23")), nullptr);
    EXPECT_EQ(summaries.find(QStringLiteral("1-23"))->NombreCompt, QStringLiteral("GLÓBULOS ROJOS"));
    EXPECT_EQ(summaries.caption(QStringLiteral("12-4")), QString());
    EXPECT_EQ(summaries.caption(QString()), QString());

    // A rebuild after a unit is added keeps the known summaries and adds the new request.
    lines.First();
    lines.Edit();
    lines.FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(5);
    lines.Post();
    add(30, 3, "Plasma", 1);
    summaries.addFrom(lines);
    EXPECT_EQ(summaries.count(), 3);
    EXPECT_EQ(summaries.find(QStringLiteral("12-3"))->Cantidad, QStringLiteral("2"));
    EXPECT_EQ(summaries.find(QStringLiteral("30-3"))->ReservId, 30);
    // A request's own caption comes from its first line; a request not seen has none.
    ASSERT_NE(summaries.firstOfRequest(1), nullptr);
    EXPECT_EQ(summaries.firstOfRequest(1)->ComponenteId, 23);
    EXPECT_EQ(summaries.firstOfRequest(3), nullptr);
}

} // namespace
