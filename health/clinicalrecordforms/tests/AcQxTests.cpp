// The surgical report and the anaesthesia record: the slots of the anaesthesia window,
// a new report from its order, the staff and the save's checks in order, both saves, the
// anaesthesia grid stored and reloaded, the prints and the expense sheet.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "health/clinicalrecordforms/AnaesthesiaGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace crf {
namespace {

namespace an = anaesthesia;

const QString kAcQx = QStringLiteral("TfrmClinicalRecordFormsAcQx");
const QString kQxEd = QStringLiteral("TfrmClinicalRecordFormsQxEd");

// ---------------------------------------------------------------- the window's slots

TEST(AnaesthesiaWindow, SlotsStartOnTheFiveMinutesBeforeTheStartAndEndAtTheEnd)
{
    const struct {
        QDateTime start, end;
        QStringList captions;
    } cases[] = {
        {dateTime(2024, 3, 5, 10, 2), dateTime(2024, 3, 5, 10, 2), {"10:00"}},
        {dateTime(2024, 3, 5, 8, 7), dateTime(2024, 3, 5, 8, 20), {"08:05", "08:10", "08:15", "08:20"}},
        {dateTime(2024, 3, 5, 10, 10), dateTime(2024, 3, 5, 10, 14), {"10:10"}},
        {dateTime(2024, 3, 5, 23, 58), dateTime(2024, 3, 6, 0, 5), {"23:55", "00:00", "00:05"}},
        {dateTime(2024, 3, 5, 10, 0), dateTime(2024, 3, 5, 9, 0), {}},
    };
    for (const auto& c : cases) {
        QStringList captions;
        for (const QDateTime& slot : an::slotTimes({c.start, c.end}))
            captions << slot.toString(QStringLiteral("HH:mm"));
        EXPECT_EQ(captions, c.captions) << s(c.start.toString());
    }
    EXPECT_EQ(an::slotTimes({dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 8, 0)}).size(), 289);
    EXPECT_EQ(an::columnName(dateTime(2024, 3, 5, 8, 5)), QStringLiteral("HORA_2024_03_05_08_05"));
    EXPECT_EQ(an::slotOfColumn(QStringLiteral("HORA_2024_03_05_08_05")), dateTime(2024, 3, 5, 8, 5));
    EXPECT_FALSE(an::slotOfColumn(QStringLiteral("Variable")).isValid());
}

TEST(AnaesthesiaWindow, TheWindowKeepsWithinADayAndNeverStartsAfterTheOpening)
{
    const QDateTime apertura = dateTime(2024, 3, 7, 12, 0);
    const struct {
        const char* name;
        an::Window in;
        an::Edited edited;
        an::Window out;
    } cases[] = {
        {"end 26 h later moves the start", {dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 10, 0)}, an::Edited::End,
         {dateTime(2024, 3, 5, 10, 0), dateTime(2024, 3, 6, 10, 0)}},
        {"start edited moves the end", {dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 10, 0)}, an::Edited::Start,
         {dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 8, 0)}},
        {"24 h 59 min are 24 whole hours", {dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 8, 59)}, an::Edited::End,
         {dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 8, 59)}},
        {"a start after the opening is pulled back", {dateTime(2024, 3, 7, 13, 0), dateTime(2024, 3, 7, 14, 0)},
         an::Edited::Start, {apertura, dateTime(2024, 3, 7, 14, 0)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(an::adjustWindow(c.in, c.edited, apertura), c.out) << c.name;
    EXPECT_EQ(an::wholeHours(dateTime(2024, 3, 5, 8, 0), dateTime(2024, 3, 6, 8, 59)), 24);
}

// ---------------------------------------------------------------- the form

const QStringList kIngresoQx = {"IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120",
                                "SexoMF:S1",   "FechaNac:D",   "FechaEnt:D", "Estado:S2",     "TipoSerId:S2",
                                "ContratoId:I", "ProgPyPId:I", "TipoSerOt:S2"};
const QStringList kDetalleQx = {"ItemId:I",  "ProductoId:I", "CodigoProd:S20", "NombreProd", "CodigoTar:S20", "Descripcion",
                                "Cantidad:F", "Estado:S2",   "PrecioId:I",     "TipoRegId:S2", "Concepto:S5", "TipoSerId:S2"};
const QStringList kAnestesiaQx = {"Fecha:D",       "ETCO2:F",    "FRECCARD:F",   "FRECRESP:F",   "SATARTOXIG:F",  "TENSARTD:F",
                                  "TENSARTS:F",    "INICIRUGIA:S5", "INIANEST:S5", "FINCIRUGIA:S5", "FINANEST:S5"};

QVariantMap linea(int item, int producto, const QString& codigo, const QString& nombre, const QString& tarifa)
{
    return {{"ItemId", item},       {"ProductoId", producto}, {"CodigoProd", codigo}, {"NombreProd", nombre},
            {"CodigoTar", tarifa},  {"Descripcion", tarifa},  {"Cantidad", 1},        {"Estado", "AC"},
            {"PrecioId", 4},        {"TipoRegId", "C"},       {"Concepto", "03"},     {"TipoSerId", "H"}};
}

QByteArray actoParams(const QList<QVariantMap>& novedad, const QList<QVariantMap>& detalle, const QDateTime& fechaSys,
                      const QList<QVariantMap>& anestesia = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoQx, {ingreso({{"ContratoId", 7}, {"ProgPyPId", 0}, {"TipoSerOt", "H"},
                                                        {"FechaEnt", dateTime(2024, 3, 5)}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Detalle", rowsJson(kDetalleQx, detalle));
    r.table("TipoAnest", {"Nombre", "ValorInt:I"}, {{"GENERAL", 1}, {"REGIONAL", 2}});
    r = empresa(r, 0);
    r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
    r.member("Anestesia", rowsJson(kAnestesiaQx, anestesia));
    return r.table("DataCons", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"pocision", "DECUBITO", 0.0}});
}

const QStringList kDespachoQx = {"ProductoId:I", "CodigoProd:S20", "NombreProd", "LoteNro:S20", "Recibido:F", "Consumo:F",
                                 "Administrado:F", "Devuelto:F",   "Facturado:F", "Cantidad:F", "TipoRegId:S2", "UnidadInv:S10",
                                 "NombreUsr"};

QByteArray inventario(const QList<QVariantMap>& rows, const QList<QVariantMap>& servicios)
{
    Reply r;
    r.member("result", rowsJson(kDespachoQx, rows));
    return r.member("Servicios", rowsJson({"ProductoId:I", "CodigoProd:S20", "NombreProd", "UnidadInv:S10", "Cantidad:F",
                                           "NombreUsr"},
                                          servicios));
}

class ActoQx : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        for (const char* cls : {"TfrmPatientStatementSolM", "TfrmPatientStatementDevl", "TfrmStoreRequestsISol"})
            if (!FormRegistry::isRegistered(QString::fromLatin1(cls)))
                picklists::installDouble(QString::fromLatin1(cls));
        reply("THospital.getParamsActoQx",
              actoParams({}, {}, dateTime(2024, 3, 5, 10, 2)));
        reply("THospital.getNovedadDetalleProc",
              Reply().member("result", rowsJson(kDetalleQx, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1"),
                                                             linea(3, 601, "QX301", "HERNIORRAFIA", "T2")})));
        reply("THospital.getPersonalXCodigo",
              Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {{31, "CIR01", "DR JUAN CIRUJANO"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {{"K359", "APENDICITIS"}}));
        reply("THospital.guardarNovedadDetalleQx", novedadGuardada(90));
        reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
        reply("THospital.getInventarioIngreso", inventario({}, {}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ClinicalRecordFormsFixture::TearDown();
    }

    static QString value(QObject* f, const char* name)
    {
        return DataEditor::of(at(f, QString::fromLatin1(name)))->editValue().toString();
    }
    static QStringList slotCaptions(QObject* f)
    {
        QStringList out;
        auto* view = at<GridView>(f, "tvAnestesia");
        for (int i = 0; i < view->ColumnCount(); ++i)
            if (view->Columns(i)->Tag == 1)
                out << view->Columns(i)->Caption();
        return out;
    }
    // A cell of the anaesthesia grid by variable and slot column.
    static void putCell(QObject* f, const QString& variable, const QString& column, const QString& text)
    {
        TClientDataSet* captura = dataset(f, "tbCapturaAns");
        ASSERT_TRUE(captura->Locate(QStringLiteral("Variable"), variable));
        captura->Edit();
        captura->FieldByName(column)->SetAsString(text);
        captura->Post();
    }
    // Everything the surgical save asks, filled.
    void fillSurgical(QObject* f)
    {
        EXPECT_EQ(typeInto(f, "CirujanoQx1", QStringLiteral("CIR01")), QString());
        EXPECT_EQ(typeInto(f, "AnestesiologoQx", QStringLiteral("CIR01")), QString());
        EXPECT_EQ(choose(f, "TipoAnestesia", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(f, "FormaActo", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(f, "Herida", QStringLiteral("L")), QString());
        EXPECT_EQ(typeInto(f, "DiagnosticoPpal", QStringLiteral("K359")), QString());
        EXPECT_EQ(choose(f, "TipoDiagnostico", QStringLiteral("1")), QString());
        EXPECT_EQ(typeInto(f, "DiagnosticoSal", QStringLiteral("K359")), QString());
        EXPECT_EQ(choose(f, "TipoDiagnosticoSal", QStringLiteral("2")), QString());
    }

    report::RecordingReportUi ui;
};

TEST_F(ActoQx, ANewReportFromItsOrderTakesTheOrdersProceduresAndTheSurgeonAttends)
{
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "Operacion=0"});
    ASSERT_NE(qx, nullptr);
    EXPECT_EQ(qx->Caption(), QStringLiteral("Informe Quirúrgico"));
    EXPECT_EQ(lastParams("THospital.getParamsActoQx"), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=44"}));
    EXPECT_EQ(lastParams("THospital.getNovedadDetalleProc"), (QStringList{"IngresoId=1520", "NovedadId=44"}));
    EXPECT_EQ(dataset(qx, "tbDetalle")->RecordCount(), 2);
    EXPECT_EQ(at<PageControl>(qx, "pcAtencion")->ActivePage(), at(qx, "tsIntervencion"));
    EXPECT_EQ(value(qx, "Pocision"), QStringLiteral("DECUBITO"));   // prefilled from DataCons
    EXPECT_EQ(value(qx, "FinalidadProcedimiento"), QStringLiteral("02"));
    // Dated at the server's opening time.
    EXPECT_EQ(DataEditor::of(at(qx, "FechaInterven"))->editValue().toDateTime(), dateTime(2024, 3, 5));

    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {}));
    EXPECT_EQ(typeInto(qx, "CirujanoQx1", QStringLiteral("XX9")),
              QStringLiteral("El código del Profesional especificado no fue encontrado"));
    reply("THospital.getPersonalXCodigo",
          Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {{31, "CIR01", "DR JUAN CIRUJANO"}}));
    EXPECT_EQ(typeInto(qx, "CirujanoQx1", QStringLiteral("CIR01")), QString());
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=CIR01"});
    EXPECT_EQ(value(qx, "NombreCirujanoQx1"), QStringLiteral("DR JUAN CIRUJANO"));
    EXPECT_EQ(value(qx, "CirujanoId"), QStringLiteral("31"));
    EXPECT_EQ(value(qx, "PersonalAtn"), QStringLiteral("CIR01"));
    EXPECT_EQ(value(qx, "NombrePersonalAtn"), QStringLiteral("DR JUAN CIRUJANO"));
}

TEST_F(ActoQx, TheTeamAndTheInterventionDataAreWorkedOnSheetsOfTheirOwn)
{
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    ASSERT_NE(qx, nullptr);
    const struct {
        const char* control;
        const char* sheets;
        QStringList captions;
        const char* sheet;
    } casos[] = {
        {"CirujanoQx1", "pcGrupoQx", {" Grupo Quirúrgico ", " Grupo Quirúrgico 2 "}, "tsGrupoQx"},
        {"OtroQx", "pcGrupoQx", {" Grupo Quirúrgico ", " Grupo Quirúrgico 2 "}, "tsGrupoQx2"},
        {"FormaActo", "pcDatosQx", {" Datos de la Intervención ", " Registros Complementarios "}, "tsDatosIntervencion"},
        {"Sangrado", "pcDatosQx", {" Datos de la Intervención ", " Registros Complementarios "}, "tsComplementarios"},
        {"Procedimiento", "pcProcedimientos", {"Procedimientos"}, "tsProcedimientos"},
    };
    for (const auto& c : casos) {
        auto* pc = at<PageControl>(qx, c.sheets);
        QStringList captions;
        for (int i = 0; i < pc->PageCount(); ++i)
            captions << pc->tabText(i);
        EXPECT_EQ(captions, c.captions) << c.control;
        EXPECT_TRUE(at(qx, c.sheet)->isAncestorOf(at(qx, c.control))) << c.control;
        EXPECT_TRUE(at(qx, "tsIntervencion")->isAncestorOf(pc)) << c.control;
    }
    // A refusal brings forward the sheet of the box it names.
    at<PageControl>(qx, "pcGrupoQx")->setActivePage(at(qx, "tsGrupoQx2"));
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado el Cirujano"));
    EXPECT_EQ(at<PageControl>(qx, "pcGrupoQx")->ActivePage(), at(qx, "tsGrupoQx"));
}

TEST_F(ActoQx, TheSurgicalSaveChecksInOrderAndCarriesThePartItSaves)
{
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    ASSERT_NE(qx, nullptr);
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado el Cirujano"));
    EXPECT_EQ(typeInto(qx, "CirujanoQx1", QStringLiteral("CIR01")), QString());
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado el Anestesiologo"));
    // Without an anaesthesiologist neither he nor the type is asked, and the page is off.
    DataEditor::of(at(qx, "NoReqAnestesiologo"))->setEditValue(QStringLiteral("S"));
    EXPECT_FALSE(at(qx, "tsAnestesia")->isEnabled());
    EXPECT_EQ(choose(qx, "FormaActo", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado un valor para \"Herida\""));
    EXPECT_EQ(choose(qx, "Herida", QStringLiteral("L")), QString());
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado ningún procedimiento para el Acto Quirúrgico"));
    TClientDataSet* detalle = dataset(qx, "tbDetalle");
    QVariantMap sinTarifa = linea(1, 600, "QX300", "COLECISTECTOMIA", "");
    detalle->Append();
    for (auto it = sinTarifa.begin(); it != sinTarifa.end(); ++it)
        detalle->FieldByName(it.key())->SetValue(it.value());
    detalle->Post();
    EXPECT_EQ(accept(qx), QStringLiteral("El Procedimiento COLECISTECTOMIA No tiene asociado una tarifa"));
    detalle->Edit();
    detalle->FieldByName(QStringLiteral("CodigoTar"))->SetAsString(QStringLiteral("T1"));
    detalle->Post();
    EXPECT_EQ(typeInto(qx, "FechaIntervenFin", dateTime(2024, 3, 4)), QString());
    EXPECT_EQ(accept(qx), QStringLiteral("La Fecha Finalización  de la Intervención no puede ser inferior a la fecha del ingreso"));
    EXPECT_EQ(typeInto(qx, "FechaIntervenFin", dateTime(2024, 3, 5)), QString());
    EXPECT_EQ(accept(qx), QStringLiteral("No se ha especificado el diagnóstico Principal Pre-Operatorio"));
    fillSurgical(qx);
    EXPECT_TRUE(calls("THospital.guardarNovedadDetalleQx").isEmpty());
    EXPECT_EQ(accept(qx), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadDetalleQx"),
              (QStringList{"FormDetId", "IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                           "DatosForm", "Detalle", "Anestesia", "RecordAnest", "HistoriaId"}));
    const QStringList sentLines = lastParams("THospital.guardarNovedadDetalleQx");
    EXPECT_EQ(sentLines.value(0), QStringLiteral("FormDetId=1"));
    EXPECT_EQ(sentLines.value(6), QStringLiteral("FormId=23"));
    EXPECT_EQ(sentLines.value(11), QStringLiteral("RecordAnest="));
    EXPECT_EQ(sentLines.value(12), QStringLiteral("HistoriaId=12"));
    // The surgical pages' values, the intervention's first; none of the anaesthesia page's.
    const QList<QVariantMap> datos = formdriver::tableRows(calls("THospital.guardarNovedadDetalleQx").last().param(QStringLiteral("DatosForm")));
    QStringList names;
    for (const QVariantMap& row : datos)
        names << row.value("NombreVar").toString();
    EXPECT_LT(names.indexOf("cirujanoqx1"), names.indexOf("diagnosticoppal"));
    EXPECT_TRUE(names.contains("herida"));
    EXPECT_FALSE(names.contains("peso"));
}

TEST_F(ActoQx, NewLinesFollowTheHighestNumberAndComeBackIntoTheReport)
{
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "Operacion=0"});
    ASSERT_NE(qx, nullptr);
    reply("THospital.getContratoProy", Reply().table("result", {"ContratoId:I", "PrecioId:I"}, {{7, 44}}));
    reply("THospital.getTarifasArticulo", Reply().table("result", {"CodigoTar:S20", "Descripcion"}, {{"T9", "PROPIA"}}));
    reply("THospital.getProductoXCodigo",
          Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2", "TipoRegId:S2", "Concepto:S5"},
                        {{700, "APENDICECTOMIA", "AC", "C", "03"}}));
    TClientDataSet* detalle = dataset(qx, "tbDetalle");
    detalle->Last();   // lines 1 and 3, the 3 focused last
    onModal(kQxEd, [&](TfrmBase& e) {
        EXPECT_EQ(text(dataset(&e, "tbDetalle"), "ItemId"), QStringLiteral("4"));
        EXPECT_EQ(typeInto(&e, "dbCodigoProc", QStringLiteral("QX700")), QString());
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acNuevoP")));
    EXPECT_TRUE(request(kQxEd)->params.contains(QStringLiteral("LastItemId=3")));
    ASSERT_EQ(detalle->RecordCount(), 3);
    EXPECT_TRUE(detalle->Locate(QStringLiteral("ItemId"), 4));
    EXPECT_EQ(text(detalle, "CodigoTar"), QStringLiteral("T9"));

    // Removing asks in the editor and takes the line out.
    ASSERT_TRUE(detalle->Locate(QStringLiteral("ItemId"), 1));
    onModal(kQxEd, [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Procedimiento?"));
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acEliminarP")));
    EXPECT_EQ(detalle->RecordCount(), 2);
    EXPECT_FALSE(detalle->Locate(QStringLiteral("ItemId"), 1));
}

TEST_F(ActoQx, TheAnaesthesiaRecordBuildsItsGridOnTheWindowAndSavesItsPart)
{
    reply("THospital.getParamsActoQx", actoParams({}, {}, dateTime(2024, 3, 5, 10, 2)));
    TfrmBase* an = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "Operacion=0", "Anestesia=S"});
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->Caption(), QStringLiteral("Registro de Anestesia"));
    EXPECT_FALSE(at<TabSheet>(an, "tsIntervencion")->TabVisible());
    EXPECT_FALSE(at<TabSheet>(an, "tsHojaGastos")->TabVisible());
    EXPECT_EQ(at<PageControl>(an, "pcAtencion")->ActivePage(), at(an, "tsAnestesia"));
    // Opened at 10:02: one slot.
    EXPECT_EQ(slotCaptions(an), QStringList{"10:00"});

    // 08:07 to 08:20 (the start first, then the end).
    EXPECT_EQ(typeInto(an, "HoraIniAnest", dateTime(1899, 12, 30, 8, 7)), QString());
    EXPECT_EQ(typeInto(an, "HoraFinAnest", dateTime(1899, 12, 30, 8, 20)), QString());
    EXPECT_EQ(slotCaptions(an), (QStringList{"08:05", "08:10", "08:15", "08:20"}));

    // The end 26 hours after the start moves the start to 24 hours before it (10:07),
    // which the opening's time (10:02) then pulls back: 10:00 to 10:05 of the next day.
    EXPECT_EQ(typeInto(an, "FechaFinAnest", dateTime(2024, 3, 6)), QString());
    EXPECT_EQ(typeInto(an, "HoraFinAnest", dateTime(1899, 12, 30, 10, 7)), QString());
    EXPECT_EQ(DataEditor::of(at(an, "FechaIniAnest"))->editValue().toDateTime(), dateTime(2024, 3, 5));
    EXPECT_EQ(DataEditor::of(at(an, "HoraIniAnest"))->editValue().toDateTime().time(), QTime(10, 2));
    EXPECT_EQ(slotCaptions(an).size(), 290);
    // Back to 08:05 - 08:20.
    EXPECT_EQ(typeInto(an, "FechaFinAnest", dateTime(2024, 3, 5)), QString());
    EXPECT_EQ(typeInto(an, "HoraIniAnest", dateTime(1899, 12, 30, 8, 5)), QString());
    EXPECT_EQ(typeInto(an, "HoraFinAnest", dateTime(1899, 12, 30, 8, 20)), QString());
    EXPECT_EQ(slotCaptions(an), (QStringList{"08:05", "08:10", "08:15", "08:20"}));
    putCell(an, "IniAnest", "HORA_2024_03_05_08_05", "1");
    putCell(an, "FrecCard", "HORA_2024_03_05_08_10", "72");

    // Moving the window past the filled slots asks; No keeps the boxes and the values.
    messages.answerDialog(mrNo);
    EXPECT_EQ(typeInto(an, "HoraIniAnest", dateTime(1899, 12, 30, 8, 15)), QString());
    EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("Se perderán los registros de anestesia")));
    EXPECT_EQ(DataEditor::of(at(an, "HoraIniAnest"))->editValue().toDateTime().time(), QTime(8, 5));
    EXPECT_EQ(slotCaptions(an).size(), 4);

    EXPECT_EQ(accept(an), QString());
    const QStringList sentLines = lastParams("THospital.guardarNovedadDetalleQx");
    EXPECT_EQ(sentLines.value(0), QStringLiteral("FormDetId=2"));
    EXPECT_EQ(sentLines.value(11), QStringLiteral("RecordAnest=S"));
    const QList<QVariantMap> rows =
        formdriver::tableRows(calls("THospital.guardarNovedadDetalleQx").last().param(QStringLiteral("Anestesia")));
    ASSERT_EQ(rows.size(), 4);   // every slot of the window, empty or not
    EXPECT_EQ(naive::fromUnixSeconds(rows[0].value("Fecha").toLongLong()), dateTime(2024, 3, 5, 8, 5));
    EXPECT_EQ(rows[0].value("INIANEST"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(rows[1].value("FRECCARD").toDouble(), 72.0);
    const QList<QVariantMap> datos =
        formdriver::tableRows(calls("THospital.guardarNovedadDetalleQx").last().param(QStringLiteral("DatosForm")));
    QStringList names;
    for (const QVariantMap& row : datos)
        names << row.value("NombreVar").toString();
    EXPECT_TRUE(names.contains("fechainianest"));
    EXPECT_FALSE(names.contains("cirujanoqx1"));
}

TEST_F(ActoQx, TheAnaesthesiaSaveRefusesAnEndBeforeTheStart)
{
    TfrmBase* an = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "Anestesia=S"});
    ASSERT_NE(an, nullptr);
    // Written by code, as a stored record may hold them.
    DataEditor::of(at(an, "HoraIniAnest"))->setEditValue(dateTime(1899, 12, 30, 9, 0));
    DataEditor::of(at(an, "HoraFinAnest"))->setEditValue(dateTime(1899, 12, 30, 8, 0));
    EXPECT_EQ(accept(an), QStringLiteral("La Fecha Finalizacion de la Anestesia no puede ser inferior a la Fecha del Inicio"));
    EXPECT_TRUE(calls("THospital.guardarNovedadDetalleQx").isEmpty());
}

TEST_F(ActoQx, AStoredSheetReloadsIntoItsSlotsAndTheViewReopensInItsMode)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx",
          datosForm({{"fechainianest", "05/03/2024"}, {"horainianest", "08:07"}, {"fechafinanest", "05/03/2024"},
                     {"horafinanest", "08:20"}, {"anestesiologoqx", "CIR01"}})
              .member("Detalle", rowsJson(kDetalleQx, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")}))
              .member("Anestesia", rowsJson(kAnestesiaQx, {{{"Fecha", dateTime(2024, 3, 5, 8, 10)}, {"FRECCARD", 80},
                                                            {"INIANEST", "X"}},
                                                           {{"Fecha", dateTime(2024, 3, 5, 7, 0)}, {"FRECCARD", 99}}})));
    TfrmBase* view = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=6", "Anestesia=S"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(slotCaptions(view), (QStringList{"08:05", "08:10", "08:15", "08:20"}));
    TClientDataSet* captura = dataset(view, "tbCapturaAns");
    ASSERT_TRUE(captura->Locate(QStringLiteral("Variable"), QStringLiteral("FrecCard")));
    EXPECT_EQ(text(captura, "HORA_2024_03_05_08_10"), QStringLiteral("80"));
    ASSERT_TRUE(captura->Locate(QStringLiteral("Variable"), QStringLiteral("IniAnest")));
    EXPECT_EQ(text(captura, "HORA_2024_03_05_08_10"), QStringLiteral("X"));
    // The view's procedure actions are off; "Modificar Atención" reopens the anaesthesia record.
    EXPECT_FALSE(enabled(view, "acNuevoP"));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.className, kAcQx);
    EXPECT_EQ(copy.params,
              (QStringList{"IngresoId=1520", "NovedadId=90", "NovedadIn=0", "Operacion=1", "Anestesia=S"}));
}

TEST_F(ActoQx, AReadAgainAfterAnEditKeepsNoLinesTheReplyLacks)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx",
          datosForm({{"cirujanoqx1", "CIR01"}})
              .member("Detalle", rowsJson(kDetalleQx, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1"),
                                                       linea(2, 601, "QX301", "HERNIORRAFIA", "T2")}))
              .member("Anestesia", rowsJson(kAnestesiaQx, {{{"Fecha", dateTime(2024, 3, 5, 8, 10)}, {"FRECCARD", 80}}})));
    TfrmBase* view = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(dataset(view, "tbDetalle")->RecordCount(), 2);
    ASSERT_EQ(dataset(view, "tbAnestesia")->RecordCount(), 1);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    QPointer<TfrmBase> edit = shell->requests().last().form;
    ASSERT_FALSE(edit.isNull());
    // The edited record is read again; its reply brings neither lines nor anaesthesia rows.
    reply("THospital.getNovedadDataQx", datosForm({{"cirujanoqx1", "CIR01"}}));
    const int loads = int(calls("THospital.getNovedadDataQx").size());
    edit->Close(mrOk);
    fd::processEvents();
    ASSERT_EQ(int(calls("THospital.getNovedadDataQx").size()), loads + 1);
    EXPECT_EQ(dataset(view, "tbDetalle")->RecordCount(), 0);
    EXPECT_EQ(dataset(view, "tbAnestesia")->RecordCount(), 0);
}

TEST_F(ActoQx, TheRecordAndTheAnaesthesiaPrintWithTheirDatasets)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({{"cirujanoqx1", "CIR01"}, {"anestesiologoqx", "ANE02"}}));
    TfrmBase* view = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONACQX"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Procedimientos", "Profesional"}));
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=CIR01"});

    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminarAnes")));
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONANES"));
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=ANE02"});
    reply("THospital.getInventarioIngreso",
          inventario({{{"CodigoProd", "M01"}, {"NombreProd", "SUTURA"}, {"Cantidad", 2}, {"TipoRegId", "M"}}}, {}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminarAnes")));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONANEP"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Procedimientos", "Anestesia", "Profesional"}));
}

TEST_F(ActoQx, EveryDesignOfTheRecordAsksForTheDesignRight)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {}, dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({}));
    TfrmBase* view = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    ASSERT_NE(view, nullptr);
    for (const char* name : {"acDiseno", "acDisenoAnes", "acDisenoPat"})
        EXPECT_FALSE(enabled(view, QString::fromLatin1(name))) << name;
    EXPECT_TRUE(enabled(view, QStringLiteral("acPreliminarAnes")));
}

TEST_F(ActoQx, TheExpenseSheetLoadsOnItsPageAndReloadsAfterEachMovement)
{
    reply("THospital.getInventarioIngreso",
          inventario({{{"CodigoProd", "M02"}, {"NombreProd", "SUTURA"}, {"Recibido", 3}, {"Cantidad", 3}, {"TipoRegId", "M"}},
                      {{"CodigoProd", "M01"}, {"NombreProd", "GASA"}, {"Recibido", 5}, {"Cantidad", 5}, {"TipoRegId", "M"}}},
                     {{{"ProductoId", 600}, {"CodigoProd", "QX300"}, {"NombreProd", "ANESTESIA"}, {"Cantidad", 1}}}));
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({{"cirujanoqx1", "CIR01"}}));
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=1", "HojaGasto=S"});
    ASSERT_NE(qx, nullptr);
    ASSERT_EQ(calls("THospital.getInventarioIngreso").size(), 1);
    EXPECT_EQ(lastParams("THospital.getInventarioIngreso"), (QStringList{"IngresoId=1520", "NovedadId=90"}));
    TClientDataSet* despacho = dataset(qx, "tbDespacho");
    QStringList orden;
    for (despacho->First(); !despacho->Eof(); despacho->Next())
        orden << text(despacho, "NombreProd") + QLatin1Char('=') + text(despacho, "Recibido");
    // Kind before name: the service (no kind) first, then the supplies by name.
    EXPECT_EQ(orden, (QStringList{"ANESTESIA=1", "GASA=5", "SUTURA=3"}));

    // The sheet's bar: each button with its caption and picture.
    const struct {
        const char* button;
        const char* caption;
        const char* image;
    } botones[] = {
        {"btFarmacia", "Farmacia", "edit"},
        {"btAdministracion", "Administración", "book"},
        {"btHojaGastos", "Hoja de Gastos", "print"},
    };
    for (const auto& b : botones) {
        QAction* boton = at<QToolButton>(qx, b.button)->defaultAction();
        ASSERT_NE(boton, nullptr) << b.button;
        EXPECT_EQ(boton->text(), QString::fromUtf8(b.caption)) << b.button;
        EXPECT_EQ(boton->property("imageName").toString(), QString::fromLatin1(b.image)) << b.button;
    }
    EXPECT_EQ(action(qx, QStringLiteral("acExcel"))->property("imageName").toString(), QStringLiteral("excel"));
    QStringList hojas;
    for (QAction* item : at<QToolButton>(qx, "btHojaGastos")->menu()->actions())
        hojas << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(hojas, (QStringList{"Hoja de Medicamentos", "Presentación Preliminar", "Modificar Diseño", "-",
                                  "Hoja Gastos Detalle", "Preliminar Hoja Gastos Detalle", "Modificar Diseño Detalle"}));

    // Leaving and coming back reloads.
    auto* pages = at<PageControl>(qx, "pcAtencion");
    pages->setActivePage(at(qx, "tsIntervencion"));
    pages->setActivePage(at(qx, "tsHojaGastos"));
    EXPECT_EQ(calls("THospital.getInventarioIngreso").size(), 2);

    // A movement reloads once when accepted, never when cancelled.
    const struct {
        const char* action;
        const char* tipo;
    } movimientos[] = {{"acDevolver", "D"}, {"acConsumir", "C"}, {"acFacturar", "F"}};
    for (const auto& m : movimientos) {
        int before = int(calls("THospital.getInventarioIngreso").size());
        onModal(QStringLiteral("TfrmPatientStatementDevl"), [](TfrmBase& f) { f.Close(mrOk); });
        ASSERT_TRUE(fd::trigger(qx, QString::fromLatin1(m.action)));
        EXPECT_EQ(request(QStringLiteral("TfrmPatientStatementDevl"))->library, QStringLiteral("PATIENTSTATEMENT.BPL"));
        EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementDevl")),
                  (QStringList{"IngresoId=1520", "NovedadId=90", QStringLiteral("TipoMovId=") + QLatin1String(m.tipo)}));
        EXPECT_EQ(int(calls("THospital.getInventarioIngreso").size()), before + 1) << m.action;
        before = int(calls("THospital.getInventarioIngreso").size());
        onModal(QStringLiteral("TfrmPatientStatementDevl"), [](TfrmBase& f) { f.Close(mrCancel); });
        ASSERT_TRUE(fd::trigger(qx, QString::fromLatin1(m.action)));
        EXPECT_EQ(int(calls("THospital.getInventarioIngreso").size()), before) << m.action;
    }

    // A materials request returned is printed by the store's form.
    TClientDataSet solicitud;
    solicitud.FieldDefs().Add(QStringLiteral("SolicitaId"), ftInteger);
    solicitud.CreateDataSet();
    solicitud.AppendRecord({77});
    const int loads = int(calls("THospital.getInventarioIngreso").size());
    onModal(QStringLiteral("TfrmPatientStatementSolM"), [&](TfrmBase& f) {
        f.AddResultParam(QStringLiteral("Solicitud"), &solicitud, true);
        f.Close(mrOk);
    });
    onModal(QStringLiteral("TfrmStoreRequestsISol"), [](TfrmBase& f) { f.Close(mrOk); });
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acSolicitaMat")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementSolM")), (QStringList{"IngresoId=1520", "NovedadId=90"}));
    EXPECT_EQ(request(QStringLiteral("TfrmStoreRequestsISol"))->library, QStringLiteral("STOREREQUESTS.BPL"));
    EXPECT_EQ(params(QStringLiteral("TfrmStoreRequestsISol")), QStringList{"SolicitaId=77"});
    EXPECT_EQ(int(calls("THospital.getInventarioIngreso").size()), loads);

    // Both prints of the sheet.
    reply("THospital.getHojaGastosDetalle", Reply().table("result", {"CodigoProd:S20", "NombreProd"}, {{"M01", "GASA"}}));
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acPreliminarHG")));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONQXHG"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Procedimientos", "Atencion", "Cirugias"}));
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acPreliminarHGD")));
    EXPECT_EQ(lastParams("THospital.getHojaGastosDetalle"), (QStringList{"IngresoId=1520", "NovedadId=90"}));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONQXHGD"));

    // Copied to a spreadsheet in the temporary folder.
    ASSERT_TRUE(fd::trigger(qx, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(QDir(GetTempDirectory()).filePath(QStringLiteral("Hoja_Gastos_1.xlsx"))));
}

TEST_F(ActoQx, AServerErrorWhileTheSheetLoadsLeavesTheGridUsable)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({}));
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=1"});
    ASSERT_NE(qx, nullptr);
    server.on(QStringLiteral("THospital.getInventarioIngreso"), StandInReply::exception(QStringLiteral("Bodega cerrada")));
    at<PageControl>(qx, "pcAtencion")->setActivePage(at(qx, "tsHojaGastos"));
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("Bodega cerrada")));
    auto* sheet = at<GridView>(qx, "tvDespacho");
    EXPECT_TRUE(sheet->updatesEnabled());
    EXPECT_NE(sheet->DataSource()->DataSet(), nullptr);
    EXPECT_EQ(sheet->NoDataText, QStringLiteral("<No se han agregado productos a la factura>"));
}

TEST_F(ActoQx, ASheetThatCannotBeReadAgainKeepsTheSuppliesShown)
{
    reply("THospital.getInventarioIngreso",
          inventario({{{"CodigoProd", "M02"}, {"NombreProd", "SUTURA"}, {"Recibido", 3}, {"Cantidad", 3}, {"TipoRegId", "M"}},
                      {{"CodigoProd", "M01"}, {"NombreProd", "GASA"}, {"Recibido", 5}, {"Cantidad", 5}, {"TipoRegId", "M"}}},
                     {}));
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({}));
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=1", "HojaGasto=S"});
    ASSERT_NE(qx, nullptr);
    server.on(QStringLiteral("THospital.getInventarioIngreso"), StandInReply::exception(QStringLiteral("Bodega cerrada")));
    auto* pages = at<PageControl>(qx, "pcAtencion");
    pages->setActivePage(at(qx, "tsIntervencion"));
    pages->setActivePage(at(qx, "tsHojaGastos"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Server Error: Bodega cerrada"));
    // The supplies received are still listed, in their order: the sheet never reads as empty.
    TClientDataSet* despacho = dataset(qx, "tbDespacho");
    ASSERT_TRUE(despacho->Active());
    QStringList orden;
    for (despacho->First(); !despacho->Eof(); despacho->Next())
        orden << text(despacho, "NombreProd");
    EXPECT_EQ(orden, (QStringList{"GASA", "SUTURA"}));
    EXPECT_EQ(at<GridView>(qx, "tvDespacho")->recordCount(), 2);
}

TEST_F(ActoQx, AMovementSavedClosesItsDialogEvenWhenTheSheetCannotBeReadAgain)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({}));
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=1", "HojaGasto=S"});
    ASSERT_NE(qx, nullptr);
    server.on(QStringLiteral("THospital.getInventarioIngreso"), StandInReply::exception(QStringLiteral("Bodega cerrada")));
    for (const char* action : {"acDevolver", "acConsumir", "acFacturar"}) {
        SCOPED_TRACE(action);
        messages.clear();
        // The movement is the other form's, saved when it closes: it is not held open to
        // be saved a second time because the sheet's read fails.
        bool closed = false;
        onModal(QStringLiteral("TfrmPatientStatementDevl"), [&](TfrmBase& f) {
            try {
                closed = f.Close(mrOk);
            } catch (const std::exception&) {
                f.Close(mrCancel);
            }
        });
        ASSERT_TRUE(fd::trigger(qx, QString::fromLatin1(action)));
        fd::processEvents();
        EXPECT_TRUE(closed);
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("Server Error: Bodega cerrada"));
    }
}

TEST_F(ActoQx, EachLoadOfTheSheetReplacesTheLastAndListsServicesWithoutSupplies)
{
    reply("THospital.getParamsActoQx",
          actoParams({registro(90, 15, dateTime(2024, 3, 5, 8, 0))}, {linea(1, 600, "QX300", "COLECISTECTOMIA", "T1")},
                     dateTime(2024, 3, 5, 12, 0)));
    reply("THospital.getNovedadDataQx", datosForm({}));
    reply("THospital.getInventarioIngreso",
          inventario({{{"CodigoProd", "M01"}, {"NombreProd", "GASA"}, {"Recibido", 5}, {"Cantidad", 5}, {"TipoRegId", "M"}}},
                     {{{"ProductoId", 600}, {"CodigoProd", "QX300"}, {"NombreProd", "ANESTESIA"}, {"Cantidad", 1}}}));
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=90", "Operacion=1", "HojaGasto=S"});
    ASSERT_NE(qx, nullptr);
    TClientDataSet* despacho = dataset(qx, "tbDespacho");
    const auto sheet = [despacho] {
        QStringList out;
        if (despacho->Active())
            for (despacho->First(); !despacho->Eof(); despacho->Next())
                out << text(despacho, "NombreProd") + QLatin1Char('=') + text(despacho, "Recibido");
        return out;
    };
    EXPECT_EQ(sheet(), (QStringList{"ANESTESIA=1", "GASA=5"}));

    // The supplies all returned: the server sends the services alone. The sheet shows
    // them once, without the supplies of the load before.
    Reply servicios;
    servicios.member("Servicios", rowsJson({"ProductoId:I", "CodigoProd:S20", "NombreProd", "UnidadInv:S10", "Cantidad:F",
                                            "NombreUsr"},
                                           {{{"ProductoId", 600}, {"CodigoProd", "QX300"}, {"NombreProd", "ANESTESIA"},
                                             {"Cantidad", 1}}}));
    reply("THospital.getInventarioIngreso", servicios);
    auto* pages = at<PageControl>(qx, "pcAtencion");
    pages->setActivePage(at(qx, "tsIntervencion"));
    pages->setActivePage(at(qx, "tsHojaGastos"));
    EXPECT_EQ(sheet(), QStringList{"ANESTESIA=1"});
    EXPECT_EQ(text(despacho, "CodigoProd"), QStringLiteral("QX300"));
    EXPECT_EQ(text(despacho, "Consumo"), QString());
}

TEST_F(ActoQx, AnEmptiedStaffBoxTakesAwayTheNameAndIdOfWhoItHeld)
{
    TfrmBase* qx = open(kAcQx, {"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "Operacion=0"});
    ASSERT_NE(qx, nullptr);
    fillSurgical(qx);
    EXPECT_EQ(typeInto(qx, "AyudanteQx2", QStringLiteral("CIR01")), QString());
    EXPECT_EQ(at<QLabel>(qx, "NombreAyudanteQx2")->text(), QStringLiteral("DR JUAN CIRUJANO"));
    // The act turns out to need no anaesthesiologist, and the assistant is taken off.
    EXPECT_EQ(typeInto(qx, "AnestesiologoQx", QString()), QString());
    EXPECT_EQ(typeInto(qx, "AyudanteQx2", QString()), QString());
    DataEditor::of(at(qx, "NoReqAnestesiologo"))->setEditValue(QStringLiteral("S"));
    EXPECT_EQ(accept(qx), QString());
    QVariantMap datos;
    for (const QVariantMap& row :
         formdriver::tableRows(calls("THospital.guardarNovedadDetalleQx").last().param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    for (const char* name : {"anestesiologoqx", "nombreanestesiologoqx", "anestesiologoid", "ayudanteqx2", "nombreayudanteqx2"})
        EXPECT_EQ(datos.value(QString::fromLatin1(name)).toString(), QString()) << name;
    // The surgeon stays, with his id.
    EXPECT_EQ(datos.value("nombrecirujanoqx1").toString(), QStringLiteral("DR JUAN CIRUJANO"));
    EXPECT_EQ(datos.value("cirujanoid").toString(), QStringLiteral("31"));
}

} // namespace
} // namespace crf
