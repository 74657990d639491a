// The editor of one registered statement ("Sentencia SQL"): its subject, description
// and SQL text. Only a statement still waiting for approval can be changed; a delete
// shows it read only.
#include "admin/modulecatalog/ScriptText.h"
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"

#include <QPushButton>

#include <memory>

namespace {

const CatalogEditorSpec& eSqlSpec();

class TfrmModuleCatalogESql : public CatalogEditorForm {
public:
    explicit TfrmModuleCatalogESql(QObject* AOwner = nullptr) : CatalogEditorForm(eSqlSpec(), AOwner) { }

protected:
    void afterBuild() override
    {
        FContenido = std::make_unique<ScriptText>(
            *this, QStringLiteral("dbContenido"), QStringLiteral("Sentencia SQL:"), QStringLiteral("Contenido"));
    }
    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        FContenido->load();
        // An approved or executed statement is only shown.
        TClientDataSet* rec = tbRegistro();
        TField* estado = rec->Active() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
        if (FOperacion() == rcMod && (!estado || estado->AsString() != QLatin1String("CA")))
            btAceptar()->setEnabled(false);
    }
    void extraChecks() override { FContenido->require(QStringLiteral("No se ha especificado la Sentencia SQL")); }
    void beforeSave() override { FContenido->store(); }

private:
    std::unique_ptr<ScriptText> FContenido;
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
