// The electronic-invoice viewer: an invoice's XML file, read back by the server, printed,
// previewed, designed or shown as data. It never replaces the electronic invoice itself.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/common/ProgramCodes.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const PrintBinding kVisor{.code = "SALESINVOICESVFCE",
                          .datasets = {{.userName = "Documento", .dataset = "tbFactura"},
                                       {.userName = "Empresa", .dataset = "tbEmpresa"},
                                       {.userName = "Detalle", .dataset = "tbDetalle"}}};

} // namespace

class TfrmSalesInvoicesVFcE : public TfrmBase {
public:
    explicit TfrmSalesInvoicesVFcE(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesVFcE"));
        setCaption(QStringLiteral("Visor Factura Electrónica"));
        auto* v = new QVBoxLayout(this);
        auto* panel = new QGroupBox(this);
        panel->setObjectName(QStringLiteral("gbVisor"));
        auto* inner = new QVBoxLayout(panel);
        auto* text = new QLabel(
            QStringLiteral("El Visor de Facturas Electrónicas genera una representación gráfica de la factura la cual puede "
                           "ser impresa. Dicha impresión facilita la visualización de la factura y en ningún momento "
                           "reemplaza la Factura Electrónica."),
            panel);
        text->setWordWrap(true);
        inner->addWidget(text);
        auto* label = new QLabel(QStringLiteral("Factura Electrónica (XML)"), panel);
        inner->addWidget(label);
        auto* row = new QHBoxLayout;
        edArchivo = new TextEdit(panel, QStringLiteral("edArchivo"));
        label->setBuddy(edArchivo);
        auto* browse = new QPushButton(QStringLiteral("..."), panel);
        browse->setObjectName(QStringLiteral("btArchivo"));
        browse->setMaximumWidth(28);
        row->addWidget(edArchivo, 1);
        row->addWidget(browse);
        inner->addLayout(row);
        v->addWidget(panel, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* print = new QToolButton(this);
        print->setObjectName(QStringLiteral("btImprimir"));
        print->setText(QStringLiteral("Imprimir"));
        print->setPopupMode(QToolButton::MenuButtonPopup);
        auto* menu = new QMenu(print);
        const std::pair<const char*, int> entries[] = {{"Imprimir Factura", 0},
                                                       {"Presentación Preliminar", 1},
                                                       {"Modificar Diseño Factura", 2},
                                                       {"Vista de Datos", 3}};
        for (const auto& [caption, tag] : entries) {
            QAction* a = menu->addAction(QString::fromUtf8(caption));
            a->setObjectName(QStringLiteral("acImprimir%1").arg(tag));
            connect(a, &QAction::triggered, this, [this, tag = tag] { guarded([this, tag] { imprimir(tag); }); });
        }
        print->setMenu(menu);
        connect(print, &QToolButton::clicked, this, [this] { guarded([this] { imprimir(1); }); });
        auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
        close->setObjectName(QStringLiteral("btCerrar"));
        connect(close, &QPushButton::clicked, this, [this] { Close(mrCancel); });
        buttons->addWidget(print);
        buttons->addWidget(close);
        v->addLayout(buttons);
        connect(browse, &QPushButton::clicked, this, [this] {
            const QString file = MessageService::instance().getOpenFileName(
                QStringLiteral("Factura Electrónica (XML)"), QString(),
                QStringLiteral("Todos los Archivos (*.*)|*.*|Facturas Electrónicas (*.xml)|*.xml"));
            if (!file.isEmpty())
                edArchivo->setText(file);
        });
        setFocusCtl(edArchivo);
        resize(560, 240);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para ver facturas electrónicas."));
        dmLocal = new TdmSalesInvoices(this);
        dmLocal->setConexion(*dm);
        dmPrint = new TdmPrint(this);
        dmPrint->setServerConn(dm->svrConn(), dm->getEmpresaId());
    }

    // The file read by the server, then the output of the tag (3: the data view).
    void imprimir(int ATag)
    {
        const FormHelpers::ScopeExit back([this] { edArchivo->setFocus(); });
        const QString path = edArchivo->text().trimmed();
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("No es posible leer el archivo de la Factura Electrónica ") + path);
        QByteArray bytes = file.readAll();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        // A file without lines, payments or issuer shows none: never those of the file before.
        for (TClientDataSet* ds : {dmLocal->tbDetalle, dmLocal->tbPago, dmLocal->tbEmpresa})
            if (ds->Active())
                ds->EmptyDataSet();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaFromXML"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Factura"), &stream);
            call->AddParam(QStringLiteral("Consulta"), QStringLiteral("S"));
            // The header too: a file answered without it shows none, never the file's before.
            takeReplyRows(call.client(), dmLocal->tbFactura);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
            call->getDataSet(dmLocal->tbPago, nullptr, QStringLiteral("Pagos"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        PrintActionOptions options = sessionDesignOptions(*this, salesLibrary());
        options.showData = [this] {
            StringList lines;
            lines.addObject(QStringLiteral("dmLocal"), dmLocal);
            OpenNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesVFcD"), &lines, {}, true);
        };
        runPrintBinding(*dmPrint, kVisor, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
    }

private:
    TextEdit* edArchivo = nullptr;
    TdmSalesInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesVFcE);
