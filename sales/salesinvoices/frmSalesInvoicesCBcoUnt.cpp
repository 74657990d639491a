// "Transacción Datafono": a card payment charged on the card terminal through the
// network's client program. The program runs apart, once per charge, with the request as
// its last argument; its output lines are shown as they come and the answer is the last
// line starting with "Response:". An approved charge hands back the support number, the
// amount, the description and the named values; a refused one can be tried again. Every
// answer is logged (Logs/Datafono_<date>.log) with the card number masked. While the
// program runs the dialog cannot be closed, until the wait for an answer has run out.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/salesinvoices/CardTerminal.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPago = QStringLiteral("01");

const QString kSinRespuesta = QStringLiteral(
    "No se recibió respuesta del datáfono. Verifique en el datáfono si la transacción fue aprobada antes de intentarla de "
    "nuevo.");

Currency amountOf(const StringList& params, const char* name)
{
    Currency c;
    if (!TryStrToCurr(params.values(QString::fromLatin1(name)).trimmed(), c))
        return Currency();
    return c;
}

} // namespace

class TfrmSalesInvoicesCBco : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCBco(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCBco"));
        setCaption(QStringLiteral("Transacción Datafono"));
        auto* v = new QVBoxLayout(this);
        auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
        TabSheet* pago = pc->addSheet(QStringLiteral("tsValor"), QStringLiteral(" Valor a Pagar"));
        auto* form = new QFormLayout(pago);
        dbDatafono = new ImageComboBox(pago, QStringLiteral("dbDatafono"));
        dbValorPago = new CalcEdit(pago, QStringLiteral("dbValorPago"));
        dbValorIva = new CalcEdit(pago, QStringLiteral("dbValorIva"));
        for (CalcEdit* e : {dbValorPago, dbValorIva}) {
            e->setDisplayFormat(QStringLiteral("#,##0.00"));
            e->setDecimals(2);
        }
        form->addRow(QStringLiteral("Datafono :"), dbDatafono);
        form->addRow(QStringLiteral("Valor Pago :"), dbValorPago);
        form->addRow(QStringLiteral("Valor I.V.A. :"), dbValorIva);
        btAceptar = new QPushButton(QStringLiteral("Realizar Pago"), pago);
        btAceptar->setObjectName(QStringLiteral("btAceptar"));
        form->addRow(QString(), btAceptar);
        mProgreso = new QLabel(pago);
        mProgreso->setObjectName(QStringLiteral("mProgreso"));
        mProgreso->setWordWrap(true);
        form->addRow(mProgreso);
        TabSheet* registro = pc->addSheet(QStringLiteral("tsRegistro"), QStringLiteral("Registro"));
        auto* r = new QVBoxLayout(registro);
        mSalida = new Memo(registro, QStringLiteral("mSalida"));
        mSalida->setReadOnly(true);
        r->addWidget(mSalida);
        v->addWidget(pc);
        btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        btCancelar->setObjectName(QStringLiteral("btCancelar"));
        v->addWidget(btCancelar, 0, Qt::AlignRight);

        tEspera = Clock::createTimer(this, 1000);
        tEspera->setObjectName(QStringLiteral("tEspera"));
        tLimite = Clock::createTimer(this, 0, true);
        connect(tEspera, &ClockTimer::timeout, this, [this] { tEsperaTimer(); });
        connect(tLimite, &ClockTimer::timeout, this, [this] { sinRespuesta(); });
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btCancelar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
        connect(dbValorPago, &QLineEdit::textChanged, this, guardedSlot([this](const QString&) { dbValorPagoPropertiesChange(); }));
        OnCloseQuery = [this](TfrmBase&, bool& CanClose) { CanClose = puedeCerrar(); };
    }

    ~TfrmSalesInvoicesCBco() override { terminarProceso(); }

    void doCreateForm(StringList& AParams) override
    {
        mProgreso->clear();
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
        if (TdmBase* session = dmData())
            if (TField* f = session->tbSession->FindField(QStringLiteral("CodigoUsr")))
                FCodigoUsr = f->AsString();
        const Currency valor = amountOf(AParams, "ValorPago");
        FValorIVA = amountOf(AParams, "ValorIVA");
        FTarifaIVA = amountOf(AParams, "TarifaIVA");
        // The amount first (its change works the VAT out), then the VAT received, as it came.
        dbValorPago->setCurrencyValue(valor);
        dbValorPagoPropertiesChange();
        dbValorIva->setCurrencyValue(FValorIVA);
        FCliente = CardTerminal::ClientSettings::fromProgramIni();
        for (const QString& terminal : CardTerminal::terminals(FCliente.Path))
            dbDatafono->Items().Add(terminal, terminal);
        if (dbDatafono->count() > 0)
            dbDatafono->setItemIndex(0);
    }

    void dbValorPagoPropertiesChange()
    {
        const Currency valor = dbValorPago->currencyValue();
        if (FValorIVA > Currency())
            dbValorIva->setCurrencyValue(CardTerminal::vatOf(valor, FTarifaIVA));
        btAceptar->setEnabled(valor > Currency());
    }

    void btAceptarClick()
    {
        btCancelar->setEnabled(false);
        btAceptar->hide();
        try {
            const auto [input, output] = CardTerminal::fieldLists(FCliente.Path, kPago);
            FOutputFields = output;
            CardTerminal::Payment p;
            p.tipoDocId = FTipoDocId;
            p.documento = FDocumento;
            p.valor = dbValorPago->currencyValue();
            p.iva = dbValorIva->currencyValue();
            p.computer = GetPCName();
            p.user = FCodigoUsr;
            const QString request = CardTerminal::requestArgument(dbDatafono->currentText(),
                                                                  CardTerminal::buildMessage(kPago, input, p));
            FProgresoTxt = QStringLiteral("Oprimir tecla Verde");
            mProgreso->setText(FProgresoTxt);
            iniciarProceso(request);
        } catch (...) {
            volverAIdle();
            throw;
        }
    }

    ImageComboBox* dbDatafono;
    CalcEdit* dbValorPago;
    CalcEdit* dbValorIva;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    QLabel* mProgreso;
    Memo* mSalida;
    ClockTimer* tEspera;
    ClockTimer* tLimite;

private:
    void iniciarProceso(const QString& ARequest)
    {
        FLineas.clear();
        FPendiente.clear();
        FSinRespuesta = false;
        QString programa = FCliente.Programa;
        // A program named by a path is taken from the client's folder, where it runs.
        if (programa.contains(QLatin1Char('/')) && QDir::isRelativePath(programa))
            programa = QDir(FCliente.Path).absoluteFilePath(programa);
        auto* proceso = new QProcess(this);
        proceso->setObjectName(QStringLiteral("DOSCommando"));
        proceso->setWorkingDirectory(FCliente.Path);
        proceso->setProcessChannelMode(QProcess::MergedChannels);
        proceso->setProgram(programa);
        proceso->setArguments(FCliente.Argumentos + QStringList{ARequest});
        connect(proceso, &QProcess::readyReadStandardOutput, this, [this, proceso] { leerSalida(*proceso); });
        connect(proceso, &QProcess::finished, this, guardedSlot([this, proceso](int, QProcess::ExitStatus) {
                    leerSalida(*proceso, true);
                    DosCommandTerminated();
                }));
        FProceso = proceso;
        proceso->start();
        if (!proceso->waitForStarted(10000)) {
            const QString error = proceso->errorString();
            FProceso = nullptr;
            proceso->deleteLater();
            throw AppError(QStringLiteral("No fue posible iniciar el programa del datáfono: ") + error);
        }
        FContador = 0;
        tEspera->start(1000);
        tLimite->start(FCliente.TiempoEspera * 1000);
    }

    void leerSalida(QProcess& AProceso, bool AFinal = false)
    {
        FPendiente += QString::fromLocal8Bit(AProceso.readAllStandardOutput());
        qsizetype nl;
        while ((nl = FPendiente.indexOf(QLatin1Char('\n'))) >= 0) {
            QString line = FPendiente.left(nl);
            FPendiente.remove(0, nl + 1);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            agregarLinea(line);
        }
        if (AFinal && !FPendiente.isEmpty()) {
            agregarLinea(FPendiente);
            FPendiente.clear();
        }
    }

    void agregarLinea(const QString& ALinea)
    {
        FLineas << ALinea;
        mSalida->appendPlainText(ALinea);
    }

    void tEsperaTimer()
    {
        FContador = FContador >= 15 ? 1 : FContador + 1;
        if (FProceso && FProceso->state() != QProcess::NotRunning && !FSinRespuesta)
            mProgreso->setText(FProgresoTxt + QLatin1Char('\n') + QString(FContador, QLatin1Char('.')));
    }

    // The wait ran out with the program still running: the cashier may now close.
    void sinRespuesta()
    {
        if (!FProceso || FProceso->state() == QProcess::NotRunning)
            return;
        FSinRespuesta = true;
        tEspera->stop();
        btCancelar->setEnabled(true);
        mProgreso->setText(kSinRespuesta);
        CardTerminal::log(QStringLiteral("Sin respuesta del datáfono tras %1 s (%2-%3)").arg(FCliente.TiempoEspera).arg(FTipoDocId).arg(FDocumento));
    }

    void DosCommandTerminated()
    {
        btCancelar->setEnabled(true);
        tEspera->stop();
        tLimite->stop();
        mProgreso->clear();
        FContador = 0;
        if (FProceso) {
            FProceso->deleteLater();
            FProceso = nullptr;
        }
        const std::optional<QString> response = CardTerminal::lastResponse(FLineas);
        if (!response) {
            // The charge may have gone through on the terminal: say so, never a silent stop.
            mProgreso->setText(kSinRespuesta);
            CardTerminal::log(QStringLiteral("El programa del datáfono terminó sin respuesta (%1-%2)").arg(FTipoDocId).arg(FDocumento));
            return;
        }
        CardTerminal::log(QStringLiteral("Response:") + CardTerminal::maskedForLog(*response, FOutputFields));
        const QStringList values = CardTerminal::splitValues(*response);
        const QString code = values.value(0).trimmed();
        if (code != QLatin1String("00")) {
            mProgreso->setText(CardTerminal::refusalText(code));
            btAceptar->show();
            return;
        }
        Results().clear();
        for (const auto& [name, value] : CardTerminal::approvedResults(values, FOutputFields))
            AddResultParam(name, value);
        // The card is charged: the approval goes back and the dialog closes even when its
        // opener fails to take it, never left open for the card to be charged again.
        CloseSaved(mrOk);
    }

    void volverAIdle()
    {
        btCancelar->setEnabled(true);
        btAceptar->show();
        tEspera->stop();
        tLimite->stop();
    }

    bool puedeCerrar()
    {
        if (!FProceso || FProceso->state() == QProcess::NotRunning)
            return true;
        if (!FSinRespuesta)
            return false;
        terminarProceso();
        return true;
    }

    void terminarProceso()
    {
        if (!FProceso)
            return;
        QProcess* p = FProceso;
        FProceso = nullptr;
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(3000);
            CardTerminal::log(QStringLiteral("Programa del datáfono terminado al cerrar (%1-%2)").arg(FTipoDocId).arg(FDocumento));
        }
        p->deleteLater();
    }

    CardTerminal::ClientSettings FCliente;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FCodigoUsr;
    Currency FValorIVA;
    Currency FTarifaIVA;
    QStringList FOutputFields;
    QString FProgresoTxt;
    int FContador = 0;
    QPointer<QProcess> FProceso;
    QStringList FLineas;
    QString FPendiente;
    bool FSinRespuesta = false;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCBco);
