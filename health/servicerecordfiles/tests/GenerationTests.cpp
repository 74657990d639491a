// The RIPS generation as the biller runs it: the parameter record of every request,
// the files saved (whole, without their final break, as error lists or not at all),
// the control file, the folder opened, a run the server stops, the checks before a run
// and the look-ups of the typed values.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kTipos{"US", "AF", "AC", "AP", "AU", "AH", "AN", "AM", "AT", "AD"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The reply of one type: its body as the file "Archivo" and, when given, "IndError".
StandInReply cuerpo(const QByteArray& body, const char* indError = "N")
{
    Reply r;
    r.value("files", 1);
    if (indError)
        r.value("IndError", QString::fromLatin1(indError));
    StandInReply out = StandInReply::object(r.json());
    out.files[QStringLiteral("Archivo")] = body;
    return out;
}

QByteArray lineas(int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += "L" + QByteArray::number(i) + "\r\n";
    return out;
}

class RipsTest : public moduletest::ModuleFixture {
protected:
    RipsTest() : ModuleFixture(QStringLiteral("SERVICERECORDFILES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        for (const char* find : {"THospital.getEntidadFind", "THospital.getSedeFind", "THospital.getContratoRIPSFind"})
            reply(QString::fromLatin1(find), Reply().table("result", {"Codigo"}, {}));
        reply("TContable.getTipoDocFind", Reply().table("result", {"TipoDocId"}, {}));
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}, {"V", "VINCULADO"}}));
        reply("THospital.getDatosEmpresa",
              Reply().table("result", {"NumeroNit", "Chequeo:S1", "CodigoHab:S12", "CodigoHabSede:S12"},
                            {{"800100200", "1", "760010001", "760010099"}}));
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS001")}},
                  Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Estado:S2"},
                                {{3, "EPS001", "SALUD TOTAL", "AC"}}));
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo"}, {}));
        contrato("C123", 40, "E");
        contrato("A/B", 41, "E");
        contrato("CAP9", 42, "C");
        contrato("CON000", 1, "E", "EPS999", 9);
        reply("THospital.getContratoXNumero",
              Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo", "TipoCont:S1"}, {}));
        server.on(QStringLiteral("THospital.getSedeXCodigo"), {{QStringLiteral("CodigoSede"), QStringLiteral("S01")}},
                  Reply().table("result", {"SedeId:I", "CodigoSede:S10", "NombreSede"}, {{4, "S01", "NORTE"}}));
        reply("THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {}));
        for (const QString& t : kTipos)
            porTipo(t, cuerpo(t == "US" ? lineas(37) : lineas(2)));
    }

    void contrato(const QString& numero, int id, const char* tipo, const char* fondo = "EPS001", int entidad = 3)
    {
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), numero}},
                  Reply().table("result", {"ContratoId:I", "CodigoFdo:S10", "EntidadId:I", "NombreFdo", "TipoCont:S1"},
                                {{id, fondo, entidad, "SALUD TOTAL", tipo}}));
    }
    // The reply for one file type (the Params row holds its TipoRIPS).
    void porTipo(const QString& tipo, const StandInReply& r)
    {
        server.on(QStringLiteral("THospitalInf.GenerarRIPS"),
                  {StandInMatch::pattern(QStringLiteral("Params"), QStringLiteral(".*\"") + tipo + QStringLiteral("\".*"))}, r);
    }

    TfrmBase* abrir()
    {
        TfrmBase* f = open(QStringLiteral("TfrmServiceRecordFilesView"));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    // Filing 123 for EPS001 / C123, regimes C and S.
    void completo(TfrmBase* f)
    {
        ASSERT_EQ(typeAndLeave(f, "dbEntidadId", "EPS001"), QString());
        ASSERT_EQ(typeAndLeave(f, "dbContratoId", "C123"), QString());
        find<CheckComboBox>(f, "cbRegimen")->setCheckedValues({"C", "S"});
        find<CalcEdit>(f, "edRemision")->setValue(123);
        fd::focus(find<QWidget>(f, "edRemision"));
    }
    QStringList generar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, "btAceptar");
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    QStringList tiposEnviados(int AFrom = 0) const
    {
        QStringList out;
        for (const StandInRequest& r : calls("THospitalInf.GenerarRIPS").mid(AFrom)) {
            const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
            out << (rows.size() == 1 ? rows.first().value("TipoRIPS").toString() : QStringLiteral("<rows>"));
        }
        return out;
    }
    QString carpeta(const QString& sub = QStringLiteral("EPS001/C123")) const
    {
        return ProgramFolder::path() + QStringLiteral("Descargas/RIPS/") + sub;
    }
    static QString hoy() { return naive::today().date().toString(QStringLiteral("dd/MM/yyyy")); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(RipsTest, AFullRunSavesEveryTypeAndItsControlFileAndOpensTheFolder)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->ItemCount(), 3);
    completo(f);
    EXPECT_EQ(generar(f), QStringList());

    ASSERT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList{"SedeId=0"});
    EXPECT_EQ(tiposEnviados(), kTipos);
    const QList<QVariantMap> rows = fd::tableRows(calls("THospitalInf.GenerarRIPS").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap p = rows.first();
    EXPECT_EQ(p.value("Regimen").toString(), QStringLiteral("'C','S'"));
    EXPECT_EQ(p.value("Empaquetado").toString(), QStringLiteral("N"));
    EXPECT_EQ(p.value("Version").toInt(), 1);
    EXPECT_EQ(p.value("OrdenadoPor").toInt(), 1);
    EXPECT_EQ(p.value("TipoContrato").toString(), QStringLiteral("E"));
    EXPECT_EQ(p.value("EntidadId").toInt(), 3);
    EXPECT_EQ(p.value("ContratoId").toInt(), 40);
    EXPECT_EQ(p.value("SedeId").toInt(), 0);

    const QString dir = carpeta();
    QStringList expected;
    QStringList ct;
    for (const QString& t : kTipos) {
        expected << t + QStringLiteral("000123.txt");
        ct << QStringLiteral("760010001,%1,%2,%3").arg(hoy(), t + QStringLiteral("000123")).arg(t == "US" ? 37 : 2);
    }
    expected << QStringLiteral("CT000123.txt");
    expected.sort();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(readAll(dir + "/AF000123.txt"), QByteArray("L1\r\nL2"));
    EXPECT_EQ(readAll(dir + "/CT000123.txt"), ct.join(QStringLiteral("\r\n")).toLatin1());
    EXPECT_EQ(desktop.folders, QStringList{dir});
    EXPECT_TRUE(find<QLabel>(f, "lbProgreso")->text().isEmpty());
}

// More regimes than the parameter holds would reach the server cut in the middle of a
// code: refused on the list, nothing generated, the panel kept.
TEST_F(RipsTest, ARegimeListLongerThanItsParameterIsRefused)
{
    QList<QVariantList> rows;
    QStringList codes;
    for (int i = 1; i <= 30; ++i) {
        codes << QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
        rows.append({codes.last(), QStringLiteral("REGIMEN %1").arg(i)});
    }
    reply("THospital.getRegimenes", Reply().table("result", {"Regimen:S3", "NombreReg"}, rows));
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    completo(f);
    auto* regimen = find<CheckComboBox>(f, "cbRegimen");
    regimen->setCheckedValues(codes);
    const QStringList shown = generar(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Ha seleccionado demasiados elementos en Régimen(es)")))
        << shown.first().toStdString();
    EXPECT_TRUE(calls("THospitalInf.GenerarRIPS").isEmpty());
    EXPECT_EQ(regimen->checkedValues(), codes);
    // Fewer, and it goes.
    regimen->setCheckedValues(codes.mid(0, 20));
    EXPECT_EQ(generar(f), QStringList());
    EXPECT_EQ(fd::tableRows(calls("THospitalInf.GenerarRIPS").last().param("Params")).first().value("Regimen").toString().size(), 119);
}

TEST_F(RipsTest, TheVersionChoosesTheTypes)
{
    const struct {
        int version;
        QStringList tipos;
        bool control;
    } cases[] = {
        {2, kTipos.mid(0, 9), true},
        {3, {"AP", "AU"}, false},
    };
    for (const auto& c : cases) {
        const int from = int(calls("THospitalInf.GenerarRIPS").size());
        const QString old = carpeta() + QStringLiteral("/CT000123.txt");
        QFile::remove(old);
        write(old, "older control");
        TfrmBase* f = abrir();
        completo(f);
        find<ImageComboBox>(f, "edVersion")->setEditValue(c.version);
        EXPECT_EQ(generar(f), QStringList());
        EXPECT_EQ(tiposEnviados(from), c.tipos) << c.version;
        const QByteArray control = readAll(old);
        if (c.control) {
            EXPECT_EQ(control.count("\r\n"), c.tipos.size() - 1) << control.toStdString();
            EXPECT_FALSE(control.contains("AD000123")) << control.toStdString();
        } else {
            EXPECT_EQ(control, QByteArray("older control"));
        }
        f->Close();
    }
}

TEST_F(RipsTest, EachBodyIsSavedAsItCame)
{
    const struct {
        const char* name;
        StandInReply reply;
        const char* txt;   // nullptr: no .txt
        const char* err;   // nullptr: no .err
        int count;         // -1: no control line
    } cases[] = {
        {"with final break", cuerpo("A\r\nB\r\n"), "A\r\nB", nullptr, 2},
        {"error list", cuerpo("E1\r\nE2\r\n", "S"), nullptr, "E1\r\nE2\r\n", -1},
        {"empty", cuerpo(""), nullptr, nullptr, -1},
        {"no IndError", cuerpo("A\r\n", nullptr), "A", nullptr, 1},
        {"no final break", cuerpo("A\r\nB"), "A\r\nB", nullptr, 2},
        {"one byte", cuerpo("X"), "X", nullptr, 1},
    };
    for (const auto& c : cases) {
        porTipo(QStringLiteral("AC"), c.reply);
        const QString base = carpeta() + QStringLiteral("/AC000123");
        write(base + ".txt", "older data");
        write(base + ".err", "older errors");
        TfrmBase* f = abrir();
        completo(f);
        EXPECT_EQ(generar(f), QStringList()) << c.name;
        EXPECT_EQ(QFile::exists(base + ".txt"), c.txt != nullptr) << c.name;
        EXPECT_EQ(QFile::exists(base + ".err"), c.err != nullptr) << c.name;
        if (c.txt) {
            EXPECT_EQ(readAll(base + ".txt"), QByteArray(c.txt)) << c.name;
        }
        if (c.err) {
            EXPECT_EQ(readAll(base + ".err"), QByteArray(c.err)) << c.name;
        }
        const QString control = QString::fromLatin1(readAll(carpeta() + "/CT000123.txt"));
        const QString line = QStringLiteral("760010001,%1,AC000123,%2").arg(hoy()).arg(c.count);
        EXPECT_EQ(control.contains(QStringLiteral(",AC000123,")), c.count >= 0) << c.name;
        if (c.count >= 0) {
            EXPECT_TRUE(control.split("\r\n").contains(line)) << c.name << " " << control.toStdString();
        }
        EXPECT_EQ(control.split("\r\n").size(), c.count >= 0 ? 10 : 9) << c.name;
        f->Close();
    }
}

TEST_F(RipsTest, ASiteGivesItsCompanyRowAndItsEnablingCode)
{
    TfrmBase* f = abrir();
    completo(f);
    ASSERT_EQ(typeAndLeave(f, "dbSede", "S01"), QString());
    EXPECT_EQ(find<QLabel>(f, "lbSede")->text(), QStringLiteral("NORTE"));
    EXPECT_EQ(lastParams("THospital.getSedeXCodigo"), QStringList{"CodigoSede=S01"});
    EXPECT_EQ(generar(f), QStringList());
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList{"SedeId=4"});
    const QStringList ct = QString::fromLatin1(readAll(carpeta() + "/CT000123.txt")).split("\r\n");
    ASSERT_EQ(ct.size(), 10);
    for (const QString& line : ct)
        EXPECT_TRUE(line.startsWith(QStringLiteral("760010099,"))) << line.toStdString();
    EXPECT_EQ(fd::tableRows(calls("THospitalInf.GenerarRIPS").first().param("Params")).first().value("SedeId").toInt(), 4);
}

TEST_F(RipsTest, AServerErrorStopsTheRunAndKeepsWhatWasSaved)
{
    porTipo(QStringLiteral("AP"), StandInReply::exception(QStringLiteral("X")));
    const QStringList later{"AU", "AH", "AN", "AM", "AT", "AD"};
    for (const QString& t : later)
        write(carpeta() + "/" + t + "000123.txt", "older " + t.toLatin1());
    TfrmBase* f = abrir();
    completo(f);
    auto* boton = find<QPushButton>(f, "btAceptar");
    auto* progreso = find<QLabel>(f, "lbProgreso");
    // What the button was each time the progress text was painted.
    QList<bool> enabledWhilePainting;
    struct Spy : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } spy;
    spy.onPaint = [&] {
        if (!progreso->text().isEmpty())
            enabledWhilePainting << boton->isEnabled();
    };
    progreso->installEventFilter(&spy);

    EXPECT_EQ(generar(f), QStringList{"Server Error: X"});
    progreso->removeEventFilter(&spy);
    EXPECT_EQ(tiposEnviados(), (QStringList{"US", "AF", "AC", "AP"}));
    const QStringList ct = QString::fromLatin1(readAll(carpeta() + "/CT000123.txt")).split("\r\n");
    ASSERT_EQ(ct.size(), 3);
    EXPECT_TRUE(ct[2].contains(",AC000123,"));
    EXPECT_FALSE(QFile::exists(carpeta() + "/AP000123.txt"));
    for (const QString& t : later)
        EXPECT_EQ(readAll(carpeta() + "/" + t + "000123.txt"), "older " + t.toLatin1());
    EXPECT_TRUE(progreso->text().isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
    ASSERT_FALSE(enabledWhilePainting.isEmpty());
    EXPECT_FALSE(enabledWhilePainting.contains(true));
    EXPECT_TRUE(boton->isEnabled());
}

TEST_F(RipsTest, ARunIsCheckedBeforeAnyRequest)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> set;
        const char* message;
    } cases[] = {
        {"no start date", [](TfrmBase* f) { find<DateEdit>(f, "edFechaIni")->clear(); },
         "No se ha especificado la Fecha Inicial"},
        {"capitated without invoice",
         [](TfrmBase* f) {
             find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
             find<CalcEdit>(f, "edValorCap")->setValue(1000);
         },
         "No se ha especificado el número de la Factura Capitada"},
        {"capitated without value",
         [](TfrmBase* f) {
             find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
             find<TextEdit>(f, "edFacturaCap")->setText(QStringLiteral("FV-77"));
         },
         "No se ha especificado el Valor de la Factura Capitada"},
        // The amount goes to four decimals: one that rounds to nothing is no value.
        {"capitated value below a ten-thousandth",
         [](TfrmBase* f) {
             find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
             find<TextEdit>(f, "edFacturaCap")->setText(QStringLiteral("FV-77"));
             ASSERT_EQ(typeAndLeave(f, "edValorCap", QStringLiteral("0.00004")), QString());
         },
         "No se ha especificado el Valor de la Factura Capitada"},
        {"filing 0", [](TfrmBase* f) { find<CalcEdit>(f, "edRemision")->setValue(0); },
         "No se ha especificado el número de Remisión"},
        {"negative filing", [](TfrmBase* f) { find<CalcEdit>(f, "edRemision")->setValue(-5); },
         "No se ha especificado el número de Remisión"},
    };
    for (const auto& c : cases) {
        TfrmBase* f = abrir();
        completo(f);
        c.set(f);
        EXPECT_EQ(generar(f), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 0) << c.name;
        EXPECT_EQ(calls("THospitalInf.GenerarRIPS").size(), 0) << c.name;
        f->Close();
    }
    EXPECT_FALSE(QFileInfo::exists(carpeta()));
}

TEST_F(RipsTest, TypedValuesAreLookedUp)
{
    TfrmBase* f = abrir();
    // A capitated contract under "Por Evento": told, taken, and its insurer filled in.
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "CAP9"), QString());
    EXPECT_EQ(messages.texts(), QStringList{"La modalidad del contrato es diferente a la Seleccionada"});
    EXPECT_EQ(find<LookupComboBox>(f, "dbContratoId")->Tag(), 42);
    EXPECT_EQ(find<LookupComboBox>(f, "dbEntidadId")->text(), QStringLiteral("EPS001"));
    EXPECT_EQ(find<LookupComboBox>(f, "dbEntidadId")->Tag(), 3);
    EXPECT_EQ(find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    // Under "Factura Multiusuario" no modality is compared.
    find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("M"));
    EXPECT_EQ(typeAndLeave(f, "dbContratoII", "CAP9"), QString());
    EXPECT_EQ(messages.texts().size(), 1);

    // Package 0 lets "Solo facturas Empaquetadas" be chosen; another package does not.
    reply("THospital.getPaqueteFact", Reply().table("result", {"PaqueteId:I"}, {{15}}));
    auto* solo = find<CheckBox>(f, "cbPaquete");
    EXPECT_TRUE(solo->isEnabled());
    EXPECT_EQ(typeAndLeave(f, "edPaquete", "15"), QString());
    EXPECT_EQ(lastParams("THospital.getPaqueteFact"), QStringList{"PaqueteId=15"});
    EXPECT_FALSE(solo->isEnabled());
    EXPECT_EQ(typeAndLeave(f, "edPaquete", "0"), QString());
    EXPECT_TRUE(solo->isEnabled());
    EXPECT_EQ(calls("THospital.getPaqueteFact").size(), 1);

    // "CON000" keeps the insurer typed.
    ASSERT_EQ(typeAndLeave(f, "dbEntidadId", "EPS777"),
              QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    find<LookupComboBox>(f, "dbEntidadId")->setEditValue(QStringLiteral("EPS777"));
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "CON000"), QString());
    EXPECT_EQ(find<LookupComboBox>(f, "dbEntidadId")->text(), QStringLiteral("EPS777"));
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "C999"), QStringLiteral("El contrato especificado no fue encontrado"));
    // A refused code keeps the focus until it is emptied.
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", QString()), QString());
    EXPECT_EQ(typeAndLeave(f, "dbSede", "S77"), QStringLiteral("La Sede especificada no es válida"));

}

// The provider code of the control file is the one the server gives for this run's site:
// a company reply without its row leaves the code out, never the previous run's code.
TEST_F(RipsTest, ACompanyReplyWithoutItsRowLeavesNoEarlierSitesCodeInTheControlFile)
{
    TfrmBase* f = abrir();
    ASSERT_TRUE(f);
    completo(f);
    ASSERT_EQ(typeAndLeave(f, "dbSede", "S01"), QString());
    EXPECT_EQ(generar(f), QStringList());
    ASSERT_TRUE(QString::fromLatin1(readAll(carpeta() + "/CT000123.txt")).startsWith(QStringLiteral("760010099,")));

    ASSERT_EQ(typeAndLeave(f, "dbSede", QString()), QString());
    fd::focus(find<QWidget>(f, "edRemision"));
    reply("THospital.getDatosEmpresa", Reply().value("Total", 0));
    EXPECT_EQ(generar(f), QStringList());
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList{"SedeId=0"});
    const QStringList ct = QString::fromLatin1(readAll(carpeta() + "/CT000123.txt")).split("\r\n");
    ASSERT_EQ(ct.size(), kTipos.size());
    for (const QString& line : ct)
        EXPECT_TRUE(line.startsWith(QLatin1Char(','))) << line.toStdString();
}

// A code refused when its box was left is checked again on Generar: no file is asked
// for a site, insurer or contract the user typed and the server refused.
TEST_F(RipsTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnGenerating)
{
    const struct {
        const char* box;
        const char* code;
        const char* message;
    } cases[] = {{"dbSede", "S77", "La Sede especificada no es válida"},
                 {"dbContratoII", "C999", "El contrato especificado no fue encontrado"}};
    for (const auto& c : cases) {
        TfrmBase* f = abrir();
        ASSERT_TRUE(f);
        completo(f);
        EXPECT_EQ(typeAndLeave(f, c.box, c.code), QString::fromUtf8(c.message)) << c.box;
        fd::focus(find<QWidget>(f, "edRemision"));   // the user goes on to another box
        EXPECT_TRUE(generar(f).contains(QString::fromUtf8(c.message))) << c.box;
        f->Close();
    }
    EXPECT_TRUE(calls("THospitalInf.GenerarRIPS").isEmpty());
}

TEST_F(RipsTest, AContractNumberIsOnePlainFolder)
{
    TfrmBase* f = abrir();
    ASSERT_EQ(typeAndLeave(f, "dbContratoId", "A/B"), QString());
    find<CalcEdit>(f, "edRemision")->setValue(7);
    EXPECT_EQ(generar(f), QStringList());
    const QString dir = carpeta(QStringLiteral("EPS001/A_B"));
    EXPECT_TRUE(QFile::exists(dir + "/US000007.txt"));
    EXPECT_EQ(desktop.folders, QStringList{dir});
}

} // namespace

namespace {

TEST_F(RipsTest, TheDocumentTypePackageAndModalityAreChecked)
{
    reply("TContable.getTiposDocumento", Reply().table("result", {"TipoDocId:S4"}, {}));
    reply("THospital.getPaqueteFact", Reply().table("result", {"PaqueteId:I"}, {}));
    TfrmBase* f = abrir();
    EXPECT_EQ(typeAndLeave(f, "edTipoDocId", "XX"), QStringLiteral("El Tipo de Documento especificado no es válido"));
    EXPECT_EQ(lastParams("TContable.getTiposDocumento"), QStringList{"TipoDocId=XX"});
    find<LookupComboBox>(f, "edTipoDocId")->setEditValue(QString());
    EXPECT_EQ(typeAndLeave(f, "edPaquete", "77"), QStringLiteral("El Paquete especificado no existe"));
    find<CalcEdit>(f, "edPaquete")->setValue(0);

    // The capitated invoice is asked only under "Capitado", and emptied when the modality changes.
    auto* factura = find<TextEdit>(f, "edFacturaCap");
    auto* valor = find<CalcEdit>(f, "edValorCap");
    EXPECT_FALSE(factura->isEnabled());
    EXPECT_FALSE(valor->isEnabled());
    find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
    EXPECT_TRUE(factura->isEnabled());
    EXPECT_TRUE(valor->isEnabled());
    factura->setText(QStringLiteral("FV-77"));
    valor->setValue(1500.5);
    find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("E"));
    EXPECT_TRUE(factura->text().isEmpty());
    EXPECT_EQ(valor->Value(), 0.0);
    EXPECT_FALSE(factura->isEnabled());
}

// The capitated invoice's value goes to four decimals from what was typed, however the
// typed number falls in binary (0.00015 is a hair under it as a double).
TEST_F(RipsTest, TheCapitatedValueIsSentToFourDecimalsAsTyped)
{
    struct Case {
        const char* typed;
        double sent;
    };
    for (const Case& c : {Case{"1500.5", 1500.5}, Case{"0.00015", 0.0002}, Case{"2.12344", 2.1234}}) {
        TfrmBase* f = abrir();
        completo(f);
        find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
        find<TextEdit>(f, "edFacturaCap")->setText(QStringLiteral("FV-77"));
        ASSERT_EQ(typeAndLeave(f, "edValorCap", QLatin1String(c.typed)), QString()) << c.typed;
        fd::focus(find<QWidget>(f, "edRemision"));
        ASSERT_EQ(generar(f), QStringList()) << c.typed;
        const QList<QVariantMap> rows = fd::tableRows(calls("THospitalInf.GenerarRIPS").last().param("Params"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows.first().value("ValorCap").toDouble(), c.sent) << c.typed;
        EXPECT_EQ(rows.first().value("FvCapitada").toString(), QStringLiteral("FV-77")) << c.typed;
        f->Close();
    }
}

// The rows of the panel, top to bottom: the period's two dates and the invoice range on
// one row each, the capitated invoice and its value on a row each, and the packaged-only
// check on its own row under the package; the regimes listed in rows 21 pixels high.
TEST_F(RipsTest, TheBoxesSitOnTheirRows)
{
    TfrmBase* f = abrir();
    const auto at = [f](const char* name) {
        QWidget* w = find<QWidget>(f, name);
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout()->itemAt(0)->layout());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        if (grid && grid->indexOf(w) >= 0)
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return std::pair{row, column};
    };
    EXPECT_EQ(at("edFechaIni").first, at("edFechaFin").first);
    EXPECT_EQ(at("edDocumento").first, at("edDocFinal").first);
    EXPECT_EQ(at("cbPaquete"), std::pair(at("edPaquete").first + 1, 1));
    EXPECT_EQ(at("edFacturaCap"), std::pair(at("cbPaquete").first + 1, 1));
    EXPECT_EQ(at("edValorCap"), std::pair(at("edFacturaCap").first + 1, 1));
    EXPECT_EQ(at("edRemision"), std::pair(at("edValorCap").first + 1, 1));
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->ItemHeight(), 21);
}

} // namespace
