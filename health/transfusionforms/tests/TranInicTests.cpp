// The start and end of a unit's transfusion: the mode from the line's start, the row
// sent with its state pair, time and volume, the end's checks in their order, and the
// line handed back to the monitor.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>
#include <QWidget>

namespace trf {
namespace {

class TranInic : public TransfusionFormsFixture {
protected:
    // A line started at fechaIni (null, or 0 Unix seconds, when not started).
    TfrmBase* openLine(const QVariant& fechaIni)
    {
        const bool started = fechaIni.typeId() == QMetaType::QDateTime;
        reply("TTransfusiones.GetResultComponent",
              Reply()
                  .member("result", rowsJson(kLineColumns, {linea(12, 3, 1, "AC", started ? "TR" : "PC", {{"FechaIni", fechaIni}})}))
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
        reply("TTransfusiones.IniciaTransfusion", lineaGuardada(linea(12, 3, 1, "AC", "TR")));
        return open(kTranInic, {"SolicitaId=12", "ComponentId=3", "ItemId=1", "RegistroId=9"});
    }
    QList<QVariantMap> sentRows() const
    {
        return fd::tableRows(lastParams("TTransfusiones.IniciaTransfusion").value(0).mid(QStringLiteral("Params=").size()));
    }
};

// A unit whose row the server does not send is neither started nor ended: a unit already
// in transfusion would otherwise be started again.
TEST_F(TranInic, AUnitAnsweredWithoutItsRowDoesNotOpen)
{
    reply("TTransfusiones.GetResultComponent",
          Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    QString refused;
    try {
        TfrmBase* f = open(kTranInic, {"SolicitaId=12", "ComponentId=3", "ItemId=1", "RegistroId=9"});
        refused = f ? QStringLiteral("<opened>") : messages.texts().join('\n');
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(refused, QStringLiteral("No fue posible leer la unidad de la transfusión."));
    EXPECT_TRUE(calls("TTransfusiones.IniciaTransfusion").isEmpty());
}

TEST_F(TranInic, ANotStartedUnitStartsAtTheServersTimeInTransfusion)
{
    // A start sent as 0 seconds is no start either.
    TfrmBase* zero = openLine(QVariant(0));
    ASSERT_NE(zero, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(zero->Caption(), QStringLiteral("Inicio Transfusión"));

    TfrmBase* f = openLine(QVariant());
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.GetResultComponent"), (QStringList{"SolicitaId=12", "UnidadId=3", "ItemId=1"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Inicio Transfusión"));
    EXPECT_EQ(at<TabSheet>(f, "tsCaptura")->Caption(), QStringLiteral("Iniciar Transfusión"));
    EXPECT_FALSE(at<QWidget>(f, "pnMotivo")->isVisibleTo(f));
    EXPECT_EQ(accept(f), QString());

    const QString table = lastParams("TTransfusiones.IniciaTransfusion").value(0).mid(QStringLiteral("Params=").size());
    EXPECT_EQ(fd::tableFields(table),
              (QStringList{"SolicitaId", "ComponentId", "ItemId", "Estado", "CausaEst", "Volumen", "Fecha"}));
    EXPECT_TRUE(table.startsWith(QStringLiteral("{\"table\":[[\"SolicitaId\",3,0],[\"ComponentId\",3,0],[\"ItemId\",3,0],"
                                                "[\"Estado\",1,4],[\"CausaEst\",1,4],[\"Volumen\",6,0],[\"Fecha\",11,0]]")));
    const QList<QVariantMap> rows = sentRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QVariantMap{{"SolicitaId", 12}, {"ComponentId", 3}, {"ItemId", 1}, {"Estado", "AC"},
                                    {"CausaEst", "TR"}, {"Volumen", 0.0}, {"Fecha", 1709634600}}));
    EXPECT_EQ(results(kTranInic), (QStringList{"Medicamento", "Operacion=1"}));
}

// A start the server recorded is never sent twice: a monitor that then fails to take it
// has its error shown, and the dialog closes all the same.
TEST_F(TranInic, AStartRecordedClosesTheDialogEvenWhenItsOpenerFailsToTakeIt)
{
    QPointer<TfrmBase> f = openLine(QVariant());
    ASSERT_NE(f, nullptr);
    f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("TTransfusiones.IniciaTransfusion").size(), 1);
    EXPECT_TRUE(!f || !f->isVisible());
}

TEST_F(TranInic, AStartedUnitEndsWithItsVolumeCheckedBeforeItsMotive)
{
    TfrmBase* f = openLine(dateTime(2024, 3, 5, 9, 0));
    EXPECT_EQ(f->Caption(), QStringLiteral("Finalizar Transfusión"));
    EXPECT_EQ(at<TabSheet>(f, "tsCaptura")->Caption(), QStringLiteral("Finalizar Transfusión"));
    EXPECT_TRUE(at<QWidget>(f, "pnMotivo")->isVisibleTo(f));

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el volumen total Transfundido"));
    EXPECT_EQ(typeInto(f, QStringLiteral("edVolumenTrsf"), 250.0), QString());
    EXPECT_EQ(accept(f), QStringLiteral("no se ha especificado Motivo de la finalizacion"));
    EXPECT_TRUE(calls("TTransfusiones.IniciaTransfusion").isEmpty());

    EXPECT_EQ(choose(f, QStringLiteral("edCausaE"), QStringLiteral("SU")), QString());
    EXPECT_EQ(accept(f), QString());
    const QList<QVariantMap> rows = sentRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_EQ(rows[0].value("CausaEst").toString(), QStringLiteral("SU"));
    EXPECT_EQ(rows[0].value("Volumen").toDouble(), 250.0);
}

TEST_F(TranInic, AnEndBeforeTheUnitStartedIsRefused)
{
    // Started at 09:00:40; the editors hold minutes, so 09:00 of that day is no earlier.
    struct Case {
        QDate day;
        QTime time;
        bool refused;
    };
    const Case cases[] = {
        {QDate(2024, 3, 5), QTime(8, 59), true},
        {QDate(2024, 3, 4), QTime(23, 0), true},
        {QDate(2024, 3, 5), QTime(9, 0), false},
        {QDate(2024, 3, 6), QTime(1, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString() + " " + c.day.toString().toStdString());
        TfrmBase* f = openLine(naive::dateTime(QDate(2024, 3, 5), QTime(9, 0, 40)));
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        const auto before = calls("TTransfusiones.IniciaTransfusion").size();
        EXPECT_EQ(typeInto(f, QStringLiteral("edVolumenTrsf"), 250.0), QString());
        EXPECT_EQ(choose(f, QStringLiteral("edCausaE"), QStringLiteral(".")), QString());
        at<DateEdit>(f, "edFechaIni")->setDate(naive::dateTime(c.day));
        at<TimeEdit>(f, "edHoraIni")->setEditValue(naive::timeOnly(c.time));
        const QString shown = accept(f);
        if (c.refused) {
            EXPECT_EQ(shown, QStringLiteral("La fecha de finalización no puede ser anterior al inicio de la transfusión "
                                            "(05/03/2024 09:00)"));
            EXPECT_EQ(calls("TTransfusiones.IniciaTransfusion").size(), before);
            EXPECT_TRUE(f->isVisible());
        } else {
            EXPECT_EQ(shown, QString());
            ASSERT_EQ(calls("TTransfusiones.IniciaTransfusion").size(), before + 1);
            EXPECT_EQ(sentRows().value(0).value("Fecha").toLongLong(), naive::toUnixSeconds(naive::dateTime(c.day, c.time)));
        }
    }
}

TEST_F(TranInic, AnEmptiedDateIsRefusedAndAServerErrorKeepsTheDialogOpen)
{
    TfrmBase* f = openLine(QVariant());
    at<DateEdit>(f, "edFechaIni")->clear();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha de la transfusión"));
    EXPECT_TRUE(calls("TTransfusiones.IniciaTransfusion").isEmpty());

    at<DateEdit>(f, "edFechaIni")->setDate(dateTime(2024, 3, 5));
    reply("TTransfusiones.IniciaTransfusion", Reply().value("exception", "la unidad no está disponible"));
    EXPECT_TRUE(accept(f).contains(QStringLiteral("la unidad no está disponible")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(results(kTranInic).isEmpty());
}

} // namespace
} // namespace trf
