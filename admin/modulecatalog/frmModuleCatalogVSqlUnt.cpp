// The SQL console ("Consola SQL"): statements registered with a subject and a
// description, approved by someone holding the approval right and then executed by
// the server, whose result rows open in the result form. The client never runs a
// statement itself.
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>

namespace {

const CatalogListSpec& vSqlSpec();

class TfrmModuleCatalogVSql : public CatalogListForm {
public:
    explicit TfrmModuleCatalogVSql(QObject* AOwner = nullptr)
            : CatalogListForm(vSqlSpec(), AOwner),
              FFormFind(kModuleCatalogLibrary, QStringLiteral("TfrmModuleCatalogFSql"))
    {
        // Everything cleared asks for every statement: no search row at all.
        FFormFind.emptyReloads = true;
        FFormFind.emptyLeavesNoRow = true;
    }

    Action* acDuplicar = nullptr;
    Action* acAprobar = nullptr;
    Action* acEjecutar = nullptr;
    QMenu* pmNuevo = nullptr;

    TdmModuleCatalog* data() const { return static_cast<TdmModuleCatalog*>(dmLocal); }

    void acBuscarExecute()
    {
        FFormFind.run(*this, data()->tbParams, [this] {
            StringList none;
            doUpdateForm(none);
        });
    }

    // "Duplicar Sentencia SQL": the focused statement, every field of it, registered anew.
    void acDuplicarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        TdmModuleCatalog* dm = data();
        CopyRecordCDS(tbDatos(), dm->tbRegistro, true);
        // Only this reply's statement is added: a reply without one adds nothing.
        dm->tbTrabajo->Close();
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("ActualizarRegistroSQL"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Registro"), dm->tbRegistro);
            call->AddParam(QStringLiteral("Operacion"), 0);
            call->getDataSet(dm->tbTrabajo, nullptr, QString(), true, true);
        }
        if (dm->tbTrabajo->Active() && !dm->tbTrabajo->IsEmpty())
            UpdateRecordCDS(dm->tbTrabajo, tbDatos(), rcAdd);
        tvDatos->refresh();
        updateActions();
    }

    bool confirmar(const QString& AVerbo)
    {
        return MessageService::instance().messageDlg(
                   AVerbo + QStringLiteral(" la sentencia ") + rowValue(QStringLiteral("Asunto")) + QStringLiteral("?"),
                   mtConfirmation, mbYesNo, mbNo)
            == mrYes;
    }

    void acAprobarExecute()
    {
        if (!GridHaveRecords(tvDatos) || !confirmar(QStringLiteral("Aprobar la ejecución de")))
            return;
        // A reply without the statement changes no row, not even the one approved before.
        data()->tbTrabajo->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AprobarRegistroSQL"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("RegistroId"), rowValue(QStringLiteral("RegistroId")).toInt());
            call->getDataSet(data()->tbTrabajo, nullptr, QString(), true, true);
        }
        replaceRow(QStringLiteral("RegistroId"));
    }

    void acEjecutarExecute()
    {
        if (!GridHaveRecords(tvDatos) || !confirmar(QStringLiteral("Ejecutar")))
            return;
        TdmModuleCatalog* dm = data();
        // The rows shown are this run's only: a reply without "Registros" leaves none, not
        // an earlier run's rows or the statement last duplicated; one without the statement
        // writes no earlier statement over its row.
        dm->tbRegistro->Close();
        dm->tbRegistro->FieldDefs().Clear();
        dm->tbTrabajo->Close();
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("EjecutarRegistroSQL"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("RegistroId"), rowValue(QStringLiteral("RegistroId")).toInt());
            call->getDataSet(dm->tbTrabajo, nullptr, QString(), true, true);
            call->getDataSet(dm->tbRegistro, nullptr, QStringLiteral("Registros"), false, true);
        }
        replaceRow(QStringLiteral("RegistroId"));
        StringList params;
        params.addObject(QStringLiteral("Informe"), dm->tbRegistro);
        OpenNewForm(
            QString::fromLatin1(kModuleCatalogSql), QStringLiteral("TfrmModuleCatalogDSql"), &params, nullptr, true);
    }

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Consola SQL"));
        const auto make = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(
                *acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image));
        };
        const auto hasRow = [this] { return GridHaveRecords(tvDatos); };
        const auto estado
            = [this](const char* code) { return rowValue(QStringLiteral("Estado")) == QLatin1String(code); };

        addSearchAction([this] { acBuscarExecute(); });

        acDuplicar = make("acDuplicar", "Duplicar Sentencia SQL", "copy");
        acDuplicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
        acDuplicar->setExecuteHandler([this](Action&) { acDuplicarExecute(); });
        acDuplicar->setUpdateHandler([hasRow](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow()); });
        if (auto* btNuevo = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acNuevo))) {
            pmNuevo = new QMenu(btNuevo);
            pmNuevo->setObjectName(QStringLiteral("pmNuevo"));
            pmNuevo->addAction(acDuplicar);
            btNuevo->setMenu(pmNuevo);
            btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
        }

        // Only a statement still waiting for approval may be deleted.
        acEliminar->setUpdateHandler(
            [hasRow, estado](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow() && estado("CA")); });

        acAprobar = make("acAprobar", "Aprobar", "tick");
        acAprobar->setExecuteHandler([this](Action&) { acAprobarExecute(); });
        acAprobar->setUpdateHandler(
            [hasRow, estado](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow() && estado("CA")); });
        addBarButton(acAprobar, QStringLiteral("btAprobar"));

        acEjecutar = make("acEjecutar", "Ejecutar", "verify");
        acEjecutar->setShortcut(QKeySequence(Qt::Key_F9));
        acEjecutar->setExecuteHandler([this](Action&) { acEjecutarExecute(); });
        acEjecutar->setUpdateHandler([hasRow, estado](Action& a) { a.setEnabled(hasRow() && estado("AC")); });
        addBarButton(acEjecutar, QStringLiteral("btEjecutar"), false);
    }

private:
    SearchDialogBinding FFormFind;
};

const CatalogListSpec kVSql{
    .formClass = "TfrmModuleCatalogVSql",
    .caption = "Consola SQL",
    .editorClass = "TfrmModuleCatalogESql",
    .list = {.method = "getRegistrosSQL", .params = {{"Params", dataset("tbParams")}}, .target = "tbDetalle"},
    .columns = {{.objectName = "tvDatosRegistroId", .field = "RegistroId", .caption = "Id", .width = 50},
        {.objectName = "tvDatosAsunto", .field = "Asunto", .caption = "Descripción Funcional", .width = 240},
        {.objectName = "tvDatosContenido", .field = "Contenido", .caption = "Sentencia SQL", .width = 300},
        {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Solicitado por", .width = 150},
        {.objectName = "tvDatosFechaIng",
            .field = "FechaIng",
            .caption = "Fecha Solicitud",
            .format = "dd/mm/yyyy hh:nn",
            .width = 110},
        {.objectName = "tvDatosNombreApr", .field = "NombreApr", .caption = "Aprobado Por", .width = 150},
        {.objectName = "tvDatosFechaApr",
            .field = "FechaApr",
            .caption = "Fecha Aprobado",
            .format = "dd/mm/yyyy hh:nn",
            .width = 110},
        {.objectName = "tvDatosFechaEje",
            .field = "FechaEje",
            .caption = "Fecha Ejecución",
            .format = "dd/mm/yyyy hh:nn",
            .width = 110},
        {.objectName = "tvDatosEstado", .field = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("RegistroId", "RegistroId", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Registro",
    // A duplicate registers a statement as "Nuevo" does: it needs the same right.
    .gates = {{.rule = fixedRule(QString::fromLatin1(kModuleCatalogSql), "MOD"),
                  .withheld = ActionSet(Act::New | Act::Delete, {"acDuplicar"})},
        {.rule = fixedRule(QString::fromLatin1(kModuleCatalogSql), "APR"), .withheld = ActionSet(0, {"acAprobar"})}},
    .addMenu = true,
    .excelName = "Consola_SQL",
    .dataModule = makeModuleCatalogData,
};

const CatalogListSpec& vSqlSpec() { return kVSql; }

} // namespace

QUORLA_REGISTER_FORM(TfrmModuleCatalogVSql);
