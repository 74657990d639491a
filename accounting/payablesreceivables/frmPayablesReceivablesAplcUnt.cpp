// "Aplicación Abono": the application of a treasury document to one open item.
#include "accounting/payablesreceivables/frmPayablesReceivablesAplcUnt.h"

#include "accounting/payablesreceivables/TreasuryMath.h"
#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kAplcMoney = QStringLiteral("#,##0.00");
const QString kEditFormat = QStringLiteral(",0.00;-,0.00;#");
constexpr int kRow = 34;

// Detaches the change handlers of some fields for as long as it lives, whatever way
// the code leaves.
class Detached {
public:
    Detached(QSet<QString>& set, std::initializer_list<QString> fields) : m_set(set)
    {
        for (const QString& f : fields)
            if (!m_set.contains(f)) {
                m_set.insert(f);
                m_mine << f;
            }
    }
    ~Detached()
    {
        for (const QString& f : m_mine)
            m_set.remove(f);
    }
    Detached(const Detached&) = delete;
    Detached& operator=(const Detached&) = delete;

private:
    QSet<QString>& m_set;
    QStringList m_mine;
};

QLabel* fixedLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 130)
{
    auto* l = new QLabel(text, parent);
    if (*name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 21);
    return l;
}

} // namespace

TfrmPayablesReceivablesAplc::TfrmPayablesReceivablesAplc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayablesReceivablesAplc"));
    setCaption(QStringLiteral("Aplicación Abono"));
    auto* v = new QVBoxLayout(this);
    pnAbono = new QWidget(this);
    pnAbono->setObjectName(QStringLiteral("tsAbono"));
    pnAbono->setAccessibleName(QStringLiteral(" Aplicación abono "));
    v->addWidget(pnAbono, 1);
    dsDocumentos = new TDataSource(QStringLiteral("dsDocumentos"), this);

    fixedLabel(pnAbono, "", QStringLiteral("Documento :"), 10, 10);
    lbDocumento = fixedLabel(pnAbono, "lbDocumento", QString(), 140, 10, 200);
    fixedLabel(pnAbono, "", QStringLiteral("Valor del Documento :"), 10, 36);
    dbMovtoDeb = fixedLabel(pnAbono, "dbMovtoDeb", QString(), 140, 36, 120);
    fixedLabel(pnAbono, "", QStringLiteral("Saldo Actual :"), 10, 62);
    dbSaldoDoc = fixedLabel(pnAbono, "dbSaldoDoc", QString(), 140, 62, 120);
    fixedLabel(pnAbono, "", QStringLiteral("Fecha Documento :"), 10, 88);
    dbFechaDoc = fixedLabel(pnAbono, "dbFechaDoc", QString(), 140, 88, 120);
    fixedLabel(pnAbono, "", QStringLiteral("Fecha Vencimiento :"), 300, 88);
    dbVencimiento = fixedLabel(pnAbono, "dbVencimiento", QString(), 430, 88, 120);
    fixedLabel(pnAbono, "", QStringLiteral("Saldo por Aplicar :"), 10, 114);
    lbSaldo = fixedLabel(pnAbono, "lbSaldo", QString(), 140, 114, 120);
    lbValor = fixedLabel(pnAbono, "lbValor", QStringLiteral("Valor a Aplicar :"), 10, 150);
    dbValor = new CalcEdit(pnAbono, QStringLiteral("dbValor"));
    dbValor->setDisplayFormat(kEditFormat);
    dbValor->setAlignment(Qt::AlignRight);
    dbValor->setGeometry(140, 150, 120, 21);
    // The templates of a tax row: rate box and base.
    lbTasa = fixedLabel(pnAbono, "lbTasa", QStringLiteral("Tasa (%) :"), 270, 150, 65);
    cbTasa = new ImageComboBox(pnAbono, QStringLiteral("cbTasa"));
    cbTasa->setGeometry(340, 150, 95, 21);
    lbBase = fixedLabel(pnAbono, "lbBase", QStringLiteral("Base :"), 445, 150, 40);
    dbBase = new CalcEdit(pnAbono, QStringLiteral("dbBase"));
    dbBase->setDisplayFormat(kEditFormat);
    dbBase->setAlignment(Qt::AlignRight);
    dbBase->setGeometry(490, 150, 110, 21);
    for (QWidget* w : std::initializer_list<QWidget*>{lbTasa, cbTasa, lbBase, dbBase})
        w->setVisible(false);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(dsDocumentos, &TDataSource::recordChanged, this, guardedSlot([this](const QString& f) { fieldChanged(f); }));
    resize(620, dbValor->y() + 160);
    setFocusCtl(dbValor);
}

void TfrmPayablesReceivablesAplc::doCreateForm(StringList& AParams)
{
    TClientDataSet* documento = getClientDataSet(AParams, QStringLiteral("Documento"));
    TClientDataSet* documentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
    TClientDataSet* cuentas = getClientDataSet(AParams, QStringLiteral("Cuentas"));
    const int columnas = AParams.indexOf(QStringLiteral("Columnas"));
    FCuentas = columnas < 0 ? nullptr : StringListHolder::of(AParams.objects(columnas));
    if (!documento || !documentos || documentos->IsEmpty() || !cuentas || !FCuentas)
        throw AppError(QStringLiteral("No se recibió el documento a aplicar."));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para aplicar el documento."));
    dmLocal = new TdmPayablesReceivables(this);
    dmLocal->setConexion(*dm);
    const FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    CopyRecordCDS(documento, dmLocal->tbDocumento, true);
    CopyRecordCDS(documentos, dmLocal->tbDocumentos, true);
    dsDocumentos->SetDataSet(dmLocal->tbDocumentos);
    documentos = nullptr;
    cuentas->First();
    CopyClientDataSet(cuentas, dmLocal->tbCuentas, true);
    dbValor->setDataBinding(dsDocumentos, QStringLiteral("ValorApl"));
    CargarCamposCuenta();
    TClientDataSet& item = *dmLocal->tbDocumentos;
    lbDocumento->setText(item.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QStringLiteral(" - ") +
                         item.FieldByName(QStringLiteral("Documento"))->AsString());
    const auto money = [&item](const char* f) {
        const TField* field = item.FindField(QLatin1String(f));
        return FormatCurr(kAplcMoney, field ? field->AsCurrency() : Currency());
    };
    const auto date = [&item](const char* f) {
        const TField* field = item.FindField(QLatin1String(f));
        return field && !field->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), field->AsDateTime()) : QString();
    };
    // The value the item was issued for: the debits of a receivable, the credits of a
    // payable (its account's nature in the template says which).
    TClientDataSet& plantilla = *dmLocal->tbCuentas;
    const bool porPagar =
        plantilla.Active() &&
        plantilla.Locate(QStringLiteral("TipoRegId;CuentaId"),
                         QVariantList{QStringLiteral("C"), FormHelpers::fieldText(&item, QStringLiteral("CuentaId"))}) &&
        plantilla.FieldByName(QStringLiteral("Naturaleza"))->AsString() == QLatin1String("C");
    dbMovtoDeb->setText(money(porPagar ? "MovtoCre" : "MovtoDeb"));
    dbSaldoDoc->setText(money("SaldoDoc"));
    dbFechaDoc->setText(date("FechaDoc"));
    dbVencimiento->setText(date("Vencimiento"));
    lbSaldo->setText(FormatCurr(kAplcMoney, item.FieldByName(QStringLiteral("SaldoDoc"))->AsCurrency() -
                                            item.FieldByName(QStringLiteral("TotalApl"))->AsCurrency()));
}

void TfrmPayablesReceivablesAplc::CargarCamposCuenta()
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    TClientDataSet& cuentas = *dmLocal->tbCuentas;
    item.Edit();
    const int count = FCuentas->count();
    resize(width(), kRow * count + dbValor->y() + 160);
    {
        // The money applied follows its rule once the rows are built.
        const Detached held(FDetached, {QStringLiteral("ValorApl")});
        QWidget* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            const QString cuenta = FCuentas->names(i);
            if (!cuentas.Locate(QStringLiteral("CuentaId"), cuenta))
                continue;
            const int top = kRow * i;
            fixedLabel(pnAbono, "", FCuentas->valueFromIndex(i), lbValor->x(), lbValor->y() + top, lbValor->width())
                ->setObjectName(QStringLiteral("lbV") + cuenta);
            auto* valor = new CalcEdit(pnAbono, QStringLiteral("dbV") + cuenta);
            valor->setDisplayFormat(dbValor->DisplayFormat());
            valor->setAlignment(Qt::AlignRight);
            valor->setGeometry(dbValor->x(), dbValor->y() + top, dbValor->width(), dbValor->height());
            valor->setDataBinding(dsDocumentos, QLatin1Char('V') + cuenta);
            valor->show();
            if (previous)
                setTabOrder(previous, valor);
            previous = valor;
            if (cuentas.FieldByName(QStringLiteral("TipoCtaId"))->AsInteger() != 5)
                continue;
            fixedLabel(pnAbono, "", lbTasa->text(), lbTasa->x(), lbTasa->y() + top, lbTasa->width())->show();
            auto* tasa = new ImageComboBox(pnAbono, QStringLiteral("cbT") + cuenta);
            tasa->setGeometry(cbTasa->x(), cbTasa->y() + top, cbTasa->width(), cbTasa->height());
            tasa->setDataBinding(dsDocumentos, QLatin1Char('T') + cuenta);
            tasa->show();
            fixedLabel(pnAbono, "", lbBase->text(), lbBase->x(), lbBase->y() + top, lbBase->width())->show();
            auto* base = new CalcEdit(pnAbono, QStringLiteral("dbB") + cuenta);
            base->setDisplayFormat(dbBase->DisplayFormat());
            base->setAlignment(Qt::AlignRight);
            base->setGeometry(dbBase->x(), dbBase->y() + top, dbBase->width(), dbBase->height());
            base->setDataBinding(dsDocumentos, QLatin1Char('B') + cuenta);
            base->show();
            setTabOrder(valor, tasa);
            setTabOrder(tasa, base);
            previous = base;
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCuentaContableImpt"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("CuentaId"), cuenta);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            CargarImpuestos(QStringLiteral("Impuesto"), tasa);
        }
        if (previous)
            setTabOrder(previous, dbValor);
    }
    const int shift = kRow * count + 10;
    lbValor->move(lbValor->x(), lbValor->y() + shift);
    dbValor->move(dbValor->x(), dbValor->y() + shift);
    if (item.State() == dsEdit || item.State() == dsInsert)
        item.Post();
}

void TfrmPayablesReceivablesAplc::CargarImpuestos(const QString& AResultado, ImageComboBox* ATasa)
{
    // The rates of this account only: a reply without them offers none, never those of
    // the account read before nor the account's own row.
    TClientDataSet& tasas = *dmLocal->tbTrabajo;
    tasas.Close();
    dmLocal->svrCont->getDataSet(&tasas, nullptr, AResultado, false);
    ATasa->Items().Clear();
    if (!tasas.Active() || !tasas.FindField(QStringLiteral("FechaFin")) || !tasas.FindField(QStringLiteral("FechaIni")) ||
        !tasas.FindField(QStringLiteral("TasaImpto")))
        return;
    tasas.SetIndexFieldNames(QStringLiteral("FechaFin"));
    const QDateTime fecha = dmLocal->tbDocumento->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime();
    for (tasas.Last(); !tasas.Bof(); tasas.Prior()) {
        const TField* fin = tasas.FieldByName(QStringLiteral("FechaFin"));
        const bool abierta = fin->IsNull() || !fin->AsDateTime().isValid() || fin->AsDateTime().date().year() < 1900;
        const QDateTime inicio = tasas.FieldByName(QStringLiteral("FechaIni"))->AsDateTime();
        if (fecha >= inicio && (abierta || fecha <= fin->AsDateTime())) {
            const Currency tasa = tasas.FieldByName(QStringLiteral("TasaImpto"))->AsCurrency();
            ATasa->Items().Add(FormatFloat(QStringLiteral("0.0000 %"), tasa.toDouble()), tasa.toDouble());
        }
        if (tasas.RecNo() <= 1)
            break;
    }
    if (ATasa->Items().Count() > 0) {
        TClientDataSet& item = *dmLocal->tbDocumentos;
        if (item.State() != dsEdit && item.State() != dsInsert)
            item.Edit();
        item.FieldByName(ATasa->DataField())->SetAsFloat(ATasa->Items()[0].Value.toDouble());
    }
}

// ---------------------------------------------------------------- the rules

void TfrmPayablesReceivablesAplc::fieldChanged(const QString& AField)
{
    if (AField.isEmpty() || FDetached.contains(AField) || !dmLocal)
        return;
    if (AField.compare(QStringLiteral("ValorApl"), Qt::CaseInsensitive) == 0) {
        CambiarValorAbono();
        return;
    }
    const QString cuenta = AField.mid(1);
    if (FCuentas->indexOfName(cuenta) < 0)
        return;
    switch (AField.at(0).toUpper().unicode()) {
    case 'V': CambiarValorAdicional(cuenta); break;
    case 'T': CambiarTarifaImpuesto(cuenta); break;
    case 'B': CambiarBaseImpuesto(cuenta); break;
    default: break;
    }
}

namespace {

Currency itemMoney(TClientDataSet& ds, const QString& field)
{
    const TField* f = ds.FindField(field);
    return f ? f->AsCurrency() : Currency();
}

void setMoney(TClientDataSet& ds, const QString& field, Currency value)
{
    if (ds.State() != dsEdit && ds.State() != dsInsert)
        ds.Edit();
    ds.FieldByName(field)->SetAsCurrency(value);
}

} // namespace

void TfrmPayablesReceivablesAplc::CambiarValorAbono()
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    Currency otros;
    for (int i = 0; i < FCuentas->count(); ++i)
        otros += itemMoney(item, QLatin1Char('V') + FCuentas->names(i));
    const Currency saldo = itemMoney(item, QStringLiteral("SaldoDoc"));
    const Currency valor = itemMoney(item, QStringLiteral("ValorApl"));
    const Currency cortado = TreasuryMath::cutApplied(saldo, otros, valor);
    if (cortado != valor) {
        const Detached held(FDetached, {QStringLiteral("ValorApl")});
        setMoney(item, QStringLiteral("ValorApl"), cortado);
    }
    setMoney(item, QStringLiteral("TotalApl"), cortado + otros);
    lbSaldo->setText(FormatCurr(kAplcMoney, saldo - otros - cortado));
}

void TfrmPayablesReceivablesAplc::CambiarValorAdicional(const QString& ACuenta)
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    const QString campoV = QLatin1Char('V') + ACuenta;
    Currency otros;
    for (int i = 0; i < FCuentas->count(); ++i)
        if (FCuentas->names(i) != ACuenta)
            otros += itemMoney(item, QLatin1Char('V') + FCuentas->names(i));
    const Currency saldo = itemMoney(item, QStringLiteral("SaldoDoc"));
    Currency valor = itemMoney(item, campoV);
    Currency aplicado = itemMoney(item, QStringLiteral("ValorApl"));
    if (valor + aplicado + otros > saldo) {
        const Detached held(FDetached, {campoV, QStringLiteral("ValorApl")});
        const TreasuryMath::Cut cut = TreasuryMath::cutAdditional(saldo, aplicado, otros, valor);
        valor = cut.value;
        aplicado = cut.applied;
        setMoney(item, campoV, valor);
        setMoney(item, QStringLiteral("ValorApl"), aplicado);
    }
    setMoney(item, QStringLiteral("TotalApl"), valor + aplicado + otros);
    lbSaldo->setText(FormatCurr(kAplcMoney, saldo - (valor + aplicado + otros)));
    if (item.FindField(QLatin1Char('T') + ACuenta))
        CambiarTarifaImpuesto(ACuenta);
}

void TfrmPayablesReceivablesAplc::CambiarTarifaImpuesto(const QString& ACuenta)
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    const QString campoB = QLatin1Char('B') + ACuenta;
    if (!item.FindField(campoB))
        return;
    const Detached held(FDetached, {campoB});
    setMoney(item, campoB,
             TreasuryMath::baseFromValue(itemMoney(item, QLatin1Char('V') + ACuenta), itemMoney(item, QLatin1Char('T') + ACuenta)));
}

void TfrmPayablesReceivablesAplc::CambiarBaseImpuesto(const QString& ACuenta)
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    const Currency tasa = itemMoney(item, QLatin1Char('T') + ACuenta);
    const Currency valor = tasa > Currency() ? TreasuryMath::valueFromBase(itemMoney(item, QLatin1Char('B') + ACuenta), tasa)
                                             : Currency();
    // The amount's own rule runs: it may cut the amount and puts the base back from it.
    setMoney(item, QLatin1Char('V') + ACuenta, valor);
}

void TfrmPayablesReceivablesAplc::btAceptarClick()
{
    TClientDataSet& item = *dmLocal->tbDocumentos;
    Results().clear();
    Currency total = itemMoney(item, QStringLiteral("ValorApl"));
    for (int i = 0; i < FCuentas->count(); ++i)
        total += itemMoney(item, QLatin1Char('V') + FCuentas->names(i));
    {
        const Detached held(FDetached, {QStringLiteral("TotalApl")});
        setMoney(item, QStringLiteral("TotalApl"), total);
    }
    item.Post();
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(&item));
    setModalResult(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPayablesReceivablesAplc);
