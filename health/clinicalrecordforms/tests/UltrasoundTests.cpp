// The ultrasound reports: the product pages following the kind of pregnancy and the
// count, the required diagnosis and its type, the option groups stored with the record,
// each product's placenta copied from the one before, the rights and locks of each
// report and the prints of the report holding both studies.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace crf {
namespace {

const QString kEco2 = QStringLiteral("TfrmClinicalRecordFormsEco2");
const QString kEcoP = QStringLiteral("TfrmClinicalRecordFormsEcoP");
const QString kEcoO = QStringLiteral("TfrmClinicalRecordFormsEcoO");

class Ecografia : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        replyParams({});
        reply("THospital.guardarNovedadForm", novedadGuardada(170));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag", "TipoNotId:I"},
                                                        {{"Z348", "SUPERVISION DE EMBARAZO NORMAL", 0}}));
    }
    void replyParams(const QList<QVariantMap>& novedad, int tiempoEvl = 0, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    static bool shown(QObject* form, const char* page)
    {
        return at<TabSheet>(form, QString::fromLatin1(page))->TabVisible();
    }
    static QStringList pagesShown(QObject* form)
    {
        QStringList out;
        for (const char* p : {"tsProducto", "tsProducto2", "tsProducto3", "tsProducto4"})
            if (shown(form, p))
                out << QString::fromLatin1(p);
        return out;
    }
    QVariantMap saved() const
    {
        QVariantMap datos;
        for (const QVariantMap& row :
             formdriver::tableRows(calls("THospital.guardarNovedadForm").last().param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        return datos;
    }
};

TEST_F(Ecografia, TheProductPagesFollowTheKindOfPregnancyAndTheCount)
{
    for (const QString& cls : {kEco2, kEcoO}) {
        SCOPED_TRACE(s(cls));
        TfrmBase* form = open(cls, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(pagesShown(form), QStringList{"tsProducto"});
        EXPECT_FALSE(!at(form, "ProductoNro")->isHidden());

        EXPECT_EQ(choose(form, "Producto", "M"), QString());
        EXPECT_TRUE(!at(form, "ProductoNro")->isHidden());
        EXPECT_EQ(pagesShown(form), QStringList{"tsProducto"});
        EXPECT_EQ(choose(form, "ProductoNro", "3"), QString());
        EXPECT_EQ(pagesShown(form), (QStringList{"tsProducto", "tsProducto2", "tsProducto3"}));

        // Back to a single product: the count is cleared and its pages hidden, their values kept.
        typeInto(form, "DBP3", 42);
        EXPECT_EQ(choose(form, "Producto", "U"), QString());
        EXPECT_FALSE(!at(form, "ProductoNro")->isHidden());
        EXPECT_EQ(FormControls::valueText(at(form, "ProductoNro")), QString());
        EXPECT_EQ(pagesShown(form), QStringList{"tsProducto"});
        EXPECT_EQ(FormControls::valueText(at(form, "DBP3")), QStringLiteral("42"));
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Ecografia, EachMeasureShowsItsCaptionAndItsUnitAfterTheBox)
{
    const struct {
        const QString& form;
        const char* control;
        const char* caption;   // nullptr: no caption
        const char* unit;
    } cases[] = {
        {kEcoP, "VolUtero", "Volumen del Utero :", "ml."},
        {kEcoP, "DiametroLongitudinal", "Diámetro Longitudinal :", "mm."},
        {kEcoP, "Cervicometria", "Cervicometria :", "cm."},
        {kEcoP, "VolOvarioDerecho", "Vol. :", "ml."},
        {kEco2, "VolumenUtero", "Volumen del útero :", "ml"},
        {kEco2, "VolOvarioIzquierdo", nullptr, "ml"},
        {kEco2, "MedidaSaco2", "Medida del saco :", "mm"},
        {kEcoO, "MedidaSaco", "Medida del saco :", "mm"},
        {kEcoO, "SemanaSaco", "Edad Gest. De ±  :", "semanas"},
        {kEcoO, "Peso3", "Peso :", "gr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.form) + " " + c.control);
        TfrmBase* form = open(c.form, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        QWidget* box = at(form, c.control);
        QLabel* label = FormControls::labelOf(box);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.caption ? QString::fromUtf8(c.caption) : QString());
        EXPECT_EQ(at<QLabel>(form, QStringLiteral("lb") + c.control + QStringLiteral("Unidad"))->text(),
                  QString::fromUtf8(c.unit));
        form->Close(mrCancel);
        fd::processEvents();
    }
    // Captions without a unit keep their words.
    TfrmBase* form = open(kEco2, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(FormControls::labelOf(at(form, "UteroGravido"))->text(), QStringLiteral("ÚTERO GRÁVIDO :"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbUteroGravidoUnidad")), nullptr);
}

TEST_F(Ecografia, TheSaveNeedsTheDiagnosisAndItsTypeAndKeepsTheOptionGroups)
{
    TfrmBase* form = open(kEco2, {"IngresoId=1520", "Operacion=0", "NovedadIn=44", "ItemId=3"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Ecografia Pelvica/Obstétrica"));
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    typeInto(form, "Vejiga", QStringLiteral("DE PAREDES DELGADAS"));
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado el diagnóstico principal"));
    EXPECT_EQ(typeInto(form, "DiagnosticoPpal", QStringLiteral("Z348")), QString());
    EXPECT_EQ(at<QLabel>(form, "NomDiagnosticoPpal")->text(), QStringLiteral("SUPERVISION DE EMBARAZO NORMAL"));
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado el tipo de diagnóstico principal"));
    EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());

    EXPECT_EQ(choose(form, "TipoDiagnostico", "2"), QString());
    FormControls::setValue(at(form, "Presentacion"), QStringLiteral("CE"));
    FormControls::setValue(at(form, "CheckGroup1"), QStringLiteral("SI"));
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_EQ(lastParams("THospital.guardarNovedadForm").mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "ItemId=3", "Operacion=0", "FormId=62"}));
    const QVariantMap datos = saved();
    EXPECT_EQ(datos.value("vejiga").toString(), QStringLiteral("DE PAREDES DELGADAS"));
    EXPECT_EQ(datos.value("diagnosticoppal").toString(), QStringLiteral("Z348"));
    EXPECT_EQ(datos.value("presentacion").toString(), QStringLiteral("CE"));
    EXPECT_EQ(datos.value("checkgroup1").toString(), QStringLiteral("SI"));
    EXPECT_EQ(results(kEco2), (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Ecografia, TheReportOfBothStudiesReopensAnyRecordAndPrintsEachPart)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    // Another professional's record, past the company's edit time.
    replyParams({registro(170, 40, dateTime(2024, 3, 1, 7, 0), {{"FechaMod", dateTime(2024, 3, 1, 7, 0)}})}, 30);
    reply("THospital.getNovedadDataForm",
          datosForm({{"producto", "M"}, {"productonro", "4"}, {"dbp4", "40"}, {"diagnosticoppal", "Z348"}, {"tipodiagnostico", "1"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* edit = open(kEco2, {"IngresoId=1520", "NovedadId=170", "Operacion=1"});
    ASSERT_NE(edit, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(pagesShown(edit), (QStringList{"tsProducto", "tsProducto2", "tsProducto3", "tsProducto4"}));
    EXPECT_TRUE(!at(edit, "ProductoNro")->isHidden());
    edit->Close(mrCancel);
    fd::processEvents();

    TfrmBase* view = open(kEco2, {"IngresoId=1520", "NovedadId=170", "Operacion=6"});
    EXPECT_TRUE(enabled(view, "acEditar"));
    // Each part's print drop-down: print, preview, then the design apart.
    const struct {
        const char* button;
        QStringList items;
    } menus[] = {
        {"btImprimir", {"Imprimir Ecografía Pélvica", "Presentación Preliminar", "-", "Modificar Diseño"}},
        {"btImprimirO", {"Imprimir Ecografía Obstetrica", "Vista Preliminar", "-", "Modificar Diseño"}},
    };
    for (const auto& m : menus) {
        QAction* boton = at<QToolButton>(view, m.button)->defaultAction();
        QMenu* menu = boton && boton->menu() ? boton->menu() : at<QToolButton>(view, m.button)->menu();
        ASSERT_NE(menu, nullptr) << m.button;
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, m.items) << m.button;
    }
    const struct {
        const char* action;
        const char* design;
    } prints[] = {{"acPreliminar", "PATIENTADMISSIONECOP"}, {"acPreliminarO", "PATIENTADMISSIONECOO"}};
    for (const auto& p : prints) {
        SCOPED_TRACE(p.action);
        ASSERT_TRUE(fd::trigger(view, QString::fromLatin1(p.action)));
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(p.design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    }
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 2);
}

// Both parts' print buttons alike: pressed, each prints its own report at once; the
// preview and the design stay in its drop-down.
TEST_F(Ecografia, EachPartsPrintButtonPrintsItsReportWhenPressed)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams({registro(170, 40, dateTime(2024, 3, 1, 7, 0))}, 30);
    reply("THospital.getNovedadDataForm", datosForm({{"diagnosticoppal", "Z348"}, {"tipodiagnostico", "1"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kEco2, {"IngresoId=1520", "NovedadId=170", "Operacion=6"});
    ASSERT_NE(view, nullptr) << s(messages.texts().join('\n'));
    const struct {
        const char* button;
        const char* design;
    } buttons[] = {{"btImprimir", "PATIENTADMISSIONECOP"}, {"btImprimirO", "PATIENTADMISSIONECOO"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        ui.entries.clear();
        auto* boton = at<QToolButton>(view, b.button);
        EXPECT_EQ(boton->popupMode(), QToolButton::MenuButtonPopup);
        ASSERT_NE(boton->defaultAction(), nullptr);
        // What a press of the button (not of its arrow) runs.
        boton->defaultAction()->trigger();
        fd::processEvents();
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(b.design));
    }
    report::ReportUi::setInstance(nullptr);
}

TEST_F(Ecografia, EachProductTakesThePlacentaOfTheOneBefore)
{
    TfrmBase* form = open(kEcoO, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Ecografia Obstétrica"));
    FormControls::setValue(at(form, "PlacentaPosicion12"), QStringLiteral("PO"));
    FormControls::setValue(at(form, "Grado2"), QStringLiteral("III"));
    typeInto(form, "Grosor2", 31);
    FormControls::setValue(at(form, "PlacentaFundica2"), QStringLiteral("SI"));
    FormControls::setValue(at(form, "FPP2"), dateTime(2024, 7, 20));
    typeInto(form, "DBP2", 55);
    FormControls::setValue(at(form, "Grado"), QStringLiteral("I"));

    // Page 3 copies from product 2, not from product 1; the foetal measures stay.
    at<LinkLabel>(form, "lbCopiarPlacenta3")->clicked();
    EXPECT_EQ(FormControls::valueText(at(form, "PlacentaPosicion13")), QStringLiteral("PO"));
    EXPECT_EQ(FormControls::valueText(at(form, "Grado3")), QStringLiteral("III"));
    EXPECT_EQ(FormControls::valueText(at(form, "Grosor3")), QStringLiteral("31"));
    EXPECT_EQ(FormControls::valueText(at(form, "PlacentaFundica3")), QStringLiteral("SI"));
    EXPECT_EQ(FormControls::dateValue(at(form, "FPP3")), dateTime(2024, 7, 20));
    EXPECT_EQ(FormControls::valueText(at(form, "DBP3")), QString());

    EXPECT_EQ(typeInto(form, "DiagnosticoPpal", QStringLiteral("Z348")), QString());
    EXPECT_EQ(choose(form, "TipoDiagnostico", "1"), QString());
    EXPECT_EQ(accept(form), QString());
    const QVariantMap datos = saved();
    EXPECT_EQ(datos.value("placentaposicion13").toString(), QStringLiteral("PO"));
    EXPECT_EQ(datos.value("grado3").toString(), QStringLiteral("III"));
    EXPECT_EQ(lastParams("THospital.guardarNovedadForm").value(5), QStringLiteral("FormId=54"));
    fd::processEvents();

    // In view mode the link does nothing.
    replyParams({registro(171, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataForm", datosForm({{"grado", "II"}}));
    TfrmBase* view = open(kEcoO, {"IngresoId=1520", "NovedadId=171", "Operacion=6"});
    at<LinkLabel>(view, "lbCopiarPlacenta2")->clicked();
    EXPECT_EQ(FormControls::valueText(at(view, "Grado2")), QString());
}

TEST_F(Ecografia, ThePelvicAndObstetricReportsKeepRecordsToTheirProfessional)
{
    reply("THospital.getNovedadDataForm", datosForm({{"diagnosticorel1", "Z348"}}));
    const struct {
        const QString& cls;
        const char* noun;
    } cases[] = {{kEcoP, "La Ecografía Pélvica"}, {kEcoO, "La Ecografia Obstétrica"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.cls));
        clock.advanceSecs(120);
        permisos(QStringLiteral("RUN=S,AYD=S,DSG=S"));
        replyParams({registro(172, 40, dateTime(2024, 3, 1, 8, 0))});
        try {
            open(c.cls, {"IngresoId=1520", "NovedadId=172", "Operacion=1"});
            ADD_FAILURE() << "opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
        }
        clock.advanceSecs(120);
        replyParams({registro(172, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 30,
                    dateTime(2024, 3, 1, 8, 31));
        try {
            open(c.cls, {"IngresoId=1520", "NovedadId=172", "Operacion=1"});
            ADD_FAILURE() << "opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar ") + QString::fromUtf8(c.noun)
                                       + QStringLiteral(" después de 30 min(s) de registrada"));
        }
    }

    // The pelvic report alone has the myometrium, the endometrium and the pouch; a
    // related diagnosis emptied keeps its former name.
    clock.advanceSecs(120);
    replyParams({registro(172, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* form = open(kEcoP, {"IngresoId=1520", "NovedadId=172", "Operacion=1"});
    for (const char* name : {"Miometrio", "Endometrio", "FondoSaco", "VolUtero"})
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("UteroGravido")), nullptr);
    EXPECT_EQ(typeInto(form, "DiagnosticoRel1", QStringLiteral("Z348")), QString());
    EXPECT_EQ(typeInto(form, "DiagnosticoRel1", QString()), QString());
    EXPECT_EQ(at<QLabel>(form, "NomDiagnosticoRel1")->text(), QStringLiteral("SUPERVISION DE EMBARAZO NORMAL"));
}

} // namespace
} // namespace crf
