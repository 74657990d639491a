#include "health/diagnosticresults/LabelRows.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace LabelRows {

namespace {

// The sample number written on `digits` digits; a longer one would lose its first digits.
QString numero(const Request& head, int digits)
{
    const QString t = head.muestraId.trimmed();
    bool ok = !t.isEmpty() && t.size() <= digits;
    for (const QChar c : t)
        ok = ok && c.isDigit() && c.unicode() < 128;
    if (!ok)
        throw AppError(QStringLiteral("El número de muestra %1 no es válido para la etiqueta").arg(head.muestraId));
    return QString::number(t.toLongLong()).rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QList<Label> build(QList<Request> requests)
{
    std::stable_sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) {
        if (a.codigoSec != b.codigoSec)
            return a.codigoSec < b.codigoSec;
        if (a.novedadId != b.novedadId)
            return a.novedadId < b.novedadId;
        return a.itemId < b.itemId;
    });
    QList<Label> labels;
    int start = 0;
    while (start < requests.size()) {
        int end = start;
        while (end < requests.size() && requests[end].codigoSec == requests[start].codigoSec)
            ++end;
        const Request& head = requests[start];
        QString compartidos;
        for (int i = start; i < end; ++i)
            if (requests[i].muestraInd != QLatin1String("S"))
                compartidos += requests[i].codigoProd + QLatin1Char(' ');
        if (!compartidos.isEmpty())
            labels << Label{head.row, compartidos, numero(head, 9)};
        int run = start;
        while (run < end) {
            int runEnd = run;
            while (runEnd < end && requests[runEnd].prefijoBar == requests[run].prefijoBar)
                ++runEnd;
            const QString prefijo = requests[run].prefijoBar;
            const int n = requests[run].etiquetas;
            QString texto;
            for (int i = run; i < runEnd; ++i)
                texto += requests[i].codigoProd + QLatin1Char(' ');
            if (!prefijo.isEmpty() && !texto.isEmpty()) {
                if (n == 0)
                    labels << Label{head.row, texto, prefijo + numero(head, 8)};
                for (int k = 1; k <= n; ++k)
                    labels << Label{head.row, texto, prefijo + QString::number(k) + numero(head, 8)};
            }
            run = runEnd;
        }
        start = end;
    }
    return labels;
}

} // namespace LabelRows
