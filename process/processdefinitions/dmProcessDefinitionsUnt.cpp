#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/diagram/DiagramModel.h"
#include "process/processcontrols/BPMControls.h"

#include <cmath>
#include <cstdlib>

namespace {

// What the module's tables leave out: their forms open under the module's library, call
// the process server class and ask their rights on "PROCESSDEFINITIONS.BPL".
const CatalogDefaults kProcessDefinitionsDefaults{
    .library = kProcessDefinitionsLibrary,
    .serverClass = kProcesoClass,
    .module = "PROCESSDEFINITIONS",
};

constexpr const char* kDataSets[] = {"tbCarpeta",     "tbProcesos", "tbProceso",     "tbTrabajo",  "tbObjetos",
                                     "tbRelaciones",  "tbVersion",  "tbDiccionario", "tbInformes", "tbFormularios",
                                     "tbVariable",    "tbObjeto",   "tbRelacion",    "tbInforme",  "tbFormulario",
                                     "tbGraficas",    "tbGrafica"};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : kDataSets)
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    return out;
}

// Name and type ("I" integer, "M" memo, "S" text) of the diagram tables' fields.
const char* const kObjetoFields[][2] = {
    {"ProcesoId", "I"}, {"VersionId", "I"},   {"ObjetoId", "I"},    {"TipoObjeto", "I"}, {"NombreObjt", "S"},
    {"NombreCorto", "S"}, {"Descripcion", "M"}, {"OrdenId", "I"},   {"TiempoDia", "I"},  {"TiempoHor", "I"},
    {"TiempoMin", "I"}, {"TipoEjeId", "S"},   {"EjecutaId", "I"},   {"Notificar", "S"},  {"PerfilId", "I"},
    {"CodigoPrf", "S"}, {"NombrePrf", "S"},   {"CodigoUsr", "S"},   {"NombreUsr", "S"},  {"FormaId", "I"},
    {"ProcesoDetId", "I"}, {"CodigoProc", "S"}, {"NombreProc", "S"}};
const char* const kRelacionFields[][2] = {{"ProcesoId", "I"}, {"VersionId", "I"}, {"RelacionId", "I"}, {"NombreRel", "S"},
                                          {"Descripcion", "M"}, {"Origen", "I"}, {"Destino", "I"}, {"Iteraciones", "I"},
                                          {"Condicion", "M"}, {"IndRepetir", "S"}};

template <size_t N>
void createTable(TClientDataSet& ADs, const char* const (&AFields)[N][2])
{
    ADs.Close();
    ADs.FieldDefs().Clear();
    for (const auto& f : AFields) {
        const QString name = QString::fromLatin1(f[0]);
        switch (f[1][0]) {
        case 'I': ADs.FieldDefs().Add(name, ftInteger); break;
        case 'M': ADs.FieldDefs().Add(name, ftMemo); break;
        default: ADs.FieldDefs().Add(name, ftString, 255); break;
        }
    }
    ADs.CreateDataSet();
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kProcessDefinitionsDefaults);

TdmProcessDefinitions::TdmProcessDefinitions(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmProcessDefinitions"));
    TClientDataSet** members[] = {&tbCarpeta,  &tbProcesos,    &tbProceso,  &tbTrabajo,     &tbObjetos, &tbRelaciones,
                                  &tbVersion,  &tbDiccionario, &tbInformes, &tbFormularios, &tbVariable, &tbObjeto,
                                  &tbRelacion, &tbInforme,     &tbFormulario, &tbGraficas,  &tbGrafica};
    for (size_t i = 0; i < std::size(kDataSets); ++i)
        *members[i] = dataset(QString::fromLatin1(kDataSets[i]));
}

int TdmProcessDefinitions::getObjetoIdFromName(const QString& AName)
{
    bool ok = false;
    const int id = AName.mid(1).toInt(&ok);
    return ok ? id : 0;
}

const QMetaObject* TdmProcessDefinitions::getControlClass(int ATipo)
{
    switch (ATipo) {
    case 1:
        return &TBPMLabel::staticMetaObject;
    case 3:
        return &TBPMTextEdit::staticMetaObject;
    case 4:
        return &TBPMMemo::staticMetaObject;
    case 5:
        return &TBPMCalcEdit::staticMetaObject;
    case 7:
        return &TBPMDateEdit::staticMetaObject;
    case 12:
        return &TBPMCheckBox::staticMetaObject;
    case 14:
        return &TBPMButton::staticMetaObject;
    default:
        return nullptr;
    }
}

void TdmProcessDefinitions::CrearTablaObjetos(TClientDataSet& ADataSet)
{
    createTable(ADataSet, kObjetoFields);
}

void TdmProcessDefinitions::CrearTablaRelaciones(TClientDataSet& ADataSet)
{
    createTable(ADataSet, kRelacionFields);
}

int TdmProcessDefinitions::segmentoTextoRelacion(const std::vector<QPointF>& APoints)
{
    if (APoints.size() < 2)
        return 0;
    const auto length = [](double a, double b) { return std::abs(int(std::trunc(b - a))); };
    const auto vertical = [&](size_t i) { return APoints[i].x() == APoints[i + 1].x(); };
    // A first segment running down far enough keeps the label.
    if (vertical(0) && length(APoints[0].y(), APoints[1].y()) >= 40)
        return 0;
    int best = 0;
    int chosen = 0;
    for (size_t i = 0; i + 1 < APoints.size(); ++i) {
        if (vertical(i)) {
            const int len = length(APoints[i].y(), APoints[i + 1].y());
            if (len > int(std::trunc(best * 1.2))) {
                best = len;
                chosen = int(i);
            }
        } else {
            const int len = length(APoints[i].x(), APoints[i + 1].x());
            if (len > best) {
                best = len;
                chosen = int(i);
            }
        }
    }
    return chosen;
}

void TdmProcessDefinitions::AsignarTextoRelacion(diagram::Connector& ARelacion, const std::vector<QPointF>& APoints)
{
    const size_t chosen = size_t(segmentoTextoRelacion(APoints));
    const size_t segments = APoints.size() < 2 ? 1 : APoints.size() - 1;
    if (ARelacion.Cells.size() < segments)
        ARelacion.Cells.resize(segments);
    for (diagram::Connector::Cell& cell : ARelacion.Cells) {
        cell.Text.clear();
        cell.Frame = false;
    }
    diagram::Connector::Cell& cell = ARelacion.Cells[std::min(chosen, ARelacion.Cells.size() - 1)];
    cell.Text = ARelacion.Text;
    // A label shows in a frame fitted to its text, without a border line.
    cell.Frame = !ARelacion.Text.isEmpty();
}

ModuleData* makeProcessDefinitionsData(QObject* AOwner)
{
    return new TdmProcessDefinitions(AOwner);
}
