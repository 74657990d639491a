#include "sales/common/DocumentRules.h"

#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <array>

namespace invoicing {

namespace {

struct ResponseCode {
    const char* code;
    const char* text;
};

constexpr std::array<ResponseCode, 7> kSalesResponses{{
    {"100", "Firmada"},
    {"150", "Rechazada"},
    {"200", "Enviada"},
    {"310", "XML Errado"},
    {"7200002", "Aceptada"},
    {"7200004", "No Cumple"},
    {"7200005", "XML Invalido"},
}};

constexpr std::array<ResponseCode, 7> kHealthResponses{{
    {"100", "Firmada"},
    {"200", "Enviada"},
    {"7200002", "Aceptada"},
    {"7200004", "No cumple"},
    {"7200005", "XML inválido"},
    {"310", "XML Errado"},
    {"150", "Rechazada"},
}};

constexpr std::array<DianEvent, 5> kEvents{{
    {"030", "F", "Acuse de recibo de la Factura: "},
    {"031", "R", "Reclamo de la Factura: "},
    {"032", "B", "Recibo del Bien o Servicio: "},
    {"033", "A", "Aceptación Expresa de la Factura: "},
    {"034", "T", "Aceptación Tácita de la Factura: "},
}};

QString text(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QString::fromLatin1(field));
    return f ? f->AsString() : QString();
}

} // namespace

QString getDocumentTypeCodeInt(const TClientDataSet& ADocument)
{
    const QString alcance = text(ADocument, "Alcance");
    if (alcance == QLatin1String("FV")) {
        QString code = QStringLiteral("01");
        TField* kind = ADocument.FindField(QStringLiteral("TipoFactId"));
        if (kind && !kind->IsNull() && kind->AsInteger() == 3)
            code = QStringLiteral("02");
        if (text(ADocument, "Contingencia") == QLatin1String("S"))
            code = QStringLiteral("03");
        return code;
    }
    if (alcance == QLatin1String("DV"))
        return QStringLiteral("91");
    if (alcance == QLatin1String("ND"))
        return QStringLiteral("92");
    return QString();
}

QString responseText(const QString& AResponse, ResponseSpelling ASpelling)
{
    const auto& table = ASpelling == ResponseSpelling::Sales ? kSalesResponses : kHealthResponses;
    for (const ResponseCode& r : table)
        if (AResponse == QLatin1String(r.code))
            return QString::fromUtf8(r.text);
    return QString();
}

const DianEvent* dianEvent(const QString& ACode)
{
    for (const DianEvent& e : kEvents)
        if (ACode == QLatin1String(e.code))
            return &e;
    return nullptr;
}

ElectronicStatus electronicStatus(const QString& AResponse, const QString& AComments, const QString* AEventos,
                                  ResponseSpelling ASpelling)
{
    ElectronicStatus out{responseText(AResponse, ASpelling), AComments};
    if (!AEventos)
        return out;
    StringList items;
    items.setCommaText(*AEventos);
    QString letters;
    for (int i = 0; i < items.count(); ++i) {
        const DianEvent* event = dianEvent(items.names(i));
        if (!event)
            continue;
        letters += QLatin1String(event->letter) + QLatin1Char(' ');
        out.comments += QLatin1Char('\r') + QString::fromUtf8(event->label) + items.valueFromIndex(i).left(10);
    }
    if (!letters.isEmpty())
        out.status += QStringLiteral(" (") + letters.chopped(1) + QLatin1Char(')');
    return out;
}

QString movementRefusedBase()
{
    return QStringLiteral("Cargue_MovVenta");
}

QString movementRefusedLine(const TClientDataSet& ARow)
{
    return ARow.FieldByName(QStringLiteral("CodigoProd"))->AsString() + QStringLiteral("  => ")
           + ARow.FieldByName(QStringLiteral("msgError"))->AsString();
}

QString writeRefusedMovementRows(TClientDataSet& ARows)
{
    return ServerImport::writeRefusedRows(ARows, movementRefusedBase(), movementRefusedLine);
}

} // namespace invoicing
