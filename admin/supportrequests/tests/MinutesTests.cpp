// The meeting minutes: the list's period and search, its enabling, the files of a minute
// (shown on demand, sent, opened from Temp, removed), closing a minute, the header
// dialog; the attendees and commitments of a minute with their dialogs; and the
// classification of a request's annotation.
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace srtest {
namespace {

const QStringList kActaCols{"ActaId:I", "AnexosId:I", "FechaAct:D", "TipoActa:I", "Proyecto", "Modalidad:S1",
                            "Descripcion:M", "NombreUsr", "Estado:S2", "Firmado:S1"};
const QStringList kArcCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId", "NombreUsr",
                           "FechaIng:D", "Tamano:I"};

QVariantList acta(int id, int anexos, const char* estado)
{
    return {id, anexos, QDateTime(QDate(2026, 3, 10), QTime(0, 0)), 9, "QUORLA", "V", "DAILY", "ANA", estado, ""};
}

// The kept dialog of a list's search, driven once its modal loop runs.
void onSearch(QObject* AList, const QString& AName, std::function<void(TfrmBase&)> AFn)
{
    QTimer::singleShot(0, AList, [AList, AName, AFn] {
        auto* d = AList->findChild<TfrmBase*>(AName);
        ASSERT_NE(d, nullptr);
        AFn(*d);
        if (d->isVisible())
            d->Close(mrCancel);
    });
}

QStringList fieldsOf(TClientDataSet* ds, const QString& field)
{
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(field)->AsString();
    ds->First();
    return out;
}

// A value put into an editor and posted, as typing it and leaving the box does.
void put(QObject* form, const QString& control, const QVariant& value)
{
    DataEditor* ed = DataEditor::of(fd::find<QWidget>(form, control));
    ASSERT_NE(ed, nullptr) << s(control);
    ed->setEditValue(value);
    ed->setEditModified(true);
    ed->postEditValue();
}

class Minutes : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        reply(QStringLiteral("TConsole.getActas"),
              Reply().table("result", kActaCols, {acta(4, 0, "AC"), acta(5, 31, "CE")}));
    }
    CatalogListForm* list()
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsVAct")));
        if (f)
            f->acManager->updateNow();
        return f;
    }
    static bool enabled(CatalogListForm* f, const char* name)
    {
        f->acManager->updateNow();
        return action(f, QString::fromLatin1(name))->isEnabled();
    }
    static AttachmentPanel* panel(CatalogListForm* f) { return find<AttachmentPanel>(f, QStringLiteral("pnArchivos")); }
};

TEST_F(Minutes, TheListAsksForTheCurrentMonthAndTheSearchProposesItsFirstDayToToday)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    ScopedClock scoped(clock);
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), "Actas");
    const StandInRequest sent = calls(QStringLiteral("TConsole.getActas")).last();
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaIni")).toLongLong(), unixDay(QDate(2026, 3, 1)));
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaFin")).toLongLong(), unixDay(QDate(2026, 3, 31)));
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbInforme")), QStringLiteral("IndAnexo")), (QStringList{"0", "1"}));

    // A search keeps its dialog; each one sends what it returned, and nothing else.
    struct Case {
        const char* name;
        std::function<void(TfrmBase&)> choose;
        QDate fechaIni, fechaFin;
        QString estado;
    };
    const std::vector<Case> cases{
        {"proposed_period_every_state", [](TfrmBase& d) {
             EXPECT_EQ(find<DateEdit>(&d, QStringLiteral("edFechaIni"))->Date().date(), QDate(2026, 3, 1));
             EXPECT_EQ(find<DateEdit>(&d, QStringLiteral("edFechaFin"))->Date().date(), QDate(2026, 3, 15));
         },
         QDate(2026, 3, 1), QDate(2026, 3, 15), ""},
        {"closed_ones", [](TfrmBase& d) { find<ImageComboBox>(&d, QStringLiteral("cbEstado"))->setItemIndex(2); },
         QDate(2026, 3, 1), QDate(2026, 3, 15), "CE"},
        {"no_dates_every_state", [](TfrmBase& d) {
             find<DateEdit>(&d, QStringLiteral("edFechaIni"))->clear();
             find<DateEdit>(&d, QStringLiteral("edFechaFin"))->clear();
             find<ImageComboBox>(&d, QStringLiteral("cbEstado"))->setItemIndex(0);
         },
         QDate(), QDate(), ""},
    };
    for (const Case& c : cases) {
        onSearch(f, QStringLiteral("frmSupportRequestsAFnd"), [&](TfrmBase& d) {
            EXPECT_EQ(d.Caption(), "Buscar Actas");
            c.choose(d);
            fd::clickButton(&d, QStringLiteral("btAceptar"));
        });
        const int before = calls(QStringLiteral("TConsole.getActas")).size();
        ASSERT_TRUE(run(f, QStringLiteral("acBuscar"))) << c.name;
        ASSERT_EQ(calls(QStringLiteral("TConsole.getActas")).size(), before + 1) << c.name;
        const StandInRequest s = calls(QStringLiteral("TConsole.getActas")).last();
        const QVariant ini = moduletest::sentField(s, QStringLiteral("FechaIni"));
        const QVariant fin = moduletest::sentField(s, QStringLiteral("FechaFin"));
        if (c.fechaIni.isValid()) {
            EXPECT_EQ(ini.toLongLong(), unixDay(c.fechaIni)) << c.name;
            EXPECT_EQ(fin.toLongLong(), unixDay(c.fechaFin)) << c.name;
        } else {
            EXPECT_TRUE(ini.isNull() || ini.toString().isEmpty()) << c.name << " " << s.param("Params").toStdString();
            EXPECT_TRUE(fin.isNull() || fin.toString().isEmpty()) << c.name;
        }
        const QVariant estado = moduletest::sentField(s, QStringLiteral("Estado"));
        EXPECT_EQ(estado.isNull() ? QString() : estado.toString(), c.estado) << c.name;
    }
    // One dialog for every search.
    const fd::TestShell::Request* dialog = request(QStringLiteral("TfrmSupportRequestsAFnd"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->params, QStringList{});
}

TEST_F(Minutes, TheActionsFollowTheRowsAndTheMinutesState)
{
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 0);
    for (const char* a : {"acBuscar", "acNuevo", "acAsistentes", "acAvances", "acCompromisos", "acCerrarActa",
                          "acImprimir", "acExcel", "acAdjuntar", "acAdjuntarArc"})
        EXPECT_TRUE(enabled(f, a)) << a;
    focusCell(grid, 1);
    EXPECT_FALSE(enabled(f, "acCerrarActa"));

    reply(QStringLiteral("TConsole.getActas"), Reply().table("result", kActaCols, {}));
    StringList none;
    f->doUpdateForm(none);
    for (const char* a : {"acAsistentes", "acAvances", "acCerrarActa", "acImprimir", "acAdjuntar"})
        EXPECT_FALSE(enabled(f, a)) << a;
    for (const char* a : {"acBuscar", "acNuevo", "acCompromisos", "acAdjuntarArc"})
        EXPECT_TRUE(enabled(f, a)) << a;
    // Nothing to attach a file to: nothing is asked or sent.
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntarArc")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarSoporteActa")).isEmpty());
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(Minutes, TheDetailFormsOpenInTheTabForTheFocusedMinute)
{
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    reply(QStringLiteral("TConsole.getAsistentesActa"),
          Reply().table("result", {"ActaId:I", "UsuarioId:I", "NombreUsr"}, {})
              .table("Acta", {"ActaId:I", "Descripcion", "Estado:S2"}, {{5, "DAILY", "CE"}}));
    reply(QStringLiteral("TConsole.getCompromisosActa"),
          Reply().table("result", {"ItemId:I", "Actividad:M"}, {})
              .table("Acta", {"ActaId:I", "Descripcion", "Estado:S2"}, {{5, "DAILY", "CE"}}));
    for (const auto& [act, cls] : std::vector<std::pair<const char*, const char*>>{
             {"acAsistentes", "TfrmSupportRequestsAPer"}, {"acCompromisos", "TfrmSupportRequestsCmps"}}) {
        ASSERT_TRUE(run(f, QString::fromLatin1(act))) << act;
        const fd::TestShell::Request* r = request(QString::fromLatin1(cls));
        ASSERT_NE(r, nullptr) << act << messages.texts().join('\n').toStdString();
        EXPECT_EQ(params(QString::fromLatin1(cls)), QStringList{"ActaId=5"}) << act;
        EXPECT_TRUE(r->sameForm) << act;
    }
}

TEST_F(Minutes, TheFilesShowOnDemandAndHideASecondAfterMovingOn)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    ScopedClock scoped(clock);
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table("result", kArcCols, {{31, 1, "acta.pdf", "ACTA FIRMADA", "ACTAS", "ANA",
                                              QDateTime(QDate(2026, 3, 10), QTime(8, 0)), 2048}}));
    // A minute without files shows an empty panel; the call still names its folder 0.
    dblClickCell(grid, 0, QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    EXPECT_TRUE(panel(f)->isVisibleTo(f));
    dblClickCell(grid, 1, QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=31"});
    EXPECT_EQ(panel(f)->tbArchivo->RecordCount(), 1);

    focusCell(grid, 0);
    clock.advanceMs(900);
    EXPECT_TRUE(panel(f)->isVisibleTo(f));
    clock.advanceMs(200);
    EXPECT_FALSE(panel(f)->isVisibleTo(f));

    // A double click elsewhere opens the minute's progress.
    dblClickCell(grid, 0, QStringLiteral("tvDatosDescripcion"));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsDDay")), QStringList{"ActaId=4"});
}

TEST_F(Minutes, AFileIsSentOpenedFromTempAndRemovedAfterAYes)
{
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 0);
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    messages.answerFile(path);
    StandInReply upload = StandInReply::object(Reply().table("result", kActaCols, {acta(4, 40, "AC")}));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteActa"), upload);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarSoporteActa")).last();
    EXPECT_EQ(sent.param(QStringLiteral("ActaId")), "4");
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), "acta.pdf");
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("%PDF-1.4"));
    TClientDataSet* actas = f->dataset(QStringLiteral("tbInforme"));
    EXPECT_EQ(fieldsOf(actas, QStringLiteral("IndAnexo")), (QStringList{"1", "1"}));
    EXPECT_EQ(fieldsOf(actas, QStringLiteral("AnexosId")), (QStringList{"40", "31"}));

    // Cancelling the file dialog sends nothing.
    messages.answerFile(QString());
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntarArc")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSoporteActa")).size(), 1);

    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table("result", kArcCols, {{40, 1, "..\\..\\acta.pdf", "ACTA", "", "ANA", QVariant(), 8},
                                             {40, 2, "lista.txt", "LISTA", "", "ANA", QVariant(), 4}}));
    dblClickCell(grid, 0, QStringLiteral("tvDatosAnexo"));
    StandInReply download = StandInReply::object(Reply().value("files", 1).json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF-1.4 acta"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    AttachmentPanel* p = panel(f);
    focusCell(p->tvArchivo, 0);
    p->tvArchivo->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=40", "ItemId=1"}));
    // The server's name stays a plain file name inside Temp.
    QFile saved(folder.path() + QStringLiteral("/Temp/acta.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(' ').toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 acta"));

    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().value("result", "OK"));
    focusCell(p->tvArchivo, 1);
    for (const TModalResult answer : {mrNo, mrYes}) {
        messages.clear();
        messages.answerDialog(answer);
        ASSERT_TRUE(run(p, QStringLiteral("acEliminar")));
        EXPECT_EQ(messages.texts(), QStringList{"Retirar el archivo seleccionado de los Adjuntos del Acta?"});
    }
    ASSERT_EQ(calls(QStringLiteral("TConsole.EliminarArchivo")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=40", "ItemId=2"}));
    EXPECT_EQ(fieldsOf(p->tbArchivo, QStringLiteral("ItemId")), QStringList{"1"});
    EXPECT_EQ(action(p, QStringLiteral("acEditarArc"))->text(), "Modificar Descripción ");
}

TEST_F(Minutes, ClosingAsksThenShowsTheStateTheServerReturns)
{
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    reply(QStringLiteral("TConsole.AsentarActa"), Reply().table("result", kActaCols, {acta(4, 0, "CE")}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acCerrarActa")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.AsentarActa")).isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acCerrarActa")));
    EXPECT_EQ(messages.texts().last(), "Confirma cerrar el acta?");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AsentarActa")), QStringList{"ActaId=4"});
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbInforme")), QStringLiteral("Estado")), (QStringList{"CE", "CE"}));
    EXPECT_FALSE(enabled(f, "acCerrarActa"));
}

// A file or closing whose reply names no minute changes none, even after an earlier
// call's minute that the list read again no longer shows.
TEST_F(Minutes, AReplyWithoutTheMinuteAfterAnotherMinutesRowChangesNone)
{
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 0);
    reply(QStringLiteral("TConsole.AsentarActa"), Reply().table("result", kActaCols, {acta(4, 0, "CE")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acCerrarActa")));
    reply(QStringLiteral("TConsole.getActas"),
          Reply().table("result", kActaCols, {acta(6, 0, "AC"), acta(5, 31, "CE")}));
    StringList none;
    f->doUpdateForm(none);
    ASSERT_EQ(fieldsOf(f->dataset(QStringLiteral("tbInforme")), QStringLiteral("ActaId")), (QStringList{"6", "5"}));
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    StandInReply upload = StandInReply::object(Reply().value("Total", 0));
    upload.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteActa"), upload);
    reply(QStringLiteral("TConsole.AsentarActa"), Reply().value("Total", 0));
    for (const char* act : {"acAdjuntar", "acCerrarActa"}) {
        SCOPED_TRACE(act);
        focusCell(grid, 0);
        f->acManager->updateNow();
        messages.answerFile(path);
        messages.answerDialog(mrYes);
        ASSERT_TRUE(run(f, QString::fromLatin1(act)));
        TClientDataSet* actas = f->dataset(QStringLiteral("tbInforme"));
        EXPECT_EQ(fieldsOf(actas, QStringLiteral("ActaId")), (QStringList{"6", "5"}));
        EXPECT_EQ(fieldsOf(actas, QStringLiteral("Estado")), (QStringList{"AC", "CE"}));
    }
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSoporteActa")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.AsentarActa")).size(), 2);
}

TEST_F(Minutes, ANewMinuteNeedsItsDateAndObjectiveAndJoinsTheList)
{
    reply(QStringLiteral("TConsole.getActas"), Reply().table("result", kActaCols, {}));
    CatalogListForm* f = list();
    ASSERT_NE(f, nullptr);
    const QStringList layout{"ActaId:I", "FechaAct:D", "TipoActa:I", "Modalidad:S1", "Proyecto", "HoraIni:D",
                             "HoraFin:D", "Descripcion:M", "Estado:S2"};
    reply(QStringLiteral("TConsole.getActa"), Reply().table("result", layout, {{3, QVariant(), 12, "V", "OLD", QVariant(), QVariant(), "OLD", "CE"}}));
    reply(QStringLiteral("TConsole.ActualizarActa"), Reply().table("result", kActaCols, {acta(6, 0, "AC")}));
    onModal(QStringLiteral("TfrmSupportRequestsEAct"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        EXPECT_EQ(e.Caption(), "Acta");
        // The layout's row is not the new minute.
        EXPECT_EQ(e.tbRegistro()->RecordCount(), 1);
        EXPECT_TRUE(e.tbRegistro()->FieldByName(QStringLiteral("Descripcion"))->AsString().isEmpty());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        put(&e, QStringLiteral("dbFechaAct"), QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        put(&e, QStringLiteral("dbDescripcion"), QStringLiteral("SEGUIMIENTO DEL SPRINT"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsEAct")), (QStringList{"Operacion=0", "ActaId=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getActa")), QStringList{"ActaId=0"});
    EXPECT_EQ(messages.texts(), (QStringList{"No se ha especificad la fecha del Acta",
                                             "No se ha especificado una descripción para el Acta"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TConsole.ActualizarActa"));
    EXPECT_EQ(saved.value(QStringLiteral("Descripcion")).toString(), "SEGUIMIENTO DEL SPRINT");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarActa")).last(), "Operacion=0");
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbInforme")), QStringLiteral("ActaId")), QStringList{"6"});
}

// --- attendees and commitments

const QStringList kAsisCols{"ActaId:I", "UsuarioId:I", "NombreUsr", "EMail", "Cargo", "FechaIng:D", "FechaMod:D",
                            "Firmado:S1"};

class Attendees : public SupportFixture {
protected:
    void attendees(const char* estado, const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TConsole.getAsistentesActa"),
              Reply().table("result", kAsisCols, rows)
                  .table("Acta", kActaHeadCols, {{8, QDateTime(QDate(2026, 3, 10), QTime(0, 0)), "COMITE", estado}}));
    }
    CatalogListForm* openList(const QString& cls)
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(cls, {"ActaId=8"}));
        if (f)
            f->acManager->updateNow();
        return f;
    }
    static QStringList onNow(CatalogListForm* f, const QStringList& names)
    {
        f->acManager->updateNow();
        QStringList on;
        for (const QString& n : names)
            if (action(f, n)->isEnabled())
                on << n;
        return on;
    }
    const QDateTime kEntrada{QDate(2026, 3, 10), QTime(8, 0)};
};

TEST_F(Attendees, EntryAndExitFollowTheMinutesStateAndTheAttendeesExit)
{
    const QStringList acts{"acIngresar", "acRetirarse", "acInvitar"};
    attendees("CE", {{8, 3, "ANA", "ana@x.co", "LIDER", kEntrada, QVariant(), ""}});
    CatalogListForm* closed = openList(QStringLiteral("TfrmSupportRequestsAPer"));
    ASSERT_NE(closed, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAsistentesActa")), QStringList{"ActaId=8"});
    EXPECT_EQ(closed->Caption(), "Participantes");
    EXPECT_EQ(closed->headerValue(0)->text(), "8");
    EXPECT_EQ(closed->headerValue(1)->text(), "COMITE");
    EXPECT_EQ(onNow(closed, acts), QStringList{});
    closed->Free();

    attendees("AC", {{8, 3, "ANA", "ana@x.co", "LIDER", kEntrada, kEntrada.addSecs(3600), "S"},
                     {8, 4, "LUIS", "luis@x.co", "DEV", kEntrada, QVariant(), ""}});
    CatalogListForm* f = openList(QStringLiteral("TfrmSupportRequestsAPer"));
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 0);
    EXPECT_EQ(onNow(f, acts), (QStringList{"acIngresar", "acInvitar"}));
    focusCell(grid, 1);
    EXPECT_EQ(onNow(f, acts), acts);

    // Leaving: the server's row, with its exit, replaces the attendee's.
    reply(QStringLiteral("TConsole.FinalizarAsistenteActa"),
          Reply().table("result", kAsisCols, {{8, 4, "LUIS", "luis@x.co", "DEV", kEntrada, kEntrada.addSecs(1800), ""}}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acRetirarse")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.FinalizarAsistenteActa")).isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acRetirarse")));
    EXPECT_EQ(messages.texts().last(), "Confirma Finalizar la participación como asistente a la reunión?");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.FinalizarAsistenteActa")), QStringList{"ActaId=8"});
    EXPECT_EQ(onNow(f, acts), (QStringList{"acIngresar", "acInvitar"}));

    // Entering: only the minute is sent; the new attendee joins the list.
    reply(QStringLiteral("TConsole.RegistrarAsistenteActa"),
          Reply().table("result", kAsisCols, {{8, 7, "EVA", "eva@x.co", "QA", kEntrada, QVariant(), ""}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acIngresar")));
    EXPECT_EQ(messages.texts().last(), "Confirma registrarse como asistente a la reunión?");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RegistrarAsistenteActa")), QStringList{"ActaId=8"});
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbEtapa")), QStringLiteral("NombreUsr")), (QStringList{"ANA", "LUIS", "EVA"}));
}

// The server ends the signed-in user's attendance whichever row is focused: its row
// takes the exit, the focused attendee keeps theirs.
TEST_F(Attendees, LeavingMarksTheRowOfTheAttendeeTheServerReturns)
{
    attendees("AC", {{8, 3, "ANA", "ana@x.co", "LIDER", kEntrada, QVariant(), ""},
                     {8, 4, "LUIS", "luis@x.co", "DEV", kEntrada, QVariant(), ""}});
    CatalogListForm* f = openList(QStringLiteral("TfrmSupportRequestsAPer"));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet* asistentes = f->dataset(QStringLiteral("tbEtapa"));
    const auto salidas = [&] {
        QStringList out;
        for (asistentes->First(); !asistentes->Eof(); asistentes->Next())
            out << asistentes->FieldByName(QStringLiteral("NombreUsr"))->AsString() + "@" +
                       (asistentes->FieldByName(QStringLiteral("FechaMod"))->IsNull()
                            ? QStringLiteral("-")
                            : asistentes->FieldByName(QStringLiteral("FechaMod"))->AsDateTime().toString("hh:mm"));
        return out;
    };
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    reply(QStringLiteral("TConsole.FinalizarAsistenteActa"),
          Reply().table("result", kAsisCols, {{8, 4, "LUIS", "luis@x.co", "DEV", kEntrada, kEntrada.addSecs(1800), ""}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acRetirarse")));
    EXPECT_EQ(s(salidas().join(", ")), "ANA@-, LUIS@08:30");

    // An attendee the list does not show yet (registered elsewhere) joins it.
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    reply(QStringLiteral("TConsole.FinalizarAsistenteActa"),
          Reply().table("result", kAsisCols, {{8, 9, "EVA", "eva@x.co", "QA", kEntrada, kEntrada.addSecs(2700), ""}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acRetirarse")));
    EXPECT_EQ(s(salidas().join(", ")), "ANA@-, LUIS@08:30, EVA@08:45");
}

// Entering again, with a reply that names no attendee, adds none: the attendee the
// entry before brought would join the list twice.
TEST_F(Attendees, AnEntryWhoseReplyNamesNoAttendeeAddsNone)
{
    attendees("AC", {{8, 3, "ANA", "ana@x.co", "LIDER", kEntrada, QVariant(), ""}});
    CatalogListForm* f = openList(QStringLiteral("TfrmSupportRequestsAPer"));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    reply(QStringLiteral("TConsole.RegistrarAsistenteActa"),
          Reply().table("result", kAsisCols, {{8, 7, "EVA", "eva@x.co", "QA", kEntrada, QVariant(), ""}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acIngresar")));
    reply(QStringLiteral("TConsole.RegistrarAsistenteActa"), Reply().value("Total", 0));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acIngresar")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.RegistrarAsistenteActa")).size(), 2);
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbEtapa")), QStringLiteral("NombreUsr")), (QStringList{"ANA", "EVA"}));
}

TEST_F(Attendees, AnExternalAttendeeIsFilledFromAUserOrTypedAndJoinsTheMinute)
{
    attendees("AC", {});
    CatalogListForm* f = openList(QStringLiteral("TfrmSupportRequestsAPer"));
    ASSERT_NE(f, nullptr);
    const QStringList layout{"ActaId:I", "ItemId:I", "CodigoUsr", "NombreUsr", "EMail", "Cargo", "UsuarioId:I"};
    reply(QStringLiteral("TConsole.getAsistenteActa"), Reply().table("result", layout, {{2, 9, "OLD", "OLD", "", "", 0}}));
    reply(QStringLiteral("TConsole.RegistrarAsistenteExt"),
          Reply().table("result", kAsisCols, {{8, 12, "LUIS DIAZ", "ldiaz@x.co", "ANALISTA", kEntrada, QVariant(), ""}}));
    onModal(QStringLiteral("TfrmSupportRequestsEAst"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        TClientDataSet* rec = e.tbRegistro();
        EXPECT_EQ(rec->FieldByName(QStringLiteral("ActaId"))->AsInteger(), 8);
        EXPECT_TRUE(rec->FieldByName(QStringLiteral("NombreUsr"))->AsString().isEmpty());
        // Typed by hand: each missing value is asked in order.
        const QStringList texts{"No se ha especificado el nombre del externo", "No se ha especificado un correo electrónico",
                                "No se ha especificado el cargo del externo"};
        const QStringList boxes{"dbNombreUsr", "dbEMail", "dbCargo"};
        for (int i = 0; i < boxes.size(); ++i) {
            messages.clear();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.texts(), QStringList{texts.at(i)});
            put(&e, boxes.at(i), QStringLiteral("TECLEADO"));
        }
        // A user's code refused, then one found: its contact data and position fill the record.
        reply(QStringLiteral("TConsole.getUsuarioContXCod"), Reply().table("result", {"UsuarioId:I", "NombreUsr", "EMail", "NombreCar"}, {}));
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbCodigoUsr"), QStringLiteral("NADIE")),
                  "El código de usuario especificado no es un usuario válido");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("NombreUsr"))->AsString(), "TECLEADO");
        reply(QStringLiteral("TConsole.getUsuarioContXCod"),
              Reply().table("result", {"UsuarioId:I", "NombreUsr", "EMail", "NombreCar"}, {{12, "LUIS DIAZ", "ldiaz@x.co", "ANALISTA"}}));
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbCodigoUsr"), QStringLiteral("LDIAZ")), "");
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioContXCod")), QStringList{"CodigoUsr=LDIAZ"});
        EXPECT_EQ(rec->FieldByName(QStringLiteral("NombreUsr"))->AsString(), "LUIS DIAZ");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("EMail"))->AsString(), "ldiaz@x.co");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Cargo"))->AsString(), "ANALISTA");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("UsuarioId"))->AsInteger(), 12);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acInvitar")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsEAst")), (QStringList{"Operacion=0", "ActaId=8"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TConsole.RegistrarAsistenteExt"));
    EXPECT_EQ(saved.value(QStringLiteral("ActaId")).toInt(), 8);
    EXPECT_EQ(saved.value(QStringLiteral("Cargo")).toString(), "ANALISTA");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RegistrarAsistenteExt")).last(), "Operacion=0");
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbEtapa")), QStringLiteral("NombreUsr")), QStringList{"LUIS DIAZ"});
}

TEST_F(Attendees, CommitmentsShowTheMinuteAndAreAddedOnlyWhileItIsOpen)
{
    const QStringList cols{"ItemId:I", "Actividad:M", "Responsable", "FechaCmp:D"};
    const auto commitments = [&](const char* estado, const QList<QVariantList>& rows) {
        reply(QStringLiteral("TConsole.getCompromisosActa"),
              Reply().table("result", cols, rows)
                  .table("Acta", kActaHeadCols, {{8, QDateTime(QDate(2026, 3, 10), QTime(0, 0)), "COMITE", estado}}));
    };
    commitments("CE", {{1, "REVISAR", "ANA", QDateTime(QDate(2026, 3, 20), QTime(0, 0))}});
    CatalogListForm* closed = openList(QStringLiteral("TfrmSupportRequestsCmps"));
    ASSERT_NE(closed, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(closed->Caption(), "Compromisos Acta 8");
    EXPECT_EQ(closed->headerValue(0)->text(), "10/03/2026");
    EXPECT_EQ(closed->headerValue(1)->text(), "COMITE");
    EXPECT_EQ(onNow(closed, {"acNuevo"}), QStringList{});
    closed->Free();

    // From an empty list the dialog gets item 0 and still creates the commitment.
    commitments("AC", {});
    CatalogListForm* f = openList(QStringLiteral("TfrmSupportRequestsCmps"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(onNow(f, {"acNuevo", "acExcel"}), (QStringList{"acNuevo", "acExcel"}));
    reply(QStringLiteral("TConsole.getCompromisoActa"),
          Reply().table("result", {"ActaId:I", "ItemId:I", "Actividad:M", "Responsable", "FechaCmp:D"}, {}));
    reply(QStringLiteral("TConsole.ActualizarActividadActa"),
          Reply().table("result", cols, {{1, "PUBLICAR", "LUIS", QDateTime(QDate(2026, 3, 25), QTime(0, 0))}}));
    onModal(QStringLiteral("TfrmSupportRequestsCmpE"), [&](TfrmBase& d) {
        auto& e = dynamic_cast<CatalogEditorForm&>(d);
        EXPECT_EQ(e.Caption(), "Compromiso");
        const QStringList texts{"No se ha especificado la actividad a realizar",
                                "No se ha especificado el nombre del responsable de la actividad",
                                "No se ha especificado la fecha de compromiso para ejcutar la actividad"};
        const QStringList boxes{"dbActividad", "dbResponsable", "dbFechaCmp"};
        const QList<QVariant> values{QStringLiteral("PUBLICAR"), QStringLiteral("LUIS"),
                                     QDateTime(QDate(2026, 3, 25), QTime(0, 0))};
        for (int i = 0; i < boxes.size(); ++i) {
            messages.clear();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.texts(), QStringList{texts.at(i)});
            put(&e, boxes.at(i), values.at(i));
        }
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsCmpE")), (QStringList{"Operacion=0", "ActaId=8", "ItemId=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getCompromisoActa")), (QStringList{"ActaId=8", "ItemId=0"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TConsole.ActualizarActividadActa"));
    EXPECT_EQ(saved.value(QStringLiteral("ActaId")).toInt(), 8);
    EXPECT_EQ(saved.value(QStringLiteral("Responsable")).toString(), "LUIS");
    EXPECT_EQ(fieldsOf(f->dataset(QStringLiteral("tbAvances")), QStringLiteral("Actividad")), QStringList{"PUBLICAR"});
}

// --- the classification of an annotation, from the request's detail

TEST_F(Attendees, TheClassificationSendsTheAnnotationAndTheDetailTakesBothRows)
{
    permisos(QStringLiteral("RUN=S,MOD=S,STF=S,CLA=S"));
    const QStringList avCols{"TicketId:I", "ComentarId:I", "TipoNovId:I", "Descripcion:M", "Publico:S1", "NombreUsr",
                             "FechaIng:D", "CodigoUsr", "ModificaId:I", "AnexosId:I"};
    const QStringList reqCols{"TicketId:I", "Asunto", "TipoSolId:I", "Estado:S2", "EjecutaId:I", "SolicitaId:I", "NivelId:I"};
    reply(QStringLiteral("TConsole.getAnotacionesSol"),
          Reply().table("result", avCols, {{9, 1, 0, "AVANCE", "S", "ANA", kEntrada, "", 0, 0}})
              .table("Solicitud", reqCols, {{9, "NO IMPRIME", 1, "AC", 7, 3, 1}}));
    auto* detail = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsSolc"), {"TicketId=9"}));
    ASSERT_NE(detail, nullptr) << messages.texts().join('\n').toStdString();
    focusCell(find<GridView>(detail, QStringLiteral("tvDatos")), 0);
    reply(QStringLiteral("TConsole.getAnotacionSol"),
          Reply().table("result", avCols, {{9, 1, 0, "AVANCE", "S", "ANA", kEntrada, "", 0, 0}})
              .table("Solicitud", reqCols, {{9, "NO IMPRIME", 1, "AC", 7, 3, 1}}));
    reply(QStringLiteral("TConsole.ActualizarAnotacionSol"),
          Reply().table("result", avCols, {{9, 1, 12, "AVANCE", "S", "LUIS DIAZ", kEntrada.addDays(-1), "LDIAZ", 12, 0}})
              .table("Solicitud", reqCols, {{9, "NO IMPRIME", 1, "CL", 7, 3, 1}}));
    const std::vector<std::pair<QString, QString>> cases{{QString(), "ANA"}, {QStringLiteral("LDIAZ"), "LUIS DIAZ"}};
    for (const auto& [code, author] : cases) {
        onModal(QStringLiteral("TfrmSupportRequestsAvan"), [&, code = code](TfrmBase& d) {
            auto& e = dynamic_cast<CatalogEditorForm&>(d);
            EXPECT_EQ(e.Caption(), "Clasificar Avance");
            EXPECT_NE(find<DateTimeEdit>(&e, QStringLiteral("dbFechaIng")), nullptr);
            put(&e, QStringLiteral("dbTipoNovId"), QStringLiteral("12"));
            if (!code.isEmpty()) {
                reply(QStringLiteral("TConsole.getUsuarioGenXCod"),
                      Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{12, "LUIS DIAZ"}}));
                EXPECT_EQ(enterCode(&e, QStringLiteral("dbCodigoUsr"), code), "");
            }
            fd::clickButton(&e, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(run(detail, QStringLiteral("acActualizarAvance")));
        EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsAvan")), (QStringList{"Operacion=1", "TicketId=9", "ComentarId=1"}));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAnotacionSol")), (QStringList{"TicketId=9", "ComentarId=1"}));
        const QVariantMap saved = savedRecord(QStringLiteral("TConsole.ActualizarAnotacionSol"));
        EXPECT_EQ(saved.value(QStringLiteral("TipoNovId")).toInt(), 12) << s(code);
        EXPECT_EQ(saved.value(QStringLiteral("NombreUsr")).toString(), author) << s(code);
        EXPECT_EQ(saved.value(QStringLiteral("ModificaId")).toInt(), code.isEmpty() ? 0 : 12) << s(code);
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarAnotacionSol")).last(), "Operacion=1");
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmSupportRequestsAvan"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->resultObjects, (QStringList{"Anotacion", "Solicitud"}));
        EXPECT_TRUE(r->results.contains(QStringLiteral("Operacion=1")));
        EXPECT_EQ(detail->str(QStringLiteral("tbSolicitud"), QStringLiteral("Estado")), "CL");
    }
}

} // namespace
} // namespace srtest
