// "Importar Facturas": the invoices of a day that the server takes from another database
// connection (optionally the open ones, printed and not posted), handed back to the
// sales documents list as "Facturas". The connection and the choice of open documents
// are remembered for the user.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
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

class TfrmSalesInvoicesImpD : public TfrmBase {
public:
    explicit TfrmSalesInvoicesImpD(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesImpD"));
        setCaption(QStringLiteral("Importar Facturas"));
        auto* v = new QVBoxLayout(this);
        tsImportar = new QGroupBox(QStringLiteral(" Importar Facturas "), this);
        tsImportar->setObjectName(QStringLiteral("tsImportar"));
        auto* g = new QGridLayout(tsImportar);
        edFecha = new DateEdit(tsImportar, QStringLiteral("edFecha"));
        g->addWidget(new QLabel(QStringLiteral("Fecha :"), tsImportar), 0, 0);
        g->addWidget(edFecha, 0, 1);
        cbDatabase = new ImageComboBox(tsImportar, QStringLiteral("cbDatabase"));
        cbDatabase->setMinimumWidth(300);
        g->addWidget(new QLabel(QStringLiteral("Conexión :"), tsImportar), 1, 0);
        g->addWidget(cbDatabase, 1, 1);
        cbImpreso = new CheckBox(QStringLiteral("Importar Documentos Abiertos (Impresos y no Asentados)"), tsImportar,
                                 QStringLiteral("cbImpreso"));
        g->addWidget(cbImpreso, 2, 1);
        v->addWidget(tsImportar);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Importar Facturas"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        cbDatabase->OnChange = [this] { conexionChange(); };
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        cbDatabase->setImages(dmData()->ilImages);
        edFecha->setDate(naive::today());
        cbImpreso->setChecked(false);
        FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        TClientDataSet* conexiones = dmLocal->tbCargue;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getListaDatabaseExtr"), QStringLiteral("TInventar"));
            call->getDataSet(conexiones, nullptr, QStringLiteral("result"), true);
        }
        cbDatabase->Items().Clear();
        if (conexiones->Active())
            FormHelpers::fillImageCombo(cbDatabase, conexiones, QStringLiteral("NombreCon"), QStringLiteral("DatabaseId"));
        // The user's last connection, else the first one.
        bool ok = false;
        const int recordada = ReadFromRegister(QStringLiteral("cbDatabase"), QStringLiteral("Value")).trimmed().toInt(&ok);
        const int index = ok && recordada >= 0 ? cbDatabase->Items().indexOfValue(recordada) : -1;
        cbDatabase->setItemIndex(index >= 0 ? index : (cbDatabase->Items().Count() > 0 ? 0 : -1));
        cbImpreso->setChecked(ReadFromRegister(QStringLiteral("cbImpreso"), QStringLiteral("Text")) == QLatin1String("S"));
        conexionChange();
        setFocusCtl(edFecha);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    QGroupBox* tsImportar = nullptr;
    DateEdit* edFecha = nullptr;
    ImageComboBox* cbDatabase = nullptr;
    CheckBox* cbImpreso = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // Open documents can be asked of connections of kinds 1 and 6 only.
    void conexionChange()
    {
        TClientDataSet* conexiones = dmLocal ? dmLocal->tbCargue : nullptr;
        const QVariant id = cbDatabase->editValue();
        bool offered = false;
        if (conexiones && conexiones->Active() && id.isValid() && conexiones->Locate(QStringLiteral("DatabaseId"), id.toInt())) {
            const int tipo = FormHelpers::fieldInt(conexiones, QStringLiteral("TipoConId"));
            offered = tipo == 1 || tipo == 6;
        }
        cbImpreso->setVisible(offered);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        const QVariant id = cbDatabase->editValue();
        if (!id.isValid() || cbDatabase->ItemIndex() < 0)
            RaiseException(cbDatabase, QStringLiteral("No se ha especificado la base de datos de donde importar facturas de venta"));
        const QString impreso = cbImpreso->Checked() ? QStringLiteral("S") : QStringLiteral("N");
        SaveToRegister(QStringLiteral("cbDatabase"), QStringLiteral("Value"), id.toString());
        SaveToRegister(QStringLiteral("cbImpreso"), QStringLiteral("Text"), impreso);
        QString error;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturasXconexion"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("DatabaseId"), id.toInt());
            call->AddParam(QStringLiteral("FechaDoc"), QDateTime(edFecha->Date().date(), QTime(0, 0)));
            call->AddParam(QStringLiteral("Alcance"), FAlcance);
            // The choice goes also when the connection does not offer it.
            call->AddParam(QStringLiteral("Impreso"), impreso);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            error = call->getValueStr(QStringLiteral("Error"), false);
        }
        AddResultParam(QStringLiteral("Facturas"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
        if (!error.isEmpty())
            ShowMessage(error);
        // The server has imported the invoices: the dialog closes even when the list fails
        // to take them, or a second "Importar Facturas" would import them again.
        CloseSaved(mrOk);
    }

    QString FAlcance;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesImpD);
