#include "framework/scriptevents/EventsUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptUnit.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <queue>

using script::ScriptCall;
using script::ScriptClass;
using script::ScriptError;
using script::Value;

namespace {

// The form's height for one-line editors.
constexpr int kTextHeight = 25;
// What follows the control's name in a line: at most this many characters name the event.
constexpr int kEventNameLength = 30;

// A component of the form by name, at any depth; names ignore case as the
// designer's do.
QObject* findComponent(QObject* root, const QString& name)
{
    std::queue<QObject*> pending;
    pending.push(root);
    while (!pending.empty()) {
        QObject* o = pending.front();
        pending.pop();
        for (QObject* child : o->children()) {
            if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return child;
            pending.push(child);
        }
    }
    return nullptr;
}

LookupComboBox* comboArg(const ScriptCall& c, size_t i)
{
    QObject* o = c.arg(i).toQObject();
    auto* combo = qobject_cast<LookupComboBox*>(o);
    if (!combo)
        throw ScriptError(QStringLiteral("%1: se esperaba un TcxLookupComboBox como parámetro %2")
                              .arg(c.name)
                              .arg(i + 1));
    return combo;
}

// An already known class (the global unit's datasets) is the same class: it
// keeps its members instead of being shadowed by an empty one.
ScriptClass& ensureClass(script::ScriptEngine& e, const QString& name, const QString& ancestor)
{
    if (ScriptClass* c = e.unit().findClass(name))
        return *c;
    return e.addClass(name, ancestor);
}

} // namespace

TQLScript::TQLScript(QObject* AOwner) : QObject(AOwner) {}

TQLScript::~TQLScript()
{
    // The engine goes first (its registrations hold handlers into this object),
    // then the event table with the members.
    clear();
}

void TQLScript::prepararScript()
{
    clear();
    setParentUnit(&script::ScriptUnit::global());
    FEvents = std::make_unique<StringList>();
    registerVocabulary();
}

void TQLScript::AsignarConexion(TTCPClient* ASvrCont) { FSvrCont = ASvrCont; }

void TQLScript::AsignarBusqueda(TFindCont5* AFindCont, TFindHosp2* AFindHosp)
{
    FFindCont = AFindCont;
    FFindHosp = AFindHosp;
}

void TQLScript::AsignarProceso(const QString& ANombrePrc, const QString& ANombreFrm)
{
    FNombrePrc = ANombrePrc;
    FNombreFrm = ANombreFrm;
}

TTCPClient& TQLScript::conexion() const
{
    if (!FSvrCont)
        throw AppError(QStringLiteral("El script no tiene una conexión con el servidor asignada"));
    return *FSvrCont;
}

void TQLScript::registerVocabulary()
{
    addConst(QStringLiteral("TEXT_HEIGHT"), QStringLiteral("Integer"), Value(int64_t(kTextHeight)));

    ensureClass(*this, QStringLiteral("TCustomClientDataSet"), QStringLiteral("TDataSet"));
    ensureClass(*this, QStringLiteral("TClientDataSet"), QStringLiteral("TCustomClientDataSet"));
    // Classes with members of this engine are its own, never a shared one.
    ScriptClass& dbDataset = addClass(QStringLiteral("TfrxDBDataset"), QStringLiteral("TfrxCustomDBDataset"));
    ensureClass(*this, QStringLiteral("TfrxReport"), QStringLiteral("TfrxComponent"));
    unit().mapQtClass(QString::fromLatin1(report::Report::staticMetaObject.className()), QStringLiteral("TfrxReport"));
    unit().mapQtClass(QString::fromLatin1(report::ReportDataSlot::staticMetaObject.className()), QStringLiteral("TfrxDBDataset"));
    // The name the report design calls the dataset by.
    dbDataset.addProperty(
        QStringLiteral("UserName"), QStringLiteral("String"),
        [](const Value& self, const std::vector<Value>&) {
            auto* slot = qobject_cast<report::ReportDataSlot*>(self.toQObject());
            return slot ? Value(slot->userName()) : Value(QString());
        },
        [](const Value& self, const std::vector<Value>&, const Value& v) {
            if (auto* slot = qobject_cast<report::ReportDataSlot*>(self.toQObject()))
                slot->setUserName(v.toString());
        });

    // Lookups: whatever object the script calls them on, they go to the binders
    // given with AsignarBusqueda.
    ensureClass(*this, QStringLiteral("TFindHosp"), QStringLiteral("TComponent"));
    ScriptClass& hosp = addClass(QStringLiteral("TFindHosp2"), QStringLiteral("TFindHosp"));
    auto hospCall = [this](ScriptCall& c) -> Value {
        if (!FFindHosp)
            throw ScriptError(QStringLiteral("No se asignaron las búsquedas del script (%1)").arg(c.name));
        const QString name = c.name.toUpper();
        TFindHosp2* f = FFindHosp.data();
        LookupComboBox* combo = comboArg(c, 0);
        if (name == QLatin1String("BUSCARSEDE"))
            f->BuscarSede(combo);
        else if (name == QLatin1String("BUSCARENTIDAD"))
            f->BuscarEntidad(combo);
        else if (name == QLatin1String("BUSCARBENEFICIARIO"))
            f->BuscarBeneficiario(combo);
        else if (name == QLatin1String("BUSCARPERSONAL"))
            f->BuscarPersonal(combo);
        else if (name == QLatin1String("BUSCARDIAGNOSTICO"))
            f->BuscarDiagnostico(combo);
        else if (name == QLatin1String("BUSCARCONTRATO"))
            f->BuscarContrato(combo);
        else if (name == QLatin1String("BUSCARPROGRAMAPYP"))
            f->BuscarProgramaPyP(combo);
        else if (name == QLatin1String("BUSCARCONTRATOENT"))
            f->BuscarContratoEnt(combo, comboArg(c, 1));
        return Value();
    };
    for (const char* decl : {"procedure BuscarBeneficiario(ACampo: TcxLookupComboBox)",
                             "procedure BuscarEntidad(ACampo: TcxLookupComboBox)",
                             "procedure BuscarPersonal(ACampo: TcxLookupComboBox)",
                             "procedure BuscarDiagnostico(ACampo: TcxLookupComboBox)",
                             "procedure BuscarContrato(ACampo: TcxLookupComboBox)",
                             "procedure BuscarSede(ACampo: TcxLookupComboBox)",
                             "procedure BuscarProgramaPyP(ACampo: TcxLookupComboBox)",
                             "procedure BuscarContratoEnt(ACampo, AEntidad: TcxLookupComboBox)"})
        hosp.addMethod(QString::fromLatin1(decl), hospCall);

    ensureClass(*this, QStringLiteral("TFindCont"), QStringLiteral("TComponent"));
    ScriptClass& cont = addClass(QStringLiteral("TFindCont5"), QStringLiteral("TFindCont"));
    auto contCall = [this](ScriptCall& c) -> Value {
        if (!FFindCont)
            throw ScriptError(QStringLiteral("No se asignaron las búsquedas del script (%1)").arg(c.name));
        const QString name = c.name.toUpper();
        TFindCont5* f = FFindCont.data();
        LookupComboBox* combo = comboArg(c, 0);
        if (name == QLatin1String("BUSCARCUENTA"))
            f->BuscarCuenta(combo);
        else if (name == QLatin1String("BUSCARCIUDAD"))
            f->BuscarCiudad(combo);
        else if (name == QLatin1String("BUSCARBODEGA"))
            f->BuscarBodega(combo);
        else if (name == QLatin1String("BUSCARUSUARIO"))
            f->BuscarUsuario(combo);
        else if (name == QLatin1String("BUSCARPROYECTO"))
            f->BuscarProyecto(combo);
        else if (name == QLatin1String("BUSCARPRODUCTO"))
            f->BuscarProducto(combo);
        else if (name == QLatin1String("BUSCARFAMILIA"))
            f->BuscarFamilia(combo);
        else if (name == QLatin1String("BUSCARSUCURSAL"))
            f->BuscarSucursal(combo);
        else if (name == QLatin1String("BUSCARPREFIJO"))
            f->BuscarPrefijo(combo);
        else if (name == QLatin1String("BUSCARTERCERO"))
            f->BuscarTercero(combo, c.arg(1).toString());
        else if (name == QLatin1String("BUSCARTIPODOC"))
            f->BuscarTipoDoc(combo, c.arg(1).toString());
        return Value();
    };
    for (const char* decl : {"procedure BuscarCuenta(ACampo: TcxLookupComboBox)",
                             "procedure BuscarCiudad(ACampo: TcxLookupComboBox)",
                             "procedure BuscarBodega(ACampo: TcxLookupComboBox)",
                             "procedure BuscarTercero(ACampo: TcxLookupComboBox; ATipoTer : String)",
                             "procedure BuscarUsuario(ACampo: TcxLookupComboBox)",
                             "procedure BuscarTipoDoc(ACampo: TcxLookupComboBox; AAlcance : String)",
                             "procedure BuscarProyecto(ACampo: TcxLookupComboBox)",
                             "procedure BuscarProducto(ACampo: TcxLookupComboBox)",
                             "procedure BuscarFamilia(ACampo: TcxLookupComboBox)",
                             "procedure BuscarSucursal(ACampo: TcxLookupComboBox)",
                             "procedure BuscarPrefijo(ACampo: TcxLookupComboBox)"})
        cont.addMethod(QString::fromLatin1(decl), contCall);

    addFunction(QStringLiteral("procedure OpenQuery(cmdSQL : String; AMemTabla : TClientDataSet)"), [this](ScriptCall& c) {
        OpenQuery(c.arg(0).toString(), c.arg(1).toQObject());
        return Value();
    });
    addFunction(QStringLiteral("procedure LoadReport(AReporte : TfrxReport; AInforme : String; AProceso : String = '')"),
                [this](ScriptCall& c) {
                    LoadReport(c.arg(0).toQObject(), c.arg(1).toString(), c.arg(2).isEmptyOrNull() ? QString() : c.arg(2).toString());
                    return Value();
                });
    addFunction(QStringLiteral("procedure AddDataSet(AReporte : TfrxReport; ADataSet : TfrxDBDataset; AUserName : String = '')"),
                [](ScriptCall& c) {
                    auto* rep = qobject_cast<report::Report*>(c.arg(0).toQObject());
                    if (!rep)
                        throw ScriptError(QStringLiteral("AddDataSet: el informe no está asignado"));
                    auto* slot = qobject_cast<report::ReportDataSlot*>(c.arg(1).toQObject());
                    if (!slot)
                        throw ScriptError(QStringLiteral("AddDataSet: se esperaba un TfrxDBDataset"));
                    const QString userName = c.arg(2).isEmptyOrNull() ? QString() : c.arg(2).toString();
                    if (!userName.isEmpty())
                        slot->setUserName(userName);
                    rep->addDataSet(slot);
                    return Value();
                });
    // Set by LoadReport: the id of the design the server sent.
    addVariable(QStringLiteral("InformeId"), QStringLiteral("Integer"), Value(int64_t(0)));
}

void TQLScript::OpenQuery(const QString& cmdSQL, QObject* AMemTabla)
{
    auto* tabla = qobject_cast<TClientDataSet*>(AMemTabla);
    if (!tabla)
        throw ScriptError(QStringLiteral("OpenQuery: se esperaba un TClientDataSet"));
    // The designer's query runs on the server, which checks the user's rights.
    TTCPClientCall call(conexion(), QStringLiteral("OpenQueryRun"), QStringLiteral("TProceso"));
    call->AddParam(QStringLiteral("cmdSQL"), cmdSQL);
    // A reply without rows leaves the table empty (its fields kept for what is bound to
    // it): never the rows of the query before.
    takeReplyRows(call.client(), tabla);
}

void TQLScript::LoadReport(QObject* AReporte, const QString& AInforme, const QString& AProceso)
{
    auto* rep = qobject_cast<report::Report*>(AReporte);
    if (!rep)
        throw ScriptError(QStringLiteral("LoadReport: el informe no está asignado"));
    const QString proceso = AProceso.isEmpty() ? FNombrePrc : AProceso;
    TTCPClientCall call(conexion(), QStringLiteral("getDisenoInformeRun"), QStringLiteral("TProceso"));
    call->AddParam(QStringLiteral("NombrePrc"), proceso);
    call->AddParam(QStringLiteral("NombreInf"), AInforme);
    QBuffer design;
    design.open(QIODevice::ReadWrite);
    call->getStream(design, QStringLiteral("Informe"), true);
    setVariable(QStringLiteral("InformeId"), Value(call->getValueInt(QStringLiteral("InformeId"), false)));
    rep->clear();
    if (design.size() > 0) {
        design.seek(0);
        rep->loadFromStream(design);
    }
    // The script adds its own datasets with AddDataSet.
    rep->clearDataSets();
}

void TQLScript::AgregarComponentes(QObject* AContainer)
{
    if (!AContainer)
        return;
    for (QObject* child : AContainer->children())
        if (!child->objectName().isEmpty())
            addObject(child->objectName(), child);
}

void TQLScript::AgregarControlsScript(QWidget* AParent)
{
    if (!AParent)
        return;
    for (QObject* child : AParent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // The inner parts Qt builds into its widgets (a date editor's line edit,
        // a scroll area's viewport) are not the designer's controls.
        if (!w || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!w->objectName().isEmpty())
            addObject(w->objectName(), w);
        AgregarControlsScript(w);
    }
}

void TQLScript::AsignarEventos(QWidget* AForm, const StringList& AEventos)
{
    if (!FEvents)
        throw AppError(QStringLiteral("Debe preparar el script (prepararScript) antes de asignar sus eventos"));
    if (!AForm)
        throw AppError(QStringLiteral("No se indicó el formulario de los eventos del script"));
    FEvents->clear();
    FEvents->addStrings(AEventos);
    for (int i = 0; i < FEvents->count(); ++i) {
        const QString name = FEvents->names(i);
        const int dot = name.indexOf(QLatin1Char('.'));
        const QString controlName = dot < 0 ? name : name.left(dot);
        const QString eventName = dot < 0 ? QString() : name.mid(dot + 1, kEventNameLength);
        if (controlName.isEmpty())
            continue;
        QObject* component = findComponent(AForm, controlName);
        if (!component)
            continue;
        auto* control = qobject_cast<QWidget*>(component);
        if (!control)
            throw ConversionError(QStringLiteral("Conversión de clase no válida: '%1' no es un control de ventana")
                                      .arg(component->objectName()));
        if (eventName == QLatin1String("OnClick"))
            bindClick(control);
    }
}

void TQLScript::bindClick(QWidget* control)
{
    // One route per control: binding again (a new table) keeps the same handler,
    // which reads the table at click time.
    for (auto it = m_bound.begin(); it != m_bound.end();) {
        if (!*it) {
            it = m_bound.erase(it);
            continue;
        }
        if (it->data() == control)
            return;
        ++it;
    }
    m_bound.emplace_back(control);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, button] { ClickEvent(button); });
        return;
    }
    // Controls with a click signal of their own (link labels ...), then any other
    // control through its mouse releases.
    if (control->metaObject()->indexOfSignal("clicked()") >= 0) {
        connect(control, SIGNAL(clicked()), this, SLOT(onSignalClick()));
        return;
    }
    control->installEventFilter(this);
}

void TQLScript::onSignalClick()
{
    if (auto* w = qobject_cast<QWidget*>(sender()))
        ClickEvent(w);
}

bool TQLScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && me->button() == Qt::LeftButton && w->isEnabled() && w->rect().contains(me->position().toPoint())) {
            bool bound = false;
            for (const auto& b : m_bound)
                bound = bound || b.data() == w;
            if (bound)
                ClickEvent(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TQLScript::ClickEvent(QWidget* ASender)
{
    if (!ASender || !FEvents)
        return;
    const QString function = FEvents->values(ASender->objectName() + QStringLiteral(".onClick")).trimmed();
    if (function.isEmpty())
        return;
    QPointer<QWidget> sender(ASender);
    // No exception crosses the event loop: the script's errors (a stopped
    // endless loop among them) are shown and the window goes on.
    guarded([&] { callFunction(function, {wrap(sender.data())}); });
}
