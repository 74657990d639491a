#include "health/common/TransfusionLines.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"

namespace TransfusionLines {

namespace {

struct StatePair {
    const char* estado;
    const char* causa;
    const char* name;
};

const StatePair kStates[] = {
    {"AC", ".", "Solicitado"},
    {"AC", "RC", "Muestra Recepcionada"},
    {"AC", "RE", "Muestra Rechazada"},
    {"AC", "PC", "Compatible"},
    {"AC", "PN", "No Compatible"},
    {"AC", "TR", "En Transfusión"},
    {"CE", "SU", "Transfusión Suspendida"},
    {"CE", ".", "Transfusión Finalizada"},
};

QString fieldText(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    return f ? f->AsString() : QString();
}

int fieldInt(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

QString stateName(const QString& estado, const QString& causa, StateTexts texts)
{
    for (const StatePair& p : kStates)
        if (estado == QLatin1String(p.estado) && causa == QLatin1String(p.causa)) {
            if (texts == StateTexts::Monitor && causa == QLatin1String("PN"))
                return QStringLiteral("Rechazada");
            return QString::fromUtf8(p.name);
        }
    return QString();
}

void setStateName(TClientDataSet& row, const QString& estadoField, const QString& causaField, StateTexts texts)
{
    TField* target = row.FindField(QStringLiteral("NombreEstd"));
    if (!target)
        return;
    const QString name = stateName(fieldText(row, estadoField), fieldText(row, causaField), texts);
    if (!name.isNull())
        target->SetValue(name);
}

QString minutesText(double minutes)
{
    return minutes > 0 ? FormatFloat(QStringLiteral("#,##0"), minutes) + QStringLiteral(" min") : QString();
}

QString volumeText(double milliliters)
{
    return milliliters > 0 ? FormatFloat(QStringLiteral("#,##0"), milliliters) + QStringLiteral(" ml") : QString();
}

QString requestKey(qint64 requestId, qint64 componentId)
{
    return QString::number(requestId) + QLatin1Char('-') + QString::number(componentId);
}

void RequestSummaries::addFrom(TClientDataSet& lines, const LineFields& fields)
{
    if (!lines.Active())
        return;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int request = fieldInt(lines, fields.request);
        const int component = fieldInt(lines, fields.component);
        const QString key = requestKey(request, component);
        if (m_items.contains(key))
            continue;
        RequestSummary s;
        s.ReservId = request;
        s.ComponenteId = component;
        s.NombreCompt = fieldText(lines, fields.componentName);
        if (fields.upperCaseName)
            s.NombreCompt = s.NombreCompt.toUpper();
        if (TField* f = lines.FindField(fields.orderedAt))
            s.FechaReserv = f->AsDateTime();
        s.NombreUsr = fieldText(lines, fields.orderedBy);
        s.Cantidad = fieldText(lines, fields.quantity);
        m_items.insert(key, s);
        if (!m_firstOfRequest.contains(request))
            m_firstOfRequest.insert(request, key);
    }
    lines.First();
}

const RequestSummary* RequestSummaries::find(const QString& key) const
{
    auto it = m_items.constFind(key);
    return it == m_items.constEnd() ? nullptr : &it.value();
}

bool dateSet(const QDateTime& value)
{
    return value.isValid() && naive::toSerial(value) > 0 && value > naive::dateTime(1970, 1, 1);
}

QDateTime rowDate(TClientDataSet* rows, const QString& field)
{
    if (!rows || !rows->Active() || rows->IsEmpty())
        return {};
    TField* f = rows->FindField(field);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

QDateTime serverTime(TTCPClient& reply, TClientDataSet& scratch)
{
    const QString name = QStringLiteral("FechaSys");
    scratch.Close();
    reply.getDataSet(&scratch, nullptr, name, false, true);
    return scratch.Active() && scratch.FindField(name) ? rowDate(&scratch, name) : reply.getValueDate(name, false);
}

const RequestSummary* RequestSummaries::firstOfRequest(int requestId) const
{
    auto it = m_firstOfRequest.constFind(requestId);
    return it == m_firstOfRequest.constEnd() ? nullptr : find(it.value());
}

QString RequestSummaries::caption(const QString& key) const
{
    const RequestSummary* s = key.isEmpty() ? nullptr : find(key);
    if (!s)
        return QString();
    const QString gap = QStringLiteral("       ");
    return QStringLiteral("   ") + s->NombreCompt.toUpper() + gap + QStringLiteral("Cantidad: ") + s->Cantidad + gap
           + QStringLiteral("Ordenado por : ") + s->NombreUsr + gap + QStringLiteral("El ")
           + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), s->FechaReserv);
}

SheetData::SheetData(TClientDataSet& lines, TClientDataSet& vitals, TClientDataSet& copy, const TFieldDefs* extraFields,
                     const QString& lineKeys, const QString& lineIndex, bool allVitals)
    : m_lines(lines), m_vitals(vitals), m_copy(copy), m_keys(lineKeys), m_index(lineIndex), m_filtered(vitals.Filtered())
{
    const QStringList keys = lineKeys.split(QLatin1Char(';'));
    const QString order = keys.mid(1).join(QLatin1Char(';'));
    if (lines.Active() && !lines.IsEmpty())
        for (const QString& k : keys)
            m_line << (lines.FindField(k) ? lines.FieldByName(k)->Value() : QVariant());
    if (lines.Active()) {
        lines.SetIndexFieldNames(order);
        lines.First();
    }
    copy.Close();
    if (vitals.Active()) {
        if (allVitals)
            vitals.SetFiltered(false);
        vitals.First();
        CopyClientDataSet(&vitals, &copy, true, extraFields);
        if (copy.FindField(QStringLiteral("RegistroId")))
            copy.SetIndexFieldNames(order + QStringLiteral(";RegistroId"));
    }
}

SheetData::~SheetData()
{
    m_copy.SetIndexFieldNames(QString());
    if (m_vitals.Active() && m_filtered)
        m_vitals.SetFiltered(true);
    if (m_lines.Active() && m_lines.FindField(m_keys.section(QLatin1Char(';'), 0, 0))) {
        m_lines.SetIndexName(m_index);
        if (!m_line.isEmpty())
            m_lines.Locate(m_keys, m_line);
    }
}

} // namespace TransfusionLines
