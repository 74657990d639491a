// A unit's vital signs: the stage a new record takes from the transfusion's start and
// end, the checks in their order, the save with its operation, deleting and viewing.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>
#include <QWidget>

namespace trf {
namespace {

class TranMont : public TransfusionFormsFixture {
protected:
    static QVariant orNull(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }
    // A date the client sent, as Unix seconds of its wall-clock time.
    static QDateTime sentDate(const QVariant& v) { return QDateTime::fromSecsSinceEpoch(v.toLongLong(), Qt::UTC); }
    TfrmBase* openSigno(int operacion, const QList<QVariantMap>& stored, const QDateTime& inicio = QDateTime(),
                        const QDateTime& fin = QDateTime())
    {
        reply("TTransfusiones.getAdmonTransf",
              Reply()
                  .member("result", rowsJson(kSignoColumns, stored))
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
                  .table("Etapa", {"FechaIni:D", "FechaFin:D"}, {{orNull(inicio), orNull(fin)}}));
        reply("TTransfusiones.guardarTomaSigvTrf", Reply().member("result", rowsJson(kSignoColumns, {signo(12, 3, 1, 41)})));
        return open(kTranMont, {"SolicitaId=12", "ComponentId=3", "ItemId=1",
                                QStringLiteral("RegistroId=%1").arg(stored.isEmpty() ? 0 : 41),
                                QStringLiteral("Operacion=%1").arg(operacion)});
    }
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"FrecuenciaCard", 80.0}, {"Temperatura", 36.8}, {"PresionArtS", 110.0}, {"PresionArtD", 70.0},
            {"dbVelocidadInf", QStringLiteral("40 ml/h")}};
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(TranMont, ANewRecordTakesTheStageOfTheTransfusion)
{
    struct Case {
        QDateTime inicio, fin;
        const char* etapa;
    };
    const Case cases[] = {
        {QDateTime(), QDateTime(), "PRE"},
        {dateTime(2024, 3, 5, 9, 0), QDateTime(), "DUT"},
        {dateTime(2024, 3, 5, 9, 0), dateTime(2024, 3, 5, 10, 0), "POS"},
    };
    for (const Case& c : cases) {
        TfrmBase* f = openSigno(0, {}, c.inicio, c.fin);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams("TTransfusiones.getAdmonTransf"),
                  (QStringList{"SolicitaId=12", "ComponentId=3", "ItemId=1", "RegistroId=0"}));
        complete(f);
        EXPECT_EQ(accept(f), QString()) << c.etapa;
        const QVariantMap saved = savedRecord("TTransfusiones.guardarTomaSigvTrf");
        EXPECT_EQ(saved.value("TomaEvento").toString(), QString::fromLatin1(c.etapa));
        EXPECT_EQ(saved.value("SolicitaId").toInt(), 12);
        EXPECT_EQ(sentDate(saved.value("FechaToma")).toString(Qt::ISODate), QStringLiteral("2024-03-05T10:30:00Z"));
        EXPECT_EQ(lastParams("TTransfusiones.guardarTomaSigvTrf").value(0), QStringLiteral("Operacion=0"));
        EXPECT_EQ(results(kTranMont), (QStringList{"Registro", "Operacion=0"}));
    }
}

// Vital signs the server stored are never saved twice: a monitor that then fails to take
// them has its error shown, and the dialog closes all the same.
TEST_F(TranMont, SignsSavedCloseTheDialogEvenWhenItsOpenerFailsToTakeThem)
{
    QPointer<TfrmBase> f = openSigno(0, {});
    ASSERT_NE(f, nullptr);
    complete(f);
    f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("TTransfusiones.guardarTomaSigvTrf").size(), 1);
    EXPECT_TRUE(!f || !f->isVisible());
}

TEST_F(TranMont, EachMissingSignStopsTheSaveInOrder)
{
    TfrmBase* f = openSigno(0, {});
    const std::pair<const char*, QVariant> steps[] = {
        {"FrecuenciaCard", 80.0}, {"Temperatura", 36.8}, {"PresionArtS", 110.0}, {"PresionArtD", 70.0},
        {"dbVelocidadInf", QStringLiteral("40 ml/h")}};
    const char* messagesInOrder[] = {"No se ha especificado la frecuencia cardiaca", "No se ha especificado la temperatura",
                                     "No se ha especificado la presión arterial sistólica",
                                     "No se ha especificado la presión arterial distólica",
                                     "No se ha especificado la velocidad de infusión"};
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(accept(f), QString::fromUtf8(messagesInOrder[i]));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(steps[i].first), steps[i].second), QString());
    }
    EXPECT_TRUE(calls("TTransfusiones.guardarTomaSigvTrf").isEmpty());
    // A large value has no upper limit; the time typed apart joins the date.
    EXPECT_EQ(typeInto(f, QStringLiteral("FrecuenciaCard"), 999.0), QString());
    at<TimeEdit>(f, "dbHoraAdm")->setEditValue(naive::timeOnly(QTime(11, 15)));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(sentDate(savedRecord("TTransfusiones.guardarTomaSigvTrf").value("FechaToma")).toString(Qt::ISODate),
              QStringLiteral("2024-03-05T11:15:00Z"));
}

TEST_F(TranMont, DeletingChecksTheStoredValuesAndSends2AndViewingHasNoButtons)
{
    TfrmBase* f = openSigno(2, {signo(12, 3, 1, 41, {{"TomaEvento", "DUT"}})});
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Toma de signos vitales"));
    EXPECT_FALSE(at<QWidget>(f, "tsCaptura")->isEnabled());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("TTransfusiones.guardarTomaSigvTrf").value(0), QStringLiteral("Operacion=2"));
    EXPECT_EQ(savedRecord("TTransfusiones.guardarTomaSigvTrf").value("RegistroId").toInt(), 41);
    EXPECT_EQ(results(kTranMont), (QStringList{"Registro", "Operacion=2"}));

    // A stored record without its heart rate cannot be deleted either.
    f = openSigno(2, {signo(12, 3, 1, 41, {{"FrecCard", 0.0}})});
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la frecuencia cardiaca"));

    f = openSigno(6, {signo(12, 3, 1, 41)});
    EXPECT_FALSE(at<QWidget>(f, "pnBotones")->isVisibleTo(f));
    EXPECT_EQ(value(f, "FrecuenciaCard"), QStringLiteral("72"));
}

} // namespace
} // namespace trf
