// "Imprimir Desprendible": the pay slips of a liquidated sheet, of every employee or of
// one (ContratoId), printed, previewed or designed on the basic design of the sheet's
// liquidation type or on a format of the company's own, and mailed to each employee as
// a PDF made in memory, his own slip alone. The mailing's outcome is a log in Temp.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/payrollrun/SheetPrintDialog.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

const QString kBasico = QStringLiteral("PAYROLLRUNDP");

class TfrmPayrollRunIDsp : public SheetPrintDialog {
public:
    explicit TfrmPayrollRunIDsp(QObject* AOwner = nullptr)
        : SheetPrintDialog(QStringLiteral(" Desprendible de Pago "), QStringLiteral("Imprimir Desprendibles"), AOwner)
    {
        setObjectName(QStringLiteral("frmPayrollRunIDsp"));
        setCaption(QStringLiteral("Imprimir Desprendible"));
        auto* formatos = new QWidget(this);
        auto* h = new QHBoxLayout(formatos);
        h->setContentsMargins(0, 0, 0, 0);
        cbFormato = new ImageComboBox(formatos, QStringLiteral("cbFormato"));
        btAdicionar = new QToolButton(formatos);
        btAdicionar->setObjectName(QStringLiteral("btAdicionar"));
        btAdicionar->setText(QStringLiteral("+"));
        btAdicionar->setToolTip(QStringLiteral("Nuevo Formato"));
        h->addWidget(cbFormato, 1);
        h->addWidget(btAdicionar);
        addRow(QStringLiteral("Formato :"), formatos);
        connect(btAdicionar, &QToolButton::clicked, this, [this] { guarded([this] { BtAdicionarClick(); }); });
        acEMail = addMenuItem("acEMail", QStringLiteral("Enviar x Correo Electrónico"), "maile", [this] { btEMailClick(); });
        // The button previews.
        acImprimir->setExecuteHandler([this](Action&) { runOutput(1); });
        btCancelar->setText(QStringLiteral("Cerrar"));
    }

    void doCreateForm(StringList& AParams) override
    {
        openSheet(AParams);
        TdmBase* session = dmData();
        if (session)
            cbFormato->setImages(session->ilImages);
        btAdicionar->setEnabled(session && session->getPermiso(kPayrollRunBpl, QStringLiteral("FRM")));
        bool ok = false;
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt(&ok);
        if (!ok)
            FContratoId = 0;
        TClientDataSet* liquida = dmLocal->tbLiquida;
        TClientDataSet* detalle = dmLocal->tbDetalle;
        TClientDataSet* formatos = dmLocal->tbTrabajo;
        for (TClientDataSet* ds : {liquida, detalle})
            if (ds->Active())
                ds->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLiquidacionPeriodoImpr"), QStringLiteral("TNomina"));
            addSheetParams(call.client());
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->getDataSet(liquida, nullptr, QStringLiteral("result"), true);
            call->getDataSet(detalle, nullptr, QStringLiteral("Detalle"), false);
            call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("Periodo"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
            call->getDataSet(formatos, nullptr, QStringLiteral("Formatos"), false);
        }
        if (liquida->Active()) {
            liquida->SetIndexFieldNames(QStringLiteral("NombreTerc"));
            liquida->First();
        }
        if (detalle->Active()) {
            detalle->SetIndexFieldNames(QStringLiteral("ContratoId;CodigoConc"));
            detalle->First();
        }
        FTipoLiqId = FormHelpers::fieldInt(dmLocal->tbPeriodo, QStringLiteral("TipoLiqId"));
        cbFormato->Items().Clear();
        if (formatos->Active() && formatos->FindField(QStringLiteral("Codigo")))
            FormHelpers::fillImageCombo(cbFormato, formatos, QStringLiteral("NombreParm"), QStringLiteral("Codigo"));
        cbFormato->Items().Insert(0, QStringLiteral("Desprendible de Pago Básica"), basico());
        cbFormato->setItemIndex(0);
        const int empleados = liquida->Active() ? liquida->RecordCount() : 0;
        showHeader(empleados);
        if (empleados == 1)
            lbEmpleados->setText(FormHelpers::fieldText(liquida, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                                 FormHelpers::fieldText(liquida, QStringLiteral("NombreTerc")));
        setFocusCtl(cbFormato);
    }

    ImageComboBox* cbFormato = nullptr;
    QToolButton* btAdicionar = nullptr;
    Action* acEMail = nullptr;

protected:
    void imprimir(int ATag) override { print(binding(QStringLiteral("tbLiquida")), ATag); }

private:
    QString basico() const { return kBasico + QString::number(FTipoLiqId); }

    // The chosen design: the basic one of the liquidation type (the general pay slip when
    // the type has none) or the format chosen; the employees read from AEmpleado.
    PrintBinding binding(const QString& AEmpleado) const
    {
        const int i = cbFormato->ItemIndex();
        const bool basica = i <= 0;
        return PrintBinding{.code = basica ? basico() : cbFormato->Items()[i].Value,
                            .defaultCode = basica ? QStringLiteral("PAYROLLRUNDESP") : QString(),
                            .datasets = {{.userName = QStringLiteral("Empleado"), .dataset = AEmpleado},
                                         // Each slip shows its own employee's lines only, whatever the design.
                                         {.userName = QStringLiteral("Liquidacion"),
                                          .dataset = QStringLiteral("tbDetalle"),
                                          .rangeMaster = QStringLiteral("Empleado"),
                                          .rangeField = QStringLiteral("ContratoId")},
                                         {.userName = QStringLiteral("Periodo"), .dataset = QStringLiteral("tbPeriodo")},
                                         {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
    }

    // A format of the company's own, named by the user and selected at once; it is drawn
    // afterwards with "Modificar Diseño".
    void BtAdicionarClick()
    {
        QString nombre;
        if (!MessageService::instance().inputQuery(QStringLiteral("Formato Nuevo"), QStringLiteral("Nombre Formato:"), nombre) ||
            nombre.trimmed().isEmpty())
            return;
        TClientDataSet* nuevo = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarFormato"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Tabla"), QStringLiteral("PAYROLLRUNIP"));
            call->AddParam(QStringLiteral("NombreInf"), nombre);
            // Only the reply's own row: the formats read at opening are in the same dataset,
            // and the first one's code would have the new format drawn over it.
            takeReplyTable(call.client(), nuevo);
        }
        const QString codigo = FormHelpers::fieldText(nuevo, QStringLiteral("Codigo"));
        if (codigo.isEmpty())
            throw AppError(QStringLiteral("El servidor no asignó un código al formato \"%1\".").arg(nombre));
        cbFormato->Items().Add(nombre, codigo);
        cbFormato->setItemIndex(cbFormato->Items().Count() - 1);
    }

    // Each employee gets his own slip: the report reads him alone (tbTrabajo) and only his
    // concept lines, so no mail carries another employee's pay.
    void btEMailClick()
    {
        if (MessageService::instance().messageDlg(QStringLiteral("Confirma enviar desprendibles de pago por correo Electrónico?"),
                                                  mtConfirmation, mbYesNo) != mrYes)
            return;
        TClientDataSet* liquida = dmLocal->tbLiquida;
        TClientDataSet* detalle = dmLocal->tbDetalle;
        TClientDataSet* uno = dmLocal->tbTrabajo;
        bindPrintBinding(*dmPrint, binding(QStringLiteral("tbTrabajo")), [this](const QString& name) { return dmLocal->dataset(name); });
        const auto restore = qScopeGuard([detalle] {
            if (detalle->Active())
                detalle->CancelRange();
        });
        PerRecipientMailer mailer(*dmLocal->svrCont);
        const MailRun run = mailer.sendEachAlone(
            *dmPrint->frInforme, *liquida, *uno, QStringLiteral("NombreTerc"),
            [this](TClientDataSet& AUno) {
                return MailRecipient{.idParam = QStringLiteral("TerceroId"),
                                     .id = AUno.FieldByName(QStringLiteral("TerceroId"))->AsInteger(),
                                     .plantilla = QStringLiteral("DESP_PAGO"),
                                     .asunto = QStringLiteral("Desprendible de Pago"),
                                     .documento = &AUno,
                                     .procesoId = 4,
                                     .params = dmLocal->tbPeriodo};
            },
            [detalle](TClientDataSet& AUno) {
                if (!detalle->Active())
                    return;
                const int contrato = AUno.FieldByName(QStringLiteral("ContratoId"))->AsInteger();
                detalle->SetRange({contrato}, {contrato});
            });
        run.saveLog(QStringLiteral("Desprendibles de pago procesados: "), QStringLiteral("DESPRENDIBLES DE PAGO NO ENVIADOS:"),
                    QStringLiteral("Desprendibles_Pago"));
    }

    int FContratoId = 0;
    int FTipoLiqId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollRunIDsp);
