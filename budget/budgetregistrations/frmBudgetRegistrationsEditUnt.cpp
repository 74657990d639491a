#include "budget/budgetregistrations/frmBudgetRegistrationsEditUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/LookupComboBox.h"

TfrmBudgetRegistrationsEdit::TfrmBudgetRegistrationsEdit(QObject* AOwner)
    : BudgetHeaderEditor(budgetRegistrationsSpec(), makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsEdit"));
}

void TfrmBudgetRegistrationsEdit::bindLookups()
{
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(static_cast<LookupComboBox*>(control(QStringLiteral("dbNitSolicita"))), QStringLiteral("E"));
    FFindCont->BuscarTercero(static_cast<LookupComboBox*>(control(QStringLiteral("dbNumeroNit"))), QString());
    // Ctrl+B on the beneficiary picks it from the third-party register; elsewhere it does nothing.
    FPickLists = new PickListOpener(*this, {{.objectName = "dbNumeroNit",
                                             .library = "THIRDPARTYREGISTRY.BPL",
                                             .cls = "TfrmThirdPartyRegistryView",
                                             .spaceOpens = false}});
}

void TfrmBudgetRegistrationsEdit::activateLookups()
{
    FFindCont->setActive(true);
}

void TfrmBudgetRegistrationsEdit::bindChecks()
{
    const auto editor = [this](const char* name) -> DataEditor& {
        return *dynamic_cast<DataEditor*>(control(QLatin1String(name)));
    };
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = documento(),
                           .form = this};
    const QString noValida = QStringLiteral("El número de Identificación especificado no es válido");
    CodeCheck solicita = thirdPartyCheck(QStringLiteral("dbNitSolicita"), noValida);
    solicita.assign = {{"SolicitaId", "TerceroId"}, {"NombreSolc", "NombreTerc"}};
    bindCodeCheck(editor("dbNitSolicita"), std::move(solicita), env);
    CodeCheck beneficiario = thirdPartyCheck(QStringLiteral("dbNumeroNit"), noValida);
    beneficiario.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    bindCodeCheck(editor("dbNumeroNit"), std::move(beneficiario), env);

    // The source certificate: closed, and a certificate (not an adjustment of one).
    CodeCheck certificado = closedDocumentCheck(
        QStringLiteral("dbDisponId"), QStringLiteral("getDisponibilidad"), QStringLiteral("DisponId"),
        QStringLiteral("El número de Disponibilidad Presupuestal especificado no es válido"),
        QStringLiteral("El número de Disponibilidad Presupuestal especificado no esta disponible en este momento"),
        {{"SolicitaId", "SolicitaId"}, {"NitSolicita", "NitSolicita"}, {"NombreSolc", "NombreSolc"}, {"Concepto", "Concepto"},
         {"Descripcion", "Descripcion"}});
    certificado.refusals.append({.kind = CodeRefusal::FieldNotIn,
                                 .field = "TipoDspId",
                                 .values = {"D"},
                                 .message = "El número especificado no corresponde a una Disponibilidad Presupuestal. "
                                            "Verifique que no sea un ajuste a una Disponibilidad"});
    bindCodeCheck(editor("dbDisponId"), std::move(certificado), env);
    // The adjusted registration: closed.
    bindCodeCheck(editor("dbReservaOt"),
                  closedDocumentCheck(QStringLiteral("dbReservaOt"), QStringLiteral("getReserva"), QStringLiteral("ReservaId"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no es válido"),
                                      QStringLiteral("El número de Registro Presupuestal especificado no esta disponible "
                                                     "en este momento"),
                                      {{"SolicitaId", "SolicitaId"},
                                       {"NitSolicita", "NitSolicita"},
                                       {"NombreSolc", "NombreSolc"},
                                       {"TerceroId", "TerceroId"},
                                       {"NumeroNit", "NumeroNit"},
                                       {"NombreTerc", "NombreTerc"},
                                       {"Concepto", "Concepto"},
                                       {"Contrato", "Contrato"}}),
                  env);
    // A known contract brings its title (when it has one) and its object; an unknown number stays as typed.
    CodeCheck contrato{.objectName = "dbContrato",
                       .cls = "TContratacion",
                       .method = "getContratoXCod",
                       .params = {{.src = CodeCheckParam::Text, .name = "ContratoNro"}}};
    contrato.after = [doc = documento()](TClientDataSet& reply, DataEditor&) {
        if (doc->State() == dsBrowse)
            doc->Edit();
        if (const QString titulo = reply.FieldByName(QStringLiteral("Titulo"))->AsString(); !titulo.isEmpty())
            BudgetRules::setIfPresent(*doc, QStringLiteral("Concepto"), titulo);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Descripcion"), reply.FieldByName(QStringLiteral("Objeto"))->AsString());
    };
    bindCodeCheck(editor("dbContrato"), std::move(contrato), env);
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsEdit);
