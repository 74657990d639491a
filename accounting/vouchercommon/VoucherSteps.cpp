#include "accounting/vouchercommon/VoucherSteps.h"

#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace VoucherSteps {

namespace {

ActionRow named(ActionRow ARow, const char* AName, const char* ACaption, const char* AImage, Qt::Key AKey)
{
    ARow.name = QLatin1String(AName);
    ARow.caption = QLatin1String(ACaption);
    ARow.image = QLatin1String(AImage);
    ARow.keys = {QKeySequence(AKey)};
    return ARow;
}

} // namespace

ActionRow closeAction(ActionRow ARow)
{
    return named(std::move(ARow), "acAsentar", "Cerrar Documento", "book", Qt::Key_F2);
}

ActionRow reopenAction(ActionRow ARow)
{
    return named(std::move(ARow), "acDesAsentar", "Abrir Documento", "unbook", Qt::Key_F3);
}

ToggleRow closeToggle(std::function<bool()> AIsClosed)
{
    return {.name = QStringLiteral("acContabilizar"),
            .first = QStringLiteral("acAsentar"),
            .second = QStringLiteral("acDesAsentar"),
            .secondState = QStringLiteral("CE"),
            .useSecond = std::move(AIsClosed)};
}

DocumentWindow buildDocumentWindow(TfrmBase& AForm, WindowSteps& ASteps, int AEditTag, ActionList*& AActions,
                                   ToolBar*& ABar, QLabel*& AState, LinkLabel*& AAttachment)
{
    DocumentWindow w;
    w.layout = new QVBoxLayout(&AForm);
    w.layout->setContentsMargins(0, 0, 0, 0);
    w.layout->setSpacing(0);
    AActions = new ActionList(&AForm);
    AActions->setObjectName(QStringLiteral("acManager"));
    WindowSteps* steps = &ASteps;
    DocumentActions::add(*AActions, &AForm,
                         {{.name = "acEditarDoc", .caption = "Editar Documento", .image = "edit", .tag = AEditTag,
                           .keys = {Qt::Key_F8}, .run = [steps] { steps->acEditarDocExecute(); }},
                          closeAction({.when = [steps] { return steps->isOpen() && steps->mayChangeState(); },
                                       .run = [steps] { steps->acAsentarExecute(); }}),
                          reopenAction({.when = [steps] { return steps->isClosed() && steps->mayChangeState(); },
                                        .run = [steps] { steps->acDesAsentarExecute(); }}),
                          {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::CTRL | Qt::Key_P},
                           .when = [steps] { return steps->isClosed(); }, .run = [steps] { steps->acImprimirExecute(); }}});
    DocumentActions::addToggles(*AActions, &AForm, {closeToggle([steps] { return steps->isClosed(); })});
    ABar = new ToolBar(&AForm, QStringLiteral("tbDocumento"));
    ABar->setWindowTitle(QStringLiteral("Documento"));
    DocumentActions::addBar(*ABar, *AActions,
                            {DocBar::button("acEditarDoc"), DocBar::separator(), DocBar::button("acContabilizar"),
                             DocBar::button("acImprimir")},
                            &AForm);
    w.layout->addWidget(ABar);
    w.pnDocumento = new QWidget(&AForm);
    w.pnDocumento->setObjectName(QStringLiteral("pnDocumento"));
    w.pnDocumento->setAutoFillBackground(true);
    QPalette white = w.pnDocumento->palette();
    white.setColor(QPalette::Window, Qt::white);
    w.pnDocumento->setPalette(white);
    w.layout->addWidget(w.pnDocumento);
    AState = new QLabel(w.pnDocumento);
    AState->setObjectName(QStringLiteral("lbEstado"));
    QFont big = AState->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    AState->setFont(big);
    AAttachment = new LinkLabel(QString(), w.pnDocumento, QStringLiteral("imAnexo"));
    AAttachment->setToolTip(QStringLiteral("Ver documento Soporte"));
    AAttachment->setCursor(Qt::PointingHandCursor);
    AAttachment->setVisible(false);
    QObject::connect(AAttachment, &LinkLabel::clicked, &AForm, guardedSlot([steps] { steps->imAnexoClick(); }));
    return w;
}

void showWindowImages(TdmBase* ADm, const ActionList& AActions, const QList<QAction*>& AMenus,
                      const QList<ToolBar*>& ABars, LinkLabel& AAttachment, QWidget& APages)
{
    FormHelpers::setActionImages(ADm, AActions, AMenus);
    if (ADm && ADm->ilImages) {
        for (ToolBar* bar : ABars)
            bar->setImages(ADm->ilImages);
        const int attach = ADm->getImageIndex(QStringLiteral("attach"));
        if (attach >= 0)
            AAttachment.setPixmap(ADm->ilImages->pixmap(attach));
        else
            AAttachment.setText(QStringLiteral("Anexo"));
    }
    const QString skin = Skins::currentSkin() + QStringLiteral("Main");
    if (Skins::isKnown(skin))
        Skins::applyTo(&APages, skin);
}

std::unique_ptr<SelectionDataset> documentSelection(const GridView& grid, TClientDataSet& list, bool holdsFll)
{
    auto docs = std::make_unique<SelectionDataset>(
        QStringLiteral("Documentos"),
        QList<TFieldDef>{{QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftLargeint}});
    // The reference is the focused row's state, read before any selected row.
    const auto sameState = DocumentList::sameState(
        list.Active() && !list.IsEmpty() ? list.FieldByName(QStringLiteral("Estado"))->AsString() : QString());
    const bool hasOrigin = list.Active() && list.FindField(QStringLiteral("OrigenId"));
    docs->fill(grid, SelectionDataset::Order::Shown, [&](const GridRecord& r) {
        sameState(r);
        if (!holdsFll && hasOrigin && VoucherRules::originNeedsFll(r.Values(QStringLiteral("OrigenId")).toInt()))
            throw AppError(TfrmBase::refusedRunMessage());
    });
    return docs;
}

void documentCall(TTCPClient& cn, const QString& AMethod, const QString& ATipoDocId, qint64 ADocumento,
                  TClientDataSet* AReply)
{
    TTCPClientCall call(cn, AMethod, QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    // The document's row as this call left it, or none: never the row of a call before.
    if (AReply)
        takeReplyTable(call.client(), AReply, nullptr, QStringLiteral("result"), true);
    else
        call->ExecuteUpdate();
}

bool deleteDocument(TTCPClient& cn, TClientDataSet& AList, const QString& AQuestion)
{
    const DocKey key = DocKey::ofRow(AList);
    const QString d = key.text();
    const QString question = !AQuestion.isEmpty()
                                 ? AQuestion
                                 : QStringLiteral("El documento ") + d + QStringLiteral(" será ELIMINADO definitivamente. ") +
                                       QStringLiteral("Confirma Eliminar el Documento ") + d + QLatin1Char('?');
    if (MessageService::instance().messageDlg(question, mtWarning, mbYesNo, mbNo) != mrYes)
        return false;
    const DocumentList::RowAnchor anchor(AList, kDocumentKey);
    documentCall(cn, QStringLiteral("EliminarDocumento"), key.tipoDocId, key.documento);
    if (anchor.relocate(AList))
        AList.Delete();
    return true;
}

QString reviveQuestion(const QString& AKey)
{
    return QStringLiteral("El documento ") + AKey + QStringLiteral(" será \"Revivido\". ") +
           QStringLiteral("Confirma reversar la anulación del documento ") + AKey + QLatin1Char('?');
}

bool attachSupport(TTCPClient& cn, TClientDataSet& AList, TClientDataSet& AReply)
{
    const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                      QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return false;
    const DocKey key = DocKey::ofRow(AList);
    const DocumentList::RowAnchor anchor(AList, kDocumentKey);
    // The reply's own row only: a reply that names none puts back no row of an earlier call.
    AReply.Close();
    {
        TTCPClientCall call(cn, QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
        const auto attached = ServerFiles::attachFile(call.client(), file);
        call->getDataSet(&AReply, nullptr, QStringLiteral("result"), true);
    }
    DocumentList::copyFirstRow(AReply, AList, anchor);
    return true;
}

bool applyHeader(const StringList& AResults, TClientDataSet& AHeader)
{
    TClientDataSet* doc = DocumentList::returnedRecord(AResults, QStringLiteral("Documento"));
    if (!doc || doc == &AHeader || !AHeader.Active() || AHeader.IsEmpty())
        return false;
    UpdateRecordCDS(doc, &AHeader, rcMod);
    return true;
}

void addColumns(GridView& AGrid, std::span<const GridColumnRow> AColumns)
{
    for (const GridColumnRow& c : AColumns)
        AGrid.addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
}

void readDocumentKey(const StringList& AParams, QString& ATipoDocId, qint64& ADocumento)
{
    ATipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    bool ok = false;
    ADocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        ADocumento = 0;
}

void setDocumentResults(TfrmBase& form, TClientDataSet* header)
{
    form.AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(header), true);
    form.AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

void applyLineResults(TfrmBase& form, const StringList& AResults, TClientDataSet& ALines,
                      const DocumentList::RowAnchor* AAnchor, TClientDataSet& AHeader)
{
    if (AResults.count() > 0) {
        if (AAnchor)
            DocumentList::applyEditorRecord(ALines, AResults, QStringLiteral("Registro"), *AAnchor);
        applyHeader(AResults, AHeader);
    }
    setDocumentResults(form, &AHeader);
}

} // namespace VoucherSteps
