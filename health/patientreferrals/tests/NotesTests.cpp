// The follow-up notes of a referral: the heading and the notes as the server returns
// them, the actions by right and by the referral's state, and the note dialog's new,
// modify and delete with its institution check and the contact's date and time.
#include "health/patientreferrals/tests/ReferralsFixture.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace referrals {
namespace {

const QStringList kNotaCols{"RemisionId:I", "ItemId:I",          "FechaNov:D",    "CodigoIps:S10", "IpsRemision:I",
                            "NombreIps",    "CodigoAcepta:S20",  "PersonaAcepta", "Descripcion:M"};

QVariantList nota(int item, const char* ips = "IPS02", int ipsId = 77, const char* nombre = "CLINICA SUR")
{
    return {9, item, naive::dateTime(2024, 3, 30, 11, 5), ips, ipsId, nombre, "AC-1", "DRA LOPEZ", "ACEPTA EL PACIENTE"};
}

class NotesTest : public ReferralsFixture {
protected:
    TfrmBase* openNotes(const QList<QVariantList>& notas, const char* estado = "AC")
    {
        reply("THospital.getNovedadesRemisionSal",
              Reply()
                  .table("result", kNotaCols, notas)
                  .table("Remision", {"RemisionId:I", "NumeroNit:S20", "NombreBen", "Estado:S2"},
                         {{9, "123", "ANA ROJAS", estado}}));
        return open(QStringLiteral("TfrmPatientReferralsNovs"), {QStringLiteral("RemisionId=9")});
    }
    // The note the dialog loads for an item (the reply to item 0 of an empty list holds none).
    void notaDe(const QList<QVariantList>& filas) { reply("THospital.getNovedadRemisionSal", Reply().table("result", kNotaCols, filas)); }
    void guardada(const QVariantList& fila) { reply("THospital.ActualizarNovedadRemisionSal", Reply().table("result", kNotaCols, {fila})); }
    static TClientDataSet* note(TfrmBase& f) { return fd::find<TDataSource>(&f, "dsRegistro")->DataSet(); }
};

TEST_F(NotesTest, TheNotesShowUnderTheirReferralWithTheBarBelowTheHeading)
{
    TfrmBase* f = openNotes({nota(1), nota(2, "IPS03", 78, "HOSPITAL NORTE")});
    EXPECT_EQ(f->Caption(), QStringLiteral("Novedades Remisión"));
    EXPECT_EQ(lastParams("THospital.getNovedadesRemisionSal"), QStringList{"RemisionId=9"});
    EXPECT_EQ(fd::find<QLabel>(f, "lbHeader0")->text(), QStringLiteral("9"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbHeader1")->text(), QStringLiteral("123 - ANA ROJAS"));
    auto* v = qobject_cast<QVBoxLayout*>(f->layout());
    ASSERT_TRUE(v);
    EXPECT_LT(v->indexOf(fd::find<QWidget>(f, "pnHeader")), v->indexOf(fd::find<ToolBar>(f, "tbMenu")));
    EXPECT_TRUE(f->Menus().isEmpty());
    QStringList captions;
    GridView* g = grid(f);
    for (int i = 0; i < g->ColumnCount(); ++i)
        captions << g->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Id", "Fecha / Hora", "I.P.S.", "Nombre de la I.P.S.", "Código Aceptación",
                                     "Contacto IPS que Acepta", "Descripción"}));
    EXPECT_EQ(datos(f)->RecordCount(), 2);
    EXPECT_EQ(programsAsked(), QStringList{"PATIENTREFERRALS.BPL"});
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_TRUE(enabled(f, a)) << a;
    EXPECT_EQ(action(f, "acEditar")->text(), QStringLiteral("Modificar"));
}

TEST_F(NotesTest, OnAClosedOrVoidedReferralTheNotesAreOnlyRead)
{
    for (const char* estado : {"CE", "AN"}) {
        SCOPED_TRACE(estado);
        TfrmBase* f = openNotes({nota(1)}, estado);
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_FALSE(enabled(f, a)) << a;
        EXPECT_EQ(datos(f)->RecordCount(), 1);
        f->Close();
    }
}

TEST_F(NotesTest, ANewNoteOnAnEmptyListAsksForItemZeroAndNeedsAnInstitution)
{
    TfrmBase* f = openNotes({});
    EXPECT_FALSE(enabled(f, "acEditar"));
    notaDe({});
    onModal(QStringLiteral("TfrmPatientReferralsNovE"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Novedad Remisión"));
        EXPECT_EQ(lastParams("THospital.getNovedadRemisionSal"), (QStringList{"RemisionId=9", "ItemId=0"}));
        EXPECT_EQ(note(d)->FieldByName("RemisionId")->AsInteger(), 9);
        EXPECT_TRUE(note(d)->FieldByName("IpsRemision")->IsNull());
        EXPECT_EQ(note(d)->FieldByName("FechaNov")->AsDateTime(), naive::dateTime(2024, 3, 31, 9, 40));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificad la Entidad Contactada"));
        EXPECT_TRUE(calls("THospital.ActualizarNovedadRemisionSal").isEmpty());

        const QStringList cols{"Estado:S2", "TipoFondo:S5", "FondoId:I", "NombreFdo"};
        struct Case {
            QList<QVariantList> rows;
            const char* message;
        };
        const Case cases[] = {
            {{}, "El código de I.P.S. especificado no fue encontrado"},
            {{{"IN", "IPS", 78, "HOSPITAL NORTE"}}, "La entidad especificada no se encuentra Activa"},
            {{{"AC", "EPS", 79, "SALUD TOTAL"}}, "La entidad especificada no corresponde a una IPS"},
            {{{"AC", "IPS", 77, "CLINICA SUR"}}, ""},
        };
        for (const Case& c : cases) {
            reply("THospital.getEntidadXCodigo", Reply().table("result", cols, c.rows));
            EXPECT_EQ(enter(&d, QStringLiteral("dbCodigoIps"), QStringLiteral("ips02")), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=IPS02"});
        fd::find<TimeEdit>(&d, "edHoraNov")->setEditValue(QTime(9, 55));
        guardada(nota(1));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params("TfrmPatientReferralsNovE"), (QStringList{"Operacion=0", "RemisionId=9", "ItemId=0"}));
    ASSERT_EQ(calls("THospital.ActualizarNovedadRemisionSal").size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(calls("THospital.ActualizarNovedadRemisionSal").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("THospital.ActualizarNovedadRemisionSal");
    EXPECT_EQ(sent.value("RemisionId").toInt(), 9);
    EXPECT_EQ(sent.value("IpsRemision").toInt(), 77);
    EXPECT_EQ(sent.value("NombreIps").toString(), QStringLiteral("CLINICA SUR"));
    EXPECT_EQ(sent.value("CodigoIps").toString(), QStringLiteral("IPS02"));
    EXPECT_EQ(sent.value("FechaNov").toLongLong(), secs(naive::dateTime(2024, 3, 31, 9, 55)));
    EXPECT_EQ(datos(f)->RecordCount(), 1);
    EXPECT_TRUE(enabled(f, "acEditar"));
}

TEST_F(NotesTest, ANewNoteStartsOnTheInstitutionOfTheFocusedOneAndNow)
{
    TfrmBase* f = openNotes({nota(1), nota(2, "IPS03", 78, "HOSPITAL NORTE")});
    focusCell(grid(f), 1);
    notaDe({nota(2, "IPS03", 78, "HOSPITAL NORTE")});
    onModal(QStringLiteral("TfrmPatientReferralsNovE"), [&](TfrmBase& d) {
        TClientDataSet* n = note(d);
        EXPECT_EQ(n->RecordCount(), 1);
        EXPECT_EQ(n->FieldByName("IpsRemision")->AsInteger(), 78);
        EXPECT_EQ(n->FieldByName("CodigoIps")->AsString(), QStringLiteral("IPS03"));
        EXPECT_EQ(n->FieldByName("NombreIps")->AsString(), QStringLiteral("HOSPITAL NORTE"));
        EXPECT_TRUE(n->FieldByName("ItemId")->IsNull());
        EXPECT_TRUE(n->FieldByName("CodigoAcepta")->IsNull());
        EXPECT_EQ(n->FieldByName("FechaNov")->AsDateTime(), naive::dateTime(2024, 3, 31, 9, 40));
        EXPECT_EQ(fd::find<TimeEdit>(&d, "edHoraNov")->displayValue().toString(), QStringLiteral("09:40"));
        d.Close(mrCancel);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParams("THospital.getNovedadRemisionSal"), (QStringList{"RemisionId=9", "ItemId=2"}));
    EXPECT_EQ(datos(f)->RecordCount(), 2);
}

TEST_F(NotesTest, DeletingShowsTheNoteReadOnlyAndTakesItsRowAway)
{
    TfrmBase* f = openNotes({nota(1), nota(2)});
    focusCell(grid(f), 0);
    notaDe({nota(1)});
    onModal(QStringLiteral("TfrmPatientReferralsNovE"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Eliminar Novedad Remisión?"));
        for (const char* c : {"dbCodigoIps", "dbCodigoAcepta", "dbFechaNov", "edHoraNov", "dbPersonaAcepta", "dbDescripcion"})
            EXPECT_FALSE(fd::find<QWidget>(&d, QLatin1String(c))->isEnabled()) << c;
        guardada(nota(1));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("THospital.ActualizarNovedadRemisionSal").last().param("Operacion"), QStringLiteral("2"));
    ASSERT_EQ(datos(f)->RecordCount(), 1);
    EXPECT_EQ(datos(f)->FieldByName("ItemId")->AsInteger(), 2);
}

TEST_F(NotesTest, WithoutTheRightToModifyANoteIsStillChangedButNoneAddedOrDeleted)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* f = openNotes({nota(1)});
    EXPECT_FALSE(enabled(f, "acNuevo"));
    EXPECT_FALSE(enabled(f, "acEliminar"));
    ASSERT_TRUE(enabled(f, "acEditar"));
    notaDe({nota(1)});
    onModal(QStringLiteral("TfrmPatientReferralsNovE"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Novedad Remisión"));
        EXPECT_EQ(fd::find<TimeEdit>(&d, "edHoraNov")->displayValue().toString(), QStringLiteral("11:05"));
        fd::find<TimeEdit>(&d, "edHoraNov")->setEditValue(QTime(11, 30));
        QVariantList cambiada = nota(1);
        cambiada[7] = QStringLiteral("DR RUIZ");
        guardada(cambiada);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_EQ(calls("THospital.ActualizarNovedadRemisionSal").last().param("Operacion"), QStringLiteral("1"));
    EXPECT_EQ(savedRecord("THospital.ActualizarNovedadRemisionSal").value("FechaNov").toLongLong(),
              secs(naive::dateTime(2024, 3, 30, 11, 30)));
    ASSERT_EQ(datos(f)->RecordCount(), 1);
    EXPECT_EQ(datos(f)->FieldByName("PersonaAcepta")->AsString(), QStringLiteral("DR RUIZ"));
}

} // namespace
} // namespace referrals
