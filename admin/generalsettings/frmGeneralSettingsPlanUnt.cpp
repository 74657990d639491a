// Document templates: the word-processor files of one template table ("Plantilla="),
// their records (code, name, description) and each one's file, attached from disk and
// opened from the attachment mark of its row.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace {

// IndAnexo marks a row whose file is stored (ValorInt above 0).
void marcarAnexo(TClientDataSet& ARows)
{
    TField* anexo = ARows.FindField(QStringLiteral("IndAnexo"));
    TField* archivo = ARows.FindField(QStringLiteral("ValorInt"));
    if (anexo && archivo)
        anexo->SetAsInteger(archivo->AsInteger() > 0 ? 1 : 0);
}

const CatalogListSpec kPlan{
    .formClass = "TfrmGeneralSettingsPlan",
    .caption = "Plantillas (Word)",
    .editorClass = "TfrmGeneralSettingsPlnM",
    .contextStrings = {"OpcionId", "Plantilla"},
    .list = {.method = "getRegistrosPlan", .params = {{"Tabla", ctx("Plantilla")}}, .fieldsTemplate = "tbDocsFld"},
    .columns = {{.field = "Codigo", .caption = "Código"},
                {.field = "NombreParm", .caption = "Nombre Plantilla"},
                {.field = "ValorCar", .caption = "Descripción"},
                {.field = "IndAnexo", .caption = "", .width = 24, .imageMap = {{"1", "attachs"}}, .align = Qt::AlignCenter}},
    .editorParams = {opLine(), ctxLine("Plantilla"), rowLine("Codigo")},
    .keyFields = {"Codigo"},
    .resultName = "Registro",
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Plantillas (Word)",
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Plantilla", "Modificar Plantilla", "Eliminar Plantilla"},
};

class TfrmGeneralSettingsPlan : public CatalogListForm {
public:
    explicit TfrmGeneralSettingsPlan(QObject* AOwner = nullptr) : CatalogListForm(kPlan, AOwner) {}

    Action* acSoporte = nullptr;

protected:
    void createActions() override
    {
        acSoporte = FormHelpers::addAction(*acManager, this, QStringLiteral("acSoporte"), QStringLiteral("Adjuntar Plantilla"),
                                           QStringLiteral("attachs"));
        acSoporte->setHint(QStringLiteral("Adjuntar Plantilla"));
        acSoporte->setExecuteHandler([this](Action&) { acSoporteExecute(); });
        acSoporte->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow()); });
        addBarButton(acSoporte, QStringLiteral("btSoporte"));
        // The attachment mark opens the file; any other cell edits.
        tvDatos->OnCellDblClick = [this](GridColumn* column) {
            if (column && column->FieldName().compare(QLatin1String("IndAnexo"), Qt::CaseInsensitive) == 0) {
                DescargarPlantilla();
                return;
            }
            acEditar->update();
            if (acEditar->isEnabled())
                acEditar->execute();
        };
    }

    void afterCreate(StringList&) override
    {
        // The option's right; attaching a file needs it too.
        FSpec.gates = {{.rule = byOption(ctxStr(QStringLiteral("OpcionId"))), .withheld = ActionSet(Act::All, {"acSoporte"})}};
        FSpec.excelName = Caption();
        tbDatos()->BeforePost = [](TClientDataSet& rows) { marcarAnexo(rows); };
    }

    void afterLoad() override
    {
        TClientDataSet* rows = tbDatos();
        if (!rows->Active())
            return;
        const int at = rows->RecNo();
        FormHelpers::forEachRow(*rows, [rows] {
            rows->Edit();
            rows->Post();
        });
        if (at > 0)
            rows->SetRecNo(at);
    }

private:
    void acSoporteExecute()
    {
        if (!hasRow())
            return;
        const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Plantilla"), QString(),
                                                                        QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (path.isEmpty())
            return;
        TClientDataSet* saved = dmLocal->dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoportePlan"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Tabla"), ctxStr(QStringLiteral("Plantilla")));
            call->AddParam(QStringLiteral("Codigo"), rowValue(QStringLiteral("Codigo")));
            const auto content = ServerFiles::attachFile(call.client(), path);
            // Only the record this reply brings replaces the row.
            takeReplyTable(call.client(), saved);
        }
        if (saved->Active() && !saved->IsEmpty())
            CopyRecordCDS(saved, tbDatos(), false);
        updateActions();
    }

    // The stored file into Temp under its own name, then opened. A row without a
    // file asks nothing.
    void DescargarPlantilla()
    {
        if (!hasRow())
            return;
        const qint64 archivo = rowValue(QStringLiteral("ValorInt")).toLongLong();
        if (archivo <= 0)
            return;
        ServerFiles::openAttachment(*dmLocal->svrCont, archivo, 1, rowValue(QStringLiteral("NombreArc")));
    }
};

const CatalogEditorSpec kPlnM{
    .formClass = "TfrmGeneralSettingsPlnM",
    .caption = "Plantilla",
    .page = " Registro ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"Plantilla", EditorKey::Str}, {"Codigo", EditorKey::Str}},
    .load = {.method = "getRegistroPlan", .params = {{"Tabla", ctx("Plantilla")}, ctx("Codigo")}},
    .fields = {{.field = "Codigo", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreParm", .label = "&Nombre :"},
               {.field = "ValorCar", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"Modulo", "CONSOLE"}, {"Tabla", NewDefault::Key, "Plantilla"}},
    .insertNew = true,
    .lockedOnModify = {"dbCodigo"},
    .required = {{.objectName = "dbCodigo", .message = "No se ha especificado el código de la Plantilla"},
                 {.objectName = "dbNombreParm", .message = "No se ha especificado el nombre de la Plantilla"}},
    .saveMethod = "ActualizarRegPlan",
    .resultName = "Registro",
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsPlan);
QUORLA_REGISTER_CATALOG_EDITOR(kPlnM);
