// Bar codes and QR codes drawn as vector shapes, so they stay sharp on paper and in PDF.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace report {

// symbology: "code128" (default), "code39", "ean13", "ean8", "upca", "itf", "codabar",
// "datamatrix", "pdf417". Throws AppError when the text cannot be encoded.
void paintBarCode(QPainter& p, const QRectF& target, const QString& symbology, const QString& text);
// QR with error correction level M, as large as fits, centred in the target.
void paintQrCode(QPainter& p, const QRectF& target, const QString& text);

bool isKnownSymbology(const QString& symbology);

}  // namespace report
