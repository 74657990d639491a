#include "accounting/treasurydocuments/PaymentBoxes.h"

#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ChangeDetached.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel* rowLabel(QWidget* APage, const QString& AName, const QString& ACaption, QWidget* ABuddy)
{
    auto* l = new QLabel(ACaption, APage);
    l->setObjectName(AName);
    l->setBuddy(ABuddy);
    return l;
}

} // namespace


void PaymentBoxes::buildFormaPago(QWidget* APage, QGridLayout* AGrid, int& ARow, const QString& ACaption)
{
    dbFormaPagId = new LookupComboBox(APage, QStringLiteral("dbFormaPagId"));
    dbFormaPagId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombrePago = new Label(QString(), APage, QStringLiteral("dbNombrePago"));
    lbFormaPag = rowLabel(APage, QStringLiteral("lbFormaPag"), ACaption, dbFormaPagId);
    AGrid->addWidget(lbFormaPag, ARow, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(dbFormaPagId);
    h->addWidget(dbNombrePago, 1);
    AGrid->addLayout(h, ARow++, 1, 1, 3);
}

void PaymentBoxes::buildCheque(QWidget* APage, QGridLayout* AGrid, int& ARow)
{
    dbTipoMov = new ImageComboBox(APage, QStringLiteral("dbTipoMov"));
    for (const PaymentFormRules::Mode& m : PaymentFormRules::modes())
        dbTipoMov->Items().Add(QString::fromUtf8(m.caption), QString::fromLatin1(m.value));
    lbTipoMov = rowLabel(APage, QStringLiteral("lbTipoMov"), QStringLiteral("Tipo :"), dbTipoMov);
    AGrid->addWidget(lbTipoMov, ARow, 0);
    AGrid->addWidget(dbTipoMov, ARow++, 1);
    dbChequera = new ImageComboBox(APage, QStringLiteral("dbChequera"));
    lbChequera = rowLabel(APage, QStringLiteral("lbChequera"), QStringLiteral("Chequera :"), dbChequera);
    AGrid->addWidget(lbChequera, ARow, 0);
    AGrid->addWidget(dbChequera, ARow, 1);
    dbChequeNro = new TextEdit(APage, QStringLiteral("dbChequeNro"));
    lbChequeNro = rowLabel(APage, QStringLiteral("lbChequeNro"), QStringLiteral("Cheque :"), dbChequeNro);
    AGrid->addWidget(lbChequeNro, ARow, 2);
    AGrid->addWidget(dbChequeNro, ARow++, 3);
    dbTipoMov->OnChange = [this] { applyCheque(dbTipoMov->editValue().toString()); };
}

void PaymentBoxes::setUp(TdmTreasuryDocuments* ADm, TClientDataSet* ARecord, const QString& AAlcance,
                         const QString& ATypeField)
{
    m_dm = ADm;
    m_record = ARecord;
    m_alcance = AAlcance;
    m_typeField = ATypeField;
}

void PaymentBoxes::bind(TDataSource* ASource)
{
    dbFormaPagId->setDataBinding(ASource, QStringLiteral("CodigoPago"));
    dbNombrePago->setDataBinding(ASource, QStringLiteral("NombrePago"));
    dbTipoMov->setDataBinding(ASource, QStringLiteral("TipoPago"));
    dbChequera->setDataBinding(ASource, QStringLiteral("ChequeraId"));
    dbChequeNro->setDataBinding(ASource, QStringLiteral("ChequeNro"));
}

CodeCheck PaymentBoxes::formaPagoCheck(std::function<void(int tipoCta)> AAfter)
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbFormaPagId");
    c.cls = QStringLiteral("TInventar");
    c.method = QStringLiteral("getFormaPagoXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPago")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("La forma de pago especificada no es una forma de pago válida")}};
    c.assign = {{QStringLiteral("FormaPagId"), QStringLiteral("FormaPagId")},
                {QStringLiteral("CuentaId"), QStringLiteral("CuentaId")},
                {m_typeField, QStringLiteral("TipoCtaId")},
                {QStringLiteral("NombrePago"), QStringLiteral("NombrePago")}};
    c.after = [this, AAfter = std::move(AAfter)](TClientDataSet& reply, DataEditor&) {
        const int tipoCta = FormHelpers::fieldInt(&reply, QStringLiteral("TipoCtaId"));
        applyMode(tipoCta);
        const QString before = m_booksCuenta;
        loadChequebooks(false);
        if (m_booksCuenta != before)
            dropForeignChequebook();
        if (AAfter)
            AAfter(tipoCta);
    };
    return c;
}

void PaymentBoxes::applyMode(int ATipoCta)
{
    const bool shown = PaymentFormRules::modeShown(ATipoCta);
    lbTipoMov->setVisible(shown);
    dbTipoMov->setVisible(shown);
}

void PaymentBoxes::applyCheque(const QString& ATipoPago)
{
    const PaymentFormRules::ChequeBoxes b = PaymentFormRules::chequeBoxes(ATipoPago, m_alcance);
    lbChequeNro->setVisible(b.cheque);
    dbChequeNro->setVisible(b.cheque);
    lbChequera->setVisible(b.chequera);
    dbChequera->setVisible(b.chequera);
}

void PaymentBoxes::loadChequebooks(bool AKeepStored)
{
    TClientDataSet* books = m_dm->tbChequera;
    {
        TTCPClientCall call(*m_dm->svrCont, QStringLiteral("getChequerasCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), FormHelpers::fieldText(m_record, QStringLiteral("CuentaId")));
        // This account's chequebooks alone: a reply without them offers none of another account.
        takeReplyTable(call.client(), books, nullptr, QStringLiteral("result"), true);
    }
    QList<PaymentFormRules::Chequebook> list;
    FormHelpers::forEachRow(*books, [&] {
        list.append({FormHelpers::fieldInt(books, QStringLiteral("ChequeraId")),
                     FormHelpers::fieldText(books, QStringLiteral("NombreCheq")),
                     FormHelpers::fieldLargeInt(books, QStringLiteral("ChequeNro"))});
    });
    const int stored = AKeepStored ? FormHelpers::fieldInt(m_record, QStringLiteral("ChequeraId")) : 0;
    const QString storedName = m_record->FindField(QStringLiteral("NombreCheq"))
                                   ? FormHelpers::fieldText(m_record, QStringLiteral("NombreCheq"))
                                   : QString();
    // Refilling the items is no choice of the user's.
    m_booksCuenta = FormHelpers::fieldText(m_record, QStringLiteral("CuentaId"));
    const ChangeDetached quiet(*dbChequera);
    dbChequera->Items().Clear();
    for (const PaymentFormRules::Item& item : PaymentFormRules::chequebookItems(list, stored, storedName))
        dbChequera->Items().Add(item.caption, item.value);
    if (TField* f = m_record->FindField(QStringLiteral("ChequeraId")))
        setIndexImageComboBox(dbChequera, f->IsNull() ? QVariant(QString()) : f->Value());
}

void PaymentBoxes::attachChoice()
{
    dbChequera->OnChange = [this] { chequebookChosen(); };
}

void PaymentBoxes::chequebookChosen()
{
    if (dbChequera->ItemIndex() < 0 || m_choosing)
        return;
    m_choosing = true;
    const FormHelpers::ScopeExit done([this] { m_choosing = false; });
    TClientDataSet* books = m_dm->tbChequera;
    QList<PaymentFormRules::Chequebook> list;
    FormHelpers::forEachRow(*books, [&] {
        list.append({FormHelpers::fieldInt(books, QStringLiteral("ChequeraId")), QString(),
                     FormHelpers::fieldLargeInt(books, QStringLiteral("ChequeNro"))});
    });
    const PaymentFormRules::Choice choice =
        PaymentFormRules::choose(list, dbChequera->Items()[dbChequera->ItemIndex()].Value.toInt());
    TreasuryRecord::edit(m_record);
    m_record->FieldByName(QStringLiteral("ChequeraId"))->SetValue(choice.chequeraId);
    m_record->FieldByName(QStringLiteral("ChequeNro"))->SetAsString(choice.chequeNro);
}

void PaymentBoxes::dropForeignChequebook()
{
    TField* chequera = m_record->FindField(QStringLiteral("ChequeraId"));
    if (!chequera || chequera->IsNull())
        return;
    const int id = chequera->AsInteger();
    bool listed = false;
    TClientDataSet* books = m_dm->tbChequera;
    FormHelpers::forEachRow(*books, [&] { listed = listed || FormHelpers::fieldInt(books, QStringLiteral("ChequeraId")) == id; });
    if (listed)
        return;
    // A chequebook of the account given up, with the cheque it proposed, as the blank choice leaves them.
    TreasuryRecord::edit(m_record);
    chequera->Clear();
    TreasuryRecord::setIf(m_record, "ChequeNro", QString());
    const ChangeDetached quiet(*dbChequera);
    setIndexImageComboBox(dbChequera, QVariant(QString()));
}
