#include "framework/formfoundation/attachments/AttachmentPanel.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/SafePath.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

AttachmentSpec::~AttachmentSpec() = default;

AttachmentSpec consoleFileSpec(const QString& ADeleteQuestion, FileLead ALead)
{
    AttachmentSpec spec;
    spec.listParams = {ctx("ArchivoId")};
    spec.columns = {{.field = "NombreArc", .caption = "Nombre del Archivo"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "ClasificaId", .caption = "Clasificación"},
                    {.field = "NombreUsr", .caption = "Cargado por"},
                    {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
                    {.field = "Tamano", .caption = "Tamaño", .format = "#,##0"}};
    if (ALead == FileLead::Wide)
        spec.columns = attachmentFileColumnsWideLead(QStringLiteral("tvArchivoTipo"));
    spec.deleteClass = QStringLiteral("TConsole");
    spec.deleteMethod = QStringLiteral("EliminarArchivo");
    spec.deleteQuestion = ADeleteQuestion;
    spec.describeLibrary = QStringLiteral("SUPPORTREQUESTS.BPL");
    spec.describeClass = QStringLiteral("TfrmSupportRequestsArch");
    return spec;
}

AttachmentPanel::AttachmentPanel(const AttachmentSpec& ASpec, QWidget* AParent) : QWidget(AParent), FSpec(ASpec)
{
    if (const SpecProblems problems = validateSpec(FSpec); !problems.isEmpty())
        throw AppError(specProblemsMessage(QStringLiteral("AttachmentPanel"), problems));
    setObjectName(QStringLiteral("pnArchivos"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acArchivos"));
    tbArchivos = new ToolBar(this, QStringLiteral("tbArchivos"));
    layout->addWidget(tbArchivos);
    tbArchivo = new TClientDataSet(QStringLiteral("tbArchivo"), this);
    FSource = new TDataSource(this);
    FSource->setObjectName(QStringLiteral("dsArchivo"));
    tvArchivo = new GridView(this, QStringLiteral("tvArchivo"));
    QList<ColumnSpec> columns = FSpec.columns.list();
    for (ColumnSpec& c : columns)
        if (c.width == 0)
            c.width = 120;
    addSpecColumns(*tvArchivo, columns, QStringLiteral("tvArchivo"));
    layout->addWidget(tvArchivo, 1);

    const auto rowRule = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow()); };
    const auto changeRule = [this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && hasRow() && (!mayChange || mayChange()));
    };
    if (!FSpec.addMethod.isEmpty()) {
        acAdjuntar = acManager->addAction(QStringLiteral("acAdjuntar"), QStringLiteral("Adjuntar Archivo"), this);
        acAdjuntar->setProperty("imageName", QStringLiteral("attach"));
        acAdjuntar->setExecuteHandler([this](Action&) {
            const QStringList files = MessageService::instance().getOpenFileNames(
                QStringLiteral("Adjuntar Archivo"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
            attachFiles(files);
        });
        acAdjuntar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        tbArchivos->addActionButton(acAdjuntar)->setObjectName(QStringLiteral("btAdjuntar"));
    }
    acAbrir = acManager->addAction(QStringLiteral("acAbrir"), QStringLiteral("Abrir"), this);
    acAbrir->setProperty("imageName", QStringLiteral("open"));
    acAbrir->setExecuteHandler([this](Action&) { openFocused(); });
    acAbrir->setUpdateHandler(rowRule);
    tbArchivos->addActionButton(acAbrir)->setObjectName(QStringLiteral("btAbrir"));
    if (!FSpec.describeClass.isEmpty()) {
        acEditarArc = acManager->addAction(QStringLiteral("acEditarArc"), QStringLiteral("Modificar Descripción"), this);
        acEditarArc->setProperty("imageName", QStringLiteral("edit"));
        acEditarArc->setExecuteHandler([this](Action&) { describeFocused(); });
        acEditarArc->setUpdateHandler(changeRule);
        tbArchivos->addActionButton(acEditarArc)->setObjectName(QStringLiteral("btEditarArc"));
    }
    if (!FSpec.deleteMethod.isEmpty()) {
        tbArchivos->addSeparator();
        acEliminar = acManager->addAction(QStringLiteral("acEliminar"), QStringLiteral("Eliminar"), this);
        acEliminar->setProperty("imageName", QStringLiteral("delete"));
        acEliminar->setExecuteHandler([this](Action&) { removeFocused(); });
        acEliminar->setUpdateHandler(changeRule);
        tbArchivos->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
    }
    tvArchivo->OnDblClick = [this] { openFocused(); };
}

AttachmentPanel::~AttachmentPanel()
{
    // The grid lets go of the rows before they go.
    tvArchivo->setDataSource(nullptr);
}

void AttachmentPanel::setContext(const QString& AName, const QVariant& AValue)
{
    FContext.insert(AName.toLower(), AValue);
}

TTCPClient& AttachmentPanel::connection() const
{
    if (!FConn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *FConn;
}

bool AttachmentPanel::hasRow() const
{
    return tbArchivo->Active() && !tbArchivo->IsEmpty() && tvArchivo->isFocusedRowDataRow();
}

void AttachmentPanel::addParams(TTCPClient& ACall, const CallParams& AParams) const
{
    for (const CallParam& p : AParams) {
        const QVariant v = p.from.kind == ParamSource::Context ? FContext.value(p.sourceName().toLower()) : p.from.value;
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            ACall.AddParam(p.name, int64_t(v.toLongLong()));
        else
            ACall.AddParam(p.name, v.toString());
    }
}

void AttachmentPanel::load()
{
    FSource->SetDataSet(nullptr);
    {
        TTCPClientCall call(connection(), FSpec.listMethod, FSpec.listClass);
        addParams(call.client(), FSpec.listParams);
        // A reply without the list shows no files: never those of the record before.
        takeReplyRows(call.client(), tbArchivo);
    }
    FSource->SetDataSet(tbArchivo);
    tvArchivo->setDataSource(FSource);
    acManager->updateNow();
}

void AttachmentPanel::attachFiles(const QStringList& APaths)
{
    if (FSpec.addMethod.isEmpty())
        return;
    TClientDataSet added(QStringLiteral("tbArchivoNuevo"));
    for (const QString& path : APaths) {
        {
            TTCPClientCall call(connection(), FSpec.addMethod, FSpec.addClass);
            addParams(call.client(), FSpec.addParams);
            auto file = ServerFiles::attachFile(call.client(), path, FSpec.addNames);
            // A file stored without its row back adds none: never the row of the file before.
            takeReplyTable(call.client(), &added, nullptr, QStringLiteral("result"), true);
        }
        if (added.Active() && !added.IsEmpty()) {
            if (!tbArchivo->Active())
                CreateFromDataSet(&added, tbArchivo);
            UpdateRecordCDS(&added, tbArchivo, rcAdd);
        }
    }
    if (!tbArchivo->Active())
        return;
    FSource->SetDataSet(tbArchivo);
    tvArchivo->setDataSource(FSource);
    acManager->updateNow();
}

QString AttachmentPanel::openFocused()
{
    if (!hasRow())
        return QString();
    TTCPClientCall call(connection(), FSpec.openMethod, FSpec.openClass);
    for (const QString& key : FSpec.keyFields)
        call->AddParam(key, int64_t(tbArchivo->FieldByName(key)->AsLargeInt()));
    if (!FSpec.nameField.isEmpty())
        return ServerFiles::downloadToTemp(call.client(), tbArchivo->FieldByName(FSpec.nameField)->AsString(),
                                           QStringLiteral("Archivo"), true);
    // The name comes with the reply: read it first, then the file.
    const QString name = call->getValueStr(QStringLiteral("Nombre"), true);
    return ServerFiles::downloadToTemp(call.client(), name, QStringLiteral("Archivo"), false);
}

bool AttachmentPanel::removeFocused()
{
    if (FSpec.deleteMethod.isEmpty() || !hasRow())
        return false;
    if (MessageService::instance().messageDlg(FSpec.deleteQuestion, mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    {
        TTCPClientCall call(connection(), FSpec.deleteMethod, FSpec.deleteClass);
        for (const QString& key : FSpec.keyFields)
            call->AddParam(key, int64_t(tbArchivo->FieldByName(key)->AsLargeInt()));
        call->ExecuteUpdate();
    }
    tbArchivo->Delete();
    acManager->updateNow();
    return true;
}

bool AttachmentPanel::describeFocused()
{
    if (FSpec.describeClass.isEmpty() || !FOpener || !hasRow())
        return false;
    StringList params;
    params.add(QStringLiteral("ArchivoId=") + tbArchivo->FieldByName(QStringLiteral("ArchivoId"))->AsString());
    params.add(QStringLiteral("ItemId=") + tbArchivo->FieldByName(QStringLiteral("ItemId"))->AsString());
    bool applied = false;
    QPointer<AttachmentPanel> self(this);
    FormHelpers::showModalForm(*FOpener, FSpec.describeLibrary, FSpec.describeClass, params,
                               [self, &applied](StringList& results) {
                                   if (!self || results.count() == 0)
                                       return;
                                   TfrmBase::UpdateRecordEdit(self->tbArchivo, results, QStringLiteral("Archivo"),
                                                              TfrmBase::getRecOperation(results));
                                   applied = true;
                               });
    if (self)
        tvArchivo->refresh();
    return applied;
}

SpecProblems validateSpec(const AttachmentSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.listMethod.trimmed().isEmpty() || ASpec.openMethod.trimmed().isEmpty())
        problems << QStringLiteral("la tabla de adjuntos no da el método de la lista o el de abrir.");
    if (ASpec.keyFields.isEmpty())
        problems << QStringLiteral("la tabla de adjuntos no da la clave de un archivo.");
    // The record's values are set by the form at run time: any name may be read.
    for (const CallParams* params : {&ASpec.listParams, &ASpec.addParams})
        for (const CallParam& p : *params)
            if (p.name.trimmed().isEmpty() ||
                (p.from.kind != ParamSource::Context && p.from.kind != ParamSource::Constant))
                problems << QStringLiteral("la tabla de adjuntos tiene un parámetro sin nombre o que no es un valor "
                                           "del registro ni una constante.");
    return problems;
}
