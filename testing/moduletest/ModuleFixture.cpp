#include "testing/moduletest/ModuleFixture.h"
#include "testing/moduletest/EditorDriving.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLibrary>
#include <QLineEdit>
#include <QTest>
#include <QSettings>
#include <QStandardPaths>

namespace moduletest {

void pointProgramAt(StandInServer& server, const QString& programFolder)
{
    ProgramFolder::setPath(programFolder);
    if (server.port() == 0)
        server.start();
    server.writeIni(getProgramIniFile());
}

std::unique_ptr<TdmBase> openSession(StandInServer& server, const QString& sessionId)
{
    server.addSession(sessionId);
    auto dm = std::make_unique<TdmBase>();
    dm->setSessionId(sessionId);
    dm->setSvrConn(dm->getConexion(QStringLiteral("client")));
    return dm;
}

QString builtModule(const QString& libraryName)
{
    const QString modules = QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules"));
    return ModuleLoader::findModule(modules, libraryName).value_or(QString());
}

QStringList loadBuiltModules()
{
    QStringList loaded;
    const QDir modules(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules")));
    for (const QFileInfo& f : modules.entryInfoList({QStringLiteral("*.bpl")}, QDir::Files, QDir::Name)) {
        // Freed with the application; the library stays loaded for the whole run.
        auto* lib = new QLibrary(f.absoluteFilePath(), qApp);
        lib->setLoadHints(QLibrary::ExportExternalSymbolsHint);
        if (lib->load())
            loaded << f.fileName();
        else
            ADD_FAILURE() << "no se pudo cargar " << f.fileName().toStdString() << ": " << lib->errorString().toStdString();
    }
    return loaded;
}

void linkBuildLibraries(const QString& programFolder)
{
    const QDir bin(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin")));
    const QDir target(programFolder);
    for (const QFileInfo& lib : bin.entryInfoList({QStringLiteral("lib*.so*")}, QDir::Files))
        if (!target.exists(lib.fileName()))
            QFile::link(lib.absoluteFilePath(), target.filePath(lib.fileName()));
}

void putSessionColumn(TClientDataSet& table, const QString& field, const QVariant& value)
{
    TFieldDefs defs;
    QVariantList row;
    if (table.Active()) {
        defs.Assign(table.FieldDefs());
        if (!table.IsEmpty())
            for (int i = 0; i < table.FieldCount(); ++i)
                row << table.Fields(i)->Value();
    }
    int at = defs.IndexOf(field);
    if (at < 0) {
        const int type = value.typeId();
        const TFieldType ft = type == QMetaType::Int ? ftInteger
                              : type == QMetaType::LongLong ? ftLargeint
                              : type == QMetaType::QDateTime || type == QMetaType::QDate ? ftDateTime
                                                                                        : ftString;
        defs.Add(field, ft, ft == ftString ? 250 : 0);
        at = defs.Count() - 1;
    }
    while (row.size() < defs.Count())
        row << QVariant();
    row[at] = value;
    table.Close();
    table.FieldDefs().Assign(defs);
    table.CreateDataSet();
    table.AppendRecord(row);
}

namespace {

QString sessionFor(const QString& library)
{
    const QString base = QFileInfo(library).completeBaseName().toUpper();
    return QStringLiteral("SID-") + (base.isEmpty() ? QStringLiteral("MODULE") : base);
}

} // namespace

ModuleFixture::ModuleFixture(QString libraryName) : library(std::move(libraryName)), sessionId(sessionFor(library)) {}

ModuleFixture::~ModuleFixture() = default;

void ModuleFixture::SetUp()
{
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(folder.isValid());
    // The user's settings (what forms keep per user) in the test's own folder: the same
    // tests running at once elsewhere on the machine must not read each other's values.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Modules")));
    if (!library.isEmpty()) {
        // Copied: the loader refuses links that leave the Modules folder.
        const QString built = builtModule(library);
        ASSERT_FALSE(built.isEmpty()) << "no module built for " << library.toStdString();
        ASSERT_TRUE(QFile::copy(built, QDir(folder.filePath(QStringLiteral("Modules"))).filePath(QFileInfo(built).fileName())))
            << built.toStdString();
        linkBuildLibraries(folder.path());
    }
    pointProgramAt(server, folder.path());
    dm = openSession(server, sessionId);
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    permisos(QStringLiteral("RUN=S,MOD=S,DEL=S,DSG=S,CON=S"));

    shell = std::make_unique<fd::TestShell>(dm.get(), [](const QString& lib, const QString& className) {
        ModuleLoader::ensureClass(lib, className, ProgramFolder::path(),
                                  [](const QString& c) { return FormRegistry::isRegistered(c); });
    });
    catalog = std::make_unique<fd::CatalogDriver>(*shell, library);
}

void ModuleFixture::TearDown()
{
    if (shell) {
        EXPECT_TRUE(shell->scriptErrors().isEmpty()) << shell->scriptErrors().join('\n').toStdString();
    }
    catalog.reset();
    shell.reset();
    fd::processEvents();
    dm.reset();
    server.stop();
    ProgramFolder::setPath(QString());
}

void ModuleFixture::sessionUser(int id)
{
    dm->svrParams().setValue(QStringLiteral("UsuarioId"), QString::number(id));
    TClientDataSet* s = dm->tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    s->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
    s->CreateDataSet();
    s->AppendRecord({1, id});
}

void ModuleFixture::addModule(const QString& libraryName)
{
    const QString built = builtModule(libraryName);
    ASSERT_FALSE(built.isEmpty()) << "no module built for " << libraryName.toStdString();
    const QString target = QDir(folder.filePath(QStringLiteral("Modules"))).filePath(QFileInfo(built).fileName());
    ASSERT_TRUE(QFile::exists(target) || QFile::copy(built, target)) << built.toStdString();
}

QString ModuleFixture::shipDesign(const QString& AModule, const QString& ACode)
{
    const QString name = ACode + QStringLiteral(".qrep");
    const QString built = QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR"))
                              .filePath(QStringLiteral("bin/Reportes/") + AModule + QLatin1Char('/') + name);
    const QString target = folder.filePath(QStringLiteral("Reportes/") + AModule + QLatin1Char('/') + name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    const bool copied = QFile::copy(built, target);
    EXPECT_TRUE(copied) << "no design built at " << built.toStdString();
    return copied ? target : QString();
}

TfrmBase* ModuleFixture::open(const QString& className, const QStringList& lines, const QString& lib)
{
    return shell->open(className, lines, lib.isNull() ? library : lib);
}

void ModuleFixture::onModal(const QString& className, std::function<void(TfrmBase&)> fn)
{
    shell->onModal(className, std::move(fn));
}

int ModuleFixture::pickList(const QString& className, const QStringList& lines, std::function<void(TfrmBase&)> keys,
                            bool& finished, QStringList& results, const QString& lib)
{
    finished = false;
    results.clear();
    onModal(className, std::move(keys));
    StringList params;
    params.add(QStringLiteral("RETURN=SI"));
    for (const QString& l : lines)
        params.add(l);
    TfrmBase* form = shell->createForm(lib.isNull() ? library : lib, className, &params,
                                      [&finished, &results](QObject*, StringList& r) {
                                          finished = true;
                                          for (int i = 0; i < r.count(); ++i)
                                              results << r[i];
                                      },
                                      nullptr);
    return form ? form->showModal() : -1;
}

bool ModuleFixture::leftOpenWhenTheOpenerFails(const QString& className, const QStringList& lines,
                                               const std::function<void(TfrmBase&)>& script, const QString& lib)
{
    bool open = true;
    onModal(className, [&](TfrmBase& f) {
        script(f);
        open = f.isVisible();
    });
    StringList params;
    for (const QString& l : lines)
        params.add(l);
    TfrmBase* form = shell->createForm(lib.isNull() ? library : lib, className, &params,
                                      [](QObject*, StringList&) {
                                          throw AppError(QStringLiteral("El llamador no pudo tomar el resultado."));
                                      },
                                      nullptr);
    if (form)
        form->showModal();
    fd::processEvents();
    return open;
}

const fd::TestShell::Request* ModuleFixture::request(const QString& className) const { return shell->last(className); }

QStringList ModuleFixture::params(const QString& className) const
{
    const auto* r = shell->last(className);
    return r ? r->params : QStringList();
}

QStringList ModuleFixture::results(const QString& className) const
{
    const auto* r = shell->last(className);
    return r ? r->results : QStringList();
}

Action* ModuleFixture::action(QObject* form, const QString& name)
{
    auto* a = fd::find<Action>(form, name);
    a->update();
    return a;
}

bool ModuleFixture::run(QObject* form, const QString& name)
{
    action(form, name);
    return fd::trigger(form, name);
}

void ModuleFixture::focusCell(GridView* grid, int row, const QString& column)
{
    int col = 0;
    if (!column.isEmpty())
        if (GridColumn* c = grid->columnByName(column))
            col = c->logicalIndex();
    const QModelIndex index = grid->model()->index(row, col);
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
}

void ModuleFixture::dblClickCell(GridView* grid, int row, const QString& column)
{
    focusCell(grid, row, column);
    // As the grid does on a data cell: the grid's handler first, then the cell's.
    if (grid->OnDblClick)
        guarded([&] { grid->OnDblClick(); });
    GridColumn* c = grid->columnByName(column);
    if (grid->OnCellDblClick && c)
        guarded([&] { grid->OnCellDblClick(c); });
    fd::processEvents();
}

int ModuleFixture::shownColumnsWidth(GridView* grid)
{
    int width = 0;
    for (GridColumn* c : grid->visibleColumns())
        width += c->Width();
    return width;
}

QVariant sentField(const StandInRequest& ARequest, const QString& AField, const QString& AParam)
{
    const QList<QVariantMap> rows = fd::tableRows(ARequest.param(AParam));
    if (rows.size() != 1 || !rows.first().contains(AField))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(AField);
}

QStringList rowsOf(TClientDataSet& ARows, const QStringList& AFields)
{
    QStringList out;
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        QStringList parts;
        for (const QString& f : AFields)
            parts << ARows.FieldByName(f)->AsString();
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

QString ModuleFixture::typeAndLeave(QObject* form, const QString& control, const QString& text)
{
    return moduletest::typeAndLeave(form, control, text);
}

QString typeAndLeave(QObject* form, const QString& control, const QString& text)
{
    auto* w = fd::find<QWidget>(form, control);
    DataEditor* ed = DataEditor::of(w);
    fd::focus(w);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // Emptied as the user does, by selecting the text and deleting it: the editor takes
        // the change, so leaving the box checks and posts it even when nothing is typed after.
        if (!line->isReadOnly() && !line->text().isEmpty()) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
        }
        line->clear();
    }
    fd::typeText(w, text);
    QString error;
    return ed && !ed->validateEdit(&error) ? error : QString();
}

QStringList comboTexts(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

void ModuleFixture::permisos(const QString& commaText)
{
    reply(QStringLiteral("TConsole.getPermisosPrg"), Reply().value(QStringLiteral("result"), commaText));
}

void ModuleFixture::expectDesignFollowsItsRight(std::initializer_list<DesignRight> forms, const QStringList& lines)
{
    ManualClock clock(naive::dateTime(2024, 3, 15, 10, 0));
    ScopedClock scoped(clock);
    for (const DesignRight& c : forms)
        for (const bool granted : {true, false}) {
            SCOPED_TRACE(std::string(c.form) + (granted ? " with DSG" : " without DSG"));
            // The options of a program are kept a minute: each run asks them afresh.
            clock.advanceSecs(180);
            server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
                      StandInReply::value(granted ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S,DSG=N")));
            auto* form = qobject_cast<ReportLauncherForm*>(open(QLatin1String(c.form), lines));
            ASSERT_TRUE(form) << messages.texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program));
            EXPECT_EQ(action(form, QStringLiteral("acDiseno"))->hasExecuteHandler(), granted);
            form->Close();
        }
}

void ModuleFixture::reply(const QString& classMethod, const QByteArray& json) { server.on(classMethod, json); }

QList<StandInRequest> ModuleFixture::calls(const QString& classMethod) const { return server.requests(classMethod); }

QStringList ModuleFixture::lastParams(const QString& classMethod) const
{
    const QList<StandInRequest> all = calls(classMethod);
    return all.isEmpty() ? QStringList() : all.last().paramLines();
}

QStringList ModuleFixture::lastParamNames(const QString& classMethod) const
{
    const QList<StandInRequest> all = calls(classMethod);
    return all.isEmpty() ? QStringList() : all.last().paramNames();
}

QStringList ModuleFixture::sentMethods(int from) const
{
    QStringList out;
    const QList<StandInRequest> all = server.requests();
    for (int i = from; i < all.size(); ++i)
        out << all[i].classMethod();
    return out;
}

QStringList ModuleFixture::programsAsked() const
{
    QStringList out;
    for (const StandInRequest& r : calls(QStringLiteral("TConsole.getPermisosPrg")))
        out << r.param(QStringLiteral("CodigoProg"));
    return out;
}

QVariantMap ModuleFixture::savedRecord(const QString& classMethod) const
{
    const QList<StandInRequest> all = calls(classMethod);
    if (all.isEmpty())
        return {};
    const QList<QVariantMap> rows = fd::tableRows(all.last().param(QStringLiteral("Registro")));
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

QStringList ModuleFixture::shownBy(QObject* form, const QString& actionName)
{
    messages.clear();
    fd::trigger(form, actionName);
    return messages.texts();
}

} // namespace moduletest
