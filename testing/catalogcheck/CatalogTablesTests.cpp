// Every catalogue list and editor that the built modules register, opened the way the
// shell opens it against the stand-in serving the demo replies of testing/fixtures:
// each control, dataset and field its table names must exist. A table that names a
// column the reply lacks, a dataset the data module does not declare or a control the
// editor does not have fails here, for every module to come, without a test of its own.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/EditorOperations.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fd = formdriver;

const QString kSid = QStringLiteral("SID-CATALOGOS");

QString sourcePath(const QString& relative)
{
    return QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(relative);
}

bool hasField(TClientDataSet* ds, const QString& field)
{
    return ds && ds->FindField(field);
}

// What one form's check found, each line naming the form.
class Findings {
public:
    explicit Findings(QString form) : m_form(std::move(form)) {}
    void add(const QString& problem) { m_lines << m_form + QStringLiteral(": ") + problem; }
    void expectField(TClientDataSet* ds, const QString& field, const QString& what)
    {
        if (!field.isEmpty() && !hasField(ds, field))
            add(QStringLiteral("%1 nombra el campo %2, que %3 no tiene").arg(what, field,
                                                                           ds ? ds->objectName() : QStringLiteral("(ninguno)")));
    }
    const QStringList& lines() const { return m_lines; }

private:
    QString m_form;
    QStringList m_lines;
};

class CatalogTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        server.loadFixtures(sourcePath(QStringLiteral("testing/fixtures")));   // with every folder below
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, kSid);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
        shell = std::make_unique<fd::TestShell>(dm.get());
        messages.onUnscriptedDialog = [](const QString&, TMsgDlgType, TMsgDlgButtons) { return mrCancel; };
    }
    void TearDown() override
    {
        shell.reset();
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    // Opens the class as the shell does; the error text when it cannot be opened.
    template <class Form>
    Form* openAs(const QString& className, const QStringList& lines, QString& error)
    {
        try {
            TfrmBase* form = shell->open(className, lines);
            fd::processEvents();
            if (auto* typed = dynamic_cast<Form*>(form))
                return typed;
            error = QStringLiteral("no se abrió");
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        return nullptr;
    }

    QStringList checkList(const QString& className);
    QStringList checkEditor(const QString& className);

    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    std::unique_ptr<fd::TestShell> shell;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
};

QStringList CatalogTables::checkList(const QString& className)
{
    Findings found(className);
    QStringList lines;
    {
        std::unique_ptr<TfrmBase> probe(FormRegistry::create(className, nullptr));
        const CatalogListSpec& spec = static_cast<CatalogListForm*>(probe.get())->spec();
        for (const QString& key : spec.contextKeys)
            lines << key + QStringLiteral("=1");
    }
    QString error;
    CatalogListForm* list = openAs<CatalogListForm>(className, lines, error);
    if (!list) {
        found.add(QStringLiteral("no abre: ") + error);
        return found.lines();
    }
    const CatalogListSpec& spec = list->spec();
    TClientDataSet* rows = list->tbDatos();
    if (!rows->Active())
        found.add(QStringLiteral("la respuesta de %1 no trae \"result\"").arg(spec.list.method));

    // Datasets sent as parameters or lending their fields are the data module's own.
    std::unique_ptr<ModuleData> fresh(spec.dataModule ? spec.dataModule(nullptr) : new ModuleData(nullptr));
    QStringList declared;
    for (const CallParam& p : spec.list.params)
        if (p.from.kind == ParamSource::DataSet)
            declared << p.sourceName();
    if (!spec.list.fieldsTemplate.isEmpty())
        declared << spec.list.fieldsTemplate;
    for (const QString& name : declared)
        if (!fresh->dataset(name))
            found.add(QStringLiteral("nombra el dataset %1, que su módulo de datos no declara").arg(name));

    for (const auto& [reply, target] : spec.list.sides)
        if (!list->dataset(target)->Active())
            found.add(QStringLiteral("la respuesta de %1 no trae \"%2\"").arg(spec.list.method, reply));
    for (const ColumnSpec& c : spec.columns) {
        found.expectField(rows, c.field, QStringLiteral("la columna ") + c.objectName);
        if (!c.names.dataset.isEmpty()) {
            TClientDataSet* names = list->dataset(c.names.dataset);
            found.expectField(names, c.names.keyField, QStringLiteral("la columna ") + c.objectName);
            found.expectField(names, c.names.nameField, QStringLiteral("la columna ") + c.objectName);
        }
    }
    for (const QString& key : spec.keyFields)
        found.expectField(rows, key, QStringLiteral("la clave"));
    if (spec.pick.supported)
        found.expectField(rows, spec.pick.resultField, QStringLiteral("la selección"));
    auto checkLines = [&](const CallParams& params, const QString& what) {
        for (const CallParam& p : params)
            if (p.from.kind == ParamSource::RowField)
                found.expectField(rows, p.sourceName(), what);
    };
    checkLines(spec.editorParams, QStringLiteral("las líneas del editor"));
    for (const DetailAction& d : spec.details) {
        checkLines(d.params, QStringLiteral("las líneas de ") + d.name);
        if (!list->detailAction(d.name))
            found.add(QStringLiteral("no tiene la acción %1").arg(d.name));
    }
    for (const PermissionGate& g : spec.gates)
        for (const QString& name : g.withheld.actionNames())
            if (!list->acManager->find(name))
                found.add(QStringLiteral("un permiso retiene la acción %1, que la lista no tiene").arg(name));
    for (const QString& hide : spec.pick.hideColumns) {
        bool any = false;
        for (const ColumnSpec& c : spec.columns)
            any = any || c.objectName == hide || c.field == hide || c.caption == hide;
        if (!any)
            found.add(QStringLiteral("oculta en selección la columna %1, que no existe").arg(hide));
    }
    list->Free();
    return found.lines();
}

QStringList CatalogTables::checkEditor(const QString& className)
{
    Findings found(className);
    QStringList keys;
    {
        std::unique_ptr<TfrmBase> probe(FormRegistry::create(className, nullptr));
        for (const EditorKey& k : static_cast<CatalogEditorForm*>(probe.get())->spec().keys)
            keys << k.name + QStringLiteral("=1");
    }
    // Modify shows the record as loaded; new writes the table's defaults into it. An editor
    // that opens in some operations only is opened in those.
    for (const char* op : {"Operacion=1", "Operacion=0"}) {
        if (!editorOpensIn(className, TRecOperation(QByteArray(op).back() - '0')))
            continue;
        QString error;
        CatalogEditorForm* editor = openAs<CatalogEditorForm>(className, QStringList{QString::fromLatin1(op)} + keys, error);
        if (!editor) {
            found.add(QStringLiteral("no abre con %1: %2").arg(QString::fromLatin1(op), error));
            continue;
        }
        const CatalogEditorSpec& spec = editor->spec();
        TClientDataSet* rec = editor->tbRegistro();
        // An editor without behaviour loads no record, and a line editor's record is a copy
        // of the row its opener passes (none here): only their controls are there to check.
        const bool noRecord = spec.inert || spec.line.has_value();
        if (!rec->Active() && !noRecord)
            found.add(QStringLiteral("la respuesta de %1 no trae \"result\"").arg(spec.load.method));
        for (const FieldSpec& f : spec.fields) {
            const QString name = f.objectName.isEmpty() ? QStringLiteral("db") + f.field : f.objectName;
            if (!editor->control(name))
                found.add(QStringLiteral("no tiene el control %1").arg(name));
            if (noRecord)
                continue;
            // Another dataset of the form may be filled later (a page shown): its fields are
            // checked once it holds them.
            TClientDataSet* edited = f.dataset.isEmpty() ? rec : editor->dataset(f.dataset);
            if (edited == rec || edited->Active()) {
                found.expectField(edited, f.field, QStringLiteral("el control ") + name);
                found.expectField(edited, f.nameField, QStringLiteral("el control ") + name);
            }
            if (!f.source.dataset.isEmpty()) {
                TClientDataSet* items = editor->dataset(f.source.dataset);
                if (!items->Active())
                    found.add(QStringLiteral("las opciones de %1 vienen de %2, que no se llenó").arg(name, f.source.dataset));
                for (const QString& d : f.source.descFields)
                    found.expectField(items, d, QStringLiteral("las opciones de ") + name);
                found.expectField(items, f.source.valueField, QStringLiteral("las opciones de ") + name);
            }
            for (const CallParam& p : f.lookupParams)
                if (p.from.kind == ParamSource::Control && !editor->control(p.sourceName()))
                    found.add(QStringLiteral("la búsqueda de %1 lee el control %2, que no existe").arg(name, p.sourceName()));
        }
        for (const auto& [reply, target] : spec.load.sides)
            if (!editor->dataset(target)->Active())
                found.add(QStringLiteral("la respuesta de %1 no trae \"%2\"").arg(spec.load.method, reply));
        auto expectControl = [&](const QString& name, const QString& what) {
            if (!editor->control(name))
                found.add(QStringLiteral("%1 nombra el control %2, que no existe").arg(what, name));
        };
        for (const Required& r : spec.required)
            expectControl(r.objectName, QStringLiteral("un valor requerido"));
        for (const QString& name : spec.lockedOnModify)
            expectControl(name, QStringLiteral("el bloqueo al modificar"));
        for (const CodeCheck& c : spec.checks)
            if (QWidget* w = editor->control(c.objectName); !w || !DataEditor::of(w))
                found.add(QStringLiteral("la verificación de código nombra %1, que no es un editor").arg(c.objectName));
        for (const PickBinding& p : spec.picks)
            expectControl(p.objectName, QStringLiteral("una lista de selección"));
        for (const NewDefault& d : spec.newDefaults)
            found.expectField(rec, d.field, QStringLiteral("un valor inicial"));
        for (const SaveParam& p : spec.saveParams)
            if (p.src == SaveParam::Dataset && !editor->dataset(p.dataset.isEmpty() ? p.name : p.dataset))
                found.add(QStringLiteral("el guardado envía el dataset %1, que no existe").arg(p.name));
        editor->Free();
    }
    return found.lines();
}

TEST_F(CatalogTables, EveryRegisteredCatalogueOpensWithWhatItsTableNames)
{
    const QStringList modules = moduletest::loadBuiltModules();
    QStringList problems = catalogSpecProblems();
    int lists = 0;
    int editors = 0;
    for (const QString& className : FormRegistry::classNames()) {
        bool isList = false;
        bool isEditor = false;
        try {
            std::unique_ptr<TfrmBase> probe(FormRegistry::create(className, nullptr));
            isList = dynamic_cast<CatalogListForm*>(probe.get()) != nullptr;
            isEditor = dynamic_cast<CatalogEditorForm*>(probe.get()) != nullptr;
        } catch (const std::exception& e) {
            problems << className + QStringLiteral(": no se puede crear: ") + QString::fromUtf8(e.what());
            continue;
        }
        if (isList) {
            ++lists;
            problems << checkList(className);
        } else if (isEditor) {
            ++editors;
            problems << checkEditor(className);
        }
    }
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // A module with catalogues was built: the check ran over them.
    if (modules.contains(QStringLiteral("HealthSettings.bpl"))) {
        EXPECT_GT(lists, 0);
        EXPECT_GT(editors, 0);
    }
}

} // namespace
