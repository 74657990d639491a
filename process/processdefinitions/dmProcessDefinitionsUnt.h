#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QPointF>
#include <vector>

class QMetaObject;
class TClientDataSet;
namespace diagram {
struct Connector;
}

// The module's library name, also the program its rights are asked on.
inline constexpr const char* kProcessDefinitionsLibrary = "PROCESSDEFINITIONS.BPL";
// The server class of every call of the module.
inline constexpr const char* kProcesoClass = "TProceso";

class TdmProcessDefinitions : public ModuleData {
    Q_OBJECT
public:
    explicit TdmProcessDefinitions(QObject* AOwner = nullptr);

    // The id of a diagram element from its name ("A12", "L7"): the name without its first
    // character as a number; 0 when that is no number.
    static int getObjetoIdFromName(const QString& AName);
    // The process control a control type code creates (1 label, 3 text, 4 memo, 5 number,
    // 7 date, 12 check box, 14 button); nullptr for any other code.
    static const QMetaObject* getControlClass(int ATipo);
    // Places the connector's label (its Text) on one of its segments: a first segment
    // running down at least 40 long, else the longest, a vertical one needing more than
    // 1.2 times the best before it. `APoints` are the points the connector runs through.
    static void AsignarTextoRelacion(diagram::Connector& ARelacion, const std::vector<QPointF>& APoints);
    // The fields of a diagram's "Objetos" and "Relaciones" rows as the designer and the
    // properties dialogs write them, for a table the server sent none for (the dataset is
    // created empty with them).
    static void CrearTablaObjetos(TClientDataSet& ADataSet);
    static void CrearTablaRelaciones(TClientDataSet& ADataSet);
    // The segment AsignarTextoRelacion chooses.
    static int segmentoTextoRelacion(const std::vector<QPointF>& APoints);

    TClientDataSet* tbCarpeta;      // folders: the whole tree in the list, one row in the folder editor
    TClientDataSet* tbProcesos;     // the processes of one folder
    TClientDataSet* tbProceso;      // one process header
    TClientDataSet* tbTrabajo;      // scratch results: a saved record, a look-up by code
    TClientDataSet* tbObjetos;      // diagram elements; the server routines of a version
    TClientDataSet* tbRelaciones;
    TClientDataSet* tbVersion;
    TClientDataSet* tbDiccionario;  // the variables of a version
    TClientDataSet* tbInformes;     // the reports of a version
    TClientDataSet* tbFormularios;
    TClientDataSet* tbVariable;     // one variable
    TClientDataSet* tbObjeto;       // one server routine
    TClientDataSet* tbRelacion;
    TClientDataSet* tbInforme;      // one report
    TClientDataSet* tbFormulario;   // the forms of a version, or one form
    TClientDataSet* tbGraficas;     // the charts of a version
    TClientDataSet* tbGrafica;      // one chart
};

// The data module factory the module's tables name.
ModuleData* makeProcessDefinitionsData(QObject* AOwner);
