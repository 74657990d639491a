#include "framework/formfoundation/catalog/CatalogLoadActions.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QMenu>
#include <QPointer>

CatalogLoadSpec::~CatalogLoadSpec() = default;

SpecProblems validateSpec(const CatalogLoadSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.pasteCaption.isEmpty() || ASpec.importCaption.isEmpty())
        problems << QStringLiteral("la tabla de cargues no da los títulos de pegar e importar.");
    if (ASpec.importClass.isEmpty())
        problems << QStringLiteral("la tabla de cargues no da la clase del formulario de importación.");
    if (ASpec.import.method.isEmpty())
        problems << QStringLiteral("la tabla de cargues no da el método del servidor.");
    if (ASpec.resultName.isEmpty() || (ASpec.key.isEmpty() && !ASpec.appendAll))
        problems << QStringLiteral("la tabla de cargues no da el resultado o la llave de las filas.");
    if (ASpec.importProgram)
        if (const QString p = ruleProblem(*ASpec.importProgram); !p.isEmpty())
            problems << p;
    return problems;
}

CatalogLoadListForm::CatalogLoadListForm(const CatalogListSpec& AList, const CatalogLoadSpec& ALoads, QObject* AOwner)
    : CatalogLoadListForm(AList, catalogDefaultsAt(&AList), ALoads, AOwner)
{
}

CatalogLoadListForm::CatalogLoadListForm(const CatalogListSpec& AList, const CatalogDefaults& ADefaults,
                                         const CatalogLoadSpec& ALoads, QObject* AOwner)
    : CatalogListForm(AList, ADefaults, AOwner), FLoads(ALoads)
{
    refuseUnsoundTable(AList.formClass, validateSpec(FLoads));
    if (FLoads.importProgram)
        applyCatalogDefaults(*FLoads.importProgram, ADefaults);
}

CatalogLoadListForm::~CatalogLoadListForm() = default;

void CatalogLoadListForm::createActions()
{
    using FormHelpers::addAction;
    acPegar = addAction(*acManager, this, QStringLiteral("acPegar"), FLoads.pasteCaption, QStringLiteral("paste"));
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    // A clipboard that cannot be asked leaves the action as it was.
    acPegar->setUpdateHandler([this](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && loadsAllowed() && !tvDatos->isFilterRowFocused() &&
                         ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });
    acImportar = addAction(*acManager, this, QStringLiteral("acImportar"), FLoads.importCaption);
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && loadsAllowed()); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acPegar);
        tools->addAction(acImportar);
    }
}

QString CatalogLoadListForm::importLibrary() const
{
    TdmBase* dm = dmData();
    if (FLoads.importProgram && dm)
        return FLoads.importProgram->programCode(*dm);
    return editorLibrary();
}

void CatalogLoadListForm::acPegarExecute()
{
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TClientDataSet* stored = dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbCargue"), {}, {}, {}});
    TClientDataSet* refused = dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbTrabajo"), {}, {}, {}});
    QList<std::pair<QString, QVariant>> lead;
    for (const QString& key : FLoads.leadKeys)
        lead.append({key, ctx(key)});
    ServerImport::paste(*dmLocal->svrCont, FLoads.import, ClipboardService::instance(), lead, *stored, *refused);
    StringList results;
    results.addObject(FLoads.resultName, stored);
    CargueFinish(results);
}

void CatalogLoadListForm::acImportarExecute()
{
    StringList lines;
    for (const QString& key : FLoads.leadKeys)
        lines.add(key + QLatin1Char('=') + QString::number(ctx(key)));
    QPointer<CatalogLoadListForm> self(this);
    OpenNewForm(importLibrary(), FLoads.importClass, &lines,
                [self](QObject*, StringList& results) {
                    if (self)
                        self->CargueFinish(results);
                },
                true);
}

void CatalogLoadListForm::CargueFinish(StringList& AResults)
{
    TClientDataSet* stored = getClientDataSet(AResults, FLoads.resultName);
    if (!stored || !stored->Active() || stored->IsEmpty())
        return;
    tvDatos->BeginUpdate();
    struct End {
        GridView* grid;
        ~End() { grid->EndUpdate(); }
    } end{tvDatos};
    if (FLoads.appendAll) {
        for (stored->First(); !stored->Eof(); stored->Next())
            AppendRecordCDS(stored, tbDatos());
    } else {
        upsertRowsByKey(stored, tbDatos(), FLoads.key);
    }
    tvDatos->refresh();
    updateActions();
}

CatalogLoadListRegistrar::CatalogLoadListRegistrar(const CatalogListSpec& AList, const CatalogLoadSpec& ALoads)
{
    SpecProblems problems = validateSpec(AList);
    problems << validateSpec(ALoads);
    reportSpecProblems(AList.formClass, problems);
    const CatalogListSpec list = AList;
    const CatalogLoadSpec loads = ALoads;
    const QString origin = FormRegistry::originOf(this);
    FormRegistry::registerClass(
        AList.formClass,
        [list, loads, origin](QObject* owner) -> TfrmBase* {
            return new CatalogLoadListForm(list, catalogDefaults(origin), loads, owner);
        },
        origin);
}
