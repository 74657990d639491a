// The budget parameters: the year's row (a first one when the server has none), the
// counters taken by their codes' prefix, the signers looked up by code, the save, and the
// right it needs.
#include "budget/budgetitems/tests/BudgetItemsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace budgetitems {
namespace {

const QStringList kParamsCols{"FirmaDsp:I", "CodigoDsp:S20", "NombreDsp", "FirmaRes:I", "CodigoRes:S20", "NombreRes",
                              "FirmaPag:I", "CodigoPag:S20", "NombrePag", "FirmaPre:I", "CodigoPre:S20", "NombrePre",
                              "FirmaCon:I", "CodigoCon:S20", "NombreCon", "IndRadica:S1"};
const QStringList kContadorCols{"Codigo:S20", "ValorInt:I"};
const QStringList kUsuarioCols{"UsuarioId:I", "NombreUsr"};

QVariantList firmantes()
{
    return {7, "JGOMEZ", "JUAN GOMEZ", 8, "MLOPEZ", "MARIA LOPEZ", 0, "", "", 0, "", "", 0, "", "", "N"};
}

class Params : public BudgetItemsFixture {
protected:
    void SetUp() override
    {
        BudgetItemsFixture::SetUp();
        reply("TPresupto.getParamsEmpresaPres",
              Reply()
                  .table("result", kParamsCols, {firmantes()})
                  .table("Contador", kContadorCols, {{"DSP01", 120}, {"RSVX", 45}, {"PAG", 9}, {"ABC", 1}}));
    }
    CatalogEditorForm* openConf() { return catalog->openEditor(QStringLiteral("TfrmBudgetItemsConf")); }
    static QVariant value(CatalogEditorForm& ed, const char* field)
    {
        return ed.tbRegistro()->FieldByName(QLatin1String(field))->Value();
    }
};

TEST_F(Params, TheYearsRowTakesTheCountersByTheirCodesPrefix)
{
    CatalogEditorForm* ed = openConf();
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->Caption(), QStringLiteral("Parámetros Presupuesto"));
    EXPECT_EQ(lastParams("TPresupto.getParamsEmpresaPres"), QStringList{"Vigencia=2024"});
    EXPECT_EQ(value(*ed, "Vigencia").toInt(), 2024);
    EXPECT_EQ(value(*ed, "DisponId").toInt(), 120);
    EXPECT_EQ(value(*ed, "ReservaId").toInt(), 45);
    EXPECT_EQ(value(*ed, "DefPagoId").toInt(), 9);
    EXPECT_EQ(value(*ed, "IndRadica").toString(), QStringLiteral("N"));
    catalog->close(ed);

    // A year the server keeps nothing of: one row asking for filed invoices, no counters.
    reply("TPresupto.getParamsEmpresaPres",
          Reply().table("result", kParamsCols, {}).table("Contador", kContadorCols, {}));
    ed = openConf();
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->tbRegistro()->RecordCount(), 1);
    EXPECT_EQ(value(*ed, "IndRadica").toString(), QStringLiteral("S"));
    EXPECT_EQ(value(*ed, "Vigencia").toInt(), 2024);
    catalog->close(ed);
}

TEST_F(Params, SignersAreLookedUpByCodeAndAnEmptiedBoxLeavesNoSigner)
{
    CatalogEditorForm* ed = openConf();
    ASSERT_TRUE(ed);
    const int before = int(calls("TConsole.getUsuarioXCod").size());
    catalog->type(*ed, "dbCodigoRes", QString());
    EXPECT_EQ(value(*ed, "FirmaRes").toInt(), 0);
    EXPECT_EQ(value(*ed, "FirmaDsp").toInt(), 7);
    EXPECT_EQ(int(calls("TConsole.getUsuarioXCod").size()), before);

    reply("TConsole.getUsuarioXCod", Reply().table("result", kUsuarioCols, {}));
    EXPECT_EQ(typeAndLeave(ed, "dbCodigoPag", "NADIE"), QStringLiteral("El código de usuario especificado no fue encontrado."));
    reply("TConsole.getUsuarioXCod", Reply().table("result", kUsuarioCols, {{12, "ANA RUIZ"}}));
    EXPECT_EQ(typeAndLeave(ed, "dbCodigoCon", "ARUIZ"), QString());
    EXPECT_EQ(lastParams("TConsole.getUsuarioXCod"), QStringList{"CodigoUsr=ARUIZ"});
    EXPECT_EQ(value(*ed, "FirmaCon").toInt(), 12);
    EXPECT_EQ(value(*ed, "NombreCon").toString(), QStringLiteral("ANA RUIZ"));

    QVariantList stored = firmantes();
    stored[3] = 0;
    reply("TPresupto.ActualizarParamsEmpresaPres", Reply().table("result", kParamsCols, {stored}));
    catalog->type(*ed, "dbCodigoPag", QString());
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarParamsEmpresaPres"), QStringList{"Registro"});
    const QVariantMap sent = savedRecord("TPresupto.ActualizarParamsEmpresaPres");
    EXPECT_EQ(sent.value("FirmaRes").toInt(), 0);
    EXPECT_EQ(sent.value("FirmaCon").toInt(), 12);
    EXPECT_EQ(sent.value("DisponId").toInt(), 120);
    EXPECT_EQ(sent.value("Vigencia").toInt(), 2024);
}

// A counter is the number of the last document of its kind: typed with decimals or below
// zero it is refused on Aceptar, kept as typed, instead of being rounded or stored below 0.
TEST_F(Params, ACounterTypedWithDecimalsOrBelowZeroIsRefusedAsTyped)
{
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"dbDisponId", "12.5", "El consecutivo de Disponibilidad debe ser un número entero, cero o mayor"},
        {"dbReservaId", "-3", "El consecutivo de Registro Presupuestal debe ser un número entero, cero o mayor"},
        {"dbDefPagoId", "7.25", "El consecutivo de Definitiva Pago debe ser un número entero, cero o mayor"},
    };
    for (const auto& c : cases) {
        CatalogEditorForm* ed = openConf();
        ASSERT_TRUE(ed);
        QWidget* box = ed->requireControl(QLatin1String(c.box));
        auto* line = qobject_cast<QLineEdit*>(box);
        ASSERT_TRUE(line) << c.box;
        fd::focus(line);
        line->selectAll();
        fd::typeText(line, QLatin1String(c.typed));
        fd::clickButton(ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_TRUE(calls(QStringLiteral("TPresupto.ActualizarParamsEmpresaPres")).isEmpty()) << c.typed;
        EXPECT_EQ(line->text(), QLatin1String(c.typed)) << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), line) << c.typed;
        catalog->close(ed);
    }
    // A whole number, 0 included, is the counter's value.
    reply("TPresupto.ActualizarParamsEmpresaPres", Reply().table("result", kParamsCols, {firmantes()}));
    CatalogEditorForm* ed = openConf();
    ASSERT_TRUE(ed);
    auto* line = qobject_cast<QLineEdit*>(ed->requireControl(QStringLiteral("dbReservaId")));
    fd::focus(line);
    line->selectAll();
    fd::typeText(line, QStringLiteral("0"));
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(savedRecord("TPresupto.ActualizarParamsEmpresaPres").value("ReservaId"), QVariant(0));
}

// Stored, but answered without the row: the parameters close all the same, instead of
// staying open on a save a second Aceptar would send again.
TEST_F(Params, ASaveAnsweredWithoutTheRowClosesTheParametersOnce)
{
    QPointer<CatalogEditorForm> ed = openConf();
    ASSERT_TRUE(ed);
    reply("TPresupto.ActualizarParamsEmpresaPres", Reply().value("Total", 0));
    QString error;
    try {
        error = catalog->accept(*ed);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    fd::processEvents();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(calls("TPresupto.ActualizarParamsEmpresaPres").size(), 1);
    EXPECT_TRUE(ed.isNull() || !ed->isVisible());
}

TEST_F(Params, WithoutTheRightToModifyItemsTheyAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* ed = openConf();
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->btAceptar()->isEnabled());
    catalog->close(ed);
}

} // namespace
} // namespace budgetitems
