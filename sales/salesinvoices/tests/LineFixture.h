#pragma once
// Replies of one document line as the line dialogs read it (TInventar.getItemFactura):
// the line, the document's header, its price lists, the company row and the tax rates,
// each written as the few values a test cares about over sensible defaults.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "platform/widgets/DataEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantMap>

namespace sales {

// Columns with their defaults.
struct Columns {
    QList<std::pair<const char*, QVariant>> cols;

    QStringList names() const
    {
        QStringList out;
        for (const auto& [name, value] : cols)
            out << QString::fromLatin1(name);
        return out;
    }
    QVariantList row(const QVariantMap& values = {}) const
    {
        QVariantList out;
        for (const auto& [spec, value] : cols) {
            const QString name = QString::fromLatin1(spec).section(QLatin1Char(':'), 0, 0);
            out << (values.contains(name) ? values.value(name) : value);
        }
        return out;
    }
};

inline const Columns kLinea{{{"TipoDocId:S4", "FV"},      {"Documento:I", 501},      {"ItemId:I", 4},
                             {"CodigoProd:S20", "P1"},   {"ProductoId:I", 11},      {"NombreProd", "GASEOSA"},
                             {"Descripcion", ""},        {"FechaNov:D", QVariant()}, {"CodigoBod:S10", "B01"},
                             {"BodegaId:I", 1},          {"NombreBod", "PRINCIPAL"}, {"LoteNro:S30", ""},
                             {"DetalleInv:S1", ""},      {"Cantidad:F", 2},         {"UnidadVta:S10", "UND"},
                             {"UnidadInv:S10", "UND"},   {"UnidadAlt1:S10", ""},    {"UnidadAlt2:S10", ""},
                             {"IndCant2:S1", "N"},       {"NombreCant2", ""},       {"Cantidad2:F", 0},
                             {"Precio2:C", 0},           {"PrecioId:I", 1},         {"PrecioVta:C", 2500},
                             {"Descuento:F", 0},         {"ValorDes:C", 0},         {"PrecioRef:C", 0},
                             {"TarifaIVA:F", 19},        {"CodigoTar:S5", "19"},    {"TarifaIvaId:I", 2},
                             {"TarifaCon:F", 0},         {"CodigoTarCon:S5", ""},   {"TarifaConId:I", 0},
                             {"ValorIco:C", 0},          {"TarifaBua:F", 0},        {"CodigoTarBua:S5", ""},
                             {"TarifaBuaId:I", 0},       {"TarifaCui:F", 0},        {"CodigoTarCui:S5", ""},
                             {"TarifaCuiId:I", 0},       {"CodigoProy:S20", ""},    {"ProyectoId:I", 0},
                             {"NombreProy", ""},         {"TrasladoOt:I", 0},       {"ItemOt:I", 0},
                             {"PedidoId:I", 0},          {"TipoDocPd:S4", ""},      {"DatoTec1:S20", ""},
                             {"DatoTec3:S5", ""}}};

inline const Columns kCabecera{{{"TipoDocId:S4", "FV"},  {"Documento:I", 501},     {"Alcance:S2", "FV"},
                                {"Estado:S2", "AC"},     {"TipoFactId:I", 1},      {"IndConsigna:S1", "N"},
                                {"IndFecha:S1", "N"},    {"NivelProy:I", 1},       {"TerceroId:I", 88},
                                {"FechaDoc:D", QDateTime(QDate(2024, 3, 1), QTime())}, {"BodegaId:I", 1},
                                {"CodigoBod:S10", "B01"}, {"NombreBod", "PRINCIPAL"}, {"PrecioId:I", 0},
                                {"Decimales:F", 0.01},   {"SubTotalMon:C", 0},     {"PropinaMon:C", 0},
                                {"Propina:C", 0}}};

inline const Columns kPrecio{{{"PrecioId:I", 1},      {"CodigoLst:S5", "L01"}, {"NombreLst", "LISTA"},
                              {"Vigencia:D", QDateTime(QDate(2024, 3, 1), QTime())},
                              {"Precio:C", 2500},     {"Precio1:C", 0},        {"Precio2:C", 0},
                              {"PrecioIVA:C", 2975},  {"PrecioIVA1:C", 0},     {"PrecioIVA2:C", 0},
                              {"PadreId:I", 0},       {"TipoDescId:S1", "P"},  {"DescLista:F", 0},
                              {"Descuento:F", 0},     {"Redondeo:C", 0},       {"PrecioMin:F", 0}}};

inline const Columns kEmpresa{{{"PreciosIVA:S1", "N"}, {"IndPrecioDec:S1", "N"}, {"Decimales:F", 0.01},
                               {"CiudadId:I", 76001}, {"NombreCiudad", "CALI"}}};

inline const QStringList kTarifaCols{"TarifaIvaId:I", "CodigoTar:S5", "TasaImpto:F"};
inline const QStringList kTarifaBuaCols{"TarifaId:I", "CodigoTar:S5", "TasaImpto:F"};

// A line's reply; every part may be left at its defaults.
struct ItemReply {
    QVariantMap linea{};
    QVariantMap cabecera{};
    QList<QVariantMap> precios{QVariantMap{}};
    QVariantMap empresa{};

    QByteArray json() const
    {
        QList<QVariantList> prices;
        for (const QVariantMap& p : precios)
            prices << kPrecio.row(p);
        return Reply()
            .table(QStringLiteral("result"), kLinea.names(), {kLinea.row(linea)})
            .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row(cabecera)})
            .table(QStringLiteral("Precios"), kPrecio.names(), prices)
            .table(QStringLiteral("Empresa"), kEmpresa.names(), {kEmpresa.row(empresa)})
            .table(QStringLiteral("Tarifas"), kTarifaCols, {{1, "0", 0}, {2, "19", 19}})
            .table(QStringLiteral("TarifasCon"), kTarifaCols, {{5, "8", 8}})
            .table(QStringLiteral("TarifasBua"), kTarifaBuaCols, {{7, "35", 35}})
            .table(QStringLiteral("TarifasCui"), kTarifaBuaCols, {{9, "20", 20}});
    }
};

// Types into an editor and leaves it as a user does: "" when its check accepted the
// value (then posted), else the refusal.
inline QString enter(QObject* form, const char* control, const QString& text)
{
    auto* w = fd::find<QWidget>(form, QString::fromLatin1(control));
    DataEditor* ed = DataEditor::of(w);
    fd::focus(w);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->clear();
    fd::typeText(w, text);
    QString error;
    if (!ed->validateEdit(&error))
        return error;
    ed->postEditValue();
    return QString();
}

// The rows of a dataset parameter the client sent.
inline QList<QVariantMap> rowsSent(const StandInRequest& r, const char* param)
{
    return formdriver::tableRows(r.param(QString::fromLatin1(param)));
}

inline void click(QObject* form, const char* button) { fd::find<QPushButton>(form, QString::fromLatin1(button))->click(); }
inline QString label(QObject* form, const char* name) { return fd::find<QLabel>(form, QString::fromLatin1(name))->text(); }
inline bool shown(QObject* form, const char* name) { return fd::find<QWidget>(form, QString::fromLatin1(name))->isVisible(); }
inline bool enabledW(QObject* form, const char* name) { return fd::find<QWidget>(form, QString::fromLatin1(name))->isEnabled(); }

class LineFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,PRC=S,DTO=S,IVA=S"));
        item(ItemReply{});
    }

    void item(const ItemReply& r) { reply(QStringLiteral("TInventar.getItemFactura"), r.json()); }

    // What the save answers: the stored line and the header with its totals.
    void saved(const QVariantMap& linea = {}, const QVariantMap& cabecera = {})
    {
        reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
              Reply()
                  .table(QStringLiteral("result"), kLinea.names(), {kLinea.row(linea)})
                  .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row(cabecera)}));
    }

    QString lastMessage() const { return messages.texts().isEmpty() ? QString() : messages.texts().last(); }
};

} // namespace sales
