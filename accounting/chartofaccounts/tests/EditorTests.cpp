// The account editor: the code proposed for a new account, the fields shown by level,
// class and type, the look-ups, the tax rates and the save.
#include "accounting/chartofaccounts/AccountRules.h"
#include "accounting/chartofaccounts/tests/ChartFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace coatest {
namespace {

class AccountEditorTest : public ChartFixture {
protected:
    CatalogEditorForm* editor(int operacion, const QString& cuentaId = QStringLiteral("110505.01"))
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmChartOfAccountsEdit"),
                 {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("CuentaId=") + cuentaId}));
    }
    static QString campo(CatalogEditorForm* f, const QString& field)
    {
        return f->tbRegistro()->FieldByName(field)->AsString();
    }
    // The row of the first page's grid that holds the widget (-1 when none).
    static int rowOf(CatalogEditorForm* f, QWidget* w)
    {
        auto* grid = qobject_cast<QGridLayout*>(f->tsCaptura()->layout());
        const int index = grid && w ? grid->indexOf(w) : -1;
        if (index < 0)
            return -1;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        return row;
    }
    // Shown by the editor's rules (whichever page is in front).
    static bool visible(CatalogEditorForm* f, const QString& name)
    {
        QWidget* w = f->control(name);
        return w && !w->isHidden();
    }
};

TEST(AccountRulesTest, TheProposedCodeFollowsTheFocusedAccount)
{
    const struct {
        const char* source;
        const char* proposed;
    } cases[] = {{"110505", "110505.01"}, {"110505.07", "110505.08"}, {"110505.09", "110505.10"},
                 {"110505.1", "110505.2"}, {"1105", ""},              {"11050501", ""},
                 {"", ""},                 {"110505.99", ""},         {"110505.AB", "110505.01"}};
    for (const auto& c : cases)
        EXPECT_EQ(AccountRules::proposeCode(QLatin1String(c.source)), QLatin1String(c.proposed)) << c.source;
}

TEST(AccountRulesTest, TheLayoutFollowsLevelClassAndType)
{
    using AccountRules::layoutFor;
    // Class rules of detail accounts.
    EXPECT_TRUE(layoutFor(true, "510505.01", 0).ivaCosto);
    EXPECT_TRUE(layoutFor(true, "143505.01", 0).ivaCosto);
    EXPECT_FALSE(layoutFor(true, "130505.01", 0).ivaCosto);
    EXPECT_FALSE(layoutFor(false, "5105", 0).ivaCosto);
    EXPECT_TRUE(layoutFor(true, "310505.01", 0).corriente);
    EXPECT_FALSE(layoutFor(true, "410505.01", 0).corriente);
    EXPECT_TRUE(layoutFor(true, "410505.01", 0).deducible);
    EXPECT_FALSE(layoutFor(true, "810505.01", 0).deducible);
    // Type rules.
    const auto bank = layoutFor(true, "111005.01", 2);
    EXPECT_TRUE(bank.banco);
    EXPECT_FALSE(bank.impuesto);
    const auto tax = layoutFor(true, "240805.01", 5);
    EXPECT_TRUE(tax.impuesto);
    EXPECT_FALSE(tax.banco);
    EXPECT_FALSE(layoutFor(false, "2408", 5).impuesto);
    const auto cobrar = layoutFor(true, "130505.01", 3);
    EXPECT_TRUE(cobrar.cartera && cobrar.cobrar && cobrar.circular && !cobrar.pagar);
    const auto pagar = layoutFor(true, "220505.01", 4);
    EXPECT_TRUE(pagar.cartera && pagar.pagar && pagar.circular && !pagar.cobrar);
    EXPECT_TRUE(AccountRules::importOnOpen(true, "510505.01"));
    EXPECT_FALSE(AccountRules::importOnOpen(true, "130505.01"));
    EXPECT_TRUE(AccountRules::importOnTyped("143505.01"));
    EXPECT_FALSE(AccountRules::importOnTyped("1435"));
    EXPECT_FALSE(AccountRules::importOnTyped("510505.01"));
}

TEST(AccountRulesTest, RatesTravelAsDelimitedIds)
{
    EXPECT_EQ(AccountRules::conceptosValue({"3", "7"}), QStringLiteral(";3;7;"));
    EXPECT_EQ(AccountRules::conceptosValue({}), QString());
    EXPECT_TRUE(AccountRules::conceptoIn(";3;7;", "7"));
    EXPECT_FALSE(AccountRules::conceptoIn(";3;17;", "7"));
    EXPECT_FALSE(AccountRules::conceptoIn("", "3"));
}

TEST_F(AccountEditorTest, ANewAccountIsProposedFromTheFocusedOne)
{
    const struct {
        const char* source;
        int nivel;   // 1: the source is a detail account
        const char* proposed;
    } cases[] = {{"110505", 0, "110505.01"}, {"110505.07", 1, "110505.08"}, {"110505.09", 1, "110505.10"},
                 {"1105", 0, ""}, {"110505.99", 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        QVariantMap origen = cajaGeneral();
        origen["CuentaId"] = QLatin1String(c.source);
        origen["NivelCuenta"] = c.nivel ? QStringLiteral("D") : QStringLiteral("G");
        origen["Naturaleza"] = QStringLiteral("C");
        reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply(origen));
        CatalogEditorForm* f = editor(0, QLatin1String(c.source));
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableTipoImpt")), QStringList{QStringLiteral("CuentaId=") + c.source});
        const bool proposed = *c.proposed != 0;
        EXPECT_EQ(campo(f, "CuentaId"), QLatin1String(c.proposed));
        EXPECT_EQ(campo(f, "Naturaleza"), QStringLiteral("C"));
        EXPECT_EQ(campo(f, "NombreCuenta"), QString());
        EXPECT_EQ(campo(f, "NivelCuenta"), proposed ? QStringLiteral("D") : QString());
        // Type and flags come with a proposed code; otherwise the defaults stand.
        EXPECT_EQ(campo(f, "TipoCtaId"), proposed ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(campo(f, "Terceros"), proposed ? QStringLiteral("S") : QStringLiteral("N"));
        EXPECT_EQ(campo(f, "CtlCaja"), proposed ? QStringLiteral("S") : QStringLiteral("N"));
        EXPECT_EQ(campo(f, "TipoMovNIF"), proposed ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(campo(f, "Corriente"), QStringLiteral("X"));
        EXPECT_EQ(visible(f, "dbTipoCtaId"), proposed);
        EXPECT_TRUE(f->control("dbCuentaId")->isEnabled());
        // The caret waits at the end of the proposed code.
        EXPECT_EQ(find<QLineEdit>(f, QStringLiteral("dbCuentaId"))->cursorPosition(), int(qstrlen(c.proposed)));
        catalog->close(f);
    }
}

TEST_F(AccountEditorTest, TypingANewCodeSetsTheCostCentreAndShowsItsFields)
{
    QVariantMap grupo = cajaGeneral();
    grupo["CuentaId"] = QStringLiteral("1105");
    grupo["NivelCuenta"] = QStringLiteral("G");
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply(grupo));
    CatalogEditorForm* f = editor(0, QStringLiteral("1105"));
    EXPECT_FALSE(visible(f, "dbTipoCtaId"));
    EXPECT_FALSE(visible(f, "dbConcDIANId"));
    const struct {
        const char* code;
        const char* proyecto;
        bool detalle;
    } cases[] = {{"41", "S", false}, {"2105", "N", false}, {"1105.01", "N", true}, {"5105.01", "S", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(typeAndLeave(f, "dbCuentaId", QLatin1String(c.code)), QString());
        EXPECT_EQ(campo(f, "Proyecto"), QLatin1String(c.proyecto));
        EXPECT_EQ(visible(f, "dbTipoCtaId"), c.detalle);
        EXPECT_EQ(visible(f, "dbConcDIANId"), c.detalle);
        EXPECT_EQ(visible(f, "dbNombreDIAN"), c.detalle);
    }
    // An expense account shows its expense fields.
    EXPECT_TRUE(visible(f, "dbDeducible"));
    EXPECT_TRUE(visible(f, "dbIVACosto"));
    EXPECT_FALSE(visible(f, "dbCorriente"));
    // Modifying: the code is kept, the cost centre too.
    catalog->close(f);
    f = editor(1);
    EXPECT_FALSE(f->control("dbCuentaId")->isEnabled());
}

TEST_F(AccountEditorTest, TheLookUpsCheckTheirCodes)
{
    reply(QStringLiteral("TContable.getConceptoDIAN"), Reply().table("result", {"ConcDIANId:S5", "NombreDIAN"}, {}));
    reply(QStringLiteral("TContable.getGrupoNIF"),
          Reply().table("result", {"CodigoGrp:S5", "Nombregrp", "GrupoNifId:I"}, {{"G01", "EFECTIVO", 3}}));
    reply(QStringLiteral("TContable.getCuentaContableMin"),
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"110510.01", "CAJA NIIF"}}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{12, "ZAPATA Y CIA"}}));
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    CatalogEditorForm* f = editor(1);
    const auto page = [f](const char* sheet) { f->pcCaptura()->setCurrentWidget(find<TabSheet>(f, QLatin1String(sheet))); };

    // The counterpart shows only for a movement in another account.
    page("tsNiif");
    auto* behaviour = find<RadioGroup>(f, QStringLiteral("dbTipoMovNIF"));
    EXPECT_FALSE(visible(f, "dbCuentaNIF"));
    behaviour->button(3)->click();
    EXPECT_TRUE(visible(f, "dbCuentaNIF"));
    // It must be a detail account: refused before any call.
    EXPECT_EQ(typeAndLeave(f, "dbCuentaNIF", "1105"),
              QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContableMin")).isEmpty());
    EXPECT_EQ(typeAndLeave(f, "dbCuentaNIF", "110510.01"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableMin")), QStringList{"CuentaId=110510.01"});
    EXPECT_EQ(campo(f, "NombreCtaNIF"), QStringLiteral("CAJA NIIF"));
    EXPECT_EQ(typeAndLeave(f, "dbCodigogrp", "G01"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getGrupoNIF")), QStringList{"CodigoGrp=G01"});
    EXPECT_EQ(campo(f, "GrupoNifId"), QStringLiteral("3"));
    EXPECT_EQ(campo(f, "Nombregrp"), QStringLiteral("EFECTIVO"));
    // Emptied, a box takes the id and name it brought with it.
    const auto vaciar = [f](const char* box) {
        auto* line = find<QLineEdit>(f, QLatin1String(box));
        fd::focus(line);
        line->selectAll();
        fd::pressKey(line, Qt::Key_Backspace);
        QString error;
        EXPECT_TRUE(DataEditor::of(line)->validateEdit(&error)) << error.toStdString();
    };
    vaciar("dbCodigogrp");
    EXPECT_EQ(campo(f, "GrupoNifId"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "Nombregrp"), QString());
    behaviour->button(1)->click();
    EXPECT_FALSE(visible(f, "dbCuentaNIF"));

    page("tsCaptura");
    EXPECT_EQ(typeAndLeave(f, "dbConcDIANId", "9999"), QStringLiteral("El concepto especificado no es un concepto DIAN válido"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getConceptoDIAN")), QStringList{"ConcDIANId=9999"});

    page("tsOtros");
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "900"), QString());
    EXPECT_EQ(campo(f, "TerceroId"), QStringLiteral("12"));
    EXPECT_EQ(campo(f, "NombreTerc"), QStringLiteral("ZAPATA Y CIA"));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "1"), QStringLiteral("El Número de Identificación especificado no es válido"));
    vaciar("dbNumeroNit");
    EXPECT_EQ(campo(f, "NumeroNit"), QString());
    EXPECT_EQ(campo(f, "TerceroId"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "NombreTerc"), QString());
}

TEST_F(AccountEditorTest, TheThirdPartyIsPickedFromItsListAndCheckedOnLeaving)
{
    // The register's list, as another module: once per run.
    static const bool installed = picklists::installDouble(QStringLiteral("TfrmThirdPartyRegistryView"));
    (void)installed;
    picklists::script(QStringLiteral("TfrmThirdPartyRegistryView"), {"result=830500600"});
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "DROGUERIA SAS"}}));
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    CatalogEditorForm* f = editor(1);
    f->pcCaptura()->setCurrentWidget(find<TabSheet>(f, QStringLiteral("tsOtros")));
    fd::focus(f->control("dbNumeroNit"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).value(0), QStringList{"RETURN=SI"});
    EXPECT_EQ(campo(f, "NumeroNit"), QStringLiteral("830500600"));
    fd::focus(f->control("dbTipoDeuda"));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=830500600"});
    EXPECT_EQ(campo(f, "TerceroId"), QStringLiteral("44"));
    // From another box "Búsqueda ..." opens nothing.
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).size(), 1);
}

TEST_F(AccountEditorTest, TheNatureNamesTheDocumentsACarteraAccountTakes)
{
    QVariantMap cliente = cajaGeneral();
    cliente["CuentaId"] = QStringLiteral("130505.01");
    cliente["TipoCtaId"] = 3;
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply(cliente));
    CatalogEditorForm* f = editor(1, QStringLiteral("130505.01"));
    auto* cartera = find<QCheckBox>(f, QStringLiteral("dbIndCartera"));
    EXPECT_TRUE(visible(f, "dbIndCartera"));
    EXPECT_EQ(rowOf(f, cartera), rowOf(f, f->control(QStringLiteral("dbImpuestoId")))) << "on the tax type's row";
    EXPECT_EQ(cartera->text(), QStringLiteral("Permitir solo documentos de naturaleza Débito"));
    catalog->choose(*f, QStringLiteral("dbNaturaleza"), QStringLiteral("C"));
    EXPECT_EQ(cartera->text(), QStringLiteral("Permitir solo documentos de naturaleza Crédito"));
    // A receivable shows the FT003 fields, not the FT004 ones.
    EXPECT_TRUE(visible(f, "dbTipoDeuda"));
    EXPECT_TRUE(visible(f, "lbFT003"));
    EXPECT_FALSE(visible(f, "dbConcAcree"));
    EXPECT_TRUE(visible(f, "dbCorriente"));
    EXPECT_FALSE(visible(f, "dbCtlCaja"));
}

TEST_F(AccountEditorTest, ATaxAccountKeepsTheRatesItApplies)
{
    const QVariantMap iva = retencionCompras();
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"),
          registroReply(iva, {{3, "COMPRAS"}, {5, "SERVICIOS"}, {7, "HONORARIOS"}, {17, "ARRENDAMIENTOS"}}));
    reply(QStringLiteral("TContable.ActualizarCuenta"), Reply().table("result", kCuentaCols, {cuenta("240805.01", "RETENCION", 5)}));
    CatalogEditorForm* f = editor(1, QStringLiteral("240805.01"));
    auto* rates = find<CheckComboBox>(f, QStringLiteral("cbConceptos"));
    EXPECT_TRUE(visible(f, "dbImpuestoId"));
    EXPECT_TRUE(visible(f, "cbConceptos"));
    EXPECT_FALSE(visible(f, "dbCodigoBco"));
    // The stored rates are ticked, exactly those; building sends no rates request.
    EXPECT_EQ(rates->checkedValues(), (QStringList{"3", "7"}));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getConceptosImpto")).isEmpty());
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("Conceptos").toString(), QStringLiteral(";3;7;"));

    // Another tax type: its rates, none ticked; none ticked saves "".
    f = editor(1, QStringLiteral("240805.01"));
    rates = find<CheckComboBox>(f, QStringLiteral("cbConceptos"));
    reply(QStringLiteral("TContable.getConceptosImpto"),
          Reply().table("result", {"ConceptoId:I", "NombreCon"}, {{1, "GENERAL"}, {2, "REDUCIDA"}}));
    catalog->choose(*f, QStringLiteral("dbImpuestoId"), QStringLiteral("IVA"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getConceptosImpto")), QStringList{"ImpuestoId=IVA"});
    ASSERT_EQ(rates->ItemCount(), 2);
    EXPECT_TRUE(rates->checkedValues().isEmpty());
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("Conceptos").toString(), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("ImpuestoId").toString(), QStringLiteral("IVA"));

    // A bank type shows the bank fields, hides the tax; its account saves no rates.
    f = editor(1, QStringLiteral("240805.01"));
    catalog->choose(*f, QStringLiteral("dbTipoCtaId"), QStringLiteral("2"));
    EXPECT_TRUE(visible(f, "dbCodigoBco"));
    EXPECT_TRUE(visible(f, "dbCuentaNro"));
    EXPECT_TRUE(visible(f, "dbTipoCta"));
    EXPECT_FALSE(visible(f, "dbImpuestoId"));
    EXPECT_FALSE(visible(f, "cbConceptos"));
    // Side by side, on the tax type's row.
    QWidget* banco = f->control(QStringLiteral("dbCodigoBco"))->parentWidget();
    EXPECT_EQ(f->control(QStringLiteral("dbCuentaNro"))->parentWidget(), banco);
    EXPECT_EQ(f->control(QStringLiteral("dbTipoCta"))->parentWidget(), banco);
    EXPECT_EQ(rowOf(f, banco), rowOf(f, f->control(QStringLiteral("dbImpuestoId"))));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("Conceptos").toString(), QString());
}

// The rates of a tax type that could not be read are none: the ids ticked for the type
// before are not saved under the new one.
TEST_F(AccountEditorTest, RatesThatCouldNotBeReadLeaveNoneOfTheTypeBefore)
{
    const QVariantMap iva = retencionCompras();
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply(iva, {{3, "COMPRAS"}, {7, "HONORARIOS"}}));
    reply(QStringLiteral("TContable.ActualizarCuenta"), Reply().table("result", kCuentaCols, {cuenta("240805.01", "RETENCION", 5)}));
    server.on(QStringLiteral("TContable.getConceptosImpto"), StandInReply::exception(QStringLiteral("Sin conexión")));
    CatalogEditorForm* f = editor(1, QStringLiteral("240805.01"));
    auto* rates = find<CheckComboBox>(f, QStringLiteral("cbConceptos"));
    ASSERT_EQ(rates->checkedValues(), (QStringList{"3", "7"}));
    catalog->choose(*f, QStringLiteral("dbImpuestoId"), QStringLiteral("IVA"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getConceptosImpto")).size(), 1);
    EXPECT_TRUE(messages.texts().join(QLatin1Char('|')).contains(QStringLiteral("Sin conexión")));
    EXPECT_EQ(rates->ItemCount(), 0);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("ImpuestoId").toString(), QStringLiteral("IVA"));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("Conceptos").toString(), QString());
}

// A reading that brings no rates of the stored tax type shows none to tick: saving the
// account keeps the rates it applies, never widens them to every rate of the type.
TEST_F(AccountEditorTest, RatesTheReadingDidNotBringAreKept)
{
    const QVariantMap iva = retencionCompras();
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"),
          Reply()
              .table("result", kRegistroCols, {fd::rowOf(kRegistroCols, iva)})
              .table("TipoImpto", {"ImpuestoId:S5", "NombreTImp"}, {{"RETFTE", "RETENCION EN LA FUENTE"}})
              .table("TipoCuenta", {"TipoCtaId:I", "NombreTipCta"}, {{1, "CAJA"}, {5, "IMPUESTOS"}}));
    reply(QStringLiteral("TContable.ActualizarCuenta"), Reply().table("result", kCuentaCols, {cuenta("240805.01", "RETENCION", 5)}));
    CatalogEditorForm* f = editor(1, QStringLiteral("240805.01"));
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_TRUE(visible(f, "cbConceptos"));
    EXPECT_EQ(find<CheckComboBox>(f, QStringLiteral("cbConceptos"))->ItemCount(), 0);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarCuenta")).value("Conceptos").toString(), QStringLiteral(";3;7;"));
}

TEST_F(AccountEditorTest, TheBooksAndTheBudgetNameThePages)
{
    CatalogEditorForm* f = editor(1);
    auto* niif = find<TabSheet>(f, QStringLiteral("tsNiif"));
    auto* otros = find<TabSheet>(f, QStringLiteral("tsOtros"));
    auto* behaviour = find<RadioGroup>(f, QStringLiteral("dbTipoMovNIF"));
    EXPECT_EQ(niif->Caption(), QStringLiteral(" Normas Internacionales "));
    EXPECT_FALSE(otros->TabVisible());
    EXPECT_EQ(behaviour->button(4)->text(), QStringLiteral("Aplica unicamente a NIIF (Norma Internacional)"));
    catalog->close(f);

    session(QStringLiteral("N"));
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    f = editor(1);
    niif = find<TabSheet>(f, QStringLiteral("tsNiif"));
    EXPECT_EQ(niif->Caption(), QStringLiteral(" Otros Parámetros "));
    EXPECT_EQ(find<TabSheet>(f, QStringLiteral("tsOtros"))->Caption(), QStringLiteral(" Otros parámetros "));
    EXPECT_TRUE(find<TabSheet>(f, QStringLiteral("tsOtros"))->TabVisible());
    EXPECT_EQ(find<RadioGroup>(f, QStringLiteral("dbTipoMovNIF"))->button(4)->text(),
              QStringLiteral("Aplica unicamente a Fiscal (Norma Colombiana)"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbCuentaNIF"))->text(), QStringLiteral("Cuenta &Fiscal :"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreNIF"))->text(), QStringLiteral("Nombre Fiscal :"));
}

TEST_F(AccountEditorTest, AcceptChecksTheNameAndSavesTheRecord)
{
    reply(QStringLiteral("TContable.ActualizarCuenta"), Reply().table("result", kCuentaCols, {cuenta("110505.02", "CAJA MENOR")}));
    CatalogEditorForm* f = editor(0);
    EXPECT_EQ(campo(f, "CuentaId"), QStringLiteral("110505.02"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre de la Cuenta"));
    EXPECT_EQ(f->focusWidget(), f->control("dbNombreCuenta"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarCuenta")).isEmpty());
    catalog->type(*f, QStringLiteral("dbNombreCuenta"), QStringLiteral("caja menor"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarCuenta")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarCuenta")).last(), QStringLiteral("Operacion=0"));
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarCuenta"));
    EXPECT_EQ(saved.value("CuentaId").toString(), QStringLiteral("110505.02"));
    EXPECT_EQ(saved.value("NombreCuenta").toString(), QStringLiteral("CAJA MENOR"));
    EXPECT_EQ(saved.value("NivelCuenta").toString(), QStringLiteral("D"));
    const auto* done = request(QStringLiteral("TfrmChartOfAccountsEdit"));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->results.contains(QStringLiteral("Operacion=0")));
}

TEST_F(AccountEditorTest, DeleteOnlyConfirms)
{
    CatalogEditorForm* f = editor(2);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Cuenta Contable?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_FALSE(find<TabSheet>(f, QStringLiteral("tsNiif"))->isEnabled());
    EXPECT_TRUE(f->btAceptar()->isEnabled());
}

TEST_F(AccountEditorTest, WithoutTheRightToModifyTheAccountIsOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = editor(1);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled() && f->control("dbNombreCuenta")->isEnabled() &&
                 !DataEditor::of(f->control("dbNombreCuenta"))->editorReadOnly());
    EXPECT_FALSE(find<TabSheet>(f, QStringLiteral("tsNiif"))->isEnabled());
}

} // namespace
} // namespace coatest
