// The PRED file against the stand-in: the regimes from the server in the list and the
// ticked ones sent quoted, the site, insurer, contracts, modality and invoices in the
// parameter record, the company asked for the site, the name from the tax id (10
// characters, cut from the end or filled with zeros behind) and the sending number
// (5 digits), the insurer's and contract's folders, the checks before a run, and the
// contract look-up that brings its insurer (not "CON000") and tells a different modality.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/FlatFileFixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class PredFilesTest : public moduletest::FlatFileFixture {
protected:
    PredFilesTest() : FlatFileFixture(QStringLiteral("PREDFILES.BPL")) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        reply("THospital.getRegimenes",
              Reply().table("result", {"NombreReg", "Regimen"}, {{"CONTRIBUTIVO", "C"}, {"SUBSIDIADO", "S"}, {"ESPECIAL", "E"}})
                  .json());
        siteInsurerAndDocumentType("MEDIMAS EPS");
        contract("C");
        server.on(QStringLiteral("THospitalInf.GenerarPlanoPRED"), body("1|900123456|00007\r\n"));
    }

    void contract(const char* modality)
    {
        reply("THospital.getContratoXNumero",
              Reply()
                  .table("result", {"ContratoId:I", "CodigoFdo", "EntidadId:I", "NombreFdo", "TipoCont"},
                         {{77, "EPS09", 41, "MEDIMAS CAPITA", modality}})
                  .json());
    }

    static QString pred(const QString& rest) { return downloads(QStringLiteral("PRED") + rest); }

};

TEST_F(PredFilesTest, OpensWithTheRegimesThePreviousMonthAndCareByEvent)
{
    ReportLauncherForm* f = launcher("TfrmPredFilesView");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Plano PRED - MediMas"));
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("dbEntidadId")));
    auto* regimes = fd::find<CheckComboBox>(f, "cbRegimen");
    ASSERT_EQ(regimes->ItemCount(), 3);
    EXPECT_EQ(regimes->ItemHeight(), 21);
    // The sending number is typed in a calculator box.
    EXPECT_TRUE(qobject_cast<CalcEdit*>(f->control(QStringLiteral("edEnvio"))));
    EXPECT_TRUE(regimes->checkedValues().isEmpty());
    EXPECT_EQ(f->editor(QStringLiteral("edTipoContrato"))->editValue().toString(), QStringLiteral("E"));
    const QDate first = naive::today().date().addMonths(-1);
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(first.year(), first.month(), 1));
    EXPECT_EQ(fd::find<QAbstractButton>(f, "btAceptar")->text(), QStringLiteral("&Generar"));
}

TEST_F(PredFilesTest, SendsEveryParameterAndSavesUnderTheInsurerAndContract)
{
    ReportLauncherForm* f = launcher("TfrmPredFilesView");
    ASSERT_TRUE(f);
    f->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    f->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbSede"), QStringLiteral("01")), QString());
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbContratoII"), QStringLiteral("CON000")), QString());
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    // "CON000" (care by event) names no insurer: the one typed stays.
    EXPECT_EQ(f->editor(QStringLiteral("dbEntidadId"))->displayValue().toString(), QStringLiteral("EPS01"));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edTipoDocId"), QStringLiteral("FV")), QString());
    f->editor(QStringLiteral("edDocumento"))->setEditValue(10);
    f->editor(QStringLiteral("edDocFinal"))->setEditValue(20);
    f->editor(QStringLiteral("edEnvio"))->setEditValue(7);
    fd::find<CheckComboBox>(f, "cbRegimen")->setCheckedValues({"C", "E"});
    const QString name = pred("/EPS01/9001234560-00007");
    touch(name + ".err");

    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList{"SedeId=3"});
    const QList<QVariantMap> rows =
        fd::tableRows(calls(QStringLiteral("THospitalInf.GenerarPlanoPRED")).last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& p = rows.first();
    EXPECT_EQ(p.value("SedeId").toInt(), 3);
    EXPECT_EQ(p.value("EntidadId").toInt(), 32);
    EXPECT_EQ(p.value("ContratoId").toInt(), 0);
    EXPECT_EQ(p.value("ContratoII").toInt(), 77);
    EXPECT_EQ(p.value("TipoContrato").toString(), QStringLiteral("E"));
    EXPECT_EQ(p.value("Regimen").toString(), QStringLiteral("'C','E'"));
    EXPECT_EQ(p.value("TipoDocId").toString(), QStringLiteral("FV"));
    EXPECT_EQ(p.value("Documento").toInt(), 10);
    EXPECT_EQ(p.value("DocFinal").toInt(), 20);
    EXPECT_EQ(contents(name + ".txt"), QByteArray("1|900123456|00007\r\n"));
    EXPECT_FALSE(QFile::exists(name + ".err"));
    EXPECT_EQ(modeOf(name + ".txt"), 0600u);
    EXPECT_EQ(desktop.folders, QStringList{pred("/EPS01")});

    // A contract typed as well: its folder below the insurer's; a long tax id keeps its first 10.
    contract("E");
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("CT001")), QString());
    company(QStringLiteral("1234567890123"));
    f->editor(QStringLiteral("edEnvio"))->setEditValue(123456);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_TRUE(QFile::exists(pred("/EPS09/CT001/1234567890-23456.txt")));
}

TEST_F(PredFilesTest, AContractOfAnotherModalityIsToldAndTakenWithItsInsurer)
{
    ReportLauncherForm* f = launcher("TfrmPredFilesView");
    ASSERT_TRUE(f);
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("CT001")), QString());
    EXPECT_EQ(messages.texts(), QStringList{"La modalidad del contrato es diferente a la Seleccionada"});
    EXPECT_EQ(f->editor(QStringLiteral("dbEntidadId"))->displayValue().toString(), QStringLiteral("EPS09"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("MEDIMAS CAPITA"));
    // The same modality: nothing told.
    contract("E");
    messages.clear();
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("CT002")), QString());
    EXPECT_TRUE(messages.texts().isEmpty());
    // A number not found is refused.
    reply("THospital.getContratoXNumero",
          Reply().table("result", {"ContratoId:I", "CodigoFdo", "EntidadId:I", "NombreFdo", "TipoCont"}, {}).json());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("ZZ")),
              QStringLiteral("El contrato especificado no fue encontrado"));
}

TEST_F(PredFilesTest, TheChecksBeforeARunAskNothing)
{
    ReportLauncherForm* f = launcher("TfrmPredFilesView");
    ASSERT_TRUE(f);
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la Entidad"});
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{QString::fromUtf8("No se ha especificado el número de envio")});
    fd::processEvents();
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("edEnvio")));
    f->edFechaIni->clear();
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la Fecha Inicial"});
    EXPECT_TRUE(calls("THospital.getDatosEmpresa").isEmpty());
    EXPECT_TRUE(calls("THospitalInf.GenerarPlanoPRED").isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
}

} // namespace
