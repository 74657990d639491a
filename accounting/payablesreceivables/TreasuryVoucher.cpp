#include "accounting/payablesreceivables/TreasuryVoucher.h"

#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

const QString TreasuryVoucher::kDescuadrado =
    QStringLiteral("No es posible Finalizar el documento. Los débitos y créditos del comprobante no son iguales");

namespace {

QString itemName(TClientDataSet& ds)
{
    return DocKey{ds.FieldByName(QStringLiteral("TipoDocId"))->AsString(), ds.FieldByName(QStringLiteral("Documento"))->AsLargeInt()}
        .text();
}

void setField(TClientDataSet& ds, const char* name, const QVariant& value)
{
    ds.FieldByName(QLatin1String(name))->SetValue(value);
}

} // namespace

TreasuryVoucher::TreasuryVoucher(TdmPayablesReceivables& ADm) : dm(ADm) {}

QString TreasuryVoucher::header(const QString& AField) const
{
    return FormHelpers::fieldText(dm.tbDocumento, AField);
}

void TreasuryVoucher::RecuperarEstructuraDocs()
{
    // Every attempt starts without the lines of an attempt before, even when the reply
    // names no lines of its own.
    for (TClientDataSet* ds : {dm.tbRegistro, dm.tbDetalle})
        if (ds->Active())
            ds->EmptyDataSet();
    TTCPClientCall call(*dm.svrCont, QStringLiteral("getDetalleDocm"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("TipoDocId"), header(QStringLiteral("TipoDocId")));
    call->AddParam(QStringLiteral("Documento"), int64_t(FormHelpers::fieldLargeInt(dm.tbDocumento, QStringLiteral("Documento"))));
    call->getDataSet(dm.tbRegistro, nullptr, QStringLiteral("result"), true);
    call->getDataSet(dm.tbDetalle, nullptr, QStringLiteral("Registros"), false);
    // The voucher is built on the reply's header and lines: without them nothing is sent.
    if (!dm.tbRegistro->Active() || !dm.tbDetalle->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del documento contable."));
    // A document not stored yet has no voucher header: the header's values make its row.
    if (dm.tbRegistro->IsEmpty()) {
        dm.tbRegistro->Append();
        dm.tbRegistro->Post();
    }
    dm.tbRegistro->First();
    CopyRecordCDS(dm.tbDocumento, dm.tbRegistro, false);
}

void TreasuryVoucher::appendLine()
{
    dm.tbDetalle->Append();
}

void TreasuryVoucher::setAmounts(Currency ADebito, Currency ACredito)
{
    TClientDataSet& d = *dm.tbDetalle;
    d.FieldByName(QStringLiteral("DebitoMon"))->SetAsCurrency(ADebito);
    d.FieldByName(QStringLiteral("CreditoMon"))->SetAsCurrency(ACredito);
    d.FieldByName(QStringLiteral("Debito"))->SetAsCurrency(ADebito);
    d.FieldByName(QStringLiteral("Credito"))->SetAsCurrency(ACredito);
}

void TreasuryVoucher::GenerarregistroCajaBanco(Currency& ATotalDebitos, Currency& ATotalCreditos)
{
    const Currency monto = FormHelpers::fieldMoney(dm.tbDocumento, QStringLiteral("MontoDoc"));
    if (monto == Currency())
        return;
    TClientDataSet& d = *dm.tbDetalle;
    TClientDataSet& h = *dm.tbDocumento;
    appendLine();
    setField(d, "CuentaId", header(QStringLiteral("CuentaBanco")));
    setField(d, "ChequeraId", FormHelpers::fieldInt(&h, QStringLiteral("ChequeraId")));
    setField(d, "ChequeNro", header(QStringLiteral("ChequeNro")));
    setField(d, "Descripcion", header(QStringLiteral("Descripcion")));
    setField(d, "TerceroId", FormHelpers::fieldInt(&h, QStringLiteral("TerceroId")));
    if (TField* fecha = h.FindField(QStringLiteral("FechaTrans")); fecha && !fecha->IsNull())
        d.FieldByName(QStringLiteral("FechaTrans"))->SetAsDateTime(fecha->AsDateTime());
    const bool receipt = header(QStringLiteral("Alcance")) == QLatin1String("RC");
    const Currency debito = receipt ? monto : Currency();
    const Currency credito = receipt ? Currency() : monto;
    setAmounts(debito, credito);
    ATotalDebitos += debito;
    ATotalCreditos += credito;
    d.Post();
}

void TreasuryVoucher::GenerarRegistros(TClientDataSet* ADataSet, const QString& ANaturaleza,
                                       const StringList& ACuentasAdic, Currency& ATotalDebitos, Currency& ATotalCreditos)
{
    if (!ADataSet || !ADataSet->Active())
        return;
    TClientDataSet& ds = *ADataSet;
    TClientDataSet& d = *dm.tbDetalle;
    const bool receivable = ANaturaleza == QLatin1String("D");
    const QString descripcion = header(QStringLiteral("Descripcion"));
    const int tercero = FormHelpers::fieldInt(dm.tbDocumento, QStringLiteral("TerceroId"));
    const int position = ds.RecNo();
    ds.DisableControls();
    const FormHelpers::ScopeExit restore([&ds, position] {
        if (position > 0)
            ds.SetRecNo(position);
        ds.EnableControls();
    });
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (ds.FieldByName(QStringLiteral("Selected"))->AsString() != QLatin1String("S"))
            continue;
        const QString tipo = ds.FieldByName(QStringLiteral("TipoDocId"))->AsString();
        const qint64 numero = ds.FieldByName(QStringLiteral("Documento"))->AsLargeInt();
        const int proyecto = ds.FieldByName(QStringLiteral("ProyectoId"))->AsInteger();
        const Currency total = ds.FieldByName(QStringLiteral("TotalApl"))->AsCurrency();
        if (total < Currency())
            throw AppError(QStringLiteral("El valor para el documento ") + itemName(ds) + QStringLiteral(" no es válido"));
        // The additional amounts are checked before any line of the item is written.
        for (int i = 0; i < ACuentasAdic.count(); ++i) {
            const Currency v = ds.FieldByName(QLatin1Char('V') + ACuentasAdic.names(i))->AsCurrency();
            if (v < Currency())
                throw AppError(QStringLiteral("El valor especificado para ") + ACuentasAdic.valueFromIndex(i) +
                               QStringLiteral(" en el documento ") + itemName(ds) +
                               QStringLiteral(" no es un valor válido"));
        }
        appendLine();
        setField(d, "CuentaId", ds.FieldByName(QStringLiteral("CuentaId"))->AsString());
        setField(d, "Descripcion", descripcion);
        setField(d, "TerceroId", tercero);
        setField(d, "ProyectoId", proyecto);
        const Currency debito = receivable ? Currency() : total;
        const Currency credito = receivable ? total : Currency();
        setAmounts(debito, credito);
        ATotalDebitos += debito;
        ATotalCreditos += credito;
        setField(d, "TipoDocAf", tipo);
        setField(d, "DocumentoAf", numero);
        setField(d, "TerceroAlt", ds.FieldByName(QStringLiteral("TerceroAlt"))->AsInteger());
        d.Post();

        for (int i = 0; i < ACuentasAdic.count(); ++i) {
            const QString cuenta = ACuentasAdic.names(i);
            const Currency v = ds.FieldByName(QLatin1Char('V') + cuenta)->AsCurrency();
            if (v == Currency())
                continue;
            appendLine();
            setField(d, "CuentaId", cuenta);
            setField(d, "Descripcion", descripcion);
            setField(d, "TerceroId", tercero);
            setField(d, "ProyectoId", proyecto);
            const Currency adDebito = receivable ? v : Currency();
            const Currency adCredito = receivable ? Currency() : v;
            setAmounts(adDebito, adCredito);
            ATotalDebitos += adDebito;
            ATotalCreditos += adCredito;
            if (TField* base = ds.FindField(QLatin1Char('B') + cuenta))
                d.FieldByName(QStringLiteral("ValorBaseMon"))->SetAsCurrency(base->AsCurrency());
            setField(d, "TipoDocAf", tipo);
            setField(d, "DocumentoAf", numero);
            d.Post();
        }
    }
}

bool TreasuryVoucher::PedirCuentaSaldo(TfrmBase& AOpener, TClientDataSet* ADocumento, BalanceAccount& ACuenta)
{
    ACuenta = BalanceAccount();
    StringList params;
    params.addObject(QStringLiteral("Documento"), ADocumento);
    const int result = FormHelpers::showModalForm(
        AOpener, kPayablesReceivablesBpl, QStringLiteral("TfrmPayablesReceivablesSald"), params, [&ACuenta](StringList& r) {
            if (r.count() == 0)
                return;
            ACuenta.cuentaId = r.values(QStringLiteral("CuentaId"));
            ACuenta.proyectoId = r.values(QStringLiteral("ProyectoId")).toInt();
            QDateTime vence;
            ACuenta.vencimiento = TryStrToDateFmt(r.values(QStringLiteral("Vencimiento")), QStringLiteral("dd/mm/yyyy"), vence)
                                      ? vence
                                      : QDateTime();
            ACuenta.agenteId = r.values(QStringLiteral("AgenteId")).toInt();
        });
    return result == mrOk;
}

void TreasuryVoucher::GenerarRegistroSaldo(const BalanceAccount& ACuenta, Currency AMonto)
{
    TClientDataSet& d = *dm.tbDetalle;
    appendLine();
    setField(d, "CuentaId", ACuenta.cuentaId);
    setField(d, "Descripcion", header(QStringLiteral("Descripcion")));
    setField(d, "TerceroId", FormHelpers::fieldInt(dm.tbDocumento, QStringLiteral("TerceroId")));
    setField(d, "ProyectoId", ACuenta.proyectoId);
    if (ACuenta.vencimiento.isValid())
        d.FieldByName(QStringLiteral("Vencimiento"))->SetAsDateTime(ACuenta.vencimiento);
    setField(d, "AgenteId", ACuenta.agenteId);
    const bool receipt = header(QStringLiteral("Alcance")) == QLatin1String("RC");
    setAmounts(receipt ? Currency() : AMonto, receipt ? AMonto : Currency());
    d.Post();
}

void TreasuryVoucher::VerificarCuadre() const
{
    const TClientDataSet* d = dm.tbDetalle;
    if (!d || !d->Active())
        return;
    const TField* debito = d->FieldByName(QStringLiteral("DebitoMon"));
    const TField* credito = d->FieldByName(QStringLiteral("CreditoMon"));
    Currency debitos;
    Currency creditos;
    for (int r = 0; r < d->displayRowCount(); ++r) {
        debitos += d->cellCurrency(r, debito->Index());
        creditos += d->cellCurrency(r, credito->Index());
    }
    if (debitos != creditos)
        throw AppError(kDescuadrado);
}

void TreasuryVoucher::GenerarDocmentoContable()
{
    // The created document is the reply's row only, never the row of a call before.
    dm.tbTrabajo->Close();
    TTCPClientCall call(*dm.svrCont, QStringLiteral("CrearDocumentoContable"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Cabecera"), dm.tbRegistro);
    call->AddParam(QStringLiteral("Registros"), dm.tbDetalle);
    call->getDataSet(dm.tbTrabajo, nullptr, QStringLiteral("result"), true);
}
