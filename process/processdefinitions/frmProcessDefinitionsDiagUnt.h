#pragma once
// "Diagrama": the flow of one version of a business process, drawn from a palette of
// element kinds on the diagram canvas. Every block has a row in "Objetos" and every
// connector one in "Relaciones" (blocks are "A" + ObjetoId, connectors "L" + RelacionId);
// saving marks the connectors that close a loop, checks that every connector joins two
// blocks and sends the diagram with both tables. Each element's properties and a block's
// appearance are edited in dialogs of this module.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/diagram/FlowChart.h"

#include <optional>

class Action;
class ActionList;
class FlowChartView;
class QToolBox;
class TClientDataSet;
class TdmProcessDefinitions;
class ToolBar;

class TfrmProcessDefinitionsDiag : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmProcessDefinitionsDiag(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // --- The canvas
    // A palette entry: the next click on the canvas places an element of its kind.
    void PaletteExecute(Action& AAction);
    // Places an element of that kind at the point, as a click after the palette does
    // (a connector starts there, on the block under it when there is one).
    void insertAt(int AKind, const QPointF& APoint);

    // --- The tables
    void AgregarBloqueObjetos(diagram::Shape& ABlock);
    void AgregarLineaObjetos(diagram::Connector& ALine);
    void EliminarObjetos(const diagram::FlowChart::Removed& ARemoved);
    // Marks IndRepetir on the connectors that lead back (nothing changes without a start event).
    void AnalizarRelacionesCiclos();
    // Origen and Destino of every connector; raises on a connector that does not join two blocks.
    void AnalizarBloqueRelacion();

    // --- Commands
    void acGuardarExecute();
    void acPropiedadesExecute();
    void acDisenoBlockExecute();
    void acCopiarFormatoExecute();
    void acPegarFormatoExecute();
    void acGirarExecute(double ADegrees);
    // The font of the first selected block offered; the chosen one goes to every
    // selected block (and its size to the selected connectors' labels).
    void acFuenteExecute();
    void acCopiarExecute();
    void acCortarExecute();
    void acPegarExecute();
    void acEliminarExecute();

    diagram::FlowChart& chart();
    int FProcesoId = 0;
    int FVersionId = 0;
    int FLast_ObjetoId = 0;
    int FLast_Relacion = 0;
    Action* Curr_Action = nullptr;
    // The element whose format was copied: a block's id, or a connector (nothing to paste).
    std::optional<int> FObjeto_Copy;
    bool FObjeto_CopyIsBlock = false;
    bool FStoredUnreadable = false;

    TdmProcessDefinitions* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    QToolBox* nbPaleta = nullptr;
    FlowChartView* dgDiagrama = nullptr;
    Action* acGuardar = nullptr;
    Action* acPropiedades = nullptr;
    Action* acEliminar = nullptr;
    Action* acDisenoBlock = nullptr;

private:
    void buildActions();
    void changed();
    void applyCanvasSettings();
    // The properties dialog of a block or a connector; true when it closed with OK.
    bool AbrirPropiedadesObj(diagram::Shape& ABlock);
    bool AbrirPropiedadesLin(diagram::Connector& ALine);
    void pasteDiagram(const diagram::Diagram& AItems);
};
