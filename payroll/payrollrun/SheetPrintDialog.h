#pragma once
// What the print dialogs of one payroll sheet share: their own data module and printing
// module, the sheet's period and number from the opening lines (0 when missing or not a
// number), the header "Periodo :" (id and name), "Planilla :" and "Empleado :" (a count
// followed by " Empleados"), and the design right on the module.
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"

class ImageComboBox;
class Label;
class TdmPayrollRun;
class TdmPrint;

class SheetPrintDialog : public PrintOutputDialog {
    Q_OBJECT
public:
    SheetPrintDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner = nullptr);
    ~SheetPrintDialog() override;

    TdmPayrollRun* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FPeriodoId = 0;
    int FPlanillaId = 0;
    Label* lbPeriodo = nullptr;
    Label* lbPlanilla = nullptr;
    Label* lbEmpleados = nullptr;

protected:
    // The data modules, the connection, the design right and the sheet's key.
    void openSheet(StringList& AParams);
    // The header from the period row (tbPeriodo) and the employees counted.
    void showHeader(qint64 AEmpleados);
    // Adds PeriodoId and PlanillaId to the prepared call.
    void addSheetParams(TTCPClient& ACall) const;
    // Binds the datasets of the module by the table and runs the output of the tag.
    void print(const PrintBinding& ABinding, int ATag, std::function<void()> AShowData = {});

    // The reports by concept: the grouping sent as "Informe" ("Concepto" CP, "Dependencia"
    // DP, "Centro de Costo" CC, "Sucursal" SC; CP chosen), on its own row.
    ImageComboBox* addOrdenRow();
    // The concept rows (tbConcepto) fetched by AMethod with the grouping and the extra
    // parameters, then printed: plain (CP) or grouped (any other value) designs, the rows
    // in their report order; the period (tbPeriodo) and the company (tbEmpresa) go with them.
    struct ConceptReport {
        const char* method;
        const char* plainCode;
        const char* groupedCode;
        const char* order;   // after "Codigo;" when grouped
    };
    void printConcepts(const ConceptReport& AReport, const QString& AInforme, int ATag,
                       const std::function<void(TTCPClient&)>& AMoreParams, std::function<void()> AShowData = {});
    // The header of the concept reports: getPeriodoPlanilla into tbPeriodo.
    void loadPeriodo();
};
