#include "payroll/payrollrun/frmPayrollRunDConUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPayrollRunDCon::TfrmPayrollRunDCon(QObject* AOwner)
    : SheetPrintDialog(QStringLiteral(" Empleados por Concepto "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunDCon"));
    setCaption(QStringLiteral("Empleados por Concepto"));
    auto* concepto = new QWidget(this);
    auto* row = new QHBoxLayout(concepto);
    row->setContentsMargins(0, 0, 0, 0);
    edConceptoId = new LookupComboBox(concepto, QStringLiteral("edConceptoId"));
    edConceptoId->setFixedWidth(90);
    lbNombreConc = new QLabel(concepto);
    lbNombreConc->setObjectName(QStringLiteral("lbNombreConc"));
    row->addWidget(edConceptoId);
    row->addWidget(lbNombreConc, 1);
    addRow(QStringLiteral("Concepto :"), concepto);
    edConceptoId->OnValidate = [this](QVariant& v, QString& t, bool& e) { edConceptoIdPropertiesValidate(v, t, e); };
    markCodeBox(*edConceptoId);
    cbOrden = addOrdenRow();
    addDataViewItem();
    // The dialog lives in a tab: its button closes the tab.
    btCancelar->setText(QStringLiteral("Cerrar"));
}

TfrmPayrollRunDCon::~TfrmPayrollRunDCon() = default;

void TfrmPayrollRunDCon::doCreateForm(StringList& AParams)
{
    openSheet(AParams);
    if (TdmBase* session = dmData())
        cbOrden->setImages(session->ilImages);
    lbNombreConc->clear();
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarConcepto(edConceptoId);
    loadPeriodo();
    showHeader(FormHelpers::fieldLargeInt(dmLocal->tbPeriodo, QStringLiteral("Empleados")));
    frameInTab();
    FFindCont->setActive(true);
    setFocusCtl(edConceptoId);
}

// The dialog lives in a tab: its page and buttons stand framed as a small window in it.
void TfrmPayrollRunDCon::frameInTab()
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("gbImprimir"));
    auto* inner = new QVBoxLayout(panel);
    QLayout* outer = layout();
    while (QLayoutItem* item = outer->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            inner->addWidget(w);
            delete item;
        } else if (QLayout* l = item->layout()) {
            inner->addLayout(l);
        } else {
            inner->addItem(item);
        }
    }
    panel->resize(520, 260);
    ShowLikeForm(panel);
}

void TfrmPayrollRunDCon::edConceptoIdPropertiesValidate(QVariant& ADisplayValue, QString& AErrorText, bool& AError)
{
    edConceptoId->setTag(0);
    lbNombreConc->clear();
    const QString codigo = ADisplayValue.toString().trimmed();
    // No concept: every concept is printed.
    if (codigo.isEmpty())
        return;
    try {
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConceptoXCod"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("CodigoConc"), codigo);
            // A reply naming no concept leaves none, not the concept checked before.
            takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
        }
        if (!trabajo->Active() || trabajo->IsEmpty())
            throw AppError(QStringLiteral("El Concepto especificado no es un concepto de liquidación válido"));
        lbNombreConc->setText(FormHelpers::fieldText(trabajo, QStringLiteral("NombreConc")));
        edConceptoId->setTag(FormHelpers::fieldLargeInt(trabajo, QStringLiteral("ConceptoId")));
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
    }
}

void TfrmPayrollRunDCon::imprimir(int ATag)
{
    const qint64 concepto = edConceptoId->Tag();
    printConcepts({.method = "getEmpleadosxConceptosImpr",
                   .plainCode = "PAYROLLRUNTDET",
                   .groupedCode = "PAYROLLRUNGRP",
                   .order = "Naturaleza;CodigoConc;NombreEnt"},
                  cbOrden->editValue().toString(), ATag,
                  [concepto](TTCPClient& c) { c.AddParam(QStringLiteral("ConceptoId"), int64_t(concepto)); },
                  [this] { showData(); });
}

// The rows the report prints, in its order; the view keeps a copy of them.
void TfrmPayrollRunDCon::showData()
{
    StringList params;
    params.addObject(QStringLiteral("Informe"), dmLocal->tbConcepto);
    OpenNewForm(kPayrollRunBpl, QStringLiteral("TfrmPayrollRunDCoD"), &params, nullptr);
}

QUORLA_REGISTER_FORM(TfrmPayrollRunDCon);
