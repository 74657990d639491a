// The properties dialogs of diagram elements, opened from the designer: which dialog an
// element opens, the executor and called-process checks, the required values, what OK
// and Cancel leave in the row; and the block appearance dialog.
#include "DesignerFixture.h"

#include "platform/widgets/PageControl.h"
#include "platform/widgets/diagram/DiagramModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace processdefinitions {
namespace {

class PropertiesTest : public DesignerFixture {
protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        stored(QByteArray(), {}, {});
        reply("TProceso.getListaFormularios",
              Reply().table("result", {"FormaId:I", "NombreFrm"}, {{31, "SOLICITUD"}, {32, "APROBACION"}}));
        reply("TProceso.getUsuarioProcesoXCod", Reply().table("result", {"UsuarioId:I", "CodigoUsr", "NombreUsr"}, {}));
        server.on(QStringLiteral("TProceso.getUsuarioProcesoXCod"), {{"CodigoUsr", "ANA"}},
                  Reply().table("result", {"UsuarioId:I", "CodigoUsr", "NombreUsr"}, {{12, "ANA", "ANA PEREZ"}}));
        reply("TConsole.getPerfilXCod", Reply().table("result", {"PerfilId:I", "CodigoPrf", "NombrePrf"}, {}));
        server.on(QStringLiteral("TConsole.getPerfilXCod"), {{"CodigoPrf", "CAJA"}},
                  Reply().table("result", {"PerfilId:I", "CodigoPrf", "NombrePrf"}, {{5, "CAJA", "CAJEROS"}}));
        reply("TProceso.getProcesoXCod", Reply().table("result", {"ProcesoId:I", "CodigoProc", "NombreProc"}, {}));
        server.on(QStringLiteral("TProceso.getProcesoXCod"), {{"CodigoProc", "PRC09"}},
                  Reply().table("result", {"ProcesoId:I", "CodigoProc", "NombreProc"}, {{9, "PRC09", "PAGOS"}}));
    }
    // The dialogs the command opened, by class name; the one expected runs the script
    // (left open, it is cancelled).
    QStringList opened(QObject* f, const QString& ACommand, const char* AExpected = nullptr,
                       std::function<void(TfrmBase&)> AScript = {})
    {
        const qsizetype from = shell->requests().size();
        if (AExpected)
            onModal(QString::fromLatin1(AExpected), AScript ? std::move(AScript) : [](TfrmBase&) {});
        run(f, ACommand);
        QStringList seen;
        for (qsizetype i = from; i < shell->requests().size(); ++i)
            seen << shell->requests()[i].className;
        return seen;
    }
    static TClientDataSet* record(TfrmBase& d, const char* AName) { return find<TClientDataSet>(&d, QString::fromLatin1(AName)); }
    static QString value(TClientDataSet* ds, const char* AField) { return ds->FieldByName(QString::fromLatin1(AField))->AsString(); }
};

TEST_F(PropertiesTest, EachElementOpensItsDialogOnItsOwnRow)
{
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    const struct {
        const char* palette;
        const char* dialog;   // nullptr: nothing opens
    } cases[] = {
        {"acActividad", "TfrmProcessDefinitionsActv"}, {"acEventoInicio", "TfrmProcessDefinitionsInic"},
        {"acSubProceso", "TfrmProcessDefinitionsSubp"}, {"acDecision", "TfrmProcessDefinitionsObjt"},
        {"acEventoFin", "TfrmProcessDefinitionsObjt"},  {"acComentario", "TfrmProcessDefinitionsObjt"},
        {"acCheuron", "TfrmProcessDefinitionsObjt"},    {"acUnion", nullptr},
        {"acBifurcacion", nullptr},
    };
    int x = 0;
    for (const auto& c : cases) {
        place(f, c.palette, QPointF(x += 150, 0));
        const int id = last(f).Id;
        EXPECT_EQ(opened(f, QStringLiteral("acPropiedades"), c.dialog), c.dialog ? QStringList{QString::fromLatin1(c.dialog)} : QStringList())
            << c.palette;
        if (c.dialog) {
            EXPECT_EQ(request(QString::fromLatin1(c.dialog))->params,
                      (QStringList{"Operacion=1", "ProcesoId=4", "VersionId=2", QStringLiteral("ObjetoId=%1").arg(id), "Objeto"}))
                << c.palette;
        }
    }
    // A connector opens the relation dialog.
    join(f, 1, 2);
    EXPECT_EQ(opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsRela"), QStringList{"TfrmProcessDefinitionsRela"});
    EXPECT_EQ(request(QStringLiteral("TfrmProcessDefinitionsRela"))->params,
              (QStringList{"Operacion=1", "ProcesoId=4", "VersionId=2", "RelacionId=1", "Relacion"}));
    // Two elements: nothing.
    chart(f).selectShape(1);
    chart(f).selectShape(2, true);
    EXPECT_FALSE(action(f, QStringLiteral("acPropiedades"))->isEnabled());
    EXPECT_TRUE(opened(f, QStringLiteral("acPropiedades")).isEmpty());
    // A block whose row is gone.
    chart(f).selectShape(1);
    ASSERT_TRUE(objetos(f)->Locate(QStringLiteral("ObjetoId"), 1));
    objetos(f)->Delete();
    const int shown = shownCount();
    EXPECT_TRUE(opened(f, QStringLiteral("acPropiedades")).isEmpty());
    EXPECT_EQ(shownSince(shown), QStringList{"Error Interno. No es posible identificar el objeto seleccionado"});
}

TEST_F(PropertiesTest, TheActivityChecksItsExecutorAndNeedsAnOrder)
{
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acActividad", QPointF(0, 0));
    QStringList refused;
    const QStringList got = opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsActv", [&](TfrmBase& d) {
        EXPECT_EQ(lastParams("TProceso.getListaFormularios"), (QStringList{"ProcesoId=4", "VersionId=2"}));
        auto* formas = find<QComboBox>(&d, QStringLiteral("dbFormaId"));
        EXPECT_EQ(formas->count(), 2);
        // "E" of a new block shows the user page.
        PageControl* pc = find<TabSheet>(&d, QStringLiteral("tsUsuario"))->pageControl();
        EXPECT_EQ(pc->ActivePage(), find<TabSheet>(&d, QStringLiteral("tsUsuario")));
        EXPECT_FALSE(find<TabSheet>(&d, QStringLiteral("tsEventos"))->TabVisible());
        TClientDataSet* rec = record(d, "tbObjeto");
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoUsr"), QStringLiteral("ZZZ")),
                  QStringLiteral("El código de usuario especificado no es un usuario válido"));
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoUsr"), QStringLiteral("ANA")), QString());
        EXPECT_EQ(value(rec, "EjecutaId"), QStringLiteral("12"));
        const int asked = int(calls("TProceso.getUsuarioProcesoXCod").size());
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoUsr"), QString()), QString());
        EXPECT_EQ(value(rec, "EjecutaId"), QStringLiteral("0"));
        EXPECT_EQ(calls("TProceso.getUsuarioProcesoXCod").size(), asked);
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoPrf"), QStringLiteral("CAJA")), QString());
        EXPECT_EQ(value(rec, "PerfilId"), QStringLiteral("5"));
        // "P" shows the profile page.
        find<QComboBox>(&d, QStringLiteral("dbTipoEjeId"))->setCurrentIndex(1);
        EXPECT_EQ(pc->ActivePage(), find<TabSheet>(&d, QStringLiteral("tsPerfil")));
        typeAndLeave(&d, QStringLiteral("dbNombreObjt"), QStringLiteral("Revisar la cuenta"));
        const int shown = shownCount();
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        refused = shownSince(shown);
        EXPECT_TRUE(d.isVisible());
        typeAndLeave(&d, QStringLiteral("dbOrdenId"), QStringLiteral("3"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(got, QStringList{"TfrmProcessDefinitionsActv"});
    EXPECT_EQ(refused, QStringList{"No se ha especificado el Orden de la Actividad"});
    // Accepted: the row and the caption.
    ASSERT_TRUE(objetos(f)->Locate(QStringLiteral("ObjetoId"), 1));
    EXPECT_EQ(value(objetos(f), "NombreObjt"), QStringLiteral("Revisar la cuenta"));
    EXPECT_EQ(value(objetos(f), "OrdenId"), QStringLiteral("3"));
    EXPECT_EQ(value(objetos(f), "PerfilId"), QStringLiteral("5"));
    EXPECT_EQ(value(objetos(f), "TipoEjeId"), QStringLiteral("P"));
    EXPECT_EQ(chart(f).shape(1)->Text, QStringLiteral("Revisar la cuenta"));
}

TEST_F(PropertiesTest, TheSubprocessNeedsAValidCalledProcessAndCancelLeavesTheRowAlone)
{
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acSubProceso", QPointF(0, 0));
    QStringList refused;
    opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsSubp", [&](TfrmBase& d) {
        EXPECT_TRUE(find<TabSheet>(&d, QStringLiteral("tsEventos"))->TabVisible());
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProc"), QStringLiteral("NADA")),
                  QStringLiteral("El código de Proceso especificado no es un proceso válido"));
        typeAndLeave(&d, QStringLiteral("dbCodigoProc"), QString());
        typeAndLeave(&d, QStringLiteral("dbOrdenId"), QStringLiteral("1"));
        int shown = shownCount();
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        refused << shownSince(shown);
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProc"), QStringLiteral("PRC09")), QString());
        EXPECT_EQ(value(record(d, "tbObjeto"), "ProcesoDetId"), QStringLiteral("9"));
        EXPECT_EQ(value(record(d, "tbObjeto"), "NombreProc"), QStringLiteral("PAGOS"));
        typeAndLeave(&d, QStringLiteral("dbNombreObjt"), QStringLiteral("Pagar"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(refused, QStringList{"No se ha especificado el Subproceso"});
    ASSERT_TRUE(objetos(f)->Locate(QStringLiteral("ObjetoId"), 1));
    EXPECT_EQ(value(objetos(f), "ProcesoDetId"), QStringLiteral("9"));
    EXPECT_EQ(chart(f).shape(1)->Text, QStringLiteral("Pagar"));

    // Typed and cancelled: the row keeps what it had.
    opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsSubp", [&](TfrmBase& d) {
        typeAndLeave(&d, QStringLiteral("dbNombreObjt"), QStringLiteral("Otra cosa"));
        typeAndLeave(&d, QStringLiteral("dbCodigoProc"), QString());
        fd::clickButton(&d, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(objetos(f)->Locate(QStringLiteral("ObjetoId"), 1));
    EXPECT_EQ(value(objetos(f), "NombreObjt"), QStringLiteral("Pagar"));
    EXPECT_EQ(value(objetos(f), "ProcesoDetId"), QStringLiteral("9"));
    EXPECT_EQ(chart(f).shape(1)->Text, QStringLiteral("Pagar"));
}

TEST_F(PropertiesTest, AnObjectTakesOrderZeroAndAConnectorsLabelGoesOnItsSegment)
{
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acDecision", QPointF(0, 0));
    place(f, "acEventoFin", QPointF(0, 300));
    chart(f).selectShape(1);
    EXPECT_EQ(opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsObjt", [](TfrmBase& d) {
                  typeAndLeave(&d, QStringLiteral("dbNombreObjt"), QStringLiteral("Aprobado?"));
                  fd::clickButton(&d, QStringLiteral("btAceptar"));
                  EXPECT_FALSE(d.isVisible());
              }),
              QStringList{"TfrmProcessDefinitionsObjt"});
    EXPECT_EQ(chart(f).shape(1)->Text, QStringLiteral("Aprobado?"));

    diagram::Connector& c = join(f, 1, 2);
    const int id = c.Id;
    QStringList refused;
    opened(f, QStringLiteral("acPropiedades"), "TfrmProcessDefinitionsRela", [&](TfrmBase& d) {
        typeAndLeave(&d, QStringLiteral("dbNombreRel"), QString());
        const int shown = shownCount();
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        refused = shownSince(shown);
        typeAndLeave(&d, QStringLiteral("dbNombreRel"), QStringLiteral("Si"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(refused, QStringList{"No se ha especificado el Nombre de la Relacion"});
    const diagram::Connector* now = chart(f).connector(id);
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->Text.isEmpty());
    ASSERT_FALSE(now->Cells.empty());
    EXPECT_EQ(now->Cells[0].Text, QStringLiteral("Si"));
    EXPECT_TRUE(now->Cells[0].Frame);
}

TEST_F(PropertiesTest, TheAppearanceDialogWritesBackWhatItShows)
{
    TfrmBase* f = openDesigner();
    ASSERT_TRUE(f);
    place(f, "acActividad", QPointF(0.5, 0));
    place(f, "acCheuron", QPointF(300, 0));
    diagram::FlowChart& fc = chart(f);
    fc.shape(1)->Look.Angle = 12.5;
    const QByteArray before = diagram::saveDiagram(fc.diagram());

    // Unchanged, the block's saved form stays the same; no shaft for an activity.
    fc.selectShape(1);
    EXPECT_EQ(opened(f, QStringLiteral("acDisenoBlock"), "TfrmProcessDefinitionsBlck", [](TfrmBase& d) {
                  EXPECT_FALSE(find<CalcEdit>(&d, QStringLiteral("ceLargoEje"))->isEnabled());
                  EXPECT_FALSE(find<QSpinBox>(&d, QStringLiteral("seTag"))->isEnabled());
                  EXPECT_EQ(find<QSpinBox>(&d, QStringLiteral("seTag"))->value(), 1);
                  fd::clickButton(&d, QStringLiteral("btAceptar"));
              }),
              QStringList{"TfrmProcessDefinitionsBlck"});
    EXPECT_EQ(diagram::saveDiagram(fc.diagram()), before);

    // A chevron's shaft, shown without trailing zeros, and the other fields, go back.
    fc.shape(2)->Look.ShaftLength = 40;
    fc.shape(2)->Look.ShaftWidth = 25;
    fc.selectShape(2);
    opened(f, QStringLiteral("acDisenoBlock"), "TfrmProcessDefinitionsBlck", [](TfrmBase& d) {
        auto* shaft = find<CalcEdit>(&d, QStringLiteral("ceLargoEje"));
        EXPECT_TRUE(shaft->isEnabled());
        EXPECT_EQ(shaft->text(), QStringLiteral("40"));
        EXPECT_EQ(find<CalcEdit>(&d, QStringLiteral("ceAnchoEje"))->text(), QStringLiteral("25"));
        shaft->setValue(62.5);
        find<QSpinBox>(&d, QStringLiteral("seAncho"))->setValue(140);
        find<QComboBox>(&d, QStringLiteral("cbTrama"))->setCurrentIndex(6);
        find<QCheckBox>(&d, QStringLiteral("chGradiente"))->setChecked(false);
        find<QComboBox>(&d, QStringLiteral("cbDireccion"))->setCurrentIndex(13);
        find<QComboBox>(&d, QStringLiteral("cbEstilo"))->setCurrentIndex(2);
        find<QSpinBox>(&d, QStringLiteral("seSombraAncho"))->setValue(8);
        find<QSpinBox>(&d, QStringLiteral("seAngulo"))->setValue(90);
        find<QComboBox>(&d, QStringLiteral("cbAlineacionH"))->setCurrentIndex(0);
        find<QComboBox>(&d, QStringLiteral("cbAlineacionV"))->setCurrentIndex(1);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    const diagram::Shape& s = *fc.shape(2);
    EXPECT_EQ(s.Look.ShaftLength, 62.5);
    EXPECT_EQ(s.Look.ShaftWidth, 25);
    EXPECT_EQ(s.Rect.width(), 140);
    EXPECT_EQ(s.Look.FillStyle, 6);
    EXPECT_FALSE(s.Look.Gradient);
    EXPECT_EQ(s.Look.GradientDirection, 13);
    EXPECT_EQ(s.LineDash, diagram::LineStyle::Dotted);
    EXPECT_EQ(s.Look.ShadowDx, 8);
    EXPECT_EQ(s.Look.TextAngle, 90);
    EXPECT_EQ(s.HAlign, diagram::TextAlign::Near);
    EXPECT_EQ(s.VAlign, diagram::TextAlign::Far);

    // Cancelled: nothing changes; a connector has no appearance dialog.
    const QByteArray kept = diagram::saveDiagram(fc.diagram());
    opened(f, QStringLiteral("acDisenoBlock"), "TfrmProcessDefinitionsBlck", [](TfrmBase& d) {
        find<QSpinBox>(&d, QStringLiteral("seAncho"))->setValue(10);
        fd::clickButton(&d, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(diagram::saveDiagram(fc.diagram()), kept);
    join(f, 1, 2);
    EXPECT_TRUE(opened(f, QStringLiteral("acDisenoBlock")).isEmpty());
}

} // namespace
} // namespace processdefinitions
