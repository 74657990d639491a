// The diagnostic aids worklist: the lines of each kind under their plans, the link
// column by right, the capture form the server names (opened with the hub's callback),
// and the surgical acts' report, anaesthesia record and expense sheet.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>

namespace padm {
namespace aydx {

inline const QString kAydx = QStringLiteral("TfrmPatientAdmissionAydx");
inline constexpr const char* kActoQx = "TfrmClinicalRecordFormsAcQx";

inline const QStringList kLineaColumns = {
    "NovedadId:I", "ItemId:I",  "ProductoId:I", "CodigoProd", "NombreProd", "Descripcion", "NombreEspc", "Cantidad:F",
    "TipoRegId",   "Estado:S2", "NovedadDet:I", "NombreUsr",  "FechaAtn:D", "NombreTSer",
};

// Two plans: the older (91) with a test to record and one recorded, the newer (95) with one.
inline QByteArray lineas(const QString& estado95 = QStringLiteral("AC"), int det95 = 0)
{
    const QDateTime p91 = dateTime(2024, 3, 1, 8, 10);
    const QDateTime p95 = dateTime(2024, 3, 1, 10, 40);
    Reply r;
    r.table("result", kLineaColumns,
            {{91, 1, 501, "902210", "HEMOGRAMA", "EN AYUNAS", "", 1, "C", "AC", 0, "DR LUIS PEREZ", p91, "URGENCIAS"},
             {91, 2, 502, "903841", "GLICEMIA", "", "MEDICINA INTERNA", 1, "C", "CE", 310, "DR LUIS PEREZ", p91, "URGENCIAS"},
             {95, 1, 503, "871121", "RX TORAX", "", "", 2, "C", estado95, det95, "DRA GOMEZ", p95, "OBSERVACION"}});
    return r.member("Ingreso", rowsJson(kHubIngresoColumns, {hubIngreso()}));
}

class Worklist : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce(kActoQx);
        permisos(QStringLiteral("RUN=S,AYD=S,PRC=S,MED=S"));
        reply("THospital.getAdminPlanManejoProc", lineas());
    }
    TfrmBase* openList(const char* tipo)
    {
        return open(kAydx, {"IngresoId=1520", QStringLiteral("TipoOrden=") + QString::fromLatin1(tipo)});
    }
    static GridView* grid(QObject* f) { return at<GridView>(f, "tvOrden"); }
    // The line of that plan and item made current, and its link clicked.
    static void clickLink(TfrmBase* f, int plan, int item)
    {
        ASSERT_TRUE(dataset(f, "tbNovedad")->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{plan, item}));
        fd::processEvents();
        GridView* g = grid(f);
        const QModelIndex current = g->currentIndex();
        ASSERT_TRUE(current.isValid());
        const QModelIndex cell = current.sibling(current.row(), g->columnByName(QStringLiteral("tvOrdenTextoColum"))->logicalIndex());
        g->setCurrentIndex(cell);
        QMetaObject::invokeMethod(g, "clicked", Q_ARG(QModelIndex, cell));
        fd::processEvents();
    }
    static QByteArray formRow(const QString& cls, int novedadDet, int formId)
    {
        return Reply().table("result", {"NovedadDet:I", "FormId:I", "bplFile", "ClassForm"},
                             {{novedadDet, formId, "CLINICALEVENTS.BPL", cls}});
    }
};

TEST_F(Worklist, TheLinesOfAKindStandUnderTheirPlansNewestFirst)
{
    TfrmBase* f = openList("D");
    EXPECT_EQ(lastParams("THospital.getAdminPlanManejoProc"), (QStringList{"IngresoId=1520", "TipoOrden=D"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ayudas Diagnósticas"));
    TClientDataSet* lineas = dataset(f, "tbNovedad");
    lineas->First();
    EXPECT_EQ(lineas->FieldByName("NovedadId")->AsInteger(), 95);
    ASSERT_TRUE(lineas->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{91, 1}));
    EXPECT_EQ(text(lineas, "NombreCalc"), QStringLiteral("HEMOGRAMA\rEN AYUNAS"));
    EXPECT_EQ(text(lineas, "TextoColum"), QStringLiteral("Diligenciar Resultado"));
    ASSERT_TRUE(lineas->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{91, 2}));
    EXPECT_EQ(text(lineas, "NombreCalc"), QStringLiteral("GLICEMIA\rESPECIALIDAD: MEDICINA INTERNA"));
    EXPECT_EQ(text(lineas, "TextoColum"), QStringLiteral("Modificar Resultado"));

    GridView* g = grid(f);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_TRUE(g->model()->index(0, 0).data().toString().contains(
        QStringLiteral("Ordenado por: DRA GOMEZ EL 01/03/2024 10:40  EN OBSERVACION")));
    EXPECT_TRUE(g->model()->index(1, 0).data().toString().contains(
        QStringLiteral("Ordenado por: DR LUIS PEREZ EL 01/03/2024 08:10  EN URGENCIAS")));
    EXPECT_FALSE(at<QWidget>(f, "bmAtencion")->isVisibleTo(f));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Worklist, EachKindHasItsCaptionsAndItsRightForTheLinks)
{
    struct Case {
        const char* tipo;
        const char* rights;
        const char* caption;
        const char* descripcion;
        bool link;
        bool cantidad;
        bool atencion;
    } cases[] = {
        {"D", "RUN=S,AYD=S", "Ayudas Diagnósticas", "Descripción de la Ayuda Diagnóstica", true, true, false},
        {"D", "RUN=S,PRC=S,MED=S", "Ayudas Diagnósticas", "Descripción de la Ayuda Diagnóstica", false, true, false},
        {"C", "RUN=S,PRC=S", "Atención Procedimientos", "Descripción del Procedimiento", true, true, false},
        {"C", "RUN=S,AYD=S", "Atención Procedimientos", "Descripción del Procedimiento", false, true, false},
        {"E", "RUN=S,MED=S", "Inter Consultas", "Descripción de la Consulta", true, true, false},
        {"Q", "RUN=S,AYD=S", "Actos Quirúrgicos", "Descripción del Acto Quirúrgico", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        TfrmBase* f = openList(c.tipo);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(at<TabSheet>(f, "tsAtencion")->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvOrdenNombreCalc"))->Caption(), QString::fromUtf8(c.descripcion));
        EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvOrdenTextoColum"))->Visible(), c.link);
        EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvOrdenCantidad"))->Visible(), c.cantidad);
        EXPECT_EQ(at<QWidget>(f, "bmAtencion")->isVisibleTo(f), c.atencion);
    }
}

TEST_F(Worklist, ALinkOpensTheCaptureFormTheServerNames)
{
    struct Case {
        const char* tipo;
        int item;
        int det;
        const char* link;
        const char* operacion;
    } cases[] = {
        {"D", 1, 0, "Diligenciar Resultado", "Operacion=0"},
        {"E", 1, 0, "Atender Consulta", "Operacion=0"},
        {"E", 2, 310, "Modificar Consulta", "Operacion=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.link);
        reply("THospital.getFormItemRegistroNov", formRow(QString::fromLatin1(kEventProbe), c.det, 31));
        TfrmBase* f = openList(c.tipo);
        ASSERT_TRUE(dataset(f, "tbNovedad")->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{91, c.item}));
        EXPECT_EQ(text(dataset(f, "tbNovedad"), "TextoColum"), QString::fromUtf8(c.link));
        clickLink(f, 91, c.item);
        EXPECT_EQ(lastParams("THospital.getFormItemRegistroNov"),
                  (QStringList{"IngresoId=1520", "NovedadId=91", "ItemId=" + QString::number(c.item)}));
        EXPECT_EQ(params(QString::fromLatin1(kEventProbe)),
                  (QStringList{"IngresoId=1520", "NovedadId=" + QString::number(c.det), QString::fromLatin1(c.operacion),
                               "FormId=31", "NovedadIn=91", "ItemId=" + QString::number(c.item),
                               "ProductoId=" + QString::number(500 + c.item)}));
        EXPECT_TRUE(request(QString::fromLatin1(kEventProbe))->sameForm);
    }

    // A service without a capture form.
    reply("THospital.getFormItemRegistroNov", formRow(QString(), 0, 0));
    TfrmBase* f = openList("D");
    clickLink(f, 95, 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario "
                                                  "asociado al procedimiento seleccionado"));
    // A class that is no clinical event form is not opened.
    const int antes = int(shell->requests().size());
    reply("THospital.getFormItemRegistroNov", formRow(QStringLiteral("TfrmClinicalRecordFormsAcQx"), 0, 0));
    clickLink(f, 95, 1);
    EXPECT_TRUE(shell->requests().size() == antes || shell->requests().last().form.isNull());
}

TEST_F(Worklist, ASurgicalActWithoutRecordNeedsItsServiceAndForm)
{
    reply("THospital.getNovedadDetalleIn", Reply().table("result", {"NovedadId:I", "bplFile", "ClassForm", "FormId:I"}, {}));
    struct Case {
        QByteArray formActoQx;
        const char* message;
    } cases[] = {
        {Reply().table("result", {"classForm", "bplFile", "FormId:I"}, {}),
         "No es posible diligenciar el Acto Quirúrgico. No se ha definido un servicio para registrar el Acto Quirúrgico"},
        {Reply().table("result", {"classForm", "bplFile", "FormId:I"}, {{"", "CLINICALEVENTS.BPL", 23}}),
         "No es posible diligenciar el Acto Quirúrgico. No se ha definido un Formulario para registrar el Acto Quirúrgico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reply("THospital.getFormActoQx", c.formActoQx);
        TfrmBase* f = openList("Q");
        clickLink(f, 91, 1);
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(lastParams("THospital.getNovedadDetalleIn"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    }

    // With the service's form: opened new, without the line's item.
    reply("THospital.getFormActoQx", Reply().table("result", {"ClassForm", "bplFile", "FormId:I"},
                                                   {{kEventProbe, "CLINICALEVENTS.BPL", 23}}));
    TfrmBase* f = openList("Q");
    clickLink(f, 91, 1);
    EXPECT_EQ(params(QString::fromLatin1(kEventProbe)),
              (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=23", "NovedadIn=91", "ItemId=0",
                           "ProductoId=501"}));
}

TEST_F(Worklist, TheSurgicalReportAndTheAnaesthesiaRecordOpenByName)
{
    reply("THospital.getNovedadDetalleIn", Reply().table("result", {"NovedadId:I", "bplFile", "ClassForm", "FormId:I"},
                                                         {{640, "CLINICALRECORDFORMS.BPL", kActoQx, 23}}));
    TfrmBase* f = openList("Q");
    ASSERT_TRUE(dataset(f, "tbNovedad")->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{95, 1}));
    fd::processEvents();
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acActoQuirurgico")));
    EXPECT_EQ(request(QString::fromLatin1(kActoQx))->library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_EQ(params(QString::fromLatin1(kActoQx)),
              (QStringList{"IngresoId=1520", "NovedadId=640", "Operacion=1", "NovedadIn=95"}));
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acAnestesia")));
    EXPECT_EQ(params(QString::fromLatin1(kActoQx)),
              (QStringList{"IngresoId=1520", "NovedadId=640", "Operacion=1", "NovedadIn=95", "Anestesia=S"}));
}

TEST_F(Worklist, TheExpenseSheetIsCreatedOnceAndHandedToTheHub)
{
    const QStringList detalle = {"ProductoId:I", "Cantidad:F"};
    reply("THospital.getNovedadDetalleIn", Reply()
                                               .table("result", {"NovedadId:I", "bplFile", "ClassForm", "FormId:I"}, {})
                                               .table("Detalle", detalle, {{701, 2}}));
    reply("THospital.guardarNovedadDetalleQx",
          Reply().table("result", {"NovedadId:I", "TipoNovId:I", "bplFile", "ClassForm"},
                        {{650, 23, "CLINICALRECORDFORMS.BPL", kActoQx}}));
    struct Case {
        bool existe;
        const char* operacion;
    } cases[] = {{false, "Operacion=0"}, {true, "Operacion=1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operacion);
        if (c.existe)
            reply("THospital.getNovedadDetalleIn",
                  Reply()
                      .table("result", {"NovedadId:I", "bplFile", "ClassForm", "FormId:I"},
                             {{650, "CLINICALRECORDFORMS.BPL", kActoQx, 23}})
                      .table("Detalle", detalle, {{701, 2}}));
        const int saves = int(calls("THospital.guardarNovedadDetalleQx").size());
        QPointer<TfrmBase> f = openList("Q");
        ASSERT_TRUE(fd::trigger(f, QStringLiteral("acHojaGasto")));
        fd::processEvents();
        EXPECT_EQ(int(calls("THospital.guardarNovedadDetalleQx").size()), saves + (c.existe ? 0 : 1));
        if (!c.existe) {
            const StandInRequest r = calls("THospital.guardarNovedadDetalleQx").last();
            EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadIn", "Operacion", "FormId", "Detalle"}));
            EXPECT_EQ(r.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadIn=95", "Operacion=0", "FormId=23"}));
            EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Detalle"))).size(), 1);
        }
        EXPECT_EQ(results(kAydx).value(0), QString::fromLatin1(c.operacion));
        EXPECT_TRUE(results(kAydx).contains(QStringLiteral("HojaGasto=S")));
        EXPECT_TRUE(f.isNull() || !f->isVisible());
    }
}

TEST_F(Worklist, TheHubsFolderDocksTheListAndItsCaptureFormReportsToTheHub)
{
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    reply("THospital.getFormItemRegistroNov", formRow(QString::fromLatin1(kEventProbe), 0, 31));
    TfrmBase* hub = openHub();
    chooseNode(hub, QStringLiteral("Ayudas Diagnósticas"));
    TfrmBase* lista = docked(hub);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->formClassName(), kAydx);
    clickLink(lista, 95, 1);
    ASSERT_NE(request(QString::fromLatin1(kEventProbe)), nullptr);
    EXPECT_TRUE(request(QString::fromLatin1(kEventProbe))->hasFinish);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace aydx
} // namespace padm
