#include "framework/formfoundation/attachments/DocumentFilesPane.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QBoxLayout>
#include <QPointer>
#include <QSplitter>

namespace {

const QString kFileKey = QStringLiteral("ArchivoId;ItemId");

QString field(TClientDataSet& AFiles, const QString& AName)
{
    return FormHelpers::fieldText(&AFiles, AName);
}

} // namespace

DocumentFilesPane::DocumentFilesPane(TfrmBase& AForm, QBoxLayout& ALayout, GridView& AList, GridView& AFiles,
                                     const QList<QAction*>& AActions)
    : tvArchivos(&AFiles)
{
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), &AForm);
    spArchivos = new QSplitter(Qt::Vertical, &AForm);
    spArchivos->setObjectName(QStringLiteral("spArchivos"));
    spArchivos->addWidget(&AList);
    pnArchivos = new QWidget(spArchivos);
    pnArchivos->setObjectName(QStringLiteral("pnArchivos"));
    auto* files = new QVBoxLayout(pnArchivos);
    files->setContentsMargins(0, 0, 0, 0);
    tbArchivos = new ToolBar(pnArchivos, QStringLiteral("tbArchivos"));
    tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
    for (QAction* a : AActions) {
        if (!a) {
            tbArchivos->addSeparator();
            continue;
        }
        DocumentList::addButton(*tbArchivos, a);
    }
    files->addWidget(tbArchivos);
    files->addWidget(&AFiles, 1);
    spArchivos->addWidget(pnArchivos);
    spArchivos->setStretchFactor(0, 3);
    spArchivos->setStretchFactor(1, 1);
    pnArchivos->setVisible(false);
    ALayout.addWidget(spArchivos, 1);
    tArchivo = new DeferredHide({pnArchivos}, 1000, &AForm);
    tArchivo->setObjectName(QStringLiteral("tArchivo"));
}

DocumentFilesPane::~DocumentFilesPane() = default;

bool DocumentFilesPane::isShown() const
{
    return pnArchivos && !pnArchivos->isHidden();
}

void DocumentFilesPane::hideOnScroll(TClientDataSet& ARows)
{
    ARows.AfterScroll = [panel = QPointer<QWidget>(pnArchivos), hide = QPointer<DeferredHide>(tArchivo)](TClientDataSet&) {
        if (panel && hide && !panel->isHidden())
            hide->request();
    };
}

void DocumentFilesPane::show(TTCPClient& ACn, qint64 AAnexosId, TClientDataSet& AFiles, TClientDataSet* AFields,
                             bool ASkipWithoutId)
{
    tArchivo->cancel();
    const FormHelpers::ScopeExit shown([this] {
        pnArchivos->setVisible(true);
        spArchivos->setSizes({spArchivos->height() * 2 / 3, spArchivos->height() / 3});
    });
    if (ASkipWithoutId && AAnexosId <= 0) {
        if (AFiles.Active())
            AFiles.EmptyDataSet();
        dsArchivos->SetDataSet(&AFiles);
        tvArchivos->setDataSource(dsArchivos);
        return;
    }
    TTCPClientCall call(ACn, QStringLiteral("getArchivosAdjuntos"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), int64_t(AAnexosId));
    // A reply without the files shows none: never those of the document shown before.
    takeReplyRows(call.client(), &AFiles, AFields, QStringLiteral("result"), true);
    dsArchivos->SetDataSet(&AFiles);
    tvArchivos->setDataSource(dsArchivos);
}

void DocumentFilesPane::openFocused(TTCPClient& ACn, TClientDataSet& AFiles) const
{
    if (!GridHaveRecords(tvArchivos))
        return;
    ServerFiles::openAttachment(ACn, field(AFiles, QStringLiteral("ArchivoId")).toLongLong(),
                                field(AFiles, QStringLiteral("ItemId")).toInt(), field(AFiles, QStringLiteral("NombreArc")));
}

void DocumentFilesPane::describe(TfrmBase& AForm, const QString& ALibrary, TClientDataSet& AFiles)
{
    StringList params;
    params.add(QStringLiteral("ArchivoId=") + field(AFiles, QStringLiteral("ArchivoId")));
    params.add(QStringLiteral("ItemId=") + field(AFiles, QStringLiteral("ItemId")));
    const DocumentList::RowAnchor anchor(AFiles, kFileKey);
    FormHelpers::showModalForm(AForm, ALibrary, QStringLiteral("TfrmSupportRequestsArch"), params, [&AFiles, anchor](StringList& r) {
        DocumentList::applyEditorRecord(AFiles, r, QStringLiteral("Archivo"), anchor);
    });
}

bool DocumentFilesPane::remove(TTCPClient& ACn, TClientDataSet& AFiles, const QString& AQuestion)
{
    if (MessageDlg(AQuestion, mtConfirmation, mbYesNo) != mrYes)
        return false;
    const DocumentList::RowAnchor anchor(AFiles, kFileKey);
    {
        TTCPClientCall call(ACn, QStringLiteral("EliminarArchivo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ArchivoId"), int64_t(field(AFiles, QStringLiteral("ArchivoId")).toLongLong()));
        call->AddParam(QStringLiteral("ItemId"), int64_t(field(AFiles, QStringLiteral("ItemId")).toLongLong()));
        call->ExecuteUpdate();
    }
    if (!anchor.relocate(AFiles))
        return false;
    AFiles.Delete();
    return true;
}
