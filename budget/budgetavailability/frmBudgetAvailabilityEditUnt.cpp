#include "budget/budgetavailability/frmBudgetAvailabilityEditUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/widgets/LookupComboBox.h"

TfrmBudgetAvailabilityEdit::TfrmBudgetAvailabilityEdit(QObject* AOwner)
    : BudgetHeaderEditor(budgetAvailabilitySpec(), makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityEdit"));
}

void TfrmBudgetAvailabilityEdit::bindLookups()
{
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(static_cast<LookupComboBox*>(control(QStringLiteral("dbNitSolicita"))), QStringLiteral("E"));
    FFindCont->BuscarCarpetaFull(static_cast<LookupComboBox*>(control(QStringLiteral("dbCodigoCar"))), 3);
}

void TfrmBudgetAvailabilityEdit::activateLookups()
{
    FFindCont->setActive(true);
}

void TfrmBudgetAvailabilityEdit::bindChecks()
{
    const auto editor = [this](const char* name) -> DataEditor& {
        return *dynamic_cast<DataEditor*>(control(QLatin1String(name)));
    };
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = documento(),
                           .form = this};
    CodeCheck solicita = thirdPartyCheck(QStringLiteral("dbNitSolicita"),
                                         QStringLiteral("El número de Identificación especificado no es válido"));
    solicita.assign = {{"SolicitaId", "TerceroId"}, {"NombreSolc", "NombreTerc"}};
    bindCodeCheck(editor("dbNitSolicita"), std::move(solicita), env);
    // An emptied dependency is asked too: the server answers whether an empty code is one.
    bindCodeCheck(editor("dbCodigoCar"),
                  CodeCheck{.objectName = "dbCodigoCar",
                            .cls = "TConsole",
                            .method = "getCarpetaXCod",
                            .params = {{.src = CodeCheckParam::Const, .name = "ArbolId", .value = "3"},
                                       {.src = CodeCheckParam::Text, .name = "CodigoCar"}},
                            .runWhenEmpty = true,
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = "El código de Dependencia especificado no es válido"}},
                            .assign = {{"DependenId", "CarpetaId"}, {"NombreCar", "NombreCar"}}},
                  env);
    bindCodeCheck(editor("dbDisponOt"),
                  closedDocumentCheck(QStringLiteral("dbDisponOt"), QStringLiteral("getDisponibilidad"), QStringLiteral("DisponId"),
                                      QStringLiteral("El número de Disponibilidad Presupuestal especificado no es válido"),
                                      QStringLiteral("El número de Disponibilidad Presupuestal especificado no esta "
                                                     "disponible en este momento"),
                                      {{"SolicitaId", "SolicitaId"},
                                       {"NitSolicita", "NitSolicita"},
                                       {"NombreSolc", "NombreSolc"},
                                       {"Concepto", "Concepto"},
                                       {"DependenId", "DependenId"},
                                       {"CodigoCar", "CodigoCar"},
                                       {"NombreCar", "NombreCar"}}),
                  env);
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityEdit);
