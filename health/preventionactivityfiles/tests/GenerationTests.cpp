// The 4505 and 202 flat files against the stand-in: the parameter record, the file's name
// from the end date, the company's tax id and the regime, the body and the list of errors
// saved under Descargas/DECRETO4505/<insurer> (an empty body saves neither and an old file
// of the name is gone), the folder opened, the required values in order and the contract
// of another insurer.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/FlatFileFixture.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class GenerationTest : public moduletest::FlatFileFixture {
protected:
    GenerationTest() : FlatFileFixture(QStringLiteral("PREVENTIONACTIVITYFILES.BPL")) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        company(QStringLiteral("800100200"));
        for (const char* find : {"THospital.getEntidadFind", "THospital.getContratoFind"})
            reply(QLatin1String(find), Reply().table("result", {"Codigo"}, {}).json());
        reply(QStringLiteral("THospital.getEntidadXCodigo"),
              Reply().table("result", {"FondoId:I", "CodigoFdo", "NombreFdo", "Estado"}, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS01")}},
                  Reply().table("result", {"FondoId:I", "CodigoFdo", "NombreFdo", "Estado"}, {{32, "EPS01", "SALUD UNO", "AC"}}));
        const QStringList cols{"ContratoId:I", "ContratoNro", "Objeto", "EntidadId:I"};
        reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table("result", cols, {}).json());
        for (const auto& [nro, entidad] : {std::pair{"C-32", 32}, std::pair{"C-40", 40}, std::pair{"CON000", 1}})
            server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QLatin1String(nro)}},
                      Reply().table("result", cols, {{entidad + 100, nro, "PYP", entidad}}));
        server.on(QStringLiteral("THospitalInf.GenerarRIPS4505"), generated("A|1\r\nA|2\r\n", "E|1\r\n"));
        server.on(QStringLiteral("THospitalInf.GenerarRIPS4505R"), generated("R|1\r\n", ""));
    }

    static StandInReply generated(const QByteArray& ABody, const QByteArray& AErrors)
    {
        StandInReply out = StandInReply::object(Reply().value("files", 2).json());
        out.files[QStringLiteral("Archivo")] = ABody;
        out.files[QStringLiteral("Errores")] = AErrors;
        return out;
    }

    // EPS01, March 2024, the regime; the contract when given.
    void fill(ReportLauncherForm* f, const char* ARegimen, const char* AContrato = nullptr)
    {
        ASSERT_EQ(typeAndLeave(f, "dbEntidadId", "EPS01"), QString());
        if (AContrato)
            ASSERT_EQ(typeAndLeave(f, "dbContratoId", QLatin1String(AContrato)), QString());
        f->edFechaIni->setDate(naive::dateTime(2024, 3, 1));
        f->edFechaFin->setDate(naive::dateTime(2024, 3, 31));
        f->editor(QStringLiteral("cbRegimen"))->setEditValue(QLatin1String(ARegimen));
    }

    static QString folder() { return downloads(QStringLiteral("DECRETO4505/EPS01")); }
};

TEST_F(GenerationTest, OpensOnThePreviousMonthAsTheResolutionAsks)
{
    ReportLauncherForm* f = launcher("TfrmPreventionActivityFilesRepr");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Generación de Archivos Decreto 4505"));
    EXPECT_EQ(f->pcInforme->tabText(0), QStringLiteral(" Generación archivos decreto 4505 "));
    EXPECT_EQ(fd::find<QAbstractButton>(f, "btAceptar")->text(), QStringLiteral("&Generar 4505"));
    const QDate first = naive::today().date().addMonths(-1);
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(first.year(), first.month(), 1));
    EXPECT_EQ(f->edFechaFin->Date().date(), QDate(first.year(), first.month(), first.daysInMonth()));
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("dbEntidadId")));
    // Top to bottom: the insurer, the contract, the period, the regime, the records and
    // the month only.
    const auto rowOf = [f](QWidget* w) {
        auto* grid = w ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr;
        int r = -1, c = 0, rs = 0, cs = 0;
        if (grid && grid->indexOf(w) >= 0)
            grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    QList<int> rows;
    for (const char* name : {"dbEntidadId", "dbContratoId", "edFechaIni", "cbRegimen", "edRegistros", "cbMesAct"})
        rows << rowOf(f->control(QLatin1String(name)));
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rowOf(f->edFechaFin), rowOf(f->edFechaIni));

    ReportLauncherForm* r = launcher("TfrmPreventionActivityFilesRepr", {"Informe=202"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Caption(), QStringLiteral("Archivo Plano Res. 202 de 2021"));
    EXPECT_EQ(r->pcInforme->tabText(0), QStringLiteral("Archivo Plano Res. 202 de 2021"));
    EXPECT_EQ(fd::find<QAbstractButton>(r, "btAceptar")->text(), QStringLiteral("&Generar 202"));
}

TEST_F(GenerationTest, SavesTheBodyAndItsErrorsUnderTheInsurersFolder)
{
    ReportLauncherForm* f = launcher("TfrmPreventionActivityFilesRepr");
    ASSERT_TRUE(f);
    fill(f, "S", "C-32");
    f->editor(QStringLiteral("edRegistros"))->setEditValue(250);
    fd::find<QAbstractButton>(f, "cbMesAct")->setChecked(true);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());

    const StandInRequest sent = calls(QStringLiteral("THospitalInf.GenerarRIPS4505")).constLast();
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("EntidadId")).toInt(), 32);
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("ContratoId")).toInt(), 132);
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("Registros")).toInt(), 250);
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("MesAct")).toString(), QStringLiteral("S"));
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaIni")).toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 1)));
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaFin")).toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 31)));

    const QString base = folder() + QStringLiteral("/SGD280RPED20240331NI000800100200S01");
    EXPECT_EQ(contents(base + QStringLiteral(".txt")), QByteArray("A|1\r\nA|2\r\n"));
    EXPECT_EQ(contents(base + QStringLiteral(".err")), QByteArray("E|1\r\n"));
    EXPECT_EQ(modeOf(base + QStringLiteral(".txt")), 0600u);
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(desktop.folders, QStringList{folder()});

    // The regime only names the file: the same parameters, another name.
    const QVariantMap first = formdriver::tableRows(sent.param(QStringLiteral("Params"))).value(0);
    fill(f, "C");
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const StandInRequest again = calls(QStringLiteral("THospitalInf.GenerarRIPS4505")).constLast();
    QVariantMap second = formdriver::tableRows(again.param(QStringLiteral("Params"))).value(0);
    second.insert(QStringLiteral("ContratoId"), first.value(QStringLiteral("ContratoId")));
    second.insert(QStringLiteral("Registros"), first.value(QStringLiteral("Registros")));
    second.insert(QStringLiteral("MesAct"), first.value(QStringLiteral("MesAct")));
    EXPECT_EQ(second, first);
    EXPECT_EQ(contents(folder() + QStringLiteral("/SGD280RPED20240331NI000800100200C01.txt")), QByteArray("A|1\r\nA|2\r\n"));
}

TEST_F(GenerationTest, AnEmptyBodyRemovesTheOldFilesAndSavesNothing)
{
    ReportLauncherForm* f = launcher("TfrmPreventionActivityFilesRepr", {"Informe=202"});
    ASSERT_TRUE(f);
    const QString base = folder() + QStringLiteral("/SGD280RPED20240331NI000800100200N01");
    touch(base + QStringLiteral(".txt"));
    touch(base + QStringLiteral(".err"));
    server.on(QStringLiteral("THospitalInf.GenerarRIPS4505R"), generated("", "E|1\r\n"));
    fill(f, "N");
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.GenerarRIPS4505R")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GenerarRIPS4505")).isEmpty());
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".txt")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".err")));
    EXPECT_EQ(desktop.folders, QStringList{folder()});

    // A body without errors: the body alone.
    server.on(QStringLiteral("THospitalInf.GenerarRIPS4505R"), generated("R|1\r\n", ""));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(contents(base + QStringLiteral(".txt")), QByteArray("R|1\r\n"));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".err")));
}

TEST_F(GenerationTest, TheRequiredValuesComeInOrderAndTheContractMustBeTheInsurers)
{
    ReportLauncherForm* f = launcher("TfrmPreventionActivityFilesRepr");
    ASSERT_TRUE(f);
    f->edFechaIni->clear();
    f->edFechaFin->clear();
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la entidad"});
    ASSERT_EQ(typeAndLeave(f, "dbEntidadId", "EPS01"), QString());
    EXPECT_EQ(f->nameLabel(QStringLiteral("dbEntidadId"))->text(), QStringLiteral("SALUD UNO"));
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la fecha inicial"});
    f->edFechaIni->setDate(naive::dateTime(2024, 3, 1));
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la fecha final"});
    f->edFechaFin->setDate(naive::dateTime(2024, 3, 31));
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado el regimen"});
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GenerarRIPS4505")).isEmpty());

    EXPECT_EQ(typeAndLeave(f, "dbEntidadId", "EPS99"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    ASSERT_EQ(typeAndLeave(f, "dbEntidadId", "EPS01"), QString());
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "C-40"), QStringLiteral("El Contrato no pertenece a la Entidad Seleccionada"));
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "X-1"), QStringLiteral("El contrato especificado no fue encontrado"));
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "CON000"), QString());
    EXPECT_EQ(typeAndLeave(f, "dbContratoId", "C-32"), QString());
    EXPECT_EQ(f->nameLabel(QStringLiteral("dbContratoId"))->text(), QStringLiteral("PYP"));
}

} // namespace
