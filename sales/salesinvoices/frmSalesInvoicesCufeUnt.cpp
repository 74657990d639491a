// The CUFE of the invoice a credit or debit note corrects, or the period it affects when
// there is no such invoice: opened by the sales header and the health credit notes with
// the corrected document's type and number and what was entered before; "Aceptar" hands
// back "FechaIniOt", "FechaFinOt" and "Cufe".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateTime readDate(const QString& AText)
{
    QDateTime when;
    const QString text = AText.trimmed();
    if (text.isEmpty() || (!TryStrToDateTime(text, when) && !TryStrToDate(text, when)))
        return {};
    return when;
}

} // namespace

class TfrmSalesInvoicesCufe : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCufe(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCufe"));
        setCaption(QStringLiteral(" CUFE Factura de Venta "));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" CUFE "), this);
        page->setObjectName(QStringLiteral("tsCufe"));
        auto* grid = new QGridLayout(page);
        v->addWidget(page, 1);
        auto* lbCufe = new QLabel(QStringLiteral("&CUFE Factura de Venta :"), page);
        mmCufe = new Memo(page, QStringLiteral("mmCufe"));
        lbCufe->setBuddy(mmCufe);
        grid->addWidget(lbCufe, 0, 0, 1, 4);
        grid->addWidget(mmCufe, 1, 0, 1, 4);
        lbPeriodo = new QLabel(QStringLiteral("Periodo Afectado :"), page);
        lbPeriodo->setObjectName(QStringLiteral("lbPeriodo"));
        grid->addWidget(lbPeriodo, 2, 0, 1, 4);
        lbFechaIni = new QLabel(QStringLiteral("&Fecha Inicial:"), page);
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        lbFechaIni->setBuddy(edFechaIni);
        lbFechaFin = new QLabel(QStringLiteral("&Fecha Final:"), page);
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        lbFechaFin->setBuddy(edFechaFin);
        grid->addWidget(lbFechaIni, 3, 0);
        grid->addWidget(edFechaIni, 3, 1);
        grid->addWidget(lbFechaFin, 3, 2);
        grid->addWidget(edFechaFin, 3, 3);
        QPushButton* cancel = nullptr;
        FormHelpers::addDialogButtons(this, v, btAceptar, cancel, QStringLiteral("&Aceptar"));
        cancel->setObjectName(QStringLiteral("btCerrar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        connect(mmCufe, &QPlainTextEdit::textChanged, this, [this] { periodRule(); });
        resize(520, 260);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para revisar el CUFE."));
        dmLocal = new TdmSalesInvoices(this);
        dmLocal->setConexion(*dm);
        edFechaIni->setDate(readDate(AParams.values(QStringLiteral("FechaIniOt"))));
        edFechaFin->setDate(readDate(AParams.values(QStringLiteral("FechaFinOt"))));
        bool ok = false;
        const qint64 documento = AParams.values(QStringLiteral("DocumentoAn")).trimmed().toLongLong(&ok);
        if (!ok || documento <= 0) {
            // No corrected document in the system: the period is what is asked.
            mmCufe->setPlainText(QString());
            mmCufe->setReadOnly(true);
            setFocusCtl(edFechaIni);
        } else {
            TClientDataSet* reply = dmLocal->tbTrabajo;
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVenta"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("TipoDocId"), AParams.values(QStringLiteral("TipoDocAn")));
                call->AddParam(QStringLiteral("Documento"), QString::number(documento));
                call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
            }
            const QString cufe = FormHelpers::fieldText(reply, QStringLiteral("Cufe"));
            if (!cufe.isEmpty()) {
                mmCufe->setPlainText(cufe);
                mmCufe->setReadOnly(true);
            } else {
                mmCufe->setPlainText(AParams.values(QStringLiteral("CufeOt")));
                mmCufe->setReadOnly(false);
            }
            edFechaIni->clear();
            edFechaFin->clear();
            edFechaIni->setEnabled(false);
            edFechaFin->setEnabled(false);
            setFocusCtl(mmCufe);
        }
        periodRule();
    }

    void btAceptarClick()
    {
        Results().clear();
        QString inicio, fin;
        if (edFechaIni->isEnabled() && !edFechaIni->isHidden()) {
            if (edFechaIni->isNull())
                RaiseException(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial "));
            if (edFechaFin->isNull())
                RaiseException(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
            if (edFechaIni->Date() > edFechaFin->Date())
                RaiseException(edFechaFin, QStringLiteral("La fecha Final debe ser mayor o igual a la fecha Inicial"));
            inicio = edFechaIni->Date().toString(QStringLiteral("dd/MM/yyyy"));
            fin = edFechaFin->Date().toString(QStringLiteral("dd/MM/yyyy"));
        } else if (mmCufe->toPlainText().trimmed().isEmpty()) {
            RaiseException(mmCufe, QStringLiteral("No se ha especificado el Cufe"));
        }
        AddResultParam(QStringLiteral("FechaIniOt"), inicio);
        AddResultParam(QStringLiteral("FechaFinOt"), fin);
        AddResultParam(QStringLiteral("Cufe"), mmCufe->toPlainText());
        Close(mrOk);
    }

private:
    // A CUFE stands for the document: no period is asked with it.
    void periodRule()
    {
        const bool period = mmCufe->toPlainText().trimmed().isEmpty();
        for (QWidget* w : {static_cast<QWidget*>(lbPeriodo), static_cast<QWidget*>(lbFechaIni), static_cast<QWidget*>(edFechaIni),
                           static_cast<QWidget*>(lbFechaFin), static_cast<QWidget*>(edFechaFin)})
            w->setVisible(period);
        if (!period) {
            edFechaIni->clear();
            edFechaFin->clear();
        }
    }

    Memo* mmCufe = nullptr;
    QLabel* lbPeriodo = nullptr;
    QLabel* lbFechaIni = nullptr;
    QLabel* lbFechaFin = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QPushButton* btAceptar = nullptr;
    TdmSalesInvoices* dmLocal = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCufe);
