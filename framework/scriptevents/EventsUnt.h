#pragma once
// Scripts attached to the controls of a form designed at run time. TQLScript is
// a script engine that knows the system's vocabulary (queries on the server into
// client datasets, report designs from the server, the type-ahead lookups) and
// routes the clicks of the form's controls to the script's functions, as an
// event table ("btGo.OnClick=Go") says. TcxFunctions makes the editor classes
// known to every script (registered on the global unit when this library loads).
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class TTCPClient;
class TFindCont5;
class TFindHosp2;

namespace script {
class ScriptUnit;
}

class TQLScript : public QObject, public script::ScriptEngine {
    Q_OBJECT
public:
    // Only the engine: the event table exists once prepararScript has run.
    explicit TQLScript(QObject* AOwner = nullptr);
    ~TQLScript() override;

    // Resets the engine (program, registrations) onto the global unit, starts a
    // new, empty event table and registers the vocabulary. Must run before
    // AsignarEventos and before compiling.
    void prepararScript();
    // The connection OpenQuery and LoadReport call through; not owned.
    void AsignarConexion(TTCPClient* ASvrCont);
    // The binders the scripts' lookup calls go to; not owned.
    void AsignarBusqueda(TFindCont5* AFindCont, TFindHosp2* AFindHosp);
    // The process (LoadReport's default) and the form it belongs to.
    void AsignarProceso(const QString& ANombrePrc, const QString& ANombreFrm);
    // Copies the event table and binds the clicks of the controls it names. A
    // line naming a control the form lacks, or another event than "OnClick"
    // (written exactly so), binds nothing; a named component that is not a
    // control raises, leaving the lines before it bound.
    void AsignarEventos(QWidget* AForm, const StringList& AEventos);

    // The caller's objects: a container's components (a data module's datasets,
    // the printing module's report and slots) under their own names ...
    void AgregarComponentes(QObject* AContainer);
    // ... and every control under AParent, at every depth, under its own name.
    void AgregarControlsScript(QWidget* AParent);

    // Runs the function that the event table names for the control's click
    // (nothing when no line names it). Errors of the script are shown to the
    // user; the window stays usable.
    void ClickEvent(QWidget* ASender);

    // nullptr before prepararScript.
    const StringList* Eventos() const { return FEvents.get(); }
    const QString& NombrePrc() const { return FNombrePrc; }
    const QString& NombreFrm() const { return FNombreFrm; }
    TTCPClient* SvrCont() const { return FSvrCont; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onSignalClick();

private:
    void registerVocabulary();
    void bindClick(QWidget* control);
    void OpenQuery(const QString& cmdSQL, QObject* AMemTabla);
    void LoadReport(QObject* AReporte, const QString& AInforme, const QString& AProceso);
    TTCPClient& conexion() const;

    QString FNombrePrc;
    QString FNombreFrm;
    TTCPClient* FSvrCont = nullptr;
    std::unique_ptr<StringList> FEvents;
    QPointer<TFindCont5> FFindCont;
    QPointer<TFindHosp2> FFindHosp;
    std::vector<QPointer<QWidget>> m_bound;
};

// The editor classes for scripts: created for a unit (the global one when the
// library loads), it registers the classes, their ancestry, the constructors of
// TcxLabel and TcxDateEdit and TcxLabel's Alignment, and maps our platform
// editors onto them.
class TcxFunctions {
public:
    explicit TcxFunctions(script::ScriptUnit& unit);
    // The name the module is kept under in the global unit.
    static QString moduleName();
};
