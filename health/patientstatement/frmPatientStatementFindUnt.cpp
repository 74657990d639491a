#include "health/patientstatement/frmPatientStatementFindUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPatientStatementFind::TfrmPatientStatementFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementFind"));
    setCaption(QStringLiteral("Facturación"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    QWidget* sheet = pcDatos->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Servicios a Facturar "));
    auto* form = new QFormLayout(sheet);
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    form->addRow(QStringLiteral("Fecha Inicio :"), edFechaIni);
    form->addRow(QStringLiteral("Fecha Final :"), edFechaFin);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

void TfrmPatientStatementFind::doCreateForm(StringList& AParams)
{
    edFechaIni->clear();
    edFechaFin->clear();
    TClientDataSet* ingreso = getClientDataSet(AParams, QStringLiteral("Ingreso"));
    if (ingreso && ingreso->Active() && !ingreso->IsEmpty()) {
        if (TField* f = ingreso->FindField(QStringLiteral("FechaEnt")); f && !f->IsNull())
            edFechaIni->setDate(naive::dateTime(f->AsDateTime().date()));
        edFechaFin->setDate(naive::today());
    }
    setFocusCtl(edFechaIni);
}

void TfrmPatientStatementFind::btAceptarClick()
{
    // An empty date cannot be handed back: the dialog stays open to take it.
    if (edFechaIni->isNull())
        RaiseException(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicio"));
    if (edFechaFin->isNull())
        RaiseException(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
    AddResultParam(QStringLiteral("FechaIni"), DateToStr(edFechaIni->Date()), true);
    AddResultParam(QStringLiteral("FechaFin"), DateToStr(edFechaFin->Date()));
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementFind);
