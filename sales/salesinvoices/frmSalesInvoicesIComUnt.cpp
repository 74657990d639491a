// "Imprimir Comandas": the kitchen monitor. Once started it asks the server every few
// seconds for the invoices of a type with kitchen lines not yet printed, prints each
// one's ticket split by printer and marks it printed. A pass runs off the main thread
// with its own data and report; the next one starts 3 seconds after the last ended.
// The form cannot close while a pass runs, and waits for it when it is freed.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/system/PrinterService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/KitchenTicketPrinter.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

class TfrmSalesInvoicesICom : public TfrmBase {
public:
    explicit TfrmSalesInvoicesICom(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesICom"));
        setCaption(QStringLiteral("Imprimir Comandas"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(this);
        page->setObjectName(QStringLiteral("pnPrincipal"));
        v->addWidget(page);
        auto* grid = new QGridLayout(page);
        edTipoDocId = new LookupComboBox(page, QStringLiteral("edTipoDocId"));
        lbTipoDocId = new QLabel(page);
        lbTipoDocId->setObjectName(QStringLiteral("lbTipoDocId"));
        auto* caption = new QLabel(QStringLiteral("Tipo Factu&ra :"), page);
        caption->setBuddy(edTipoDocId);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(edTipoDocId, 0, 1);
        grid->addWidget(lbTipoDocId, 0, 2);
        cbImpresora = new ImageComboBox(page, QStringLiteral("cbImpresora"));
        cbImpresora->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 21px; }"));
        grid->addWidget(new QLabel(QStringLiteral("Impresora :"), page), 1, 0);
        grid->addWidget(cbImpresora, 1, 1, 1, 2);
        lbProgreso = new QLabel(page);
        lbProgreso->setObjectName(QStringLiteral("lbProgreso"));
        grid->addWidget(lbProgreso, 2, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        btIniciar = new QPushButton(QStringLiteral("INICIAR"), this);
        btIniciar->setObjectName(QStringLiteral("btIniciar"));
        btCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
        btCerrar->setObjectName(QStringLiteral("btCerrar"));
        buttons->addWidget(btIniciar);
        buttons->addWidget(btCerrar);
        v->addLayout(buttons);
        v->addStretch();

        tImprimir = Clock::createTimer(this, 3000);
        tImprimir->setObjectName(QStringLiteral("tImprimir"));
        connect(tImprimir, &ClockTimer::timeout, this, [this] { guarded([this] { tImprimirTimer(); }); });
        connect(btIniciar, &QPushButton::clicked, this, [this] { guarded([this] { btIniciarClick(); }); });
        connect(btCerrar, &QPushButton::clicked, this, [this] {
            if (!tImprimir->isActive())
                Close();
        });
        connect(&FWatcher, &QFutureWatcher<void>::finished, this, [this] { passEnded(); });
        OnCloseQuery = [this](TfrmBase&, bool& CanClose) { CanClose = !FOcupado.load(); };
        setFocusCtl(edTipoDocId);
    }

    ~TfrmSalesInvoicesICom() override
    {
        // A pass still printing finishes first: it uses the form's connection.
        FTerminated = true;
        tImprimir->stop();
        FWatcher.disconnect(this);
        FWatcher.waitForFinished();
    }

    void doCreateForm(StringList&) override
    {
        lbProgreso->clear();
        lbTipoDocId->clear();
        FOcupado = false;
        FAlcance = QStringLiteral("FV");
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir comandas."));
        dmLocal = new TdmSalesInvoices(this);
        for (const QString& printer : PrinterService::instance().installedPrinters())
            cbImpresora->Items().Add(printer, printer);
        FConn = session->getConexion(QStringLiteral("Print"));
        FDesignConn = session->svrConn();
        if (FDesignConn)
            FDesignConn->setCursorDefault();
        FEmpresaId = session->getEmpresaId();
        FFindCont = new TFindCont(this, session->getConexion(QStringLiteral("Find")));
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTipoDoc(edTipoDocId, QStringLiteral("'FV'"));
        CodeCheckEnv env;
        env.conn = FConn;
        env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
        env.form = this;
        CodeCheck tipo = documentTypeCheck(
            QStringLiteral("edTipoDocId"),
            {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
             .scopes = {FAlcance},
             .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a ") + Caption()});
        tipo.labelObject = QStringLiteral("lbTipoDocId");
        tipo.labelField = QStringLiteral("NombreTDoc");
        bindCodeCheck(*edTipoDocId, std::move(tipo), env);
        FFindCont->setActive(true);
    }

    // "INICIAR" starts the monitor; the same button, reading "DETENER", stops it.
    void btIniciarClick()
    {
        if (btIniciar->text() == QLatin1String("INICIAR")) {
            // A type refused when its box was left is checked again: never watched as typed.
            recheckCodeBoxes(this);
            FTerminated = false;
            tImprimir->start();
            edTipoDocId->setEnabled(false);
            btCerrar->setEnabled(false);
            btIniciar->setText(QStringLiteral("DETENER"));
            lbProgreso->setText(QStringLiteral("Verificando..."));
            return;
        }
        tImprimir->stop();
        FTerminated = true;
        edTipoDocId->setEnabled(true);
        btCerrar->setEnabled(true);
        btIniciar->setText(QStringLiteral("INICIAR"));
        lbProgreso->clear();
    }

    void tImprimirTimer()
    {
        tImprimir->stop();
        // A tick after a quick stop and restart: the running pass re-arms the timer.
        if (FOcupado.load() || !FConn)
            return;
        FOcupado = true;
        KitchenPass pass;
        pass.tipoDocId = edTipoDocId->text();
        pass.defaultPrinter = cbImpresora->currentText();
        pass.conn = FConn;
        pass.designConn = FDesignConn;
        pass.empresaId = FEmpresaId;
        QPointer<TfrmSalesInvoicesICom> self(this);
        pass.progress = [self, form = this](const QString& text) {
            // Queued onto the form: dropped if the form is gone by then.
            QMetaObject::invokeMethod(form, [self, text] {
                if (self)
                    self->ActualizarProgreso(text);
            }, Qt::QueuedConnection);
        };
        FWatcher.setFuture(QtConcurrent::run([pass] {
            try {
                runKitchenPass(pass);
            } catch (const AppError& e) {
                pass.progress(e.message());
            } catch (const std::exception& e) {
                pass.progress(QString::fromLocal8Bit(e.what()));
            }
        }));
    }

    void ActualizarProgreso(const QString& AText) { lbProgreso->setText(AText); }

    bool ocupado() const { return FOcupado.load(); }

    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    ImageComboBox* cbImpresora = nullptr;
    QLabel* lbProgreso = nullptr;
    QPushButton* btIniciar = nullptr;
    QPushButton* btCerrar = nullptr;
    ClockTimer* tImprimir = nullptr;

private:
    void passEnded()
    {
        if (!FTerminated.load())
            tImprimir->start();
        FOcupado = false;
    }

    QString FAlcance;
    TdmSalesInvoices* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    TTCPClient* FConn = nullptr;
    TTCPClient* FDesignConn = nullptr;
    int FEmpresaId = 0;
    std::atomic<bool> FOcupado{false};
    std::atomic<bool> FTerminated{true};
    QFutureWatcher<void> FWatcher;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesICom);
