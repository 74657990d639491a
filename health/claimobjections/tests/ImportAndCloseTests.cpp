// Batches from the register: closing several objections with the way they were settled,
// one novelty for several, and objections loaded from a file or the clipboard with the
// refused rows listed on request and the template downloaded.
#include "health/claimobjections/tests/ObjectionsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace objections {
namespace {

const QStringList kErradosCols{"Radicado:S20", "msgError"};

class CloseImportTest : public ObjectionsFixture {
protected:
    void cargue(const QList<int>& stored, const QList<QVariantList>& refused)
    {
        QList<QVariantList> rows;
        for (int id : stored)
            rows << fila({.glosaId = id});
        StandInReply r = StandInReply::object(Reply().table("result", kListaCols, rows).table("Errados", kErradosCols, refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("THospital.cargarGlosas"), r);
    }
    // The import form opened from the register, stacked in its tab.
    CatalogImportForm* importar(TfrmBase* list)
    {
        if (!run(list, "acCargue"))
            return nullptr;
        EXPECT_TRUE(request("TfrmClaimObjectionsCarg")->sameForm);
        return dynamic_cast<CatalogImportForm*>(request("TfrmClaimObjectionsCarg")->form.data());
    }
    static QByteArray leer(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(CloseImportTest, ClosingByLiftingStillSendsATypedRecordAndTheClosedRowsComeBack)
{
    TfrmBase* list = openList({{.glosaId = 5}, {.glosaId = 6}, {.glosaId = 7, .estado = "CE"}});
    ASSERT_TRUE(list);
    select(list, {1, 0});
    reply("THospital.cerrarGlosas", lista({{.glosaId = 6, .estado = "CE", .documentoGlsC = 90},
                                          {.glosaId = 5, .estado = "CE", .documentoGlsC = 91}}));
    onModal("TfrmClaimObjectionsCGls", [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<TabSheet>(&f, "tsCierre")->Caption(), QStringLiteral(" Cerrar Glosa  (2 glosas) "));
        escribir(&f, "edActaConc", QStringLiteral("ACTA-15"));
        elegir(&f, "edTipoCierre", 1);
        EXPECT_TRUE(fd::find<QWidget>(&f, "edActaConc")->isHidden());
        EXPECT_TRUE(fd::find<QWidget>(&f, "lbActaConc")->isHidden());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbFechaActa")->text(), QStringLiteral("Fecha Novedad :"));
        elegir(&f, "edTipoCierre", 0);
        EXPECT_EQ(fd::find<QLabel>(&f, "lbFechaActa")->text(), QStringLiteral("Fecha Acta :"));
        elegir(&f, "edTipoCierre", 1);
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acCerrarGls"));
    ASSERT_EQ(calls("THospital.cerrarGlosas").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("THospital.cerrarGlosas"), (QStringList{"Registros", "Params"}));
    const StandInRequest sent = calls("THospital.cerrarGlosas").first();
    EXPECT_TRUE(sent.param("Params").startsWith(
        R"({"table":[["ActaConc",1,20],["FechaActa",11,0],["FechaCierre",11,0],["TipoCierre",1,1]])"));
    const QList<QVariantMap> cierre = fd::tableRows(sent.param("Params"));
    ASSERT_EQ(cierre.size(), 1);
    EXPECT_EQ(cierre.first().value("ActaConc").toString(), QStringLiteral("ACTA-15"));
    EXPECT_EQ(cierre.first().value("TipoCierre").toString(), QStringLiteral("L"));
    const QList<QVariantMap> registros = fd::tableRows(sent.param("Registros"));
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros.first().value("GlosaId").toInt(), 6);
    ASSERT_TRUE(datos(list)->Locate("GlosaId", 5));
    EXPECT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(datos(list)->FieldByName("NroDocCierre")->AsString(), QStringLiteral("CC-91"));
    EXPECT_EQ(ids(list), (QList<int>{5, 6, 7}));
}

TEST_F(CloseImportTest, OneNoveltyForTwoObjectionsReplacesTheirRows)
{
    TfrmBase* list = openList({{.glosaId = 5}, {.glosaId = 6}, {.glosaId = 8}});
    ASSERT_TRUE(list);
    select(list, {0, 1});
    reply("THospital.getNovedadGlosaCab", Reply().table("result", kNovedadCols, {}).table("Glosa", kGlosaCols, {}));
    reply("THospital.getCausaEstado", causas("AC"));
    reply("THospital.ActualizarMasivoNovedadGls",
          lista({{.glosaId = 6, .aceptado = 30000.0}, {.glosaId = 5, .aceptado = 10000.0}}));
    onModal("TfrmClaimObjectionsMsv", [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<TabSheet>(&f, "tsNovedad")->Caption(), QStringLiteral(" Novedad Glosa  (2 glosas) "));
        EXPECT_EQ(lastParams("THospital.getNovedadGlosaCab"), (QStringList{"GlosaId=0", "ItemId=0"}));
        EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=GD", "Estado=AC"}));
        aceptar(&f);
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado una Descripcion para la Novedad"));
        escribir(&f, "dbDescripcion", QStringLiteral("RESPUESTA MASIVA"));
        escribir(&f, "dbValorNov", -5000.0);
        aceptar(&f);
        EXPECT_EQ(messages.lastText(), QStringLiteral("El Valor Aceptado no puede ser negativo"));
        EXPECT_TRUE(calls("THospital.ActualizarMasivoNovedadGls").isEmpty());
        escribir(&f, "dbValorNov", 0.0);
        aceptar(&f);
    });
    ASSERT_TRUE(run(list, "acDetalleMsv"));
    ASSERT_EQ(calls("THospital.ActualizarMasivoNovedadGls").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("THospital.ActualizarMasivoNovedadGls"), (QStringList{"Registro", "Glosas", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarMasivoNovedadGls").contains("Operacion=0"));
    EXPECT_EQ(savedRecord("THospital.ActualizarMasivoNovedadGls").value("IndNotaCr").toString(), QStringLiteral("N"));
    EXPECT_EQ(ids(list), (QList<int>{5, 6, 8}));
    ASSERT_TRUE(datos(list)->Locate("GlosaId", 6));
    EXPECT_EQ(datos(list)->FieldByName("AceptadoGl")->AsFloat(), 30000.0);
}

// A mass novelty whose reply leaves out the objections changes no row: the causes the
// dialog listed are not taken for objections.
TEST_F(CloseImportTest, AMassNoveltyWhoseReplyLeavesOutTheObjectionsChangesNoRow)
{
    TfrmBase* list = openList({{.glosaId = 5}, {.glosaId = 6}});
    ASSERT_TRUE(list);
    select(list, {0, 1});
    reply("THospital.getNovedadGlosaCab", Reply().table("result", kNovedadCols, {}).table("Glosa", kGlosaCols, {}));
    reply("THospital.getCausaEstado", causas("AC"));
    reply("THospital.ActualizarMasivoNovedadGls", Reply().value("Total", 2));
    onModal("TfrmClaimObjectionsMsv", [&](TfrmBase& f) {
        escribir(&f, "dbDescripcion", QStringLiteral("RESPUESTA MASIVA"));
        escribir(&f, "dbValorNov", 0.0);
        aceptar(&f);
    });
    const qsizetype shown = messages.texts().size();
    ASSERT_TRUE(run(list, "acDetalleMsv"));
    ASSERT_EQ(calls("THospital.ActualizarMasivoNovedadGls").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(messages.texts().size(), shown) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ids(list), (QList<int>{5, 6}));
    ASSERT_TRUE(datos(list)->Locate("GlosaId", 5));
    EXPECT_EQ(datos(list)->FieldByName("Descripcion")->AsString(), QStringLiteral("GLOSA POR TARIFA"));
}

TEST_F(CloseImportTest, AFileIsSentWholeTheRefusedRowsAreListedOnYesAndTheStoredOnesAppended)
{
    struct Case {
        const char* what;
        QList<int> stored;
        int answer;
        const char* question;
        QList<int> after;
    };
    const Case cases[] = {
        {"some refused, Yes", {40, 41}, mrYes,
         "Se cargaron 2 glosas correctamente y se intento cargar 1 glosa(s) que presenta(n) error(es) al cargue. Desea ver "
         "el detalle de las glosas que no fueron cargados?",
         {1, 40, 41}},
        {"all refused, No", {}, mrNo,
         "No se cargo ninguna glosa y se intento cargar 1 glosa(s) que presenta(n) error(es) al cargue. Desea ver el "
         "detalle de las glosas que no fueron cargados?",
         {1}},
    };
    const QString path = folder.filePath("glosas.txt");
    const QByteArray bytes("R-100;FV;1001;\xC1REA\r\nR-101;FV;1002\n");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    for (const Case& c : cases) {
        cargue(c.stored, {{"R-100", "El radicado no existe"}});
        TfrmBase* list = openList({{.glosaId = 1}});
        ASSERT_TRUE(list);
        CatalogImportForm* form = importar(list);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QStringLiteral("Importar Glosas"));
        form->edOrigen->setText(path);
        messages.answerDialog(c.answer);
        ASSERT_TRUE(run(form, "acCargar")) << c.what;
        EXPECT_EQ(calls("THospital.cargarGlosas").last().uploads.value(0).second, bytes) << c.what;
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.question)) << c.what;
        EXPECT_EQ(ids(list), c.after) << c.what;
        list->Free();
    }
    const QString errores = GetTempDirectory() + QStringLiteral("Cargue_Glosas_1.txt");
    EXPECT_EQ(desktop.opened, QStringList{errores});
    EXPECT_EQ(leer(errores), QByteArray("R-100  => El radicado no existe\r\n"));
    EXPECT_EQ(QFile::permissions(errores), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(CloseImportTest, APasteTravelsAsAnsiLinesAndAsksBeforeLosingCharacters)
{
    cargue({40}, {});
    TfrmBase* list = openList({{.glosaId = 1}});
    ASSERT_TRUE(list);
    CatalogImportForm* form = importar(list);
    ASSERT_TRUE(form);

    // A character the server's code page lacks: No sends nothing and keeps the clipboard.
    clipboard.setText(QStringLiteral("A\tΩ"));
    ASSERT_TRUE(action(form, "acPegar")->isEnabled());
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(form, "acPegar"));
    EXPECT_EQ(messages.lastText(), ServerImport::lossyTextQuestion(1));
    EXPECT_TRUE(calls("THospital.cargarGlosas").isEmpty());
    EXPECT_EQ(clipboard.text(), QStringLiteral("A\tΩ"));
    EXPECT_FALSE(request("TfrmClaimObjectionsCarg")->finished);

    clipboard.setText(QStringLiteral("A\tB\nC\tÑ"));
    ASSERT_TRUE(run(form, "acPegar"));
    ASSERT_EQ(calls("THospital.cargarGlosas").size(), 1);
    EXPECT_EQ(calls("THospital.cargarGlosas").first().uploads.value(0).second, QByteArray("A\tB\r\nC\t\xD1\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(ids(list), (QList<int>{1, 40}));
    EXPECT_TRUE(request("TfrmClaimObjectionsCarg")->finished);
}

TEST_F(CloseImportTest, TheTemplateIsDownloadedUnderAFreshNameInTemp)
{
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files.insert(QStringLiteral("file"), QByteArray("PK\x03\x04", 4));
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    TfrmBase* list = openList({{.glosaId = 1}});
    ASSERT_TRUE(list);
    CatalogImportForm* form = importar(list);
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acCargar")->isEnabled());
    const QString written = form->lbPlanoClick();
    EXPECT_EQ(written, GetTempDirectory() + QStringLiteral("Glosas_1.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=ClaimObjectionsCarg.xlsx"});
    EXPECT_EQ(leer(written), QByteArray("PK\x03\x04", 4));
    EXPECT_EQ(desktop.opened, QStringList{written});
}

} // namespace
} // namespace objections
