// The clinical-record archive: the list and its search dialog, the stored file of an
// entry opened from the attachment column, a file attached from the list, and the
// editor taking the next scan from the Cargue folder, uploading it once the entry is
// saved and moving it into Cargue/Cargado.
#include "health/beneficiaries/tests/BeneficiariesFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

namespace benef {
namespace {

const QStringList kArchivoCols{"ArchivoId:I", "HistoriaId:I", "NumeroNit:S15", "NombreBen",  "Asunto",
                               "Descripcion:M", "Archivo:S20", "Caja:S20",     "Carpeta:S20", "Legajo:S20",
                               "NombreArch",  "FechaIng:D",   "NombreUsr",     "AnexosId:I",  "NroAnexos:I"};

QVariantList entrada(int id, int anexosId, const QString& nombreArch = QStringLiteral("12345678_resultado.pdf"))
{
    return {id,  12,  "52123456", "ANA PEREZ", "LABORATORIO", "HEMOGRAMA", "E1", "B2", "C3", "L4",
            nombreArch, naive::dateTime(2024, 5, 10, 9, 30), "APEREZ", anexosId, anexosId > 0 ? 1 : 0};
}

QByteArray entradas(const QList<QVariantList>& rows) { return Reply().table("result", kArchivoCols, rows); }

class ArchiveTest : public BeneficiariesFixture {
protected:
    void SetUp() override
    {
        BeneficiariesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DEL=S"));
        reply("THospital.getArchivosHistoria", entradas({entrada(7, 5), entrada(8, 0)}));
        reply("THospital.getArchivoHistoria", entradas({}));
        reply("THospital.getBeneficiXNit",
              Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {{12, "ANA PEREZ", "CC"}}));
        reply("THospital.getBeneficiarioFind", Reply().table("result", {"NumeroNit:S20", "TipoDoc:S5", "NombreBen"}, {}));
        reply("THospital.ActualizarArchivoHistoria", entradas({entrada(31, 0)}));
        guardarResponde(entradas({entrada(31, 77)}));
    }

    void guardarResponde(const QByteArray& json)
    {
        StandInReply r = StandInReply::object(json);
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("THospital.GuardarArchivoHistoria"), r);
    }
    CatalogListForm* openArch() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmBeneficiariesArch"))); }
    TfrmBase* openEdtA(int operacion, int archivoId = 0)
    {
        return open(QStringLiteral("TfrmBeneficiariesEdtA"),
                    {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("ArchivoId=%1").arg(archivoId)});
    }
    static TClientDataSet* archivo(TfrmBase* f) { return fd::find<TClientDataSet>(f, QStringLiteral("tbArchivo")); }
    static QString campo(TfrmBase* f, const char* field)
    {
        return archivo(f)->FieldByName(QString::fromLatin1(field))->AsString();
    }
    // A scan left in the Cargue folder.
    static QString escaneo(const QString& name, const QByteArray& bytes = "%PDF-1.4 escaneo")
    {
        const QString path = ProgramFolder::subFolder(QStringLiteral("Cargue")) + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(ArchiveTest, TheListLoadsWithEmptyCriteriaAndSearchesWithTheDialogsLines)
{
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Historia Clínica"));
    ASSERT_EQ(calls("THospital.getArchivosHistoria").size(), 1);
    EXPECT_TRUE(fd::tableRows(calls("THospital.getArchivosHistoria").first().param("Params")).isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    // The attachment mark follows the count of stored files.
    EXPECT_EQ(list->tbDatos()->FieldByName("IndAnexo")->AsInteger(), 1);

    const struct {
        const char* name;
        bool fechaIni;
        const char* historia;
        int registros;
        QStringList lines;
    } cases[] = {
        {"no start date, no patient", false, "", 0, {"FECHAFIN=10/05/2024", "HISTORIAID=0"}},
        {"a patient and a count", true, "52123456", 30,
         {"FECHAINI=09/05/2024", "FECHAFIN=10/05/2024", "HISTORIAID=12", "REGISTROS=30"}},
    };
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    int cargas = 1;
    for (const auto& c : cases) {
        // The dialog is kept: the second search shows the same one again.
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* dialog = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(dialog);
            TfrmBase& f = *dialog;
            EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Archivos"));
            EXPECT_EQ(fd::find<QGroupBox>(&f, "tsBuscar")->title(), QStringLiteral(" Buscar Archivos "));
            auto* ini = fd::find<DateEdit>(&f, "edFechaIni");
            ini->setDate(c.fechaIni ? naive::dateTime(2024, 5, 9) : QDateTime());
            fd::find<DateEdit>(&f, "edFechaFin")->setDate(naive::dateTime(2024, 5, 10));
            EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", QString::fromLatin1(c.historia)), QString()) << c.name;
            fd::find<SpinEdit>(&f, "edRegistros")->setValue(c.registros);
            fd::clickButton(&f, "btAceptar");
        });
        ASSERT_TRUE(fd::trigger(list, "acBuscar")) << c.name;
        EXPECT_EQ(results("TfrmBeneficiariesFndA"), c.lines) << c.name;
        ASSERT_EQ(calls("THospital.getArchivosHistoria").size(), ++cargas) << c.name;
        const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getArchivosHistoria").last().param("Params"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value("FechaIni").isNull(), !c.fechaIni) << c.name;
        EXPECT_EQ(rows.first().value("Registros").isNull(), c.registros == 0) << c.name;
    }
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=52123456"}));
}

TEST_F(ArchiveTest, TheSearchRefusesAnUnknownPatientAndShowsAKnownOne)
{
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesFndA", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "52123456"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreBen")->text(), QStringLiteral("CC - ANA PEREZ"));
        reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {}));
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "999"),
                  QStringLiteral("El número de Identificación especificado no fue encontrado"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "dbHistoriaId")->Tag(), 0);
        fd::clickButton(&f, "btCancelar");
    });
    fd::trigger(list, "acBuscar");
    EXPECT_EQ(calls("THospital.getArchivosHistoria").size(), 1);
}

TEST_F(ArchiveTest, TheAttachmentColumnOpensTheStoredFileAndOtherCellsTheEditor)
{
    StandInReply adjunto = StandInReply::object(Reply().value("Nombre", "../../evil.sh").value("files", 1).json());
    adjunto.files[QStringLiteral("Archivo")] = "echo hola";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), adjunto);
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    int editores = 0;
    const auto contarEditor = [&] {
        onModal("TfrmBeneficiariesEdtA", [&](TfrmBase& f) {
            ++editores;
            fd::clickButton(&f, "btCerrar");
        });
    };

    contarEditor();
    dblClickCell(list->tvDatos, 0, "tvDatosAnexo");
    ASSERT_FALSE(calls("TConsole.getArchivoAdjunto").isEmpty());
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").first().paramNames(), (QStringList{"ArchivoId", "ItemId"}));
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=5", "ItemId=1"}));
    // The server's name keeps only its file-name part, inside Temp; a script is shown, not run.
    const QString temp = ProgramFolder::subFolder(QStringLiteral("Temp")) + QStringLiteral("evil.sh");
    EXPECT_TRUE(QFileInfo::exists(temp));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(desktop.revealed, QStringList{temp});
    EXPECT_EQ(editores, 0);

    // A row without a stored file: nothing at all.
    const int pedidos = int(calls("TConsole.getArchivoAdjunto").size());
    dblClickCell(list->tvDatos, 1, "tvDatosAnexo");
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").size(), pedidos);
    EXPECT_EQ(editores, 0);

    // Any other cell edits the entry.
    dblClickCell(list->tvDatos, 1, "tvDatosAsunto");
    EXPECT_EQ(editores, 1);
    EXPECT_EQ(params("TfrmBeneficiariesEdtA"), (QStringList{"Operacion=1", "ArchivoId=8"}));
}

TEST_F(ArchiveTest, AFileAttachedFromTheListIsSentWholeAndReplacesTheRow)
{
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    const QString path = folder.filePath(QStringLiteral("informe.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("%PDF\x00\x81\xff", 7));
    f.close();
    guardarResponde(entradas({entrada(8, 90)}));
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    ASSERT_EQ(calls("THospital.GuardarArchivoHistoria").size(), 1);
    const StandInRequest sent = calls("THospital.GuardarArchivoHistoria").first();
    EXPECT_EQ(sent.paramNames(), (QStringList{"ArchivoId", "NombreArch"}));
    EXPECT_EQ(sent.param("ArchivoId"), QStringLiteral("8"));
    EXPECT_EQ(sent.param("NombreArch"), QStringLiteral("informe.pdf"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads[0].first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads[0].second, QByteArray("%PDF\x00\x81\xff", 7));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(list->tbDatos()->FieldByName("ArchivoId")->AsInteger(), 8);
    EXPECT_EQ(list->tbDatos()->FieldByName("AnexosId")->AsInteger(), 90);
}

// A file attached to another entry whose reply brings no row leaves the list as it was,
// the entry focused with it, never the row of the entry attached to before.
TEST_F(ArchiveTest, AFileAttachedWithoutARowInTheReplyLeavesTheListAsItWas)
{
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    const QString path = folder.filePath(QStringLiteral("informe.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    guardarResponde(entradas({entrada(8, 90)}));
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    ASSERT_EQ(list->tbDatos()->FieldByName("AnexosId")->AsInteger(), 90);

    guardarResponde(Reply().value("Total", 0));
    focusCell(list->tvDatos, 0);
    ASSERT_EQ(list->tbDatos()->FieldByName("ArchivoId")->AsInteger(), 7);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    ASSERT_EQ(calls("THospital.GuardarArchivoHistoria").size(), 2);
    EXPECT_EQ(calls("THospital.GuardarArchivoHistoria").last().param("ArchivoId"), QStringLiteral("7"));
    EXPECT_EQ(list->tbDatos()->FieldByName("ArchivoId")->AsInteger(), 7);
    EXPECT_EQ(list->tbDatos()->FieldByName("AnexosId")->AsInteger(), 5);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

TEST_F(ArchiveTest, ANewEntryTakesTheNextScanUploadsItOnceSavedAndFilesItAway)
{
    Umask022 umask;
    const QByteArray bytes("%PDF-1.7\r\n\x81\x00\xC3\x91 fin", 19);
    const QString scan = escaneo(QStringLiteral("12345678_resultado.pdf"), bytes);
    escaneo(QStringLiteral("00000000_nota.txt"));
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesEdtA", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=12345678"});
        EXPECT_EQ(campo(&f, "HistoriaId"), QStringLiteral("12"));
        EXPECT_EQ(campo(&f, "NombreBen"), QStringLiteral("ANA PEREZ"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "dbHistoriaId")->text(), QStringLiteral("12345678"));
        EXPECT_EQ(campo(&f, "NombreArch"), scan);
        EXPECT_TRUE(fd::find<QWidget>(&f, "edArchivo")->isEnabled());
        fd::typeText(fd::find<QWidget>(&f, "dbAsunto"), "LABORATORIO");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(fd::trigger(list, "acNuevo"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
    ASSERT_EQ(calls("THospital.ActualizarArchivoHistoria").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarArchivoHistoria").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("THospital.ActualizarArchivoHistoria").first().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("THospital.ActualizarArchivoHistoria").value("Asunto").toString(), QStringLiteral("LABORATORIO"));
    ASSERT_EQ(calls("THospital.GuardarArchivoHistoria").size(), 1);
    const StandInRequest up = calls("THospital.GuardarArchivoHistoria").first();
    EXPECT_EQ(lastParams("THospital.GuardarArchivoHistoria"),
              (QStringList{"ArchivoId=31", "NombreArch=12345678_resultado.pdf"}));
    ASSERT_EQ(up.uploads.size(), 1);
    EXPECT_EQ(up.uploads[0].second, bytes);
    // Filed away: the next new entry does not find it again.
    EXPECT_FALSE(QFileInfo::exists(scan));
    const QString cargado = ProgramFolder::subFolder(QStringLiteral("Cargue")) + QStringLiteral("Cargado");
    EXPECT_TRUE(QFileInfo::exists(cargado + QStringLiteral("/12345678_resultado.pdf")));
    // A patient's clinical record: filed where the user alone reads it.
    EXPECT_EQ(modeOf(cargado), 0700);
    EXPECT_EQ(modeOf(cargado + QStringLiteral("/12345678_resultado.pdf")), 0600);
    // The list shows the row as stored with its file.
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(list->tbDatos()->FieldByName("ArchivoId")->AsInteger(), 31);
    EXPECT_EQ(list->tbDatos()->FieldByName("AnexosId")->AsInteger(), 77);
}

TEST_F(ArchiveTest, AFailedUploadKeepsTheSavedEntryAndLeavesTheScanWhereItWas)
{
    const QString scan = escaneo(QStringLiteral("12345678_resultado.pdf"));
    StandInReply falla = StandInReply::exception(QStringLiteral("X"));
    falla.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.GuardarArchivoHistoria"), falla);
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesEdtA", [&](TfrmBase& f) {
        fd::typeText(fd::find<QWidget>(&f, "dbAsunto"), "RX");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(fd::trigger(list, "acNuevo"));
    EXPECT_EQ(messages.texts(), QStringList{"Los datos del Archivo fueron actualizados correctamente pero no fue posible "
                                            "cargar el archivo físico.\rServer Error: X"});
    // The editor closed with OK: the saved entry joined the list.
    EXPECT_EQ(results("TfrmBeneficiariesEdtA").value(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(list->tbDatos()->FieldByName("ArchivoId")->AsInteger(), 31);
    EXPECT_TRUE(QFileInfo::exists(scan));
}

TEST_F(ArchiveTest, ModifyNeverUploadsAndDeleteSendsOperationTwo)
{
    escaneo(QStringLiteral("12345678_resultado.pdf"));
    // A stored name from another workstation points this one nowhere.
    reply("THospital.getArchivoHistoria", entradas({entrada(7, 5, QStringLiteral("/etc/x/a.pdf"))}));
    const struct {
        int op;
        const char* caption;
    } cases[] = {{1, "Historia Clínica"}, {2, "Eliminar Historia Clínica?"}};
    for (const auto& c : cases) {
        TfrmBase* f = openEdtA(c.op, 7);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(fd::find<QWidget>(f, "btArchivo")->isEnabled());
        EXPECT_EQ(campo(f, "NombreArch"), QStringLiteral("/etc/x/a.pdf"));
        aceptar(f);
        EXPECT_EQ(calls("THospital.ActualizarArchivoHistoria").last().param("Operacion"), QString::number(c.op));
        EXPECT_EQ(savedRecord("THospital.ActualizarArchivoHistoria").value("ArchivoId").toInt(), 7);
    }
    EXPECT_TRUE(calls("THospital.GuardarArchivoHistoria").isEmpty());
    EXPECT_FALSE(QDir(ProgramFolder::subFolder(QStringLiteral("Cargue")) + QStringLiteral("Cargado")).exists());
}

// A number the server answers without a patient is refused in the search and in the editor,
// never taken as the patient found for the number typed before.
TEST_F(ArchiveTest, ANumberAnsweredWithoutAPatientIsRefusedNotTakenAsThePatientBefore)
{
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesFndA", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "52123456"), QString());
        ASSERT_EQ(fd::find<LookupComboBox>(&f, "dbHistoriaId")->Tag(), 12);
        reply("THospital.getBeneficiXNit", Reply().value("Total", 0));
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "999"),
                  QStringLiteral("El número de Identificación especificado no fue encontrado"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "dbHistoriaId")->Tag(), 0);
        EXPECT_TRUE(fd::find<QLabel>(&f, "lbNombreBen")->text().isEmpty());
        fd::clickButton(&f, "btCancelar");
    });
    fd::trigger(list, "acBuscar");

    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {{14, "LUIS DIAZ", "TI"}}));
    TfrmBase* f = openEdtA(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, "dbHistoriaId", "1098"), QString());
    ASSERT_EQ(campo(f, "HistoriaId"), QStringLiteral("14"));
    reply("THospital.getBeneficiXNit", Reply().value("Total", 0));
    EXPECT_EQ(typeAndLeave(f, "dbHistoriaId", "999"),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
}

TEST_F(ArchiveTest, TheEditorAsksForThePatientAndTheSubject)
{
    TfrmBase* f = openEdtA(0);
    ASSERT_TRUE(f);
    // No scan waiting: nothing but the row.
    EXPECT_TRUE(calls("THospital.getBeneficiXNit").isEmpty());
    EXPECT_TRUE(campo(f, "NombreArch").isEmpty());
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la identificación del usuario"});
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbHistoriaId", "999"),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {{14, "LUIS DIAZ", "TI"}}));
    // The patient's own scan is taken; one of another patient is not.
    escaneo(QStringLiteral("0001_otro.pdf"));
    const QString suyo = escaneo(QStringLiteral("RX-1098-2024.PDF"));
    EXPECT_EQ(typeAndLeave(f, "dbHistoriaId", "1098"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"NumeroNit=1098", "TipoDoc="}));
    EXPECT_EQ(campo(f, "HistoriaId"), QStringLiteral("14"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbNombreBen")->text(), QStringLiteral("LUIS DIAZ"));
    EXPECT_EQ(campo(f, "NombreArch"), suyo);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado el asunto del archivo a cargar"});
    EXPECT_TRUE(calls("THospital.ActualizarArchivoHistoria").isEmpty());
}

TEST_F(ArchiveTest, AnotherPatientDoesNotTakeTheScanTakenForTheFirstOne)
{
    const QString scan = escaneo(QStringLiteral("12345678_resultado.pdf"));
    CatalogListForm* list = openArch();
    ASSERT_TRUE(list);
    onModal("TfrmBeneficiariesEdtA", [&](TfrmBase& f) {
        EXPECT_EQ(campo(&f, "NombreArch"), scan);
        // The entry is for another patient, who has no scan waiting.
        reply("THospital.getBeneficiXNit",
              Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S2"}, {{14, "LUIS DIAZ", "TI"}}));
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "1098"), QString());
        EXPECT_EQ(campo(&f, "HistoriaId"), QStringLiteral("14"));
        EXPECT_TRUE(campo(&f, "NombreArch").isEmpty());
        fd::typeText(fd::find<QWidget>(&f, "dbAsunto"), "RX");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(fd::trigger(list, "acNuevo"));
    ASSERT_EQ(calls("THospital.ActualizarArchivoHistoria").size(), 1);
    // The first patient's scan is neither sent with the other's entry nor filed away.
    EXPECT_TRUE(calls("THospital.GuardarArchivoHistoria").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(scan));

    // A file the user chose stays, whoever the patient is.
    const QString elegido = escaneo(QStringLiteral("hoja_suelta.pdf"));
    TfrmBase* g = openEdtA(0);
    ASSERT_TRUE(g);
    messages.answerFile(elegido);
    fd::clickButton(g, "btArchivo");
    EXPECT_EQ(typeAndLeave(g, "dbHistoriaId", "1098"), QString());
    EXPECT_EQ(campo(g, "NombreArch"), elegido);
}

TEST_F(ArchiveTest, OnlyPlainScansDirectlyInTheFolderAreTaken)
{
    const QString cargue = ProgramFolder::subFolder(QStringLiteral("Cargue"));
    QDir(cargue).mkpath(QStringLiteral("sub"));
    QFile sub(cargue + QStringLiteral("sub/111_dentro.pdf"));
    ASSERT_TRUE(sub.open(QIODevice::WriteOnly));
    sub.close();
    const QString fuera = folder.filePath(QStringLiteral("222_fuera.pdf"));
    QFile out(fuera);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    ASSERT_TRUE(QFile::link(fuera, cargue + QStringLiteral("222_enlace.pdf")));
    QDir(cargue).mkdir(QStringLiteral("333_carpeta.pdf"));

    TfrmBase* f = openEdtA(0);
    ASSERT_TRUE(f);
    EXPECT_TRUE(campo(f, "NombreArch").isEmpty());
    EXPECT_TRUE(calls("THospital.getBeneficiXNit").isEmpty());
    // An identification that is no plain name is not put into the pattern.
    const QString raro = escaneo(QStringLiteral("x_todo.pdf"));
    EXPECT_EQ(typeAndLeave(f, "dbHistoriaId", "*"), QString());
    EXPECT_TRUE(campo(f, "NombreArch").isEmpty());
    (void)raro;
}

} // namespace
} // namespace benef
