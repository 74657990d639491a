#include "health/debtreconciliationfile/frmDebtReconciliationFileVCarUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "health/common/RegulatoryParams.h"
#include "health/debtreconciliationfile/DebtFiles.h"
#include "health/debtreconciliationfile/dmDebtReconciliationFileUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QDir>


namespace sfs = ServerFileSave;

TfrmDebtReconciliationFileVCar::TfrmDebtReconciliationFileVCar(QObject* AOwner)
    : TfrmDebtFileBase(AOwner, QStringLiteral("frmDebtReconciliationFileVCar"), QString::fromUtf8("Interface Facturación"),
                       QString::fromUtf8("Interface Facturación"))
{
    cbRegimen = new CheckComboBox(pnForma, QStringLiteral("cbRegimen"));
    cbRegimen->setEmptyText(QStringLiteral("Todos los Regimenes"));
    addRow(QString::fromUtf8("Régimen(es) :"), cbRegimen, 3);
    edTipoContrato = new ImageComboBox(pnForma, QStringLiteral("edTipoContrato"));
    edTipoContrato->Items().Add(QStringLiteral("Por Evento"), QStringLiteral("E"));
    edTipoContrato->Items().Add(QStringLiteral("Capitado"), QStringLiteral("C"));
    edTipoContrato->Items().Add(QStringLiteral("Factura Multiusuario"), QStringLiteral("M"));
    edTipoContrato->setEditValue(QStringLiteral("E"));
    addRow(QStringLiteral(" Modalidad Contrato :"), edTipoContrato);
    edContratoTNS = new TextEdit(pnForma, QStringLiteral("edContratoTNS"));
    edContratoTNS->setCharCase(TEditCharCase::ecUpperCase);
    edContratoTNS->setMaxLength(20);
    addRow(QStringLiteral("Contrato TNS :"), edContratoTNS);
    edObservacion = new TextEdit(pnForma, QStringLiteral("edObservacion"));
    edObservacion->setCharCase(TEditCharCase::ecUpperCase);
    edObservacion->setMaxLength(240);
    addRow(QString::fromUtf8("Observación :"), edObservacion, 3);
    finishPanel();
}

TfrmDebtReconciliationFileVCar::~TfrmDebtReconciliationFileVCar() = default;

void TfrmDebtReconciliationFileVCar::doCreateForm(StringList&)
{
    openData(QStringLiteral("FondoId"));
    if (TdmBase* base = dmLocal->dmBase())
        edTipoContrato->setImages(base->ilImages);
    const FormHelpers::ScopeExit activate([this] { activateLookup(); });
    RegulatoryParams::loadRegimes(*dmLocal->svrCont, *dmLocal->tbTrabajo, *cbRegimen);
}

void TfrmDebtReconciliationFileVCar::ValidarDatosEntrada()
{
    VerificarRequerido(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial"));
    VerificarRequerido(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
}

void TfrmDebtReconciliationFileVCar::btAceptarClick()
{
    VerificarOnExits();
    ValidarDatosEntrada();
    // An insurer its box refused stays in the box when the user goes on: it is checked
    // again, and refused, before a file is asked without it (after the dates, which the
    // run asks for first).
    recheckCodeBoxes(this);
    TClientDataSet* p = dmLocal->tbParams;
    if (!p->Active())
        p->CreateDataSet();
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(edFechaIni->Date());
    p->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(edFechaFin->Date());
    p->FieldByName(QStringLiteral("EntidadId"))->SetAsLargeInt(DebtFiles::insurerId(*edEntidadId));
    p->FieldByName(QStringLiteral("TipoCont"))->SetAsString(edTipoContrato->editValue().toString());
    p->FieldByName(QStringLiteral("Regimen"))->SetAsString(cbRegimen->quotedCheckedValues());
    p->FieldByName(QStringLiteral("ContratoTNS"))->SetAsString(edContratoTNS->text());
    p->FieldByName(QStringLiteral("Observacion"))->SetAsString(edObservacion->text());
    p->Post();
    GenerarArchivo(sfs::downloadsFolder({QStringLiteral("Cartera_TNS")}));
}

// The data file first (its folder opened once it is saved), then the load log of the
// same request, asked a second time.
void TfrmDebtReconciliationFileVCar::GenerarArchivo(const QString& AFolder)
{
    const QString base = DebtFiles::billingBase(AFolder, edFechaIni->Date().date());
    sfs::deleteOld(base, {QStringLiteral("txt")});
    sfs::deleteOld(base + QStringLiteral("_Log"), {QStringLiteral("txt")});
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCarteraTNS"), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    bool saved = false;
    {
        sfs::StreamingFile data(base + QStringLiteral(".txt"));
        call->getStream(data, QStringLiteral("Archivo"), true);
        saved = data.commit();
        if (saved)
            sfs::openFolder(AFolder);
    }
    sfs::StreamingFile log(base + QStringLiteral("_Log.txt"));
    // The data file is kept by now: a log that does not come says so, so the run is not
    // taken for undone.
    try {
        call->getStream(log, QStringLiteral("ArchivoLog"), true);
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        if (!saved)
            throw;
        throw AppError(QString::fromUtf8("El archivo de la interface de facturación quedó guardado en ") +
                       QDir::toNativeSeparators(base + QStringLiteral(".txt")) +
                       QString::fromUtf8(", pero no fue posible obtener el registro del cargue: ") + QString::fromUtf8(e.what()));
    }
    log.commit();
}

QUORLA_REGISTER_FORM(TfrmDebtReconciliationFileVCar);
