// "Imprimir Planilla": the payroll sheet itself, every employee with his concepts, grouped
// by payroll type and then by the key chosen (name, cost centre or department); the
// design reads the grouping from the sheet's row (OrdenFld).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "payroll/payrollrun/SheetPrintDialog.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace {

class TfrmPayrollRunIPln : public SheetPrintDialog {
public:
    explicit TfrmPayrollRunIPln(QObject* AOwner = nullptr)
        : SheetPrintDialog(QStringLiteral(" Planilla de Nómina "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmPayrollRunIPln"));
        setCaption(QStringLiteral("Imprimir Planilla"));
        for (QLabel* caption : findChildren<QLabel*>())
            if (caption->text() == QLatin1String("Empleado :"))
                caption->setText(QStringLiteral("Empleados :"));
        cbOrden = new ImageComboBox(this, QStringLiteral("cbOrden"));
        for (const auto& [text, value] : {std::pair{"Nombre del Empleado", "NombreTerc"}, std::pair{"Centro de Costo", "CodigoProy"},
                                          std::pair{"Dependencia", "CodigoDep"}})
            cbOrden->Items().Add(QString::fromUtf8(text), QLatin1String(value));
        cbOrden->setItemIndex(0);
        addRow(QStringLiteral("Ordenado por :"), cbOrden);
    }

    void doCreateForm(StringList& AParams) override
    {
        openSheet(AParams);
        if (TdmBase* session = dmData())
            cbOrden->setImages(session->ilImages);
        TClientDataSet* liquida = dmLocal->tbLiquida;
        TClientDataSet* planilla = dmLocal->tbPlanilla;
        if (liquida->Active())
            liquida->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallePlanillaLiqImpr"), QStringLiteral("TNomina"));
            addSheetParams(call.client());
            call->getDataSet(liquida, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbConcepto, nullptr, QStringLiteral("Conceptos"), false);
            call->getDataSet(planilla, dmLocal->tbPlanillasFld, QStringLiteral("Planilla"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        lbPeriodo->setText(FormHelpers::fieldText(planilla, QStringLiteral("PeriodoId")) + QLatin1Char('-') +
                           FormHelpers::fieldText(planilla, QStringLiteral("NombrePer")));
        lbPlanilla->setText(FormHelpers::fieldText(planilla, QStringLiteral("NombreTLiq")));
        lbEmpleados->setText(QString::number(liquida->Active() ? liquida->RecordCount() : 0) + QStringLiteral(" Empleado(s)s"));
        setFocusCtl(cbOrden);
    }

    ImageComboBox* cbOrden = nullptr;

protected:
    // Grouped by payroll type, then by the chosen key, then by name.
    void imprimir(int ATag) override
    {
        const QString orden = cbOrden->ItemIndex() >= 0 ? cbOrden->editValue().toString() : QStringLiteral("NombreTerc");
        TClientDataSet* liquida = dmLocal->tbLiquida;
        if (liquida->Active())
            liquida->SetIndexFieldNames(QStringLiteral("NombreTNom;") + orden + QStringLiteral(";NombreTerc"));
        TClientDataSet* planilla = dmLocal->tbPlanilla;
        if (planilla->Active() && !planilla->IsEmpty()) {
            planilla->Edit();
            planilla->FieldByName(QStringLiteral("OrdenFld"))->SetAsString(orden);
            planilla->Post();
        }
        const PrintBinding binding{.code = QStringLiteral("PAYROLLRUNPLAN"),
                                   .datasets = {{.userName = QStringLiteral("Planilla"), .dataset = QStringLiteral("tbPlanilla")},
                                                {.userName = QStringLiteral("Empleado"), .dataset = QStringLiteral("tbLiquida")},
                                                {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
        print(binding, ATag);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollRunIPln);
