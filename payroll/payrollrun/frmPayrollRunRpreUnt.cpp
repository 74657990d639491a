// "Disponibilidad Presupuestal": the budget registration of one liquidated sheet (its
// values by branch, budget item and concept) for the payroll, parafiscal or provisions
// voucher, printed, shown as data, and turned by the server into an availability
// document whose number is reported. Every action reads the registration of the
// document chosen at that moment again. Offered for companies keeping a public budget.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/SheetPrintDialog.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QMenu>

namespace {

class TfrmPayrollRunRpre : public SheetPrintDialog {
public:
    explicit TfrmPayrollRunRpre(QObject* AOwner = nullptr)
        : SheetPrintDialog(QStringLiteral(" Disponibilidad Presupuestal "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmPayrollRunRpre"));
        setCaption(QStringLiteral("Disponibilidad Presupuestal"));
        lbEmpleados->setVisible(false);
        if (QWidget* caption = findChild<QWidget*>(QStringLiteral("lbEmpleadosCap")))
            caption->setVisible(false);
        cbPlanilla = new ImageComboBox(this, QStringLiteral("cbPlanilla"));
        for (const auto& [text, value] : {std::pair{"Comprobante de Nómina", "N"}, std::pair{"Comprobante ParaFiscales", "F"},
                                          std::pair{"Comprobante Provisiones", "P"}})
            cbPlanilla->Items().Add(QString::fromUtf8(text), QLatin1String(value));
        cbPlanilla->setItemIndex(0);
        addRow(QStringLiteral("Documento :"), cbPlanilla);
        addDataViewItem();
        acCrear = addMenuItem("acCrearDisp", QStringLiteral("Crear Disponilidad Presupuestal"), "new", [this] {
            CargarRegistro();
            CrearDisponibilidad();
        });
        // Creating the availability is the menu's last entry, after the design.
        mnImprimir->removeAction(acCrear);
        mnImprimir->addAction(acCrear);
        // The button previews.
        acImprimir->setExecuteHandler([this](Action&) { runOutput(1); });
    }

    void doCreateForm(StringList& AParams) override
    {
        openSheet(AParams);
        if (TdmBase* session = dmData())
            cbPlanilla->setImages(session->ilImages);
        loadPeriodo();
        showHeader(0);
        setFocusCtl(cbPlanilla);
    }

    ImageComboBox* cbPlanilla = nullptr;
    Action* acCrear = nullptr;

protected:
    void imprimir(int ATag) override
    {
        CargarRegistro();
        const PrintBinding binding{.code = QStringLiteral("PAYROLLRUNRPRE"),
                                   .datasets = {{.userName = "Registro", .dataset = "tbRegistro"},
                                                {.userName = "Periodo", .dataset = "tbPeriodo"},
                                                {.userName = "Empresa", .dataset = "tbEmpresa"}}};
        print(binding, ATag, [this] {
            StringList params;
            params.addObject(QStringLiteral("Informe"), dmLocal->tbRegistro);
            FormHelpers::showModalForm(*this, kPayrollRunBpl, QStringLiteral("TfrmPayrollRunDPre"), params);
        });
    }

private:
    QString documento() const { return cbPlanilla->ItemIndex() >= 0 ? cbPlanilla->editValue().toString() : QStringLiteral("N"); }

    // The registration of the document chosen, as the server works it out now.
    void CargarRegistro()
    {
        TClientDataSet* registro = dmLocal->tbRegistro;
        for (TClientDataSet* ds : {registro, dmLocal->tbDetalle})
            if (ds->Active())
                ds->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegpresupuestal"), QStringLiteral("TNomina"));
            addSheetParams(call.client());
            call->AddParam(QStringLiteral("Concepto"), documento());
            // A document with nothing registered has no rows, not those of the document read before.
            takeReplyRows(call.client(), registro, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("Periodo"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        if (registro->Active()) {
            registro->SetIndexFieldNames(QStringLiteral("CodigoSuc;RubroId;NombreConc"));
            registro->First();
        }
    }

    void CrearDisponibilidad()
    {
        int64_t numero = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CrearDisponibilidadNomina"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("Registro"), dmLocal->tbRegistro);
            call->AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
            call->AddParam(QStringLiteral("Concepto"), lbPeriodo->text());
            numero = call->getValueInt();
        }
        if (numero > 0)
            MessageService::instance().showMessage(QStringLiteral("Se creó la disponibilidad presupuestal número ")
                                                   + QString::number(numero) + QLatin1Char('.'));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollRunRpre);
