// The blood requests of an admission: the transfusion request and the reservation
// editors (pre-fill, answers that open or close other controls, the checks in their
// order, the save with the lines), the component line editor, and the two lists with
// what they allow, the rows they take back and their print.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPointer>

namespace trf {
namespace {

const QString kSolcEdit = QStringLiteral("TfrmTransfusionFormsSolcEdit");
const QString kResrEdit = QStringLiteral("TfrmTransfusionFormsResrEdit");
const QString kSolcView = QStringLiteral("TfrmTransfusionFormsSolcView");
const QString kResrView = QStringLiteral("TfrmTransfusionFormsResrView");
const QString kCmptItem = QStringLiteral("TfrmTransfusionFormsCmptItem");

const QStringList kLineaCols{"ComponentId:I", "CodigoCmpt:S10", "NombreParm:S60", "Cantidad:S20", "VelcInfusion:S40",
                             "IsoGrupo:S2"};
const QStringList kDatosCols{"NombreVar:S60", "ValorStr:M", "ValorNum:F"};
const QStringList kSolicitudCols{"SolicitaId:I", "HoraSolicita:D", "MuestraNro:S20", "FechaVigen:D", "NombreUsr:S80",
                                 "FechaRecepc:D", "RecepcionadoPor:S80", "Estado:S2", "CausaEst:S2"};

QVariantList solicitud(int id, const char* causa)
{
    return {id, dateTime(2024, 3, 5, 9, 0), "M-1", dateTime(2024, 3, 8, 9, 0), "DR X", QVariant(), "", "AC", causa};
}

// The value of every editor the antecedents' checks ask for, answered.
const char* const kAntecedentes[] = {"AntTransfIctericia", "TransfusionAnt", "AntHemolitica", "AntTransfAlergias",
                                     "AntTransfReaccionAdv"};

class BloodRequests : public TransfusionFormsFixture {
protected:
    void SetUp() override
    {
        TransfusionFormsFixture::SetUp();
        reply("TTransfusiones.GetUnidadesSgn", Reply().table("result", {"Codigo:S10", "Nombre:S60"},
                                                            {{"GR", "GLOBULOS ROJOS"}, {"PQ", "PLAQUETAS"}}));
    }
    // The opening reply of an editor: the admission, its lines and the stored request.
    void opening(const QVariantMap& ing = ingreso(), const QList<QVariantList>& lineas = {}, int solicita = 0)
    {
        reply("TTransfusiones.getParamsFormReservaSgnXIng",
              Reply()
                  .member("Ingreso", rowsJson(kIngresoColumns, {ing}))
                  .table("Unidades", kLineaCols, lineas)
                  .table("Solicitud", {"SolicitaId:I"}, solicita ? QList<QVariantList>{{solicita}} : QList<QVariantList>{})
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    }
    void ingresoData(const QList<QVariantList>& vars)
    {
        reply("TTransfusiones.getIngresoData", Reply().table("result", kDatosCols, vars));
    }
    static void answer(TfrmBase* f, const char* name, const char* value)
    {
        at<TCheckGroup>(f, QString::fromLatin1(name))->setEditValue(QString::fromLatin1(value));
    }
    static TClientDataSet* lineas(TfrmBase* f) { return at<GridView>(f, "tvDetalle")->DataSet(); }
    // Adds a line through the component editor.
    void addLine(TfrmBase* f, const char* codigo)
    {
        onModal(kCmptItem, [&](TfrmBase& d) {
            EXPECT_EQ(choose(&d, QStringLiteral("edComponente"), QString::fromLatin1(codigo)), QString());
            EXPECT_EQ(typeInto(&d, QStringLiteral("dbCantidad"), QStringLiteral("1")), QString());
            EXPECT_EQ(typeInto(&d, QStringLiteral("dbVelocInfusion"), QStringLiteral("60 ml/h")), QString());
            EXPECT_EQ(accept(&d), QString());
        });
        ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    }
};

TEST_F(BloodRequests, ANewTransfusionRequestTakesTheAdmissionsDiagnosisWeightAndSex)
{
    struct Case {
        const char* what;
        QDate nacimiento;
        const char* sexo;
        const char* diagnosticoSal;
        const char* diagnostico;
        const char* peso;
        const char* embarazos;
        bool embarazosActivo;
        const char* primero;   // the control a new request starts on
    };
    const Case cases[] = {
        {"a girl of 7", {2017, 3, 1}, "F", "", "J189", "0", "NO", true, "AntTransfEmbarazos"},
        {"a boy of 6 leaving with another diagnosis", {2017, 12, 1}, "M", "K359", "K359", "12", "", false, "TransfusionAnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opening(ingreso({{"FechaNac", naive::dateTime(c.nacimiento)}, {"SexoMF", c.sexo}}));
        ingresoData({{"diagnosticosal", c.diagnosticoSal, 0.0},
                     {"nomdiagnosticosal", *c.diagnosticoSal ? "APENDICITIS" : "", 0.0},
                     {"diagnosticoppal", "J189", 0.0},
                     {"nomdiagnosticoppal", "NEUMONIA", 0.0},
                     {"peso", "12", 12.0}});
        TfrmBase* f = open(kSolcEdit, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), QStringLiteral("Solicitud de Transfusión Sanguínea"));
        EXPECT_EQ(lastParams("TTransfusiones.getParamsFormReservaSgnXIng"), (QStringList{"IngresoId=1520", "SolicitaId=0"}));
        EXPECT_EQ(lastParams("TTransfusiones.getIngresoData"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(value(f, "edTipoSolicitud"), QStringLiteral("AP"));
        EXPECT_FALSE(at<QWidget>(f, "edTipoSolicitud")->isEnabled());
        EXPECT_EQ(value(f, "DiagnosticoTransf"), QLatin1String(c.diagnostico));
        EXPECT_EQ(at<QLabel>(f, "NomDiagnosticoTransf")->text(), *c.diagnosticoSal ? QStringLiteral("APENDICITIS") : QStringLiteral("NEUMONIA"));
        EXPECT_EQ(value(f, "Peso"), QLatin1String(c.peso));
        EXPECT_EQ(value(f, "AntTransfEmbarazos"), QLatin1String(c.embarazos));
        EXPECT_EQ(at<QWidget>(f, "AntTransfEmbarazos")->isEnabled(), c.embarazosActivo);
        // The type box never takes the focus: the first control that can does.
        ASSERT_NE(f->FocusCtl(), nullptr);
        EXPECT_EQ(f->FocusCtl()->objectName(), QLatin1String(c.primero));
        f->Close();
    }
}

TEST_F(BloodRequests, TheAnswersOpenTheirDetailsAndTheUrgencyDecidesTheCrossMatch)
{
    opening();
    ingresoData({});
    TfrmBase* f = open(kSolcEdit, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(dateTimeRowCaption(f, "FechaTransfundir", "HoraTransfundir"), QStringLiteral("Transfundir en la Fecha/ Hora :"));
    EXPECT_FALSE(at<QWidget>(f, "CantTransfusionesAnt")->isEnabled());
    answer(f, "TransfusionAnt", "SI");
    EXPECT_TRUE(at<QWidget>(f, "CantTransfusionesAnt")->isEnabled());
    EXPECT_TRUE(at<QWidget>(f, "UltTransfusion")->isEnabled());
    EXPECT_EQ(typeInto(f, QStringLiteral("UltTransfusion"), QStringLiteral("HACE UN AÑO")), QString());
    answer(f, "TransfusionAnt", "NO");
    EXPECT_FALSE(at<QWidget>(f, "UltTransfusion")->isEnabled());
    EXPECT_EQ(value(f, "UltTransfusion"), QString());
    EXPECT_EQ(value(f, "CantTransfusionesAnt"), QStringLiteral("0"));

    struct Step {
        const char* control;
        const char* value;
        bool categoria, cruzada;
    };
    const Step steps[] = {
        {"CaracterTransf", "I", false, true},
        {"CaracterTransf", "U", true, true},
        {"CategoriaUrg", "MU", true, false},
        {"CategoriaUrg", "UV", true, true},
        {"CategoriaUrg", "EU", true, false},
        {"CategoriaUrg", "CR", true, true},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(choose(f, QString::fromLatin1(s.control), QString::fromLatin1(s.value)), QString()) << s.value;
        EXPECT_EQ(at<QWidget>(f, "CategoriaUrg")->isEnabled(), s.categoria) << s.value;
        EXPECT_EQ(at<QWidget>(f, "SinPruebaCruz")->isEnabled(), s.cruzada) << s.value;
        EXPECT_EQ(at<QWidget>(f, "ConPruebaCruz")->isEnabled(), s.cruzada) << s.value;
    }
}

TEST_F(BloodRequests, ATransfusionRequestChecksInOrderAndSavesWithItsLines)
{
    opening();
    ingresoData({});
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(46, ".")}));
    TfrmBase* f = open(kSolcEdit, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const QStringList textos = {"Ictericia", "Transfusiones Anteriores", "Enfermedades Hemolíticas del Recien Nacido",
                                "Alergias", "Reacciones Adversas a la Transfusión"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(accept(f), QStringLiteral("No se ha evaluado el Item No se evaluó antecedente %1 ").arg(textos[i]));
        answer(f, kAntecedentes[i], "NO");
    }
    EXPECT_EQ(accept(f), QStringLiteral("Debe Especificar un diagnóstico"));
    at<QWidget>(f, "DiagnosticoTransf");
    DataEditor::of(at<QWidget>(f, "DiagnosticoTransf"))->setEditValue(QStringLiteral("J189"));
    answer(f, "AntTransfEmbarazos", "");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha evaluado el Item No se evaluó Antecedente Embarazos "));
    answer(f, "AntTransfEmbarazos", "NO");
    EXPECT_EQ(accept(f), QStringLiteral("Debe Especificar el componente a transfundir"));
    EXPECT_EQ(at<PageControl>(f, "pcUnidades")->ActivePage(), at<TabSheet>(f, "tsComponentes"));
    addLine(f, "GR");
    EXPECT_EQ(params(kCmptItem).mid(1), (QStringList{"Operacion=0", "LastItemId=0"}));
    EXPECT_EQ(choose(f, QStringLiteral("CaracterTransf"), QStringLiteral("U")), QString());
    EXPECT_EQ(accept(f), QStringLiteral("Debe Especificar la categoria de de la urgencia"));
    EXPECT_EQ(choose(f, QStringLiteral("CategoriaUrg"), QStringLiteral("UV")), QString());
    EXPECT_EQ(accept(f), QStringLiteral("Debe Especificar si se realiza con prueba cruzada o sin prueba cruzada"));
    EXPECT_TRUE(calls("TTransfusiones.GuardarSolicitudBsxIng").isEmpty());
    DataEditor::of(at<QWidget>(f, "ConPruebaCruz"))->setEditValue(QStringLiteral("S"));
    EXPECT_EQ(accept(f), QString());

    EXPECT_EQ(lastParamNames("TTransfusiones.GuardarSolicitudBsxIng"),
              (QStringList{"IngresoId", "SolicitaId", "TipoSolicitaId", "Operacion", "FechaIni", "DatosForm", "Detalle"}));
    const QStringList sent = lastParams("TTransfusiones.GuardarSolicitudBsxIng");
    EXPECT_EQ(sent.mid(0, 5), (QStringList{"IngresoId=1520", "SolicitaId=0", "TipoSolicitaId=AP", "Operacion=0",
                                           "FechaIni=1709634600"}));
    QStringList variables;
    for (const QVariantMap& row : fd::tableRows(calls("TTransfusiones.GuardarSolicitudBsxIng").last().param("DatosForm")))
        variables << row.value("NombreVar").toString();
    EXPECT_TRUE(variables.contains(QStringLiteral("nomdiagnosticotransf")));
    EXPECT_TRUE(variables.contains(QStringLiteral("conpruebacruz")));
    const QList<QVariantMap> detalle = fd::tableRows(calls("TTransfusiones.GuardarSolicitudBsxIng").last().param("Detalle"));
    ASSERT_EQ(detalle.size(), 1);
    EXPECT_EQ(detalle[0].value("ComponentId").toInt(), 1);
    EXPECT_EQ(detalle[0].value("NombreParm").toString(), QStringLiteral("GLOBULOS ROJOS"));
    EXPECT_EQ(detalle[0].value("IsoGrupo").toString(), QStringLiteral("NO"));
    EXPECT_EQ(results(kSolcEdit), (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(BloodRequests, ComponentLinesNumberOnFromTheHighestAndPlateletsAskTheirAuthorisation)
{
    opening(ingreso(), {{1, "GR", "GLOBULOS ROJOS", "1", "60 ml/h", "NO"},
                        {2, "PQ", "PLAQUETAS", "2", "30 ml/h", "SI"},
                        {3, "GR", "GLOBULOS ROJOS", "", "60 ml/h", "NO"}},
            44);
    reply("TTransfusiones.getNovedadDataReservXIng",
          Reply()
              .table("result", kDatosCols, {{"anttransfembarazos", "SI", 0.0}, {"diagnosticotransf", "J189", 0.0}})
              .table("Unidades", kLineaCols,
                     {{1, "GR", "GLOBULOS ROJOS", "1", "60 ml/h", "NO"},
                      {2, "PQ", "PLAQUETAS", "2", "30 ml/h", "SI"},
                      {3, "GR", "GLOBULOS ROJOS", "", "60 ml/h", "NO"}}));
    TfrmBase* f = open(kSolcEdit, {"SolicitaId=44", "IngresoId=1520", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.getNovedadDataReservXIng"), QStringList{"ReservId=44"});
    // A stored "SI" stays.
    EXPECT_EQ(value(f, "AntTransfEmbarazos"), QStringLiteral("SI"));
    ASSERT_EQ(lineas(f)->RecordCount(), 3);

    focusCell(at<GridView>(f, "tvDetalle"), 1);
    onModal(kCmptItem, [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Nuevo Componente"));
        EXPECT_EQ(lastParams("TTransfusiones.GetUnidadesSgn"), QStringList());
        EXPECT_FALSE(at<QWidget>(&d, "edPanelIsogrupo")->isVisibleTo(&d));
        EXPECT_EQ(choose(&d, QStringLiteral("edComponente"), QStringLiteral("PQ")), QString());
        EXPECT_TRUE(at<QWidget>(&d, "edPanelIsogrupo")->isVisibleTo(&d));
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado la cantidad"));
        EXPECT_EQ(typeInto(&d, QStringLiteral("dbCantidad"), QStringLiteral("0")), QString());
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado la velocidad de infusión"));
        EXPECT_EQ(typeInto(&d, QStringLiteral("dbVelocInfusion"), QStringLiteral("lenta")), QString());
        EXPECT_EQ(accept(&d), QStringLiteral("No ha evaluado la opción Autoriza transfundir plaquetas no Isogrupo"));
        answer(&d, "edIsogrupo", "SI");
        // Switching away clears the answer: the line goes as "NO".
        EXPECT_EQ(choose(&d, QStringLiteral("edComponente"), QStringLiteral("GR")), QString());
        EXPECT_FALSE(at<QWidget>(&d, "edPanelIsogrupo")->isVisibleTo(&d));
        EXPECT_EQ(value(&d, "edIsogrupo"), QString());
        EXPECT_EQ(accept(&d), QString());
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(kCmptItem).mid(1), (QStringList{"Operacion=0", "LastItemId=3"}));
    ASSERT_EQ(lineas(f)->RecordCount(), 4);
    ASSERT_TRUE(lineas(f)->Locate(QStringLiteral("ComponentId"), 4));
    EXPECT_EQ(text(lineas(f), QStringLiteral("IsoGrupo")), QStringLiteral("NO"));
    EXPECT_EQ(text(lineas(f), QStringLiteral("NombreParm")), QStringLiteral("GLOBULOS ROJOS"));

    // The platelets line reopens with its answer; its component cannot change.
    focusCell(at<GridView>(f, "tvDetalle"), 1);
    onModal(kCmptItem, [&](TfrmBase& d) {
        EXPECT_FALSE(at<QWidget>(&d, "edComponente")->isEnabled());
        EXPECT_TRUE(at<QWidget>(&d, "edPanelIsogrupo")->isVisibleTo(&d));
        EXPECT_EQ(value(&d, "edIsogrupo"), QStringLiteral("SI"));
        d.Close();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));

    // Deleting checks the copied values: the line without its quantity is refused.
    focusCell(at<GridView>(f, "tvDetalle"), 2);
    onModal(kCmptItem, [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Eliminar Nuevo Componente?"));
        EXPECT_EQ(accept(&d), QStringLiteral("No se ha especificado la cantidad"));
        d.Close();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    focusCell(at<GridView>(f, "tvDetalle"), 0);
    onModal(kCmptItem, [&](TfrmBase& d) { EXPECT_EQ(accept(&d), QString()); });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(results(kCmptItem), (QStringList{"Novedad", "Operacion=2"}));
    EXPECT_EQ(lineas(f)->RecordCount(), 3);
    EXPECT_FALSE(lineas(f)->Locate(QStringLiteral("ComponentId"), 1));
}

TEST_F(BloodRequests, AClosedAdmissionIsOnlyShownAndAReservationChecksItsOwn)
{
    opening(ingreso({{"Estado", "CE"}}), {}, 44);
    reply("TTransfusiones.getNovedadDataReservXIng", Reply().table("result", kDatosCols, {}));
    TfrmBase* f = open(kSolcEdit, {"SolicitaId=44", "IngresoId=1520", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_FALSE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
    EXPECT_FALSE(enabled(f, QStringLiteral("acNuevo")));
    f->Close();

    opening();
    ingresoData({{"diagnosticoppal", "", 0.0}});
    TfrmBase* r = open(kResrEdit, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(r, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(r->Caption(), QStringLiteral("Solicitud Reserva de Sangre o Componente Sanguíneo"));
    EXPECT_EQ(value(r, "edTipoSolicitud"), QStringLiteral("RE"));
    EXPECT_EQ(accept(r), QStringLiteral("Debe Especificar un diagnóstico"));
    DataEditor::of(at<QWidget>(r, "DiagnosticoTransf"))->setEditValue(QStringLiteral("J189"));
    EXPECT_EQ(accept(r), QStringLiteral("Debe Especificar el componente a reservar"));
    EXPECT_EQ(at<PageControl>(r, "pcUnidades")->ActivePage(), at<TabSheet>(r, "tsUnidad"));
    r->Close();

    // A stored reservation reads its values by its own call; a delete disables its lines.
    opening(ingreso(), {{1, "GR", "GLOBULOS ROJOS", "1", "60 ml/h", "NO"}}, 44);
    reply("TTransfusiones.getReservaDataForm", Reply().table("result", kDatosCols, {{"diagnosticotransf", "J189", 0.0}}));
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(44, ".")}));
    TfrmBase* d = open(kResrEdit, {"SolicitaId=44", "IngresoId=1520", "Operacion=2"});
    ASSERT_NE(d, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.getReservaDataForm"), QStringList{"ReservaId=44"});
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Solicitud Reserva de Sangre o Componente Sanguíneo?"));
    EXPECT_FALSE(at<QWidget>(d, "MotivoTransf")->isEnabled());
    EXPECT_FALSE(at<QWidget>(d, "tvDetalle")->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_EQ(lastParams("TTransfusiones.GuardarSolicitudBsxIng").mid(0, 4),
              (QStringList{"IngresoId=1520", "SolicitaId=44", "TipoSolicitaId=RE", "Operacion=2"}));
}

// A request the server stored is never saved twice: a list that then fails to take it has
// its error shown, and the editor closes all the same.
TEST_F(BloodRequests, ARequestSavedClosesTheEditorEvenWhenItsOpenerFailsToTakeIt)
{
    opening(ingreso(), {{1, "GR", "GLOBULOS ROJOS", "1", "60 ml/h", "NO"}}, 44);
    reply("TTransfusiones.getReservaDataForm", Reply().table("result", kDatosCols, {{"diagnosticotransf", "J189", 0.0}}));
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(44, ".")}));
    QPointer<TfrmBase> d = open(kResrEdit, {"SolicitaId=44", "IngresoId=1520", "Operacion=2"});
    ASSERT_NE(d, nullptr) << messages.texts().join('\n').toStdString();
    d->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    EXPECT_EQ(accept(d), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("TTransfusiones.GuardarSolicitudBsxIng").size(), 1);
    EXPECT_TRUE(!d || !d->isVisible());
}

// A diagnosis the server does not know is refused in its box and never saved.
TEST_F(BloodRequests, AnUnknownDiagnosisIsRefusedAndNotSaved)
{
    opening();
    ingresoData({});
    TfrmBase* r = open(kResrEdit, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(r, nullptr) << messages.texts().join('\n').toStdString();
    addLine(r, "GR");
    reply("TTransfusiones.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {}));
    EXPECT_EQ(typeInto(r, QStringLiteral("DiagnosticoTransf"), QStringLiteral("ZZZ9")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(lastParams("TTransfusiones.getDiagnostico"), QStringList{"Diagnostico=ZZZ9"});
    EXPECT_EQ(accept(r), QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_TRUE(calls("TTransfusiones.GuardarSolicitudBsxIng").isEmpty());

    reply("TTransfusiones.getDiagnostico",
          Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {{"J189", "NEUMONIA, NO ESPECIFICADA"}}));
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(46, ".")}));
    EXPECT_EQ(typeInto(r, QStringLiteral("DiagnosticoTransf"), QStringLiteral("J189")), QString());
    EXPECT_EQ(at<QLabel>(r, "NomDiagnosticoTransf")->text(), QStringLiteral("NEUMONIA, NO ESPECIFICADA"));
    EXPECT_EQ(accept(r), QString());
    EXPECT_EQ(calls("TTransfusiones.GuardarSolicitudBsxIng").size(), 1);
}

TEST_F(BloodRequests, TheModuleRegistersItsTwelveFormsInTheirOrder)
{
    QStringList mine;
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QStringLiteral("TfrmTransfusionForms")))
            mine << name;
    EXPECT_EQ(mine, (QStringList{"TfrmTransfusionFormsAdicUnd", "TfrmTransfusionFormsAudt", "TfrmTransfusionFormsCheckEnf",
                                 "TfrmTransfusionFormsCmptItem", "TfrmTransfusionFormsReac", "TfrmTransfusionFormsResrEdit",
                                 "TfrmTransfusionFormsResrView", "TfrmTransfusionFormsSolcEdit", "TfrmTransfusionFormsSolcView",
                                 "TfrmTransfusionFormsTranInic", "TfrmTransfusionFormsTranMont", "TfrmTransfusionFormsTranView"}));
}

class RequestLists : public BloodRequests {
protected:
    TfrmBase* openList(const QString& cls, const QVariantMap& ing = ingreso({{"ConsultaId", 9}}))
    {
        QStringList cols = kIngresoColumns;
        cols << QStringLiteral("ConsultaId:I");
        reply("TTransfusiones.getSolicitudXIng", Reply()
                                                     .table("result", kSolicitudCols, {solicitud(45, "."), solicitud(44, "RC")})
                                                     .member("Ingreso", rowsJson(cols, {ing})));
        return open(cls, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"});
    }
    static QList<int> ids(TfrmBase* f)
    {
        QList<int> out;
        TClientDataSet* d = at<GridView>(f, "tvDatos")->DataSet();
        for (d->First(); !d->Eof(); d->Next())
            out << d->FieldByName(QStringLiteral("SolicitaId"))->AsInteger();
        return out;
    }
};

TEST_F(RequestLists, TheRequestsShowInOrderWithTheirStateAndOnlyARequestedOneChanges)
{
    struct Case {
        const QString& cls;
        const char* tipo;
        const char* caption;
    };
    for (const Case& c : {Case{kResrView, "RE", "Solicitud Reserva Sanguinea"},
                          Case{kSolcView, "AP", "Solicitud Transfusión Sanguínea"}}) {
        SCOPED_TRACE(c.tipo);
        TfrmBase* f = openList(c.cls);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(lastParams("TTransfusiones.getSolicitudXIng"),
                  (QStringList{"IngresoId=1520", QStringLiteral("TipoSol=") + QLatin1String(c.tipo)}));
        EXPECT_EQ(ids(f), (QList<int>{44, 45}));
        GridView* g = at<GridView>(f, "tvDatos");
        focusCell(g, 0);
        EXPECT_EQ(text(g->DataSet(), QStringLiteral("NombreEstd")), QStringLiteral("Muestra Recepcionada"));
        EXPECT_TRUE(enabled(f, QStringLiteral("acNuevo")));
        EXPECT_FALSE(enabled(f, QStringLiteral("acEditar")));
        EXPECT_FALSE(enabled(f, QStringLiteral("acEliminar")));
        EXPECT_TRUE(enabled(f, QStringLiteral("acImprimir")));
        focusCell(g, 1);
        EXPECT_EQ(text(g->DataSet(), QStringLiteral("NombreEstd")), QStringLiteral("Solicitado"));
        EXPECT_TRUE(enabled(f, QStringLiteral("acEditar")));
        EXPECT_TRUE(enabled(f, QStringLiteral("acEliminar")));
        f->Close();
    }
    // Without the admission's first consultation nothing changes; without "MED" neither.
    TfrmBase* sin = openList(kResrView, ingreso({{"ConsultaId", 0}}));
    focusCell(at<GridView>(sin, "tvDatos"), 1);
    EXPECT_FALSE(enabled(sin, QStringLiteral("acNuevo")));
    EXPECT_FALSE(enabled(sin, QStringLiteral("acEditar")));
}

// Rights are kept per program by the session, so this one sets them before any form asks.
TEST_F(RequestLists, WithoutThePhysiciansRightsNothingChangesAndWithoutDesignNothingIsDesigned)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* nadie = openList(kSolcView);
    focusCell(at<GridView>(nadie, "tvDatos"), 1);
    EXPECT_FALSE(enabled(nadie, QStringLiteral("acNuevo")));
    EXPECT_FALSE(enabled(nadie, QStringLiteral("acEliminar")));
    EXPECT_FALSE(enabled(nadie, QStringLiteral("acDiseno")));
    EXPECT_TRUE(enabled(nadie, QStringLiteral("acPreliminar")));
}

TEST_F(RequestLists, TheEditorsRowIsTakenBackWithoutAReloadAndARequestPrints)
{
    TfrmBase* f = openList(kResrView);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    // A new reservation is added in its place.
    opening();
    ingresoData({{"diagnosticoppal", "J189", 0.0}});
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(46, ".")}));
    onModal(kResrEdit, [&](TfrmBase& e) {
        addLine(&e, "GR");
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(kResrEdit), (QStringList{"IngresoId=1520", "Operacion=0"}));
    EXPECT_EQ(ids(f), (QList<int>{44, 45, 46}));

    // A deleted one leaves the list.
    GridView* g = at<GridView>(f, "tvDatos");
    focusCell(g, 1);
    opening(ingreso(), {{1, "GR", "GLOBULOS ROJOS", "1", "60 ml/h", "NO"}}, 45);
    reply("TTransfusiones.getReservaDataForm", Reply().table("result", kDatosCols, {{"diagnosticotransf", "J189", 0.0}}));
    reply("TTransfusiones.GuardarSolicitudBsxIng", Reply().table("result", kSolicitudCols, {solicitud(45, ".")}));
    onModal(kResrEdit, [&](TfrmBase& e) { EXPECT_EQ(accept(&e), QString()); });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(kResrEdit), (QStringList{"SolicitaId=45", "IngresoId=1520", "Operacion=2"}));
    EXPECT_EQ(ids(f), (QList<int>{44, 46}));
    EXPECT_EQ(calls("TTransfusiones.getSolicitudXIng").size(), 1);

    // The print of the focused request.
    focusCell(g, 0);
    reply("TTransfusiones.getReservaImpr", Reply()
                                               .table("DatosForm", {"MotivoTransf:M"}, {{"CIRUGIA"}})
                                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                               .table("Componente", kLineaCols, {{1, "GR", "GLOBULOS ROJOS", "1", "", "NO"}}));
    for (const auto& [cls, design] : {std::pair{kResrView, "CAREROUTEFORMSV"}, std::pair{kSolcView, "PATIENTADMISSIONSLR"}}) {
        TfrmBase* lista = cls == kResrView ? f : openList(kSolcView);
        focusCell(at<GridView>(lista, "tvDatos"), 0);
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(lista, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams("TTransfusiones.getReservaImpr"), QStringList{"SolicitaId=44"});
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Solicitud", "Atencion", "Unidades"}));
        EXPECT_EQ(text(at<GridView>(lista, "tvDatos")->DataSet(), QStringLiteral("SolicitaId")), QStringLiteral("44"));
    }
}

// A list whose reply brought no requests takes the first one saved; a save answered
// without its request adds nothing and shows no error, the next one answered with it shows it.
TEST_F(RequestLists, AListWithoutRequestsTakesOnlyASavedRequestItsReplyBrings)
{
    QStringList cols = kIngresoColumns;
    cols << QStringLiteral("ConsultaId:I");
    reply("TTransfusiones.getSolicitudXIng", Reply().member("Ingreso", rowsJson(cols, {ingreso({{"ConsultaId", 9}})})));
    TfrmBase* f = open(kResrView, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    opening();
    ingresoData({{"diagnosticoppal", "J189", 0.0}});
    struct Case {
        const char* what;
        QByteArray saved;
        QList<int> shown;
    };
    for (const Case& c : {Case{"answered without its request", Reply().value("ok", 1), {}},
                          Case{"answered with it", Reply().table("result", kSolicitudCols, {solicitud(46, ".")}), {46}}}) {
        SCOPED_TRACE(c.what);
        reply("TTransfusiones.GuardarSolicitudBsxIng", c.saved);
        onModal(kResrEdit, [&](TfrmBase& e) {
            addLine(&e, "GR");
            EXPECT_EQ(accept(&e), QString());
        });
        const QStringList shown = shownBy(f, QStringLiteral("acNuevo"));
        EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
        TClientDataSet* lista = at<GridView>(f, "tvDatos")->DataSet();
        QList<int> ids;
        if (lista && lista->Active())
            for (lista->First(); !lista->Eof(); lista->Next())
                ids << lista->FieldByName(QStringLiteral("SolicitaId"))->AsInteger();
        EXPECT_EQ(ids, c.shown);
    }
}

// The print of a request whose reply lacks its form values or its components prints
// them empty, never with those of the request printed before it.
TEST_F(RequestLists, ARequestPrintsNothingOfTheRequestPrintedBefore)
{
    TfrmBase* f = openList(kSolcView);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    GridView* g = at<GridView>(f, "tvDatos");
    const auto print = [&] {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        return printed;
    };
    const auto dataset = [f](const char* name) { return f->findChild<TClientDataSet*>(QString::fromLatin1(name)); };
    focusCell(g, 0);
    reply("TTransfusiones.getReservaImpr", Reply()
                                               .table("DatosForm", {"MotivoTransf:M"}, {{"CIRUGIA"}})
                                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                               .table("Componente", kLineaCols, {{1, "GR", "GLOBULOS ROJOS", "1", "", "NO"}}));
    ASSERT_TRUE(print()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(dataset("tbUnidades")->RecordCount(), 1);

    focusCell(g, 1);
    reply("TTransfusiones.getReservaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    ASSERT_TRUE(print()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TTransfusiones.getReservaImpr"), QStringList{"SolicitaId=45"});
    for (const char* name : {"tbAtencion", "tbUnidades"}) {
        SCOPED_TRACE(name);
        TClientDataSet* ds = dataset(name);
        ASSERT_NE(ds, nullptr);
        EXPECT_TRUE(!ds->Active() || ds->IsEmpty());
    }
    EXPECT_EQ(text(dataset("tbEmpresa"), QStringLiteral("NombreEmp")), QStringLiteral("CLINICA SAN RAFAEL"));
}

} // namespace
} // namespace trf
