#include "framework/formfoundation/files/ServerPhoto.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/Editors.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString kImageFilter =
    QStringLiteral("Todos los Archivos (*.*)|*.*|Mapa de Bits (*.bmp)|*.bmp|Imagenes Formato JPG/JPEG|*.jpg;*.jpeg");

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

const ServerPhotoSpec kThirdPartyPhoto{.serverClass = "TContable",
                                       .loadMethod = "getFotoTercero",
                                       .saveMethod = "ActualizarFotoTerc",
                                       .keyParam = "TerceroId",
                                       .stream = "Foto",
                                       .caption = "Fotografia",
                                       .noShow = "No ha sido posible mostrar la Fotografia.",
                                       .noStore = "Los datos del Tercero fueron actualizados correctamente pero\r"
                                                  "no fue posible actualizar la Fotografia del Tercero."};

ServerPhoto::ServerPhoto(TfrmBase* form, const ServerPhotoSpec& spec, QWidget* parent, const ServerPhotoBox& box)
    : QObject(form), m_form(form), m_spec(spec)
{
    m_group = new QGroupBox(text(spec.caption), parent);
    m_group->setObjectName(QLatin1String(box.group));
    auto* v = new QVBoxLayout(m_group);
    m_image = new ImageBox(m_group, QLatin1String(box.image));
    m_image->setMinimumSize(box.minimum);
    v->addWidget(m_image, 1);
    auto* buttons = new QHBoxLayout;
    auto* load = new QPushButton(QStringLiteral("Cargar..."), m_group);
    load->setObjectName(QLatin1String(box.loadButton));
    auto* clearButton = new QPushButton(QStringLiteral("Borrar"), m_group);
    clearButton->setObjectName(QLatin1String(box.clearButton));
    buttons->addWidget(load);
    buttons->addWidget(clearButton);
    v->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, [this] { guarded([this] { replaceFromFile(); }); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    connectBox();
}

ServerPhoto::ServerPhoto(TfrmBase* form, const ServerPhotoSpec& spec, QGroupBox* group, ImageBox* image)
    : QObject(form), m_form(form), m_spec(spec), m_group(group), m_image(image)
{
    connectBox();
}

QGroupBox* ServerPhoto::group() const
{
    return m_group;
}

ImageBox* ServerPhoto::image() const
{
    return m_image;
}

void ServerPhoto::connectBox()
{
    // The box's own commands.
    const struct {
        const char* name;
        const char* caption;
        void (ServerPhoto::*run)();
    } commands[] = {{"Cargar", "Cargar...", &ServerPhoto::replaceFromFile},
                    {"Pegar", "Pegar", &ServerPhoto::paste},
                    {"Borrar", "Borrar", &ServerPhoto::clear}};
    for (const auto& c : commands) {
        auto* a = new QAction(text(c.caption), m_image);
        a->setObjectName(m_image->objectName() + QLatin1String(c.name));
        connect(a, &QAction::triggered, this, [this, run = c.run] { guarded([this, run] { (this->*run)(); }); });
        m_image->addAction(a);
    }
    m_image->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_image, &ImageBox::changedByUser, this, [this] {
        if (!m_loading)
            m_modified = true;
    });
}

void ServerPhoto::tell(const char* message, const QString& error) const
{
    ShowMessage(text(message) + QLatin1Char('\r') + error);
}

void ServerPhoto::addKeys(TTCPClient& call, qint64 key) const
{
    if (m_spec.parentKeyParam)
        call.AddParam(text(m_spec.parentKeyParam), int64_t(m_parentKey));
    if (m_spec.keyAsText)
        call.AddParam(text(m_spec.keyParam), QString::number(key));
    else
        call.AddParam(text(m_spec.keyParam), int64_t(key));
}

void ServerPhoto::load(TTCPClient& connection, qint64 parentKey, qint64 key)
{
    m_parentKey = parentKey;
    if (parentKey != 0)
        load(connection, key);
}

void ServerPhoto::load(TTCPClient& connection, qint64 key)
{
    TdmBase* base = m_form ? m_form->dmData() : nullptr;
    if ((key == 0 && !m_spec.parentKeyParam) || !base)
        return;
    m_group->setTitle(QStringLiteral("Cargando..."));
    try {
        TTCPClientCall call(connection, text(m_spec.loadMethod), text(m_spec.serverClass));
        addKeys(call.client(), key);
        // Tied to the form: closed first, the transfer stops and nothing below runs.
        QPointer<ServerPhoto> self(this);
        base->getStreamAsync(m_form, &connection, text(m_spec.stream), [self](QIODevice* stream, const QString&) {
            if (!self)
                return;
            self->m_group->setTitle(text(self->m_spec.caption));
            const QByteArray bytes = stream ? (stream->seek(0), stream->readAll()) : QByteArray();
            self->showStored(bytes);
        });
    } catch (const std::exception& e) {
        m_group->setTitle(text(m_spec.caption));
        tell(m_spec.noShow, QString::fromUtf8(e.what()));
    }
}

void ServerPhoto::showStored(const QByteArray& bytes)
{
    // A picture the user chose meanwhile is his: the stored one does not replace it.
    if (m_modified)
        return;
    // Decoded under the pixel limit; what is no picture leaves the box as it was.
    if (bytes.isEmpty() || ImageBox::decodeBytes(bytes).isNull())
        return;
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    m_image->setEditValue(bytes);
}

void ServerPhoto::replaceFromFile()
{
    const QString file = MessageService::instance().getOpenFileName(text(m_spec.caption), QString(), kImageFilter);
    if (file.isEmpty())
        return;
    // What the wire cannot carry is never read whole into memory.
    if (QFileInfo(file).size() > FrameLimits::maxStreamBytes())
        throw AppError(QStringLiteral("El archivo \"%1\" es demasiado grande para enviarlo").arg(file));
    if (!m_image->loadFromFile(file))
        throw AppError(QStringLiteral("El archivo %1 no es una imagen válida.").arg(file));
}

void ServerPhoto::replaceWith(const QImage& picture)
{
    if (picture.isNull())
        return;
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "BMP");
    m_image->setImageData(bytes);
}

void ServerPhoto::clear()
{
    m_image->clearPicture();
}

void ServerPhoto::paste()
{
    const QImage picture = ClipboardService::instance().image();
    if (!picture.isNull())
        replaceWith(picture);
}

void ServerPhoto::upload(TTCPClient& connection, qint64 key, const QByteArray& bytes, int imageId)
{
    QByteArray sent = bytes;
    QBuffer stream(&sent);
    stream.open(QIODevice::ReadOnly);
    TTCPClientCall call(connection, text(m_spec.saveMethod), text(m_spec.serverClass));
    addKeys(call.client(), key);
    if (imageId > 0)
        call->AddParam(text(m_spec.imageParam), imageId);
    call->AddParam(text(m_spec.stream), static_cast<QIODevice*>(&stream));
    call->ExecuteUpdate();
}

bool ServerPhoto::saveAfter(TTCPClient& connection, TClientDataSet* reply, const QString& keyField)
{
    if (!m_modified)
        return false;
    try {
        const qint64 key = FormHelpers::fieldLargeInt(reply, keyField);
        if (m_spec.parentKeyParam)
            m_parentKey = FormHelpers::fieldLargeInt(reply, text(m_spec.parentKeyParam));
        if (key == 0)
            throw AppError(QStringLiteral("El servidor no devolvió el identificador del registro guardado (%1).").arg(keyField));
        const QByteArray bytes = ImageBox::uploadBytes(m_image->imageData());
        if (!m_spec.imageParam) {
            upload(connection, key, bytes, 0);
        } else {
            // The copy is stretched to the size given and kept in the picture's own kind
            // (PNG stays PNG, anything else goes as JPEG); a cleared box sends two empty streams.
            QByteArray small;
            if (!bytes.isEmpty()) {
                const QImage full = ImageBox::decodeBytes(bytes);
                if (full.isNull())
                    throw AppError(QStringLiteral("La imagen no pudo ser leída."));
                QBuffer in;
                in.setData(bytes);
                in.open(QIODevice::ReadOnly);
                const QByteArray format = QImageReader(&in).format() == "png" ? "PNG" : "JPEG";
                QBuffer out(&small);
                out.open(QIODevice::WriteOnly);
                full.scaled(m_spec.scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&out, format.constData());
            }
            upload(connection, key, bytes, 1);
            upload(connection, key, small, 2);
        }
        m_modified = false;
        return true;
    } catch (const std::exception& e) {
        // The record is saved: the picture's failure is told and the save still completes.
        tell(m_spec.noStore, QString::fromUtf8(e.what()));
        return false;
    }
}
