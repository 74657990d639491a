#pragma once
// The process diagram designer over the stand-in: process 4, version 2 ("PRC01"), its
// stored drawing and its "Objetos" and "Relaciones" rows.
#include "ProcessDefinitionsFixture.h"

#include "platform/widgets/diagram/FlowChart.h"

#include <QTest>

namespace processdefinitions {

inline const QStringList kObjetosCols{"ProcesoId:I",  "VersionId:I", "ObjetoId:I",   "TipoObjeto:I",  "NombreObjt",
                                      "NombreCorto",  "Descripcion:M", "OrdenId:I",  "TiempoDia:I",   "TiempoHor:I",
                                      "TiempoMin:I",  "TipoEjeId:S1", "EjecutaId:I", "Notificar:S1",  "PerfilId:I",
                                      "CodigoPrf",    "NombrePrf",   "CodigoUsr",    "NombreUsr",     "FormaId:I",
                                      "ProcesoDetId:I", "CodigoProc", "NombreProc"};
inline const QStringList kRelacionesCols{"ProcesoId:I", "VersionId:I", "RelacionId:I", "NombreRel",    "Descripcion:M",
                                         "Origen:I",    "Destino:I",   "Iteraciones:I", "Condicion:M", "IndRepetir:S1"};

// A row of "Objetos" as the server keeps it.
inline QVariantList objeto(int AId, int AKind, const QString& AName)
{
    return {4, 2, AId, AKind, AName, AName, "", 1, 0, 0, 0, "E", 0, "N", 0, "", "", "", "", 0, 0, "", ""};
}
inline QVariantList relacion(int AId, int AFrom, int ATo, const QString& AName = QString())
{
    return {4, 2, AId, AName.isEmpty() ? QStringLiteral("L%1").arg(AId) : AName, "", AFrom, ATo, 0, "", "N"};
}

class DesignerFixture : public ProcessDefinitionsFixture {
protected:
    // What getDiagramaProceso answers: the drawing (none when empty) and the rows.
    void stored(const QByteArray& ADiagram, const QList<QVariantList>& AObjetos, const QList<QVariantList>& ARelaciones)
    {
        Reply r;
        if (!ADiagram.isEmpty())
            r.value("files", 1);
        r.table("Proceso", kProcesoCols, {{4, 1, 3, "PRC01", "COBROS", "", "ANA", "ANA PEREZ", 1, ""}})
            .table("Objetos", kObjetosCols, AObjetos)
            .table("Relaciones", kRelacionesCols, ARelaciones);
        StandInReply reply = StandInReply::object(r.json());
        if (!ADiagram.isEmpty())
            reply.files[QStringLiteral("Diagrama")] = ADiagram;
        server.on(QStringLiteral("TProceso.getDiagramaProceso"), reply);
    }
    void saving()
    {
        StandInReply r = StandInReply::object("{}");
        r.askUploads = QStringList{QStringLiteral("Diagrama")};
        server.on(QStringLiteral("TProceso.guardarDiagramaProceso"), r);
    }
    TfrmBase* openDesigner()
    {
        return open(QStringLiteral("TfrmProcessDefinitionsDiag"), {QStringLiteral("ProcesoId=4"), QStringLiteral("VersionId=2")});
    }
    static FlowChartView* canvas(QObject* f) { return find<FlowChartView>(f, QStringLiteral("dgDiagrama")); }
    static diagram::FlowChart& chart(QObject* f) { return canvas(f)->chart(); }
    // A palette entry, then a click on the canvas at that point of the drawing.
    static void place(QObject* f, const char* APalette, QPointF AAt)
    {
        ASSERT_TRUE(run(f, QString::fromLatin1(APalette))) << APalette;
        FlowChartView* v = canvas(f);
        ASSERT_TRUE(v->inserting()) << APalette;
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->mapFromScene(AAt));
        ASSERT_FALSE(v->inserting());
    }
    // The block placed last.
    static diagram::Shape& last(QObject* f) { return chart(f).diagram().Shapes.back(); }
    // A connector drawn from the block `AFrom` to the block `ATo` (0: that end left loose).
    static diagram::Connector& join(QObject* f, int AFrom, int ATo)
    {
        diagram::FlowChart& fc = chart(f);
        const QPointF start = AFrom ? fc.shape(AFrom)->Rect.center() : QPointF(-300, -300);
        place(f, "acConector", start);
        diagram::Connector& c = fc.diagram().Connectors.back();
        if (ATo)
            fc.setConnectorEnd(c.Id, true, fc.shape(ATo)->Rect.center(), ATo);
        return c;
    }
    static TClientDataSet* objetos(QObject* f) { return find<TClientDataSet>(f, QStringLiteral("tbObjetos")); }
    static TClientDataSet* relaciones(QObject* f) { return find<TClientDataSet>(f, QStringLiteral("tbRelaciones")); }
    // A field of every row, in id order.
    static QStringList column(TClientDataSet* ADs, const char* AField)
    {
        QStringList out;
        for (ADs->First(); !ADs->Eof(); ADs->Next())
            out << ADs->FieldByName(QString::fromLatin1(AField))->AsString();
        return out;
    }
};

} // namespace processdefinitions
