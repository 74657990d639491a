#include "health/healthcontracts/frmHealthContractsSvrEUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"

namespace {

// The programme is looked up whatever was typed, empty too; one the server does not find
// leaves the goal without programme (id 0), and the server decides when it is saved.
const CodeCheck kPrograma{.objectName = "dbCodigoProg",
                          .method = "getProgPyPXCodigo",
                          .params = {{.src = CodeCheckParam::Text, .name = "CodigoPyP"}},
                          .target = "tbPrograma",
                          .runWhenEmpty = true,
                          .preClear = {"ProgPyPId", "NombrePyP"},
                          .assign = {{"ProgPyPId", "ProgPyPId"}, {"NombrePyP", "NombrePyP"}}};

const CodeCheck kServicio{
    .objectName = "dbCodigoProc",
    .method = "getProductoXCodigoPyP",
    .params = {{.src = CodeCheckParam::RecordField, .name = "ProgPyPId", .field = "ProgPyPId"},
               {.src = CodeCheckParam::Text, .name = "CodigoProd"}},
    .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de Servicio especificado no fue encontrado"},
                 {.kind = CodeRefusal::FieldNotIn,
                  .field = "Estado",
                  .values = {"AC"},
                  .message = "El código de servicio especificado no se encuentra Disponible"}},
    .assign = {{"ProductoId", "ProductoId"}, {"NombreProd", "NombreProd"}}};

const CatalogEditorSpec kSvrE{
    .formClass = "TfrmHealthContractsSvrE",
    .caption = "Metas por Servicio PyP",
    .page = "Metas por Servicio PyP ",
    .dataModule = makeHealthContractsData,
    .keys = {"ContratoId", "EntidadId", "ProgPyPId", "ProductoId"},
    .load = {.method = "getProductoXContrato", .params = {ctx("ContratoId"), ctx("ProgPyPId"), ctx("ProductoId")}},
    .fields = {{.objectName = "dbCodigoProg", .field = "CodigoPyP", .label = "&Programa PyP :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProgramaPyP", .nameField = "NombrePyP", .upperCase = true},
               {.objectName = "dbCodigoProc", .field = "CodigoProd", .label = "&Servicio Salud :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento", .lookupParams = {{"ProgPyPId", constant("0")}}, .nameField = "NombreProd",
                .upperCase = true},
               {.objectName = "dbMeta", .field = "CantSerMes", .label = "&Meta Mes :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbMetatot", .field = "CantSerTot", .label = "Meta &Contrato :", .kind = EditorKind::Calc,
                .format = "0"}},
    .newDefaults = {{"ContratoId", NewDefault::Key}, {"EntidadId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoProg", "dbCodigoProc"},
    // The goal over the contract may stay empty.
    .required = {{.objectName = "dbCodigoProg", .message = "No se ha especificado el Código del Programa"},
                 {.objectName = "dbCodigoProc", .message = "No se ha especificado el Código del servicio"},
                 {.objectName = "dbMeta", .message = "No se ha especificado valor para la Meta"}},
    .checks = {kPrograma, kServicio},
    .saveMethod = "ActualizarMeta",
    .resultName = "Servicio",
    // A monthly goal below nothing is no goal: refused like an empty one. A stored goal is
    // deleted as it stands.
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcDel)
                return;
            const TField* meta = f.tbRegistro()->FindField(QStringLiteral("CantSerMes"));
            if (meta && !meta->IsNull() && meta->AsFloat() < 0)
                RaiseException(f.control(QStringLiteral("dbMeta")), QStringLiteral("No se ha especificado valor para la Meta"));
        },
};

} // namespace

TfrmHealthContractsSvrE::TfrmHealthContractsSvrE(QObject* AOwner) : CatalogEditorForm(kSvrE, AOwner)
{
    resize(520, 220);
}

void TfrmHealthContractsSvrE::afterBuild()
{
    DataEditor* programa = editor(QStringLiteral("dbCodigoProg"));
    if (!programa)
        return;
    auto check = programa->OnValidate;
    programa->OnValidate = [this, check](QVariant& value, QString& errorText, bool& error) {
        if (check)
            check(value, errorText, error);
        // A code the server does not know: no programme, id 0.
        TClientDataSet* rec = tbRegistro();
        TField* id = rec && rec->Active() ? rec->FindField(QStringLiteral("ProgPyPId")) : nullptr;
        if (!error && id && id->IsNull()) {
            if (rec->State() == dsBrowse)
                rec->Edit();
            id->SetAsInteger(0);
        }
    };
}

void TfrmHealthContractsSvrE::afterSave()
{
    if (FOperacion() != rcAdd) {
        CatalogEditorForm::afterSave();
        return;
    }
    // Adding goals in a row: the list gets each one now, the editor stays for the next. The
    // goal is stored by now: a list that fails to take it says so, and the editor still
    // moves on rather than stay on a goal a second Aceptar would store again.
    if (doCloseForm)
        guarded([this] { doCloseForm(this, Results()); });
    Results().clear();
    CrearRegistroNuevo();
    SetFocusControl(control(QStringLiteral("dbCodigoProg")));
}

QUORLA_REGISTER_FORM(TfrmHealthContractsSvrE);
