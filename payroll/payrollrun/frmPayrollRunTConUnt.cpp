#include "payroll/payrollrun/frmPayrollRunTConUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/widgets/Editors.h"

TfrmPayrollRunTCon::TfrmPayrollRunTCon(QObject* AOwner)
    : SheetPrintDialog(QStringLiteral(" Totales por Concepto "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunTCon"));
    setCaption(QStringLiteral("Totales por Concepto"));
    cbOrden = addOrdenRow();
}

TfrmPayrollRunTCon::~TfrmPayrollRunTCon() = default;

void TfrmPayrollRunTCon::doCreateForm(StringList& AParams)
{
    openSheet(AParams);
    if (TdmBase* session = dmData())
        cbOrden->setImages(session->ilImages);
    loadPeriodo();
    showHeader(FormHelpers::fieldLargeInt(dmLocal->tbPeriodo, QStringLiteral("Empleados")));
    setFocusCtl(cbOrden);
}

void TfrmPayrollRunTCon::imprimir(int ATag)
{
    const FormHelpers::ScopeExit refocus([this] { cbOrden->setFocus(); });
    FOrden = cbOrden->editValue().toString();
    printConcepts({.method = "getTotalesConceptosImpr",
                   .plainCode = "PAYROLLRUNTCON",
                   .groupedCode = "PAYROLLRUNTGRP",
                   .order = "Naturaleza;CodigoConc"},
                  FOrden, ATag, {});
}

QUORLA_REGISTER_FORM(TfrmPayrollRunTCon);
