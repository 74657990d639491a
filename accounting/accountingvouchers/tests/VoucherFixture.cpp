#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"

namespace avtest {

void VoucherFixture::SetUp()
{
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DNL=S,DEL=S,CON=S,DES=S,CRG=S,NRO=S,FLL=N"));
    picklists::install();
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    // The book choice is remembered per user: every test starts without one.
    SaveToRegister(QStringLiteral("cbContabilidad"), QStringLiteral("ItemIndex"), QString());
    session({});
    opener = new TfrmBase();
    opener->setObjectName(QStringLiteral("frmOpener"));
    shell->adopt(opener);
}

void VoucherFixture::TearDown()
{
    delete opener;
    opener = nullptr;
    ModuleFixture::TearDown();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
}

void VoucherFixture::session(const QVariantMap& values)
{
    TClientDataSet* s = dm->tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    s->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
    s->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 1);
    s->FieldDefs().Add(QStringLiteral("PresuptoOf"), ftString, 1);
    s->CreateDataSet();
    s->AppendRecord({1, 1, values.value(QStringLiteral("Sistema")), values.value(QStringLiteral("PresuptoOf"))});
}

void VoucherFixture::replyVoucher(const QList<QVariantList>& headers, const QList<QVariantList>& lines)
{
    reply(QStringLiteral("TContable.getDetalleDocm"),
          Reply().table(QStringLiteral("result"), kHeaderCols, headers).table(QStringLiteral("Registros"), kLineCols, lines));
}

TfrmBase* VoucherFixture::openVoucher(const QString& tipo, qint64 numero)
{
    openError.clear();
    StringList params{QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=") + QString::number(numero)};
    try {
        opener->OpenNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmAccountingVouchersDocm"), &params,
                            [this](QObject*, StringList& results) {
                                ++m_openerFinishes;
                                m_openerResults.clear();
                                m_openerObjects.clear();
                                for (int i = 0; i < results.count(); ++i) {
                                    m_openerResults << results[i];
                                    if (results.objects(i))
                                        m_openerObjects << results[i];
                                }
                            },
                            true);
    } catch (const AppError& e) {
        openError = e.message();
        return nullptr;
    }
    const auto* r = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    TfrmBase* form = r ? r->form.data() : nullptr;
    if (form)
        fd::processEvents();
    return form;
}

QStringList VoucherFixture::runModal(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script)
{
    bool ran = false;
    onModal(cls, [&ran, script = std::move(script)](TfrmBase& f) {
        ran = true;
        script(f);
    });
    StringList params(lines);
    QStringList got;
    returned.clear();
    TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), cls, &params, [&](QObject*, StringList& r) {
        for (int i = 0; i < r.count(); ++i) {
            got << r[i];
            auto* ds = qobject_cast<TClientDataSet*>(r.objects(i));
            if (!ds || !ds->Active() || ds->IsEmpty())
                continue;
            QVariantMap first;
            ds->First();
            for (int f = 0; f < ds->FieldCount(); ++f)
                first.insert(ds->Fields(f)->FieldName(), ds->Fields(f)->Value());
            returned.insert(r[i], first);
        }
    });
    if (form)
        form->showModal();
    fd::processEvents();
    EXPECT_TRUE(ran) << "the modal form " << s(cls) << " was not shown";
    return got;
}

QString VoucherFixture::enter(QWidget* editor, const QVariant& value)
{
    DataEditor* ed = DataEditor::of(editor);
    if (!ed)
        return QStringLiteral("no editor");
    ed->setEditValue(value);
    ed->setEditModified(true);
    try {
        ed->postEditValue();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

} // namespace avtest
