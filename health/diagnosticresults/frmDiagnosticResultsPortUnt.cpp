#include "health/diagnosticresults/frmDiagnosticResultsPortUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCloseEvent>
#include <algorithm>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHostAddress>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmDiagnosticResultsPort::TfrmDiagnosticResultsPort(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsPort"));
    setCaption(QStringLiteral("Configuración Puerto"));
    auto* v = new QVBoxLayout(this);
    pcPuerto = new PageControl(this, QStringLiteral("pcPuerto"));
    v->addWidget(pcPuerto, 1);

    tsSerial = new QWidget(pcPuerto);
    tsSerial->setObjectName(QStringLiteral("tsSerial"));
    auto* h = new QHBoxLayout(tsSerial);
    auto* grid = new QGridLayout;
    h->addLayout(grid);
    int fila = 0;
    const auto lista = [&](const char* name, const char* label, const QStringList& items) {
        auto* c = new QComboBox(tsSerial);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        auto* l = new QLabel(QString::fromUtf8(label), tsSerial);
        l->setBuddy(c);
        grid->addWidget(l, fila, 0);
        grid->addWidget(c, fila++, 1);
        return c;
    };
    QStringList puertos;
    for (int i = 1; i <= 16; ++i)
        puertos << QStringLiteral("COM%1").arg(i);
    cbPuerto = lista("cbPuerto", "Puerto :", puertos);
    cbPuerto->setEditable(true);
    cbVelocidad = lista("cbVelocidad", "Velocidad :", SerialLinkTexts::speeds());
    edVelocidad = new QSpinBox(tsSerial);
    edVelocidad->setObjectName(QStringLiteral("edVelocidad"));
    edVelocidad->setRange(1, 4000000);
    edVelocidad->setValue(9600);
    grid->addWidget(edVelocidad, fila - 1, 2);
    cbBitsDatos = lista("cbBitsDatos", "Bits Datos :", SerialLinkTexts::dataBits());
    cbBitParada = lista("cbBitParada", "Bit Parada :", SerialLinkTexts::stopBits());
    cbParidad = lista("cbParidad", "Paridad :", SerialLinkTexts::parities());
    cbFlowControl = lista("cbFlowControl", "Flow control :", SerialLinkTexts::flowControls());
    btProbar = new QPushButton(QStringLiteral("&Probar Puerto"), tsSerial);
    btProbar->setObjectName(QStringLiteral("btProbar"));
    grid->addWidget(btProbar, fila++, 1);
    mBalanza = new QPlainTextEdit(tsSerial);
    mBalanza->setObjectName(QStringLiteral("mBalanza"));
    mBalanza->setFont(QFont(QStringLiteral("Courier New")));
    h->addWidget(mBalanza, 1);
    connect(cbVelocidad, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { edVelocidad->setVisible(t == QLatin1String("Custom")); });
    edVelocidad->setVisible(false);
    pcPuerto->addPage(tsSerial, QStringLiteral(" Configuración Puerto "));

    tsTcp = new QWidget(pcPuerto);
    tsTcp->setObjectName(QStringLiteral("tsTcp"));
    auto* t = new QGridLayout(tsTcp);
    edPuerto = new LargeIntSpinEdit(tsTcp, QStringLiteral("edPuerto"));
    auto* lp = new QLabel(QStringLiteral("Puerto :"), tsTcp);
    lp->setBuddy(edPuerto);
    t->addWidget(lp, 0, 0);
    t->addWidget(edPuerto, 0, 1);
    // Empty: every local address, and any analyzer.
    const auto direccion = [&](QLineEdit*& edit, const char* name, const char* label, const char* hint, int row) {
        edit = new QLineEdit(tsTcp);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(QString::fromUtf8(hint));
        auto* l = new QLabel(QString::fromUtf8(label), tsTcp);
        l->setBuddy(edit);
        t->addWidget(l, row, 0);
        t->addWidget(edit, row, 1);
    };
    direccion(edIP, "edIP", "Dirección IP :", "Dirección local en la que se escucha (vacía: todas)", 1);
    direccion(edPeerIP, "edPeerIP", "IP del Equipo :",
              "Direcciones desde las que el equipo puede conectarse, separadas por comas (vacía: cualquiera)", 2);
    t->setRowStretch(3, 1);
    pcPuerto->addPage(tsTcp, QStringLiteral("Configuración Puerto"));

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btProbar, &QPushButton::clicked, this, [this] { guarded([this] { btProbarClick(); }); });
    resize(620, 320);
}

TfrmDiagnosticResultsPort::~TfrmDiagnosticResultsPort()
{
    restoreReceiver();
}

void TfrmDiagnosticResultsPort::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmDiagnosticResults(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    int at = -1;
    for (int i = 0; i < AParams.count() && at < 0; ++i)
        if (AParams[i].compare(QLatin1String("Port"), Qt::CaseInsensitive) == 0)
            at = i;
    FComPort = at >= 0 ? qobject_cast<LinkPortObject*>(AParams.objects(at)) : nullptr;
    if (FComPort) {
        pcPuerto->setTabVisible(pcPuerto->indexOf(tsTcp), false);
        pcPuerto->setCurrentWidget(tsSerial);
        // While the editor is open what arrives is shown here, not read by the link.
        FReceiver = FComPort->link.receiver();
        FRestored = false;
        QPointer<QPlainTextEdit> balanza(mBalanza);
        FComPort->link.setReceiver([balanza](const QByteArray& chunk) {
            if (balanza)
                balanza->insertPlainText(QString::fromLatin1(chunk));
        });
        const SerialLinkSettings& s = FComPort->settings;
        cbPuerto->setCurrentText(s.Port);
        cbVelocidad->setCurrentText(s.BaudRate);
        edVelocidad->setValue(s.CustomBaudRate);
        edVelocidad->setVisible(s.BaudRate == QLatin1String("Custom"));
        cbBitsDatos->setCurrentText(s.DataBits);
        cbBitParada->setCurrentText(s.StopBits);
        cbParidad->setCurrentText(s.Parity);
        cbFlowControl->setCurrentText(s.FlowControl);
    } else {
        pcPuerto->setTabVisible(pcPuerto->indexOf(tsSerial), false);
        pcPuerto->setCurrentWidget(tsTcp);
        QObject* server = at >= 0 ? AParams.objects(at) : nullptr;
        edPuerto->setValue(server ? server->property("defaultPort").toLongLong() : 1024);
        if (server) {
            edIP->setText(server->property("ip").toString());
            edPeerIP->setText(server->property("peerIP").toString());
        }
    }
    TClientDataSet* registro = getClientDataSet(AParams, QStringLiteral("Registro"));
    if (registro && registro->Active() && !registro->IsEmpty())
        CopyRecordCDS(registro, dmLocal->tbRegistro, true);
}

SerialLinkSettings TfrmDiagnosticResultsPort::chosen() const
{
    SerialLinkSettings s;
    s.Port = cbPuerto->currentText().trimmed();
    s.BaudRate = cbVelocidad->currentText();
    s.CustomBaudRate = edVelocidad->value();
    s.DataBits = cbBitsDatos->currentText();
    s.StopBits = cbBitParada->currentText();
    s.Parity = cbParidad->currentText();
    s.FlowControl = cbFlowControl->currentText();
    return s;
}

void TfrmDiagnosticResultsPort::btProbarClick()
{
    if (!FComPort)
        return;
    SerialLink& port = FComPort->link;
    if (port.isOpen()) {
        port.close();
        FProbando = false;
        btProbar->setText(QStringLiteral("&Probar Puerto"));
        return;
    }
    try {
        port.open(chosen());
    } catch (const std::exception& e) {
        mBalanza->appendPlainText(QString::fromUtf8(e.what()));
        return;
    }
    FProbando = true;
    btProbar->setText(QStringLiteral("&Finalizar"));
}

QString TfrmDiagnosticResultsPort::mergeParams(const QString& AParams, const QList<std::pair<QString, QString>>& AKeys,
                                               const QStringList& ARemoved)
{
    QStringList lines = AParams.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const auto keyOf = [](const QString& line) { return line.section(QLatin1Char('='), 0, 0); };
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const QString& l) { return ARemoved.contains(keyOf(l)); }),
                lines.end());
    for (const auto& [key, value] : AKeys) {
        const QString line = key + QLatin1Char('=') + value;
        bool set = false;
        for (QString& l : lines) {
            if (keyOf(l) == key) {
                l = line;
                set = true;
                break;
            }
        }
        if (!set)
            lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmDiagnosticResultsPort::btAceptarClick()
{
    QList<std::pair<QString, QString>> keys;
    QStringList removed;
    if (FComPort) {
        SerialLink& port = FComPort->link;
        if (port.isOpen())
            port.close();
        const SerialLinkSettings s = chosen();
        keys << std::pair{QStringLiteral("Port"), s.Port} << std::pair{QStringLiteral("BaudRate"), s.BaudRate};
        if (s.BaudRate == QLatin1String("Custom"))
            keys << std::pair{QStringLiteral("CustomBaudRate"), QString::number(s.CustomBaudRate)};
        else
            removed << QStringLiteral("CustomBaudRate");
        keys << std::pair{QStringLiteral("StopBits"), s.StopBits} << std::pair{QStringLiteral("DataBits"), s.DataBits}
             << std::pair{QStringLiteral("Parity"), s.Parity} << std::pair{QStringLiteral("FlowControl"), s.FlowControl};
    } else {
        // A port outside 1 to 65535 would be stored and the link would listen on 1024 instead.
        if (edPuerto->Value() < 1 || edPuerto->Value() > 65535) {
            edPuerto->setFocus();
            throw AppError(QStringLiteral("El puerto %1 no es válido: debe estar entre 1 y 65535").arg(edPuerto->Value()));
        }
        keys << std::pair{QStringLiteral("Port"), QString::number(edPuerto->Value())};
        const QString ip = edIP->text().trimmed();
        if (!ip.isEmpty() && QHostAddress(ip).isNull()) {
            edIP->setFocus();
            throw AppError(QStringLiteral("La dirección IP %1 no es válida").arg(ip));
        }
        const QStringList peers = edPeerIP->text().split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
        for (const QString& peer : peers)
            if (QHostAddress(peer).isNull()) {
                edPeerIP->setFocus();
                throw AppError(QStringLiteral("La dirección IP %1 no es válida").arg(peer));
            }
        const auto keyOrNone = [&](const QString& key, const QString& value) {
            if (value.isEmpty())
                removed << key;
            else
                keys << std::pair{key, value};
        };
        keyOrNone(QStringLiteral("IP"), ip);
        keyOrNone(QStringLiteral("PeerIP"), peers.join(QLatin1Char(',')));
    }
    TClientDataSet* registro = dmLocal->tbRegistro;
    if (!registro->Active() || registro->IsEmpty())
        throw AppError(QStringLiteral("No hay un equipo para configurar."));
    registro->Edit();
    registro->FieldByName(QStringLiteral("Params"))
        ->SetAsString(mergeParams(registro->FieldByName(QStringLiteral("Params"))->AsString(), keys, removed));
    registro->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("actualizarParamsEquiposLab"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), registro);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    // Only settings the server stored reach the port: a refused save leaves it as it was.
    if (FComPort)
        FComPort->settings = chosen();
    AddResultParam(QStringLiteral("Equipo"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    restoreReceiver();
    Close(mrOk);
}

void TfrmDiagnosticResultsPort::restoreReceiver()
{
    if (FRestored || !FComPort)
        return;
    FRestored = true;
    // A port opened only to try it is closed again, so the stopped link does not read the line.
    if (FProbando && FComPort->link.isOpen())
        FComPort->link.close();
    FProbando = false;
    FComPort->link.setReceiver(FReceiver);
}

void TfrmDiagnosticResultsPort::closeEvent(QCloseEvent* e)
{
    restoreReceiver();
    TfrmBase::closeEvent(e);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsPort);
