// The process diagram designer: what it reads, the rows its blocks and connectors get,
// the loop marks and connector check of a save, and what it sends.
#include "DesignerFixture.h"

#include "platform/devices/FontDialogService.h"
#include "platform/widgets/diagram/DiagramModel.h"

#include <QAbstractButton>
#include <QToolBox>

namespace processdefinitions {
namespace {

using diagram::Diagram;
using diagram::Shape;

// A drawing of our own: a start event (3) and an activity (7) joined by connector 5.
Diagram drawn()
{
    Diagram d;
    Shape inicio{.Id = 3, .Kind = diagram::ShapeKind::Ellipse, .Rect = QRectF(0, 0, 50, 50), .Text = "Inicio"};
    inicio.Look.Tag = 3;
    Shape actividad{.Id = 7, .Kind = diagram::ShapeKind::RoundedRectangle, .Rect = QRectF(200, 0, 110, 60), .Text = "Cobrar"};
    actividad.Look.Tag = 1;
    d.Shapes = {inicio, actividad};
    diagram::Connector c{.Id = 5, .From = 3, .To = 7, .EndArrow = diagram::ArrowKind::Filled};
    c.Tag = 2;
    d.Connectors = {c};
    return d;
}

class DesignerTest : public DesignerFixture {};

TEST_F(DesignerTest, OpensTheVersionInOneCallAndNewIdsFollowTheHighestLoaded)
{
    stored(diagram::saveDiagram(drawn()), {objeto(3, 3, "Inicio"), objeto(7, 1, "Cobrar")}, {relacion(5, 3, 7)});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    ASSERT_EQ(calls("TProceso.getDiagramaProceso").size(), 1);
    EXPECT_EQ(lastParams("TProceso.getDiagramaProceso"), (QStringList{"ProcesoId=4", "VersionId=2"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Diagrama PRC01"));
    EXPECT_EQ(chart(f).diagram(), drawn());

    place(f, "acActividad", QPointF(400, 200));
    EXPECT_EQ(last(f).Id, 8);
    place(f, "acConector", QPointF(-100, 300));
    EXPECT_EQ(chart(f).diagram().Connectors.back().Id, 6);
    // The new rows: the block's caption as both names, nothing else chosen yet.
    TClientDataSet* o = objetos(f);
    ASSERT_TRUE(o->Locate(QStringLiteral("ObjetoId"), 8));
    const QStringList fields{"ProcesoId", "VersionId", "TipoObjeto", "NombreObjt", "NombreCorto", "OrdenId", "TiempoDia",
                             "TiempoHor", "TiempoMin", "TipoEjeId", "EjecutaId", "Notificar"};
    QStringList values;
    for (const QString& name : fields)
        values << o->FieldByName(name)->AsString();
    EXPECT_EQ(values, (QStringList{"4", "2", "1", "Actividad", "Actividad", "0", "0", "0", "0", "E", "0", "N"}));
    TClientDataSet* r = relaciones(f);
    ASSERT_TRUE(r->Locate(QStringLiteral("RelacionId"), 6));
    EXPECT_EQ(r->FieldByName(QStringLiteral("NombreRel"))->AsString(), QStringLiteral("L6"));
    EXPECT_EQ(r->FieldByName(QStringLiteral("Origen"))->AsInteger(), 0);
    EXPECT_EQ(r->FieldByName(QStringLiteral("Destino"))->AsInteger(), 0);

    // Removing elements takes their rows; the numbering goes on after them.
    chart(f).selectShape(8);
    chart(f).selectConnector(6, true);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(column(objetos(f), "ObjetoId"), (QStringList{"3", "7"}));
    EXPECT_EQ(column(relaciones(f), "RelacionId"), QStringList{"5"});
    place(f, "acDecision", QPointF(400, 200));
    EXPECT_EQ(last(f).Id, 9);
}

TEST_F(DesignerTest, AVersionWithoutADrawingStartsAtOne)
{
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    EXPECT_TRUE(chart(f).diagram().Shapes.empty());
    EXPECT_TRUE(messages.messages().isEmpty());
    place(f, "acEventoInicio", QPointF(0, 0));
    EXPECT_EQ(last(f).Id, 1);
    place(f, "acConector", QPointF(-200, -200));
    EXPECT_EQ(chart(f).diagram().Connectors.back().Id, 1);
    EXPECT_EQ(column(objetos(f), "ObjetoId"), QStringList{"1"});
    EXPECT_EQ(column(relaciones(f), "NombreRel"), QStringList{"L1"});
}

TEST_F(DesignerTest, EachPaletteEntryPlacesItsKind)
{
    const QColor white(Qt::white), outline(0x85, 0x9e, 0xbf), pale(0xff, 0xff, 0x99);
    const struct {
        const char* action;
        int kind;
        const char* caption;
        QColor fill;
        bool linkPoints;
        diagram::LineStyle dash;
    } cases[] = {
        {"acEventoInicio", 3, "Inicio", white, true, diagram::LineStyle::Solid},
        {"acActividad", 1, "Actividad", white, true, diagram::LineStyle::Solid},
        {"acActividadLibre", 13, "Tarea Libre", white, false, diagram::LineStyle::Solid},
        {"acSubProceso", 8, "SubProceso", white, true, diagram::LineStyle::Solid},
        {"acDecision", 4, "Decisión", white, true, diagram::LineStyle::Solid},
        {"acUnion", 6, "", white, true, diagram::LineStyle::Solid},
        {"acBifurcacion", 7, "", white, true, diagram::LineStyle::Solid},
        {"acEventoFin", 5, "Fin", white, true, diagram::LineStyle::Solid},
        {"acComentario", 9, "Comentario", pale, false, diagram::LineStyle::DashDotDot},
        {"acFlechaStandard", 11, ".", white, false, diagram::LineStyle::Solid},
        {"acFlechaDoble", 15, ".", white, false, diagram::LineStyle::Solid},
        {"acFlechaTriple", 16, ".", white, false, diagram::LineStyle::Solid},
        {"acFlechaCuadruple", 17, ".", white, false, diagram::LineStyle::Solid},
        {"acRectangulo", 18, ".", white, false, diagram::LineStyle::Solid},
        {"acElipse", 19, "", white, true, diagram::LineStyle::Solid},
        {"acCheuron", 20, "", white, true, diagram::LineStyle::Solid},
    };
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    int id = 0;
    for (const auto& c : cases) {
        place(f, c.action, QPointF(id * 150, 0));
        const Shape& s = last(f);
        EXPECT_EQ(s.Id, ++id) << c.action;
        EXPECT_EQ(s.Look.Tag, c.kind) << c.action;
        EXPECT_EQ(s.Text, QString::fromUtf8(c.caption)) << c.action;
        EXPECT_EQ(s.Fill, c.kind == 6 || c.kind == 7 ? s.Fill : c.fill) << c.action;
        EXPECT_EQ(s.Line, outline) << c.action;
        EXPECT_EQ(s.LineDash, c.dash) << c.action;
        EXPECT_EQ(s.Look.LinkPoints, c.linkPoints) << c.action;
        EXPECT_EQ(s.Look.MinWidth, 20) << c.action;
        EXPECT_EQ(s.Look.MinHeight, 20) << c.action;
        // Joins and forks are outlines only: no gradient, no shadow.
        EXPECT_EQ(s.Look.Shadow, c.kind != 6 && c.kind != 7) << c.action;
        ASSERT_TRUE(objetos(f)->Locate(QStringLiteral("ObjetoId"), s.Id)) << c.action;
        EXPECT_EQ(objetos(f)->FieldByName(QStringLiteral("TipoObjeto"))->AsInteger(), c.kind) << c.action;
        EXPECT_EQ(objetos(f)->FieldByName(QStringLiteral("NombreObjt"))->AsString(), QString::fromUtf8(c.caption)) << c.action;
    }
    // A comment's gradient runs from white to its pale yellow; an activity's restriction 2 is off, a start's 2 and 5 on.
    const Shape* comment = chart(f).shape(9);
    EXPECT_EQ(comment->Look.GradientEnd, pale);
    EXPECT_EQ(chart(f).shape(1)->Look.Restrictions, (1u << 2) | (1u << 5));
    EXPECT_EQ(chart(f).shape(2)->Look.Restrictions, 0u);
}

TEST_F(DesignerTest, SavingMarksTheLoopBackSetsBothEndsAndSendsTheDrawingWithItsTables)
{
    stored(QByteArray(), {}, {});
    saving();
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acEventoInicio", QPointF(0, 0));      // 1
    place(f, "acActividad", QPointF(200, 0));       // 2
    place(f, "acActividad", QPointF(400, 0));       // 3
    join(f, 1, 2);                                  // L1
    join(f, 2, 3);                                  // L2
    join(f, 3, 2);                                  // L3 closes the loop
    join(f, 3, 3);                                  // L4 to itself
    // A name emptied in the properties goes as ".".
    ASSERT_TRUE(relaciones(f)->Locate(QStringLiteral("RelacionId"), 2));
    relaciones(f)->Edit();
    relaciones(f)->FieldByName(QStringLiteral("NombreRel"))->SetAsString(QString());
    relaciones(f)->Post();

    ASSERT_TRUE(run(f, QStringLiteral("acGuardar")));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
    ASSERT_EQ(calls("TProceso.guardarDiagramaProceso").size(), 1);
    const StandInRequest sent = calls("TProceso.guardarDiagramaProceso").last();
    // The drawing goes as the upload the server asks for.
    EXPECT_EQ(sent.paramNames(), (QStringList{"ProcesoId", "VersionId", "Objetos", "Relaciones"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Diagrama"));
    QStringList rows;
    for (const QVariantMap& r : fd::tableRows(sent.param(QStringLiteral("Relaciones"))))
        rows << QStringLiteral("%1 %2>%3 %4 %5")
                    .arg(r.value("RelacionId").toString(), r.value("Origen").toString(), r.value("Destino").toString(),
                         r.value("IndRepetir").toString(), r.value("NombreRel").toString());
    EXPECT_EQ(rows, (QStringList{"1 1>2 N L1", "2 2>3 N .", "3 3>2 S L3", "4 3>3 N L4"}));
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Objetos"))).size(), 3);

    // What was uploaded opens again the same: kinds, looks, connector ends and labels.
    const QByteArray uploaded = sent.uploads.first().second;
    EXPECT_EQ(uploaded, diagram::saveDiagram(chart(f).diagram()));
    stored(uploaded, {}, {});
    TfrmBase* g = openDesigner();
    ASSERT_TRUE(g);
    EXPECT_EQ(diagram::saveDiagram(chart(g).diagram()), uploaded);
    EXPECT_EQ(chart(g).diagram().Shapes, chart(f).diagram().Shapes);
}

TEST_F(DesignerTest, AConnectorThatJoinsNoTwoBlocksStopsTheSave)
{
    const struct {
        const char* name;
        bool loose;         // a connector drawn with a loose end
        bool strayRow;      // a row whose connector is not on the canvas
        const char* message;
        bool rowLost = false;   // a connector on the canvas whose row is gone
    } cases[] = {
        {"loose end", true, false,
         "Se encontro inconsistencia con el conector L2.  El conector no tiene Actividad Inicial / Actividad Final"},
        {"row without connector", false, true,
         "Se encontro inconsistencia con el conector 9. El conector no se encuentra en el diagrama"},
        {"connector without row", false, false,
         "Se encontro inconsistencia con el conector L1. Se encuentra en el diagrama pero no se tiene información del "
         "conector",
         true},
    };
    for (const auto& c : cases) {
        QList<QVariantList> rows;
        if (c.strayRow)
            rows << relacion(9, 1, 2);
        stored(QByteArray(), {}, rows);
        saving();
        const int before = int(calls("TProceso.guardarDiagramaProceso").size());
        TfrmBase* f = openDesigner();
        ASSERT_TRUE(f) << c.name;
        place(f, "acEventoInicio", QPointF(0, 0));
        place(f, "acActividad", QPointF(200, 0));
        join(f, 1, 2);
        if (c.loose)
            join(f, 2, 0);
        if (c.rowLost) {
            chart(f).clearSelection();
            ASSERT_TRUE(relaciones(f)->Locate(QStringLiteral("RelacionId"), 1));
            relaciones(f)->Delete();
        }
        const int shown = shownCount();
        run(f, QStringLiteral("acGuardar"));
        EXPECT_EQ(shownSince(shown), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_EQ(calls("TProceso.guardarDiagramaProceso").size(), before) << c.name;
        // The connector without its row is the one shown selected.
        if (c.rowLost) {
            EXPECT_TRUE(chart(f).isConnectorSelected(1) && chart(f).selectedConnectors().size() == 1 &&
                        chart(f).selectedShapes().empty())
                << c.name;
        }
        f->close();
    }
}

TEST_F(DesignerTest, AStoredDrawingOfAnotherFormatOpensEmptyAndIsReplacedOnlyWhenConfirmed)
{
    stored("<?xml version=\"1.0\"?><diagram/>", {objeto(1, 3, "Inicio")}, {});
    saving();
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    EXPECT_TRUE(chart(f).diagram().Shapes.empty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().startsWith(QStringLiteral("El diagrama guardado de este proceso no se puede mostrar")));
    messages.answerDialog(mrNo);
    run(f, QStringLiteral("acGuardar"));
    EXPECT_TRUE(calls("TProceso.guardarDiagramaProceso").isEmpty());
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acGuardar"));
    EXPECT_EQ(calls("TProceso.guardarDiagramaProceso").size(), 1);
    // The ids of the rows kept go on.
    place(f, "acActividad", QPointF(0, 0));
    EXPECT_EQ(last(f).Id, 2);
}

TEST_F(DesignerTest, FormatCopiesFromABlockOnlyAndBothTurnsTurnTheSelectedBlocks)
{
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acComentario", QPointF(0, 0));        // 1, pale yellow, dash-dot-dot
    place(f, "acActividad", QPointF(200, 0));       // 2
    place(f, "acActividad", QPointF(400, 0));       // 3
    join(f, 2, 3);                                  // L1
    diagram::FlowChart& fc = chart(f);
    const Shape comment = *fc.shape(1);
    const Shape plain = *fc.shape(3);

    // From a connector nothing is pasted.
    fc.selectConnector(1);
    ASSERT_TRUE(run(f, QStringLiteral("acCopiarFormato")));
    fc.selectShape(3);
    ASSERT_TRUE(run(f, QStringLiteral("acPegarFormato")));
    EXPECT_EQ(*fc.shape(3), plain);

    fc.selectShape(1);
    ASSERT_TRUE(run(f, QStringLiteral("acCopiarFormato")));
    fc.selectShape(2);
    fc.selectShape(3, true);
    fc.selectConnector(1, true);
    ASSERT_TRUE(run(f, QStringLiteral("acPegarFormato")));
    for (int id : {2, 3}) {
        const Shape& s = *fc.shape(id);
        EXPECT_EQ(s.Fill, comment.Fill) << id;
        EXPECT_EQ(s.LineDash, diagram::LineStyle::DashDotDot) << id;
        EXPECT_EQ(s.Look.GradientEnd, comment.Look.GradientEnd) << id;
        EXPECT_EQ(s.Text, QStringLiteral("Actividad")) << id;
        EXPECT_TRUE(s.Look.LinkPoints) << id;
    }

    // No outline ("Sin Linea") is a pen style too: it goes with the format, and an
    // outline comes back with one that has it.
    ASSERT_GT(comment.LineWidth, 0);
    for (const int width : {0, comment.LineWidth}) {
        fc.shape(1)->LineWidth = width;
        fc.selectShape(1);
        ASSERT_TRUE(run(f, QStringLiteral("acCopiarFormato")));
        fc.selectShape(2);
        ASSERT_TRUE(run(f, QStringLiteral("acPegarFormato")));
        EXPECT_EQ(fc.shape(2)->LineWidth, width);
    }

    // Turning: both commands, blocks only.
    fc.selectShape(2);
    fc.selectConnector(1, true);
    ASSERT_TRUE(run(f, QStringLiteral("acGirarIzquierda")));
    ASSERT_TRUE(run(f, QStringLiteral("acGirarDerecha")));
    EXPECT_EQ(fc.shape(2)->Look.Angle, -180);
    EXPECT_EQ(fc.shape(3)->Look.Angle, 0);
    fc.selectConnector(1);
    EXPECT_FALSE(action(f, QStringLiteral("acGirarIzquierda"))->isEnabled());

    // Once the copied block is deleted there is nothing to paste.
    fc.selectShape(1);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_FALSE(action(f, QStringLiteral("acPegarFormato"))->isEnabled());
}

TEST_F(DesignerTest, CutAndPasteGiveThePastedElementsNewIdsAndRows)
{
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acActividad", QPointF(0, 0));         // 1
    place(f, "acActividad", QPointF(200, 0));       // 2
    join(f, 1, 2);                                  // L1
    diagram::FlowChart& fc = chart(f);
    fc.selectShape(1);
    fc.selectShape(2, true);
    fc.selectConnector(1, true);
    ASSERT_TRUE(run(f, QStringLiteral("acCortar")));
    EXPECT_TRUE(fc.diagram().Shapes.empty());
    EXPECT_TRUE(column(objetos(f), "ObjetoId").isEmpty());
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    ASSERT_EQ(fc.diagram().Shapes.size(), 2u);
    EXPECT_EQ(fc.diagram().Shapes[0].Id, 3);
    EXPECT_EQ(fc.diagram().Shapes[1].Id, 4);
    ASSERT_EQ(fc.diagram().Connectors.size(), 1u);
    EXPECT_EQ(fc.diagram().Connectors[0].Id, 2);
    EXPECT_EQ(fc.diagram().Connectors[0].From, 3);
    EXPECT_EQ(fc.diagram().Connectors[0].To, 4);
    EXPECT_EQ(column(objetos(f), "ObjetoId"), (QStringList{"3", "4"}));
    EXPECT_EQ(column(relaciones(f), "RelacionId"), QStringList{"2"});
}

TEST_F(DesignerTest, APastedBlockLeavesTheFreeEndsOfOtherConnectorsFree)
{
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acActividad", QPointF(0, 0));         // 1
    place(f, "acConector", QPointF(500, 500));      // L1, its start on no block
    diagram::FlowChart& fc = chart(f);
    ASSERT_EQ(fc.diagram().Connectors.size(), 1u);
    ASSERT_EQ(fc.diagram().Connectors[0].From, 0);
    fc.selectShape(1);
    ASSERT_TRUE(run(f, QStringLiteral("acCopiar")));
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    ASSERT_EQ(fc.diagram().Shapes.size(), 2u);
    EXPECT_EQ(fc.diagram().Connectors[0].From, 0);
    EXPECT_EQ(fc.diagram().Connectors[0].To, 0);
}

TEST_F(DesignerTest, TheCanvasHasRulersInCentimetresCrossIndicatorsAndALetterPage)
{
    stored(QByteArray(), {}, {});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    FlowChartView* v = canvas(f);
    for (Ruler* r : {v->horizontalRuler(), v->verticalRuler()}) {
        EXPECT_TRUE(r->isVisibleTo(f));
        const Ruler::Style& s = r->style();
        EXPECT_EQ(s.Unit, Ruler::Units::Centimetres);
        EXPECT_EQ(s.Divisions, 5);
        EXPECT_EQ(s.Size, 14);
        EXPECT_EQ(s.MinorTick, 2);
        EXPECT_EQ(s.MajorTick, 4);
        EXPECT_EQ(s.FontColor, QColor(0, 51, 153));
        EXPECT_EQ(s.Background, QColor(239, 239, 255));
        EXPECT_EQ(s.TickColor, QColor(175, 175, 255));
    }
    EXPECT_TRUE(v->crossIndicators());
    EXPECT_EQ(v->zoom(), 1.0);
    EXPECT_EQ(v->gridStep(), 8);
    EXPECT_FALSE(v->snapToGrid());
    // Letter upright, an inch of margin all round, at 96 pixels to the inch.
    EXPECT_EQ(v->pageRect(), QRectF(0, 0, 816, 1056));
    EXPECT_EQ(v->marginRect(), QRectF(96, 96, 624, 864));
    // Placing beyond the page is allowed.
    place(f, "acActividad", QPointF(900, 1200));
    EXPECT_EQ(last(f).Rect.topLeft(), QPointF(900, 1200));
}

TEST_F(DesignerTest, TheFontCommandDressesEverySelectedBlockAndTheFontIsSavedWithTheDrawing)
{
    stored(QByteArray(), {}, {});
    saving();
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acActividad", QPointF(0, 0));      // 1
    place(f, "acActividad", QPointF(200, 0));    // 2
    place(f, "acActividad", QPointF(400, 0));    // 3
    join(f, 1, 2);                               // L1
    diagram::FlowChart& fc = chart(f);
    fc.shape(1)->Font = {.Family = "DejaVu Sans", .Size = 11, .Color = QColor(0, 0, 128)};
    const diagram::ShapeFont untouched = fc.shape(3)->Font;
    fc.clearSelection();
    EXPECT_FALSE(action(f, QStringLiteral("acFuente"))->isEnabled());

    RecordingFontDialogService fonts;
    ScopedFontDialogService scoped(fonts);
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    fonts.answer(chosen, QColor(153, 0, 0));
    fc.selectShape(1);
    fc.selectShape(2, true);
    fc.selectConnector(1, true);
    ASSERT_TRUE(run(f, QStringLiteral("acFuente")));
    // The first block's font is offered.
    ASSERT_EQ(fonts.offered().size(), 1u);
    EXPECT_EQ(fonts.offered().front().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(fonts.offered().front().pointSize(), 11);
    EXPECT_EQ(fonts.offeredColors().front(), QColor(0, 0, 128));
    const diagram::ShapeFont want{.Family = "DejaVu Serif", .Size = 14, .Bold = true, .Italic = true, .Underline = true,
                                  .Color = QColor(153, 0, 0)};
    EXPECT_EQ(fc.shape(1)->Font, want);
    EXPECT_EQ(fc.shape(2)->Font, want);
    EXPECT_EQ(fc.shape(3)->Font, untouched);
    EXPECT_EQ(fc.connector(1)->TextSize, 14);
    // Cancelled, nothing changes.
    fonts.cancel();
    fc.selectShape(3);
    ASSERT_TRUE(run(f, QStringLiteral("acFuente")));
    EXPECT_EQ(fc.shape(3)->Font, untouched);

    // Saved and opened again, the fonts are there.
    ASSERT_TRUE(run(f, QStringLiteral("acGuardar")));
    ASSERT_EQ(calls("TProceso.guardarDiagramaProceso").size(), 1);
    const QByteArray uploaded = calls("TProceso.guardarDiagramaProceso").last().uploads.first().second;
    stored(uploaded, {}, {});
    TfrmBase* g = openDesigner();
    ASSERT_TRUE(g);
    EXPECT_EQ(chart(g).shape(1)->Font, want);
    EXPECT_EQ(chart(g).shape(2)->Font, want);
    EXPECT_EQ(chart(g).shape(3)->Font, untouched);
    EXPECT_EQ(chart(g).connector(1)->TextSize, 14);
}

TEST_F(DesignerTest, TheDeleteKeyRemovesTheSelectionFromThePaletteAsFromTheCanvas)
{
    stored(diagram::saveDiagram(drawn()), {objeto(3, 3, "Inicio"), objeto(7, 1, "Cobrar")}, {relacion(5, 3, 7)});
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    fd::show(f);
    FlowChartView* v = canvas(f);
    const auto pick = [&](int AId) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->mapFromScene(chart(f).shape(AId)->Rect.center()));
        ASSERT_EQ(chart(f).selectedShapes(), std::vector<int>{AId});
    };
    // With a palette entry focused the key still takes the selected block and its row.
    auto* paleta = find<QToolBox>(f, QStringLiteral("nbPaleta"));
    ASSERT_TRUE(paleta);
    QAbstractButton* entry = paleta->findChild<QAbstractButton*>();
    ASSERT_TRUE(entry);
    pick(7);
    fd::focus(entry);
    QTest::keyClick(entry, Qt::Key_Delete);
    EXPECT_FALSE(chart(f).shape(7));
    EXPECT_EQ(column(objetos(f), "ObjetoId"), QStringList{"3"});
    // On the canvas one press removes the element once.
    pick(3);
    fd::focus(v);
    QTest::keyClick(v, Qt::Key_Delete);
    EXPECT_TRUE(chart(f).diagram().Shapes.empty());
    EXPECT_TRUE(column(objetos(f), "ObjetoId").isEmpty());
}

} // namespace
} // namespace processdefinitions
