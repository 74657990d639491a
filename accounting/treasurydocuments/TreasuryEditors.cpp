#include "accounting/treasurydocuments/TreasuryEditors.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/LookupBinder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace TreasuryEditor {

Key read(const StringList& AParams)
{
    Key k;
    k.operacion = TfrmBase::getRecOperation(AParams);
    k.alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    VoucherSteps::readDocumentKey(AParams, k.tipoDocId, k.documento);
    bool ok = false;
    k.registroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt(&ok);
    if (!ok)
        k.registroId = 0;
    return k;
}

TdmTreasuryDocuments* openData(TfrmBase& AForm, const QString& ANoSession)
{
    TdmBase* session = AForm.dmData();
    if (!session)
        throw AppError(ANoSession);
    auto* dm = new TdmTreasuryDocuments(&AForm);
    dm->setConexion(*session, true);
    return dm;
}

QString openItemScope(const QString& AAlcance)
{
    return AAlcance == QLatin1String("RC")   ? QStringLiteral("CC")
           : AAlcance == QLatin1String("CE") ? QStringLiteral("CP")
                                             : AAlcance;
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

QString proposedType(TdmTreasuryDocuments& ADm, const QString& ATipoDocId)
{
    TClientDataSet* tipos = ADm.tbTiposDoc;
    if (!ATipoDocId.isEmpty() || !tipos->Active() || tipos->IsEmpty())
        return ATipoDocId;
    tipos->First();
    return FormHelpers::fieldText(tipos, QStringLiteral("TipoDocId"));
}

void takeHeaderReply(TTCPClient& ACall, TdmTreasuryDocuments& ADm, bool ATypes)
{
    ACall.getDataSet(ADm.tbDocumento, nullptr, QStringLiteral("result"), true);
    ACall.getDataSet(ADm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    ACall.getDataSet(ADm.tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
    ACall.getDataSet(ADm.tbMoneda, nullptr, QStringLiteral("Monedas"), false);
    if (ATypes)
        ACall.getDataSet(ADm.tbTiposDoc, nullptr, QStringLiteral("TipoDocs"), false);
}

void requireHeader(const TdmTreasuryDocuments& ADm)
{
    const TClientDataSet* doc = ADm.tbDocumento;
    if (!doc->Active() || doc->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el documento."));
}

void requireLine(const TdmTreasuryDocuments& ADm, TRecOperation AOperacion)
{
    const TClientDataSet* reg = ADm.tbRegistro;
    if (AOperacion != rcAdd && (!reg->Active() || reg->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el registro del documento."));
}

void appendNewHeader(TdmTreasuryDocuments& ADm, const QString& AAlcance, const QString& ATipoDocId)
{
    TClientDataSet* doc = ADm.tbDocumento;
    if (!doc->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del documento."));
    doc->EmptyDataSet();
    doc->Append();
    if (!ATipoDocId.isEmpty())
        TreasuryRecord::setIf(doc, "TipoDocId", ATipoDocId);
    TreasuryRecord::setIf(doc, "FechaDoc", QDateTime(Clock::instance().now().date(), QTime(0, 0)));
    TreasuryRecord::setIf(doc, "MonedaId", FormHelpers::fieldText(ADm.tbEmpresa, QStringLiteral("MonedaId")));
    TClientDataSet* suc = ADm.tbSucursal;
    if (suc->Active() && !suc->IsEmpty()) {
        suc->First();
        TreasuryRecord::setIf(doc, "SucursalId", suc->FieldByName(QStringLiteral("SucursalId"))->Value());
    }
    TreasuryRecord::setIf(doc, "Alcance", AAlcance);
    TreasuryRecord::setIf(doc, "Estado", QStringLiteral("AC"));
    doc->Post();
}

void saveHeader(TdmTreasuryDocuments& ADm, TRecOperation AOperacion, bool ACerrar)
{
    TClientDataSet* doc = ADm.tbDocumento;
    if (doc->State() != dsBrowse)
        doc->Post();
    TTCPClientCall call(*ADm.svrCont, QStringLiteral("ActualizarDocumentoTes"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Registro"), doc);
    call->AddParam(QStringLiteral("Operacion"), int64_t(AOperacion));
    if (ACerrar)
        call->AddParam(QStringLiteral("Cerrar"), QStringLiteral("SI"));
    // The saved header is this reply's alone: without it nothing goes back to the list,
    // never the open document a box checked into the same table.
    takeReplyTable(call.client(), ADm.tbTrabajo, nullptr, QStringLiteral("result"), true);
    call->getDataSet(ADm.tbPagos, nullptr, QStringLiteral("Pagos"), false);
}

void voidDocument(TdmTreasuryDocuments& ADm, const QString& ATipoDocId, qint64 ADocumento, const QString& ACausa)
{
    TTCPClientCall call(*ADm.svrCont, QStringLiteral("AnularDocumento"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    call->AddParam(QStringLiteral("CausaAnul"), ACausa);
    takeReplyTable(call.client(), ADm.tbTrabajo, nullptr, QStringLiteral("result"), true);
}

void acceptSave(TfrmBase& AForm, TdmTreasuryDocuments& ADm, TRecOperation AOperacion, bool APagos)
{
    saveHeader(ADm, AOperacion);
    AForm.AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(ADm.tbTrabajo), true);
    if (APagos)
        AForm.AddResultParam(QStringLiteral("Pagos"), static_cast<QObject*>(ADm.tbPagos));
    AForm.AddResultParam(QStringLiteral("Operacion"), QString::number(int(AOperacion)));
    AForm.CloseSaved(mrOk);
}

void acceptVoid(TfrmBase& AForm, TdmTreasuryDocuments& ADm, const QString& ATipoDocId, qint64 ADocumento, Memo* ACausa)
{
    VerificarOnExits(&AForm);
    VerificarRequerido(ACausa, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    voidDocument(ADm, ATipoDocId, ADocumento, ACausa->Text());
    AForm.AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(ADm.tbTrabajo), true);
    AForm.AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    AForm.CloseSaved(mrOk);
}

void listOwnTypes(LookupComboBox& ABox, TDataSource* ASource, TClientDataSet* ATipos)
{
    ASource->SetDataSet(ATipos);
    LookupComboProperties& list = ABox.Properties();
    list.ListSource = ASource;
    list.ListColumns.clear();
    list.addListColumn(QStringLiteral("NombreTDoc"), QStringLiteral("Tipo Documento"), 200);
    list.addListColumn(QStringLiteral("TipoDocId"), QStringLiteral("T.D."), 40);
    list.KeyFieldNames = QStringLiteral("TipoDocId");
    list.ListFieldIndex = 1;
}

DocumentTypeRules::Effect applyDocumentType(TdmTreasuryDocuments& ADm, TClientDataSet& ATipo, QWidget* ANumber,
                                            QWidget* ACurrency, const QString& AEmpresaMoneda)
{
    const DocumentTypeRules::Effect e = DocumentTypeRules::apply(
        {FormHelpers::fieldText(&ATipo, QStringLiteral("Numeracion")),
         FormHelpers::fieldLargeInt(&ATipo, QStringLiteral("Consecutivo")),
         FormHelpers::fieldText(&ATipo, QStringLiteral("MonedaId"))},
        AEmpresaMoneda);
    TClientDataSet* doc = ADm.tbDocumento;
    TreasuryRecord::edit(doc);
    ANumber->setEnabled(e.numberEnabled);
    TreasuryRecord::setIf(doc, "Documento", e.documento);
    ACurrency->setEnabled(!e.currencyLocked);
    if (e.rateOne)
        TreasuryRecord::setIf(doc, "TasaCambio", 1.0);
    TreasuryRecord::setIf(doc, "MonedaId", e.monedaId);
    TreasuryRecord::setIf(doc, "NombreTDoc", FormHelpers::fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    return e;
}

CurrencyRow addCurrencyRow(QWidget* APage, QGridLayout* AGrid, int& ARow)
{
    CurrencyRow r;
    r.dbMoneda = new ImageComboBox(APage, QStringLiteral("dbMoneda"));
    r.lbMoneda = new QLabel(QStringLiteral("Moneda :"), APage);
    r.lbMoneda->setObjectName(QStringLiteral("lbMoneda"));
    r.lbMoneda->setBuddy(r.dbMoneda);
    AGrid->addWidget(r.lbMoneda, ARow, 0);
    AGrid->addWidget(r.dbMoneda, ARow, 1);
    r.dbTasa = new CalcEdit(APage, QStringLiteral("dbTasa"));
    r.dbTasa->setDisplayFormat(QStringLiteral("#,##0.0000"));
    r.lbTasa = new QLabel(QStringLiteral("Tasa de &Cambio :"), APage);
    r.lbTasa->setObjectName(QStringLiteral("lbTasa"));
    r.lbTasa->setBuddy(r.dbTasa);
    AGrid->addWidget(r.lbTasa, ARow, 2);
    AGrid->addWidget(r.dbTasa, ARow++, 3);
    r.lbMoneda->setVisible(false);
    r.dbMoneda->setVisible(false);
    return r;
}

void showRate(QWidget* ALabel, QWidget* ABox, const QString& AMoneda, const QString& AEmpresaMoneda)
{
    const bool foreign = !AMoneda.isEmpty() && AMoneda != AEmpresaMoneda;
    ALabel->setVisible(foreign);
    ABox->setVisible(foreign);
}

void loadLine(TdmTreasuryDocuments& ADm, const QString& AMethod, const Key& AKey)
{
    TTCPClientCall call(*ADm.svrCont, AMethod, QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), AKey.tipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(AKey.documento));
    call->AddParam(QStringLiteral("RegistroId"), int64_t(AKey.registroId));
    call->getDataSet(ADm.tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(ADm.tbDocumento, nullptr, QStringLiteral("Documento"), false);
}

void appendLineFromTemplate(TdmTreasuryDocuments& ADm)
{
    TClientDataSet* reg = ADm.tbRegistro;
    if (!reg->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del registro."));
    TClientDataSet* from = reg->IsEmpty() ? ADm.tbDocumento : reg;
    QVariantMap plantilla;
    if (from->Active() && !from->IsEmpty())
        for (int i = 0; i < from->FieldCount(); ++i)
            plantilla.insert(from->Fields(i)->FieldName(), from->Fields(i)->Value());
    reg->EmptyDataSet();
    reg->Append();
    for (auto it = plantilla.cbegin(); it != plantilla.cend(); ++it)
        if (TField* f = reg->FindField(it.key()))
            f->SetValue(it.value());
    for (const char* name : {"CuentaId", "CodigoConc", "NombreConc"})
        TreasuryRecord::setIf(reg, name, QString());
    for (const char* name : {"ValorCon", "ValorConMon"})
        TreasuryRecord::setIf(reg, name, 0);
    TreasuryRecord::setIf(reg, "MonedaId", FormHelpers::fieldText(ADm.tbDocumento, QStringLiteral("MonedaId")));
}

void acceptLine(TfrmBase& AForm, TdmTreasuryDocuments& ADm, TRecOperation AOperacion)
{
    TClientDataSet* reg = ADm.tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("ActualizarRegistroTes"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int64_t(AOperacion));
        // The saved line is this reply's alone, never the document a box checked before.
        takeReplyTable(call.client(), ADm.tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(ADm.tbDocumento, nullptr, QStringLiteral("Documento"), false);
    }
    AForm.AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(ADm.tbTrabajo), true);
    AForm.AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(ADm.tbDocumento));
    AForm.AddResultParam(QStringLiteral("Operacion"), QString::number(int(AOperacion)));
    AForm.CloseSaved(mrOk);
}

QHBoxLayout* addCrossDocumentBox(QWidget* APage, TextEdit*& ABox, QToolButton*& AButton)
{
    ABox = new TextEdit(APage, QStringLiteral("dbNumeroDoc"));
    ABox->setCharCase(TEditCharCase::ecUpperCase);
    AButton = new QToolButton(APage);
    AButton->setObjectName(QStringLiteral("sbNumeroDoc"));
    AButton->setText(QStringLiteral("..."));
    auto* row = new QHBoxLayout;
    row->addWidget(ABox);
    row->addWidget(AButton);
    return row;
}

Currency crossDocumentBalance(const TdmTreasuryDocuments& ADm)
{
    TClientDataSet* found = ADm.tbTrabajo;
    Currency saldo = FormHelpers::fieldMoney(found, QStringLiteral("MovtoDebMon")) -
                     FormHelpers::fieldMoney(found, QStringLiteral("MovtoCreMon"));
    if (saldo < Currency())
        saldo = -saldo;
    return saldo;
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
        takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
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

void pickCrossDocument(TfrmBase& AForm, TClientDataSet* ARecord, TextEdit* ABox, const CarteraPick::Request& ARequest)
{
    QPointer<TfrmBase> form(&AForm);
    QPointer<TClientDataSet> record(ARecord);
    CarteraPick::open(AForm, ARequest, [form, record, ABox](const CarteraPick::Picked& p) {
        if (!form || !record || p.key.tipoDocId.isEmpty())
            return;
        takePicked(record, ABox, p.key);
        // Checked at once, as leaving the box would: what the document brings is in the record
        // now, and what the user types afterwards is not overwritten by a check on accept.
        guarded([ABox] { recheckCodeBox(*ABox); });
    });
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

void setIf(TClientDataSet* ARecord, const char* AField, Currency AValue)
{
    if (TField* f = ARecord->FindField(QLatin1String(AField)))
        f->SetAsCurrency(AValue);
}

void copyIf(const TClientDataSet* ASource, TClientDataSet* ARecord, std::initializer_list<const char*> AFields)
{
    for (const char* name : AFields)
        if (TField* from = ASource->FindField(QLatin1String(name)))
            setIf(ARecord, name, from->Value());
}

} // namespace TreasuryRecord
