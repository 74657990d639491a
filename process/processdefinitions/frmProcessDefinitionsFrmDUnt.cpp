#include "process/processdefinitions/frmProcessDefinitionsFrmDUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/ScriptEditorWindow.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "framework/scriptevents/EventsUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptCheck.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/formdesigner/DesignSurface.h"
#include "platform/widgets/formdesigner/ObjectInspector.h"
#include "process/processcontrols/BPMInterfaceUnt.h"
#include "process/processcontrols/ProcessControlsUnt.h"
#include "process/processdefinitions/ProcessScriptText.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The palette: caption, hint and control type code of each entry, in the bar's order.
struct PaletteEntry {
    const char* name;
    const char* caption;
    const char* hint;
    int tipo;
};
const PaletteEntry kPalette[] = {
    {"acEtiqueta", "Etiqueta", "Etiqueta", 1},        {"acTexto", "Texto", "Campo de Texto", 3},
    {"acMemo", "Memo", "Campo Memo", 4},              {"acFecha", "Fecha", "Campo Fecha", 7},
    {"acNumero", "Número", "Campo Numérico", 5},      {"acChequeo", "Chequeo", "Cuadro de Chequeo", 12},
    {"acLista", "Lista", "Lista Desplegable", 9},     {"acBusqueda", "", "Texto con Búsqueda", 18},
    {"acBoton", "Botón", "Boton de Comando", 14},
};

// The alignment entries: horizontal ones, then vertical ones, each with its mode.
struct AlignEntry {
    const char* name;
    const char* caption;
    int horizontal;
    int vertical;
};
const AlignEntry kAlign[] = {
    {"acAlinearIzquierda", "Alinear al lado Izquierdo", 1, 0},
    {"acAlinearDerecha", "Alinear al lado Derecho", 3, 0},
    {"acCentrarHorizontal", "Centrado Horizontalmente", 2, 0},
    {"acAlinearSuperior", "Alinear al margen Superior", 0, 1},
    {"acAlinearInferior", "Alinear al margen Inferior", 0, 3},
    {"acCentrarVertical", "Centrado Verticalmente", 0, 2},
};

IBPMEditable* editable(QWidget* AControl)
{
    return qobject_cast<IBPMEditable*>(AControl);
}

} // namespace

const formdesigner::ComponentRegistry& TfrmProcessDefinitionsFrmD::controlRegistry()
{
    static const formdesigner::ComponentRegistry registry = [] {
        RegisterProcessControls();
        formdesigner::ComponentRegistry r;
        for (const QString& name : ProcessControls::registeredClasses()) {
            formdesigner::ComponentClass c{.name = name,
                                           .create = [name](QWidget* p) { return ProcessControls::createControl(name, p); }};
            QWidget* probe = ProcessControls::createControl(name, nullptr);
            const std::unique_ptr<QWidget> sample(probe);
            if (editable(probe)) {
                // The variable's name and the read-only flag, through IBPMEditable.
                c.settings = {{.name = QStringLiteral("NombreVar"),
                               .get = [](QWidget* w) { return QVariant(editable(w)->getNombreVar()); },
                               .set = [](QWidget* w, const QVariant& v) { editable(w)->setNombreVar(v.toString().trimmed()); }},
                              {.name = QStringLiteral("ReadOnly"), .type = QMetaType::Bool,
                               .get = [](QWidget* w) { return QVariant(editable(w)->getReadOnly()); },
                               .set = [](QWidget* w, const QVariant& v) { editable(w)->setReadOnly(v.toBool()); }}};
                if (name == QLatin1String("TBPMCheckBox"))
                    c.captionProperty = "text";
            } else {
                c.captionProperty = "text";
            }
            if (name == QLatin1String("TBPMLabel"))
                c.defaultSize = QSize(65, 17);
            else if (name == QLatin1String("TBPMButton"))
                c.defaultSize = QSize(75, 25);
            else if (name == QLatin1String("TBPMMemo"))
                c.defaultSize = QSize(185, 89);
            r.add(std::move(c));
        }
        return r;
    }();
    return registry;
}

TfrmProcessDefinitionsFrmD::TfrmProcessDefinitionsFrmD(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmProcessDefinitionsFrmD"));
    setFormClassName(QStringLiteral("TfrmProcessDefinitionsFrmD"));
    setCaption(QStringLiteral("Diseño Formulario"));

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acGuardar = FormHelpers::addAction(*acManager, this, QStringLiteral("acGuardar"), QStringLiteral("Guardar"),
                                       QStringLiteral("save"));
    acGuardar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    acGuardar->setExecuteHandler([this](Action&) { acGuardarExecute(); });
    acCortar = FormHelpers::addAction(*acManager, this, QStringLiteral("acCortar"), QStringLiteral("Cortar"));
    acCortar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    acCopiar = FormHelpers::addAction(*acManager, this, QStringLiteral("acCopiar"), QStringLiteral("Copiar"));
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    acPegar = FormHelpers::addAction(*acManager, this, QStringLiteral("acPegar"), QStringLiteral("Pegar"));
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acEliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEliminar"), QStringLiteral("Eliminar"));
    acEliminar->setToolTip(QStringLiteral("Eliminar Controles"));
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acCortar->setExecuteHandler([this](Action&) { sfFormulario->cutSelection(); });
    acCopiar->setExecuteHandler([this](Action&) { sfFormulario->copySelection(); });
    acPegar->setExecuteHandler([this](Action&) { sfFormulario->paste(); });
    acEliminar->setExecuteHandler([this](Action&) { sfFormulario->deleteSelection(); });
    for (Action* a : {acCortar, acCopiar, acEliminar})
        a->setUpdateHandler([this](Action& self) {
            self.setEnabled(self.hasExecuteHandler() && sfFormulario && !sfFormulario->selection().isEmpty());
        });
    acGuardar->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });

    QList<QAction*> align;
    for (const AlignEntry& e : kAlign) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(e.name), QString::fromUtf8(e.caption), QString(),
                                           e.horizontal ? e.horizontal : e.vertical);
        const int h = e.horizontal, v = e.vertical;
        a->setExecuteHandler([this, h, v](Action&) { sfFormulario->alignSelected(h, v); });
        a->setUpdateHandler([this](Action& self) { self.setEnabled(sfFormulario && sfFormulario->selection().size() > 1); });
        align << a;
        if (e.horizontal == 2)
            align << nullptr;
    }

    bmMenu = new ToolBar(this, QStringLiteral("bmMenu"));
    bmMenu->setWindowTitle(QStringLiteral("Menú"));
    bmMenu->addActionButton(acGuardar)->setObjectName(QStringLiteral("btGuardar"));
    bmMenu->addSeparator();
    FormHelpers::addMenuButton(bmMenu, QStringLiteral("btEdicion"), QStringLiteral("Edición"),
                               {acCortar, acCopiar, acPegar, nullptr, acEliminar});
    bmMenu->addSeparator();
    FormHelpers::addMenuButton(bmMenu, QStringLiteral("btAlineacion"), QStringLiteral("Alineación"), align);
    bmMenu->addSeparator();
    for (const PaletteEntry& e : kPalette) {
        const QString caption = QString::fromUtf8(e.caption);
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(e.name),
                                           caption.isEmpty() ? QString::fromUtf8(e.hint) : caption, QString(), e.tipo);
        a->setToolTip(QString::fromUtf8(e.hint));
        a->setExecuteHandler([this](Action& self) {
            paletteClick(self.Tag(), QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
        });
        bmMenu->addActionButton(a)->setObjectName(QStringLiteral("bt") + QLatin1String(e.name).mid(2));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bmMenu);
    auto* split = new QSplitter(this);
    split->setObjectName(QStringLiteral("spDiseno"));
    layout->addWidget(split, 1);

    pcFormulario = new PageControl(split, QStringLiteral("pcFormulario"));
    tsFormulario = pcFormulario->addSheet(QStringLiteral("tsFormulario"), QStringLiteral("Formulario"));
    sfFormulario = new formdesigner::DesignSurface(controlRegistry(), tsFormulario);
    QFont verdana(QStringLiteral("Verdana"));
    sfFormulario->setFont(verdana);
    auto* formLayout = new QVBoxLayout(tsFormulario);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(sfFormulario);

    tsCodigo = pcFormulario->addSheet(QStringLiteral("tsCodigo"), QStringLiteral("Código"));
    auto* codeLayout = new QVBoxLayout(tsCodigo);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(0);
    bmCodigo = new ToolBar(tsCodigo, QStringLiteral("bmCodigo"));
    acValidar = FormHelpers::addAction(*acManager, this, QStringLiteral("acValidar"), QStringLiteral("Validar"),
                                       QStringLiteral("verify"));
    acValidar->setExecuteHandler([this](Action&) { acValidarExecute(); });
    bmCodigo->addActionButton(acValidar)->setObjectName(QStringLiteral("btValidar"));
    codeLayout->addWidget(bmCodigo);
    fsFormula = new CodeEditor(tsCodigo, QStringLiteral("fsFormula"));
    fsFormula->setKeywords(script::reservedWords());
    setPlainEditorLook(*fsFormula, *this);
    codeLayout->addWidget(fsFormula, 1);

    auto* pcInspector = new PageControl(split, QStringLiteral("pcInspector"));
    TabSheet* tsInspector = pcInspector->addSheet(QStringLiteral("tsInspector"), QStringLiteral("Inspector"));
    pcInspector->setTabsVisible(false);
    auto* inspectorLayout = new QVBoxLayout(tsInspector);
    inspectorLayout->setContentsMargins(0, 0, 0, 0);
    Inspector = new formdesigner::ObjectInspector(tsInspector);
    Inspector->setSurface(sfFormulario);
    inspectorLayout->addWidget(Inspector);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    connect(sfFormulario, &formdesigner::DesignSurface::selectionChanged, this, [this] { acManager->updateNow(); });
}

TfrmProcessDefinitionsFrmD::~TfrmProcessDefinitionsFrmD()
{
    // The designer goes off before the window's parts go.
    if (sfFormulario) {
        disconnect(sfFormulario, nullptr, this, nullptr);
        sfFormulario->setActive(false);
    }
}

void TfrmProcessDefinitionsFrmD::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el diseño del formulario."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages) {
        bmMenu->setImages(dm->ilImages);
        bmCodigo->setImages(dm->ilImages);
    }
    dmLocal = new TdmProcessDefinitions(this);
    dmLocal->setObjectName(QStringLiteral("dmLocal"));
    AddMenu(bmMenu);
    dmLocal->setConexion(*dm, true);
    dmPrint = new TdmPrint(this);
    dmPrint->setObjectName(QStringLiteral("dmPrint"));
    // The lookups are made for the scripts and never switched on here.
    FFindCont = new TFindCont5(this, dmLocal->svrFind);
    FFindCont->setObjectName(QStringLiteral("FFindCont"));
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setObjectName(QStringLiteral("FFindHosp"));
    // A form shared by every user of the process: only a designer stores it.
    applyOptionGates(*acManager, *dm, QString::fromLatin1(kProcessDefinitionsLibrary),
                     {{QStringLiteral("DSG"), {QStringLiteral("acGuardar")}}});
    FProcesoId = StrToIntDef(AParams.values(QStringLiteral("ProcesoId")), 0);
    FVersionId = StrToIntDef(AParams.values(QStringLiteral("VersionId")), 0);
    FFormaId = StrToIntDef(AParams.values(QStringLiteral("FormaId")), 0);
    cargarForma();
    setCaption(QStringLiteral("Formulario"));
    acManager->updateNow();
}

void TfrmProcessDefinitionsFrmD::cargarForma()
{
    QByteArray formulario, rutina;
    {
        QBuffer fStream(&formulario), rStream(&rutina);
        fStream.open(QIODevice::WriteOnly);
        rStream.open(QIODevice::WriteOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormaProceso"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->AddParam(QStringLiteral("FormaId"), FFormaId);
        call->getDataSet(dmLocal->tbProceso, nullptr, QStringLiteral("Proceso"), true);
        call->getStream(fStream, QStringLiteral("Formulario"));
        call->getStream(rStream, QStringLiteral("Rutina"));
    }
    fsFormula->setLines(processscript::linesFromStored(rutina));
    auto* forma = new QWidget;
    forma->setObjectName(QStringLiteral("frmForma"));
    FForma = forma;
    sfFormulario->setRoot(forma);
    if (!formulario.isEmpty()) {
        // A stored form of another format stops here: nothing opens over it, so it is
        // never saved back over.
        formdesigner::FormDocument doc;
        try {
            doc = formdesigner::FormDocument::read(formulario);
        } catch (const AppError& e) {
            throw AppError(e.message() + QStringLiteral("\nEl formulario no se abre y lo guardado queda como está."));
        }
        sfFormulario->loadDocument(doc);
    }
    FForma->setObjectName(QStringLiteral("frmForma"));
    sfFormulario->setActive(true);
    sfFormulario->setModified(false);
}

void TfrmProcessDefinitionsFrmD::paletteClick(int ATipo, bool AShift)
{
    const QMetaObject* cls = TdmProcessDefinitions::getControlClass(ATipo);
    sfFormulario->setComponentClass(cls ? QLatin1String(cls->className()) : QString());
    sfFormulario->setMultiCreate(cls && AShift);
}

QString TfrmProcessDefinitionsFrmD::getVariablesForm() const
{
    QStringList names;
    for (QWidget* w : sfFormulario->controls())
        if (IBPMEditable* e = editable(w))
            names << e->getNombreVar();
    return names.join(QLatin1Char(','));
}

void TfrmProcessDefinitionsFrmD::acGuardarExecute()
{
    const QStringList lines = fsFormula->lines();
    if (!processscript::checkStorable(*fsFormula, lines)) {
        pcFormulario->setActivePage(tsCodigo);
        return;
    }
    QByteArray formulario = sfFormulario->saveToBytes();
    QByteArray rutina = processscript::storedBytes(lines);
    const QString variables = getVariablesForm();
    {
        QBuffer fStream(&formulario), rStream(&rutina);
        fStream.open(QIODevice::ReadOnly);
        rStream.open(QIODevice::ReadOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarFormProceso"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->AddParam(QStringLiteral("FormaId"), FFormaId);
        call->AddParam(QStringLiteral("Formulario"), &fStream);
        call->AddParam(QStringLiteral("Rutina"), &rStream);
        call->AddParam(QStringLiteral("Variables"), variables);
        call->ExecuteUpdate();
    }
    sfFormulario->setModified(false);
}

void TfrmProcessDefinitionsFrmD::acValidarExecute()
{
    // A fresh engine per check, freed after it: the clicks it binds go with it, so the
    // designed controls never run a script function here; the check only compiles.
    auto FScript = std::make_unique<TQLScript>();
    FScript->prepararScript();
    FScript->AsignarConexion(dmLocal->svrCont);
    FScript->AsignarBusqueda(FFindCont, FFindHosp);
    FScript->AgregarComponentes(dmLocal);
    FScript->AgregarComponentes(dmPrint);
    FScript->addObject(QStringLiteral("FindCont"), FFindCont);
    FScript->addObject(QStringLiteral("FindHosp"), FFindHosp);
    FScript->AgregarControlsScript(FForma);
    FScript->AsignarEventos(FForma, StringList(sfFormulario->eventBindings()));
    FScript->setLines(fsFormula->lines());
    processscript::showCheck(*fsFormula, script::checkCompiles(*FScript));
}

void TfrmProcessDefinitionsFrmD::DoClose(TCloseAction& Action)
{
    // Nothing is saved on closing and nothing asks.
    sfFormulario->setActive(false);
    TfrmBase::DoClose(Action);
}

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsFrmD);
