// Permission keys of catalogue forms: which (program, option) a rule asks for each
// server generation, and gates removing execute handlers.
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CatalogVersionBelow, ComparesDottedNumbers)
{
    struct Case { const char* version; const char* limit; bool below; };
    const Case cases[] = {
        {"", "4.0", true},      {"3.0", "4.0", true},     {"3.99", "4.0", true},
        {"4.0", "4.0", false},  {"4.1", "4.0", false},    {"10.0", "4.0", false},
        {"4", "4.0", false},    {"4.0.1", "4.0", false},  {" 3.5 ", "4.0", true},
        {"abc", "4.0", true},   {"9.10", "9.9", false},   {"9.9", "9.10", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionBelow(QString::fromUtf8(c.version), QString::fromUtf8(c.limit)), c.below)
            << '"' << c.version << "\" vs \"" << c.limit << '"';
}

TEST(CatalogPermissionRule, ResolvesByServerGeneration)
{
    struct Case { const char* version; PermissionRule rule; const char* program; const char* option; };
    const Case cases[] = {
        {"3.0", byOption("SDE"), "HEALTHSETTINGS.BPL", "SDE"},
        {"", byOption("SDE"), "HEALTHSETTINGS.BPL", "SDE"},
        {"4.0", byOption("SDE"), "HEALTHSETTINGSSDE", "MOD"},
        {"4.1", byOption("SDE"), "HEALTHSETTINGSSDE", "MOD"},
        {"10.0", byOption("SDE"), "HEALTHSETTINGSSDE", "MOD"},
        {"3.0", byOption("MOD", "BENEFICIARIES"), "BENEFICIARIES.BPL", "MOD"},
        {"3.0", moduleWide(), "HEALTHSETTINGS.BPL", "MOD"},
        {"10.0", moduleWide(), "HEALTHSETTINGS.BPL", "MOD"},
        {"3.0", fixedRule("HEALTHSETTINGSCIN", "DEL"), "HEALTHSETTINGSCIN", "DEL"},
        {"10.0", fixedRule("GENERALSETTINGSREG", "MOD"), "GENERALSETTINGSREG", "MOD"},
        // The module's option, on the library below "4.0" and on the finer program code from "4.0".
        {"3.9", byOption("CTA", "MEDICALAGENDA"), "MEDICALAGENDA.BPL", "CTA"},
        {"4.0", byOption("CTA", "MEDICALAGENDA"), "MEDICALAGENDACTA", "MOD"},
        {"3.9", versioned("MEDICALAGENDA", "CTA", "ASG"), "MEDICALAGENDA.BPL", "ASG"},
        {"4.0", versioned("MEDICALAGENDA", "CTA", "ASG"), "MEDICALAGENDACTA", "ASG"},
        {"4.10", versioned("MEDICALAGENDA", "CTA", "ASG").withOption("DEL"), "MEDICALAGENDACTA", "DEL"},
        {"", versioned("TreasuryDocuments", "RC"), "TreasuryDocuments.BPL", "MOD"},
        {"4.9", versioned("TreasuryDocuments", "RC"), "TreasuryDocumentsRC", "MOD"},
        // A form variant: the option as given, on its own program from "4.0" when it has one.
        {"3.0", variant("SALESINVOICES", "DEV", "MOD"), "SALESINVOICES.BPL", "MOD"},
        {"3.99", variant("SALESINVOICES", "POS", "ETM"), "SALESINVOICES.BPL", "ETM"},
        {"4.0", variant("SALESINVOICES", "DEV", "MOD"), "SALESINVOICESDEV", "MOD"},
        {"10.0", variant("SALESINVOICES", "DEV", "CON"), "SALESINVOICESDEV", "CON"},
        {"10.0", variant("SALESINVOICES", "", "MOD"), "SALESINVOICES.BPL", "MOD"},
        {"", variant("HEALTHINVOICES", "FC", "ANL"), "HEALTHINVOICES.BPL", "ANL"},
    };
    for (const Case& c : cases) {
        TdmBase dm;
        dm.svrParams().setValue(QStringLiteral("VERSION"), QString::fromUtf8(c.version));
        const auto [prg, opt] = c.rule.resolve(dm);
        EXPECT_EQ(prg, QString::fromUtf8(c.program)) << c.version;
        EXPECT_EQ(opt, QString::fromUtf8(c.option)) << c.version;
    }
}

TEST(CatalogPermissionRule, AVariantNeedsAModuleAndAnOptionButNoSuffix)
{
    EXPECT_EQ(ruleProblem(variant("SALESINVOICES", "", "MOD")), QString());
    EXPECT_FALSE(ruleProblem(variant("", "POS", "MOD")).isEmpty());
    EXPECT_FALSE(ruleProblem(variant("SALESINVOICES", "POS", "")).isEmpty());
    EXPECT_EQ(variant("SALESINVOICES", "POS", "MOD").withOption("ETM").option, QStringLiteral("ETM"));
}

TEST(CatalogPermissionRule, WithholdingRemovesOnlyTheListedHandlers)
{
    QWidget form;
    ActionList list;
    for (const char* name : {"acNuevo", "acEditar", "acEliminar", "acFormulario", "acExcel"}) {
        Action* a = list.addAction(QString::fromUtf8(name), QString::fromUtf8(name), &form);
        a->setExecuteHandler([](Action&) {});
    }
    withholdActions(list, ActionSet(Act::New | Act::Delete, {QStringLiteral("acFormulario")}));
    EXPECT_FALSE(list.find(QStringLiteral("acNuevo"))->hasExecuteHandler());
    EXPECT_TRUE(list.find(QStringLiteral("acEditar"))->hasExecuteHandler());
    EXPECT_FALSE(list.find(QStringLiteral("acEliminar"))->hasExecuteHandler());
    EXPECT_FALSE(list.find(QStringLiteral("acFormulario"))->hasExecuteHandler());
    EXPECT_TRUE(list.find(QStringLiteral("acExcel"))->hasExecuteHandler());
    EXPECT_FALSE(list.find(QStringLiteral("acNuevo"))->isEnabled());
    // An action the form does not have is ignored.
    withholdActions(list, ActionSet(0, {QStringLiteral("acDiseno")}));

    // A gate that keeps the action's own enabling rule: it stays enabled and does nothing.
    Action* excel = list.find(QStringLiteral("acExcel"));
    excel->setEnabled(true);
    withholdActions(list, ActionSet(0, {QStringLiteral("acExcel")}), true);
    EXPECT_FALSE(excel->hasExecuteHandler());
    EXPECT_TRUE(excel->isEnabled());
    EXPECT_FALSE(excel->execute());
}

}  // namespace
