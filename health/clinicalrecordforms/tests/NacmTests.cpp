// The birth record and its newborn editor: a new record's defaults and its seventeen
// checks, the answers that open their boxes, the save with the newborns, the newborn
// editor's new row, the mother's document, its accept checks, and edits applied to the
// newborn they were opened on.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <tuple>

namespace crf {
namespace {

const QString kNacm = QStringLiteral("TfrmClinicalRecordFormsNacm");
const QString kNacE = QStringLiteral("TfrmClinicalRecordFormsNacE");

const QStringList kProductoColumns = {
    "ProductoId:I", "TipoDoc:S5",  "NumeroNit:S20", "Nombre1:S30", "Nombre2:S30",  "Apellido1:S30",    "Apellido2:S30",
    "NombreBen:S120", "Sexo:S1",   "FechaNac:D",    "HoraNac:D",   "Peso:F",       "Talla:F",          "EdadGest:I",
    "NroHijo:I",    "Diagnostico:S10", "NombreDiag", "CausaMuerte:S10", "NomCausaMuerte", "FechaMuerte:D",
};

QVariantMap recienNacido(int id, const QString& nombre, const QVariantMap& more = {})
{
    return with({{"ProductoId", id}, {"TipoDoc", "RC"}, {"NumeroNit", QStringLiteral("10%1").arg(id)},
                 {"Nombre1", nombre}, {"Apellido1", "PEREZ"}, {"NombreBen", "PEREZ " + nombre}, {"Sexo", "M"},
                 {"FechaNac", dateTime(2024, 3, 5, 10, 30)}, {"Peso", 3200}, {"Talla", 50}, {"EdadGest", 38},
                 {"NroHijo", id}, {"Diagnostico", "Z380"}},
                more);
}

// getParamsFormRCNovedad: the mother's admission (with her names), the record, its
// newborns, the company, the document types and the server's time.
QByteArray nacimientoParams(const QList<QVariantMap>& novedad, const QList<QVariantMap>& productos)
{
    Reply r;
    QStringList columns = kIngresoColumns;
    columns << "Apellido1:S30" << "Nombre1:S30" << "Nombre2:S30";
    r.member("Ingreso", rowsJson(columns, {ingreso({{"Apellido1", "PEREZ"}, {"Nombre1", "ANA"}, {"Nombre2", "MARIA"}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Productos", rowsJson(kProductoColumns, productos));
    r = empresa(r, 0);
    r.table("TipoDoc", {"TipoDocId:S2", "NombreTipoDc"}, {{"RC", "REGISTRO CIVIL"}, {"MS", "MENOR SIN IDENTIFICACION"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 12, 0)}});
}

class Nacimiento : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        reply("THospital.getParamsFormRCNovedad", nacimientoParams({}, {}));
        reply("THospital.getTiposDocumento",
              Reply().table("result", {"TipoDocId:S2", "NombreTipoDc"},
                            {{"RC", "REGISTRO CIVIL"}, {"CC", "CEDULA"}, {"MS", "MENOR SIN IDENTIFICACION"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"Z380", "NACIDO VIVO UNICO"}}));
        reply("THospital.guardarNovedadFormRecienNacido", novedadGuardada(120));
    }
    TfrmBase* openNew() { return open(kNacm, {"IngresoId=1520", "Operacion=0"}); }
    // Every answer the save asks for.
    static void complete(TfrmBase* f)
    {
        EXPECT_EQ(typeInto(f, "SemGestacion", 38.5), QString());
        for (const auto& [name, value] : {std::pair{"TamanoFetal", "S"}, {"InicioParto", "E"}, {"Membranas", "I"},
                                          {"Terminacion", "E"}, {"Alumbramiento", "E"}, {"NivelAtenParto", "2"},
                                          {"Episiotomia", "N"}, {"Desgarros", "N"}, {"Placenta", "S"}, {"MuerteFetal", "N"},
                                          {"Endometritis", "N"}, {"Hemorragia", "N"}, {"Anestesia", "L"}})
            EXPECT_EQ(choose(f, name, QString::fromLatin1(value)), QString()) << name;
        EXPECT_EQ(typeInto(f, "FechaParto", dateTime(2024, 3, 5)), QString());
        DataEditor::of(at(f, "HoraParto"))->setEditValue(naive::timeOnly(QTime(10, 30)));
    }
    static QString value(QObject* f, const char* name) { return DataEditor::of(at(f, QString::fromLatin1(name)))->editValue().toString(); }
    static QStringList productos(QObject* form)
    {
        QStringList out;
        TClientDataSet* d = dataset(form, "tbDetalle");
        for (d->First(); !d->Eof(); d->Next())
            out << text(d, "NombreBen");
        return out;
    }
};

TEST_F(Nacimiento, ANewRecordAsksTheSeventeenAnswersInOrder)
{
    TfrmBase* nacm = openNew();
    EXPECT_EQ(nacm->Caption(), QStringLiteral("Datos del Nacimiento"));
    EXPECT_EQ(lastParams("THospital.getParamsFormRCNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    for (const char* name : {"Analgesico", "Tranquilizante", "Oxitocina", "Antibioticos"})
        EXPECT_EQ(value(nacm, name), QStringLiteral("N")) << name;
    EXPECT_EQ(value(nacm, "CtlPrenatales"), QString());
    EXPECT_EQ(nacm->focusWidget(), at(nacm, "CtlPrenatales"));

    // Each answer given once its message was seen; Tranquilizante cleared to reach the last.
    DataEditor::of(at(nacm, "Tranquilizante"))->setEditValue(QVariant());
    DataEditor::of(at(nacm, "Analgesico"))->setEditValue(QVariant());
    struct Step {
        const char* control;
        QVariant value;
        const char* message;
    } steps[] = {
        {"SemGestacion", 39, "Debe Especificar la edad gestacional"},
        {"TamanoFetal", "S", "No ha especificado si el tamaño fetal corresponde"},
        {"InicioParto", "I", "No se ha especificado un valor para Inicio del Parto"},
        {"FechaParto", dateTime(2024, 3, 5), "Debe especificar la fecha y hora del parto"},
        {"Membranas", "R", "No se ha especificado un valor para Membranas"},
        {"FechaRuptura", dateTime(2024, 3, 4), "Debe especificar la fecha de la ruptura"},
        {"Terminacion", "O", "No se ha especificado un valor para Terminación del Parto"},
        {"CualTerm", "VENTOSA", "Debe especificar cual terminación"},
        {"Alumbramiento", "D", "No se ha especificado un valor para Alumbramiento"},
        {"NivelAtenParto", "5", "No se ha especificado un valor para Nivel de Atención"},
        {"Episiotomia", "S", "No se ha especificado un valor para Episiotomia"},
        {"Desgarros", "S", "No se ha especificado un valor para Desgarros"},
        {"GradoDesgarro", "2", "No se ha especificado un valor para el Desgarro"},
        {"Placenta", "S", "No se ha especificado un valor para Placenta"},
        {"MuerteFetal", "S", "No se ha especificado un valor para Muerte Fetal"},
        {"MomMuerte", "1", "No se ha especificado un valor para el Momento de la Muerte"},
        {"Endometritis", "N", "No se ha especificado un valor para Endometritis"},
        {"Hemorragia", "N", "No se ha especificado un valor para Hemorragia Posterior al Parto"},
        {"Anestesia", "R", "No se ha especificado un valor para Anestesia"},
        {"Analgesico", "S", "No se ha especificado un valor para Analgesico"},
        {"Tranquilizante", "N", "No se ha especificado un valor para Tranquilizante"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.control);
        EXPECT_EQ(accept(nacm), QString::fromUtf8(st.message));
        EXPECT_EQ(nacm->focusWidget(), at(nacm, QString::fromLatin1(st.control)));
        if (st.value.typeId() == QMetaType::QString && !QString::fromLatin1(st.control).startsWith(QLatin1String("Cual")))
            EXPECT_EQ(choose(nacm, st.control, st.value.toString()), QString());
        else
            EXPECT_EQ(typeInto(nacm, st.control, st.value), QString());
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadFormRecienNacido").isEmpty());
    // A level "Otro" opens its box but does not require it.
    EXPECT_TRUE(at(nacm, "CualNivel")->isEnabled());
    EXPECT_EQ(accept(nacm), QString());

    // The save, without newborns.
    const StandInRequest saved = calls("THospital.guardarNovedadFormRecienNacido").last();
    EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                               "HistoriaId", "DatosForm", "Productos"}));
    EXPECT_EQ(lastParams("THospital.guardarNovedadFormRecienNacido").mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=66",
                           "HistoriaId=12"}));
    EXPECT_TRUE(formdriver::tableRows(saved.param(QStringLiteral("Productos"))).isEmpty());
    EXPECT_EQ(request(kNacm)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Nacimiento, AnswersOpenTheirBoxesButNotWhileARecordLoads)
{
    TfrmBase* nacm = openNew();
    struct Case {
        const char* answer;
        const char* opens;
        const char* closes;
        const char* box;
    } cases[] = {{"Membranas", "R", "I", "FechaRuptura"}, {"Membranas", "R", "I", "HoraRuptura"},
                 {"Terminacion", "O", "E", "CualTerm"},   {"NivelAtenParto", "5", "1", "CualNivel"},
                 {"Desgarros", "S", "N", "GradoDesgarro"}, {"MuerteFetal", "S", "N", "MomMuerte"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_FALSE(at(nacm, c.box)->isEnabled());
        EXPECT_EQ(choose(nacm, c.answer, QString::fromLatin1(c.opens)), QString());
        EXPECT_TRUE(at(nacm, c.box)->isEnabled());
        EXPECT_EQ(choose(nacm, c.answer, QString::fromLatin1(c.closes)), QString());
        EXPECT_FALSE(at(nacm, c.box)->isEnabled());
    }
    nacm->Close(mrCancel);
    fd::processEvents();

    // A saved record with broken membranes: the date stays read-only until answered again.
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"membranas", "R"}, {"fecharuptura", "04/03/2024"}, {"semgestacion", "38"}})
              .member("Productos", rowsJson(kProductoColumns, {recienNacido(1, "JUAN")})));
    nacm = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=1"});
    EXPECT_EQ(value(nacm, "Membranas"), QStringLiteral("R"));
    EXPECT_FALSE(at(nacm, "FechaRuptura")->isEnabled());
    EXPECT_EQ(productos(nacm), QStringList{"PEREZ JUAN"});
    EXPECT_EQ(choose(nacm, "Membranas", QStringLiteral("I")), QString());
    EXPECT_EQ(choose(nacm, "Membranas", QStringLiteral("R")), QString());
    EXPECT_TRUE(at(nacm, "FechaRuptura")->isEnabled());
}

TEST_F(Nacimiento, ANewNewbornStartsFromTheDeliveryAndTakesTheMothersDocument)
{
    TfrmBase* nacm = openNew();
    complete(nacm);
    QStringList lines;
    onModal(kNacE, [&](TfrmBase& e) {
        lines = request(kNacE)->params;
        EXPECT_EQ(e.Caption(), QStringLiteral("Recién Nacido"));
        // The document's and the name's editors sit right under their headings.
        for (const auto& [name, text, first] :
             {std::tuple{"lbDocumentoIdentificacion", "Documento Identificación :", "dbTipoDoc"},
              std::tuple{"lbNombreRecienNacido", "Nombre Recien Nacido :", "dbNombre1"}}) {
            auto* heading = e.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(heading) << name;
            EXPECT_EQ(heading->text(), QString::fromUtf8(text));
            auto* grid = qobject_cast<QGridLayout*>(heading->parentWidget()->layout());
            ASSERT_TRUE(grid) << name;
            auto rowOf = [grid](QWidget* w) {
                int row = -1, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
                return row;
            };
            EXPECT_EQ(rowOf(heading) + 1, rowOf(at(&e, first))) << name;
        }
        // Each hour under its date, the condition above the death it shows.
        auto* grid = qobject_cast<QGridLayout*>(at(&e, "dbFechaNac")->parentWidget()->layout());
        ASSERT_TRUE(grid);
        auto row = [grid, &e](const char* name) {
            int r = -1, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(at(&e, name)), &r, &column, &rows, &columns);
            return r;
        };
        EXPECT_EQ(row("dbHoraNac"), row("dbFechaNac") + 1);
        EXPECT_EQ(row("cbCondicion") + 1, row("dbCausaMuerte"));
        EXPECT_EQ(row("edHoraMuerte"), row("dbFechaMuerte") + 1);
        EXPECT_EQ(value(&e, "dbTipoDoc"), QStringLiteral("MS"));
        EXPECT_EQ(DataEditor::of(at(&e, "dbFechaNac"))->editValue().toDateTime(), dateTime(2024, 3, 5));
        EXPECT_EQ(DataEditor::of(at(&e, "dbHoraNac"))->editValue().toDateTime().time(), QTime(10, 30));
        EXPECT_EQ(value(&e, "dbEdadGest"), QStringLiteral("0"));   // 38.5 weeks are not a whole number
        // "MS": the mother's document, "HIJO DE" and her names.
        EXPECT_EQ(value(&e, "dbNumeroNit"), QStringLiteral("52123456"));
        EXPECT_FALSE(at(&e, "dbNumeroNit")->isEnabled());
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("HIJO DE"));
        EXPECT_EQ(value(&e, "dbApellido2"), QStringLiteral("PEREZ"));
        EXPECT_EQ(value(&e, "dbNombre1"), QStringLiteral("ANA"));
        EXPECT_EQ(value(&e, "dbNombre2"), QStringLiteral("MARIA"));
        EXPECT_EQ(choose(&e, "dbSexo", QStringLiteral("F")), QString());
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("HIJA DE"));
        // Another type clears the document and the names; "MS" again brings the mother's.
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("RC")), QString());
        EXPECT_TRUE(at(&e, "dbNumeroNit")->isEnabled());
        for (const char* name : {"dbNumeroNit", "dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2"})
            EXPECT_EQ(value(&e, name), QString()) << name;
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("MS")), QString());
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("HIJA DE"));

        // The accept checks, bounds included.
        EXPECT_EQ(typeInto(&e, "dbTalla", 50), QString());
        EXPECT_EQ(typeInto(&e, "dbEdadGest", 39), QString());
        struct Case {
            const char* control;
            QVariant value;
            const char* message;   // "" = passes this check
        } cases[] = {
            {"dbPeso", 1199, "El valor especificado para el peso al nacer no es un valor válido (gr)"},
            {"dbPeso", 6001, "El valor especificado para el peso al nacer no es un valor válido (gr)"},
            {"dbPeso", 6000, ""},
            {"dbPeso", 1200, ""},
            {"dbTalla", 9, "El valor especificado para la talla al nacer no es un valor válido (cm)"},
            {"dbTalla", 81, "El valor especificado para la talla al nacer no es un valor válido (cm)"},
            {"dbTalla", 10, ""},
            {"dbEdadGest", 23, "El valor especificado para Edad Gestacional no es un valor válido"},
            {"dbEdadGest", 43, "El valor especificado para Edad Gestacional no es un valor válido"},
            {"dbEdadGest", 24, ""},
            {"dbEdadGest", 42, ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.control) + " " + c.value.toString().toStdString());
            EXPECT_EQ(typeInto(&e, c.control, c.value), QString());
            // Passing the measures, the next check is the diagnosis.
            EXPECT_EQ(accept(&e), *c.message ? QString::fromUtf8(c.message)
                                             : QStringLiteral("No se ha especificado el Diagnóstico de recien nacido"));
        }
        // Deceased: a death before the birth is refused.
        EXPECT_EQ(typeInto(&e, "dbDiagnostico", QStringLiteral("Z380")), QString());
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("2")), QString());
        EXPECT_TRUE(at(&e, "dbCausaMuerte")->isVisibleTo(&e));
        EXPECT_EQ(typeInto(&e, "dbCausaMuerte", QStringLiteral("Z380")), QString());
        EXPECT_EQ(accept(&e), QStringLiteral("No se ha especificado la fecha / hora de la muerte"));
        EXPECT_EQ(typeInto(&e, "dbFechaMuerte", dateTime(2024, 3, 5)), QString());
        DataEditor::of(at(&e, "edHoraMuerte"))->setEditValue(naive::timeOnly(QTime(9, 0)));
        EXPECT_EQ(accept(&e), QStringLiteral("Favor verificar que la Fecha de Defunción no sea inferior a la fecha de nacimiento"));
        DataEditor::of(at(&e, "edHoraMuerte"))->setEditValue(naive::timeOnly(QTime(23, 15)));
        at<TextEdit>(&e, "dbNombre2")->setEditValue(QStringLiteral("  MARIA   "));
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acNuevoRN")));
    EXPECT_EQ(lines, (QStringList{"Ingreso", "Producto", "Operacion=0", "FechaParto=05/03/2024", "HoraParto=10:30",
                                  "SemGestacion=38.5"}));
    TClientDataSet* detalle = dataset(nacm, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 1);
    detalle->First();
    EXPECT_EQ(text(detalle, "NombreBen"), QStringLiteral("HIJA DE PEREZ ANA MARIA"));
    EXPECT_EQ(detalle->FieldByName(QStringLiteral("FechaNac"))->AsDateTime(), dateTime(2024, 3, 5, 10, 30));
    EXPECT_EQ(detalle->FieldByName(QStringLiteral("FechaMuerte"))->AsDateTime(), dateTime(2024, 3, 5, 23, 15));
    EXPECT_EQ(text(detalle, "NomCausaMuerte"), QStringLiteral("NACIDO VIVO UNICO"));
    EXPECT_EQ(detalle->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 0);

    // A live newborn keeps no death date, whatever was typed.
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(choose(&e, "dbSexo", QStringLiteral("M")), QString());
        for (const auto& [name, v] : {std::pair{"dbPeso", 3000}, {"dbTalla", 49}, {"dbEdadGest", 38}})
            EXPECT_EQ(typeInto(&e, name, v), QString()) << name;
        EXPECT_EQ(typeInto(&e, "dbDiagnostico", QStringLiteral("Z380")), QString());
        EXPECT_EQ(typeInto(&e, "dbFechaMuerte", dateTime(2024, 3, 6)), QString());
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acNuevoRN")));
    ASSERT_EQ(detalle->RecordCount(), 2);
    detalle->Last();
    EXPECT_TRUE(detalle->FieldByName(QStringLiteral("FechaMuerte"))->IsNull());

    // Both travel with the save.
    EXPECT_EQ(choose(nacm, "Tranquilizante", QStringLiteral("N")), QString());
    EXPECT_EQ(accept(nacm), QString());
    EXPECT_EQ(formdriver::tableRows(calls("THospital.guardarNovedadFormRecienNacido").last().param(QStringLiteral("Productos")))
                  .size(),
              2);
}

TEST_F(Nacimiento, TheSexAndAnotherOwnDocumentKeepTheNamesTypedForANewborn)
{
    TfrmBase* nacm = openNew();
    complete(nacm);
    onModal(kNacE, [&](TfrmBase& e) {
        // A civil registry: the newborn's own names, typed, whatever the sex chosen after them.
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("RC")), QString());
        EXPECT_EQ(typeInto(&e, "dbNumeroNit", QStringLiteral("1098765432")), QString());
        EXPECT_EQ(typeInto(&e, "dbApellido1", QStringLiteral("GARCIA")), QString());
        EXPECT_EQ(typeInto(&e, "dbNombre1", QStringLiteral("SOFIA")), QString());
        for (const char* sexo : {"F", "M"}) {
            EXPECT_EQ(choose(&e, "dbSexo", QString::fromLatin1(sexo)), QString());
            EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("GARCIA")) << sexo;
        }
        // Another document of its own keeps what was typed; only leaving the mother's
        // document clears her data.
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("CC")), QString());
        EXPECT_EQ(value(&e, "dbNumeroNit"), QStringLiteral("1098765432"));
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("GARCIA"));
        EXPECT_EQ(value(&e, "dbNombre1"), QStringLiteral("SOFIA"));
        // The mother's document still names the newborn by its sex.
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("MS")), QString());
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("HIJO DE"));
        EXPECT_EQ(choose(&e, "dbSexo", QStringLiteral("F")), QString());
        EXPECT_EQ(value(&e, "dbApellido1"), QStringLiteral("HIJA DE"));
        EXPECT_EQ(choose(&e, "dbTipoDoc", QStringLiteral("RC")), QString());
        for (const char* name : {"dbNumeroNit", "dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2"})
            EXPECT_EQ(value(&e, name), QString()) << name;
        e.Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acNuevoRN")));
}

TEST_F(Nacimiento, ANewbornWhoseDeathCauseIsEmptiedKeepsNoNameOfIt)
{
    TfrmBase* nacm = openNew();
    complete(nacm);
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(choose(&e, "dbSexo", QStringLiteral("M")), QString());
        for (const auto& [name, v] : {std::pair{"dbPeso", 3000}, {"dbTalla", 49}, {"dbEdadGest", 38}})
            EXPECT_EQ(typeInto(&e, name, v), QString()) << name;
        EXPECT_EQ(typeInto(&e, "dbDiagnostico", QStringLiteral("Z380")), QString());
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("2")), QString());
        EXPECT_EQ(typeInto(&e, "dbCausaMuerte", QStringLiteral("Z380")), QString());
        EXPECT_EQ(typeInto(&e, "dbCausaMuerte", QString()), QString());
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acNuevoRN")));
    TClientDataSet* detalle = dataset(nacm, "tbDetalle");
    ASSERT_EQ(detalle->RecordCount(), 1);
    detalle->First();
    EXPECT_EQ(text(detalle, "CausaMuerte"), QString());
    EXPECT_EQ(text(detalle, "NomCausaMuerte"), QString());
    EXPECT_TRUE(detalle->FieldByName(QStringLiteral("FechaMuerte"))->IsNull());
}

// The gestational age and the child's number are whole: typed with decimals they are
// refused on Aceptar with a message on the box, kept as typed, instead of going with the
// newborn rounded.
TEST_F(Nacimiento, ANewbornsWeeksOrChildNumberTypedWithDecimalsAreRefusedAsTyped)
{
    TfrmBase* nacm = openNew();
    complete(nacm);
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"dbEdadGest", "38.5", "La edad gestacional debe ser un número entero de semanas"},
        {"dbNroHijo", "1.5", "El número de hijo debe ser un número entero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        onModal(kNacE, [&](TfrmBase& e) {
            EXPECT_EQ(choose(&e, "dbSexo", QStringLiteral("M")), QString());
            for (const auto& [name, v] : {std::pair{"dbPeso", 3000}, {"dbTalla", 49}, {"dbEdadGest", 38}, {"dbNroHijo", 1}})
                EXPECT_EQ(typeInto(&e, name, v), QString()) << name;
            EXPECT_EQ(typeInto(&e, "dbDiagnostico", QStringLiteral("Z380")), QString());
            auto* box = at<CalcEdit>(&e, QString::fromLatin1(c.box));
            fd::focus(box);
            box->selectAll();
            fd::typeText(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(accept(&e), QString::fromUtf8(c.message));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
            e.Close(mrCancel);
        });
        ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acNuevoRN")));
        EXPECT_EQ(dataset(nacm, "tbDetalle")->RecordCount(), 0);
    }
}

TEST_F(Nacimiento, EditAndRemoveApplyToTheNewbornTheEditorWasOpenedOn)
{
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"semgestacion", "38"}})
              .member("Productos", rowsJson(kProductoColumns, {recienNacido(1, "JUAN"), recienNacido(2, "PEDRO")})));
    TfrmBase* nacm = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=1"});
    TClientDataSet* detalle = dataset(nacm, "tbDetalle");
    ASSERT_EQ(productos(nacm), (QStringList{"PEREZ JUAN", "PEREZ PEDRO"}));
    EXPECT_TRUE(enabled(nacm, "acEditarRN"));

    // Opened on JUAN; the list moves to PEDRO meanwhile; the change still goes to JUAN.
    detalle->First();
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_TRUE(e.Caption().startsWith(QStringLiteral("Modificar")) || e.Caption() == QStringLiteral("Recién Nacido"));
        EXPECT_EQ(value(&e, "dbNombre1"), QStringLiteral("JUAN"));
        detalle->Last();
        EXPECT_EQ(typeInto(&e, "dbNombre1", QStringLiteral("JUAN DAVID")), QString());
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEditarRN")));
    EXPECT_EQ(productos(nacm), (QStringList{"PEREZ JUAN DAVID", "PEREZ PEDRO"}));

    // Removing PEDRO while the list sits on JUAN.
    detalle->Last();
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Recién Nacido?"));
        detalle->First();
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEliminarRN")));
    EXPECT_EQ(productos(nacm), QStringList{"PEREZ JUAN DAVID"});

    // A cancelled editor changes nothing.
    onModal(kNacE, [&](TfrmBase& e) { e.Close(mrCancel); });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEliminarRN")));
    EXPECT_EQ(productos(nacm), QStringList{"PEREZ JUAN DAVID"});
}

TEST_F(Nacimiento, ANewbornTurnedAliveGoesBackWithoutItsDeath)
{
    // A newborn recorded deceased, corrected to alive: its hidden cause and death date
    // must not travel with the row, or it would still be saved as deceased.
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"semgestacion", "38"}})
              .member("Productos", rowsJson(kProductoColumns,
                                            {recienNacido(1, "JUAN", {{"CausaMuerte", "P219"},
                                                                      {"NomCausaMuerte", "ASFIXIA DEL NACIMIENTO"},
                                                                      {"FechaMuerte", dateTime(2024, 3, 5, 18, 0)}})})));
    TfrmBase* nacm = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=1"});
    TClientDataSet* detalle = dataset(nacm, "tbDetalle");
    detalle->First();
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(value(&e, "cbCondicion"), QStringLiteral("2"));
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("1")), QString());
        EXPECT_FALSE(at(&e, "dbCausaMuerte")->isVisibleTo(&e));
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEditarRN")));
    detalle->First();
    EXPECT_EQ(text(detalle, "CausaMuerte"), QString());
    EXPECT_EQ(text(detalle, "NomCausaMuerte"), QString());
    EXPECT_TRUE(detalle->FieldByName(QStringLiteral("FechaMuerte"))->IsNull());

    // Deceased again before accepting: what was typed for the death is still there.
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(value(&e, "cbCondicion"), QStringLiteral("1"));
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("2")), QString());
        EXPECT_EQ(typeInto(&e, "dbCausaMuerte", QStringLiteral("Z380")), QString());
        EXPECT_EQ(typeInto(&e, "dbFechaMuerte", dateTime(2024, 3, 6)), QString());
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(&e, "cbCondicion", QStringLiteral("2")), QString());
        EXPECT_EQ(value(&e, "dbCausaMuerte"), QStringLiteral("Z380"));
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEditarRN")));
    detalle->First();
    EXPECT_EQ(text(detalle, "CausaMuerte"), QStringLiteral("Z380"));
    EXPECT_EQ(detalle->FieldByName(QStringLiteral("FechaMuerte"))->AsDateTime().date(), QDate(2024, 3, 6));

    // A row stored with a cause and no date opens alive, and opening drops nothing of it.
    detalle->Edit();
    detalle->FieldByName(QStringLiteral("FechaMuerte"))->SetValue(QVariant());
    detalle->Post();
    onModal(kNacE, [&](TfrmBase& e) {
        EXPECT_EQ(value(&e, "cbCondicion"), QStringLiteral("1"));
        EXPECT_EQ(accept(&e), QStringLiteral("No se ha especificado la fecha / hora de la muerte"));
        e.Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(nacm, QStringLiteral("acEditarRN")));
    detalle->First();
    EXPECT_EQ(text(detalle, "CausaMuerte"), QStringLiteral("Z380"));
}

TEST_F(Nacimiento, TheViewPrintsTheRecordWithItsNewborns)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"semgestacion", "38"}}).member("Productos", rowsJson(kProductoColumns, {recienNacido(1, "JUAN")})));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "mnProducto")->isVisibleTo(view));
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDFORMSNC"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));

    // The edit copy: this class in this module, to modify.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_EQ(copy.className, kNacm);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=120", "Operacion=1"}));
}

// A record only shown hides the newborns' bar, and its keys go with it: Insert,
// Ctrl+Enter and Delete open no newborn editor and change no newborn.
TEST_F(Nacimiento, TheViewChangesNoNewbornByTheBarOrItsKeys)
{
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"semgestacion", "38"}})
              .member("Productos", rowsJson(kProductoColumns, {recienNacido(1, "JUAN"), recienNacido(2, "PEDRO")})));
    TfrmBase* view = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=6"});
    ASSERT_EQ(productos(view), (QStringList{"PEREZ JUAN", "PEREZ PEDRO"}));
    // Were an editor to open, it would be accepted: the list would show the change.
    onModal(kNacE, [&](TfrmBase& e) { accept(&e); });
    const struct {
        const char* action;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"acNuevoRN", Qt::Key_Insert, Qt::NoModifier},
                 {"acEditarRN", Qt::Key_Return, Qt::ControlModifier},
                 {"acEliminarRN", Qt::Key_Delete, Qt::NoModifier}};
    for (const auto& c : cases) {
        EXPECT_FALSE(enabled(view, QString::fromLatin1(c.action))) << c.action;
        EXPECT_FALSE(fd::trigger(view, QString::fromLatin1(c.action))) << c.action;
        fd::pressKey(at<QWidget>(view, "Producto"), c.key, c.modifiers);
    }
    EXPECT_EQ(request(kNacE), nullptr);
    EXPECT_EQ(productos(view), (QStringList{"PEREZ JUAN", "PEREZ PEDRO"}));
}

TEST_F(Nacimiento, AReadAgainAfterAnEditShowsNoNewbornsTheReplyLacks)
{
    reply("THospital.getParamsFormRCNovedad", nacimientoParams({registro(120, 15, dateTime(2024, 3, 5, 11, 0))}, {}));
    reply("THospital.getNovedadDataForm",
          datosForm({{"semgestacion", "38"}})
              .member("Productos", rowsJson(kProductoColumns, {recienNacido(1, "JUAN"), recienNacido(2, "ANA")})));
    TfrmBase* view = open(kNacm, {"IngresoId=1520", "NovedadId=120", "Operacion=6"});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(dataset(view, "tbDetalle")->RecordCount(), 2);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    QPointer<TfrmBase> edit = shell->requests().last().form;
    ASSERT_FALSE(edit.isNull());
    reply("THospital.getNovedadDataForm", datosForm({{"semgestacion", "38"}}));
    const int loads = int(calls("THospital.getNovedadDataForm").size());
    edit->Close(mrOk);
    fd::processEvents();
    ASSERT_EQ(int(calls("THospital.getNovedadDataForm").size()), loads + 1);
    EXPECT_EQ(dataset(view, "tbDetalle")->RecordCount(), 0);
}

} // namespace
} // namespace crf
