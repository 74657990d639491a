#include "payroll/common/EventListKit.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

EventListSpec::~EventListSpec() = default;

namespace {

const QString kAbierta = QStringLiteral("AC");
const QString kCerrada = QStringLiteral("CE");
const QString kNovedadId = QStringLiteral("NovedadId");

TTCPClient& conexion(TTCPClient* ACont)
{
    if (!ACont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *ACont;
}

} // namespace

CellStyle* eventRowStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (estado == kCerrada || estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("State") + estado);
    return nullptr;
}

// ---------------------------------------------------------------- data module

EventData::EventData(QObject* AOwner, const QList<DataSetSpec>& ATable, ImportSpec AImport)
    : ModuleData(AOwner, ATable), FImport(std::move(AImport))
{
    tbCargue = addDataSet({QStringLiteral("tbCargue"), {}, {}, {}});
    tbTrabajo = addDataSet({QStringLiteral("tbTrabajo"), {}, {}, {}});
}

void EventData::IndAnexoBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexosId = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indAnexo && anexosId)
        indAnexo->SetAsInteger(anexosId->AsLargeInt() > 0 ? 1 : 0);
}

ImportResult EventData::CargarNovedades(const QByteArray& ssArchivo)
{
    return ServerImport::run(conexion(svrCont), FImport, ssArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult EventData::PegarNovedadesClipBoard()
{
    return ServerImport::paste(conexion(svrCont), FImport, ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

ImportSpec eventImportSpec(const QString& AMethod)
{
    ImportSpec spec;
    spec.cls = QStringLiteral("TNomina");
    spec.method = AMethod;
    spec.storedOk = QStringLiteral("Se cargaron %1 Novedades correctamente y ");
    spec.storedNone = QStringLiteral("No se cargo ninguna Novedad y ");
    spec.refusedPart = QStringLiteral("se intento cargar %1 Novedad(es) que presenta(n) error(es) al cargue. Desea ver "
                                      "el detalle de las Novedades que no fueron cargados?");
    spec.errorBase = QStringLiteral("Cargue_Registros");
    spec.line = [](const TClientDataSet& rows) {
        const TField* nit = rows.FindField(QStringLiteral("NumeroNit"));
        const TField* error = rows.FindField(QStringLiteral("msgError"));
        return (nit ? nit->AsString() : QString()) + QStringLiteral("  => ") + (error ? error->AsString() : QString());
    };
    // A character the server's code page lacks would arrive as "?": asked first.
    spec.askLossyText = true;
    return spec;
}

CatalogImportSpec eventImportForm(const char* ACaption, const char* ATemplateFile, const char* ATemplateName,
                                  const char* AMethod, const char* AWhat)
{
    const QString what = QString::fromUtf8(AWhat);
    CatalogImportSpec spec;
    spec.caption = QString::fromUtf8(ACaption);
    spec.templateFile = QString::fromUtf8(ATemplateFile);
    spec.templateName = QString::fromUtf8(ATemplateName);
    spec.fileGroup = QStringLiteral("Archivo plano con ") + what + QStringLiteral(" :");
    spec.fileHelp = QStringLiteral("Especifique el archivo plano que contiene ") + what +
                    QStringLiteral(" que desea cargar. Puede descargar la estructura del archivo plano utilizando el "
                                   "enlace \"Descargar estructura del archivo plano\".");
    spec.loadCaption = QStringLiteral("Cargar Novedades");
    spec.clipboardHelp = QStringLiteral("Puede cargar ") + what +
                         QStringLiteral(" directamente del Portapapeles utilizando la técnica de copiar y pegar. Para "
                                        "hacer disponible la opción de \"Pegar Novedades\" utilice primero Ctrl+C en "
                                        "su herramienta (por ejemplo Excel) .");
    spec.pasteCaption = QStringLiteral("Pegar Novedades");
    spec.import = eventImportSpec(QString::fromLatin1(AMethod));
    spec.resultName = QStringLiteral("Novedades");
    spec.fileDialogTitle = QStringLiteral("Buscar archivo plano");
    spec.fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|Valores separados por "
                                     "Comas (*.csv)|*.csv");
    return spec;
}

// ---------------------------------------------------------------- list

EventListForm::EventListForm(const CatalogListSpec& AList, const EventListSpec& AEvents, QObject* AOwner)
    : CatalogListForm(AList, AOwner), FEvents(AEvents), FFind(FSpec.library, AEvents.findClass)
{
}

EventListForm::~EventListForm() = default;

QString EventListForm::estado() const
{
    return hasRow() ? rowValue(QStringLiteral("Estado")) : QString();
}

bool EventListForm::conFila(const QString& AEstado) const
{
    return GridHaveRecords(tvDatos) && hasRow() && (AEstado.isEmpty() || estado() == AEstado);
}

QString EventListForm::metodo(const char* AVerb) const
{
    return QLatin1String(AVerb) + QStringLiteral("Novedad") + FEvents.suffix;
}

void EventListForm::createActions()
{
    const auto make = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                      QString::fromLatin1(image), tag);
    };

    acBuscar = addSearchAction([this] { acBuscarExecute(); });

    acEditar->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && conFila(FEvents.editOnlyOpen ? kAbierta : QString()));
    });
    // Events are voided through the editor, never deleted by it: the third standard
    // action is "Anular", tag 3.
    acAnular = acEliminar;
    acAnular->setObjectName(QStringLiteral("acAnular"));
    acAnular->setText(QStringLiteral("Anular"));
    acAnular->setTag(3);
    const auto abierta = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && conFila(kAbierta)); };
    acAnular->setUpdateHandler(abierta);
    QToolButton* btAnular = tbMenu->findChild<QToolButton*>(QStringLiteral("btEliminar"));
    if (btAnular)
        btAnular->setObjectName(QStringLiteral("btAnular"));

    if (FEvents.deleteDirect) {
        acAnularNov = make("acAnularNov", "Anular la Novedad", "delete", 3);
        acAnularNov->setExecuteHandler([this](Action& a) { openEditor(a.Tag()); });
        acAnularNov->setUpdateHandler(abierta);
        acEliminarNov = make("acEliminarNov", "Eliminar la Novedad", "");
        acEliminarNov->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        acEliminarNov->setExecuteHandler([this](Action&) { acEliminarNovExecute(); });
        acEliminarNov->setUpdateHandler(abierta);
        auto* menu = new QMenu(QStringLiteral("Anular"), this);
        menu->setObjectName(QStringLiteral("mnAnular"));
        menu->addAction(acAnularNov);
        menu->addAction(acEliminarNov);
        if (btAnular) {
            btAnular->setMenu(menu);
            btAnular->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }

    if (FEvents.closeOpen) {
        acCerrarNov = make("acCerrarNov", "Cerrar Novedad", "Book");
        acCerrarNov->setShortcut(QKeySequence(Qt::Key_F2));
        acCerrarNov->setExecuteHandler([this](Action&) { CambiarEstado(true); });
        acCerrarNov->setUpdateHandler(abierta);
        acAbrirNov = make("acAbrirNov", "Abrir Novedad", "unBook");
        acAbrirNov->setShortcut(QKeySequence(Qt::Key_F3));
        acAbrirNov->setExecuteHandler([this](Action&) { CambiarEstado(false); });
        acAbrirNov->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && conFila(kCerrada)); });
        acEstado = new StateToggleAction(QStringLiteral("acEstado"), acCerrarNov, acAbrirNov,
                                         [this] { return estado() == kCerrada; }, this);
        acManager->add(acEstado);
        addBarButton(acEstado, QStringLiteral("btEstado"));
    }

    acImportar = make("acImportar", "Importar Novedades", "");
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
    acPegar = make("acPegar", "Pegar Novedades", "paste");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    // A clipboard that cannot be asked leaves the action as it was.
    acPegar->setUpdateHandler([](Action& a) {
        try {
            a.setEnabled(handlerOrKeptRule(a) && ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });

    acAdjuntar = make("acAdjuntar", "Adjuntar Soporte", "attach");
    acNuevoArc = make("acNuevoArc", "Adjuntar Archivos", "new");
    for (Action* a : {acAdjuntar, acNuevoArc}) {
        a->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        a->setUpdateHandler([this](Action& act) { act.setEnabled(handlerOrKeptRule(act) && conFila()); });
    }
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acImportar);
        tools->addAction(acPegar);
        tools->addAction(acAdjuntar);
    }

    FArchivos = new ListAttachments(
        *this,
        consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la Novedad?"),
                        FileLead::Wide),
        acNuevoArc);
    pnArchivos = FArchivos->panel;
    pnArchivos->setObjectName(QStringLiteral("pnArchivos"));
    pnArchivos->mayChange = [this] { return acNuevo && acNuevo->hasExecuteHandler(); };
}

void EventListForm::afterCreate(StringList&)
{
    FArchivos->connectList();
}

void EventListForm::doUpdateForm(StringList& AParams)
{
    // A reload moves the focused row without hiding the files.
    FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
}

void EventListForm::reload()
{
    StringList none;
    doUpdateForm(none);
}

void EventListForm::acBuscarExecute()
{
    FFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void EventListForm::reemplazarFila()
{
    replaceRow(kNovedadId);
}

void EventListForm::acEliminarNovExecute()
{
    if (!conFila())
        return;
    const QString id = rowValue(kNovedadId);
    const QString texto = QStringLiteral("La Novedad ") + id + QStringLiteral(" será ELIMINADA definitivamente. ") +
                          QStringLiteral("Confirma Eliminar la Novedad ") + id + QStringLiteral("?");
    if (MessageService::instance().messageDlg(texto, mtWarning, mbYes | mbNo, mbNo) != mrYes)
        return;
    {
        TTCPClientCall call(conexion(dmLocal->svrCont), metodo("Eliminar"), QStringLiteral("TNomina"));
        call->AddParam(kNovedadId, id);
        call->getDataSet(dataset(QStringLiteral("tbTrabajo")));
    }
    // The row deleted is the one asked about, wherever the cursor went meanwhile.
    TClientDataSet* rows = tbDatos();
    if (rows->Locate(kNovedadId, id.toInt()))
        rows->Delete();
    tvDatos->refresh();
    updateActions();
}

void EventListForm::CambiarEstado(bool ACerrar)
{
    if (!conFila(ACerrar ? kAbierta : kCerrada))
        return;
    {
        TTCPClientCall call(conexion(dmLocal->svrCont), metodo(ACerrar ? "Cerrar" : "Abrir"), QStringLiteral("TNomina"));
        call->AddParam(kNovedadId, rowValue(kNovedadId));
        // The reply's own row only: a reply without one copies no row an earlier call left.
        takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
    }
    reemplazarFila();
}

void EventListForm::acImportarExecute()
{
    QPointer<EventListForm> self(this);
    OpenNewForm(FSpec.library, FEvents.importClass, nullptr, [self](QObject* s, StringList& r) {
        if (self)
            self->NovedadesFinish(s, r);
    });
}

void EventListForm::acPegarExecute()
{
    auto* dm = qobject_cast<EventData*>(dmLocal);
    if (!dm)
        return;
    const ImportResult r = dm->PegarNovedadesClipBoard();
    if (r.cancelled)
        return;
    StringList results;
    results.addObject(QStringLiteral("Novedades"), dm->tbCargue);
    NovedadesFinish(this, results);
}

void EventListForm::NovedadesFinish(QObject*, StringList& Results)
{
    TClientDataSet* cargue = getClientDataSet(Results, QStringLiteral("Novedades"));
    TClientDataSet* rows = tbDatos();
    if (!cargue || !cargue->Active() || cargue->IsEmpty() || !rows || !rows->Active())
        return;
    rows->DisableControls();
    {
        struct Enable {
            TClientDataSet* ds;
            ~Enable() { ds->EnableControls(); }
        } enable{rows};
        for (cargue->First(); !cargue->Eof(); cargue->Next())
            AppendRecordCDS(cargue, rows);
    }
    tvDatos->refresh();
    updateActions();
}

void EventListForm::acAdjuntarExecute()
{
    if (!conFila())
        return;
    attachSupport(conexion(dmLocal->svrCont), QStringLiteral("ActualizarSoporteNov") + FEvents.suffix,
                  QStringLiteral("TNomina"), kNovedadId);
}

EventListRegistrar::EventListRegistrar(const char* AClassName, const CatalogListSpec& AList, const EventListSpec& AEvents)
{
    const CatalogListSpec* list = &AList;
    const EventListSpec* events = &AEvents;
    const QString name = QString::fromLatin1(AClassName);
    FormRegistry::registerClass(
        name,
        [list, events, name](QObject* owner) -> TfrmBase* {
            auto* form = new EventListForm(*list, *events, owner);
            form->setFormClassName(name);
            return form;
        },
        FormRegistry::originOf(list));
}

// ---------------------------------------------------------------- editors

void applyEventOperation(CatalogEditorForm& AEditor, bool AReadOnlyUnlessOpen)
{
    if (AEditor.FOperacion() == rcAnl) {
        AEditor.setCaption(QStringLiteral("Anular ") + AEditor.spec().caption + QStringLiteral("?"));
        TfrmBase::setControlEnabled(AEditor.tsCaptura(), false);
    }
    TClientDataSet* rec = AEditor.tbRegistro();
    const TField* estado = rec ? rec->FindField(QStringLiteral("Estado")) : nullptr;
    if (AReadOnlyUnlessOpen && estado && !rec->IsEmpty() && estado->AsString() != kAbierta) {
        TfrmBase::setControlEnabled(AEditor.tsCaptura(), false);
        AEditor.btAceptar()->setEnabled(false);
    }
}

CodeCheck eventEmployeeCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbNumeroNit");
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getContratoActivoXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El Número de Identificación especificado no es válido o no tiene un "
                                             "Contrato de Trabajo Vigente")}};
    c.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    return c;
}

void focusEmployeeOr(CatalogEditorForm& AEditor, const QString& AOther)
{
    QWidget* empleado = AEditor.control(QStringLiteral("dbNumeroNit"));
    if (empleado && empleado->isEnabled() && empleado->isVisibleTo(&AEditor))
        empleado->setFocus();
    else if (QWidget* otro = AEditor.control(AOther))
        otro->setFocus();
}
