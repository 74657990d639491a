// Catalogue tables are checked, not trusted: a table that names a key it does not
// declare, leaves a parameter without a name or a source where it cannot be read, or
// repeats a control is refused with the reason, and a form made from it says so.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Tables fill their members by name: a positional fill does not compile.
static_assert(!std::is_constructible_v<CatalogCall, const char*>);
static_assert(!std::is_constructible_v<ColumnSpec, const char*, const char*, const char*>);
static_assert(!std::is_constructible_v<FieldSpec, const char*, const char*>);
static_assert(!std::is_constructible_v<Required, const char*, const char*, bool>);
static_assert(!std::is_constructible_v<PermissionGate, PermissionRule, ActionSet>);
static_assert(!std::is_constructible_v<CatalogListSpec::Pick, bool, const char*>);

CatalogListSpec soundList()
{
    return CatalogListSpec{
        .formClass = "TfrmSpecTestSala",
        .caption = "Salas",
        .editorClass = "TfrmSpecTestSalE",
        .contextKeys = {"SedeId"},
        .list = {.method = "getSalas", .params = {ctx("SedeId"), {"Params", dataset("tbParams")}, {"Ano", constant(0)}}},
        .columns = {{.objectName = "tvDatosCodigoSala", .field = "CodigoSala", .caption = "Código"}},
        .editorParams = {opLine(), ctxLine("SedeId"), rowLine("SalaId")},
        .keyFields = {"SalaId"},
        .resultName = "Sala",
        .gates = {{.rule = versioned("MEDICALAGENDA", "CTA", "ASG"), .withheld = Act::New}},
    };
}

CatalogEditorSpec soundEditor()
{
    return CatalogEditorSpec{
        .formClass = "TfrmSpecTestSalE",
        .caption = "Sala",
        .keys = {"SedeId", "SalaId"},
        .load = {.method = "getSala", .params = {ctx("SedeId"), ctx("SalaId")}},
        .fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :"},
                   {.objectName = "dbProc", .field = "CodigoProd", .kind = EditorKind::Lookup,
                    .lookup = "BuscarProcedimiento", .lookupParams = {{"SedeId", control("dbCodigoSala")}}}},
        .newDefaults = {{"SedeId", NewDefault::Key}},
        .required = {{.objectName = "dbCodigoSala", .message = "Falta el código"}},
        .saveMethod = "ActualizarSala",
        .resultName = "Sala",
    };
}

TEST(CatalogSpecCheck, SoundTablesPass)
{
    EXPECT_EQ(validateSpec(soundList()), SpecProblems{});
    EXPECT_EQ(validateSpec(soundEditor()), SpecProblems{});
}

TEST(CatalogSpecCheck, ListTablesAreRefusedWithTheReason)
{
    struct Case {
        const char* what;
        std::function<void(CatalogListSpec&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"undeclared key", [](CatalogListSpec& s) { s.list.params = {ctx("SedId")}; }, "clave SedId"},
        {"constant without name", [](CatalogListSpec& s) { s.list.params = {constant(1)}; }, "sin nombre"},
        {"row in the list call", [](CatalogListSpec& s) { s.list.params = {{"SalaId", rowField()}}; },
         "la fila enfocada"},
        {"repeated column",
         [](CatalogListSpec& s) { s.columns = {{.field = "Codigo"}, {.field = "Codigo"}}; }, "tvDatosCodigo repetido"},
        {"editor without key", [](CatalogListSpec& s) { s.keyFields = {}; }, "sin campos de clave"},
        {"pick without field", [](CatalogListSpec& s) { s.pick = {.supported = true}; }, "campo que devuelve"},
        {"detail without form",
         [](CatalogListSpec& s) { s.details = {{.name = "acDetalle", .caption = "Detalle"}}; }, "no da el formulario"},
        {"detail named like new", [](CatalogListSpec& s) { s.details = {{.name = "acNuevo", .formClass = "X"}}; },
         "acNuevo repetido"},
        {"versioned rule without suffix",
         [](CatalogListSpec& s) { s.gates = {{.rule = versioned("MEDICALAGENDA", "", "ASG")}}; }, "por versión"},
        {"no method", [](CatalogListSpec& s) { s.list.method.clear(); }, "método de la lista"},
    };
    for (const Case& c : cases) {
        CatalogListSpec spec = soundList();
        c.spoil(spec);
        const QString problems = validateSpec(spec).join(QLatin1Char('|'));
        EXPECT_TRUE(problems.contains(QString::fromUtf8(c.reason))) << c.what << ": " << problems.toStdString();
    }
}

TEST(CatalogSpecCheck, EditorTablesAreRefusedWithTheReason)
{
    struct Case {
        const char* what;
        std::function<void(CatalogEditorSpec&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"load key not declared", [](CatalogEditorSpec& s) { s.load.params = {ctx("Sala")}; }, "clave Sala"},
        {"repeated control",
         [](CatalogEditorSpec& s) {
             s.fields = {{.objectName = "dbA", .field = "A"}, {.objectName = "dbA", .field = "B"}};
         },
         "dbA repetido"},
        {"lookup reading a row",
         [](CatalogEditorSpec& s) {
             s.fields = {{.field = "P", .kind = EditorKind::Lookup, .lookup = "X", .lookupParams = {{"A", rowField()}}}};
         },
         "la fila enfocada"},
        {"default from an undeclared key", [](CatalogEditorSpec& s) { s.newDefaults = {{"TipoId", NewDefault::Key}}; },
         "clave TipoId"},
        {"save key not declared",
         [](CatalogEditorSpec& s) { s.saveParams = {{.src = SaveParam::Key, .name = "Grupo"}}; }, "clave Grupo"},
        {"required without message", [](CatalogEditorSpec& s) { s.required = {{.objectName = "dbCodigoSala"}}; },
         "no tiene mensaje"},
        {"no save method", [](CatalogEditorSpec& s) { s.saveMethod.clear(); }, "guarda el registro"},
        {"editor on an undeclared sheet",
         [](CatalogEditorSpec& s) { s.fields = {{.objectName = "dbA", .field = "A", .sheet = "tsOtra"}}; },
         "hoja tsOtra"},
        {"sheet inside a later sheet",
         [](CatalogEditorSpec& s) {
             s.sheets = {{.objectName = "tsA", .parent = "tsB", .pageControl = "pcA"}, {.objectName = "tsB"}};
         },
         "no la precede"},
        {"inner sheets under two page controls",
         [](CatalogEditorSpec& s) {
             s.sheets = {{.objectName = "tsA", .parent = "tsCaptura", .pageControl = "pcA"},
                         {.objectName = "tsB", .parent = "tsCaptura", .pageControl = "pcB"}};
         },
         "otro control de páginas"},
        {"inner page control named like the outer one",
         [](CatalogEditorSpec& s) { s.sheets = {{.objectName = "tsA", .parent = "tsCaptura", .pageControl = "pcCaptura"}}; },
         "pcCaptura repetido"},
    };
    for (const Case& c : cases) {
        CatalogEditorSpec spec = soundEditor();
        c.spoil(spec);
        const QString problems = validateSpec(spec).join(QLatin1Char('|'));
        EXPECT_TRUE(problems.contains(QString::fromUtf8(c.reason))) << c.what << ": " << problems.toStdString();
    }
}

TEST(CatalogSpecCheck, AFormOfAnUnsoundTableSaysWhyAndIsNotMade)
{
    CatalogListSpec list = soundList();
    list.list.params = {ctx("Sede")};
    try {
        CatalogListForm form(list);
        ADD_FAILURE() << "an unsound list was made";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("La definición del formulario TfrmSpecTestSala no es válida:")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(catalogSpecProblems().join('\n').contains(QStringLiteral("TfrmSpecTestSala: ")));

    CatalogEditorSpec editor = soundEditor();
    editor.keys = {};
    EXPECT_THROW(CatalogEditorForm form(editor), AppError);
}

} // namespace
