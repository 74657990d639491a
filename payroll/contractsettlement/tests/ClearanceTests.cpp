// The clearance certificate: the settled contracts with their signature state and the
// certificate printable once all have signed, the signature status opened for the row
// (0 on an empty list) under the clearance program, a pending signature marked as not
// applicable and back after a question naming the area, the right that withholds it, and
// the print dialog whose button previews, whose print ends it and whose designer needs
// the design right.
#include "payroll/contractsettlement/tests/SettlementFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimeZone>

#include "platform/widgets/Editors.h"

namespace cstest {
namespace {

const QStringList kCntFirmaCols{"ContratoId:I", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                                "NombreRet",    "CausaEst:S3",   "Devengados:C", "Descuentos:C", "NetoPagar:C"};
const QStringList kFirmaCols{"contratoId:I", "registroId:I", "Cargo", "NombreUsr", "Estado:S2", "descripcion"};

QVariantList firma(int registro, const char* cargo, const QString& estado)
{
    return {10, registro, QString::fromUtf8(cargo), "JUAN GOMEZ", estado, "SIN PENDIENTES"};
}

class ClearanceTest : public SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        reply(QStringLiteral("TNomina.getLiquidacionesCntFirma"),
              Reply().table("result", kCntFirmaCols,
                            {{10, "1040", "EMPLEADO 40", "219", "AUXILIAR", "RENUNCIA", ".", 0, 0, 0},
                             {11, "1041", "EMPLEADO 41", "219", "AUXILIAR", "RENUNCIA", "FRM", 0, 0, 0}}));
        firmas({firma(1, "ALMACEN", "AC"), firma(2, "SISTEMAS", "CE"), firma(3, "CARTERA", "AN")});
        shipDesign(QStringLiteral("ContractSettlement"), QStringLiteral("CONTRACTSETTLEMENTFIRM"));
    }
    void firmas(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TNomina.getFirmasAprobadas"),
              Reply()
                  .table("result", kFirmaCols, rows)
                  .table("Liquidacion", kLiquidaCols, {liquidacion(40, "CE")})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    }
    CatalogListForm* openStatus()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementFird"), {"ContratoId=10"}));
    }
};

TEST_F(ClearanceTest, TheCertificateIsPrintableOnceEveryAreaSignedAndTheStatusOpensForTheRow)
{
    CatalogListForm* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementFirL")));
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Impresión de Paz y Salvo"));
    focus(list, QStringLiteral("ContratoId"), 10);
    EXPECT_FALSE(enabled(list, QStringLiteral("acImprimir")));
    focus(list, QStringLiteral("ContratoId"), 11);
    EXPECT_TRUE(enabled(list, QStringLiteral("acImprimir")));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const fd::TestShell::Request* status = request(QStringLiteral("TfrmContractSettlementFirD"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->library, QStringLiteral("CONTRACTSETTLEMENTFRL"));
    EXPECT_EQ(status->params, QStringList{"ContratoId=11"});
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CONTRACTSETTLEMENTFRL")));

    reply(QStringLiteral("TNomina.getLiquidacionesCntFirma"), Reply().table("result", kCntFirmaCols, {}));
    list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementFirL")));
    ASSERT_TRUE(list);
    EXPECT_FALSE(enabled(list, QStringLiteral("acImprimir")));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    EXPECT_EQ(request(QStringLiteral("TfrmContractSettlementFirD"))->params, QStringList{"ContratoId=0"});
}

TEST_F(ClearanceTest, ThePendingSignatureIsMarkedAfterAQuestionAndSignedOnesStay)
{
    CatalogListForm* f = openStatus();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFirmasAprobadas")), QStringList{"ContratoId=10"});
    EXPECT_EQ(f->headerValue(0)->text(), QStringLiteral("1040 - EMPLEADO 40"));
    struct Caso {
        int registro;
        const char* caption;
        bool on;
    };
    for (const Caso& c : {Caso{1, "No Aplica", true}, Caso{2, "Firmado", false}, Caso{3, "Pendiente", true}}) {
        focus(f, QStringLiteral("registroId"), c.registro);
        EXPECT_EQ(action(f, QStringLiteral("acNoaplica"))->text(), QString::fromUtf8(c.caption)) << c.registro;
        EXPECT_EQ(enabled(f, QStringLiteral("acNoaplica")), c.on) << c.registro;
    }

    focus(f, QStringLiteral("registroId"), 1);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acNoaplica")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma que la firma para ALMACEN no Aplica para el paz y salvo?"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.AprobarFirma")).isEmpty());

    reply(QStringLiteral("TNomina.AprobarFirma"), Reply().table("result", kFirmaCols, {firma(1, "ALMACEN", "AN")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acNoaplica")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.AprobarFirma")),
              (QStringList{"ContratoId=10", "RegistroId=1", "Estado=AN", "Descripcion=SIN PENDIENTES"}));
    EXPECT_EQ(field(f->tbDatos(), "Estado"), QStringLiteral("AN"));
    EXPECT_EQ(action(f, QStringLiteral("acNoaplica"))->text(), QStringLiteral("Pendiente"));

    reply(QStringLiteral("TNomina.AprobarFirma"), Reply().table("result", kFirmaCols, {firma(1, "ALMACEN", "AC")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acNoaplica")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma que la firma para ALMACEN es requerida para el paz y salvo?"));
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.AprobarFirma")).contains(QStringLiteral("Estado=AC")));
    EXPECT_EQ(field(f->tbDatos(), "Estado"), QStringLiteral("AC"));
}

TEST_F(ClearanceTest, WithoutTheRightTheSignaturesAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* f = openStatus();
    ASSERT_TRUE(f);
    for (const int registro : {1, 3}) {
        focus(f, QStringLiteral("registroId"), registro);
        EXPECT_FALSE(enabled(f, QStringLiteral("acNoaplica"))) << registro;
    }
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
}

TEST_F(ClearanceTest, TheButtonPreviewsThePrintEndsTheDialogAndTheDesignerNeedsTheRight)
{
    TfrmBase* f = open(QStringLiteral("TfrmContractSettlementFirI"), {"ContratoId=10"});
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    QPointer<TfrmBase> dialog(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Paz y Salvo"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbNombreTerc"))->text(), QStringLiteral("EMPLEADO 40"));
    QStringList menu;
    for (QAction* a : fd::find<QMenu>(f, "mnImprimir")->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Paz y Salvo", "Presentación Preliminar", "-", "Modificar Diseño"}));
    EXPECT_TRUE(enabled(f, QStringLiteral("acDiseno")));
    fd::trigger(f, QStringLiteral("acImprimir"));
    EXPECT_TRUE(dialog && dialog->isVisible());
    fd::trigger(f, QStringLiteral("acImprimirDoc"));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 2u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[1].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("CONTRACTSETTLEMENTFIRM"));
        EXPECT_EQ(e.dataSets, (QStringList{"Contrato", "Empresa", "Detalle"}));
    }

    clock->advanceSecs(121);
    permisos(QStringLiteral("RUN=S,MOD=S"));
    f = open(QStringLiteral("TfrmContractSettlementFirI"), {"ContratoId=10"});
    ASSERT_TRUE(f);
    EXPECT_FALSE(enabled(f, QStringLiteral("acDiseno")));
    EXPECT_TRUE(enabled(f, QStringLiteral("acPreliminar")));
}

TEST_F(ClearanceTest, TheClearanceSearchHasNoStateAndAnUnknownEmployeeIsRefused)
{
    CatalogListForm* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementFirL")));
    ASSERT_TRUE(list);
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    QString refused;
    bool estado = true;
    onModal(QStringLiteral("TfrmContractSettlementFinF"), [&](TfrmBase& f) {
        estado = f.findChild<QWidget*>(QStringLiteral("cbEstado")) != nullptr;
        refused = typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("ce555"));
        typeAndLeave(&f, QStringLiteral("edTerceroId"), QString());
        fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_FALSE(estado);
    EXPECT_EQ(refused, QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getTerceroXNit")).last().param(QStringLiteral("NumeroNit")),
              QStringLiteral("CE555"));
    EXPECT_EQ(results(QStringLiteral("TfrmContractSettlementFinF")), QStringList{"FECHAFIN=16/03/2024"});
    // Dates travel as seconds since the epoch of their day.
    EXPECT_EQ(moduletest::sentField(calls(QStringLiteral("TNomina.getLiquidacionesCntFirma")).last(),
                                    QStringLiteral("FechaFin"))
                  .toLongLong(),
              QDateTime(QDate(2024, 3, 16), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

} // namespace
} // namespace cstest
