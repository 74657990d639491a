// The editor of one registered statement ("Sentencia SQL"): its subject, description
// and SQL text. Only a statement still waiting for approval can be changed; a delete
// shows it read only.
#include "admin/modulecatalog/ScriptEditorForm.h"
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QPushButton>

namespace {

const CatalogEditorSpec& eSqlSpec();

class TfrmModuleCatalogESql : public ScriptEditorForm {
public:
    explicit TfrmModuleCatalogESql(QObject* AOwner = nullptr)
            : ScriptEditorForm(eSqlSpec(), QStringLiteral("Contenido"), QStringLiteral("Sentencia SQL:"),
                QStringLiteral("No se ha especificado la Sentencia SQL"), AOwner)
    { }

protected:
    void afterLoad() override
    {
        ScriptEditorForm::afterLoad();
        // An approved or executed statement is only shown.
        TClientDataSet* rec = tbRegistro();
        TField* estado = rec->Active() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
        if (FOperacion() == rcMod && (!estado || estado->AsString() != QLatin1String("CA")))
            btAceptar()->setEnabled(false);
    }
};

const CatalogEditorSpec kESql{
    .formClass = "TfrmModuleCatalogESql",
    .caption = "Sentencia SQL",
    .page = " Sentencia SQL ",
    .dataModule = makeModuleCatalogData,
    .keys = {"RegistroId"},
    .load = {.method = "getRegistroSQL", .params = {ctx("RegistroId")}, .target = "tbRegistro"},
    .fields = {{.objectName = "dbAsunto", .field = "Asunto", .label = "Asunto :"},
        {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .required = {{.objectName = "dbAsunto", .message = "No se ha especificado el Asunto"}},
    .saveMethod = "ActualizarRegistroSQL",
    .resultName = "Registro",
    .gate = fixedRule(QString::fromLatin1(kModuleCatalogSql), "MOD"),
    .gateDisablesPage = true,
};

const CatalogEditorSpec& eSqlSpec() { return kESql; }

} // namespace

QUORLA_REGISTER_FORM(TfrmModuleCatalogESql);
