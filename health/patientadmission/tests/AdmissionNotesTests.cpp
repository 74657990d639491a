// The notes of an admission: what each kind selects (captions, the right to write, the
// design), who may write or correct a note on an open or closed admission, the dialog
// opened from the list and the note it hands back with its plain text; the dialog's
// refusals (a text under ten characters, a time before the admission's entry) keeping
// what was typed, the note sent as rich text, a stored note shown with its formatting
// and the style buttons following the selection.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/devices/FontDialogService.h"
#include "platform/report/Report.h"
#include "platform/rtl/RtfCodec.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RichTextEdit.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/standin/StandInServer.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

namespace padm {
namespace {

const QString kNots = QStringLiteral("TfrmPatientAdmissionNots");
const QString kNote = QStringLiteral("TfrmPatientAdmissionNote");

const QStringList kNotaColumns = {"ComentarId:I", "IngresoId:I", "TipoNovId:I", "NovedadId:I", "FechaAnt:D",
                                  "FechaIng:D",   "Anotacion:M", "AnotacionTxt:M", "NombreUsr", "ModificaId:I"};

const char* kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Paciente estable \\b sin dolor\\b0\\par}";

QVariantMap nota(int id, const QVariantMap& more = {})
{
    QVariantMap r{{"ComentarId", id},   {"IngresoId", 1520},
                  {"TipoNovId", 7},     {"NovedadId", 0},
                  {"FechaAnt", dateTime(2024, 3, 1, 8, 0)}, {"FechaIng", dateTime(2024, 3, 1, 8, 5)},
                  {"Anotacion", QString::fromLatin1(kRtf)}, {"AnotacionTxt", ""},
                  {"NombreUsr", "ENF ROSA PEREZ"}, {"ModificaId", 15}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray notas(const QList<QVariantMap>& rows, const QString& estado = QStringLiteral("AC"))
{
    return Reply()
        .member("result", rowsJson(kNotaColumns, rows))
        .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"HistoriaId", 12}, {"Estado", estado},
                                                       {"HoraEnt", dateTime(2024, 3, 1, 7, 30)}}}))
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QByteArray notaIngreso(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kNotaColumns, rows))
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class AdmissionNotes : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,ENF=S,ADM=S,HST=S,FSP=S,DSG=S"));
        reply("THospital.getNotasIngreso", notas({nota(41, {{"FechaAnt", dateTime(2024, 3, 1, 8, 30)}}), nota(40)}));
        reply("THospital.GetNotaIngreso", notaIngreso({}));
        reply("THospital.GuardarNotaHistoria", table("result", kNotaColumns, {nota(42, {{"FechaAnt", dateTime(2024, 3, 1, 8, 45)}})}));
    }
    static RichTextEdit* editor(QObject* f) { return at<RichTextEdit>(f, "edAnotacion"); }
    QVariantMap saved() const { return savedRecord(QStringLiteral("THospital.GuardarNotaHistoria")); }
    static void setDateTime(QObject* f, const QDateTime& at_)
    {
        at<DateEdit>(f, "dbFechaAnt")->setDate(QDateTime(at_.date(), QTime(0, 0)));
        DataEditor::of(at<QWidget>(f, "dbHoraAnt"))->setEditValue(at_);
    }
};

TEST_F(AdmissionNotes, EachKindHasItsCaptionAndItsDesign)
{
    const struct {
        int tipo;
        const char* caption;
        const char* design;
    } kinds[] = {
        {7, "Notas de Enfermeria", "PATIENTADMISSIONNOTE"},      {8, "Notas Administrativas", "PATIENTADMISSIONNOTA"},
        {19, "Notas Historia Clínica", "PATIENTADMISSIONNOTM"},  {30, "Notas Fisioterapia", "PATIENTADMISSIONNOTF"},
        {32, "Anotaciones", "PATIENTADMISSIONNOTE"},             {39, "Instrucciones de Salida", "PATIENTADMISSIONINST"},
        {5, "Anotaciones", "PATIENTADMISSIONNOTE"},
    };
    for (const char* code : {"PATIENTADMISSIONNOTE", "PATIENTADMISSIONNOTA", "PATIENTADMISSIONNOTM",
                             "PATIENTADMISSIONNOTF", "PATIENTADMISSIONINST"})
        ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(code)).isEmpty()) << code;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.tipo);
        TfrmBase* list = open(kNots, {"IngresoId=1520", "AtencionId=0", "TipoNovId=" + QString::number(k.tipo)});
        EXPECT_EQ(list->Caption(), QString::fromUtf8(k.caption));
        EXPECT_EQ(at<PageControl>(list, "pcDatos")->tabText(0), QStringLiteral(" Anotaciones "));
        EXPECT_EQ(lastParams("THospital.getNotasIngreso"),
                  (QStringList{"IngresoId=1520", "TipoNovId=" + QString::number(k.tipo), "NovedadId=0"}));
        const auto printed = previewList(list);
        ASSERT_TRUE(printed) << s(messages.texts().join(QLatin1Char('\n')));
        EXPECT_EQ(printed->design, QString::fromLatin1(k.design));
        EXPECT_GE(printed->pages, 1);
        EXPECT_EQ(printed->dataSets, (QStringList{"Empresa", "Ingreso", "Notas"}));
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('\n')));
        // The rows printed carry the notes also under the record print's names.
        TClientDataSet* impresos = dataset(list, "tbTrabajo");
        ASSERT_EQ(impresos->RecordCount(), 2);
        ASSERT_TRUE(impresos->Locate("NotaId", 40));
        EXPECT_EQ(impresos->FieldByName("Nota")->AsString(), QStringLiteral("Paciente estable sin dolor"));
        EXPECT_EQ(impresos->FieldByName("FechaNota")->AsDateTime(), dateTime(2024, 3, 1, 8, 0));
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionNotes, NotesWithoutTheirPlainTextPrintTheirText)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QStringLiteral("PATIENTADMISSIONNOTA")).isEmpty());
    QStringList columns = kNotaColumns;
    columns.removeAll(QStringLiteral("AnotacionTxt:M"));
    QVariantMap row = nota(40, {{"TipoNovId", 8}});
    row.remove(QStringLiteral("AnotacionTxt"));
    reply("THospital.getNotasIngreso",
          Reply()
              .member("result", rowsJson(columns, {row}))
              .member("Ingreso", rowsJson(kIngresoColumns, {{{"IngresoId", 1520}, {"Estado", "AC"}}}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* list = open(kNots, {"IngresoId=1520", "AtencionId=0", "TipoNovId=8"});
    const auto printed = previewList(list);
    ASSERT_TRUE(printed) << s(messages.texts().join(QLatin1Char('\n')));
    EXPECT_GE(printed->pages, 1);
    EXPECT_EQ(dataset(list, "tbTrabajo")->FieldByName("Nota")->AsString(), QStringLiteral("Paciente estable sin dolor"));
}

TEST_F(AdmissionNotes, WhoMayWriteAndCorrectANote)
{
    const struct {
        const char* why;
        const char* rights;
        int tipo;
        const char* estado;
        QVariantMap row;
        bool nueva;
        bool modificar;
    } cases[] = {
        {"own note of an hour ago", "ENF=S", 7, "AC", nota(40), true, true},
        {"suspended admission", "ENF=S", 7, "SU", nota(40), true, true},
        {"without the kind's right", "ADM=S", 7, "AC", nota(40), false, true},
        {"25 hours old", "ENF=S", 7, "AC", nota(40, {{"FechaIng", dateTime(2024, 2, 29, 8, 0)}}), true, false},
        {"another nurse's", "ENF=S", 7, "AC", nota(40, {{"ModificaId", 40}}), true, false},
        {"closed, nursing", "ENF=S", 7, "CE", nota(40), false, false},
        {"closed, administrative", "ADM=S", 8, "CE", nota(40, {{"TipoNovId", 8}}), true, false},
        {"closed, clinical history", "HST=S", 19, "CE", nota(40, {{"TipoNovId", 19}}), true, false},
        {"closed with NTA", "ENF=S,NTA=S", 7, "CE", nota(40, {{"ModificaId", 40}, {"FechaIng", dateTime(2024, 1, 2, 8, 0)}}),
         true, true},
        {"NTA without the kind's right", "NTA=S", 7, "CE", nota(40), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        clock.advanceSecs(61);   // past the session's memory of the rights
        permisos(QStringLiteral("RUN=S,") + QString::fromLatin1(c.rights));
        reply("THospital.getNotasIngreso", notas({c.row}, QString::fromLatin1(c.estado)));
        TfrmBase* list = open(kNots, {"IngresoId=1520", "AtencionId=0", "TipoNovId=" + QString::number(c.tipo)});
        EXPECT_EQ(enabled(list, "acNuevo"), c.nueva);
        EXPECT_EQ(enabled(list, "acEditar"), c.modificar);
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionNotes, TheListShowsTheNotesInTimeOrderOpensTheDialogAndTakesBackItsNote)
{
    TfrmBase* list = open(kNots, {"IngresoId=1520", "AtencionId=0", "TipoNovId=7", "NovedadId=501"});
    EXPECT_EQ(lastParams("THospital.getNotasIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=7", "NovedadId=501"}));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->First();
    EXPECT_EQ(rows->FieldByName("ComentarId")->AsInteger(), 40);   // 08:00 before 08:30
    // The plain text of a note that came without it.
    EXPECT_EQ(rows->FieldByName("AnotacionTxt")->AsString(), QStringLiteral("Paciente estable sin dolor"));
    auto* grid = at<GridView>(list, "tvDatos");
    GridColumn* texto = grid->columnByName(QStringLiteral("tvDatosAnotacion"));
    EXPECT_EQ(grid->cellText(0, texto), QStringLiteral("Paciente estable sin dolor"));
    // Shown as written: the bold words stay bold, and a long note makes its row taller.
    ASSERT_TRUE(texto->OnGetHtml);
    const QString html = texto->OnGetHtml(GridRecord(grid, 0));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700")) && html.contains(QStringLiteral("sin dolor"))) << s(html);
    reply("THospital.getNotasIngreso",
          notas({nota(40), nota(41, {{"FechaAnt", dateTime(2024, 3, 1, 8, 30)},
                                     {"Anotacion", QStringLiteral("{\\rtf1\\ansi ") + QStringLiteral("Control de signos. ").repeated(30)
                                                       + QStringLiteral("\\par}")}})}));
    StringList none;
    list->doUpdateForm(none);
    fd::processEvents();
    const int column = texto->logicalIndex();
    const int corta = grid->visualRect(grid->model()->index(0, column)).height();
    const int larga = grid->visualRect(grid->model()->index(1, column)).height();
    EXPECT_GT(larga, corta * 2);
    reply("THospital.getNotasIngreso", notas({nota(41, {{"FechaAnt", dateTime(2024, 3, 1, 8, 30)}}), nota(40)}));
    list->doUpdateForm(none);
    rows = dataset(list, "tbDetalle");

    ASSERT_TRUE(rows->Locate("ComentarId", 41));
    onModal(kNote, [](TfrmBase& e) {
        editor(&e)->setPlainText(QStringLiteral("Paciente tranquilo, sin fiebre"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kNote)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kNote)->params, (QStringList{"IngresoId=1520", "ComentarId=41", "TipoNovId=7", "NovedadId=501",
                                                   "HoraEnt=01/03/2024 07:30", "Operacion=0"}));
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate("ComentarId", 42));
    EXPECT_EQ(rows->FieldByName("AnotacionTxt")->AsString(), QStringLiteral("Paciente estable sin dolor"));

    // A corrected note replaces its row.
    reply("THospital.GuardarNotaHistoria",
          table("result", kNotaColumns, {nota(40, {{"Anotacion", "{\\rtf1\\ansi Corregida la nota\\par}"}})}));
    reply("THospital.GetNotaIngreso", notaIngreso({nota(40)}));
    ASSERT_TRUE(rows->Locate("ComentarId", 40));
    onModal(kNote, [](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kNote)->params.value(1), QStringLiteral("ComentarId=40"));
    EXPECT_EQ(request(kNote)->params.value(5), QStringLiteral("Operacion=1"));
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate("ComentarId", 40));
    EXPECT_EQ(rows->FieldByName("AnotacionTxt")->AsString(), QStringLiteral("Corregida la nota"));
}

TEST_F(AdmissionNotes, ANewNoteNeedsTenCharactersAndSendsItsRichText)
{
    TfrmBase* f = open(kNote, {"Operacion=0", "IngresoId=1520", "ComentarId=0", "TipoNovId=0",
                               "HoraEnt=01/03/2024 07:30", "NovedadId=501"});
    EXPECT_EQ(lastParams("THospital.GetNotaIngreso"), (QStringList{"IngresoId=1520", "ComentarId=0", "NovedadId=501"}));
    // A kind of 0 is a nursing note.
    EXPECT_EQ(f->Caption(), QStringLiteral(" Nota de Enfermería "));
    EXPECT_EQ(at<PageControl>(f, "pcNota")->tabText(0), QStringLiteral(" Nota de Enfermería "));
    EXPECT_EQ(at<DateEdit>(f, "dbFechaAnt")->Date(), dateTime(2024, 3, 1));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraAnt")->Time(), QTime(9, 0));
    EXPECT_EQ(action(f, "acFuente")->toolTip(), QStringLiteral("Cambiar Fuente"));

    editor(f)->setPlainText(QStringLiteral("123456789"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un texto para la Anotación"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(editor(f)->plainText(), QStringLiteral("123456789"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.GuardarNotaHistoria")).isEmpty());

    editor(f)->setPlainText(QStringLiteral("1234567890"));
    setDateTime(f, dateTime(2024, 3, 1, 8, 45));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.GuardarNotaHistoria"), (QStringList{"Registro", "NovedadId", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.GuardarNotaHistoria").mid(1), (QStringList{"NovedadId=501", "Operacion=0"}));
    const QVariantMap row = saved();
    EXPECT_EQ(row.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(row.value("TipoNovId").toInt(), 7);
    EXPECT_EQ(row.value("NovedadId").toInt(), 501);
    EXPECT_EQ(row.value("FechaAnt").toLongLong(), dateTime(2024, 3, 1, 8, 45).toSecsSinceEpoch());
    EXPECT_TRUE(RtfCodec::isRtf(row.value("Anotacion").toString().toLatin1())) << s(row.value("Anotacion").toString());
    EXPECT_EQ(RtfCodec::plainText(row.value("Anotacion").toString().toLatin1()), QStringLiteral("1234567890"));
    EXPECT_EQ(row.value("AnotacionTxt").toString(), QStringLiteral("1234567890"));
    EXPECT_EQ(request(kNote)->results, (QStringList{"Anotacion", "Operacion=0"}));
}

TEST_F(AdmissionNotes, ANoteDatedBeforeTheEntryIsRefusedWithTheEntryTime)
{
    TfrmBase* f = open(kNote, {"Operacion=0", "IngresoId=1520", "ComentarId=0", "TipoNovId=8",
                               "HoraEnt=01/03/2024 07:30", "NovedadId=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral(" Nota Administrativa "));
    editor(f)->setPlainText(QStringLiteral("Se informa a la familia"));
    const struct {
        QDateTime at;
        const char* message;
    } cases[] = {
        {dateTime(2024, 3, 1, 7, 29), "No se permite una Fecha/Hora inferior a la Fecha/Hora del Ingreso: 01/03/2024 07:30"},
        {dateTime(2024, 2, 29, 23, 0), "No se permite una Fecha/Hora inferior a la Fecha/Hora del Ingreso: 01/03/2024 07:30"},
        {dateTime(2024, 3, 1, 7, 30), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        setDateTime(f, c.at);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (*c.message) {
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(editor(f)->plainText(), QStringLiteral("Se informa a la familia"));
            EXPECT_TRUE(calls(QStringLiteral("THospital.GuardarNotaHistoria")).isEmpty());
        }
    }
    EXPECT_EQ(saved().value("FechaAnt").toLongLong(), dateTime(2024, 3, 1, 7, 30).toSecsSinceEpoch());
}

TEST_F(AdmissionNotes, AStoredNoteOpensFormattedAndTheStyleButtonsFollowTheSelection)
{
    reply("THospital.GetNotaIngreso", notaIngreso({nota(40, {{"FechaAnt", dateTime(2024, 3, 1, 8, 10)}})}));
    TfrmBase* f = open(kNote, {"Operacion=1", "IngresoId=1520", "ComentarId=40", "TipoNovId=19",
                               "HoraEnt=01/03/2024 07:30", "NovedadId=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral(" Nota Historia Clínica "));
    EXPECT_EQ(editor(f)->plainText(), QStringLiteral("Paciente estable sin dolor"));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraAnt")->Time(), QTime(8, 10));

    QTextEdit* edit = editor(f)->editor();
    QTextCursor sel = edit->textCursor();
    sel.setPosition(18);
    sel.setPosition(21, QTextCursor::KeepAnchor);   // "sin", bold
    edit->setTextCursor(sel);
    EXPECT_TRUE(action(f, "acNegrilla")->isChecked());
    sel.setPosition(0);
    sel.setPosition(8, QTextCursor::KeepAnchor);   // "Paciente"
    edit->setTextCursor(sel);
    EXPECT_FALSE(action(f, "acNegrilla")->isChecked());
    RecordingFontDialogService fonts;
    ScopedFontDialogService scoped(fonts);
    fonts.answer(QFont(QStringLiteral("Courier New"), 14));
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acFuente")));
    EXPECT_EQ(fonts.offered().size(), 1u);
    EXPECT_TRUE(edit->hasFocus() || !f->isActiveWindow());
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acSubrayado")));
    EXPECT_TRUE(action(f, "acSubrayado")->isChecked());

    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.GuardarNotaHistoria").value(2), QStringLiteral("Operacion=1"));
    const QVariantMap row = saved();
    EXPECT_EQ(row.value("ComentarId").toInt(), 40);
    const QString rtf = row.value("Anotacion").toString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\ul"))) << s(rtf);
    EXPECT_TRUE(rtf.contains(QStringLiteral("Courier New"))) << s(rtf);
    EXPECT_EQ(row.value("AnotacionTxt").toString(), QStringLiteral("Paciente estable sin dolor"));
    EXPECT_EQ(row.value("FechaAnt").toLongLong(), dateTime(2024, 3, 1, 8, 10).toSecsSinceEpoch());
}

TEST_F(AdmissionNotes, ANoteToCorrectAnsweredWithoutItsRowIsNotOpened)
{
    // The note asked for comes without its table, or with no row: the dialog says so
    // instead of opening blank and failing, or saving a new note, when accepted.
    for (const QByteArray& answer : {Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}).json(),
                                     notaIngreso({})}) {
        reply("THospital.GetNotaIngreso", answer);
        messages.clear();
        EXPECT_EQ(refusedOpening(kNote, {"Operacion=1", "IngresoId=1520", "ComentarId=40", "TipoNovId=19",
                                         "HoraEnt=01/03/2024 07:30", "NovedadId=0"}),
                  QStringLiteral("El servidor no devolvió la anotación a modificar."));
    }
    EXPECT_TRUE(calls("THospital.GuardarNotaHistoria").isEmpty());
}

TEST_F(AdmissionNotes, ARefusedSaveKeepsTheDialogOpenWithTheNote)
{
    server.on(QStringLiteral("THospital.GuardarNotaHistoria"), StandInReply::exception(QStringLiteral("sin conexion")));
    TfrmBase* f = open(kNote, {"Operacion=0", "IngresoId=1520", "ComentarId=0", "TipoNovId=7",
                               "HoraEnt=01/03/2024 07:30", "NovedadId=0"});
    editor(f)->setPlainText(QStringLiteral("Control de signos sin novedad"));
    EXPECT_TRUE(accept(f).contains(QStringLiteral("sin conexion")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(editor(f)->plainText(), QStringLiteral("Control de signos sin novedad"));
    EXPECT_TRUE(request(kNote) == nullptr || request(kNote)->results.isEmpty());
}

TEST_F(AdmissionNotes, AStoredNoteClosesItsDialogEvenWhenTheListCannotTakeIt)
{
    QPointer<TfrmBase> f = open(kNote, {"Operacion=0", "IngresoId=1520", "ComentarId=0", "TipoNovId=7",
                                        "HoraEnt=01/03/2024 07:30", "NovedadId=0"});
    ASSERT_FALSE(f.isNull()) << s(messages.texts().join('\n'));
    editor(f)->setPlainText(QStringLiteral("Control de signos sin novedad"));
    setDateTime(f, dateTime(2024, 3, 1, 8, 45));
    f->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar las notas")); };
    messages.clear();
    accept(f);
    fd::processEvents();
    // Shown, and closed: a second "Aceptar" never records the note again.
    EXPECT_EQ(calls(QStringLiteral("THospital.GuardarNotaHistoria")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar las notas"))) << s(messages.texts().join('\n'));
    EXPECT_TRUE(f.isNull() || !f->isVisible());
}

} // namespace
} // namespace padm
