// The admission record's priced service lines: the line editor opened on them, the lines
// of the management plans and exam lists, and the services of a booked appointment, each
// priced by the contract's tariff and split between the patient and the insurer.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "health/common/ChargeSplit.h"
#include "health/common/ServiceLine.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QPointer>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;
using serviceline::put;
using serviceline::valueOf;

namespace {

const QString kLibrary = QStringLiteral("PATIENTADMISSION.BPL");

void copyNamed(TClientDataSet* ASource, TClientDataSet* ATarget, std::initializer_list<const char*> ANames)
{
    for (const char* f : ANames)
        if (ASource->FindField(QString::fromLatin1(f)))
            put(ATarget, f, valueOf(ASource, f));
}

} // namespace

// ---------------------------------------------------------------- the line editor

void TfrmPatientAdmissionEdit::bindLineActions()
{
    const auto contrato = [this](Action& a) {
        a.setEnabled(dbContratoId->ItemIndex() >= 0 && !dbContratoId->editValue().toString().isEmpty());
    };
    const auto linea = [this](Action& a) {
        a.setEnabled(dmLocal && dmLocal->tbDetalle->Active() && !dmLocal->tbDetalle->IsEmpty());
    };
    acNuevo->setUpdateHandler(contrato);
    acEditar->setUpdateHandler(linea);
    acEliminar->setUpdateHandler(linea);
    acPlanManejo->setUpdateHandler(contrato);
    acListaExam->setUpdateHandler(contrato);
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acPlanManejo->setExecuteHandler([this](Action&) { acPlanManejoExecute(); });
    // The laboratory notice follows the line under the cursor.
    tvDetalle->OnFocusedRecordChanged = [this] {
        if (dmLocal)
            VerificarLaboratorio();
    };
    acListaExam->setExecuteHandler([this](Action&) { acListaExamExecute(); });
}

int TfrmPatientAdmissionEdit::getLastItemId() const
{
    // The highest number in use, so that a new line never takes one already given.
    return LineEditorMode::lastValue(*dmLocal->tbDetalle, QStringLiteral("ItemId"));
}

void TfrmPatientAdmissionEdit::acNuevoExecute(int ATag)
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    if (ing->State() != dsBrowse)
        ing->Post();
    StringList params;
    params.add(QStringLiteral("Operacion=") + QString::number(ATag));
    params.addObject(QStringLiteral("Ingreso"), ing);
    params.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
    params.add(QStringLiteral("LastItemId=") + QString::number(getLastItemId()));
    QPointer<TfrmPatientAdmissionEdit> self(this);
    TfrmBase* editor = CreateNewForm(kLibrary, QStringLiteral("TfrmPatientAdmissionProc"), &params,
                                     [self](QObject* s, StringList& r) {
                                         if (self)
                                             self->ProductoEditFinish(s, r);
                                     });
    if (editor)
        editor->showModal();
}

void TfrmPatientAdmissionEdit::ProductoEditFinish(QObject*, StringList& AParams)
{
    if (AParams.count() == 0 || !dmLocal)
        return;
    // The line is found by its number, wherever the grid's cursor went meanwhile.
    UpdateRecordEdit(dmLocal->tbDetalle, AParams, QStringLiteral("Producto"), rcNone, QStringLiteral("ItemId"));
    VerificarCamposCaptura();
    VerificarLaboratorio();
}

// ---------------------------------------------------------------- plans and exam lists

void TfrmPatientAdmissionEdit::acPlanManejoExecute()
{
    VerificarRequerido(dbContratoId, QStringLiteral("No se ha seleccionado un contrato para el Ingreso"));
    StringList params;
    params.add(QStringLiteral("IngresoId=") + QString::number(FIngresoId));
    params.add(QStringLiteral("HistoriaId=") + fieldText(dmLocal->tbIngreso, QStringLiteral("HistoriaId")));
    params.add(QStringLiteral("Medico=S"));
    openPicker(QStringLiteral("TfrmPatientAdmissionOrdA"), params);
}

void TfrmPatientAdmissionEdit::acListaExamExecute()
{
    VerificarRequerido(dbContratoId, QStringLiteral("No se ha seleccionado un contrato para el Ingreso"));
    StringList params;
    params.add(QStringLiteral("Regimen=") + fieldText(dmLocal->tbContrato, QStringLiteral("Regimen")));
    params.add(QStringLiteral("Medico=S"));
    openPicker(QStringLiteral("TfrmPatientAdmissionExam"), params);
}

void TfrmPatientAdmissionEdit::openPicker(const QString& AClass, StringList& AParams)
{
    QPointer<TfrmPatientAdmissionEdit> self(this);
    TfrmBase* picker = CreateNewForm(kLibrary, AClass, &AParams, [self](QObject* s, StringList& r) {
        if (self)
            self->HistoriaPlanFinish(s, r);
    });
    if (picker)
        picker->showModal();
}

bool TfrmPatientAdmissionEdit::liquidarLinea(TClientDataSet* ALine, qint64 AProgPyPId)
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    TClientDataSet* tarifas = dmLocal->tbTrabajo;
    const qint64 producto = fieldLargeInt(ALine, QStringLiteral("ProductoId"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTarifasArticulo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(producto));
        call->AddParam(QStringLiteral("ContratoId"), int64_t(fieldLargeInt(ing, QStringLiteral("ContratoId"))));
        call->getDataSet(tarifas, nullptr, QStringLiteral("result"), true);
    }
    if (!tarifas->Active() || tarifas->IsEmpty())
        return false;
    tarifas->First();
    const QString codigo = fieldText(tarifas, QStringLiteral("CodigoTar"));
    put(ALine, "CodigoTar", codigo);
    put(ALine, "Descripcion", valueOf(tarifas, "Descripcion"));
    dmLocal->tbMoneda->Close();
    const serviceline::ServicePrice price =
        serviceline::priceService(*dmLocal->svrCont, {.HistoriaId = fieldLargeInt(ing, QStringLiteral("HistoriaId")),
                                                      .ContratoId = fieldLargeInt(ing, QStringLiteral("ContratoId")),
                                                      .TipoSerId = fieldText(ing, QStringLiteral("TipoSerId")),
                                                      .ProductoId = producto,
                                                      .CodigoTar = codigo,
                                                      .ProgPyPId = AProgPyPId,
                                                      .FechaDoc = {},
                                                      .sendDate = false,
                                                      .Moneda = dmLocal->tbMoneda});
    put(ALine, "Cantidad", 1);
    ALine->FieldByName(QStringLiteral("ValorUNT"))->SetAsCurrency(price.unit);
    if (TField* f = ALine->FindField(QStringLiteral("PorcenCGO")))
        f->SetAsCurrency(price.pct);
    // The co-payment to multiples of the currency's step; the line keeps the server's
    // percentage whatever the care type applies.
    const healthcharges::SplitRule rule{.coPaymentStep = fieldMoney(dmLocal->tbMoneda, QStringLiteral("DecimalSub"))};
    const healthcharges::Split s =
        healthcharges::splitCharge(fieldText(ing, QStringLiteral("TipoAtenId")), Currency::fromInt(1), price.unit, price.pct,
                                   rule, serviceline::recordShares(ALine));
    serviceline::writeSplit(ALine, s, false);
    put(ALine, "Estado", QStringLiteral("AC"));
    return true;
}

void TfrmPatientAdmissionEdit::HistoriaPlanFinish(QObject*, StringList& AParams)
{
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit done([this, &cn] {
        cn.CloseConexion();
        VerificarLaboratorio();
    });
    if (AParams.count() == 0)
        return;
    TClientDataSet* ordenes = getClientDataSet(AParams, QStringLiteral("Ordenes"));
    TClientDataSet* medico = getClientDataSet(AParams, QStringLiteral("Medico"));
    if (!ordenes || !ordenes->Active())
        return;
    TClientDataSet* ing = dmLocal->tbIngreso;
    TClientDataSet* det = dmLocal->tbDetalle;
    TClientDataSet* work = dmLocal->tbProducto;
    int n = getLastItemId();
    // The work row has the fields of the admission's lines.
    CreateFromDataSet(det, work);
    const qint64 programa = fieldLargeInt(ing, QStringLiteral("ProgPyPId"));
    QString codigoPyP;
    if (programa > 0) {
        TTCPClientCall call(cn, QStringLiteral("getServiciosProgPyP"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ProgPyPId"), int64_t(programa));
        call->getDataSet(dmLocal->tbPrograma, nullptr, QStringLiteral("Programa"), true, true);
        codigoPyP = fieldText(dmLocal->tbPrograma, QStringLiteral("CodigoPyP"));
    }
    const bool conMedico = medico && medico->Active() && !medico->IsEmpty();
    if (conMedico)
        medico->First();
    for (ordenes->First(); !ordenes->Eof(); ordenes->Next()) {
        ++n;
        qint64 etapa = 0;
        QVariant nombreEtapa;
        if (programa >= 1) {
            TClientDataSet* servicios = dmLocal->tbDetalleTmp;
            TTCPClientCall call(cn, QStringLiteral("getProgPyPXCodigoServ"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("CodigoPyP"), codigoPyP);
            call->AddParam(QStringLiteral("ProductoId"), fieldText(ordenes, QStringLiteral("ProductoId")));
            // This product's stages alone: a reply without them leaves none of the product before.
            takeReplyTable(call.client(), servicios, nullptr, QStringLiteral("Servicios"), true, true);
            // A product in more than one stage gets none: the save asks for it.
            if (servicios->Active() && servicios->RecordCount() == 1) {
                etapa = fieldLargeInt(servicios, QStringLiteral("RegistroId"));
                nombreEtapa = valueOf(servicios, "Etapa");
            }
        }
        work->EmptyDataSet();
        work->Append();
        put(work, "ItemId", n);
        put(work, "Cantidad", 1);
        for (const char* f : {"ValorUNT", "ValorCGO", "ValorTOT", "ValorEPS", "ValorIPS", "ValorOFR", "ValorUSR"})
            put(work, f, 0);
        copyNamed(ing, work, {"IngresoId", "ContratoId", "EntidadId", "TipoSerId", "ProgPyPId"});
        put(work, "PrecioId", valueOf(dmLocal->tbContrato, "PrecioId"));
        put(work, "Estado", QStringLiteral("AC"));
        copyNamed(ordenes, work, {"ProductoId", "CodigoProd", "NombreProd", "GrupoSerId", "OrdenaId", "CodigoOrd", "NombreOrd",
                                  "ProyectoId", "CodigoProy", "NombreProy"});
        if (etapa > 0) {
            put(work, "RegistroId", etapa);
            put(work, "Etapa", nombreEtapa);
        }
        if (det->IsEmpty())
            copyNamed(ing, work, {"MedicoId", "CodigoUsr", "NombreUsr"});
        else
            copyNamed(det, work, {"MedicoId", "CodigoUsr", "NombreUsr", "OrdenaId", "CodigoOrd", "NombreOrd", "ProyectoId",
                                  "CodigoProy", "NombreProy"});
        if (conMedico) {
            const std::pair<const char*, const char*> fromMedico[] = {
                {"MedicoId", "UsuarioId"}, {"CodigoUsr", "CodigoUsr"}, {"NombreUsr", "NombreUsr"},
                {"OrdenaId", "UsuarioId"}, {"CodigoOrd", "CodigoUsr"}, {"NombreOrd", "NombreUsr"}};
            for (const auto& [to, from] : fromMedico)
                put(work, to, valueOf(medico, from));
        }
        try {
            if (!liquidarLinea(work, programa))
                throw AppError(QStringLiteral("No liquidado"));
            work->Post();
            AppendRecordCDS(work, det);
        } catch (const AppError& e) {
            // The product is left out; the next one is priced.
            if (work->State() != dsBrowse)
                work->Cancel();
            ShowMessage(e.message());
        }
    }
    VerificarCamposCaptura();
}

// ---------------------------------------------------------------- the appointment's services

void TfrmPatientAdmissionEdit::AgregarConsultaDetalle()
{
    TClientDataSet* det = dmLocal->tbDetalle;
    if (!det->Active() || !det->IsEmpty())
        return;
    TClientDataSet* cita = dmLocal->tbCitas;
    TClientDataSet* ing = dmLocal->tbIngreso;
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    const QString a = fieldText(cita, QStringLiteral("CodigoProd"));
    const qint64 g = fieldLargeInt(cita, QStringLiteral("ProgPyPId"));
    const bool otro = cita->FindField(QStringLiteral("CodigoProdOt")) != nullptr;
    const QString b = otro ? fieldText(cita, QStringLiteral("CodigoProdOt")) : QString();
    const qint64 r = otro ? fieldLargeInt(cita, QStringLiteral("RegistroId")) : 0;
    TClientDataSet* productos = dmLocal->tbProducto;
    {
        TTCPClientCall call(cn, QStringLiteral("getDetallecita"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CitaId"), int64_t(fieldLargeInt(cita, QStringLiteral("CitaId"))));
        call->getDataSet(productos, nullptr, QStringLiteral("result"), true);
    }
    if (!productos->Active() || productos->IsEmpty()) {
        TTCPClientCall call(cn, g < 1 ? QStringLiteral("getProductoXCodigoCCos") : QStringLiteral("getProductoXCodigoPyPIngr"),
                            QStringLiteral("THospital"));
        if (g >= 1) {
            call->AddParam(QStringLiteral("ProgPyPId"), int64_t(g));
            if (r > 0)
                call->AddParam(QStringLiteral("RegistroId"), int64_t(r));
        }
        call->AddParam(QStringLiteral("CodigoProd"), b.isEmpty() ? a : b);
        call->getDataSet(productos, nullptr, QStringLiteral("result"), true);
    }
    if (!productos->Active() || productos->IsEmpty())
        return;
    int i = 0;
    for (productos->First(); !productos->Eof(); productos->Next()) {
        if (fieldText(productos, QStringLiteral("Estado")) != QLatin1String("AC")
            || fieldLargeInt(ing, QStringLiteral("ContratoId")) < 1)
            break;
        try {
            det->Append();
            put(det, "ItemId", i + 1);
            copyNamed(productos, det, {"ProductoId", "CodigoProd", "NombreProd", "TipoRegId", "GrupoSerId", "Concepto"});
            if (r > 0) {
                put(det, "RegistroId", r);
                put(det, "Etapa", valueOf(productos, "Etapa"));
            }
            const std::pair<const char*, const char*> fromCita[] = {
                {"MedicoId", "PersonalId"}, {"OrdenaId", "PersonalId"}, {"CodigoUsr", "CodigoUsr"},
                {"CodigoOrd", "CodigoUsr"}, {"NombreUsr", "NombreUsr"}, {"NombreOrd", "NombreUsr"}};
            for (const auto& [to, from] : fromCita)
                put(det, to, valueOf(cita, from));
            copyNamed(productos, det, {"ProyectoId", "CodigoProy", "NombreProy"});
            copyNamed(ing, det, {"IngresoId", "ContratoId", "EntidadId", "TipoSerId"});
            put(det, "ProgPyPId", g);
            if (!liquidarLinea(det, g)) {
                // A product without tariff ends the appointment's services.
                det->Cancel();
                break;
            }
            det->Post();
            ++i;
        } catch (const AppError&) {
            // A product that cannot be priced is left out without a word.
            if (det->State() != dsBrowse)
                det->Cancel();
        }
    }
    VerificarCamposCaptura();
    VerificarLaboratorio();
}
