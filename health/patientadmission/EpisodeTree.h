#pragma once
// The episode tree of an admission: its care episodes with their recorded clinical
// events under fixed folders, the module's folders for the current service, and the
// search of an event's node. The episode hub builds its tree with it; the previous
// encounters build theirs with the same steps.
//
// Nodes carry, besides the caption: column 1 the event's date "dd/mm hh:nn", column 2
// NovedadId, column 3 TipoNovId, column 4 who (NombreUsr, then a carriage return and
// NombreEsp when there is one); an image of the session's list by name; a kind (what
// choosing the node does: 0 a recorded event, -1 a care episode, -2 a group, else the
// folder's number) and data (NovedadId of events, AtencionId of episodes and evolution
// folders, else 0).
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class TClientDataSet;
class TreeList;
class TreeListNode;

// One recorded event, as the rows of "Detalle" give it.
struct EpisodeEvent {
    int NovedadId = 0;
    int AtencionId = 0;
    int NovedadIn = 0;
    int TipoNovId = 0;
    QString TipoOrden;
    QDateTime FechaAtn;
    QString NombreCorto;
    QString NombreAten;
    QString NombreUsr;
    QString NombreEsp;
    QString ImagenBmp;
};

class EpisodeTree {
public:
    // The events in the dataset's current order (its index), read once.
    EpisodeTree(TreeList& ATree, TClientDataSet& AEventos);

    // The whole tree (the admission's episodes from AAtencion in its order, ATipoSerOt
    // the admission's current service). The tree is cleared first.
    void CargarArbolHistoria(TClientDataSet& AAtencion, const QString& ATipoSerOt);

    // The simpler tree of an earlier admission (the previous encounters): its episodes
    // with their events at any depth, the administration folders for "U", "O" and "H",
    // the notes and the attachments. The tree is cleared first.
    void CargarArbolAnterior(TClientDataSet& AAtencion, const QString& ATipoSerOt);

    // The events under a parent event: episode AAtencionId (0: every episode), parent
    // ANovedadIn, types excluded and included (empty: any), the ids already placed.
    void CargarArbolNovedad(TreeListNode* ANode, int AAtencionId, int ANovedadIn, const QSet<int>& AExcluir,
                            const QSet<int>& AIncluir, QSet<int>& APlaced);
    // The events of given types of one episode, whatever their parent, under a folder.
    void CargarArbolNovedadAll(TreeListNode* AFolder, int AAtencionId, const QSet<int>& AExcluir,
                               const QSet<int>& AIncluir, QSet<int>& APlaced);
    // The events of one order kind ("D", "C", "E", "T") under a folder.
    void CargarArbolPlanManejo(TreeListNode* AFolder, const QString& ATipoOrden);
    // The events of one type under a folder.
    void CargarArbolTipoNovedad(TreeListNode* AFolder, int ATipoNovId, QSet<int>& APlaced);

    // The first event node placed by the event steps (none when no event was placed).
    TreeListNode* FNovedadIni = nullptr;
    // An event of type 23 (surgical act) exists; an event of type 24 (delivery room) was seen.
    bool FPlanManejo = false;
    bool FParto = false;
    // The order-kind folders were filled (they read the events to their end).
    bool FOrdenesLeidas = false;

    // The event node standing for an event, depth first over the top nodes in order;
    // none when no event node holds it.
    static TreeListNode* BuscarNovedadArbol(const TreeList& ATree, int ANovedadId);
    // Depth of a node: 0 at the top.
    static int depth(const TreeListNode* ANode);

    // A node selected, focused and shown with every node above it expanded.
    static void mostrarNodo(TreeList& ATree, TreeListNode* ANode);
    // The left panel's width of the hub and the previous encounters: a fifth of the form,
    // between 220 and 350 pixels.
    static int anchoPanel(int AFormWidth);

private:
    TreeListNode* eventNode(TreeListNode* AParent, const EpisodeEvent& AEvent, const QString& ACaption);
    // An episode node for each row of AAtencion, filled by AFill (node, AtencionId), expanded,
    // then a blank separator.
    void porEpisodio(TClientDataSet& AAtencion, const QString& AImage,
                     const std::function<void(TreeListNode*, int)>& AFill);
    TreeListNode* folder(TreeListNode* AParent, const QString& ACaption, const QString& AImage, int AKind, int AData = 0);

    TreeList& FTree;
    std::vector<EpisodeEvent> FRows;
    QHash<qint64, QList<int>> FByEpisodeParent;   // (AtencionId, NovedadIn) -> rows in order
    QHash<int, QList<int>> FByParent;             // NovedadIn -> rows in order
    QHash<int, QList<int>> FByEpisode;            // AtencionId -> rows in order
    bool FHasParto = false;
    // Building the previous encounters' tree: children at any depth, order kinds as they
    // come, the order folders without children.
    bool FAnterior = false;
};
