// The item editor of the folder menu ("Opción Menú"): one entry of a folder, the program
// it opens checked against the catalogue, its module and sub-module, the form, its
// parameters and how it opens; new, modified or shown for deletion.
#include "admin/programadmin/ProgramChecks.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogEditorSpec& menuSpec();

const ItemSource kSubModulos{.dataset = "tbTrabajo", .descFields = {"NombreItem"}, .valueField = "ItemId"};

class TfrmProgramAdminMenu : public CatalogEditorForm {
public:
    explicit TfrmProgramAdminMenu(QObject* AOwner = nullptr) : CatalogEditorForm(menuSpec(), AOwner) {}

    // The sub-modules of the chosen module (none while no module is chosen).
    void cbModuloIdChange()
    {
        DataEditor* modulo = editor(QStringLiteral("dbModuloId"));
        DataEditor* detalle = editor(QStringLiteral("dbModuloItm"));
        const QVariant value = modulo ? modulo->editValue() : QVariant();
        if (!detalle || !value.isValid() || value.toString().isEmpty())
            return;
        // Another module: the sub-module chosen under the one before is not one of its own.
        TClientDataSet* rec = tbRegistro();
        TField* moduloId = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("ModuloId")) : nullptr;
        TField* moduloItm = rec->FindField(QStringLiteral("ModuloItm"));
        if (moduloId && moduloItm && moduloId->AsString() != value.toString() && !moduloItm->IsNull()) {
            if (rec->State() == dsBrowse)
                rec->Edit();
            moduloItm->Clear();
            if (TField* nombre = rec->FindField(QStringLiteral("NombreItem")))
                nombre->Clear();
        }
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal());
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getModuloDet"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ModuloId"), value.toInt());
            // Without them in the reply no sub-module is offered, never the module's before.
            takeReplyTable(call.client(), dm->tbTrabajo);
        }
        fillFromDataSet(detalle, *dm->tbTrabajo, kSubModulos);
    }

protected:
    void afterBuild() override
    {
        // Both pick lists take the session's small pictures.
        if (TdmBase* session = dmData())
            for (const char* name : {"dbModuloId", "dbModuloItm"})
                if (auto* box = qobject_cast<ImageComboBox*>(control(QString::fromLatin1(name))))
                    box->setImages(session->ilImages);
        if (DataEditor* modulo = editor(QStringLiteral("dbModuloId")))
            modulo->OnChange = [this] { guarded([this] { cbModuloIdChange(); }); };
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        // A stored item shows its own module's sub-modules.
        if (FormHelpers::fieldInt(tbRegistro(), QStringLiteral("ModuloId")) > 0) {
            auto* dm = static_cast<TdmProgramAdmin*>(dmLocal());
            {
                TTCPClientCall call(*dm->svrCont, QStringLiteral("getModuloDet"), QStringLiteral("TConsole"));
                call->AddParam(QStringLiteral("ModuloId"), FormHelpers::fieldInt(tbRegistro(), QStringLiteral("ModuloId")));
                takeReplyTable(call.client(), dm->tbTrabajo);
            }
            fillFromDataSet(editor(QStringLiteral("dbModuloItm")), *dm->tbTrabajo, kSubModulos);
        }
    }
};

const CatalogEditorSpec kMenu{
    .formClass = "TfrmProgramAdminMenu",
    .caption = "Opción Menú",
    .page = " Opción Menú ",
    .dataModule = makeProgramAdminData,
    .keys = {"CarpetaId", {"ItemId", -1}},
    .load = {.method = "getMenuItemModulo", .params = {ctx("ItemId")}, .target = "tbPrograma",
             .sides = {{"Modulos", "tbModulo"}}},
    .fields = {{.objectName = "dbNombreItm", .field = "NombreItm", .label = "Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbCodigoProg", .field = "CodigoProg", .label = "Programa :", .kind = EditorKind::Upper},
               // The program's name beside its code, the sub-module beside its module.
               {.objectName = "dbNombreProg", .field = "NombreProg", .kind = EditorKind::Display, .beside = true},
               {.objectName = "dbModuloId", .field = "ModuloId", .label = "Módulo :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbModulo", .descFields = {"NombreMod"}, .valueField = "ModuloId"}},
               {.objectName = "dbModuloItm", .field = "ModuloItm", .kind = EditorKind::ImageCombo, .beside = true},
               {.objectName = "dbFormClass", .field = "FormClass", .label = "Formulario :"},
               {.objectName = "dbParametros", .field = "Parametros", .label = "Parámetros :", .kind = EditorKind::Memo},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin},
               {.objectName = "dbSeparador", .field = "Separador", .label = "Separador :"},
               {.objectName = "dbIcono", .field = "Icono", .label = "Icono :"},
               {.objectName = "dbFormModal", .field = "FormModal", .label = "Mostrar MODAL el Formulario ?",
                .kind = EditorKind::Check},
               {.objectName = "dbVisible", .field = "Visible", .label = "Programa VISIBLE en el menú",
                .kind = EditorKind::Check}},
    .newDefaults = {{"OrdenId", 0}, {"FormModal", "N"}, {"Visible", "S"}, {"CarpetaId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoProg", .message = "No se ha especificado el Programa a agregar al menú"},
                 {.objectName = "dbNombreItm", .message = "No se ha especificado el nombre de la opción en el menú"}},
    .checks = {menuProgramCheck()},
    .saveMethod = "ActualizarMenuItem",
    .resultName = "Programa",
};

const CatalogEditorSpec& menuSpec()
{
    return kMenu;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminMenu);
