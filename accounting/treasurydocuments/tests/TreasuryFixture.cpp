#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"

namespace tdtest {

namespace {

// The accounting forms the module opens.
const char* const kDoubles[] = {
    "TfrmAccountingVouchersDocm",
    "TfrmAccountingVouchersCNum",
    "TfrmAccountingVouchersCart",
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
    // Registered once: a second registration is kept as a conflict the next module load reports.
    for (const char* cls : kDoubles)
        if (!FormRegistry::isRegistered(QLatin1String(cls)))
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

QStringList TreasuryFixture::runDialog(
    const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script)
{
    bool shown = false;
    onModal(cls, [&shown, script = std::move(script)](TfrmBase& f) {
        shown = true;
        script(f);
    });
    returned.clear();
    QStringList got;
    StringList params(lines);
    const auto finish = [this, &got](QObject*, StringList& r) {
        for (int i = 0; i < r.count(); ++i) {
            got << r[i];
            auto* rows = qobject_cast<TClientDataSet*>(r.objects(i));
            if (!rows || !rows->Active() || rows->IsEmpty())
                continue;
            rows->First();
            QVariantMap first;
            for (int f = 0; f < rows->FieldCount(); ++f)
                first.insert(rows->Fields(f)->FieldName(), rows->Fields(f)->Value());
            returned.insert(r[i], first);
        }
    };
    if (TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), cls, &params, finish))
        form->showModal();
    fd::processEvents();
    EXPECT_TRUE(shown) << s(cls) << " was not shown";
    return got;
}

void TreasuryFixture::replyPaymentEditors()
{
    replyPagoParams({});
    reply(QStringLiteral("TContable.getTipoDocumento"),
        Reply().table(QStringLiteral("result"), kTipoCols, {{"RC", "RECIBO DE CAJA", "M", 41, "RC", ""}}));
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("CP")}},
        Reply().table(QStringLiteral("result"), kTipoCols, {{"CP", "CUENTA POR PAGAR", "A", 9, "CP", ""}}));
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("RA")}},
        Reply().table(QStringLiteral("result"), kTipoCols, {{"RA", "RECIBO AUTOMATICO", "A", 9, "RC", ""}}));
    reply(QStringLiteral("TContable.getTerceroXNit"),
        Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{7, "ACME S.A."}}));
    reply(QStringLiteral("TInventar.getFormaPagoXCod"),
        Reply().table(QStringLiteral("result"), kFormaCols, {{5, "1110.05", 2, "BANCO UNO"}}));
    server.on(QStringLiteral("TInventar.getFormaPagoXCod"), {{QStringLiteral("CodigoPago"), QStringLiteral("CAJA")}},
        Reply().table(QStringLiteral("result"), kFormaCols, {{2, "1105.05", 1, "CAJA GENERAL"}}));
    server.on(QStringLiteral("TInventar.getFormaPagoXCod"), {{QStringLiteral("CodigoPago"), QStringLiteral("CXC")}},
        Reply().table(QStringLiteral("result"), kFormaCols, {{8, "1305.05", 3, "CLIENTES"}}));
    reply(QStringLiteral("TContable.getChequerasCuenta"),
        Reply().table(QStringLiteral("result"), kChequeraCols, {{5, "BANCO UNO A", 1500}, {6, "BANCO UNO B", 0}}));
}

void TreasuryFixture::replyPagoParams(const QList<QVariantList>& headers, const QStringList& cols)
{
    reply(QStringLiteral("TContable.getDocumentoTesParams"),
        Reply()
            .table(QStringLiteral("result"), cols, headers)
            .table(QStringLiteral("Empresa"), {"EmpresaId:I", "MonedaId:S3"}, {{1, "COP"}})
            .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}, {4, "SUR"}})
            .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}, {"USD", "DOLARES"}})
            .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc:S60"},
                {{"RC", "RECIBO"}, {"RA", "RECIBO AUT."}}));
}

void TreasuryFixture::replySald(const QList<QVariantList>& lines, const QVariantMap& head)
{
    QVariantMap h{{"TipoDocId", "CE"}, {"Documento", 20}, {"TerceroId", 7}, {"Descripcion", "PAGO PROVEEDOR"},
        {"TotalDocMon", 1000000.0}, {"TotalPagMon", 400000.0}, {"Estado", "AC"}};
    for (auto it = head.begin(); it != head.end(); ++it)
        h.insert(it.key(), it.value());
    reply(QStringLiteral("TContable.getDocumentoTesPago"),
        Reply()
            .table(QStringLiteral("result"), kSaldCols, lines)
            .table(QStringLiteral("Documento"), kSaldHeaderCols, {row(kSaldHeaderCols, h, {})}));
}

void TreasuryFixture::replyMovt(const QList<QVariantList>& lines, const QVariantMap& head,
                                const std::optional<QVariantList>& cuenta)
{
    QVariantMap h{{"TipoDocId", "RC"}, {"Documento", 15}, {"Alcance", "RC"}, {"MonedaId", "COP"}, {"MonedaEmp", "COP"},
                  {"TasaCambio", 1.0}, {"FechaDoc", naive::dateTime(2024, 3, 15)}, {"ValorDocMon", 1000.0},
                  {"Naturaleza", ""}, {"Estado", "AC"}, {"TerceroId", 7}, {"NumeroNit", "900123456"},
                  {"NombreTerc", "ACME S.A."}, {"Descripcion", "ABONO FACTURAS"}};
    for (auto it = head.begin(); it != head.end(); ++it)
        h.insert(it.key(), it.value());
    Reply r;
    r.table(QStringLiteral("result"), kMovtCols, lines);
    r.table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, h, {})});
    if (cuenta)
        r.table(QStringLiteral("Cuenta"), kCuentaCols, {*cuenta});
    reply(QStringLiteral("TContable.getRegistroDocmTes"), r);
}

TfrmBase* TreasuryFixture::openList(const QString& alcance)
{
    return open(QStringLiteral("TfrmTreasuryDocumentsView"),
                alcance.isEmpty() ? QStringList() : QStringList{QStringLiteral("ALCANCE=") + alcance});
}

} // namespace tdtest
