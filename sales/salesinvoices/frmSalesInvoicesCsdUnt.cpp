// The receivable balance of one document, typed as "<prefix>-<number>".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The prefix before the first "-" and the number after it (0 when it is none); a text
// without "-" is all number.
std::pair<QString, qint64> splitDocument(const QString& AText)
{
    const int dash = AText.indexOf(QLatin1Char('-'));
    const QString tipo = dash < 0 ? QString() : AText.left(dash).trimmed();
    const QString numero = (dash < 0 ? AText : AText.mid(dash + 1)).trimmed();
    return {tipo, numero.toLongLong()};
}

} // namespace

class TfrmSalesInvoicesCsd : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCsd(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCsd"));
        setCaption(QStringLiteral("Consultar saldo de documento"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral("Saldo Documento "), this);
        page->setObjectName(QStringLiteral("tsSaldo"));
        auto* g = new QGridLayout(page);
        edDocumento = new TextEdit(page, QStringLiteral("edDocumento"));
        edDocumento->setCharCase(TEditCharCase::ecUpperCase);
        auto* l = new QLabel(QStringLiteral("Documento :"), page);
        l->setBuddy(edDocumento);
        g->addWidget(l, 0, 0);
        g->addWidget(edDocumento, 0, 1);
        const struct {
            QLabel** target;
            const char* caption;
            const char* name;
        } rows[] = {{&lbFechaDoc, "Fecha Emisión  :", "lbFechaDoc"},   {&lbVencimiento, "Vencimiento :", "lbVencimiento"},
                    {&lbNombreTerc, "Cliente :", "lbNombreTerc"},       {&lbDescripcion, "Concepto :", "lbDescripcion"},
                    {&lbMovtoDeb, "Valor Documento :", "lbMovtoDeb"},   {&lbMovtoCre, "Abonos :", "lbMovtoCre"},
                    {&lbSaldo, "Saldo  :", "lbSaldo"}};
        int row = 1;
        for (const auto& r : rows) {
            g->addWidget(new QLabel(QString::fromUtf8(r.caption), page), row, 0);
            *r.target = new QLabel(page);
            (*r.target)->setObjectName(QLatin1String(r.name));
            g->addWidget(*r.target, row++, 1);
        }
        v->addWidget(page);
        auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
        cerrar->setObjectName(QStringLiteral("btCerrar"));
        v->addWidget(cerrar, 0, Qt::AlignRight);
        connect(cerrar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    }

    void doCreateForm(StringList&) override
    {
        dmLocal = salesdlg::ownData(*this);
        edDocumento->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            try {
                consultar(value.toString().trimmed());
            } catch (const AppError& e) {
                refused = true;
                error = e.message();
            }
        };
        setFocusCtl(edDocumento);
    }

    void consultar(const QString& AText)
    {
        if (AText.isEmpty())
            throw AppError(QStringLiteral("Digita el numero del Documento"));
        const auto [tipo, numero] = splitDocument(AText);
        TClientDataSet* saldo = dmLocal->tbCartera;
        // A document without receivables shows none: never the document asked before.
        saldo->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoCartera"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoDocId"), tipo);
            call->AddParam(QStringLiteral("Documento"), int64_t(numero));
            call->getDataSet(saldo, nullptr, QStringLiteral("result"), true);
        }
        const auto date = [saldo](const char* f) {
            TField* field = saldo->Active() && !saldo->IsEmpty() ? saldo->FindField(QLatin1String(f)) : nullptr;
            return field && !field->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), field->AsDateTime()) : QString();
        };
        // The amounts count in whole units.
        const auto whole = [saldo](const char* f) {
            return Currency::fromInt(FormHelpers::fieldMoney(saldo, QLatin1String(f)).truncated());
        };
        const Currency debito = whole("MovtoDeb");
        const Currency credito = whole("MovtoCre");
        lbFechaDoc->setText(date("FechaDoc"));
        lbVencimiento->setText(date("Vencimiento"));
        lbNombreTerc->setText(FormHelpers::fieldText(saldo, QStringLiteral("NombreTerc")));
        lbDescripcion->setText(FormHelpers::fieldText(saldo, QStringLiteral("Descripcion")));
        lbMovtoDeb->setText(FormatCurr(QStringLiteral("#,##0.00"), debito));
        lbMovtoCre->setText(FormatCurr(QStringLiteral("#,##0.00"), credito));
        lbSaldo->setText(FormatCurr(QStringLiteral("#,##0.00"), debito - credito));
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TextEdit* edDocumento = nullptr;
    QLabel* lbFechaDoc = nullptr;
    QLabel* lbVencimiento = nullptr;
    QLabel* lbNombreTerc = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbMovtoDeb = nullptr;
    QLabel* lbMovtoCre = nullptr;
    QLabel* lbSaldo = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCsd);
