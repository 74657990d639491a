#include "health/patientadmission/MedicationSheet.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QHash>

#include <array>
#include <vector>

namespace MedicationSheet {

int hourColumn(const QDateTime& ADose, const QDate& ASheetDay)
{
    if (!ADose.isValid() || !ASheetDay.isValid())
        return -1;
    const int hour = ADose.time().hour();
    const QDate day = ADose.date();
    if (day == ASheetDay && hour >= kFirstHour)
        return hour;
    if (day == ASheetDay.addDays(1) && hour < kFirstHour)
        return hour;
    return -1;
}

QString doseMark(Currency ACantidadAdm)
{
    return ACantidadAdm.roundTo(0, Currency::Rounding::HalfEven) < Currency::fromInt(1) ? kMarkSuspended : kMarkGiven;
}

int columnHour(int AColumn) { return (AColumn + kFirstHour) % 24; }

QDateTime hourDoseTime(const QDate& ASheetDay, int AHour)
{
    const QDate day = AHour < kFirstHour ? ASheetDay.addDays(1) : ASheetDay;
    return naive::dateTime(day, QTime(AHour, 0));
}

QDateTime admissionStart(const QDateTime& AHoraEnt)
{
    return naive::dateTime(AHoraEnt.date(), QTime(AHoraEnt.time().hour(), 0));
}

bool doseAfterAdmission(const QDateTime& ADose, const QDateTime& AHoraEnt)
{
    return !AHoraEnt.isValid() || !(admissionStart(AHoraEnt) > ADose);
}

QDateTime nextDose(const QDateTime& AAdministration, int AHour)
{
    const int hour = AHour < 0 || AHour > 23 ? 0 : AHour;
    QDateTime next = naive::dateTime(AAdministration.date(), QTime(hour, 0));
    if (AAdministration > next)
        next = next.addDays(1);
    return next;
}

int wholeQuantity(Currency ACantidad)
{
    return int(ACantidad.roundTo(0, Currency::Rounding::HalfEven).truncated());
}

void fillSheet(TClientDataSet& ALineas, TClientDataSet& ADosis, const QDate& ASheetDay,
               const std::function<QString(int ANovedadId)>& AAtencion)
{
    if (!ALineas.Active())
        return;
    // The lines by key, then each dose's mark on its line: one look-up per dose.
    TField* lineaNov = ALineas.FindField(QStringLiteral("NovedadId"));
    TField* lineaItem = ALineas.FindField(QStringLiteral("ItemId"));
    if (!lineaNov || !lineaItem)
        return;
    auto key = [](int novedadId, int itemId) { return (quint64(quint32(novedadId)) << 32) | quint32(itemId); };
    QHash<quint64, int> lineas;
    std::vector<TBookmark> filas;
    for (ALineas.First(); !ALineas.Eof(); ALineas.Next()) {
        lineas.insert(key(lineaNov->AsInteger(), lineaItem->AsInteger()), int(filas.size()));
        filas.push_back(ALineas.GetBookmark());
    }
    std::vector<std::array<char, 24>> horas(filas.size());
    for (auto& h : horas)
        h.fill(0);
    TField* nov = ADosis.Active() ? ADosis.FindField(QStringLiteral("NovedadId")) : nullptr;
    TField* item = ADosis.Active() ? ADosis.FindField(QStringLiteral("ItemId")) : nullptr;
    TField* fecha = ADosis.Active() ? ADosis.FindField(QStringLiteral("FechaAdm")) : nullptr;
    TField* cantidad = ADosis.Active() ? ADosis.FindField(QStringLiteral("CantidadAdm")) : nullptr;
    if (nov && item && fecha)
        for (ADosis.First(); !ADosis.Eof(); ADosis.Next()) {
            const auto linea = lineas.constFind(key(nov->AsInteger(), item->AsInteger()));
            if (linea == lineas.constEnd() || fecha->IsNull())
                continue;
            const int hora = hourColumn(fecha->AsDateTime(), ASheetDay);
            if (hora < 0)
                continue;
            const Currency c = cantidad && !cantidad->IsNull() ? cantidad->AsCurrency() : Currency();
            horas[size_t(*linea)][size_t(hora)] = doseMark(c).at(0).toLatin1();
        }
    std::array<TField*, 24> campos{};
    for (int h = 0; h < 24; ++h)
        campos[size_t(h)] = ALineas.FindField(QStringLiteral("DatoHor") + QString::number(h));
    TField* suspender = ALineas.FindField(QStringLiteral("Suspender"));
    TField* atencion = ALineas.FindField(QStringLiteral("Atencion"));
    TField* estado = ALineas.FindField(QStringLiteral("Estado"));
    for (size_t i = 0; i < filas.size(); ++i) {
        ALineas.GotoBookmark(filas[i]);
        ALineas.Edit();
        for (int h = 0; h < 24; ++h)
            if (campos[size_t(h)]) {
                const char m = horas[i][size_t(h)];
                campos[size_t(h)]->SetAsString(m ? QString(QLatin1Char(m)) : QString());
            }
        if (suspender)
            suspender->SetAsString(estado && estado->AsString() == QLatin1String("AC") ? QStringLiteral("x") : QString());
        if (atencion && AAtencion) {
            const QString texto = AAtencion(lineaNov->AsInteger());
            if (!texto.isEmpty())
                atencion->SetAsString(texto);
        }
        ALineas.Post();
    }
}

} // namespace MedicationSheet
