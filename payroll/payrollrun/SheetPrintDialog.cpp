#include "payroll/payrollrun/SheetPrintDialog.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

SheetPrintDialog::SheetPrintDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner)
    : PrintOutputDialog(APageCaption, APrintItem, AOwner)
{
    lbPeriodo = addHeader(QStringLiteral("Periodo :"), QStringLiteral("lbPeriodo"));
    lbPlanilla = addHeader(QStringLiteral("Planilla :"), QStringLiteral("lbPlanilla"));
    lbEmpleados = addHeader(QStringLiteral("Empleado :"), QStringLiteral("lbEmpleados"));
}

SheetPrintDialog::~SheetPrintDialog() = default;

void SheetPrintDialog::openSheet(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir la planilla de nómina."));
    dmLocal = new TdmPayrollRun(this);
    dmPrint = new TdmPrint(this);
    dmLocal->setConexion(*session, true);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(kPayrollRunBpl);
    const auto number = [&](const char* name) {
        bool ok = false;
        const int v = AParams.values(QLatin1String(name)).trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    FPeriodoId = number("PeriodoId");
    FPlanillaId = number("PlanillaId");
}

void SheetPrintDialog::showHeader(qint64 AEmpleados)
{
    TClientDataSet* periodo = dmLocal->tbPeriodo;
    lbPeriodo->setText(FormHelpers::fieldText(periodo, QStringLiteral("PeriodoId")) + QLatin1Char('-') +
                       FormHelpers::fieldText(periodo, QStringLiteral("NombrePer")));
    lbPlanilla->setText(FormHelpers::fieldText(periodo, QStringLiteral("NombreTLiq")));
    lbEmpleados->setText(QString::number(AEmpleados) + QStringLiteral(" Empleados"));
}

void SheetPrintDialog::addSheetParams(TTCPClient& ACall) const
{
    ACall.AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
    ACall.AddParam(QStringLiteral("PlanillaId"), FPlanillaId);
}

void SheetPrintDialog::print(const PrintBinding& ABinding, int ATag, std::function<void()> AShowData)
{
    PrintActionOptions options = sessionDesignOptions(*this, kPayrollRunBpl);
    options.showData = std::move(AShowData);
    runPrintBinding(*dmPrint, ABinding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}

ImageComboBox* SheetPrintDialog::addOrdenRow()
{
    auto* orden = new ImageComboBox(this, QStringLiteral("cbOrden"));
    for (const auto& [caption, value] : {std::pair{"Concepto", "CP"}, std::pair{"Dependencia", "DP"},
                                         std::pair{"Centro de Costo", "CC"}, std::pair{"Sucursal", "SC"}})
        orden->Items().Add(QString::fromUtf8(caption), QLatin1String(value));
    orden->setItemIndex(0);
    addRow(QStringLiteral("Agrupado por :"), orden);
    return orden;
}

void SheetPrintDialog::loadPeriodo()
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodoPlanilla"), QStringLiteral("TNomina"));
    addSheetParams(call.client());
    call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("result"), true);
}

void SheetPrintDialog::printConcepts(const ConceptReport& AReport, const QString& AInforme, int ATag,
                                     const std::function<void(TTCPClient&)>& AMoreParams, std::function<void()> AShowData)
{
    TClientDataSet* conceptos = dmLocal->tbConcepto;
    if (conceptos->Active())
        conceptos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QLatin1String(AReport.method), QStringLiteral("TNomina"));
        addSheetParams(call.client());
        if (AMoreParams)
            AMoreParams(call.client());
        call->AddParam(QStringLiteral("Informe"), AInforme);
        // Nothing liquidated for the choice: no rows, not those of the print before.
        takeReplyRows(call.client(), conceptos, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("Periodo"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // Any grouping other than the plain one prints the grouped design, whatever its code.
    const bool plain = AInforme == QLatin1String("CP");
    const PrintBinding binding{.code = QLatin1String(plain ? AReport.plainCode : AReport.groupedCode),
                               .datasets = {{.userName = "Conceptos", .dataset = "tbConcepto"},
                                            {.userName = "Periodo", .dataset = "tbPeriodo"},
                                            {.userName = "Empresa", .dataset = "tbEmpresa"}}};
    if (conceptos->Active()) {
        conceptos->SetIndexFieldNames((plain ? QString() : QStringLiteral("Codigo;")) + QLatin1String(AReport.order));
        conceptos->First();
    }
    print(binding, ATag, std::move(AShowData));
}
