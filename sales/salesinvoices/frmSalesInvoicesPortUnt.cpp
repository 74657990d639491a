// The serial settings of the scale's port, with a test that opens the port as it is set
// and shows what the scale sends. The opener hands its port on the first parameter line
// and gets it back, set, as "Puerto"; what the port did with received bytes before is
// put back however the dialog closes.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/SerialPortComponent.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QPointer>
#include <QTextCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesPort : public TfrmBase {
public:
    explicit TfrmSalesInvoicesPort(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesPort"));
        setCaption(QStringLiteral("Configuración Balanza"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Configuración Balanza "), this);
        page->setObjectName(QStringLiteral("tsBalanza"));
        auto* g = new QGridLayout(page);
        const struct {
            ComboBox** box;
            const char* name;
            const char* caption;
            const QStringList* items;
        } boxes[] = {{&cbPuerto, "cbPuerto", "Puerto :", nullptr},
                     {&cbVelocidad, "cbVelocidad", "Velocidad :", &SerialLinkTexts::speeds()},
                     {&cbBitsDatos, "cbBitsDatos", "Bits Datos :", &SerialLinkTexts::dataBits()},
                     {&cbBitParada, "cbBitParada", "Bit Parada :", &SerialLinkTexts::stopBits()},
                     {&cbParidad, "cbParidad", "Paridad :", &SerialLinkTexts::parities()},
                     {&cbFlowControl, "cbFlowControl", "Flow control :", &SerialLinkTexts::flowControls()}};
        int row = 0;
        for (const auto& b : boxes) {
            *b.box = new ComboBox(page, QLatin1String(b.name));
            if (b.items)
                (*b.box)->addItems(*b.items);
            else
                (*b.box)->setEditable(true);
            auto* l = new QLabel(QString::fromUtf8(b.caption), page);
            l->setBuddy(*b.box);
            g->addWidget(l, row, 0);
            g->addWidget(*b.box, row++, 1);
        }
        mmLectura = new Memo(page, QStringLiteral("mmLectura"));
        mmLectura->setReadOnly(true);
        g->addWidget(mmLectura, 0, 2, row, 1);
        btProbar = new QPushButton(QStringLiteral("&Probar Balanza"), page);
        btProbar->setObjectName(QStringLiteral("btProbar"));
        g->addWidget(btProbar, row, 2);
        v->addWidget(page);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btProbar, &QPushButton::clicked, this, guardedSlot([this](bool) { btProbarClick(); }));
    }

    ~TfrmSalesInvoicesPort() override { RestaurarPuerto(); }

    void doCreateForm(StringList& AParams) override
    {
        QObject* object = AParams.count() > 0 ? AParams.objects(0) : nullptr;
        FPuerto = qobject_cast<SerialPortComponent*>(object);
        if (!FPuerto)
            throw AppError(QStringLiteral("No se recibió el puerto de la balanza."));
        FAnterior = FPuerto->receiver();
        FInstalado = true;
        QPointer<TfrmSalesInvoicesPort> self(this);
        FPuerto->setReceiver([self](const QByteArray& chunk) {
            if (!self)
                return;
            // As it arrives, without line breaks of its own.
            self->mmLectura->moveCursor(QTextCursor::End);
            self->mmLectura->insertPlainText(QString::fromLatin1(chunk));
        });
        const SerialLinkSettings& s = FPuerto->settings();
        const std::pair<ComboBox*, QString> values[] = {{cbPuerto, s.Port},          {cbVelocidad, s.BaudRate},
                                                        {cbBitsDatos, s.DataBits},   {cbBitParada, s.StopBits},
                                                        {cbParidad, s.Parity},       {cbFlowControl, s.FlowControl}};
        for (const auto& [box, value] : values)
            box->setEditValue(value);
        OnClose = [this](TfrmBase&, TCloseAction&) { RestaurarPuerto(); };
    }

    void btProbarClick()
    {
        if (FPuerto->isOpen()) {
            FPuerto->close();
            btProbar->setText(QStringLiteral("&Probar Balanza"));
            return;
        }
        // The port as it is set; the boxes take effect only on acceptance.
        FPuerto->open();
        btProbar->setText(QStringLiteral("&Finalizar"));
    }

    void btAceptarClick()
    {
        if (FPuerto->isOpen())
            FPuerto->close();
        SerialLinkSettings s = FPuerto->settings();
        s.Port = cbPuerto->Text().trimmed();
        s.BaudRate = cbVelocidad->Text();
        s.DataBits = cbBitsDatos->Text();
        s.StopBits = cbBitParada->Text();
        s.Parity = cbParidad->Text();
        s.FlowControl = cbFlowControl->Text();
        FPuerto->setSettings(s);
        AddResultParam(QStringLiteral("Puerto"), static_cast<QObject*>(FPuerto.data()), true);
        Close(mrOk);
    }

    void RestaurarPuerto()
    {
        if (!FInstalado || !FPuerto)
            return;
        FInstalado = false;
        FPuerto->setReceiver(FAnterior);
    }

    ComboBox* cbPuerto = nullptr;
    ComboBox* cbVelocidad = nullptr;
    ComboBox* cbBitsDatos = nullptr;
    ComboBox* cbBitParada = nullptr;
    ComboBox* cbParidad = nullptr;
    ComboBox* cbFlowControl = nullptr;
    Memo* mmLectura = nullptr;
    QPushButton* btProbar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QPointer<SerialPortComponent> FPuerto;
    SerialLink::Receiver FAnterior;
    bool FInstalado = false;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPort);
