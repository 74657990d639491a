#include "platform/widgets/SavedFileWindow.h"

#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/widgets/ScreenFit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {
constexpr qint64 kMaxShown = 4 * 1024 * 1024;
}

bool SavedFileWindow::isText(const QString& fileName)
{
    QFile f(fileName);
    if (f.size() > kMaxShown || !f.open(QIODevice::ReadOnly))
        return false;
    return !f.read(64 * 1024).contains('\0');
}

SavedFileWindow* SavedFileWindow::open(const QString& fileName, QWidget* parent)
{
    auto* w = new SavedFileWindow(fileName, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(760, 520);
    ScreenFit::placeOnScreenOf(w, parent);
    w->show();
    w->raise();
    return w;
}

SavedFileWindow::SavedFileWindow(const QString& fileName, QWidget* parent)
    : QDialog(parent, Qt::Window), m_fileName(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()))
{
    setObjectName(QStringLiteral("frmArchivoGuardado"));
    setWindowTitle(QFileInfo(fileName).fileName());
    auto* v = new QVBoxLayout(this);
    lbUbicacion = new QLabel(this);
    lbUbicacion->setObjectName(QStringLiteral("lbUbicacion"));
    lbUbicacion->setWordWrap(true);
    lbUbicacion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const bool text = isText(fileName);
    lbUbicacion->setText((text ? QStringLiteral("No hay en este equipo un programa para abrir este archivo; su contenido se "
                                                "muestra abajo. El archivo está guardado en:\n")
                               : QStringLiteral("No hay en este equipo un programa para abrir este archivo. "
                                                "El archivo está guardado en:\n"))
                         + m_fileName);
    v->addWidget(lbUbicacion);
    if (text) {
        QFile f(fileName);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        edTexto = new QPlainTextEdit(this);
        edTexto->setObjectName(QStringLiteral("edTexto"));
        edTexto->setReadOnly(true);
        edTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
        edTexto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // UTF-8 when it reads as such, else the Windows code page the server writes.
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString shown = utf8(bytes);
        if (utf8.hasError())
            shown = AnsiText::decodeWindows1252(bytes);
        edTexto->setPlainText(shown);
        v->addWidget(edTexto, 1);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btGuardarComo = new QPushButton(QStringLiteral("Guardar como"), this);
    btGuardarComo->setObjectName(QStringLiteral("btGuardarComo"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setDefault(true);
    row->addWidget(btGuardarComo);
    row->addWidget(btCerrar);
    v->addLayout(row);
    connect(btGuardarComo, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(btCerrar, &QPushButton::clicked, this, &QDialog::close);
}

bool SavedFileWindow::saveAs()
{
    const QFileInfo source(m_fileName);
    const QString suffix = source.suffix();
    const QString filter = suffix.isEmpty() ? QStringLiteral("Todos los archivos|*.*")
                                            : QStringLiteral("Archivos .%1|*.%1|Todos los archivos|*.*").arg(suffix);
    const QString target = MessageService::instance().getSaveFileName(
        QStringLiteral("Guardar como"), QDir::home().filePath(source.fileName()), filter);
    if (target.isEmpty())
        return false;
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath())
        return true;
    // The copy holds what the original holds (a payroll's error list, a patient's
    // export): it is written private and whole, replacing an older file only at the end.
    QFile in(source.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) {
        MessageService::instance().showMessage(
            QStringLiteral("No fue posible leer el archivo \"%1\".").arg(m_fileName));
        return false;
    }
    try {
        PrivateFile::write(target, in.readAll());
    } catch (const FileError& e) {
        MessageService::instance().showMessage(e.message());
        return false;
    }
    return true;
}
