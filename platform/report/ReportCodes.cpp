#include "platform/report/ReportCodes.h"

#include "platform/rtl/Exceptions.h"

#include <QFont>
#include <QPainter>

#include <qrencode.h>
#include <zint.h>

#include <memory>

namespace report {

namespace {

struct Symbology {
    const char* name;
    int id;
};

constexpr Symbology kSymbologies[] = {
    {"code128", BARCODE_CODE128}, {"code39", BARCODE_CODE39},   {"ean13", BARCODE_EANX},
    {"ean8", BARCODE_EANX},       {"upca", BARCODE_UPCA},       {"itf", BARCODE_C25INTER},
    {"codabar", BARCODE_CODABAR}, {"datamatrix", BARCODE_DATAMATRIX}, {"pdf417", BARCODE_PDF417},
};

int symbologyId(const QString& name) {
    if (name.isEmpty())
        return BARCODE_CODE128;
    for (const auto& s : kSymbologies)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s.id;
    return -1;
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

bool isKnownSymbology(const QString& symbology) {
    return symbologyId(symbology) >= 0;
}

void paintBarCode(QPainter& p, const QRectF& target, const QString& symbology, const QString& text) {
    if (text.isEmpty() || target.isEmpty())
        return;
    const int id = symbologyId(symbology);
    if (id < 0)
        throw AppError(QStringLiteral("Tipo de código de barras desconocido: %1").arg(symbology));
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym)
        throw AppError(QStringLiteral("No hay memoria para el código de barras"));
    sym->symbology = id;
    sym->input_mode = UNICODE_MODE;
    const QByteArray data = text.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                                     int(data.size()), 0);
    if (rc >= ZINT_ERROR || !sym->vector)
        throw AppError(QStringLiteral("No se pudo generar el código de barras de \"%1\": %2")
                           .arg(text, QString::fromLatin1(sym->errtxt)));
    const zint_vector* v = sym->vector;
    if (v->width <= 0 || v->height <= 0)
        return;
    const double sx = target.width() / v->width;
    const double sy = target.height() / v->height;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7)
            continue;  // background-coloured shapes
        p.drawRect(QRectF(target.left() + r->x * sx, target.top() + r->y * sy, r->width * sx, r->height * sy));
    }
    for (const zint_vector_string* s = v->strings; s; s = s->next) {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(std::max(1, int(s->fsize * sy)));
        p.setFont(f);
        p.setPen(Qt::black);
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        const double w = (s->width > 0 ? s->width : v->width) * sx;
        const double x = target.left() + s->x * sx;
        const double baseline = target.top() + s->y * sy;
        QRectF box(x - w / 2, baseline - s->fsize * sy, w, s->fsize * sy * 1.2);
        int align = Qt::AlignHCenter;
        if (s->halign == 1) {
            box.moveLeft(x);
            align = Qt::AlignLeft;
        } else if (s->halign == 2) {
            box.moveRight(x);
            align = Qt::AlignRight;
        }
        p.drawText(box, align | Qt::AlignTop, t);
    }
    p.restore();
}

void paintQrCode(QPainter& p, const QRectF& target, const QString& text) {
    if (text.isEmpty() || target.isEmpty())
        return;
    const QByteArray data = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1),
                                                      &QRcode_free);
    if (!qr)
        throw AppError(QStringLiteral("No se pudo generar el código QR: el texto es demasiado largo"));
    const int n = qr->width;
    const double side = std::min(target.width(), target.height());
    const double cell = side / n;
    const QPointF origin(target.left() + (target.width() - side) / 2, target.top() + (target.height() - side) / 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            if (qr->data[row * n + col] & 1)
                // A hair larger than the cell so adjacent modules do not show seams.
                p.drawRect(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell * 1.01, cell * 1.01));
    p.restore();
}

}  // namespace report
