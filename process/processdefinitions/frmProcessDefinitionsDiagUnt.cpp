#include "process/processdefinitions/frmProcessDefinitionsDiagUnt.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/diagram/BlockKinds.h"
#include "platform/widgets/diagram/DiagramItems.h"
#include "process/processdefinitions/ProcessLoopAnalysis.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPointer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

using diagram::Connector;
using diagram::Shape;
using diagram::ShapeKind;

namespace {

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsDiag);

// The properties dialog of each kind of element (the role band is not in the palette).
const char* editorOf(int ACode)
{
    switch (ACode) {
    case 3: return "TfrmProcessDefinitionsInic";
    case 1: return "TfrmProcessDefinitionsActv";
    case 8: return "TfrmProcessDefinitionsSubp";
    case 2: return "TfrmProcessDefinitionsRela";
    case 6:
    case 7:
    case 10:
    case 14: return nullptr;
    default: return diagram::blockKind(ACode) ? "TfrmProcessDefinitionsObjt" : nullptr;
    }
}

constexpr int kConnector = diagram::kBlockConnector;

void setField(TClientDataSet* ADs, const char* AName, const QVariant& AValue)
{
    if (TField* f = ADs->FindField(QString::fromLatin1(AName)))
        f->SetValue(AValue);
}

QString lineName(int AId) { return QStringLiteral("L%1").arg(AId); }

// The highest value of an integer field (0 for an empty or fieldless table).
int highest(TClientDataSet* ADs, const char* AField)
{
    int top = 0;
    if (!ADs->Active() || !ADs->FindField(QString::fromLatin1(AField)))
        return 0;
    FormHelpers::forEachRow(*ADs, [&] { top = std::max(top, ADs->FieldByName(QString::fromLatin1(AField))->AsInteger()); });
    return top;
}

} // namespace

TfrmProcessDefinitionsDiag::TfrmProcessDefinitionsDiag(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmProcessDefinitionsDiag"));
    setCaption(QStringLiteral("Diagrama"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Diagrama"));
    v->addWidget(tbMenu);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    v->addLayout(h, 1);
    nbPaleta = new QToolBox(this);
    nbPaleta->setObjectName(QStringLiteral("nbPaleta"));
    nbPaleta->setFixedWidth(170);
    h->addWidget(nbPaleta);
    dgDiagrama = new FlowChartView(this, QStringLiteral("dgDiagrama"));
    h->addWidget(dgDiagrama, 1);
    buildActions();
    applyCanvasSettings();
}

diagram::FlowChart& TfrmProcessDefinitionsDiag::chart()
{
    return dgDiagrama->chart();
}

void TfrmProcessDefinitionsDiag::buildActions()
{
    // The palette: one handler for every entry, the kind in the action's tag.
    const auto pick = [this](Action& act) { PaletteExecute(act); };
    diagram::addPaletteGroup(*nbPaleta, "nbDiagrama", QStringLiteral("Diagrama"), {3, 1, 13, 8, 4, 2, 6, 7, 5}, *acManager,
                             this, pick);
    diagram::addPaletteGroup(*nbPaleta, "nbDiseno", QStringLiteral("Diseño"), {9, 11, 15, 16, 17, 18, 19, 20}, *acManager,
                             this, pick);

    const auto add = [this](const char* name, const char* caption, const char* image, std::function<void()> run,
                            QKeySequence key = {}) {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                           QString::fromLatin1(image), 0);
        a->setExecuteHandler([run = std::move(run)](Action&) { run(); });
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        return a;
    };
    diagram::FlowChart& fc = chart();
    const auto when = [](std::function<bool()> AWhen) {
        return [w = std::move(AWhen)](Action& a) { a.setEnabled(a.hasExecuteHandler() && w()); };
    };
    const auto selected = [&fc] { return fc.selectedShapes().size() + fc.selectedConnectors().size(); };
    acGuardar = add("acGuardar", "Guardar", "save", [this] { acGuardarExecute(); }, QKeySequence(Qt::CTRL | Qt::Key_G));
    acPropiedades = add("acPropiedades", "Propiedades", "tools", [this] { acPropiedadesExecute(); }, QKeySequence(Qt::Key_F11));
    acEliminar = add("acEliminar", "Eliminar", "delete", [this] { acEliminarExecute(); }, QKeySequence(Qt::Key_Delete));
    acEliminar->setUpdateHandler(when([selected] { return selected() > 0; }));
    acPropiedades->setUpdateHandler(when([selected] { return selected() == 1; }));
    Action* acCortar = add("acCortar", "Cortar", "cut", [this] { acCortarExecute(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
    Action* acCopiar = add("acCopiar", "Copiar", "copy", [this] { acCopiarExecute(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
    Action* acPegar = add("acPegar", "Pegar", "paste", [this] { acPegarExecute(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
    acCortar->setUpdateHandler(when([selected] { return selected() > 0; }));
    acCopiar->setUpdateHandler(when([selected] { return selected() > 0; }));
    Action* acCopiarFormato = add("acCopiarFormato", "Copiar Formato", "", [this] { acCopiarFormatoExecute(); });
    Action* acPegarFormato = add("acPegarFormato", "Pegar Formato", "", [this] { acPegarFormatoExecute(); });
    acCopiarFormato->setUpdateHandler(when([selected] { return selected() == 1; }));
    acPegarFormato->setUpdateHandler(when([this] { return FObjeto_Copy.has_value(); }));

    using A = diagram::FlowChart::Align;
    const auto align = [this](A how) {
        return [this, how] {
            chart().align(how);
            changed();
        };
    };
    QList<QAction*> alignment;
    for (const diagram::AlignStep& al : diagram::kAlignSteps) {
        Action* a = add(al.action, al.caption, "", align(al.how));
        a->setUpdateHandler(when([&fc] { return fc.selectedShapes().size() > 1; }));
        alignment << a;
    }
    Action* acTraerFrente = add("acTraerFrente", "Traer al Frente", "", [this] {
        chart().bringToFront();
        changed();
    });
    Action* acEnviarAtras = add("acEnviarAtras", "Enviar Atrás", "", [this] {
        chart().sendToBack();
        changed();
    });
    for (Action* a : {acTraerFrente, acEnviarAtras})
        a->setUpdateHandler(when([&fc] { return !fc.selectedShapes().empty(); }));
    alignment << nullptr << acTraerFrente << acEnviarAtras;

    acDisenoBlock = add("acDisenoBlock", "Diseño", "", [this] { acDisenoBlockExecute(); });
    acDisenoBlock->setUpdateHandler(when([selected] { return selected() > 0; }));
    // Both turn the selected blocks back by 90 degrees.
    Action* acGirarIzquierda = add("acGirarIzquierda", "Girar 90º Izquierda", "", [this] { acGirarExecute(-90); });
    Action* acGirarDerecha = add("acGirarDerecha", "Girar 90º Derecha", "", [this] { acGirarExecute(-90); });
    for (Action* a : {acGirarIzquierda, acGirarDerecha})
        a->setUpdateHandler(when([&fc] { return !fc.selectedShapes().empty(); }));

    tbMenu->addActionButton(acGuardar)->setObjectName(QStringLiteral("btGuardar"));
    tbMenu->addActionButton(acPropiedades)->setObjectName(QStringLiteral("btPropiedades"));
    tbMenu->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
    tbMenu->addSeparator();
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btEdicion"), QStringLiteral("Edición"),
                               {acCortar, acCopiar, acPegar, nullptr, acCopiarFormato, acPegarFormato});
    tbMenu->addSeparator();
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btAlineacion"), QStringLiteral("Alineación"), alignment);
    Action* acFuente = add("acFuente", "Fuente", "font", [this] { acFuenteExecute(); });
    acFuente->setUpdateHandler(when([selected] { return selected() > 0; }));
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btObjeto"), QStringLiteral("Objeto"),
                               {acDisenoBlock, acFuente, nullptr, acGirarIzquierda, acGirarDerecha});

    dgDiagrama->OnSelectionChange = [this] { acManager->updateNow(); };
    dgDiagrama->OnChange = [this] { acManager->updateNow(); };
    dgDiagrama->OnDoubleClick = [this] { acPropiedades->execute(); };
    dgDiagrama->OnRemove = [this](const diagram::FlowChart::Removed& r) { EliminarObjetos(r); };
    dgDiagrama->OnInsertAt = [this](const QPointF& p) {
        if (Curr_Action)
            insertAt(Curr_Action->Tag(), p);
    };
}

void TfrmProcessDefinitionsDiag::applyCanvasSettings()
{
    // White, no border, a solid line grid of 8 in a pale blue (snapping off), at 100 %.
    dgDiagrama->setBackgroundBrush(Qt::white);
    dgDiagrama->setFrameShape(QFrame::NoFrame);
    dgDiagrama->setGrid(8, QColor(0xef, 0xef, 0xff));
    dgDiagrama->setSnapToGrid(false);
    dgDiagrama->setZoom(1.0);
    // Both rulers in centimetres of 5 divisions on the grid's pale blue, the mouse's
    // position marked on them.
    Ruler::Style rulers = Ruler::centimetres(5);
    rulers.Background = QColor(239, 239, 255);
    dgDiagrama->setRulers(rulers);
    dgDiagrama->setCrossIndicators(true);
    // A Letter page upright with margins of an inch; the drawing may go beyond it.
    dgDiagrama->setPage(DiagramView::Page{QPageSize::Letter, QPageLayout::Portrait, QMarginsF(25.4, 25.4, 25.4, 25.4)});
}

void TfrmProcessDefinitionsDiag::doCreateForm(StringList& AParams)
{
    TfrmBase::doCreateForm(AParams);
    TdmBase* session = dmData();
    dmLocal = new TdmProcessDefinitions(this);
    if (session)
        dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FormHelpers::setActionImages(session, *acManager);
    AddMenu(tbMenu);
    FProcesoId = AParams.values(QStringLiteral("ProcesoId")).trimmed().toInt();
    FVersionId = AParams.values(QStringLiteral("VersionId")).trimmed().toInt();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiagramaProceso"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->getStream(buffer, QStringLiteral("Diagrama"), true);
        call->getDataSet(dmLocal->tbProceso, nullptr, QStringLiteral("Proceso"), false);
        call->getDataSet(dmLocal->tbObjetos, nullptr, QStringLiteral("Objetos"), false);
        call->getDataSet(dmLocal->tbRelaciones, nullptr, QStringLiteral("Relaciones"), false);
    }
    // A reply without the tables leaves them with the fields the designer writes.
    if (!dmLocal->tbObjetos->Active() || dmLocal->tbObjetos->FieldCount() == 0)
        TdmProcessDefinitions::CrearTablaObjetos(*dmLocal->tbObjetos);
    if (!dmLocal->tbRelaciones->Active() || dmLocal->tbRelaciones->FieldCount() == 0)
        TdmProcessDefinitions::CrearTablaRelaciones(*dmLocal->tbRelaciones);
    chart().clear();
    if (!bytes.isEmpty()) {
        try {
            chart().setDiagram(diagram::loadDiagram(bytes));
        } catch (const AppError& e) {
            // Kept on the server as it is until the user says it may be replaced.
            FStoredUnreadable = true;
            MessageService::instance().showMessage(
                QStringLiteral("El diagrama guardado de este proceso no se puede mostrar (%1); se abre vacío y no se "
                               "reemplazará sin su confirmación.")
                    .arg(e.message()));
        }
    }
    // New ids follow the highest loaded; a drawing holding higher ids than its tables
    // (kept apart on the server) never has an id given twice.
    FLast_ObjetoId = highest(dmLocal->tbObjetos, "ObjetoId");
    FLast_Relacion = highest(dmLocal->tbRelaciones, "RelacionId");
    for (const Shape& s : chart().diagram().Shapes)
        FLast_ObjetoId = std::max(FLast_ObjetoId, s.Id);
    for (const Connector& c : chart().diagram().Connectors)
        FLast_Relacion = std::max(FLast_Relacion, c.Id);
    dmLocal->tbObjetos->SetIndexFieldNames(QStringLiteral("ObjetoId"));
    dmLocal->tbRelaciones->SetIndexFieldNames(QStringLiteral("RelacionId"));
    setCaption(QStringLiteral("Diagrama ") + FormHelpers::fieldText(dmLocal->tbProceso, QStringLiteral("CodigoProc")));
    dgDiagrama->refresh();
    acManager->updateNow();
}

void TfrmProcessDefinitionsDiag::acFuenteExecute()
{
    diagram::FlowChart& fc = chart();
    if (!fc.hasSelection())
        return;
    const diagram::ShapeFont current = fc.selectionFont();
    QFont font = diagram::qtFont(current, dgDiagrama->font());
    QColor color = current.Color;
    if (!FontDialogService::instance().getFontColor(font, color, this, QStringLiteral("Fuente")))
        return;
    fc.setSelectedFont(diagram::shapeFont(font, color));
    changed();
}

void TfrmProcessDefinitionsDiag::changed()
{
    dgDiagrama->refresh();
    acManager->updateNow();
}

// ---------------------------------------------------------------- inserting

void TfrmProcessDefinitionsDiag::PaletteExecute(Action& AAction)
{
    Curr_Action = &AAction;
    if (diagram::blockKind(AAction.Tag()))
        dgDiagrama->startInsert();
}

void TfrmProcessDefinitionsDiag::insertAt(int AKind, const QPointF& APoint)
{
    if (!diagram::blockKind(AKind))
        return;
    diagram::FlowChart& fc = chart();
    if (AKind == kConnector) {
        // From the block under the point (one that takes connectors), its end loose beside.
        int from = 0;
        for (auto it = fc.diagram().Shapes.rbegin(); it != fc.diagram().Shapes.rend(); ++it)
            if (it->Rect.contains(APoint) && it->Look.LinkPoints) {
                from = it->Id;
                break;
            }
        Connector& c = fc.addConnection(APoint, APoint + QPointF(120, 0), diagram::ArrowKind::Filled);
        c.From = from;
        diagram::formatLink(c);
        AgregarLineaObjetos(c);
        changed();
        return;
    }
    const diagram::ShapeFont text{font().family(), font().pointSize() > 0 ? font().pointSize() : 9, false, false, false,
                                  palette().color(QPalette::WindowText)};
    Shape& s = fc.addShape(QRectF(APoint, QSizeF(1, 1)));
    const int id = s.Id;
    const int z = s.ZOrder;
    s = diagram::newBlock(AKind, APoint, text);
    s.Id = id;
    s.ZOrder = z;
    AgregarBloqueObjetos(s);
    changed();
}

// ---------------------------------------------------------------- the tables

void TfrmProcessDefinitionsDiag::AgregarBloqueObjetos(Shape& ABlock)
{
    // The block takes the next id: its name is "A" + that id.
    const int oldId = ABlock.Id;
    ABlock.Id = ++FLast_ObjetoId;
    if (oldId != ABlock.Id) {
        diagram::FlowChart& fc = chart();
        const bool wasSelected = fc.isShapeSelected(oldId);
        for (Connector& c : fc.diagram().Connectors) {
            if (c.From == oldId)
                c.From = ABlock.Id;
            if (c.To == oldId)
                c.To = ABlock.Id;
        }
        if (wasSelected)
            fc.selectShape(ABlock.Id);
    }
    TClientDataSet* t = dmLocal->tbObjetos;
    t->Append();
    setField(t, "ProcesoId", FProcesoId);
    setField(t, "VersionId", FVersionId);
    setField(t, "ObjetoId", ABlock.Id);
    setField(t, "TipoObjeto", ABlock.Look.Tag);
    setField(t, "NombreObjt", ABlock.Text);
    setField(t, "NombreCorto", ABlock.Text);
    setField(t, "Descripcion", QString());
    for (const char* f : {"OrdenId", "TiempoDia", "TiempoHor", "TiempoMin", "EjecutaId"})
        setField(t, f, 0);
    setField(t, "TipoEjeId", QStringLiteral("E"));
    setField(t, "Notificar", QStringLiteral("N"));
    t->Post();
}

void TfrmProcessDefinitionsDiag::AgregarLineaObjetos(Connector& ALine)
{
    const int oldId = ALine.Id;
    ALine.Id = ++FLast_Relacion;
    if (oldId != ALine.Id && chart().isConnectorSelected(oldId))
        chart().selectConnector(ALine.Id);
    TClientDataSet* t = dmLocal->tbRelaciones;
    t->Append();
    setField(t, "ProcesoId", FProcesoId);
    setField(t, "VersionId", FVersionId);
    setField(t, "RelacionId", ALine.Id);
    setField(t, "NombreRel", lineName(ALine.Id));
    setField(t, "Descripcion", QString());
    for (const char* f : {"Origen", "Destino", "Iteraciones"})
        setField(t, f, 0);
    setField(t, "Condicion", QString());
    t->Post();
}

void TfrmProcessDefinitionsDiag::EliminarObjetos(const diagram::FlowChart::Removed& ARemoved)
{
    for (int id : ARemoved.shapes)
        if (dmLocal->tbObjetos->Locate(QStringLiteral("ObjetoId"), id))
            dmLocal->tbObjetos->Delete();
    for (int id : ARemoved.connectors)
        if (dmLocal->tbRelaciones->Locate(QStringLiteral("RelacionId"), id))
            dmLocal->tbRelaciones->Delete();
    // The copied format goes with its block.
    if (FObjeto_Copy && FObjeto_CopyIsBlock &&
        std::find(ARemoved.shapes.begin(), ARemoved.shapes.end(), *FObjeto_Copy) != ARemoved.shapes.end())
        FObjeto_Copy.reset();
    acManager->updateNow();
}

void TfrmProcessDefinitionsDiag::AnalizarRelacionesCiclos()
{
    const diagram::Diagram& d = chart().diagram();
    std::vector<processloops::Block> blocks;
    for (const Shape& s : d.Shapes)
        blocks.push_back({s.Id, s.Look.Tag});
    std::vector<processloops::Link> links;
    for (const Connector& c : d.Connectors)
        links.push_back({c.Id, c.From, c.To, c.StartLink});
    const std::optional<processloops::Result> found = processloops::analyze(blocks, links);
    if (!found)
        return;
    TClientDataSet* t = dmLocal->tbRelaciones;
    if (!t->FindField(QStringLiteral("IndRepetir")))
        return;
    FormHelpers::forEachRow(*t, [t] {
        t->Edit();
        t->FieldByName(QStringLiteral("IndRepetir"))->SetAsString(QStringLiteral("N"));
        t->Post();
    });
    for (int id : found->loops)
        if (t->Locate(QStringLiteral("RelacionId"), id)) {
            t->Edit();
            t->FieldByName(QStringLiteral("IndRepetir"))->SetAsString(QStringLiteral("S"));
            t->Post();
        }
}

void TfrmProcessDefinitionsDiag::AnalizarBloqueRelacion()
{
    TClientDataSet* t = dmLocal->tbRelaciones;
    const diagram::Diagram& d = chart().diagram();
    // Every connector drawn needs its row: one without it is shown selected.
    for (const Connector& c : d.Connectors)
        if (!t->Locate(QStringLiteral("RelacionId"), c.Id)) {
            const int id = c.Id;
            chart().clearSelection();
            chart().selectConnector(id);
            changed();
            throw AppError(QStringLiteral("Se encontro inconsistencia con el conector %1. Se encuentra en el diagrama pero "
                                          "no se tiene información del conector")
                               .arg(lineName(id)));
        }
    for (t->First(); !t->Eof(); t->Next()) {
        const int id = t->FieldByName(QStringLiteral("RelacionId"))->AsInteger();
        if (TField* name = t->FindField(QStringLiteral("NombreRel")); name && name->AsString().isEmpty()) {
            t->Edit();
            name->SetAsString(QStringLiteral("."));
            t->Post();
        }
        const Connector* line = nullptr;
        for (const Connector& c : d.Connectors)
            if (c.Id == id)
                line = &c;
        if (!line)
            throw AppError(QStringLiteral("Se encontro inconsistencia con el conector %1. El conector no se encuentra en el diagrama")
                               .arg(id));
        if (line->From == 0 || line->To == 0 || !d.shape(line->From) || !d.shape(line->To))
            throw AppError(QStringLiteral("Se encontro inconsistencia con el conector %1.  El conector no tiene Actividad "
                                          "Inicial / Actividad Final")
                               .arg(lineName(id)));
        t->Edit();
        setField(t, "Origen", line->From);
        setField(t, "Destino", line->To);
        t->Post();
    }
}

void TfrmProcessDefinitionsDiag::acGuardarExecute()
{
    if (FStoredUnreadable &&
        MessageService::instance().messageDlg(
            QStringLiteral("El diagrama guardado de este proceso no se pudo leer. ¿Desea reemplazarlo con el que se muestra?"),
            mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    AnalizarRelacionesCiclos();
    AnalizarBloqueRelacion();
    QByteArray bytes = diagram::saveDiagram(chart().diagram());
    if (bytes.size() > FrameLimits::maxStreamBytes())
        throw AppError(QStringLiteral("El diagrama es demasiado grande para enviarlo al servidor"));
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarDiagramaProceso"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->AddParam(QStringLiteral("Diagrama"), &stream);
        call->AddParam(QStringLiteral("Objetos"), dmLocal->tbObjetos);
        call->AddParam(QStringLiteral("Relaciones"), dmLocal->tbRelaciones);
        call->ExecuteUpdate();
    }
    FStoredUnreadable = false;
}

// ---------------------------------------------------------------- properties

void TfrmProcessDefinitionsDiag::acPropiedadesExecute()
{
    diagram::FlowChart& fc = chart();
    if (fc.selectedShapes().size() + fc.selectedConnectors().size() != 1)
        return;
    if (Shape* s = fc.currentShape()) {
        if (AbrirPropiedadesObj(*s))
            changed();
    } else if (Connector* c = fc.currentConnector()) {
        if (AbrirPropiedadesLin(*c))
            changed();
    }
}

bool TfrmProcessDefinitionsDiag::AbrirPropiedadesObj(Shape& ABlock)
{
    const char* editor = editorOf(ABlock.Look.Tag);
    if (!editor || ABlock.Look.Tag == kConnector)
        return false;
    TClientDataSet* t = dmLocal->tbObjetos;
    const int id = ABlock.Id;
    if (!t->Locate(QStringLiteral("ProcesoId;VersionId;ObjetoId"), QVariantList{FProcesoId, FVersionId, id}))
        throw AppError(QStringLiteral("Error Interno. No es posible identificar el objeto seleccionado"));
    StringList params;
    params.add(QStringLiteral("Operacion=1"));
    params.add(QStringLiteral("ProcesoId=%1").arg(FProcesoId));
    params.add(QStringLiteral("VersionId=%1").arg(FVersionId));
    params.add(QStringLiteral("ObjetoId=%1").arg(id));
    params.addObject(QStringLiteral("Objeto"), t);
    QPointer<TfrmProcessDefinitionsDiag> self(this);
    const int result = FormHelpers::showModalForm(*this, QString::fromLatin1(kProcessDefinitionsLibrary),
                                                  QString::fromLatin1(editor), params, [t](StringList& r) {
                                                      UpdateRecordEdit(t, r, QStringLiteral("Objeto"), rcMod);
                                                  });
    if (!self || result != mrOk)
        return false;
    if (Shape* now = chart().shape(id))
        now->Text = FormHelpers::fieldText(t, QStringLiteral("NombreObjt"));
    t->Last();
    return true;
}

bool TfrmProcessDefinitionsDiag::AbrirPropiedadesLin(Connector& ALine)
{
    TClientDataSet* t = dmLocal->tbRelaciones;
    const int id = ALine.Id;
    if (!t->Locate(QStringLiteral("ProcesoId;VersionId;RelacionId"), QVariantList{FProcesoId, FVersionId, id}))
        throw AppError(QStringLiteral("Error Interno. No es posible identificar el objeto seleccionado"));
    StringList params;
    params.add(QStringLiteral("Operacion=1"));
    params.add(QStringLiteral("ProcesoId=%1").arg(FProcesoId));
    params.add(QStringLiteral("VersionId=%1").arg(FVersionId));
    params.add(QStringLiteral("RelacionId=%1").arg(id));
    params.addObject(QStringLiteral("Relacion"), t);
    QPointer<TfrmProcessDefinitionsDiag> self(this);
    const int result = FormHelpers::showModalForm(*this, QString::fromLatin1(kProcessDefinitionsLibrary),
                                                  QStringLiteral("TfrmProcessDefinitionsRela"), params, [t](StringList& r) {
                                                      UpdateRecordEdit(t, r, QStringLiteral("Relacion"), rcMod);
                                                  });
    if (!self || result != mrOk)
        return false;
    if (Connector* now = chart().connector(id)) {
        now->Text = FormHelpers::fieldText(t, QStringLiteral("NombreRel"));
        TdmProcessDefinitions::AsignarTextoRelacion(*now, chart().diagram().polyline(*now));
        // The label lives in its segment's cell alone.
        now->Text.clear();
    }
    t->Last();
    return true;
}

void TfrmProcessDefinitionsDiag::acDisenoBlockExecute()
{
    diagram::FlowChart& fc = chart();
    if (fc.selectedShapes().empty())
        return;
    const int id = fc.selectedShapes().front();
    Shape* s = fc.shape(id);
    if (!s)
        return;
    // The dialog works on a copy; accepted, the copy replaces the block.
    auto* item = new DiagramShapeItem(this);
    item->shape = *s;
    StringList params;
    params.addObject(QStringLiteral("Objeto"), item);
    QPointer<TfrmProcessDefinitionsDiag> self(this);
    const int result = FormHelpers::showModalForm(*this, QString::fromLatin1(kProcessDefinitionsLibrary),
                                                  QStringLiteral("TfrmProcessDefinitionsBlck"), params, nullptr);
    if (self && result == mrOk)
        if (Shape* now = chart().shape(id))
            *now = item->shape;
    delete item;
    if (self)
        changed();
}

// ---------------------------------------------------------------- format, turn, clipboard

void TfrmProcessDefinitionsDiag::acCopiarFormatoExecute()
{
    diagram::FlowChart& fc = chart();
    if (fc.selectedShapes().size() + fc.selectedConnectors().size() != 1)
        return;
    FObjeto_CopyIsBlock = !fc.selectedShapes().empty();
    FObjeto_Copy = FObjeto_CopyIsBlock ? fc.selectedShapes().front() : fc.selectedConnectors().front();
    acManager->updateNow();
}

void TfrmProcessDefinitionsDiag::acPegarFormatoExecute()
{
    if (!FObjeto_Copy || !FObjeto_CopyIsBlock)
        return;
    diagram::FlowChart& fc = chart();
    const Shape* from = fc.shape(*FObjeto_Copy);
    if (!from)
        return;
    const Shape source = *from;
    for (int id : fc.selectedShapes()) {
        Shape* s = fc.shape(id);
        if (!s)
            continue;
        s->Fill = source.Fill;
        s->Look.FillStyle = source.Look.FillStyle;
        s->Look.Gradient = source.Look.Gradient;
        s->Look.GradientStart = source.Look.GradientStart;
        s->Look.GradientEnd = source.Look.GradientEnd;
        s->Look.GradientDirection = source.Look.GradientDirection;
        s->Look.Shadow = source.Look.Shadow;
        s->Look.ShadowColor = source.Look.ShadowColor;
        s->Look.ShadowDx = source.Look.ShadowDx;
        s->Look.ShadowDy = source.Look.ShadowDy;
        s->Look.ShadowTransparency = source.Look.ShadowTransparency;
        s->Line = source.Line;
        s->LineDash = source.LineDash;
        // No outline is a pen style of its own (a width of 0); the width is not copied.
        if (source.LineWidth == 0)
            s->LineWidth = 0;
        else if (s->LineWidth == 0)
            s->LineWidth = source.LineWidth;
    }
    changed();
}

void TfrmProcessDefinitionsDiag::acGirarExecute(double ADegrees)
{
    chart().rotateSelected(ADegrees);
    changed();
}

void TfrmProcessDefinitionsDiag::acCopiarExecute()
{
    if (!chart().hasSelection())
        return;
    diagram::copyToClipboard(chart().selectionDiagram());
}

void TfrmProcessDefinitionsDiag::acEliminarExecute()
{
    if (!chart().hasSelection())
        return;
    EliminarObjetos(chart().removeSelected());
    changed();
}

void TfrmProcessDefinitionsDiag::acCortarExecute()
{
    acCopiarExecute();
    acEliminarExecute();
}

void TfrmProcessDefinitionsDiag::acPegarExecute()
{
    if (const std::optional<diagram::Diagram> items = diagram::diagramFromClipboard())
        pasteDiagram(*items);
}

void TfrmProcessDefinitionsDiag::pasteDiagram(const diagram::Diagram& AItems)
{
    // Each pasted element is new: its own id and row, a little below and to the right.
    chart().paste(AItems, QPointF(20, 20), [this](Shape& s) { AgregarBloqueObjetos(s); },
                  [this](Connector& c) { AgregarLineaObjetos(c); });
    changed();
}
