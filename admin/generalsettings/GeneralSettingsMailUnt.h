#pragma once
// The outgoing mail settings of the parameter dialogs: the "MailParams" name=value
// lines (FromName, UserName, Password, Host, Port, SSL) edited on their own page, and
// the installation's default outgoing mail server new settings start from.
#include <QString>

class ImageComboBox;
class QLineEdit;
class QWidget;

// CLIENT/ServidorCorreo of the program's ini file; empty when not configured.
QString defaultMailServer();

class MailLinesPage {
public:
    // Builds the inputs on the page (a grid page of the editor kit).
    explicit MailLinesPage(QWidget* APage);

    // Shows the lines: an SSL value "TRUE", missing or empty reads "SSL"; without a
    // server the default one and port "465" are proposed.
    void load(const QString& AText);
    // The lines to store: the six inputs in their fixed order (an empty input gives no
    // line), then every other line of AOriginal as it stood.
    QString text(const QString& AOriginal) const;

    QLineEdit* edFromName = nullptr;
    QLineEdit* edUserName = nullptr;
    QLineEdit* edPassword = nullptr;   // masked
    QLineEdit* edHost = nullptr;
    QLineEdit* edPort = nullptr;
    ImageComboBox* cbSSL = nullptr;   // "SSL", "TLS", "NO"
};
