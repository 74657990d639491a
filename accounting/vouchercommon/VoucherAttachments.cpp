#include "accounting/vouchercommon/VoucherAttachments.h"

#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QBoxLayout>
#include <QPointer>
#include <QSplitter>

namespace VoucherSteps {

namespace {

const QString kFileKey = QStringLiteral("ArchivoId;ItemId");

QString field(TClientDataSet& AFiles, const QString& AName)
{
    return FormHelpers::fieldText(&AFiles, AName);
}

} // namespace

AttachmentsPane addAttachmentsPane(TfrmBase& AForm, QBoxLayout& ALayout, GridView& AList, GridView& AFiles,
                                   TDataSource& AFilesSource, Action* ANew, Action* AEdit, Action* ADelete)
{
    AttachmentsPane p;
    p.tvArchivos = &AFiles;
    p.dsArchivos = &AFilesSource;
    p.spArchivos = new QSplitter(Qt::Vertical, &AForm);
    p.spArchivos->setObjectName(QStringLiteral("spArchivos"));
    p.spArchivos->addWidget(&AList);
    p.pnArchivos = new QWidget(p.spArchivos);
    p.pnArchivos->setObjectName(QStringLiteral("pnArchivos"));
    auto* files = new QVBoxLayout(p.pnArchivos);
    files->setContentsMargins(0, 0, 0, 0);
    p.tbArchivos = new ToolBar(p.pnArchivos, QStringLiteral("tbArchivos"));
    p.tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
    DocumentList::addButton(*p.tbArchivos, ANew);
    DocumentList::addButton(*p.tbArchivos, AEdit);
    p.tbArchivos->addSeparator();
    DocumentList::addButton(*p.tbArchivos, ADelete);
    files->addWidget(p.tbArchivos);
    files->addWidget(&AFiles, 1);
    p.spArchivos->addWidget(p.pnArchivos);
    p.spArchivos->setStretchFactor(0, 3);
    p.spArchivos->setStretchFactor(1, 1);
    p.pnArchivos->setVisible(false);
    ALayout.addWidget(p.spArchivos, 1);
    p.tArchivo = new DeferredHide({p.pnArchivos}, 1000, &AForm);
    p.tArchivo->setObjectName(QStringLiteral("tArchivo"));
    return p;
}

void hideAttachmentsOnScroll(TClientDataSet& ARows, const AttachmentsPane& APane)
{
    ARows.AfterScroll = [panel = QPointer<QWidget>(APane.pnArchivos),
                         hide = QPointer<DeferredHide>(APane.tArchivo)](TClientDataSet&) {
        if (panel && hide && !panel->isHidden())
            hide->request();
    };
}

void showAttachments(TTCPClient& cn, const AttachmentsPane& APane, qint64 AAnexosId, TClientDataSet& AFiles,
                     TClientDataSet* AFields)
{
    APane.tArchivo->cancel();
    const FormHelpers::ScopeExit shown([&APane] {
        APane.pnArchivos->setVisible(true);
        APane.spArchivos->setSizes({APane.spArchivos->height() * 2 / 3, APane.spArchivos->height() / 3});
    });
    TTCPClientCall call(cn, QStringLiteral("getArchivosAdjuntos"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), int64_t(AAnexosId));
    call->getDataSet(&AFiles, AFields, QStringLiteral("result"), true);
    APane.dsArchivos->SetDataSet(&AFiles);
    APane.tvArchivos->setDataSource(APane.dsArchivos);
}

void openFocusedAttachment(TTCPClient& cn, const AttachmentsPane& APane, TClientDataSet& AFiles)
{
    if (!GridHaveRecords(APane.tvArchivos))
        return;
    openAttachment(cn, field(AFiles, QStringLiteral("ArchivoId")).toLongLong(), field(AFiles, QStringLiteral("ItemId")).toInt(),
                   field(AFiles, QStringLiteral("NombreArc")));
}

void describeAttachment(TfrmBase& AForm, const QString& ALibrary, TClientDataSet& AFiles)
{
    StringList params;
    params.add(QStringLiteral("ArchivoId=") + field(AFiles, QStringLiteral("ArchivoId")));
    params.add(QStringLiteral("ItemId=") + field(AFiles, QStringLiteral("ItemId")));
    const RowAnchor anchor(AFiles, kFileKey);
    FormHelpers::showModalForm(AForm, ALibrary, QStringLiteral("TfrmSupportRequestsArch"), params,
                               [&AFiles, anchor](StringList& r) { applyEditorRecord(AFiles, r, QStringLiteral("Archivo"), anchor); });
}

bool removeAttachment(TTCPClient& cn, TClientDataSet& AFiles)
{
    if (MessageDlg(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del documento Contable?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return false;
    const RowAnchor anchor(AFiles, kFileKey);
    {
        TTCPClientCall call(cn, QStringLiteral("EliminarArchivo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ArchivoId"), int64_t(field(AFiles, QStringLiteral("ArchivoId")).toLongLong()));
        call->AddParam(QStringLiteral("ItemId"), int64_t(field(AFiles, QStringLiteral("ItemId")).toLongLong()));
        call->ExecuteUpdate();
    }
    if (!anchor.relocate(AFiles))
        return false;
    AFiles.Delete();
    return true;
}

} // namespace VoucherSteps
