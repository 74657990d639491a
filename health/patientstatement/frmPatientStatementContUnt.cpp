#include "health/patientstatement/frmPatientStatementContUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

TfrmPatientStatementCont::TfrmPatientStatementCont(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementCont"));
    setCaption(QStringLiteral("Actualizar Contrato"));
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    QWidget* sheet = pcDatos->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Seleccionar Auditor "));
    auto* form = new QFormLayout(sheet);
    edContratoId = new ImageComboBox(sheet, QStringLiteral("edContratoId"));
    form->addRow(QStringLiteral("Contrato :"), edContratoId);
    lbObjeto = new QLabel(sheet);
    lbObjeto->setObjectName(QStringLiteral("lbObjeto"));
    lbObjeto->setWordWrap(true);
    form->addRow(QString(), lbObjeto);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    edContratoId->OnChange = [this] { guarded([this] { edContratoIdPropertiesChange(); }); };
}

void TfrmPatientStatementCont::doCreateForm(StringList& AParams)
{
    lbObjeto->clear();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para actualizar el contrato."));
    dmLocal = new TdmPatientStatement(this);
    dmLocal->setConexion(*dm);
    edContratoId->setImages(dm->ilImages);
    bool ok = false;
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        FIngresoId = 0;
    FRegistros = getClientDataSet(AParams, QStringLiteral("Registros"));

    TClientDataSet* ingreso = dmLocal->tbIngreso;
    TClientDataSet* contratos = dmLocal->tbContrato;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getItemEstadoCuenta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(ingreso, nullptr, QStringLiteral("Ingreso"), true);
    }
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QString::fromUtf8("El servidor no devolvió el ingreso %1 para cambiar el contrato de sus servicios")
                           .arg(FIngresoId));
    FTipoAtenId = fieldText(ingreso, QStringLiteral("TipoAtenId"));
    bool filled = true;
    if (FTipoAtenId == QLatin1String("C")) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratosBen"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(ingreso, QStringLiteral("HistoriaId"))));
        call->getDataSet(contratos, nullptr, QStringLiteral("result"), true);
    } else if (FTipoAtenId == QLatin1String("E")) {
        contratoXNumero(QStringLiteral("CON000"));
        if (!contratos->Active() || contratos->IsEmpty())
            throw AppError(QStringLiteral("No se encontró definición del contrato para atención por Evento (CON000)"));
        // The event contract is written for the admission's insurer.
        contratos->Edit();
        for (const char* f : {"EntidadId", "CodigoFdo", "NombreFdo"})
            if (TField* target = contratos->FindField(QString::fromLatin1(f)))
                if (TField* source = ingreso->FindField(QString::fromLatin1(f)))
                    copyFieldValue(source, target);
        contratos->Post();
    } else if (FTipoAtenId == QLatin1String("P")) {
        contratoXNumero(QStringLiteral("PAR000"));
    } else {
        filled = false;
    }
    if (filled) {
        edContratoId->Items().Clear();
        if (contratos->Active())
            for (contratos->First(); !contratos->Eof(); contratos->Next())
                edContratoId->Items().Add(fieldText(contratos, QStringLiteral("ContratoNro")),
                                          fieldLargeInt(contratos, QStringLiteral("ContratoId")));
    }
    FormHelpers::selectValue(edContratoId, fieldLargeInt(ingreso, QStringLiteral("ContratoId")));
    edContratoIdPropertiesChange();
    setFocusCtl(edContratoId);
}

void TfrmPatientStatementCont::contratoXNumero(const QString& ANumero)
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoXNumero"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("ContratoNro"), ANumero);
    call->getDataSet(dmLocal->tbContrato, nullptr, QStringLiteral("result"), true);
}

// The chosen item names its contract by id: two contracts may share a number.
void TfrmPatientStatementCont::edContratoIdPropertiesChange()
{
    if (!dmLocal)
        return;
    TClientDataSet* contratos = dmLocal->tbContrato;
    const QVariant id = edContratoId->editValue();
    if (id.isValid() && contratos->Active() && contratos->Locate(QStringLiteral("ContratoId"), id.toLongLong())) {
        edContratoId->setTag(fieldLargeInt(contratos, QStringLiteral("ContratoId")));
        lbObjeto->setText(fieldText(contratos, QStringLiteral("Objeto")));
    } else {
        edContratoId->setTag(0);
        lbObjeto->clear();
    }
}

void TfrmPatientStatementCont::btAceptarClick()
{
    edContratoId->postEditValue();
    if (!edContratoId->editValue().isValid())
        RaiseException(edContratoId, QStringLiteral(" No se ha especificado un número de contrato"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarContratoItems"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (FRegistros)
            call->AddParam(QStringLiteral("Registros"), FRegistros.data());
        call->AddParam(QStringLiteral("ContratoId"), int64_t(edContratoId->Tag()));
        call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
    }
    AddResultParam(QStringLiteral("Registros"), dmLocal->tbDetalle, true);
    AddResultParam(QStringLiteral("Ingreso"), dmLocal->tbIngreso);
    // The items are moved: the dialog closes even when the statement then fails with
    // its result, so a second Aceptar never sends the change again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementCont);
