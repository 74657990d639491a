// What a module's catalogue tables leave out comes from the defaults the module
// declares: given members stay, fixed rules keep their program, and a module that
// declares nothing gets the kit's.
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

#include <gtest/gtest.h>

namespace {

const CatalogDefaults kGeneral{.library = "GENERALSETTINGS.BPL", .serverClass = "TConsole", .module = "GENERALSETTINGS"};

// A table of this test program: nothing declared defaults for it.
const CatalogListSpec kUndeclared{.formClass = "TfrmDefaultsProbe", .list = {.method = "getNada"}};

TEST(CatalogDefaultsTest, ListTablesTakeTheModulesValuesOnlyWhereTheyLeaveThemOut)
{
    CatalogListSpec spec{
        .formClass = "TfrmX",
        .serverClass = "TContable",
        .list = {.method = "getX"},
        .editorLibraryFromRule = byOption("ESP"),
        .gates = {{.rule = byOption("CIU"), .withheld = Act::New},
                  {.rule = fixedRule("GENERALSETTINGSEST", "MOD"), .withheld = Act::Delete},
                  {.rule = byOption("SUC", "OTRO"), .withheld = Act::Edit}},
        .details = {{.name = "acBarrios", .formClass = "TfrmB", .libraryFromRule = moduleWide()}},
    };
    applyCatalogDefaults(spec, kGeneral);
    EXPECT_EQ(spec.library, "GENERALSETTINGS.BPL");
    EXPECT_EQ(spec.serverClass, "TContable");
    EXPECT_EQ(spec.gates[0].rule.program, "GENERALSETTINGS");
    EXPECT_EQ(spec.gates[1].rule.program, "GENERALSETTINGSEST");
    EXPECT_EQ(spec.gates[2].rule.program, "OTRO");
    EXPECT_EQ(spec.details[0].libraryFromRule->program, "GENERALSETTINGS");
    EXPECT_EQ(spec.editorLibraryFromRule->program, "GENERALSETTINGS");

    CatalogEditorSpec editor{.formClass = "TfrmXE", .load = {.method = "getX"}, .saveMethod = "ActualizarX",
                             .saveClass = "TContable", .resultName = "X", .gate = byOption("CIU")};
    applyCatalogDefaults(editor, kGeneral);
    EXPECT_EQ(editor.load.cls, "TConsole");
    EXPECT_EQ(editor.saveClass, "TContable");
    EXPECT_EQ(editor.gate->program, "GENERALSETTINGS");
}

TEST(CatalogDefaultsTest, ModulesAreFoundByTheirFileAndTheKitAnswersForTheRest)
{
    EXPECT_EQ(catalogDefaults("Ninguno.bpl").library, "HEALTHSETTINGS.BPL");
    EXPECT_EQ(catalogDefaults("Ninguno.bpl").serverClass, "THospital");
    EXPECT_EQ(catalogDefaults("Ninguno.bpl").module, "HEALTHSETTINGS");
    EXPECT_EQ(catalogDefaultsAt(&kUndeclared).library, "HEALTHSETTINGS.BPL");

    // A member a module leaves empty is the kit's; the file name's case does not matter.
    registerCatalogDefaults("Probe.bpl", CatalogDefaults{.library = "PROBE.BPL", .module = "PROBE"});
    const CatalogDefaults d = catalogDefaults("PROBE.BPL");
    EXPECT_EQ(d.library, "PROBE.BPL");
    EXPECT_EQ(d.serverClass, "THospital");
    EXPECT_EQ(d.module, "PROBE");
    EXPECT_EQ(catalogDefaults(QString()).library, "HEALTHSETTINGS.BPL");
}

} // namespace
