// "Archivos / Librerias Ondara": the files and libraries the server offers the
// workstations at their update. A record is registered unpublished ("AC", highlighted),
// its content uploaded any number of times, and then published ("CE"): from then on
// every workstation downloads it at its next update, so changing the catalogue needs
// the option "MOD", and publishing asks first.
#include "admin/filesandlibraries/dmFilesAndLibrariesUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QFileInfo>

namespace {

const CatalogDefaults kDefaults{.library = "FILESANDLIBRARIES.BPL", .serverClass = "TConsole", .module = "FILESANDLIBRARIES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

// Unpublished files stand out.
CellStyle* sinPublicar(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("AC"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmFilesAndLibrariesView",
    .caption = "Archivos / Librerias Ondara",
    .editorClass = "TfrmFilesAndLibrariesArch",
    .list = {.method = "getArchivosActualizar", .target = "tbArchivos", .index = "UpdateId"},
    .columns = {{.field = "UpdateId", .caption = "Id", .width = 60, .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NombreUpd", .caption = "Nombre del Archivo", .width = 220},
                {.field = "Carpeta", .caption = "Carpeta", .width = 140},
                {.field = "Descripcion", .caption = "Descripción del Archivo", .width = 360},
                {.field = "Tamano", .caption = "Tamaño", .format = "#,##0;(#,##0);#", .width = 100,
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "FechaIng", .caption = "Fecha Actualización", .format = "dd/mm/yyyy", .width = 120,
                 .align = Qt::AlignCenter},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("UpdateId", "UpdateId", "0")},
    .keyFields = {"UpdateId"},
    .resultName = "Archivo",
    .gates = {{.rule = fixedRule("FILESANDLIBRARIES.BPL", "MOD"),
               .withheld = ActionSet(Act::New | Act::Delete, {"acCargar", "acPublicar"})}},
    .addMenu = true,
    .style = sinPublicar,
    .dataModule = makeFilesAndLibrariesData,
    .hints = {"Nuevo Archivo", "Modificar Archivo", "Eliminar Archivo"},
};

class TfrmFilesAndLibrariesView : public CatalogListForm {
public:
    explicit TfrmFilesAndLibrariesView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}

    Action* acCargar = nullptr;
    Action* acPublicar = nullptr;

protected:
    void createActions() override
    {
        using FormHelpers::addAction;
        acCargar = addAction(*acManager, this, QStringLiteral("acCargar"), QStringLiteral("Cargar Archivo"),
                             QStringLiteral("branch"));
        acCargar->setExecuteHandler([this](Action&) { acCargarExecute(); });
        acPublicar = addAction(*acManager, this, QStringLiteral("acPublicar"), QStringLiteral("Publicar"),
                               QStringLiteral("book"));
        acPublicar->setHint(QStringLiteral("Publicar el Archivo"));
        acPublicar->setExecuteHandler([this](Action&) { acPublicarExecute(); });
        // Only an unpublished file can be deleted, uploaded again or published.
        for (Action* a : {acEliminar, acCargar, acPublicar})
            a->setUpdateHandler([this](Action& act) { act.setEnabled(handlerOrKeptRule(act) && sinPublicarActual()); });
        addBarButton(acCargar, QStringLiteral("btCargar"));
        addBarButton(acPublicar, QStringLiteral("btPublicar"));
    }

    // The highest id is the current row.
    void afterLoad() override
    {
        TClientDataSet* rows = tbDatos();
        if (!rows->Active() || rows->IsEmpty())
            return;
        rows->Last();
        tvDatos->focusRecNo(rows->RecNo());
    }

private:
    bool sinPublicarActual() const
    {
        return GridHaveRecords(tvDatos) && rowValue(QStringLiteral("Estado")) == QLatin1String("AC");
    }

    TdmFilesAndLibraries& dm() const { return *static_cast<TdmFilesAndLibraries*>(dmLocal); }

    // Sends the content of the file the user chooses, which must be the record's file.
    void acCargarExecute()
    {
        if (!hasRow())
            return;
        const QString nombre = rowValue(QStringLiteral("NombreUpd"));
        const int updateId = rowValue(QStringLiteral("UpdateId")).toInt();
        const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Cargar Archivo"), nombre,
                                                                        QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (path.isEmpty())
            return;
        if (QFileInfo(path).fileName().compare(nombre, Qt::CaseInsensitive) != 0)
            throw AppError(QStringLiteral("El archivo especificado no corresponde con el archivo solicitado"));
        {
            TTCPClientCall call(*dm().svrCont, QStringLiteral("setArchivoActualizacion"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("UpdateId"), updateId);
            // Read whole, and refused before anything is sent when the wire would not carry it.
            const auto content = ServerFiles::attachFile(call.client(), path, ServerFiles::AttachNames{.fileName = QString()},
                                                         QString(), FrameLimits::maxStreamBytes());
            takeReplyTable(call.client(), dm().tbTrabajo);
        }
        aplicarFila();
    }

    void acPublicarExecute()
    {
        if (!hasRow())
            return;
        const QString pregunta = QStringLiteral("Confirma Publicar el archivo %1? Las estaciones de trabajo lo descargarán "
                                                "en su próxima actualización.")
                                     .arg(rowValue(QStringLiteral("NombreUpd")));
        if (MessageDlg(pregunta, mtConfirmation, mbYesNo, mbNo) != mrYes)
            return;
        TdmFilesAndLibraries& d = dm();
        CopyRecordCDS(tbDatos(), d.tbArchivo, true);
        d.tbArchivo->Edit();
        d.tbArchivo->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("CE"));
        d.tbArchivo->Post();
        {
            TTCPClientCall call(*d.svrCont, QStringLiteral("ActualizarActualizacion"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Registro"), d.tbArchivo);
            call->AddParam(QStringLiteral("Operacion"), int(rcMod));
            takeReplyTable(call.client(), d.tbTrabajo);
        }
        aplicarFila();
    }

    // The returned record over the list's row of the same id; a reply without it (the
    // work table then closed) changes no row.
    void aplicarFila()
    {
        TClientDataSet* back = dm().tbTrabajo;
        if (back->Active() && !back->IsEmpty())
            UpdateRecordCDS(back, tbDatos(), rcMod, QStringLiteral("UpdateId"));
        tvDatos->viewport()->update();
        updateActions();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFilesAndLibrariesView);
