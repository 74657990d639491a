#include "accounting/vouchercommon/CarteraPick.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"

#include <QPointer>

namespace CarteraPick {

StringList lines(const Request& ARequest)
{
    StringList out;
    const auto add = [&out](const char* name, const QString& value, bool given) {
        if (given)
            out.add(QLatin1String(name) + QLatin1Char('=') + value);
    };
    add("CuentaId", ARequest.cuentaId, !ARequest.cuentaId.isEmpty());
    add("TipoCtaId", QString::number(ARequest.tipoCtaId), ARequest.tipoCtaId != 0);
    add("TerceroId", QString::number(ARequest.terceroId), ARequest.terceroId != 0);
    add("TipoDocId", ARequest.tipoDocId, !ARequest.tipoDocId.isEmpty());
    add("Documento", QString::number(ARequest.documento), ARequest.documento != 0);
    add("FormaPagId", QString::number(ARequest.formaPagId), ARequest.formaPagId != 0);
    return out;
}

std::optional<Picked> read(const StringList& AResults)
{
    const QString saldo = AResults.values(QStringLiteral("SaldoDoc")).trimmed();
    if (AResults.count() == 0 || saldo.isEmpty())
        return std::nullopt;
    Picked p;
    p.key.tipoDocId = AResults.values(QStringLiteral("TipoDocId")).trimmed();
    p.key.documento = AResults.values(QStringLiteral("Documento")).trimmed().toLongLong();
    p.key.cuotaNro = AResults.values(QStringLiteral("CuotaNro")).trimmed().toInt();
    if (!TryStrToCurr(saldo, p.saldo))
        p.saldo = Currency();
    if (p.saldo < Currency())
        p.saldo = -p.saldo;
    p.naturaleza = AResults.values(QStringLiteral("Naturaleza")).trimmed();
    return p;
}

QString saldoText(Currency ASaldo)
{
    return FormatCurr(QStringLiteral("0.0000"), ASaldo < Currency() ? -ASaldo : ASaldo);
}

void open(TfrmBase& AOpener, const Request& ARequest, std::function<void(const Picked&)> AOnPicked)
{
    StringList params = lines(ARequest);
    TfrmBase* form = AOpener.CreateNewForm(kLibrary, kForm, &params,
                                           [onPicked = std::move(AOnPicked)](QObject*, StringList& r) {
                                               if (const std::optional<Picked> p = read(r))
                                                   onPicked(*p);
                                           });
    if (form)
        form->showModal();
}

} // namespace CarteraPick
