#pragma once
// What the episode hub and the previous encounters do alike with an admission: load its
// row, episodes and events, and dock the form of a node.
#include <QString>

#include <functional>

class FormDock;
class QObject;
class StringList;
class TdmPatientAdmission;
class TfrmBase;

namespace EpisodeView {

// The admission row, its episodes ("Atencion") and events ("Detalle") of one admission
// (THospital.getIngresoDetalle), episodes indexed on AtencionId and events on
// AIndexHistoria; raises on a server error.
void cargarDetalle(TdmPatientAdmission& ADm, int AIngresoId, const QString& AIndexHistoria);
// The form of a node docked: the docked one goes first, then the new one is made with no
// owner (only a clinical event form when AOnlyEvents: the server named its class).
void dockForm(TfrmBase& AOpener, FormDock& ADock, const QString& ALibrary, const QString& AClass, StringList& AParams,
              std::function<void(QObject*, StringList&)> AFinish, bool AOnlyEvents);

} // namespace EpisodeView
