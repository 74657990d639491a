#pragma once
// What the tests of the episode hub and of the clinical forms start from, over the
// module fixture: the admission 1520 of ANA PEREZ (history 12) as the hub and the
// clinical forms read it, its events, the replies of the consultation and the discharge
// order, and a clinical event form double the server's rows may name.
//
//   reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
//   TfrmBase* hub = openHub();
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/TreeList.h"

#include <optional>
#include <utility>

namespace padm {

// A clinical event form of another module, as a server row names it: it carries the
// event-form mark and stays open until the test answers it.
inline constexpr const char* kEventProbe = "TfrmClinicalEventProbe";

inline const QStringList kHubIngresoColumns = {
    "IngresoId:I",  "HistoriaId:I", "TipoDoc:S5",    "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1",
    "FechaNac:D",   "FechaEnt:D",   "HoraEnt:D",     "FechaSys:D",    "TipoSerId:S2",   "TipoSerOt:S2",
    "Estado:S2",    "ConsultaId:I", "MedicoId:I",    "Cid9:S1",       "VictimaConf:S1", "ProgPyPId:I", "SinTriage:S1",
    "Triage:I",     "TipoAtenId:S1", "FechaSal:D",   "FechaAtn:D",
};

// The admission as the hub and the clinical forms read it; `more` overrides.
inline QVariantMap hubIngreso(const QVariantMap& more = {})
{
    QVariantMap r{{"IngresoId", 1520},
                  {"HistoriaId", 12},
                  {"TipoDoc", "CC"},
                  {"NumeroNit", "52123456"},
                  {"NombreBen", "ANA PEREZ"},
                  {"SexoMF", "F"},
                  {"FechaNac", dateTime(1990, 5, 10)},
                  {"FechaEnt", dateTime(2024, 3, 1)},
                  {"HoraEnt", dateTime(2024, 3, 1, 7, 30)},
                  {"FechaSys", dateTime(2024, 3, 1, 9, 0)},
                  {"TipoSerId", "U"},
                  {"TipoSerOt", "U"},
                  {"Estado", "AC"},
                  {"ConsultaId", 0},
                  {"MedicoId", 0},
                  {"SinTriage", "S"},
                  {"Triage", 0},
                  {"TipoAtenId", "C"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

inline const QStringList kEventColumns = {
    "NovedadId:I", "AtencionId:I", "NovedadIn:I",  "TipoNovId:I",  "TipoOrden:S1", "FechaAtn:D",   "NombreCorto:S60",
    "NombreAten:S60", "NombreUsr:S60", "NombreEsp:S60", "ImagenBmp:S20", "bplFile:S40", "ClassForm:S60",
};

// One recorded event of episode 1; the form that made it is the event double unless given.
inline QVariantMap evento(int id, int parent, int tipo, const QString& nombre, const QDateTime& fecha,
                          const QVariantMap& more = {})
{
    QVariantMap r{{"NovedadId", id},       {"AtencionId", 1},          {"NovedadIn", parent},
                  {"TipoNovId", tipo},     {"FechaAtn", fecha},        {"NombreCorto", nombre},
                  {"NombreUsr", "DR LUIS PEREZ"}, {"bplFile", "CLINICALEVENTS.BPL"},
                  {"ClassForm", QString::fromLatin1(kEventProbe)}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// The events of the hub's tests: a consultation; under it an evolution of internal
// medicine and a chain four levels deep (its fifth level lies beyond the tree); a
// surgical act with its act and a diagnostic aid.
inline QList<QVariantMap> eventosDemo()
{
    auto at = [](int h, int m) { return dateTime(2024, 3, 1, h, m); };
    return {
        evento(101, 0, 2, "Consulta Médica", at(8, 10), {{"NombreEsp", "MEDICINA GENERAL"}}),
        evento(102, 101, 10, "Evolución", at(9, 0), {{"NombreEsp", "MEDICINA INTERNA"}, {"NombreUsr", "DRA GOMEZ"}}),
        evento(103, 0, 23, "Plan de Manejo", at(9, 30)),
        evento(104, 103, 4, "Orden", at(9, 40), {{"TipoOrden", "Q"}}),
        evento(105, 103, 7, "Hemograma", at(9, 45), {{"TipoOrden", "D"}, {"ImagenBmp", "lab"}}),
        evento(106, 101, 8, "Nivel 2", at(10, 0)),
        evento(107, 106, 8, "Nivel 3", at(10, 5)),
        evento(108, 107, 8, "Nivel 4", at(10, 10)),
        evento(109, 108, 8, "Nivel 5", at(10, 15)),
    };
}

// getIngresoDetalle: the admission, its episodes ("Atencion") and its events ("Detalle").
inline QByteArray ingresoDetalle(const QVariantMap& ingreso, const QList<std::pair<int, QString>>& atenciones,
                                 const QList<QVariantMap>& eventos)
{
    Reply r;
    r.member("result", rowsJson(kHubIngresoColumns, {ingreso}));
    QList<QVariantList> episodios;
    for (const auto& [id, nombre] : atenciones)
        episodios << QVariantList{id, nombre};
    r.table("Atencion", {"AtencionId:I", "NombreTSer"}, episodios);
    return r.member("Detalle", rowsJson(kEventColumns, eventos));
}

inline const QStringList kNovedadColumns = {
    "NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "PersonalId:I", "FechaAtn:D", "FechaMod:D",
    "PersonalNom:S80", "NombreRsp:S80", "TipoNovId:I", "FormId:I",
};

// The opening call of a clinical form: the admission, its record (none for a new one),
// the company's edit time, the lists, the server's time and the admission's last vital
// signs (Peso, Talla, IndiceMC, Temperatura, FrecCard, FrecResp, PresSist, PresDias).
inline QByteArray formParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                             int tiempoEvl = 0, const QList<QVariantList>& signos = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kHubIngresoColumns, {ingreso}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("Sistema", {"Codigo:S8", "Nombre:S120"}, {{"S01", "CARDIOVASCULAR"}, {"S02", "RESPIRATORIO"}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Valor:M"}, {{"Z01", "CABEZA", "NORMOCEFALO"}, {"Z02", "CUELLO", "CUELLO"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
            {{"01", "ACCIDENTE DE TRABAJO"}, {"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"07", "DETECCION TEMPRANA"}});
    r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
    return r.table("SignosVitales",
                   {"Peso:F", "Talla:F", "IndiceMC:F", "Temperatura:F", "FrecCard:F", "FrecResp:F", "PresSist:F", "PresDias:F"},
                   signos);
}

// A record of the signed-in user (15) or of another professional.
inline QVariantMap registro(int novedadId, int responsable, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    QVariantMap r{{"NovedadId", novedadId},      {"IngresoId", 1520},      {"Estado", "AC"},
                  {"ResponsId", responsable},   {"PersonalId", responsable}, {"FechaAtn", fechaAtn},
                  {"PersonalNom", "DR LUIS PEREZ"}, {"NombreRsp", "DR LUIS PEREZ"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Name/value rows as the server sends "DatosForm".
inline QByteArray datosForm(const QList<std::pair<QString, QString>>& rows, Reply reply = {})
{
    QList<QVariantList> values;
    for (const auto& [name, value] : rows)
        values << QVariantList{name, value, 0.0};
    return reply.table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, values);
}

// A saved event row, as the save calls return it.
inline QByteArray novedadGuardada(int id, int tipo)
{
    return Reply().table("result", {"NovedadId:I", "TipoNovId:I", "IngresoId:I"}, {{id, tipo, 1520}});
}

class ClinicalFixture : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        installOnce(kEventProbe, FormRegistry::EventForm);
        installOnce("TfrmClinicalHistoryFormsCons", FormRegistry::EventForm);
        for (const char* cls : {"TfrmPatientSafetyFormsVRsg", "TfrmClinicalHistoryFormsHlab"})
            installOnce(cls);
        // The notes the hub and the consultation dock: none written yet.
        reply("THospital.getNotasIngreso",
              Reply().table("result", {"ComentarId:I", "IngresoId:I", "TipoNovId:I", "NovedadId:I", "FechaAnt:D",
                                       "FechaIng:D", "Anotacion:M", "NombreUsr", "ModificaId:I"}, {}));
        // The worklists the hub docks from its folders: no ordered lines.
        reply("THospital.getAdminPlanManejoProc", Reply().table("result", {"NovedadId:I", "ItemId:I"}, {}));
        sessionUser(15);
        clock.advanceSecs(3600);   // 1 March 2024 09:00
        // An episode without evolutions, for the hub's evolution folders.
        reply("THospital.getEvolucionesAtencion",
              Reply().table("result", {"NovedadId:I", "FormId:I", "TipoOrden:S1", "FechaAtn:D", "NombreUsr"}, {}));
    }

    // The doubles live as long as the process: each is registered once.
    static void installOnce(const char* cls, unsigned marks = FormRegistry::NoMark)
    {
        if (!FormRegistry::isRegistered(QString::fromLatin1(cls)))
            picklists::installDouble(QString::fromLatin1(cls), marks);
    }

    // Previews a list's print ("acPreliminar") with the company's row: what the report
    // got (its design, its datasets), or nothing when no preview was shown.
    std::optional<report::RecordingReportUi::Entry> previewList(TfrmBase* list)
    {
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(list, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        if (!printed || ui.entries.size() != 1u)
            return std::nullopt;
        return ui.entries.back();
    }

    TfrmBase* openHub()
    {
        return open(QStringLiteral("TfrmPatientAdmissionIngr"), {QStringLiteral("IngresoId=1520")});
    }

    static TreeList* tree(QObject* hub) { return at<TreeList>(hub, "tvHistoria"); }

    // A data control's value as text (a choice's code, a number's digits); "" when none.
    static QString valueOf(QObject* form, const QString& name)
    {
        const QVariant v = DataEditor::of(at<QWidget>(form, name))->editValue();
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    }

    // The tree as lines: two blanks per level, the caption, then [kind:data].
    static QStringList outline(QObject* hub)
    {
        QStringList out;
        for (TreeListNode* n : tree(hub)->allNodes()) {
            int depth = 0;
            for (TreeListNode* p = n->parentNode(); p; p = p->parentNode())
                ++depth;
            out << QString(depth * 2, QLatin1Char(' ')) + n->Caption() + QStringLiteral(" [")
                       + QString::number(n->Kind) + QLatin1Char(':') + QString::number(n->Data.toInt())
                       + QLatin1Char(']');
        }
        return out;
    }

    // Chooses a node by its caption (the first one depth first), as a click does.
    static void chooseNode(QObject* hub, const QString& caption)
    {
        for (TreeListNode* n : tree(hub)->allNodes())
            if (n->Caption() == caption) {
                tree(hub)->setFocusedNode(n);
                fd::pressKey(tree(hub), Qt::Key_Return);   // Enter acts as a click
                fd::processEvents();
                return;
            }
        throw std::runtime_error("no node " + caption.toStdString());
    }

    // The form docked in the hub now.
    static TfrmBase* docked(QObject* hub)
    {
        auto* area = at<QWidget>(hub, "pcFormas");
        for (TfrmBase* f : area->findChildren<TfrmBase*>())
            if (f->isVisibleTo(area))
                return f;
        return nullptr;
    }

    // The server's calls in order, as "Class.method".
    QStringList sent() const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            if (r.cls != QLatin1String("TConsole"))
                out << r.classMethod();
        return out;
    }
};

} // namespace padm
