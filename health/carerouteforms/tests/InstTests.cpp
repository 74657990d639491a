// The Barthel and Lawton-Brody record: its patient-safety calls, the two scales and their
// one-line summaries, a save with a scale left incomplete, another professional's record,
// the consult mode with its edit copy, and the print.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFile>

namespace careroute {
namespace {

const QString kInst = QStringLiteral("TfrmCareRouteFormsInst");

const char* const kBarthel[] = {"BrthComer",        "BrthBanarse",    "BrthVestirse",     "BrthAseoPersonal",
                                "BrthDeposicion",   "BrthMiccion",    "BrthUsoRetrete",   "BrthTransladarse",
                                "BrthDesplazamiento", "BrthSubirEscaleras"};
const char* const kLawton[] = {"UsoTelefono", "HaceCompras",   "PreparaComida",    "CuidaCasa",
                               "LavaRopa",    "UsaTransporte", "ResponsableMedic", "AsuntosEconomicos"};

class Escalas : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        openWith(ingreso({{"SexoMF", "F"}}));
        reply("THospital.getIngresoData", datosForm({{"datogrid2", "SIN VALORAR"}}));
        reply("THospital.guardarNovedadSeguridad", novedadGuardada(131));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(QStringList(kNovedadColumns) << QStringLiteral("PersonalNom"), novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", tiempoEvl}});
        reply("THospital.getParamsFormSalida", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    // The Barthel items' points, in the scale's order; the "ayuda" of 10 of the transfer
    // and the walking items is stored as " 10", as the scale has it.
    static void barthel(QObject* form, const std::array<int, 10>& points)
    {
        for (size_t i = 0; i < points.size(); ++i)
            set(form, kBarthel[i], (i == 7 || i == 8) && points[i] == 10 ? QStringLiteral(" 10") : QString::number(points[i]));
    }
    QMap<QString, QString> savedDatos() const
    {
        QMap<QString, QString> out;
        for (const QVariantMap& row : fd::tableRows(calls("THospital.guardarNovedadSeguridad").last().param("DatosForm")))
            out.insert(row.value("NombreVar").toString().toLower(), row.value("ValorStr").toString());
        return out;
    }
};

TEST_F(Escalas, ANewRecordOpensOnTheSafetyCallsAndSavesWithItsFormNumber)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kInst, {"IngresoId=10", "Operacion=0"});
    EXPECT_EQ(sent(before).filter(QStringLiteral("THospital.")),
              (QStringList{"THospital.getParamsFormSalida", "THospital.getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=10", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=10"});
    EXPECT_EQ(form->Caption(), QStringLiteral(" Escalas de Barthel & Lawton-Brody"));
    auto* pages = at<PageControl>(form, "pcAtencion");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            captions << pages->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Índice de Barthel", "Escala de Lawton-Brody"}));
    EXPECT_EQ(pages->currentIndex(), 0);
    // The admission's rows fill the record; the summaries stay out of sight.
    EXPECT_EQ(value(form, "DatoGrid2"), QStringLiteral("SIN VALORAR"));
    EXPECT_TRUE(at<QWidget>(form, "DatoGrid1")->isHidden());
    // The items are kept as the record's own; the totals as well.
    EXPECT_EQ(DataEditor::of(at<QWidget>(form, "BrthComer"))->Tag(), 1);
    EXPECT_EQ(DataEditor::of(at<QWidget>(form, "BarthelPuntosTotal"))->Tag(), 3);

    barthel(form, {10, 5, 10, 5, 10, 10, 10, 10, 5, 0});
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadSeguridad").size(), 1);
    const StandInRequest save = calls("THospital.guardarNovedadSeguridad").last();
    EXPECT_EQ(save.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "FechaIni"}));
    EXPECT_EQ(save.paramLines().mid(0, 4), (QStringList{"IngresoId=10", "NovedadId=0", "Operacion=0", "FormId=131"}));
    const QMap<QString, QString> datos = savedDatos();
    EXPECT_EQ(datos.value("barthelpuntostotal"), QStringLiteral("75"));
    EXPECT_EQ(datos.value("datogrid1"), QStringLiteral("75 Dependencia moderada"));
    EXPECT_EQ(datos.value("datogrid2"), QStringLiteral("SIN VALORAR"));
    EXPECT_EQ(request(kInst)->results, (QStringList{"Operacion=0", "Novedad"}));
    // No draft of this record on the workstation.
    EXPECT_TRUE(QDir(QDir(ProgramFolder::path()).filePath(QStringLiteral("Recursos")))
                    .entryList({QStringLiteral("DataForm_*")}, QDir::Files)
                    .isEmpty());
}

TEST_F(Escalas, EachCompleteScaleWritesItsSummary)
{
    TfrmBase* form = open(kInst, {"IngresoId=10"});
    const struct {
        std::array<int, 10> codes;
        const char* summary;
    } cases[] = {
        {{10, 5, 10, 5, 10, 10, 10, 15, 10, 0}, "85 Dependencia moderada"},
        {{10, 5, 10, 5, 10, 10, 10, 15, 15, 10}, "100 Independencia "},
        {{5, 0, 5, 0, 5, 5, 0, 0, 0, 0}, "20 Dependencia total "},
        {{10, 5, 10, 5, 10, 10, 10, 10, 15, 5}, "90 Dependencia moderada"},
        {{10, 5, 10, 5, 10, 10, 10, 15, 10, 5}, "90 Dependencia moderada"},
        {{10, 5, 10, 5, 10, 10, 10, 15, 15, 5}, "95 Dependencia escasa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        barthel(form, c.codes);
        EXPECT_EQ(value(form, "DatoGrid1"), QString::fromUtf8(c.summary));
    }

    // Lawton-Brody: the transport by public service with company scores for a woman only.
    for (size_t i = 0; i < std::size(kLawton); ++i)
        set(form, kLawton[i], QStringLiteral("A1"));
    EXPECT_EQ(value(form, "PuntosLawton"), QStringLiteral("8"));
    EXPECT_EQ(value(form, "DatoGrid2"), QStringLiteral("8 Independiente "));
    set(form, "UsaTransporte", QStringLiteral("C1"));
    EXPECT_EQ(value(form, "PuntosLawton"), QStringLiteral("8"));
    closeForm(form);

    openWith(ingreso({{"SexoMF", "M"}}));
    TfrmBase* hombre = open(kInst, {"IngresoId=10"});
    for (size_t i = 0; i < std::size(kLawton); ++i)
        set(hombre, kLawton[i], QStringLiteral("A1"));
    set(hombre, "UsaTransporte", QStringLiteral("C1"));
    EXPECT_EQ(value(hombre, "PuntosLawton"), QStringLiteral("7"));
    EXPECT_EQ(value(hombre, "DatoGrid2"), QStringLiteral("7 Dependencia Ligera"));
    closeForm(hombre);
}

TEST_F(Escalas, AnIncompleteScaleIsSavedWithoutAScoreAndKeepsItsSummary)
{
    TfrmBase* form = open(kInst, {"IngresoId=10"});
    barthel(form, {10, 5, 10, 5, 10, 10, 10, 15, 10, 0});
    ASSERT_EQ(value(form, "DatoGrid1"), QStringLiteral("85 Dependencia moderada"));
    set(form, "BrthSubirEscaleras", QVariant());
    EXPECT_EQ(value(form, "BarthelPuntosTotal"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "ResultadoBarthel"), QString());
    EXPECT_EQ(value(form, "DatoGrid1"), QStringLiteral("85 Dependencia moderada"));
    EXPECT_EQ(accept(form), QString());
    const QMap<QString, QString> datos = savedDatos();
    EXPECT_EQ(datos.value("barthelpuntostotal"), QStringLiteral("0"));
    EXPECT_EQ(datos.value("brthsubirescaleras"), QString());

    // A failed save leaves the record open as answered.
    server.on(QStringLiteral("THospital.guardarNovedadSeguridad"), StandInReply::exception(QStringLiteral("sin conexion")));
    TfrmBase* again = open(kInst, {"IngresoId=10", "FormId=140"});
    barthel(again, {10, 5, 10, 5, 10, 10, 10, 15, 10, 0});
    EXPECT_EQ(accept(again), QStringLiteral("Server Error: sin conexion"));
    EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").value(3), QStringLiteral("FormId=140"));
    EXPECT_TRUE(at<QWidget>(again, "btAceptar")->isVisible());
    EXPECT_EQ(value(again, "DatoGrid1"), QStringLiteral("85 Dependencia moderada"));
    closeForm(again);
}

TEST_F(Escalas, ASavedRecordComesBackAsSavedAndAnotherProfessionalsOneNeedsTheRight)
{
    reply("THospital.getNovedadDataForm",
          datosForm({{"brthcomer", "10"}, {"brthbanarse", "0"}, {"barthelpuntostotal", "55"}, {"resultadobarthel", "3"},
                     {"datogrid1", "55 Dependencia moderada"}}));
    struct Case {
        const char* rights;
        int responsable;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S", 99, "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 99, ""},
        {"RUN=S,MED=S", 15, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        openWith(ingreso(), {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 30))}, 0);
        try {
            TfrmBase* f = open(kInst, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=10", "NovedadId=77"}));
            EXPECT_EQ(value(f, "BrthComer"), QStringLiteral("10"));
            // Saved totals are not worked out again from the two items given.
            EXPECT_EQ(value(f, "BarthelPuntosTotal"), QStringLiteral("55"));
            EXPECT_EQ(value(f, "DatoGrid1"), QStringLiteral("55 Dependencia moderada"));
            closeForm(f);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(Escalas, TheConsultModeIsReadOnlyAndItsEditCopyUsesTheDefaultFormNumber)
{
    reply("THospital.getNovedadDataForm", datosForm({{"brthcomer", "10"}, {"datogrid1", "55 Dependencia moderada"}}));
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))});
    TfrmBase* view = open(kInst, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<QWidget>(view, "pnMenu")->isVisibleTo(view));
    set(view, "BrthComer", 5);
    EXPECT_EQ(value(view, "DatoGrid1"), QStringLiteral("55 Dependencia moderada"));

    const int loads = int(calls("THospital.getNovedadDataForm").size());
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kInst);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy->form;
    ASSERT_FALSE(edit.isNull());
    EXPECT_TRUE(at<QWidget>(edit, "pnAceptar")->isVisibleTo(edit));
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").mid(2, 2), (QStringList{"Operacion=1", "FormId=131"}));
    fd::processEvents();
    // The copy's own load, then the view's.
    EXPECT_EQ(int(calls("THospital.getNovedadDataForm").size()), loads + 2);

    // Without the MED right the edit action does nothing.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    TfrmBase* locked = open(kInst, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const int opened = int(server.requests().size());
    fd::trigger(locked, QStringLiteral("acEditar"));
    fd::processEvents();
    EXPECT_EQ(sent(opened), QStringList());
    closeForm(locked);
}

TEST_F(Escalas, ThePrintBindsTheAdmissionCompanyRecordAndAttention)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSINS")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"datogrid1", "85 Dependencia moderada"}, {"datogrid2", "8 Independiente "}};
    for (const char* name : {"brthcomer", "brthbanarse", "brthvestirse", "brthaseopersonal", "brthdeposicion", "brthmiccion",
                             "brthusoretrete", "brthtransladarse", "brthdesplazamiento", "brthsubirescaleras",
                             "barthelpuntostotal", "usotelefono", "hacecompras", "preparacomida", "cuidacasa", "lavaropa",
                             "usatransporte", "responsablemedic", "asuntoseconomicos", "puntoslawton"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataForm", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}}).json());
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0), {{"PersonalNom", "ANA PEREZ"}})});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kInst, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSINS"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    closeForm(view);
}

} // namespace
} // namespace careroute
