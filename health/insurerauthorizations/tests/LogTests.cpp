// The log of a request: its header and caption, the rights of its type, and an annotation
// checked, stored and shown in its place without reloading.
#include "health/insurerauthorizations/tests/AuthorizationsFixture.h"

#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace authorizations {
namespace {

const QStringList kRegistroCols{"RegistroId:I", "FechaIng:D", "Descripcion:M", "NombreUsr", "NombreEstd"};
const QStringList kCabeceraCols{"AutorizaId:I", "TipoAutId:I", "HoraAut:D", "NumeroNit:S20", "NombreBen", "CodigoFdo:S10", "NombreFdo"};

class LogTest : public AuthorizationsFixture {
protected:
    TfrmBase* openLog(int tipo = 2)
    {
        reply("THospital.getRegistrosAutorizacion",
              Reply()
                  .table("result", kRegistroCols,
                         {{3, naive::dateTime(2024, 3, 31, 9, 0), "APROBADA", "LAURA GOMEZ", "APROBADA"},
                          {1, naive::dateTime(2024, 3, 30, 10, 20), "ENVIADA", "LAURA GOMEZ", "ENVIADA"}})
                  .table("Autorizacion", kCabeceraCols,
                         {{12, tipo, naive::dateTime(2024, 3, 30, 10, 15), "123", "ANA ROJAS", "EPS01", "SALUD TOTAL"}}));
        reply("THospital.getNovAutorizacionParams", Reply().table("result", {"CausaEst:S5", "NombreEstd"},
                                                                 {{"EN", "ENVIADA"}, {"X", "EN TRAMITE"}}));
        return open(QStringLiteral("TfrmInsurerAuthorizationsSolc"), {"AutorizaId=12"});
    }
    static QList<int> items(TfrmBase* log)
    {
        QList<int> out;
        TClientDataSet* d = datos(log, "tvDetalle");
        for (d->First(); !d->Eof(); d->Next())
            out << d->FieldByName("RegistroId")->AsInteger();
        return out;
    }
};

TEST_F(LogTest, TheLogShowsItsHeaderAndItsAnnotationsInOrder)
{
    TfrmBase* log = openLog();
    EXPECT_EQ(log->Caption(), QStringLiteral("Solicitud Aut. # 12"));
    EXPECT_EQ(lastParams("THospital.getRegistrosAutorizacion"), QStringList{"AutorizaId=12"});
    EXPECT_EQ(fd::find<QLabel>(log, "lbFecha")->text(), QStringLiteral("30/03/2024 10:15"));
    EXPECT_EQ(fd::find<QLabel>(log, "lbHistoria")->text(), QStringLiteral("123 - ANA ROJAS"));
    EXPECT_EQ(fd::find<QLabel>(log, "lbEntidad")->text(), QStringLiteral("EPS01 - SALUD TOTAL"));
    EXPECT_EQ(items(log), (QList<int>{1, 3}));
    EXPECT_TRUE(enabled(log, "acNuevo"));
    EXPECT_FALSE(enabled(log, "acEditar"));
    EXPECT_FALSE(enabled(log, "acEliminar"));
    EXPECT_TRUE(enabled(log, "acExcel"));
}

TEST_F(LogTest, ANoticesLogAsksTheRightOfNotices)
{
    permisosDe("INSURERAUTHORIZATIONSAIU", "RUN=S");
    TfrmBase* log = openLog(1);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("INSURERAUTHORIZATIONSAIU")));
    EXPECT_FALSE(enabled(log, "acNuevo"));
    EXPECT_FALSE(enabled(log, "acEditar"));
}

// The log shown again for another request whose reply brings neither its annotations nor
// its header shows none: not the request before's, whose annotation would otherwise be
// handed to a new annotation of this one.
TEST_F(LogTest, ALogShownAgainWithoutItsTablesKeepsNothingOfTheRequestBefore)
{
    TfrmBase* log = openLog();
    ASSERT_EQ(items(log), (QList<int>{1, 3}));
    reply("THospital.getRegistrosAutorizacion", Reply().value("Mensaje", "OK"));
    StringList otra;
    otra.add(QStringLiteral("AutorizaId=13"));
    log->doUpdateForm(otra);
    EXPECT_EQ(lastParams("THospital.getRegistrosAutorizacion"), QStringList{"AutorizaId=13"});
    EXPECT_EQ(items(log), QList<int>());
    EXPECT_EQ(fd::find<QLabel>(log, "lbHistoria")->text(), QStringLiteral(" - "));
    EXPECT_EQ(fd::find<QLabel>(log, "lbFecha")->text(), QString());
    EXPECT_EQ(log->Caption(), QStringLiteral("Solicitud Aut. # "));
}

// Nor when the call for the other request fails: the rows and header of the request
// before never stand for the one asked for.
TEST_F(LogTest, ALogShownAgainForARequestThatFailsToLoadKeepsNothingOfTheRequestBefore)
{
    TfrmBase* log = openLog();
    ASSERT_EQ(items(log), (QList<int>{1, 3}));
    server.on("THospital.getRegistrosAutorizacion", StandInReply::exception(QStringLiteral("caida")));
    StringList otra;
    otra.add(QStringLiteral("AutorizaId=13"));
    guarded([&] { log->doUpdateForm(otra); });
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: caida"});
    EXPECT_EQ(items(log), QList<int>());
    EXPECT_EQ(fd::find<QLabel>(log, "lbHistoria")->text(), QStringLiteral(" - "));
    EXPECT_EQ(fd::find<QLabel>(log, "lbEntidad")->text(), QStringLiteral(" - "));
    EXPECT_EQ(fd::find<QLabel>(log, "lbFecha")->text(), QString());
}

TEST_F(LogTest, ALogWithoutAWholeNumberIsRefused)
{
    QString error;
    try {
        open(QStringLiteral("TfrmInsurerAuthorizationsSolc"), {"AutorizaId=doce"});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(calls("THospital.getRegistrosAutorizacion").isEmpty());
}

TEST_F(LogTest, AnAnnotationNeedsItsTextAndTypeAndTakesItsPlaceWithoutAReload)
{
    TfrmBase* log = openLog();
    reply("THospital.ActualizarNovAutorizacion",
          Reply().table("result", kRegistroCols, {{2, naive::dateTime(2024, 3, 30, 15, 5), "LLAMADA A LA EPS", "ANA", "EN TRAMITE"}}));
    onModal(QStringLiteral("TfrmInsurerAuthorizationsNovd"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Anotación"));
        EXPECT_EQ(lastParams("THospital.getNovAutorizacionParams"), QStringList());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado la Anotación a registrar"));
        fd::find<Memo>(&f, "edDescripcion")->setText(QStringLiteral("LLAMADA A LA EPS"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado el tipo de Novedad"));
        EXPECT_TRUE(calls("THospital.ActualizarNovAutorizacion").isEmpty());
        auto* tipo = fd::find<ImageComboBox>(&f, "cbCausaEst");
        tipo->setItemIndex(tipo->Items().indexOfValue(QStringLiteral("X")));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(log, QStringLiteral("acNuevo")));
    EXPECT_EQ(request(QStringLiteral("TfrmInsurerAuthorizationsNovd"))->params,
              (QStringList{"AutorizaId=12", "RegistroId=1", "Operacion=0"}));
    EXPECT_EQ(lastParams("THospital.ActualizarNovAutorizacion"),
              (QStringList{"AutorizaId=12", "CausaEst=X", "Descripcion=LLAMADA A LA EPS"}));
    EXPECT_EQ(items(log), (QList<int>{1, 2, 3}));
    EXPECT_EQ(calls("THospital.getRegistrosAutorizacion").size(), 1);
}

// A save whose reply brings no annotation adds none: not a row of the annotation types the
// dialog had read.
TEST_F(LogTest, AnAnnotationTheReplyLeavesOutAddsNoRow)
{
    TfrmBase* log = openLog();
    reply("THospital.ActualizarNovAutorizacion", Reply().value("Mensaje", "OK"));
    onModal(QStringLiteral("TfrmInsurerAuthorizationsNovd"), [&](TfrmBase& f) {
        fd::find<Memo>(&f, "edDescripcion")->setText(QStringLiteral("LLAMADA A LA EPS"));
        auto* tipo = fd::find<ImageComboBox>(&f, "cbCausaEst");
        tipo->setItemIndex(tipo->Items().indexOfValue(QStringLiteral("X")));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(log, QStringLiteral("acNuevo")));
    ASSERT_EQ(calls("THospital.ActualizarNovAutorizacion").size(), 1);
    EXPECT_EQ(items(log), (QList<int>{1, 3}));
}

// An annotation stored closes its dialog even when the log fails to take it: left open, a
// second "Aceptar" would store it again.
TEST_F(LogTest, AStoredAnnotationClosesItsDialogEvenWhenTheLogFailsToTakeIt)
{
    reply("THospital.getNovAutorizacionParams",
        Reply().table("result", {"CausaEst:S5", "NombreEstd"}, {{"EN", "ENVIADA"}, {"X", "EN TRAMITE"}}));
    reply("THospital.ActualizarNovAutorizacion",
        Reply().table("result", kRegistroCols,
            {{2, naive::dateTime(2024, 3, 30, 15, 5), "LLAMADA A LA EPS", "ANA", "EN TRAMITE"}}));
    const bool open = leftOpenWhenTheOpenerFails(
        QStringLiteral("TfrmInsurerAuthorizationsNovd"), {"AutorizaId=12"}, [](TfrmBase& f) {
            fd::find<Memo>(&f, "edDescripcion")->setText(QStringLiteral("LLAMADA A LA EPS"));
            auto* tipo = fd::find<ImageComboBox>(&f, "cbCausaEst");
            tipo->setItemIndex(tipo->Items().indexOfValue(QStringLiteral("X")));
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    EXPECT_FALSE(open) << "the dialog of an annotation the server stored stayed open";
    EXPECT_EQ(calls("THospital.ActualizarNovAutorizacion").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace authorizations
