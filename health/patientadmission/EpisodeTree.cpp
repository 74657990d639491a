#include "health/patientadmission/EpisodeTree.h"


#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/TreeList.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 episodeParentKey(int atencion, int parent)
{
    return (qint64(atencion) << 32) ^ quint32(parent);
}

QString rowString(TField* f)
{
    return f && !f->IsNull() ? f->AsString() : QString();
}

int rowInt(TField* f)
{
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// "MEDICINA INTERNA" -> "Medicina interna".
QString capitalised(const QString& text)
{
    QString t = text.toLower();
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

const QSet<int> kNone;

} // namespace

EpisodeTree::EpisodeTree(TreeList& ATree, TClientDataSet& AEventos) : FTree(ATree)
{
    if (!AEventos.Active())
        return;
    auto field = [&](const char* name) { return AEventos.FindField(QString::fromLatin1(name)); };
    TField* novedad = field("NovedadId");
    TField* atencion = field("AtencionId");
    TField* novedadIn = field("NovedadIn");
    TField* tipoNov = field("TipoNovId");
    TField* tipoOrden = field("TipoOrden");
    TField* fecha = field("FechaAtn");
    TField* corto = field("NombreCorto");
    TField* aten = field("NombreAten");
    TField* usr = field("NombreUsr");
    TField* esp = field("NombreEsp");
    TField* imagen = field("ImagenBmp");
    const int keep = AEventos.RecNo();
    FRows.reserve(size_t(AEventos.RecordCount()));
    for (AEventos.First(); !AEventos.Eof(); AEventos.Next()) {
        EpisodeEvent e;
        e.NovedadId = rowInt(novedad);
        e.AtencionId = rowInt(atencion);
        e.NovedadIn = rowInt(novedadIn);
        e.TipoNovId = rowInt(tipoNov);
        e.TipoOrden = rowString(tipoOrden);
        e.FechaAtn = fecha && !fecha->IsNull() ? fecha->AsDateTime() : QDateTime();
        e.NombreCorto = rowString(corto);
        e.NombreAten = rowString(aten);
        e.NombreUsr = rowString(usr);
        e.NombreEsp = rowString(esp);
        e.ImagenBmp = rowString(imagen);
        const int index = int(FRows.size());
        FByEpisodeParent[episodeParentKey(e.AtencionId, e.NovedadIn)].append(index);
        FByParent[e.NovedadIn].append(index);
        FByEpisode[e.AtencionId].append(index);
        FHasParto = FHasParto || e.TipoNovId == 24;
        FRows.push_back(std::move(e));
    }
    if (keep > 0)
        AEventos.SetRecNo(keep);
}

int EpisodeTree::depth(const TreeListNode* ANode)
{
    int d = 0;
    for (const TreeListNode* p = ANode ? ANode->parentNode() : nullptr; p; p = p->parentNode())
        ++d;
    return d;
}

TreeListNode* EpisodeTree::folder(TreeListNode* AParent, const QString& ACaption, const QString& AImage, int AKind,
                                  int AData)
{
    return FTree.addNode(AParent, ACaption, AImage, AKind, AData);
}

TreeListNode* EpisodeTree::eventNode(TreeListNode* AParent, const EpisodeEvent& AEvent, const QString& ACaption)
{
    TreeListNode* node =
        FTree.addNode(AParent, ACaption, AEvent.ImagenBmp.isEmpty() ? QStringLiteral("docm") : AEvent.ImagenBmp, 0,
                      AEvent.NovedadId);
    if (AEvent.FechaAtn.isValid())
        node->setTexts(1, FormatDateTime(QStringLiteral("dd/mm hh:nn"), AEvent.FechaAtn));
    node->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    node->setTexts(2, QString::number(AEvent.NovedadId));
    node->setTexts(3, QString::number(AEvent.TipoNovId));
    QString who = AEvent.NombreUsr;
    if (!AEvent.NombreEsp.isEmpty())
        who += QLatin1Char('\r') + AEvent.NombreEsp;
    node->setTexts(4, who);
    node->setHint(ACaption);
    return node;
}

void EpisodeTree::CargarArbolNovedad(TreeListNode* ANode, int AAtencionId, int ANovedadIn, const QSet<int>& AExcluir,
                                     const QSet<int>& AIncluir, QSet<int>& APlaced)
{
    // Every episode's rows are visited when no episode is given; the rows of one
    // episode under one parent otherwise.
    const QList<int> rows = AAtencionId > 0 ? FByEpisodeParent.value(episodeParentKey(AAtencionId, ANovedadIn))
                                            : FByParent.value(ANovedadIn);
    if (AAtencionId <= 0 && FHasParto)
        FParto = true;
    for (int i : rows) {
        const EpisodeEvent& e = FRows[size_t(i)];
        if (e.TipoNovId == 24)
            FParto = true;
        const bool quirurgico = !FAnterior && e.TipoOrden == QLatin1String("Q");
        if (AExcluir.contains(e.TipoNovId) || APlaced.contains(e.NovedadId)
            || (!AIncluir.isEmpty() && !AIncluir.contains(e.TipoNovId)) || (quirurgico && e.TipoNovId != 4))
            continue;
        TreeListNode* node = eventNode(ANode, e,
                                       quirurgico ? QStringLiteral("Acto Quirúrgico")
                                       : e.NombreCorto.isEmpty() ? e.NombreAten
                                                                 : e.NombreCorto);
        APlaced.insert(e.NovedadId);
        if (!FNovedadIni)
            FNovedadIni = node;
        // An event is placed once: the ids already placed stop a chain that loops.
        if (FAnterior || depth(node) < 4)
            CargarArbolNovedad(node, AAtencionId, e.NovedadId, AExcluir, kNone, APlaced);
    }
}

void EpisodeTree::CargarArbolNovedadAll(TreeListNode* AFolder, int AAtencionId, const QSet<int>& AExcluir,
                                        const QSet<int>& AIncluir, QSet<int>& APlaced)
{
    for (int i : FByEpisode.value(AAtencionId)) {
        const EpisodeEvent& e = FRows[size_t(i)];
        if (AExcluir.contains(e.TipoNovId) || APlaced.contains(e.NovedadId)
            || (!AIncluir.isEmpty() && !AIncluir.contains(e.TipoNovId)))
            continue;
        QString caption = e.NombreCorto.isEmpty() ? e.NombreAten : e.NombreCorto;
        if (!FAnterior && (e.TipoNovId == 10 || e.TipoNovId == 15 || e.TipoNovId == 16) && !e.NombreEsp.isEmpty())
            caption = capitalised(e.NombreEsp);
        TreeListNode* node = eventNode(AFolder, e, caption);
        APlaced.insert(e.NovedadId);
        CargarArbolNovedad(node, AAtencionId, e.NovedadId, AExcluir, kNone, APlaced);
    }
}

void EpisodeTree::CargarArbolPlanManejo(TreeListNode* AFolder, const QString& ATipoOrden)
{
    FOrdenesLeidas = true;
    for (const EpisodeEvent& e : FRows) {
        if (e.TipoOrden != ATipoOrden || (!FAnterior && e.TipoNovId == 4))
            continue;
        TreeListNode* node = eventNode(AFolder, e, e.NombreCorto.isEmpty() ? e.NombreAten : e.NombreCorto);
        if (!FAnterior && depth(node) < 3) {
            QSet<int> own;
            CargarArbolNovedad(node, e.AtencionId, e.NovedadId, kNone, kNone, own);
        }
    }
}

void EpisodeTree::CargarArbolTipoNovedad(TreeListNode* AFolder, int ATipoNovId, QSet<int>& APlaced)
{
    static const QSet<int> kActos{4};
    for (const EpisodeEvent& e : FRows) {
        if (e.TipoNovId == 23)
            FPlanManejo = true;
        if (e.TipoNovId != ATipoNovId)
            continue;
        TreeListNode* node = eventNode(AFolder, e, e.NombreCorto.isEmpty() ? e.NombreAten : e.NombreCorto);
        if (!FNovedadIni)
            FNovedadIni = node;
        CargarArbolNovedad(node, 0, e.NovedadId, kNone, kActos, APlaced);
    }
}

void EpisodeTree::porEpisodio(TClientDataSet& AAtencion, const QString& AImage,
                              const std::function<void(TreeListNode*, int)>& AFill)
{
    if (!AAtencion.Active())
        return;
    TField* id = AAtencion.FindField(QStringLiteral("AtencionId"));
    TField* nombre = AAtencion.FindField(QStringLiteral("NombreTSer"));
    const int keep = AAtencion.RecNo();
    for (AAtencion.First(); !AAtencion.Eof(); AAtencion.Next()) {
        const int e = rowInt(id);
        TreeListNode* episodio = folder(nullptr, rowString(nombre), AImage, -1, e);
        AFill(episodio, e);
        episodio->setExpanded(true);
        folder(nullptr, QString(), QString(), -2);
    }
    if (keep > 0)
        AAtencion.SetRecNo(keep);
}

void EpisodeTree::CargarArbolHistoria(TClientDataSet& AAtencion, const QString& ATipoSerOt)
{
    FTree.clear();
    FNovedadIni = nullptr;
    FPlanManejo = false;
    QSet<int> placed;
    const QString s = ATipoSerOt;
    const bool quirurgico = s == QLatin1String("A");
    static const QSet<int> kFueraDeEpisodio{3, 10, 13, 15, 16, 20, 23, 26, 133, 134, 135};
    static const QSet<int> kSinActos{23};

    porEpisodio(AAtencion, QStringLiteral("homes"), [&](TreeListNode* episodio, int e) {
        CargarArbolNovedad(episodio, e, 0, kFueraDeEpisodio, kNone, placed);
        if (quirurgico)
            CargarArbolTipoNovedad(folder(episodio, QStringLiteral("Descripción Quirúrgica"), QStringLiteral("folder"), 23),
                                   23, placed);
        CargarArbolNovedadAll(folder(episodio, QStringLiteral("Evoluciones Médicas"), QStringLiteral("folder"), 10, e), e,
                              kSinActos, {10, 13}, placed);
        if (!quirurgico) {
            CargarArbolNovedadAll(
                folder(episodio, QStringLiteral("Evoluciones Intrahospitalarias"), QStringLiteral("folder"), 11, e), e,
                kSinActos, {15}, placed);
            CargarArbolNovedadAll(folder(episodio, QStringLiteral("Evoluciones Fisioterapia"), QStringLiteral("folder"), 12, e),
                                  e, kSinActos, {16}, placed);
        }
        CargarArbolNovedad(episodio, e, 0, kNone, {3, 20}, placed);
    });

    const QString verify = QStringLiteral("verify");
    const QString value = QStringLiteral("value");
    if (s == QLatin1String("U") || s == QLatin1String("O") || s == QLatin1String("H") || s == QLatin1String("P")
        || s == QLatin1String("I") || s == QLatin1String("E")) {
        TreeListNode* admon = folder(nullptr, QStringLiteral("Administración"), QStringLiteral("paste"), -2);
        folder(admon, QStringLiteral("Medicamentos"), verify, 4);
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Ayudas Diagnósticas"), verify, 5), QStringLiteral("D"));
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Procedimientos"), verify, 6), QStringLiteral("C"));
        CargarArbolTipoNovedad(folder(admon, QStringLiteral("Actos Quirúrgicos"), verify, 23), 23, placed);
        if (s == QLatin1String("E")) {
            folder(admon, QStringLiteral("Signos Vitales"), value, 15);
        } else {
            CargarArbolPlanManejo(folder(admon, QStringLiteral("Inter Consultas"), verify, 9), QStringLiteral("E"));
            folder(admon, QStringLiteral("Signos Vitales"), value, 15);
            folder(admon, QStringLiteral("Monitoreo Respiratorio"), value, 25);
            folder(admon, QStringLiteral("Admón Oxígeno"), value, 16);
            folder(admon, QStringLiteral("Control Líquidos"), value, 17);
            folder(admon, QStringLiteral("Hoja de Neurología"), value, 20);
            if (s == QLatin1String("I") || s == QLatin1String("U") || s == QLatin1String("H") || s == QLatin1String("O"))
                folder(admon, QStringLiteral("Sabana"), value, 24);
            TreeListNode* sangre =
                folder(nullptr, QStringLiteral("Transfusiones Sanguineas"), QStringLiteral("patientadmissionp"), -2);
            folder(sangre, QStringLiteral("Solicitud Reservas"), value, 33);
            folder(sangre, QStringLiteral("Solicitud Transfusión"), value, 34);
            CargarArbolPlanManejo(folder(sangre, QStringLiteral("Transfusiones Sanguineas"), verify, 18),
                                  QStringLiteral("T"));
        }
    }
    if (quirurgico) {
        TreeListNode* admon = folder(nullptr, QStringLiteral("Administración"), QStringLiteral("paste"), -2);
        folder(admon, QStringLiteral("Medicamentos"), verify, 4);
        folder(admon, QStringLiteral("Signos Vitales"), value, 15);
        folder(admon, QStringLiteral("Control Líquidos"), value, 17);
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Inter Consultas"), verify, 9), QStringLiteral("E"));
        TreeListNode* sangre =
            folder(nullptr, QStringLiteral("Transfusiones Sanguineas"), QStringLiteral("patientadmissionp"), -2);
        folder(sangre, QStringLiteral("Solicitud Reservas"), value, 33);
        folder(sangre, QStringLiteral("Solicitud Transfusión"), value, 34);
        folder(sangre, QStringLiteral("Transfusiones Sanguineas"), verify, 18);
    }

    const QString note = QStringLiteral("note");
    TreeListNode* seguridad = folder(nullptr, QStringLiteral("Seguridad del Paciente"), QStringLiteral("Code"), -2);
    const struct {
        const char* caption;
        int kind;
    } safety[] = {{"Riesgo de Caidas", 26},      {"Escala de Braden ", 27},     {"Valoración Seguridad", 28},
                  {"Eventos Adversos", 29},      {"Barthel & LawtonBrody", 35}, {"Escala de Aldrete", 36},
                  {"Escala de Karnofsky", 37}},
      notes[] = {{"Notas de Enfermeria", 7},
                 {"Notas Historia Clínica", 19},
                 {"Notas Fisioterapia", 30},
                 {"Notas Administrativas", 8},
                 {"Cuidado Estándar Enfermeria", 32}};
    for (const auto& f : safety)
        folder(seguridad, QString::fromUtf8(f.caption), note, f.kind);
    TreeListNode* anotaciones = folder(nullptr, QStringLiteral("Anotaciones"), note, -2);
    for (const auto& f : notes)
        folder(anotaciones, QString::fromUtf8(f.caption), note, f.kind);
    folder(nullptr, QStringLiteral("Archivos Adjuntos"), QStringLiteral("Attach"), 3);
}

void EpisodeTree::CargarArbolAnterior(TClientDataSet& AAtencion, const QString& ATipoSerOt)
{
    FAnterior = true;
    FTree.clear();
    FNovedadIni = nullptr;
    QSet<int> placed;
    static const QSet<int> kFueraDeEpisodio{10, 13, 3, 20};
    porEpisodio(AAtencion, QStringLiteral("home"), [&](TreeListNode* episodio, int e) {
        CargarArbolNovedad(episodio, e, 0, kFueraDeEpisodio, kNone, placed);
        CargarArbolNovedadAll(folder(episodio, QStringLiteral("Evoluciones Médicas"), QStringLiteral("folder"), 10, e), e,
                              kNone, {10, 13}, placed);
        CargarArbolNovedad(episodio, e, 0, kNone, {3, 20}, placed);
    });
    const QString s = ATipoSerOt;
    const QString verify = QStringLiteral("verify");
    const QString value = QStringLiteral("value");
    if (s == QLatin1String("U") || s == QLatin1String("O") || s == QLatin1String("H")) {
        TreeListNode* admon = folder(nullptr, QStringLiteral("Administración"), QStringLiteral("paste"), -2);
        folder(admon, QStringLiteral("Medicamentos"), verify, 4);
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Ayudas Diagnósticas"), verify, 5), QStringLiteral("D"));
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Procedimientos"), verify, 6), QStringLiteral("C"));
        CargarArbolPlanManejo(folder(admon, QStringLiteral("Inter Consultas"), verify, 9), QStringLiteral("E"));
        folder(admon, QStringLiteral("Signos Vitales"), value, 15);
        folder(admon, QStringLiteral("Admón Oxígeno"), value, 16);
        folder(admon, QStringLiteral("Control Líquidos"), value, 17);
    }
    const QString note = QStringLiteral("note");
    TreeListNode* anotaciones = folder(nullptr, QStringLiteral("Anotaciones"), note, -2);
    folder(anotaciones, QStringLiteral("Notas de Enfermeria"), note, 7);
    folder(anotaciones, QStringLiteral("Notas Historia Clínica"), note, 19);
    folder(anotaciones, QStringLiteral("Notas Administrativas"), note, 8);
    folder(nullptr, QStringLiteral("Archivos Adjuntos"), QStringLiteral("Attach"), 3);
}

TreeListNode* EpisodeTree::BuscarNovedadArbol(const TreeList& ATree, int ANovedadId)
{
    // Only event nodes: an episode or a folder whose number equals the id is no answer.
    for (TreeListNode* node : ATree.allNodes())
        if (node->Kind == 0 && node->Data.isValid() && node->Data.toInt() == ANovedadId)
            return node;
    return nullptr;
}

void EpisodeTree::mostrarNodo(TreeList& ATree, TreeListNode* ANode)
{
    ATree.setFocusedNode(ANode);
    ANode->setSelected(true);
    for (QTreeWidgetItem* n = ANode; n; n = n->parent())
        n->setExpanded(true);
}

int EpisodeTree::anchoPanel(int AFormWidth)
{
    return std::clamp(int(std::lround(AFormWidth * 0.2)), 220, 350);
}
