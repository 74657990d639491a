#include "admin/generalsettings/GeneralSettingsMailUnt.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const kMailNames[] = {"FromName", "UserName", "Password", "Host", "Port", "SSL"};

} // namespace

QString defaultMailServer()
{
    return getIniParam(QStringLiteral("CLIENT"), QStringLiteral("ServidorCorreo"), getProgramIniFile(), QString()).trimmed();
}

MailLinesPage::MailLinesPage(QWidget* APage)
{
    auto* grid = qobject_cast<QGridLayout*>(APage->layout());
    if (!grid)
        grid = new QGridLayout(APage);
    auto* title = new QLabel(QStringLiteral("Credenciales de Notificación por Correo Electrónico"), APage);
    title->setObjectName(QStringLiteral("lbCredenciales"));
    grid->addWidget(title, grid->rowCount(), 0, 1, 2);
    const auto row = [&](QWidget* editor, const char* name, const char* caption) {
        editor->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromUtf8(caption), APage);
        label->setObjectName(QStringLiteral("lb") + editor->objectName().mid(2));
        label->setBuddy(editor);
        const int r = grid->rowCount();
        grid->addWidget(label, r, 0);
        grid->addWidget(editor, r, 1);
    };
    const auto line = [&](const char* name, const char* caption) {
        auto* ed = new QLineEdit(APage);
        row(ed, name, caption);
        return ed;
    };
    edFromName = line("edFromName", "Nombre :");
    edUserName = line("edUserName", "EMail :");
    edPassword = line("edPassword", "Palabra Clave :");
    edPassword->setEchoMode(QLineEdit::Password);
    edHost = line("edHost", "Servidor SMTP :");
    edPort = line("edPort", "Puerto :");
    cbSSL = new ImageComboBox(APage);
    for (const char* v : {"SSL", "TLS", "NO"})
        cbSSL->Items().Add(QString::fromLatin1(v), QString::fromLatin1(v));
    row(cbSSL, "cbSSL", "Seguridad :");
}

void MailLinesPage::load(const QString& AText)
{
    const NameValueLines lines(AText);
    QString ssl = lines.value(QStringLiteral("SSL"));
    if (ssl.isEmpty() || ssl.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        ssl = QStringLiteral("SSL");
    edFromName->setText(lines.value(QStringLiteral("FromName")));
    edUserName->setText(lines.value(QStringLiteral("UserName")));
    edPassword->setText(lines.value(QStringLiteral("Password")));
    edHost->setText(lines.value(QStringLiteral("Host")));
    edPort->setText(lines.value(QStringLiteral("Port")));
    if (!FormHelpers::selectValue(cbSSL, ssl))
        cbSSL->setItemIndex(-1);
    if (edHost->text().isEmpty()) {
        edHost->setText(defaultMailServer());
        edPort->setText(QStringLiteral("465"));
    }
}

QString MailLinesPage::text(const QString& AOriginal) const
{
    NameValueLines out;
    out.setValues({{QStringLiteral("FromName"), edFromName->text()},
                   {QStringLiteral("UserName"), edUserName->text()},
                   {QStringLiteral("Password"), edPassword->text()},
                   {QStringLiteral("Host"), edHost->text()},
                   {QStringLiteral("Port"), edPort->text()},
                   {QStringLiteral("SSL"), cbSSL->editValue().toString()}});
    // Lines the server keeps beside these six stay as they were, after them.
    QStringList lines = out.lines();
    for (const QString& l : NameValueLines(AOriginal).lines()) {
        const QString name = l.section(QLatin1Char('='), 0, 0).trimmed();
        bool ours = false;
        for (const char* n : kMailNames)
            ours = ours || (l.contains(QLatin1Char('=')) && name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0);
        if (!ours && !l.isEmpty())
            lines << l;
    }
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
