// The bulk load as the administrator runs it: the checks before reading, the look-ups
// of insurer and contract, the chunks sent and their parameters, the log written and
// opened, and a load the server stops half-way.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStringDecoder>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

class ImportTest : public moduletest::ModuleFixture {
protected:
    ImportTest() : ModuleFixture(QStringLiteral("BENEFICIARYIMPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}}));
        reply("THospital.getEntidadFind", Reply().table("result", {"CodigoFdo:S40", "NombreFdo"}, {}));
        reply("THospital.getContratoFind", Reply().table("result", {"ContratoNro:S30", "NombreFdo"}, {}));
        reply("THospital.getEntidadXCodigo",
              Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Regimen:S2", "Estado:S2"},
                            {{3, "EPS001", "SALUD TOTAL", "S", "SU"}}));
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C123")}},
                  Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo"},
                                {{40, "EPS001", 3, "SALUD TOTAL"}}));
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("OT9")}},
                  Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo"},
                                {{39, "EPS001", 3, "SALUD TOTAL"}}));
        reply("THospital.getContratoXNumero",
              Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo"}, {}));
        cargue(5, 1);
    }

    // The reply to every chunk: its counts and, when given, its error file.
    void cargue(int cargados, int errados, const QByteArray& errores = {})
    {
        StandInReply r = StandInReply::object(errores.isEmpty()
                                                  ? Reply().value("Cargados", cargados).value("Errados", errados).json()
                                                  : Reply().value("files", 1).value("Cargados", cargados).value("Errados", errados).json());
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        if (!errores.isEmpty())
            r.files[QStringLiteral("Errores")] = errores;
        server.on(QStringLiteral("THospital.CargarArchivoUsuarios"), r);
    }
    void cargueSiguiente(const StandInReply& r) { server.queue(QStringLiteral("THospital.CargarArchivoUsuarios"), r); }

    TfrmBase* abrir() { return open(QStringLiteral("TfrmBeneficiaryImportView")); }

    // A users file of `lines` lines ("HEADER" first, then "USER;<n>") in the test's folder.
    QString archivo(int lines, const QString& name = QStringLiteral("usuarios.txt"), const QByteArray& bytes = {})
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (!bytes.isEmpty()) {
            f.write(bytes);
        } else {
            for (int i = 0; i < lines; ++i)
                f.write(i == 0 ? QByteArray("HEADER\r\n") : "USER;" + QByteArray::number(i) + "\r\n");
        }
        return path;
    }

    // Types into a look-up and leaves it: the message it refused with ("" when taken).
    static QString teclear(TfrmBase* f, const QString& control, const QString& text)
    {
        auto* combo = fd::find<LookupComboBox>(f, control);
        fd::focus(combo);
        combo->clear();
        fd::typeText(combo, text);
        QString error;
        return combo->validateEdit(&error) ? QString() : error;
    }
    static void tipo(TfrmBase* f, int kind) { fd::find<ImageComboBox>(f, "cbTipoCargue")->setEditValue(QString::number(kind)); }
    static void elegirArchivo(TfrmBase* f, const QString& path) { fd::find<QLineEdit>(f, "edArchivo")->setText(path); }
    // An insurer's list: contract C123 (insurer EPS001, 3), replacing OT9 (39).
    void deAseguradora(TfrmBase* f)
    {
        ASSERT_EQ(teclear(f, "dbContratoId", "C123"), QString());
        ASSERT_EQ(teclear(f, "dbContratoOt", "OT9"), QString());
    }
    QStringList cargar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, "btCargar");
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    static QByteArray leer(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString logDe(const QString& sub) const
    {
        return ProgramFolder::path() + QStringLiteral("Descargas/Beneficiarios/") + sub + QStringLiteral("Cargue_Usuarios.txt");
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(ImportTest, TheFileGoesInChunksOfAThousandLinesWithTheHeaderOnEach)
{
    const struct {
        int kind;
        int lines;
        QList<int> chunkLines;   // CR LF lines of each chunk sent
        int found;
    } cases[] = {
        {1, 2500, {1000, 1001, 501}, 2499},
        {1, 1000, {1000}, 999},
        {2, 1000, {1000}, 1000},
        {1, 0, {}, 0},
    };
    for (const auto& c : cases) {
        TfrmBase* f = abrir();
        ASSERT_TRUE(f);
        const int sentBefore = int(calls("THospital.CargarArchivoUsuarios").size());
        tipo(f, c.kind);
        if (c.kind == 1)
            deAseguradora(f);
        elegirArchivo(f, archivo(c.lines));
        EXPECT_EQ(cargar(f), QStringList()) << c.lines;
        const QList<StandInRequest> sent = calls("THospital.CargarArchivoUsuarios").mid(sentBefore);
        ASSERT_EQ(sent.size(), c.chunkLines.size()) << c.kind << " " << c.lines;
        for (int i = 0; i < sent.size(); ++i) {
            const StandInRequest& r = sent[i];
            ASSERT_EQ(r.uploads.size(), 1);
            EXPECT_EQ(r.uploads[0].first, QStringLiteral("Archivo"));
            const QByteArray data = r.uploads[0].second;
            EXPECT_TRUE(data.endsWith("\r\n"));
            EXPECT_EQ(data.count("\r\n"), c.chunkLines[i]) << "chunk " << i;
            EXPECT_EQ(data.count('\n'), data.count("\r\n"));
            if (c.kind == 1) {
                EXPECT_TRUE(data.startsWith("HEADER\r\n")) << "chunk " << i;
            } else {
                EXPECT_TRUE(data.startsWith("HEADER\r\nUSER;1\r\n"));
            }
            if (c.kind == 1) {
                EXPECT_EQ(r.paramNames(), (QStringList{"NombreArc", "TipoCargue", "EntidadId", "ContratoId", "ContratoOt"}));
                EXPECT_EQ(r.param("EntidadId"), QStringLiteral("3"));
                EXPECT_EQ(r.param("ContratoId"), QStringLiteral("40"));
                EXPECT_EQ(r.param("ContratoOt"), i == 0 ? QStringLiteral("39") : QStringLiteral("0"));
            } else {
                EXPECT_EQ(r.paramNames(), (QStringList{"NombreArc", "TipoCargue"}));
            }
            EXPECT_EQ(r.param("NombreArc"), QStringLiteral("usuarios.txt"));
            EXPECT_EQ(r.param("TipoCargue"), QString::number(c.kind));
        }
        // The first data line of the file follows the header in the first chunk, the next ones later.
        if (c.kind == 1 && sent.size() == 3) {
            EXPECT_TRUE(sent[1].uploads[0].second.startsWith("HEADER\r\nUSER;1000\r\n"));
        }
        const QString log = logDe(c.kind == 1 ? QStringLiteral("EPS001/C123/") : QString());
        const QString text = QString::fromLatin1(leer(log));
        EXPECT_TRUE(text.contains(QStringLiteral(" Registros Encontrados : %1\r\n").arg(c.found))) << s(text);
        EXPECT_TRUE(text.contains(QStringLiteral("Cargados Correctamente : %1\r\n").arg(5 * sent.size()))) << s(text);
        EXPECT_TRUE(text.contains(QStringLiteral("   Registros con Error : %1\r\n").arg(sent.size()))) << s(text);
        ASSERT_FALSE(desktop.opened.isEmpty());
        EXPECT_EQ(desktop.opened.last(), log);
        f->Close();
        fd::processEvents();
    }
}

TEST_F(ImportTest, TheUpdateOfTheInsurerIsSentOnlyWhenAskedAndBytesArriveAsTheyWere)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    deAseguradora(f);
    elegirArchivo(f, archivo(0, "eps.txt", "H\r\nPE\x81" "A;\xC3\x91" "O\n"));
    EXPECT_EQ(cargar(f), QStringList());
    ASSERT_EQ(calls("THospital.CargarArchivoUsuarios").size(), 1);
    EXPECT_FALSE(calls("THospital.CargarArchivoUsuarios").last().hasParam("ActAseguradora"));
    EXPECT_EQ(calls("THospital.CargarArchivoUsuarios").last().uploads.value(0).second,
              QByteArray("H\r\nPE\x81" "A;\xC3\x91" "O\r\n"));

    fd::find<CheckBox>(f, "cbActAseguradora")->setChecked(true);
    EXPECT_EQ(cargar(f), QStringList());
    const StandInRequest second = calls("THospital.CargarArchivoUsuarios").last();
    EXPECT_EQ(second.paramNames().last(), QStringLiteral("ActAseguradora"));
    EXPECT_EQ(second.param("ActAseguradora"), QStringLiteral("S"));
}

TEST_F(ImportTest, WhatIsMissingStopsTheLoadBeforeAnythingIsRead)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    const QString file = archivo(3);
    const struct {
        const char* name;
        int kind;
        const char* insurer;
        const char* contract;
        QString path;
        const char* message;
        const char* focused;
    } cases[] = {
        {"no file", 2, "", "", QString(), "No se ha especificado el archivo a Cargar", "edArchivo"},
        {"no insurer", 1, "", "", file, "No se ha especificado la Aseguradora", "dbEntidadId"},
        {"no contract", 1, "EPS001", "", file, "No se ha especificado el Contrato", "dbContratoId"},
        {"a missing file", 2, "", "", folder.filePath("no.txt"), "El archivo especificado no fue encontrado", "edArchivo"},
        {"a folder", 2, "", "", folder.path(), "El archivo especificado no fue encontrado", "edArchivo"},
    };
    for (const auto& c : cases) {
        tipo(f, c.kind);
        if (c.kind == 1) {
            EXPECT_EQ(teclear(f, "dbEntidadId", QString::fromLatin1(c.insurer)), QString()) << c.name;
            EXPECT_EQ(teclear(f, "dbContratoId", QString::fromLatin1(c.contract)), QString()) << c.name;
        }
        elegirArchivo(f, c.path);
        EXPECT_EQ(cargar(f), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(f, c.focused)) << c.name;
    }
    EXPECT_TRUE(calls("THospital.CargarArchivoUsuarios").isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    // Only an insurer's list has an insurer and a contract.
    tipo(f, 3);
    EXPECT_FALSE(fd::find<QWidget>(f, "dbEntidadId")->isEnabled());
    tipo(f, 1);
    EXPECT_TRUE(fd::find<QWidget>(f, "dbEntidadId")->isEnabled());
}

TEST_F(ImportTest, TheContractFillsInItsInsurerAndUnknownCodesAreRefused)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(teclear(f, "dbContratoId", "XX1"), QStringLiteral("El contrato especificado no fue encontrado"));
    EXPECT_EQ(fd::find<LookupComboBox>(f, "dbContratoId")->Tag(), 0);
    // A refused box keeps the focus until it holds something valid.
    EXPECT_EQ(teclear(f, "dbContratoId", ""), QString());
    EXPECT_EQ(teclear(f, "dbContratoOt", "XX1"), QStringLiteral("El contrato especificado no fue encontrado"));
    EXPECT_EQ(teclear(f, "dbContratoOt", ""), QString());

    EXPECT_EQ(teclear(f, "dbContratoId", "C123"), QString());
    EXPECT_EQ(lastParams("THospital.getContratoXNumero"), QStringList{"ContratoNro=C123"});
    auto* entidad = fd::find<LookupComboBox>(f, "dbEntidadId");
    EXPECT_EQ(fd::find<LookupComboBox>(f, "dbContratoId")->Tag(), 40);
    EXPECT_EQ(entidad->text(), QStringLiteral("EPS001"));
    EXPECT_EQ(entidad->Tag(), 3);
    EXPECT_EQ(fd::find<QLabel>(f, "lbNombreFdo")->text(), QStringLiteral("SALUD TOTAL"));

    // The insurer by its code (suspended ones too): its regime is shown; empty clears the name.
    EXPECT_EQ(teclear(f, "dbEntidadId", "EPS001"), QString());
    EXPECT_EQ(fd::find<ImageComboBox>(f, "cbRegimen")->currentText(), QStringLiteral("SUBSIDIADO"));
    EXPECT_EQ(teclear(f, "dbEntidadId", ""), QString());
    EXPECT_EQ(entidad->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(f, "lbNombreFdo")->text().isEmpty());
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
    EXPECT_EQ(teclear(f, "dbEntidadId", "ZZZ"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
}

TEST_F(ImportTest, TheLogListsTheServersErrorsInTheEncodingOfTheFirstMark)
{
    Umask022 umask;
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    tipo(f, 2);
    elegirArchivo(f, archivo(1500));
    // The first chunk's errors in UTF-8 with its mark, the second's in the code page.
    StandInReply uno = StandInReply::object(Reply().value("files", 1).value("Cargados", 998).value("Errados", 2));
    uno.askUploads = QStringList{QStringLiteral("Archivo")};
    uno.files[QStringLiteral("Errores")] = "\xEF\xBB\xBFL\xC3\xADnea 7: documento inv\xC3\xA1lido\r\nL\xC3\xADnea 9: sin nombre\r\n";
    StandInReply dos = StandInReply::object(Reply().value("files", 1).value("Cargados", 499).value("Errados", 1));
    dos.askUploads = QStringList{QStringLiteral("Archivo")};
    dos.files[QStringLiteral("Errores")] = "L\xEDnea 1204: NI\xD1O sin documento\r\n";
    server.on(QStringLiteral("THospital.CargarArchivoUsuarios"), uno);
    cargueSiguiente(dos);
    EXPECT_EQ(cargar(f), QStringList());
    const QByteArray bytes = leer(logDe(QString()));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              QStringLiteral("       Archivo cargado : usuarios.txt\r\n"
                             " Registros Encontrados : 1500\r\n"
                             "Cargados Correctamente : 1497\r\n"
                             "   Registros con Error : 3\r\n"
                             "\r\n"
                             "DETALLE DE ERRORES :\r\n"
                             "Línea 7: documento inválido\r\n"
                             "Línea 9: sin nombre\r\n"
                             "Línea 1204: NIÑO sin documento\r\n"));
    // Readable by the user alone, in folders of the user alone.
    EXPECT_EQ(modeOf(logDe(QString())), 0600);
    EXPECT_EQ(modeOf(QFileInfo(logDe(QString())).absolutePath()), 0700);
    EXPECT_FALSE(fd::find<QProgressBar>(f, "pbCargue")->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(ImportTest, TypedCodesNameFoldersInsideTheLogFolder)
{
    server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("..")}},
              Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo"},
                            {{41, "../X", 3, "SALUD TOTAL"}}));
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    ASSERT_EQ(teclear(f, "dbContratoId", ".."), QString());
    elegirArchivo(f, archivo(2));
    EXPECT_EQ(cargar(f), QStringList());
    const QString log = logDe(QStringLiteral(".._X/_/"));
    EXPECT_TRUE(QFileInfo::exists(log)) << s(desktop.opened.join(' '));
    EXPECT_EQ(desktop.opened, QStringList{log});
    // Without errors there is no detail.
    EXPECT_FALSE(leer(log).contains("DETALLE"));
}

// The log is filed under the codes the boxes show, also for a national list loaded while
// an insurer and a contract are still typed; the server is not sent them.
TEST_F(ImportTest, TheLogOfAnotherKindOfListGoesUnderTheCodesStillTyped)
{
    const struct {
        const char* name;
        bool typed;
        const char* sub;
    } cases[] = {
        {"codes typed", true, "EPS001/C123/"},
        {"nothing typed", false, ""},
    };
    for (const auto& c : cases) {
        TfrmBase* f = abrir();
        ASSERT_TRUE(f);
        if (c.typed)
            deAseguradora(f);
        tipo(f, 4);
        elegirArchivo(f, archivo(3));
        EXPECT_EQ(cargar(f), QStringList()) << c.name;
        const QString log = logDe(QString::fromLatin1(c.sub));
        ASSERT_FALSE(desktop.opened.isEmpty()) << c.name;
        EXPECT_EQ(desktop.opened.last(), log) << c.name;
        EXPECT_TRUE(QFileInfo::exists(log)) << c.name;
        EXPECT_EQ(calls("THospital.CargarArchivoUsuarios").last().paramNames(), (QStringList{"NombreArc", "TipoCargue"}))
            << c.name;
        f->Close();
        fd::processEvents();
    }
}

TEST_F(ImportTest, AServerErrorHalfWayStillLeavesALogOfWhatWasLoaded)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    deAseguradora(f);
    elegirArchivo(f, archivo(2500));
    StandInReply uno = StandInReply::object(Reply().value("Cargados", 990).value("Errados", 9));
    uno.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.CargarArchivoUsuarios"), uno);
    StandInReply falla = StandInReply::exception(QStringLiteral("Tiempo de espera agotado"));
    falla.askUploads = QStringList{QStringLiteral("Archivo")};
    cargueSiguiente(falla);
    EXPECT_EQ(cargar(f), QStringList{"Server Error: Tiempo de espera agotado"});
    EXPECT_EQ(calls("THospital.CargarArchivoUsuarios").size(), 2);
    const QString text = QString::fromLatin1(leer(logDe(QStringLiteral("EPS001/C123/"))));
    EXPECT_EQ(text, QStringLiteral("       Archivo cargado : usuarios.txt\r\n"
                                   " Registros Encontrados : 999\r\n"
                                   "Cargados Correctamente : 990\r\n"
                                   "   Registros con Error : 9\r\n"
                                   "CARGUE INTERRUMPIDO EN EL BLOQUE 2 (LÍNEAS 1001-2000) : Server Error: Tiempo de espera agotado\r\n"
                                   "\r\n"));
    EXPECT_TRUE(f->isEnabled());
}

// A chunk the server stored counts in the log also when its list of errors cannot be
// read afterwards: the log never shows as not loaded what the server holds.
TEST_F(ImportTest, AChunkStoredWhoseErrorsCannotBeReadStillCountsInTheLog)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    deAseguradora(f);
    elegirArchivo(f, archivo(500));
    StandInReply uno = StandInReply::object(Reply().value("files", 1).value("Cargados", 497).value("Errados", 2));
    uno.askUploads = QStringList{QStringLiteral("Archivo")};
    uno.files[QStringLiteral("Errores")] = "Linea 7: documento invalido\r\n";
    uno.fault = StandInReply::Fault::CloseAfterReply;
    server.on(QStringLiteral("THospital.CargarArchivoUsuarios"), uno);
    const QStringList shown = cargar(f);
    ASSERT_EQ(shown.size(), 1);
    const QString text = QString::fromLatin1(leer(logDe(QStringLiteral("EPS001/C123/"))));
    EXPECT_TRUE(text.startsWith(QStringLiteral("       Archivo cargado : usuarios.txt\r\n"
                                               " Registros Encontrados : 499\r\n"
                                               "Cargados Correctamente : 497\r\n"
                                               "   Registros con Error : 2\r\n"
                                               "CARGUE INTERRUMPIDO DESPUÉS DEL BLOQUE 1 (LÍNEAS 1-500), GUARDADO SIN EL "
                                               "DETALLE DE SUS ERRORES : ")))
        << s(text);
    EXPECT_TRUE(text.contains(shown.first())) << s(text);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(ImportTest, TheFileDialogFillsTheFileBox)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    messages.answerFile(QStringLiteral("/datos/usuarios.csv"));
    fd::clickButton(f, "btArchivo");
    EXPECT_EQ(fd::find<QLineEdit>(f, "edArchivo")->text(), QStringLiteral("/datos/usuarios.csv"));
    EXPECT_EQ(fd::find<ImageComboBox>(f, "cbRegimen")->Items().Count(), 2);
    EXPECT_EQ(fd::find<ImageComboBox>(f, "cbTipoCargue")->currentText(), QStringLiteral("Usuarios de Salud (EPS)"));
}

} // namespace
