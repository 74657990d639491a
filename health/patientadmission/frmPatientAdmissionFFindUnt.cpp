#include "health/patientadmission/frmPatientAdmissionFFindUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionFFind(QObject* AOwner) { return new TfrmPatientAdmissionFFind(AOwner); }

TfrmPatientAdmissionFFind::TfrmPatientAdmissionFFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionFFind"));
    setCaption(QStringLiteral("Medicamentos Suministrados"));
    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcFechas"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsFechas"), QStringLiteral("Servicios de Medicamento"));
    auto* form = new QFormLayout(sheet);
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    form->addRow(QStringLiteral("Fecha Inicio :"), edFechaIni);
    form->addRow(QStringLiteral("Fecha Final :"), edFechaFin);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
}

void TfrmPatientAdmissionFFind::validarFecha()
{
    const bool ini = !edFechaIni->isNull();
    const bool fin = !edFechaFin->isNull();
    auto fault = [](DateEdit* box, const QString& text) {
        box->setFocus();
        throw AppError(text);
    };
    if (!ini && fin)
        fault(edFechaIni, QStringLiteral("No se a diligenciado la Fecha Inicial "));
    if (ini && !fin)
        fault(edFechaFin, QStringLiteral("No se a diligenciado la Fecha Final "));
    if (ini && fin && edFechaIni->Date() > edFechaFin->Date())
        fault(edFechaIni, QStringLiteral("Las Fechas Inicial es mayor a la Fecha Final"));
}

void TfrmPatientAdmissionFFind::btAceptarClick()
{
    validarFecha();
    Results().clear();
    if (!edFechaIni->isNull() && !edFechaFin->isNull()) {
        AddResultParam(QStringLiteral("FechaIni"), DateToStr(edFechaIni->Date()));
        AddResultParam(QStringLiteral("FechaFin"), DateToStr(edFechaFin->Date().addDays(1)));
    }
    Close(mrOk);
}
