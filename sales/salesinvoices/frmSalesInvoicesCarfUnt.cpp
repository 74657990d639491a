// "Importar Facturas": whole invoices loaded by the server from three parts, their
// headers, lines and payments, each read from a flat file or pasted from the clipboard.
// The server stores what it can and answers the invoices stored and the rows refused;
// the refused rows are offered as a text file. Each part loaded hands the stored
// invoices back under its own name, so the list merges them when the header came last.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// One part of the invoices: its box's caption, its actions' names, the result line it
// hands back and the parameter it travels as.
struct Part {
    const char* caption;
    const char* suffix;    // "Encabezado": acCargarEncabezado, acPegarEncabezado, edEncabezado
    const char* load;
    const char* paste;
    const char* result;
    const char* param;
    const char* missing;
};

const Part kParts[] = {
    {"Encabezado:", "Encabezado", "Cargar Encabezado", "Pegar Encabezado", "Facturas", "Encabezado", "No se ha cargado Encabezado"},
    {"Detalle:", "Detalle", "Cargar Detalle", "Pegar Detalle", "Detalle", "Detalle", "No se ha cargado Detalle"},
    {"Pagos:", "Pago", "Cargar Pago", "Pegar Pago", "Pagos", "Pagos", "No se ha cargado Pagos"},
};

const QString kFileFilter =
    QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por Comas (*.csv)|*.csv");

// The invoice load's question and refused-row list (written with the header's writer,
// whichever part a row came from).
ImportSpec facturasSpec()
{
    ImportSpec spec;
    spec.cls = QStringLiteral("TInventar");
    spec.method = QStringLiteral("cargarFacturas");
    spec.storedOk = QStringLiteral("Se cargaron %1 registros correctamente y ");
    spec.storedNone = QStringLiteral("No se cargo ninguna Factura y ");
    spec.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver "
                                      "el detalle de los registros que no fueron cargados?");
    spec.errorBase = QStringLiteral("Cargue_EncFactura");
    spec.line = [](const TClientDataSet& row) {
        return row.FieldByName(QStringLiteral("Documento"))->AsString() + QStringLiteral("  => ")
               + row.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return spec;
}

} // namespace

class TfrmSalesInvoicesCarf : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCarf(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCarf"));
        setCaption(QStringLiteral("Importar Facturas"));
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        auto* v = new QVBoxLayout(this);
        pnForma = new QGroupBox(QStringLiteral(" Importar Facturas"), this);
        pnForma->setObjectName(QStringLiteral("pnForma"));
        auto* g = new QGridLayout(pnForma);
        lbPlano = new QLabel(QStringLiteral("<a href=\"#\">Descargar estructura del archivo plano</a>"), pnForma);
        lbPlano->setObjectName(QStringLiteral("lbPlano"));
        g->addWidget(lbPlano, 0, 0, 1, 5);
        connect(lbPlano, &QLabel::linkActivated, this, [this] { guarded([this] { lbPlanoClick(); }); });
        for (int i = 0; i < 3; ++i) {
            const Part& p = kParts[i];
            const QString suffix = QLatin1String(p.suffix);
            auto* l = new QLabel(QString::fromUtf8(p.caption), pnForma);
            FBoxes[i] = new QLineEdit(pnForma);
            FBoxes[i]->setObjectName(QStringLiteral("ed") + suffix);
            l->setBuddy(FBoxes[i]);
            auto* browse = new QToolButton(pnForma);
            browse->setObjectName(QStringLiteral("bt") + suffix);
            browse->setText(QStringLiteral("..."));
            FLoad[i] = acManager->addAction(QStringLiteral("acCargar") + suffix, QString::fromUtf8(p.load), this);
            FPaste[i] = acManager->addAction(QStringLiteral("acPegar") + suffix, QString::fromUtf8(p.paste), this);
            auto* load = new QPushButton(FLoad[i]->text(), pnForma);
            load->setObjectName(QStringLiteral("btCargar") + suffix);
            auto* paste = new QPushButton(FPaste[i]->text(), pnForma);
            paste->setObjectName(QStringLiteral("btPegar") + suffix);
            g->addWidget(l, i + 1, 0);
            g->addWidget(FBoxes[i], i + 1, 1);
            g->addWidget(browse, i + 1, 2);
            g->addWidget(load, i + 1, 3);
            g->addWidget(paste, i + 1, 4);
            connect(browse, &QToolButton::clicked, this, [this, i] {
                const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Buscar archivo plano"), QString(), kFileFilter);
                if (!path.isEmpty())
                    FBoxes[i]->setText(path);
            });
            connect(FBoxes[i], &QLineEdit::textChanged, this, [this] { acManager->updateNow(); });
            FLoad[i]->setExecuteHandler([this, i](Action&) { cargarParte(i); });
            FLoad[i]->setUpdateHandler([this, i](Action& a) { a.setEnabled(!FBoxes[i]->text().trimmed().isEmpty()); });
            FPaste[i]->setExecuteHandler([this, i](Action&) { pegarParte(i); });
            FPaste[i]->setUpdateHandler([](Action& a) {
                // A clipboard that cannot be asked leaves the action as it was.
                try {
                    a.setEnabled(ClipboardService::instance().hasText());
                } catch (...) {
                }
            });
            for (auto [button, action] : {std::pair{load, FLoad[i]}, std::pair{paste, FPaste[i]}}) {
                connect(button, &QPushButton::clicked, this, [action = action] { guarded([action] { action->execute(); }); });
                connect(action, &QAction::changed, button, [button = button, action = action] {
                    button->setEnabled(action->isEnabled());
                    button->setText(action->text());
                });
            }
        }
        acImportar = acManager->addAction(QStringLiteral("acImportar"), QStringLiteral("Importar Facturas"), this);
        acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
        acImportar->setUpdateHandler([this](Action& a) {
            bool all = true;
            for (const auto& part : FStreams)
                all = all && part && !part->isEmpty();
            a.setEnabled(all);
        });
        v->addWidget(pnForma);
        FormHelpers::addDialogButtons(this, v, btImportar, btCerrar, QStringLiteral("&Importar Facturas"));
        btCerrar->setText(QStringLiteral("Cerrar"));
        connect(btImportar, &QPushButton::clicked, this, [this] { guarded([this] { acImportar->execute(); }); });
        connect(acImportar, &QAction::changed, btImportar, [this] { btImportar->setEnabled(acImportar->isEnabled()); });
        connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { acManager->updateNow(); });
    }

    void doCreateForm(StringList&) override
    {
        dmLocal = salesdlg::ownData(*this);
        acManager->updateNow();
        btImportar->setEnabled(acImportar->isEnabled());
    }

    TdmSalesInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acImportar = nullptr;
    QGroupBox* pnForma = nullptr;
    QLabel* lbPlano = nullptr;
    QPushButton* btImportar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    // The result line of what was just loaded: the stored invoices under its name, alone.
    void resultado(int APart)
    {
        AddResultParam(QString::fromLatin1(kParts[APart].result), static_cast<QObject*>(dmLocal->tbCargue), true);
    }

    void cargarParte(int APart)
    {
        // What was read before for it is gone, whether this file can be read or not.
        FStreams[APart] = QByteArray();
        const QString path = FBoxes[APart]->text().trimmed();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("No fue posible leer el archivo ") + path);
        FStreams[APart] = file.readAll();
        resultado(APart);
        FBoxes[APart]->clear();
        acManager->updateNow();
    }

    void pegarParte(int APart)
    {
        ClipboardService& clipboard = ClipboardService::instance();
        FStreams[APart] = ServerImport::clipboardPayload(clipboard);
        clipboard.clear();
        resultado(APart);
        // Each paste marks its action once more.
        FPaste[APart]->setText(QStringLiteral("* ") + FPaste[APart]->text());
        acManager->updateNow();
    }

    void acImportarExecute()
    {
        // The parts go with the attempt, whatever its outcome.
        std::optional<QByteArray> parts[3] = {std::move(FStreams[0]), std::move(FStreams[1]), std::move(FStreams[2])};
        for (auto& part : FStreams)
            part.reset();
        acManager->updateNow();
        for (int i = 0; i < 3; ++i)
            if (!parts[i] || parts[i]->isEmpty())
                throw AppError(QString::fromUtf8(kParts[i].missing));
        const ImportSpec spec = facturasSpec();
        ImportResult r;
        try {
            QBuffer buffers[3];
            for (int i = 0; i < 3; ++i) {
                buffers[i].setData(*parts[i]);
                buffers[i].open(QIODevice::ReadOnly);
            }
            for (TClientDataSet* ds : {dmLocal->tbCargue, dmLocal->tbTrabajo})
                if (ds->Active())
                    ds->EmptyDataSet();
            {
                TTCPClientCall call(*dmLocal->svrCont, spec.method, spec.cls);
                for (int i = 0; i < 3; ++i)
                    call->AddParam(QString::fromLatin1(kParts[i].param), &buffers[i]);
                call->getDataSet(dmLocal->tbCargue, nullptr, QStringLiteral("result"), true);
                call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Errados"), false);
            }
            r.stored = dmLocal->tbCargue->Active() ? dmLocal->tbCargue->RecordCount() : 0;
            r.refused = dmLocal->tbTrabajo->Active() ? dmLocal->tbTrabajo->RecordCount() : 0;
        } catch (const AbortError&) {
            throw;
        } catch (const AppError& e) {
            throw AppError(QStringLiteral("Error al cargar facturas: ") + e.message());
        }
        ServerImport::report(spec, *dmLocal->tbTrabajo, r);
        // The invoices are stored: the form closes even when the list fails to take them,
        // never left open as if the import had not been done.
        CloseSaved(mrOk);
    }

    // The template of the three files into Temp under a fresh name, opened.
    void lbPlanoClick()
    {
        QString written;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormatoFile"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("FileName"), QStringLiteral("SalesInvoicesCrgf.xlsx"));
            written = ServerFiles::downloadAsNew(call.client(), QStringLiteral("Facturas"), QStringLiteral("xlsx"), QStringLiteral("file"),
                                                 true, false);
        }
        if (QFileInfo(written).size() <= 0) {
            QFile::remove(written);
            throw AppError(QStringLiteral("No se encontró la estructura del archivo plano"));
        }
        verArchivo(written);
    }

    QLineEdit* FBoxes[3] = {};
    Action* FLoad[3] = {};
    Action* FPaste[3] = {};
    std::optional<QByteArray> FStreams[3];
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCarf);
