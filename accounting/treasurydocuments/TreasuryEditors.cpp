#include "accounting/treasurydocuments/TreasuryEditors.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/LookupBinder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QWidget>

namespace TreasuryEditor {

Key read(const StringList& AParams)
{
    Key k;
    k.operacion = TfrmBase::getRecOperation(AParams);
    k.alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    k.tipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    bool ok = false;
    k.documento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        k.documento = 0;
    k.registroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt(&ok);
    if (!ok)
        k.registroId = 0;
    return k;
}

void applyModRight(TdmBase& ADm, const QString& AAlcance, QWidget* AAccept, QWidget* APage)
{
    const bool permitido = ADm.getPermiso(treasuryProgramCode(ADm, AAlcance), QStringLiteral("MOD"));
    AAccept->setEnabled(permitido);
    if (!permitido)
        TfrmBase::setControlEnabled(APage, false);
}

OpeningDone::~OpeningDone()
{
    if (m_conn)
        m_conn->CloseConexion();
    if (m_binder)
        m_binder->setActive(true);
}

std::optional<DocKey> checkCrossDocument(TdmTreasuryDocuments& ADm, TClientDataSet* ARecord, const QString& AText,
                                         std::optional<qint64> ATerceroId)
{
    const QString text = AText.trimmed();
    TreasuryRecord::edit(ARecord);
    if (text.isEmpty()) {
        TreasuryRecord::setIf(ARecord, "TipoDocAf", QString());
        TreasuryRecord::setIf(ARecord, "DocumentoAf", 0);
        return std::nullopt;
    }
    const DocKey key = DocKey::parseTypeAndNumber(text);
    TClientDataSet* trabajo = ADm.tbTrabajo;
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("getDocumentoCartera"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
        if (ATerceroId)
            call->AddParam(QStringLiteral("TerceroId"), int64_t(*ATerceroId));
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (!trabajo->Active() || trabajo->IsEmpty())
        throw AppError(QStringLiteral("El Documento especificado no fue encontrado"));
    TreasuryRecord::edit(ARecord);
    TreasuryRecord::setIf(ARecord, "TipoDocAf", key.tipoDocId);
    TreasuryRecord::setIf(ARecord, "DocumentoAf", key.documento);
    return key;
}

void takePicked(TClientDataSet* ARecord, TextEdit* ABox, const DocKey& AKey)
{
    TreasuryRecord::edit(ARecord);
    TreasuryRecord::setIf(ARecord, "TipoDocAf", AKey.tipoDocId);
    TreasuryRecord::setIf(ARecord, "DocumentoAf", AKey.documento);
    ABox->setEditValue(AKey.tipoDocId + QLatin1Char('-') + QString::number(AKey.documento));
    ABox->setEditModified(true);
}

} // namespace TreasuryEditor

namespace TreasuryRecord {

void edit(TClientDataSet* ARecord)
{
    if (ARecord->Active() && ARecord->State() == dsBrowse && !ARecord->IsEmpty())
        ARecord->Edit();
}

void setIf(TClientDataSet* ARecord, const char* AField, const QVariant& AValue)
{
    if (TField* f = ARecord->FindField(QLatin1String(AField)))
        f->SetValue(AValue);
}

} // namespace TreasuryRecord
