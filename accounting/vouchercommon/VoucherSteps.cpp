#include "accounting/vouchercommon/VoucherSteps.h"

#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace VoucherSteps {

CloseActions addCloseActions(ActionList& list, QObject* owner, std::function<bool()> isClosed)
{
    CloseActions a;
    a.acAsentar = list.addAction(QStringLiteral("acAsentar"), QStringLiteral("Cerrar Documento"), owner);
    a.acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    a.acAsentar->setProperty("imageName", QStringLiteral("book"));
    a.acDesAsentar = list.addAction(QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Documento"), owner);
    a.acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    a.acDesAsentar->setProperty("imageName", QStringLiteral("unbook"));
    a.acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), a.acAsentar, a.acDesAsentar,
                                             std::move(isClosed), owner);
    list.add(a.acContabilizar);
    return a;
}

std::unique_ptr<SelectionDataset> documentSelection(const GridView& grid, TClientDataSet& list, bool holdsFll)
{
    auto docs = std::make_unique<SelectionDataset>(
        QStringLiteral("Documentos"),
        QList<TFieldDef>{{QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftLargeint}});
    // The reference is the focused row's state, read before any selected row.
    const QString reference = list.Active() && !list.IsEmpty() ? list.FieldByName(QStringLiteral("Estado"))->AsString()
                                                                : QString();
    const bool hasOrigin = list.Active() && list.FindField(QStringLiteral("OrigenId"));
    docs->fill(grid, SelectionDataset::Order::Shown, [&](const GridRecord& r) {
        if (r.Values(QStringLiteral("Estado")).toString() != reference)
            throw AppError(kMismoEstado);
        if (!holdsFll && hasOrigin && VoucherRules::originNeedsFll(r.Values(QStringLiteral("OrigenId")).toInt()))
            throw AppError(TfrmBase::refusedRunMessage());
    });
    return docs;
}

int applyReplyRows(TClientDataSet& reply, TClientDataSet& list)
{
    return mergeRowsByKey(&reply, &list, kDocumentKey);
}

RowAnchor::RowAnchor(TClientDataSet& list, const QString& keyFields) : m_fields(keyFields)
{
    if (!list.Active() || list.IsEmpty())
        return;
    for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_values << list.FieldByName(name.trimmed())->Value();
}

bool RowAnchor::relocate(TClientDataSet& list) const
{
    if (!isSet() || !list.Active())
        return false;
    return m_values.size() == 1 ? list.Locate(m_fields, m_values.first()) : list.Locate(m_fields, m_values);
}

bool editDocument(TfrmBase& AList, const QString& ALibrary, const QString& AClass, StringList& AParams,
                  TClientDataSet& ARows, const QString& AName, const std::function<void()>& AFinished)
{
    const RowAnchor anchor(ARows, kDocumentKey);
    bool added = false;
    const int result = FormHelpers::showModalForm(AList, ALibrary, AClass, AParams, [&](StringList& r) {
        added = TfrmBase::getRecOperation(r) == rcAdd && r.count() > 0;
        applyEditorRecord(ARows, r, AName, anchor);
        if (AFinished)
            AFinished();
    });
    return result == mrOk && added;
}

bool applyEditorRecord(TClientDataSet& list, const StringList& results, const QString& name, const RowAnchor& anchor,
                       TRecOperation op)
{
    if (results.count() == 0)
        return false;
    TClientDataSet* record = TfrmBase::getClientDataSet(results, name);
    if (!record || !record->Active())
        return false;
    if (op == rcNone)
        op = TfrmBase::getRecOperation(results);
    switch (op) {
    case rcAdd:
        UpdateRecordCDS(record, &list, rcAdd);
        return true;
    case rcMod:
    case rcAnl:
    case rcDel:
        // Never onto whatever row is current now: only the row the editor was opened for.
        if (!anchor.relocate(list))
            return false;
        UpdateRecordCDS(record, &list, op);
        return true;
    default:
        return false;
    }
}

void documentCall(TTCPClient& cn, const QString& AMethod, const QString& ATipoDocId, qint64 ADocumento,
                  TClientDataSet* AReply)
{
    TTCPClientCall call(cn, AMethod, QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    if (AReply)
        call->getDataSet(AReply, nullptr, QStringLiteral("result"), true);
    else
        call->ExecuteUpdate();
}

bool copyFirstRow(TClientDataSet& AReply, TClientDataSet& AList, const RowAnchor& AAnchor)
{
    if (!AReply.Active() || AReply.IsEmpty() || !AAnchor.relocate(AList))
        return false;
    AReply.First();
    CopyRecordCDS(&AReply, &AList, false);
    return true;
}

int appendRows(TClientDataSet* ARows, TClientDataSet& AList)
{
    if (!ARows || !ARows->Active() || ARows->IsEmpty() || !AList.Active())
        return 0;
    int n = 0;
    AList.DisableControls();
    struct Resume {
        TClientDataSet& list;
        ~Resume() { list.EnableControls(); }
    } resume{AList};
    for (ARows->First(); !ARows->Eof(); ARows->Next(), ++n)
        AppendRecordCDS(ARows, &AList);
    return n;
}

namespace {

QString keyText(TClientDataSet& list, const char* name)
{
    return list.Active() && !list.IsEmpty() ? list.FieldByName(QLatin1String(name))->AsString() : QString();
}

} // namespace

bool deleteDocument(TTCPClient& cn, TClientDataSet& AList)
{
    const QString tipo = keyText(AList, "TipoDocId");
    const QString numero = keyText(AList, "Documento");
    const QString d = tipo + QLatin1Char('-') + numero;
    const QString question = QStringLiteral("El documento ") + d + QStringLiteral(" será ELIMINADO definitivamente. ") +
                             QStringLiteral("Confirma Eliminar el Documento ") + d + QLatin1Char('?');
    if (MessageService::instance().messageDlg(question, mtWarning, mbYesNo, mbNo) != mrYes)
        return false;
    const RowAnchor anchor(AList, kDocumentKey);
    documentCall(cn, QStringLiteral("EliminarDocumento"), tipo, numero.toLongLong());
    if (anchor.relocate(AList))
        AList.Delete();
    return true;
}

bool attachSupport(TTCPClient& cn, TClientDataSet& AList, TClientDataSet& AReply)
{
    const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                      QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return false;
    const RowAnchor anchor(AList, kDocumentKey);
    {
        TTCPClientCall call(cn, QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), keyText(AList, "TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(keyText(AList, "Documento").toLongLong()));
        const auto attached = ServerFiles::attachFile(call.client(), file);
        call->getDataSet(&AReply, nullptr, QStringLiteral("result"), true);
    }
    copyFirstRow(AReply, AList, anchor);
    return true;
}

void openAccountingVoucher(TfrmBase& AForm, const QString& ATipoDocId, qint64 ADocumento)
{
    if (ATipoDocId.isEmpty())
        return;
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + ATipoDocId);
    params.add(QStringLiteral("Documento=") + QString::number(ADocumento));
    AForm.OpenNewForm(QStringLiteral("AccountingVouchers.BPL"), QStringLiteral("TfrmAccountingVouchersDocm"), &params,
                      nullptr, true);
}

TClientDataSet* returnedRecord(const StringList& AResults, const QString& AName)
{
    TClientDataSet* ds = TfrmBase::getClientDataSet(AResults, AName);
    return ds && ds->Active() && !ds->IsEmpty() ? ds : nullptr;
}

bool applyHeader(const StringList& AResults, TClientDataSet& AHeader)
{
    TClientDataSet* doc = returnedRecord(AResults, QStringLiteral("Documento"));
    if (!doc || doc == &AHeader || !AHeader.Active() || AHeader.IsEmpty())
        return false;
    UpdateRecordCDS(doc, &AHeader, rcMod);
    return true;
}

void setDocumentResults(TfrmBase& form, TClientDataSet* header)
{
    form.AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(header), true);
    form.AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

QString openAttachment(TTCPClient& cn, qint64 archivoId, int itemId, const QString& name)
{
    return ServerFiles::openAttachment(cn, archivoId, itemId, name);
}

} // namespace VoucherSteps
