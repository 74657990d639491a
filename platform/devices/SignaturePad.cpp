#include "platform/devices/SignaturePad.h"

#include "platform/devices/SignatureCanvas.h"
#include "platform/rtl/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace {

class CanvasSignaturePad final : public SignaturePad {
public:
    explicit CanvasSignaturePad(QWidget* parent) : m_canvas(new SignatureCanvas(parent, QStringLiteral("SigPlus1"))) {}
    QWidget* widget() override { return m_canvas; }
    void ClearTablet() override
    {
        if (m_canvas)
            m_canvas->Clear();
    }
    bool hasSignature() const override { return m_canvas && !m_canvas->isEmpty(); }
    QImage signature() const override { return m_canvas ? m_canvas->signature() : QImage(); }

private:
    QPointer<SignatureCanvas> m_canvas;
};

SignaturePad::Maker& installedPadMaker()
{
    static SignaturePad::Maker maker;
    return maker;
}

} // namespace

SignatureFile::SignatureFile() = default;
SignatureFile::SignatureFile(SignatureFile&&) noexcept = default;
SignatureFile& SignatureFile::operator=(SignatureFile&&) noexcept = default;
SignatureFile::~SignatureFile() = default;   // the folder goes with its file

SignatureFile SignaturePad::WriteImageFile() const
{
    const QImage image = signature();
    if (image.isNull())
        throw DeviceError(QStringLiteral("No se ha capturado la firma en el dispositivo."));
    SignatureFile out;
    // QTemporaryDir makes its folder for the user alone (0700) under an unguessable name.
    out.m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/firma-XXXXXX"));
    if (!out.m_dir->isValid())
        throw DeviceError(QStringLiteral("No fue posible crear la carpeta temporal de la firma: ") + out.m_dir->errorString());
    out.m_path = out.m_dir->filePath(QStringLiteral("firma.bmp"));
    QFile file(out.m_path);
    if (!PrivateFile::open(file, QIODevice::WriteOnly | QIODevice::NewOnly) || !image.save(&file, "BMP") || !file.flush())
        throw DeviceError(QStringLiteral("No fue posible escribir la imagen de la firma (%1)").arg(file.errorString()));
    return out;
}

std::unique_ptr<SignaturePad> makeCanvasSignaturePad(QWidget* parent)
{
    return std::make_unique<CanvasSignaturePad>(parent);
}

std::unique_ptr<SignaturePad> SignaturePad::create(QWidget* parent)
{
    if (const Maker& maker = installedPadMaker())
        return maker(parent);
    return makeCanvasSignaturePad(parent);
}

void SignaturePad::setMaker(Maker maker)
{
    installedPadMaker() = std::move(maker);
}
