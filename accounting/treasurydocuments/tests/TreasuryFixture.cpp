#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"

namespace tdtest {

namespace {

// Forms of this module built with later work, and the accounting forms it opens.
const char* const kDoubles[] = {
    "TfrmTreasuryDocumentsEdit", "TfrmTreasuryDocumentsMDoc",
    "TfrmTreasuryDocumentsMovt", "TfrmTreasuryDocumentsPago", "TfrmTreasuryDocumentsSald",
    "TfrmTreasuryDocumentsCart", "TfrmTreasuryDocumentsIDoc", "TfrmTreasuryDocumentsSdCa",
    "TfrmTreasuryDocumentsCarg", "TfrmAccountingVouchersDocm", "TfrmAccountingVouchersCNum",
};

} // namespace

QVariantList row(const QStringList& cols, const QVariantMap& defaults, const QVariantMap& values)
{
    QVariantList out;
    for (const QString& col : cols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

QString text(QObject* form, const QString& ds, const QString& field)
{
    TClientDataSet* d = dataset(form, ds);
    return d && d->Active() && !d->IsEmpty() ? d->FieldByName(field)->AsString() : QString();
}

QStringList column(TClientDataSet* ds, const QString& field)
{
    QStringList out;
    if (!ds || !ds->Active())
        return out;
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(field)->AsString();
    return out;
}

void TreasuryFixture::SetUp()
{
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DEL=S,CON=S,DES=S,CRG=S,NRO=S"));
    picklists::install();
    for (const char* cls : kDoubles)
        picklists::installDouble(QLatin1String(cls));
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    opener = new TfrmBase();
    opener->setObjectName(QStringLiteral("frmOpener"));
    shell->adopt(opener);
}

void TreasuryFixture::TearDown()
{
    delete opener;
    opener = nullptr;
    ModuleFixture::TearDown();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
}

void TreasuryFixture::replyDocument(const std::optional<QVariantList>& head, const QList<QVariantList>& lines,
                                    const std::optional<QList<QVariantList>>& pagos)
{
    Reply r;
    r.table(QStringLiteral("result"), kHeaderCols, head ? QList<QVariantList>{*head} : QList<QVariantList>{});
    r.table(QStringLiteral("Registros"), kLineCols, lines);
    if (pagos)
        r.table(QStringLiteral("Pagos"), kPagoCols, *pagos);
    reply(QStringLiteral("TContable.getDetalleDocmTes"), r);
}

TfrmBase* TreasuryFixture::openWindow(const QString& tipo, qint64 numero, const QString& library)
{
    openError.clear();
    StringList params{QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=") + QString::number(numero)};
    try {
        opener->OpenNewForm(library, QStringLiteral("TfrmTreasuryDocumentsDocm"), &params,
                            [this](QObject*, StringList& results) {
                                ++m_openerFinishes;
                                m_openerResults.clear();
                                for (int i = 0; i < results.count(); ++i)
                                    m_openerResults << results[i];
                            },
                            true);
    } catch (const AppError& e) {
        openError = e.message();
        return nullptr;
    }
    const auto* r = request(QStringLiteral("TfrmTreasuryDocumentsDocm"));
    TfrmBase* form = r ? r->form.data() : nullptr;
    if (form)
        fd::processEvents();
    return form;
}

TfrmBase* TreasuryFixture::openList(const QString& alcance)
{
    return open(QStringLiteral("TfrmTreasuryDocumentsView"),
                alcance.isEmpty() ? QStringList() : QStringList{QStringLiteral("ALCANCE=") + alcance});
}

} // namespace tdtest
