// The admission record's contract panel: the contracts each care type loads, what a
// chosen contract brings into the admission, the insurer typed without contract, and
// the care programmes offered to the patient.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/common/AgeMath.h"
#include "health/common/HealthChecks.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QRegularExpression>

using FormHelpers::fieldText;

namespace {

// Copies the named fields of the source's current row into the record's (edit state).
void copyFields(TClientDataSet* source, TClientDataSet* record, std::initializer_list<const char*> names)
{
    if (record->State() == dsBrowse)
        record->Edit();
    for (const char* name : names) {
        TField* to = record->FindField(QString::fromLatin1(name));
        TField* from = source->Active() && !source->IsEmpty() ? source->FindField(QString::fromLatin1(name)) : nullptr;
        if (to)
            to->SetValue(from ? from->Value() : QVariant());
    }
}

int scopeTag(const QString& alcance)
{
    if (alcance == QLatin1String("P"))
        return 1;
    if (alcance == QLatin1String("M"))
        return 2;
    if (alcance == QLatin1String("R"))
        return 3;
    return 0;
}

} // namespace

void TfrmPatientAdmissionEdit::VerificarTipoAtencion(const QString& ATipoAtencion)
{
    if (ATipoAtencion == QLatin1String("C"))
        CargarContratosBen();
    else if (ATipoAtencion == QLatin1String("E"))
        CargarContratoEvento();
    else if (ATipoAtencion == QLatin1String("P"))
        CargarContratoParticular();
}

void TfrmPatientAdmissionEdit::CargarContratosBen()
{
    TClientDataSet* contratos = dmLocal->tbContrato;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratosBen"), QStringLiteral("THospital"));
        TField* historia = dmLocal->tbIngreso->FindField(QStringLiteral("HistoriaId"));
        call->AddParam(QStringLiteral("HistoriaId"), historia && !historia->IsNull() ? historia->AsInteger() : 0);
        // This patient's contracts alone: a reply without them offers none of another patient's.
        takeReplyTable(call.client(), contratos);
    }
    fillCombo(dbContratoId, contratos, QStringLiteral("ContratoNro"), QStringLiteral("ContratoId"));
    if (!contratos->Active() || contratos->IsEmpty()) {
        // A patient without contracts has neither contract nor insurer: the ones of the
        // patient or care type chosen before never stay behind the empty box to be saved.
        TClientDataSet* ing = dmLocal->tbIngreso;
        if (ing->Active() && !ing->IsEmpty()) {
            copyFields(contratos, ing, {"ContratoId", "EntidadId", "CodigoFdo", "NombreFdo", "RequiereAut", "IndVale",
                                        "IndValidacion"});
            lbObjeto->setText(QString());
            VerificarAutorizacion();
        }
        return;
    }
    contratos->First();
    copyFields(contratos, dmLocal->tbIngreso, {"EntidadId", "CodigoFdo", "NombreFdo", "ContratoId"});
    dbContratoIdPropertiesChange();
}

void TfrmPatientAdmissionEdit::CargarContratoEvento()
{
    TClientDataSet* contratos = dmLocal->tbContrato;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoXNumero"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ContratoNro"), kContratoEvento);
        takeReplyTable(call.client(), contratos);
    }
    if (!contratos->Active() || contratos->IsEmpty())
        throw AppError(HealthTexts::SinContratoEvento);
    // Care paid per event is charged to the patient's own insurer.
    copyFields(dmLocal->tbBenefici, contratos, {"EntidadId", "CodigoFdo", "NombreFdo"});
    contratos->Post();
    fillCombo(dbContratoId, contratos, QStringLiteral("ContratoNro"), QStringLiteral("ContratoId"));
    copyFields(contratos, dmLocal->tbIngreso, {"ContratoId"});
    dbContratoIdPropertiesChange();
}

void TfrmPatientAdmissionEdit::CargarContratoParticular()
{
    TClientDataSet* contratos = dmLocal->tbContrato;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoParticular"), QStringLiteral("THospital"));
        takeReplyTable(call.client(), contratos);
    }
    if (!contratos->Active() || contratos->IsEmpty())
        throw AppError(HealthTexts::SinContratoParticular);
    contratos->First();
    copyFields(contratos, dmLocal->tbIngreso, {"EntidadId", "CodigoFdo", "NombreFdo"});
    fillCombo(dbContratoId, contratos, QStringLiteral("ContratoNro"), QStringLiteral("ContratoId"));
    copyFields(contratos, dmLocal->tbIngreso, {"ContratoId"});
    const int first = contratos->RecNo();
    if (contratos->Locate(QStringLiteral("ContratoNro"), kContratoParticular))
        copyFields(contratos, dmLocal->tbIngreso, {"ContratoId"});
    else
        contratos->SetRecNo(first);
    dbContratoIdPropertiesChange();
}

QString TfrmPatientAdmissionEdit::dbTipoAtenIdPropertiesValidate(const QString& ATipoAtencion)
{
    try {
        TClientDataSet* ing = dmLocal->tbIngreso;
        if (TField* f = ing->FindField(QStringLiteral("AutorizaNro"))) {
            putIngresoInEdit();
            f->Clear();
        }
        VerificarTipoAtencion(ATipoAtencion);
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void TfrmPatientAdmissionEdit::dbTipoAtenIdPropertiesChange()
{
    const bool sinContrato = dbTipoAtenId->ItemIndex() == 1;
    lbContrato->setVisible(!sinContrato);
    dbContratoId->setVisible(!sinContrato);
    lbObjeto->setVisible(!sinContrato);
    dbEntidadId->setEnabled(sinContrato);
}

void TfrmPatientAdmissionEdit::dbContratoIdPropertiesChange()
{
    TClientDataSet* contratos = dmLocal->tbContrato;
    if (!contratos->Active() || dbContratoId->ItemIndex() < 0)
        return;
    if (!contratos->Locate(QStringLiteral("ContratoId"), dbContratoId->editValue().toString().toInt())) {
        lbObjeto->setText(QString());
        return;
    }
    lbObjeto->setText(fieldText(contratos, "Objeto"));
    TClientDataSet* ing = dmLocal->tbIngreso;
    copyFields(contratos, ing, {"RequiereAut", "IndVale", "IndValidacion"});
    if (dbTipoAtenId->editValue().toString() != QLatin1String("E"))
        copyFields(contratos, ing, {"EntidadId", "CodigoFdo", "NombreFdo", "Regimen"});
    else
        copyFields(dmLocal->tbBenefici, ing, {"EntidadId", "CodigoFdo", "NombreFdo", "Regimen"});
    VerificarAutorizacion();
    CargarProgramasPyP();
}

void TfrmPatientAdmissionEdit::VerificarAutorizacion()
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    const bool autorizacion = fieldText(ing, "RequiereAut") == QLatin1String("S")
                              && fieldText(ing, "TipoSerId") != QLatin1String("U");
    lbAutorizaNro->setVisible(autorizacion);
    dbAutorizaNro->setVisible(autorizacion);
    const bool vale = fieldText(ing, "IndVale") == QLatin1String("S");
    lbValeNro->setVisible(vale);
    dbValeNro->setVisible(vale);
    const bool validacion = fieldText(ing, "IndValidacion") == QLatin1String("S");
    lbValidacion->setVisible(validacion);
    dbValidacion->setVisible(validacion);
}

int TfrmPatientAdmissionEdit::programmeAge() const
{
    TField* nac = dmLocal->tbBenefici->Active() && !dmLocal->tbBenefici->IsEmpty()
                      ? dmLocal->tbBenefici->FindField(QStringLiteral("FechaNac"))
                      : nullptr;
    TField* ent = dmLocal->tbIngreso->FindField(QStringLiteral("FechaEnt"));
    if (!nac || nac->IsNull() || !ent || ent->IsNull())
        return 0;
    return AgeMath::yearsFromDayBefore(nac->AsDateTime(), ent->AsDateTime());
}

void TfrmPatientAdmissionEdit::CargarProgramasPyP()
{
    dbProgramaPyP->Items().Clear();
    FProgramTags.clear();
    TClientDataSet* programas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramasPyP"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Alcance"), fieldText(dmLocal->tbContrato, "Alcance"));
        programas->Close();
        call->getDataSet(programas);
    }
    dbProgramaPyP->Items().Add(QStringLiteral("-- No aplica a un programa --"), QStringLiteral("0"));
    FProgramTags.append(0);
    if (!programas->Active()) {
        dbProgramaPyPPropertiesChange();
        return;
    }
    const int edad = programmeAge();
    const QString sexo = fieldText(dmLocal->tbBenefici, "SexoMF");
    const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // The catalogue's age bounds are years that may have decimals (half a year for the
    // newborns'): compared as they stand, never rounded to whole years.
    auto bound = [&](const char* name) {
        TField* f = programas->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    programas->First();
    while (!programas->Eof()) {
        const double edadIni = bound("EdadIni");
        const double edadFin = bound("EdadFin");
        const QString grupo = fieldText(programas, "GrupoEdad").trimmed();
        const QString indSexo = fieldText(programas, "IndSexo");
        const bool offered = !(edadFin > 0 && (edad < edadIni || edad > edadFin))
                             && (grupo.isEmpty() || grupo.split(separators, Qt::SkipEmptyParts).contains(QString::number(edad)))
                             && (indSexo == QLatin1String("A") || indSexo == sexo)
                             && fieldText(programas, "Estado") == QLatin1String("AC");
        if (offered) {
            QString text = fieldText(programas, "CodigoPyP") + QStringLiteral(" - ") + fieldText(programas, "NombrepyP");
            if (fieldText(programas, "IndEdad") == QLatin1String("S"))
                text += QStringLiteral(" (") + fieldText(programas, "EdadIni") + QStringLiteral(" a ")
                        + fieldText(programas, "EdadFin") + QLatin1Char(')');
            dbProgramaPyP->Items().Add(text, fieldText(programas, "ProgPyPId"));
            FProgramTags.append(scopeTag(fieldText(programas, "Alcance")));
        }
        programas->Next();
    }
    programas->First();
    // On a new admission a programme the new list no longer offers (another contract's
    // scope, another patient's age or sex) is not kept behind an empty box and saved: the
    // admission goes back to no programme. A stored admission keeps its own.
    TClientDataSet* ing = dmLocal->tbIngreso;
    if (FOperacion == rcAdd && ing->Active() && !ing->IsEmpty()) {
        const QString elegido = fieldText(ing, "ProgPyPId");
        if (!elegido.isEmpty() && elegido != QLatin1String("0") && dbProgramaPyP->Items().indexOfValue(elegido) < 0) {
            putIngresoInEdit();
            ing->FieldByName(QStringLiteral("ProgPyPId"))->SetAsInteger(0);
            dbProgramaPyP->setEditValue(QStringLiteral("0"));
        }
    }
    // The choice went with the old items.
    dbProgramaPyPPropertiesChange();
}

void TfrmPatientAdmissionEdit::dbProgramaPyPPropertiesChange()
{
    lbHistoriaPyP->setVisible(dbProgramaPyP->ItemIndex() > 0);
}

void TfrmPatientAdmissionEdit::lbHistoriaPyPClick()
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    StringList params;
    params.add(QStringLiteral("HistoriaId=") + fieldText(ing, "HistoriaId"));
    params.add(QStringLiteral("ProgPyPId=") + fieldText(ing, "ProgPyPId"));
    OpenNewForm(QStringLiteral("CLINICALRECORDVIEWER.BPL"), QStringLiteral("TfrmClinicalRecordViewerHPyP"), &params, nullptr,
                true);
}

// The look-up checks of the record: the insurer typed without contract, the referring
// institution and the referral's diagnosis.
void TfrmPatientAdmissionEdit::bindCodeChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.form = this;

    // A care type refused when chosen (its contract is not defined) is written in the row
    // all the same: it is checked again before a save, so the admission is never saved
    // under it with the contract of the care type before.
    markCodeBox(*dbTipoAtenId);

    env.record = dmLocal->tbIngreso;
    CodeCheck insurer = insurerCheck(QStringLiteral("dbEntidadId"), {.refuseParticular = true});
    insurer.after = [this](TClientDataSet& reply, DataEditor&) {
        TClientDataSet* ing = dmLocal->tbIngreso;
        UpdateRecordCDS(&reply, ing, rcMod);
        if (ing->State() == dsBrowse)
            ing->Edit();
        if (TField* f = ing->FindField(QStringLiteral("EntidadId")))
            copyFieldValue(reply.FieldByName(QStringLiteral("FondoId")), f);
    };
    bindCodeCheck(*dbEntidadId, insurer, env);

    env.record = dmLocal->tbRemision;
    bindCodeCheck(*dbEntidadIPS, referringIpsCheck(QStringLiteral("dbEntidadIPS")), env);
    CodeCheck diagnosis = diagnosisCheck(QStringLiteral("dbDiagnostico"));
    diagnosis.assign = {{QStringLiteral("NombreDiag"), QStringLiteral("NombreDiag")}};
    bindCodeCheck(*dbDiagnostico, diagnosis, env);
}
