// The settlement editor: a new settlement's date and the employee's contract in force, the
// apprentice warning, the required values in order, the liquidation with its error list
// saved and opened, the fixed employee on a re-liquidation, the void and the read-only
// editor without the right.
#include "payroll/contractsettlement/tests/SettlementFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QPushButton>

namespace cstest {
namespace {

class SettlementEditorTest : public SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        reply(QStringLiteral("TNomina.getLiquidacionYContrato"), registroYContrato({}, {}));
        reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {contrato(15)}));
        reply(QStringLiteral("TNomina.getCausaRetXCodigo"),
              Reply().table("result", {"CausalId:I", "NombreRet"}, {{3, "RENUNCIA VOLUNTARIA"}}));
    }
    CatalogEditorForm* openEditor(int AOperacion, int ALiquidaId)
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmContractSettlementLiqu"),
                 {QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("LiquidaId=%1").arg(ALiquidaId)}));
    }
    QStringList aceptar(TfrmBase* f)
    {
        return shownWhile([&] { fd::clickButton(f, QStringLiteral("btAceptar")); });
    }
    static QByteArray existente()
    {
        return registroYContrato({{40, 10, 77, "1040", QDateTime(QDate(2024, 3, 5), QTime()),
                                   QDateTime(QDate(2024, 2, 29), QTime()), "R01", 3, "RENUNCIA VOLUNTARIA", "", "AC"}},
                                 {contrato(10)});
    }
};

TEST_F(SettlementEditorTest, ANewSettlementNeedsItsValuesInOrderAndIsLiquidatedWithItsErrors)
{
    CatalogEditorForm* f = openEditor(0, 0);
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Liquidación de Contrato"));
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaLiq"))->AsDateTime().date(), QDate(2024, 3, 15));

    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Identificación del Empleado"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("1043")), QString());
    EXPECT_EQ(rec->FieldByName(QStringLiteral("ContratoId"))->AsInteger(), 15);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 77);
    EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("dbTipoNomId"))->currentText(), QStringLiteral("MENSUAL"));
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Fecha final del Contrato"});
    typeAndLeave(f, QStringLiteral("dbFechaFinal"), QStringLiteral("29/02/2024"));
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la causa del Retiro del Empleado"});
    EXPECT_TRUE(calls(QStringLiteral("TNomina.LiquidarContrato")).isEmpty());
    typeAndLeave(f, QStringLiteral("dbCausaRet"), QStringLiteral("R01"));
    EXPECT_EQ(rec->FieldByName(QStringLiteral("CausalId"))->AsInteger(), 3);

    const QByteArray errores("CONCEPTO 105 SIN CUENTA\r\n");
    StandInReply r = StandInReply::object(Reply().table("result", kLiquidaCols, {liquidacion(43, "AC")}).value("files", 1));
    r.files[QStringLiteral("Errores")] = errores;
    server.on(QStringLiteral("TNomina.LiquidarContrato"), r);
    QPointer<CatalogEditorForm> guard(f);
    EXPECT_EQ(aceptar(f), QStringList());
    const QVariantMap sent = savedRecord(QStringLiteral("TNomina.LiquidarContrato"));
    EXPECT_EQ(sent.value(QStringLiteral("ContratoId")).toInt(), 15);
    EXPECT_EQ(sent.value(QStringLiteral("CodigoRet")).toString(), QStringLiteral("R01"));
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.LiquidarContrato")).contains(QStringLiteral("Operacion=0")));
    const QString file = GetTempDirectory() + QStringLiteral("Liquidación_Contrato_1.txt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), errores);
    EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), file);
}

TEST_F(SettlementEditorTest, TheEmployeeNeedsAContractInForceAndApprenticesAreWarnedOf)
{
    CatalogEditorForm* f = openEditor(0, 0);
    ASSERT_TRUE(f);
    reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido o no tiene un Contrato de Trabajo Vigente"));
    for (const int tipo : {3, 4, 1}) {
        reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", kContratoCols, {contrato(15, tipo)}));
        QString refused;
        const QStringList shown = shownWhile([&] { refused = typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("1043")); });
        EXPECT_EQ(refused, QString()) << tipo;
        if (tipo == 1) {
            EXPECT_TRUE(shown.isEmpty()) << tipo;
            continue;
        }
        ASSERT_EQ(shown.size(), 1) << tipo;
        EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Advetencia: El Numero de Identificación especificado coincide")));
        EXPECT_EQ(messages.entries().back().buttons, TMsgDlgButtons(mbOK)) << tipo;
    }
    reply(QStringLiteral("TNomina.getCausaRetXCodigo"), Reply().table("result", {"CausalId:I", "NombreRet"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCausaRet"), QStringLiteral("X9")),
              QStringLiteral("La causa de retiro especificada no es válida"));
}

// The list passes the key of its focused settlement also for a new one: the new
// settlement starts without that settlement's employee, whose contract is not shown
// beside the empty identification.
TEST_F(SettlementEditorTest, ANewSettlementShowsNoContractOfTheSettlementFocusedInTheList)
{
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), existente());
    CatalogEditorForm* f = openEditor(0, 40);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->tbRegistro()->FieldByName(QStringLiteral("NumeroNit"))->AsString().isEmpty());
    TClientDataSet* contrato = f->dataset(QStringLiteral("tbContrato"));
    EXPECT_TRUE(!contrato->Active() || contrato->IsEmpty());
    EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("dbTipoNomId"))->Items().Count(), 0);

    // The employee typed brings his own contract in force.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("1043")), QString());
    ASSERT_FALSE(contrato->IsEmpty());
    EXPECT_EQ(contrato->FieldByName(QStringLiteral("ContratoId"))->AsInteger(), 15);
    EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("dbTipoNomId"))->currentText(), QStringLiteral("MENSUAL"));
}

// The cause of retirement is looked up into the table the stored settlement comes back in:
// a reply without the settlement hands the list no row, rather than the cause's.
TEST_F(SettlementEditorTest, ALiquidationAnsweredWithoutTheSettlementHandsBackNoRow)
{
    int rows = -1;
    auto* f = dynamic_cast<CatalogEditorForm*>(
        shell->open(QStringLiteral("TfrmContractSettlementLiqu"), {"Operacion=0", "LiquidaId=0"}, QString(),
                    [&](QObject*, StringList& AResults) {
                        TClientDataSet* handed = TfrmBase::getClientDataSet(AResults, QStringLiteral("Liquidacion"));
                        rows = handed && handed->Active() ? handed->RecordCount() : 0;
                    }));
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("1043")), QString());
    typeAndLeave(f, QStringLiteral("dbFechaFinal"), QStringLiteral("29/02/2024"));
    typeAndLeave(f, QStringLiteral("dbCausaRet"), QStringLiteral("R01"));
    reply(QStringLiteral("TNomina.LiquidarContrato"), Reply().value("Total", 0));
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TNomina.LiquidarContrato")).size(), 1);
    EXPECT_EQ(rows, 0);
}

TEST_F(SettlementEditorTest, AReliquidationKeepsTheEmployeeAndAVoidAsksNothing)
{
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), existente());
    CatalogEditorForm* f = openEditor(1, 40);
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getLiquidacionYContrato")), QStringList{"LiquidaId=40"});
    EXPECT_FALSE(f->control(QStringLiteral("dbTerceroId"))->isEnabled());
    reply(QStringLiteral("TNomina.LiquidarContrato"), unaLiquidacion(liquidacion(40, "AC", 9)));
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.LiquidarContrato")).contains(QStringLiteral("Operacion=1")));
    EXPECT_TRUE(desktop.opened.isEmpty());

    f = openEditor(3, 40);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Anular Liquidación de Contrato?"));
    EXPECT_FALSE(f->control(QStringLiteral("dbCausaRet"))->isEnabled());
    // Even a settlement missing what a liquidation needs is voided.
    f->tbRegistro()->Edit();
    f->tbRegistro()->FieldByName(QStringLiteral("CodigoRet"))->SetAsString(QString());
    f->tbRegistro()->Post();
    const int liquidadas = calls(QStringLiteral("TNomina.LiquidarContrato")).size();
    reply(QStringLiteral("TNomina.AnularLiqContrato"), unaLiquidacion(liquidacion(40, "AN", 9)));
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.AnularLiqContrato")), QStringList{"LiquidaId=40"});
    EXPECT_EQ(calls(QStringLiteral("TNomina.LiquidarContrato")).size(), liquidadas);
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmContractSettlementLiqu"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->results.contains(QStringLiteral("Operacion=1"))) << opened->results.join('|').toStdString();
}

// The server has stored the settlement when its error list cannot be brought: the
// editor still hands the stored row back and closes (accepting again would liquidate
// the contract a second time), and says that the list could not be read.
TEST_F(SettlementEditorTest, AnErrorListThatCannotBeBroughtStillEndsTheStoredSettlement)
{
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), existente());
    CatalogEditorForm* f = openEditor(1, 40);
    ASSERT_TRUE(f);
    StandInReply r = StandInReply::object(Reply().table("result", kLiquidaCols, {liquidacion(40, "AC", 9)}).value("files", 1));
    r.fault = StandInReply::Fault::CloseAfterReply;
    server.on(QStringLiteral("TNomina.LiquidarContrato"), r);
    QPointer<CatalogEditorForm> guard(f);
    const QStringList shown = aceptar(f);
    EXPECT_EQ(calls(QStringLiteral("TNomina.LiquidarContrato")).size(), 1);
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("lista de errores"))) << shown.first().toStdString();
    EXPECT_TRUE(!guard || !guard->isVisible());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmContractSettlementLiqu"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->results.contains(QStringLiteral("Operacion=1"))) << opened->results.join('|').toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SettlementEditorTest, AServerErrorKeepsTheEditorOpenWithWhatWasTyped)
{
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), existente());
    CatalogEditorForm* f = openEditor(1, 40);
    ASSERT_TRUE(f);
    typeAndLeave(f, QStringLiteral("dbDescripcion"), QStringLiteral("RETIRO ACORDADO"));
    server.on(QStringLiteral("TNomina.LiquidarContrato"), StandInReply::exception(QStringLiteral("SIN PERIODO ABIERTO")));
    const QStringList shown = aceptar(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("SIN PERIODO ABIERTO"))) << shown.first().toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(field(f->tbRegistro(), "Descripcion"), QStringLiteral("RETIRO ACORDADO"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SettlementEditorTest, WithoutTheRightNothingCanBeAccepted)
{
    permisos(QStringLiteral("RUN=S"));
    reply(QStringLiteral("TNomina.getLiquidacionYContrato"), existente());
    CatalogEditorForm* f = openEditor(1, 40);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    aceptar(f);
    EXPECT_TRUE(calls(QStringLiteral("TNomina.LiquidarContrato")).isEmpty());
}

TEST_F(SettlementEditorTest, PublicSectorCompaniesOfferTheirContractTypes)
{
    for (const char* flag : {"N", "S"}) {
        sessionRow(QStringLiteral("PresuptoOf"), QLatin1String(flag));
        CatalogEditorForm* f = openEditor(0, 0);
        ASSERT_TRUE(f);
        auto* tipos = fd::find<ImageComboBox>(f, QStringLiteral("dbTipoContrato"));
        QStringList values;
        for (int i = 0; i < tipos->Items().Count(); ++i)
            values << tipos->Items()[i].Value;
        EXPECT_EQ(values.join(','), QLatin1String(flag) == QLatin1String("S") ? QStringLiteral("1,2,3,4,5,11,6,7,8,9")
                                                                               : QStringLiteral("1,2,3,4,5,11"))
            << flag;
        f->Close();
    }
}

} // namespace
} // namespace cstest
