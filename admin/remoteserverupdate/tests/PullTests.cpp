// Taking the central server's changed entities and contracts: a new entity whose third
// party the site lacks, an entity the site has keeping its own id, a contract whose
// entity is missing logged and skipped, the stored date that stops at the first failed
// row, the run with neither box, and the receive log's trimming.
#include "RemoteFixture.h"


#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace rsutest {
namespace {

const QStringList kEntidad{"FondoId:I", "CodigoFdo", "NombreFdo", "NumeroNit", "TerceroId:I"};
const QStringList kTercero{"TerceroId:I", "NumeroNit", "NombreTer"};
const QStringList kContrato{"ContratoId:I", "ContratoNro", "CodigoFdo", "EntidadId:I", "Valor:C"};

class RemotePull : public RemoteFixture {
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        reply("TRemote.getFechaActualizacion", Reply().value("result", 45658.0));   // 2025-01-01
        reply("TRemote.setFechaActualizacion", Reply().value("result", true));
        reply("TNomina.ActualizarFondo", Reply().table("result", kEntidad, {}));
        reply("THospital.ActualizarContrato", Reply().table("result", kContrato, {}));
    }
    void changed(const char* method, const char* key, const QList<std::pair<QString, QDateTime>>& rows)
    {
        QList<QVariantList> data;
        for (const auto& [k, d] : rows)
            data << QVariantList{k, d};
        centralOn(QStringLiteral("TRemote.") + QString::fromLatin1(method),
                  Reply().table("result", {QString::fromLatin1(key), "FechaMod:D"}, data).json());
    }
    TfrmBase* receive(bool entidades, bool contratos)
    {
        TfrmBase* f = form();
        if (!f)
            return f;
        w<QCheckBox>(f, "chEntidades")->setChecked(entidades);
        w<QCheckBox>(f, "chContratos")->setChecked(contratos);
        messages.answerDialog(mrYes);
        press(w<QPushButton>(f, "btRecibir"));
        return f;
    }
    static QDateTime at(int day) { return QDateTime(QDate(2025, 1, day), QTime(10, 0)); }
};

TEST_F(RemotePull, ANewEntityBringsItsThirdPartyAndAnExistingOneKeepsItsOwnId)
{
    changed("getEntidadesSync", "CodigoFdo", {{"E01", at(2)}, {"E02", at(3)}});
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E01"}}, Reply().table("result", kEntidad, {}).json());
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E02"}},
              Reply().table("result", kEntidad, {{41, "E02", "VIEJO NOMBRE", "800200", 8}}).json());
    central.on("TRemote.getEntidadSync", {{"CodigoFdo", "E01"}},
               Reply().table("result", kEntidad, {{900, "E01", "SALUD TOTAL", "900100", 77}}).json());
    central.on("TRemote.getEntidadSync", {{"CodigoFdo", "E02"}},
               Reply().table("result", kEntidad, {{901, "E02", "NUEVO NOMBRE", "800200", 78}}).json());
    server.on("TRemote.getTerceroSync", {{"NumeroNit", "900100"}}, Reply().table("result", kTercero, {}).json());
    server.on("TRemote.getTerceroSync", {{"NumeroNit", "800200"}}, Reply().table("result", kTercero, {{8, "800200", "B"}}).json());
    central.on("TRemote.getTerceroSync", Reply().table("result", kTercero, {{555, "900100", "SALUD TOTAL SA"}}).json());
    reply("TContable.ActualizarTercero", Reply().table("result", kTercero, {{12, "900100", "SALUD TOTAL SA"}}));

    TfrmBase* f = receive(true, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TRemote.getFechaActualizacion"), QStringList{"Tabla=ENTIDAD"});
    ASSERT_EQ(centralCalls("TRemote.getEntidadesSync").size(), 1) << s(messages.texts().join('\n'));
    EXPECT_EQ(centralCalls("TRemote.getEntidadesSync").first().paramLines(), QStringList{"FechaMod=1735689600"});

    // The third party the site lacked is created from the central copy with id 0.
    const QVariantMap tercero = savedRecord("TContable.ActualizarTercero");
    EXPECT_EQ(tercero.value("TerceroId").toInt(), 0);
    EXPECT_EQ(tercero.value("NombreTer").toString(), QStringLiteral("SALUD TOTAL SA"));
    EXPECT_EQ(calls("TContable.ActualizarTercero").first().param("Operacion"), QStringLiteral("0"));

    const QList<StandInRequest> saves = calls("TNomina.ActualizarFondo");
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[0].param("Operacion"), QStringLiteral("0"));
    EXPECT_TRUE(saves[0].param("Registro").contains(QLatin1String("SALUD TOTAL")));
    EXPECT_EQ(saves[1].param("Operacion"), QStringLiteral("1"));
    const QVariantMap second = savedRecord("TNomina.ActualizarFondo");
    EXPECT_EQ(second.value("FondoId").toInt(), 41);
    EXPECT_EQ(second.value("TerceroId").toInt(), 8);
    EXPECT_EQ(second.value("NombreFdo").toString(), QStringLiteral("NUEVO NOMBRE"));

    const QList<StandInRequest> dates = calls("TRemote.setFechaActualizacion");
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(dates[1].paramLines(), (QStringList{"Tabla=ENTIDAD", "FechaMod=1735898400"}));
    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogRec")), (QStringList{"", "Se finalizo el proceso de Actualización desde el servidor central"}));
    EXPECT_TRUE(centralCalls("TRemote.getContratosSync").isEmpty());
    EXPECT_FALSE(busy(f));
    EXPECT_TRUE(w<QPushButton>(f, "btRecibir")->isEnabled());
}

// A site read answered without its row means the site lacks the entity: it is created,
// and the entity read for the row before is not overwritten with this one.
TEST_F(RemotePull, ASiteReadWithoutItsRowNeverSavesOverTheEntityReadBefore)
{
    changed("getEntidadesSync", "CodigoFdo", {{"E02", at(2)}, {"E03", at(3)}});
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E02"}},
              Reply().table("result", kEntidad, {{41, "E02", "VIEJO NOMBRE", "800200", 8}}).json());
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E03"}}, Reply().value("result", "").json());
    central.on("TRemote.getEntidadSync", {{"CodigoFdo", "E02"}},
               Reply().table("result", kEntidad, {{901, "E02", "NUEVO NOMBRE", "800200", 78}}).json());
    central.on("TRemote.getEntidadSync", {{"CodigoFdo", "E03"}},
               Reply().table("result", kEntidad, {{902, "E03", "OTRA EPS", "800200", 79}}).json());
    server.on("TRemote.getTerceroSync", Reply().table("result", kTercero, {{8, "800200", "B"}}).json());

    TfrmBase* f = receive(true, false);
    ASSERT_TRUE(f);
    const QList<StandInRequest> saves = calls("TNomina.ActualizarFondo");
    ASSERT_EQ(saves.size(), 2) << s(messages.texts().join('\n'));
    EXPECT_EQ(saves[0].param("Operacion"), QStringLiteral("1"));
    EXPECT_EQ(saves[1].param("Operacion"), QStringLiteral("0"));
    const QVariantMap last = savedRecord("TNomina.ActualizarFondo");
    EXPECT_EQ(last.value("FondoId").toInt(), 0);
    EXPECT_EQ(last.value("CodigoFdo").toString(), QStringLiteral("E03"));
    EXPECT_EQ(last.value("NombreFdo").toString(), QStringLiteral("OTRA EPS"));
}

// A third party whose creation brings back no stored row leaves its entity unsaved and
// logged, rather than saved pointing at no third party.
TEST_F(RemotePull, AThirdPartyCreatedWithoutItsRowKeepsTheEntityPending)
{
    changed("getEntidadesSync", "CodigoFdo", {{"E01", at(2)}});
    server.on("TRemote.getEntidadSync", Reply().table("result", kEntidad, {}).json());
    central.on("TRemote.getEntidadSync", Reply().table("result", kEntidad, {{900, "E01", "SALUD TOTAL", "900100", 77}}).json());
    server.on("TRemote.getTerceroSync", Reply().table("result", kTercero, {}).json());
    central.on("TRemote.getTerceroSync", Reply().table("result", kTercero, {{555, "900100", "SALUD TOTAL SA"}}).json());
    for (const Reply& r : {Reply().value("result", "OK"), Reply().table("result", kTercero, {})}) {
        reply("TContable.ActualizarTercero", r);
        const int saves = calls("TNomina.ActualizarFondo").size();
        TfrmBase* f = receive(true, false);
        ASSERT_TRUE(f);
        EXPECT_EQ(calls("TNomina.ActualizarFondo").size(), saves);
        EXPECT_TRUE(calls("TRemote.setFechaActualizacion").isEmpty());
        EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogRec")).value(0),
                  QStringLiteral("E01 --> El tercero 900100 no fue devuelto al crearlo en el servidor local"));
        f->Close();
    }
}

TEST_F(RemotePull, AFailedRowIsLoggedAndTheDateStopsBeforeIt)
{
    changed("getContratosSync", "ContratoNro", {{"C-1", at(2)}, {"C-9", at(3)}, {"C-3", at(4)}});
    server.on("TRemote.getContratoSync", Reply().table("result", kContrato, {}).json());
    central.on("TRemote.getContratoSync", {{"ContratoNro", "C-1"}},
               Reply().table("result", kContrato, {{5, "C-1", "E01", 0, 100.0}}).json());
    central.on("TRemote.getContratoSync", {{"ContratoNro", "C-9"}},
               Reply().table("result", kContrato, {{6, "C-9", "E77", 0, 100.0}}).json());
    central.on("TRemote.getContratoSync", {{"ContratoNro", "C-3"}},
               Reply().table("result", kContrato, {{7, "C-3", "E01", 0, 100.0}}).json());
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E01"}},
              Reply().table("result", kEntidad, {{41, "E01", "SALUD", "900100", 8}}).json());
    server.on("TRemote.getEntidadSync", {{"CodigoFdo", "E77"}}, Reply().table("result", kEntidad, {}).json());

    TfrmBase* f = receive(false, true);
    ASSERT_TRUE(f);
    EXPECT_TRUE(centralCalls("TRemote.getEntidadesSync").isEmpty());
    const QList<StandInRequest> saves = calls("THospital.ActualizarContrato");
    ASSERT_EQ(saves.size(), 2);
    const QVariantMap last = savedRecord("THospital.ActualizarContrato");
    EXPECT_EQ(last.value("EntidadId").toInt(), 41);
    EXPECT_EQ(last.value("ContratoId").toInt(), 0);
    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogRec")), (QStringList{"CONTRATO C-9 --> Entidad E77 no Encontrado", "",
                                               "Se finalizo el proceso de Actualización desde el servidor central"}));
    // Only the row before the failure moved the date: the next pull lists C-9 again.
    const QList<StandInRequest> dates = calls("TRemote.setFechaActualizacion");
    ASSERT_EQ(dates.size(), 1);
    EXPECT_EQ(dates[0].param("Tabla"), QStringLiteral("CONTRATO"));
    EXPECT_EQ(dates[0].param("FechaMod"), QStringLiteral("1735812000"));
}

TEST_F(RemotePull, NeitherBoxSignsInAndWritesTheClosingLinesOnly)
{
    TfrmBase* f = receive(false, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(centralCalls("TConsole.login4").size(), 1);
    EXPECT_TRUE(calls("TRemote.getFechaActualizacion").isEmpty());
    EXPECT_EQ(lines(w<QPlainTextEdit>(f, "mmLogRec")), (QStringList{"", "Se finalizo el proceso de Actualización desde el servidor central"}));

    // No answers nothing.
    messages.answerDialog(mrNo);
    press(w<QPushButton>(f, "btRecibir"));
    EXPECT_EQ(centralCalls("TConsole.login4").size(), 1);

    // The log keeps about a hundred lines: the first goes once it holds more (here after
    // the run's two closing lines).
    for (int i = 1; i <= 105; ++i)
        QMetaObject::invokeMethod(f, "AgregarMensajeRec", Q_ARG(QString, QString::number(i)));
    const QStringList kept = lines(w<QPlainTextEdit>(f, "mmLogRec"));
    EXPECT_EQ(kept.size(), 101);
    EXPECT_EQ(kept.first(), QStringLiteral("5"));
    EXPECT_EQ(kept.last(), QStringLiteral("105"));
}

} // namespace
} // namespace rsutest
